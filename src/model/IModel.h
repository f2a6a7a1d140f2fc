// The model root as the controller, the commands, the panels and the views reach it: the open
// customer and project, the material and texture libraries, the editing level, the current item
// and the turning of item identifiers into entities.
#pragma once

#include <string>

#include "codes/Units.h"
#include "dataaccess/ICustomerInfo.h"
#include "dataaccess/IMaterial.h"
#include "dataaccess/ITexture.h"
#include "dataaccess/ItemIdentifier.h"
#include "model/EditingLevel.h"
#include "model/EntityCollection.h"

class CAssembly;
class CBoard;
class CCustomerInfo;
class CDoor;
class CDrawer;
class CHardware;
class CMaterial;
class CProject;
class CTexture;
class FloatSetting;
class IDatabase;
class IEntity;
class IItemDelegate;
class SHFilter;

class IModel
{
  public:
    virtual ~IModel() = default;

    virtual CCustomerInfo* getCustomerInfo() const = 0;
    virtual CProject* getProject() const = 0;
    // Takes ownership; the previous project is deleted when it is another object.
    virtual void setProject(CProject* project) = 0;
    virtual EditingLevel getLevel() const = 0;
    virtual void setLevel(const EditingLevel& level) = 0;
    // The explosion distance; null until a project is loaded. The caller may write it in place.
    virtual FloatSetting* getGraphicalOptions() const = 0;
    // Loads the project with that database id from the local database; the first argument is not
    // used. False (and an empty model) when the project is not stored or its tree failed to load.
    virtual bool load(int customerId, int projectId) = 0;
    // What the last load refused to take from the database (numbers it cannot place), as a text for
    // the user; empty when it took everything.
    virtual std::string getRefusedValues() const = 0;
    // Writes the customer and the project tree in one transaction; false (nothing written) without a
    // project or when any write failed.
    virtual bool save() = 0;
    virtual EntityCollection<IMaterial>& getMaterials() = 0;
    virtual EntityCollection<ITexture>& getTextures() = 0;
    // By database id; null when not in the library.
    virtual CMaterial* getMaterialById(int databaseId) const = 0;
    virtual CTexture* getTextureById(int databaseId) const = 0;
    virtual CAssembly* getCurrentAssembly() const = 0;
    virtual CDoor* getCurrentDoor() const = 0;
    virtual CDrawer* getCurrentDrawer() const = 0;
    virtual CHardware* getCurrentHardware() const = 0;
    virtual CBoard* getCurrentAssemblyBoard() const = 0;
    virtual CBoard* getCurrentBoard() const = 0;
    // Visits the project and then its whole tree; false without a project.
    virtual bool traverseProject(IItemDelegate* delegate) = 0;
    // The spreadsheet filter under the key 0, 1 or 2; null when absent.
    virtual SHFilter* getFilter(int key) const = 0;
    virtual bool isLoading() const = 0;
    virtual void setLoading(bool loading) = 0;
    virtual void loadTextures(IDatabase* database) = 0;
    virtual void loadMaterials(IDatabase* database) = 0;
    virtual ItemIdentifier getCurrentIdentifier() const = 0;
    // Stores the identifier, makes its path current and resolves it into the current entity.
    virtual void setCurrentItem(const ItemIdentifier& identifier) = 0;
    virtual IEntity* getCurrentEntity() const = 0;
    // Makes the entity (and its path) current and returns the entity current before; null clears
    // the current item and returns null.
    virtual IEntity* setCurrentEntity(IEntity* entity) = 0;
    // The entity an item, face or attribute identifier names; null when it names nothing.
    virtual IEntity* getEntityFromId(const ItemIdentifier* identifier) const = 0;
    // Deletes the entity's removed children from the local database in one transaction.
    virtual void deleteRemovedChildren(IEntity* entity) = 0;
    // The project's units; NoProject without a project.
    virtual Units getUnits() const = 0;
};
