// Appends the standard children of each visited entity to a standard-item set.
#pragma once

#include "model/IItemDelegate.h"

class IDatabase;
struct StandardItemCollections;

class AppendStandardChildrenDelegate : public IItemDelegate
{
  public:
    AppendStandardChildrenDelegate(IDatabase* database, StandardItemCollections& standardItems);
    bool visit(IEntity* entity) override;

  private:
    IDatabase* m_database;
    StandardItemCollections& m_standardItems;
};
