// The interface of every entity object of the design: parent pointer, collection key, common flag and
// the operations the model's entity classes implement. The data-access library builds and fills
// entities only through this interface and the I<Entity> interfaces derived from it.
#pragma once

#include "codes/EntityTypes.h"
#include "codes/ItemKind.h"

class IDatabase;
class IItemDelegate;
class ImportNameMap;
class ItemIdentifier;
struct StandardItemCollections;

class IEntity
{
  public:
    // A new entity has no parent, collection key -1 and the common flag cleared.
    IEntity();
    // Copies keep the source's parent and collection key; the common flag is not copied.
    IEntity(const IEntity& other);
    IEntity& operator=(const IEntity& other);

    // Slots 0-9.
    virtual void setDatabaseId(int id) = 0;
    virtual int getDatabaseId() const = 0;
    virtual EntityType getEntityType() const = 0;
    virtual bool loadStandardChildren(IDatabase* database, StandardItemCollections& standardItems) = 0;
    virtual bool loadChildren(IDatabase* database, bool notify) = 0;
    virtual bool deleteFromDatabase(IDatabase* database) = 0;
    virtual bool deleteChildren(IDatabase* database) = 0;
    virtual bool save(IDatabase* database, int parentId, EntityType parentType) = 0;
    virtual bool prepareForImport(ImportNameMap& context) = 0;
    virtual bool traverse(IItemDelegate* delegate) = 0;
    // Slot 10.
    virtual ~IEntity();
    // Slots 11-15.
    virtual ItemKind getItemKind() const = 0;
    virtual bool makeIdentifier(ItemIdentifier* identifier) const = 0;
    virtual void setCommonFlag(bool flag);
    virtual bool getCommonFlag() const;
    virtual void setDefaultName(const int& number) = 0;

    IEntity* getParent() const { return m_parent; }
    // Returns this entity.
    IEntity* setParent(IEntity* parent);
    int getCollectionKey() const { return m_collectionKey; }
    void setCollectionKey(int key) { m_collectionKey = key; }

  private:
    IEntity* m_parent;
    int m_collectionKey;
    bool m_commonFlag;
};
