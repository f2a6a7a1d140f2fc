// Saves each visited entity with its subtree under the parent whose database id and entity type it holds.
#pragma once

#include "codes/EntityTypes.h"
#include "model/IItemDelegate.h"

class IDatabase;

class SaveWithChildrenDelegate : public IItemDelegate
{
  public:
    SaveWithChildrenDelegate(IDatabase* database, int parentId, EntityType parentType);
    bool visit(IEntity* entity) override;

  private:
    IDatabase* m_database;
    int m_parentId;
    EntityType m_parentType;
};
