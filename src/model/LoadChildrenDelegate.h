// Loads the children of each visited entity, passing the notify flag down.
#pragma once

#include "model/IItemDelegate.h"

class IDatabase;

class LoadChildrenDelegate : public IItemDelegate
{
  public:
    LoadChildrenDelegate(IDatabase* database, bool notify);
    bool visit(IEntity* entity) override;

  private:
    IDatabase* m_database;
    bool m_notify;
};
