// The library of stored standard items of one kind, as the standard-items dialog sees it: loaded
// once, addressed by index (rows) or collection key, renamed, saved and deleted with their children.
#pragma once

#include <QString>

#include <memory>

class IEntity;
class QPixmap;

class IStandardDataProvider
{
  public:
    virtual QString getHelpPage() const = 0;
    virtual bool load(bool withPictures, bool withChildren) = 0;
    // The item at the index (0 to getCount() - 1) and its key; null and key -1 when the list is empty.
    virtual IEntity* getAt(int index, int& key) const = 0;
    virtual int getCount() const = 0;
    // Deletes the item and its children from the database and, only when that succeeded, takes it out
    // of the list (the object stays valid until the provider is destroyed).
    virtual bool remove(int key, IEntity* entity) = 0;
    // Writes the item's own record.
    virtual bool save(IEntity* entity) = 0;
    virtual QString getNotes(IEntity* entity) const = 0;
    virtual QString getName(IEntity* entity) const = 0;
    // In memory only; save() writes it.
    virtual void setName(IEntity* entity, const QString& name) = 0;
    virtual const double* getLocation(IEntity* entity) const = 0;
    virtual const double* getDimensions(IEntity* entity) const = 0;
    // The entity's own picture, or null.
    virtual QPixmap* getPreviewImage(IEntity* entity) const = 0;
    // A deep copy for a project of the given units (0 metric, 1 imperial): every database id 0, the
    // standard flag cleared and every length converted from the item's own units into the project's;
    // any other units code leaves the lengths as stored. The library item itself is left as stored.
    // Null when the entity is not of this kind.
    virtual std::unique_ptr<IEntity> copyForInsert(IEntity* entity, int projectUnits) const = 0;
    // The unit system the item was made in (0 metric, 1 imperial); -1 when it is not recorded or the
    // entity is not of this kind.
    virtual int getUnits(IEntity* entity) const = 0;
    // Lists the items of that unit system first, then the others, each group in stored order; getAt
    // and getCount follow this order from now on, also after load and remove. Any other code lists
    // all items in stored order.
    virtual void listFirst(int units) = 0;
    virtual ~IStandardDataProvider() = default;
};

// The provider of an entity type code: 6 assemblies, 7 doors, 8 drawers, 9 hardware, 10 boards;
// null for any other code. The caller owns it.
std::unique_ptr<IStandardDataProvider> createStandardDataProvider(int entityType);
