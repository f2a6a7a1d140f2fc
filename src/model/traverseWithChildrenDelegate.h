// Prepares each visited entity for the project import; the walk goes on whatever an entity answers.
#pragma once

#include "model/IItemDelegate.h"

class ImportNameMap;

class traverseWithChildrenDelegate : public IItemDelegate
{
  public:
    explicit traverseWithChildrenDelegate(ImportNameMap& context);
    bool visit(IEntity* entity) override;

  private:
    ImportNameMap& m_context;
};
