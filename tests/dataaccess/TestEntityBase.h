// The IEntity part of the entity test doubles: database id, constant type code and inert
// operations; save and loadChildren can be replaced per test through function members.
#pragma once

#include "dataaccess/IEntity.h"

#include <functional>

template <class I, EntityType TypeCode> class TestEntityBase : public I
{
  public:
    void setDatabaseId(int id) override { m_databaseId = id; }
    int getDatabaseId() const override { return m_databaseId; }
    EntityType getEntityType() const override { return TypeCode; }
    bool loadStandardChildren(IDatabase*, StandardItemCollections&) override { return true; }
    bool loadChildren(IDatabase* database, bool notify) override
    {
        ++loadChildrenCalls;
        return onLoadChildren ? onLoadChildren(database, notify) : true;
    }
    bool deleteFromDatabase(IDatabase*) override { return true; }
    bool deleteChildren(IDatabase*) override { return true; }
    bool save(IDatabase* database, int parentId, EntityType parentType) override
    {
        return onSave ? onSave(database, parentId, parentType) : false;
    }
    bool prepareForImport(ImportNameMap&) override { return true; }
    bool traverse(IItemDelegate*) override { return true; }
    ItemKind getItemKind() const override { return itemKind; }
    bool makeIdentifier(ItemIdentifier*) const override { return false; }
    void setDefaultName(const int&) override {}

    virtual void fill(int seed) = 0;

    std::function<bool(IDatabase*, int, EntityType)> onSave;
    std::function<bool(IDatabase*, bool)> onLoadChildren;
    int loadChildrenCalls = 0;
    ItemKind itemKind = ItemKind::None;

  private:
    int m_databaseId = 0;
};
