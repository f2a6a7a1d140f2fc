// Deletes each visited entity with its whole subtree from the database.
#pragma once

#include "model/IItemDelegate.h"

class IDatabase;

class DeleteWithChildrenDelegate : public IItemDelegate
{
  public:
    explicit DeleteWithChildrenDelegate(IDatabase* database);
    bool visit(IEntity* entity) override;

  private:
    IDatabase* m_database;
};
