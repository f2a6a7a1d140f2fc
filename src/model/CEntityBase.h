// The model's common implementation of an entity's library interface: the database id and the
// answers of an entity without children that is no item (flat records). Tree entities override what
// they do differently.
#pragma once

#include "codes/ItemKind.h"

#include <string>

class IDatabase;
class IItemDelegate;
class ItemIdentifier;
struct StandardItemCollections;

template <class TInterface> class CEntityBase : public TInterface
{
  public:
    void setDatabaseId(int id) override { m_databaseId = id; }
    int getDatabaseId() const override { return m_databaseId; }

    bool loadStandardChildren(IDatabase*, StandardItemCollections&) override { return true; }
    bool loadChildren(IDatabase*, bool) override { return true; }
    bool deleteChildren(IDatabase*) override { return true; }
    bool traverse(IItemDelegate*) override { return true; }
    ItemKind getItemKind() const override { return ItemKind::None; }
    bool makeIdentifier(ItemIdentifier*) const override { return false; }
    void setDefaultName(const int&) override {}

    // The default name of an item: its type word followed by the number in decimal ("Board12").
    static std::string makeDefaultName(const char* typeWord, int number)
    {
        return std::string(typeWord) + std::to_string(number);
    }

  protected:
    CEntityBase() = default;
    // Keeps the source's parent, collection key and database id; the common flag starts cleared.
    CEntityBase(const CEntityBase&) = default;
    CEntityBase& operator=(const CEntityBase&) = default;

  private:
    int m_databaseId = 0;
};
