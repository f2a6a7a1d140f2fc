// The in-memory root of the design: the open customer record and project with the whole entity tree,
// the material and texture libraries, the editing level and current item, the spreadsheet filters
// and the graphical options. Loads a project, saves it in one transaction and resolves identifiers.
#pragma once

#include "model/IModel.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

class ImportNameMap;

class CModel : public IModel
{
  public:
    // The spreadsheet layer makes the filters; without a factory the model holds none.
    using FilterFactory = std::function<std::shared_ptr<SHFilter>()>;

    // An empty model: no project, level 0, nothing current. Database work goes to the given
    // connection, or to the program's local database (currentDatabase) when it is null.
    explicit CModel(IDatabase* database = nullptr);
    CModel(const CModel&) = delete;
    CModel& operator=(const CModel&) = delete;
    ~CModel() override;

    CCustomerInfo* getCustomerInfo() const override { return m_customer.get(); }
    CProject* getProject() const override { return m_project.get(); }
    // Takes ownership; the previous project is deleted when it is another object, and the current
    // item is cleared with it.
    void setProject(CProject* project) override;
    EditingLevel getLevel() const override { return m_level; }
    void setLevel(const EditingLevel& level) override { m_level = level; }
    FloatSetting* getGraphicalOptions() const override { return m_graphicalOptions.get(); }
    bool load(int customerId, int projectId) override;
    std::string getRefusedValues() const override { return m_refusedValues; }
    bool save() override;
    EntityCollection<IMaterial>& getMaterials() override { return m_materials; }
    EntityCollection<ITexture>& getTextures() override { return m_textures; }
    CMaterial* getMaterialById(int databaseId) const override;
    CTexture* getTextureById(int databaseId) const override;
    CAssembly* getCurrentAssembly() const override;
    CDoor* getCurrentDoor() const override;
    CDrawer* getCurrentDrawer() const override;
    CHardware* getCurrentHardware() const override;
    CBoard* getCurrentAssemblyBoard() const override;
    CBoard* getCurrentBoard() const override;
    bool traverseProject(IItemDelegate* delegate) override;
    SHFilter* getFilter(int key) const override;
    bool isLoading() const override { return m_loading; }
    void setLoading(bool loading) override { m_loading = loading; }
    void loadTextures(IDatabase* database) override;
    void loadMaterials(IDatabase* database) override;
    ItemIdentifier getCurrentIdentifier() const override { return m_currentIdentifier; }
    void setCurrentItem(const ItemIdentifier& identifier) override;
    IEntity* getCurrentEntity() const override { return m_currentEntity; }
    IEntity* setCurrentEntity(IEntity* entity) override;
    IEntity* getEntityFromId(const ItemIdentifier* identifier) const override;
    void deleteRemovedChildren(IEntity* entity) override;
    Units getUnits() const override;

    // Takes ownership of the customer record, deleting the previous one.
    void setCustomerInfo(CCustomerInfo* customer);
    // Replaces the filters under the keys 0, 1 and 2 by new empty ones.
    void resetFilters();
    // Makes each level of the identifier's path the current child of its collection.
    void makePathCurrent(const ItemIdentifier& identifier);
    IEntity* getItemEntityFromId(const ItemIdentifier& identifier) const;
    IEntity* getFaceEntityFromId(const ItemIdentifier& identifier) const;
    IEntity* getAttributeEntityFromId(const ItemIdentifier& identifier) const;

    // Project export and import: loads the project with its customer and tree from the source
    // database, its customer id replaced by customerId; no announcements and no time tracker.
    // False when the project is not stored there or its tree failed to load, and also when a number it
    // holds was refused (getRefusedValues tells which; the project then stays loaded but must not be
    // copied).
    bool loadProjectForCopy(IDatabase* source, int customerId, int projectId);
    // Save As: opens a copy that was just stored (every element carrying its new record) as the
    // project, the way load opens it, without reading it back; takes ownership. False, and nothing
    // open, when the database cannot be opened.
    bool openStoredCopy(CProject* copy);
    // Save As of the open design: the copy just stored (its clone, every element carrying its new
    // record) takes the open project's place; the current item, the filters and the options stay,
    // and the library keeps what it holds and gains the records stored since it was read. Takes ownership; false, with nothing changed, without an open project.
    bool adoptStoredCopy(CProject* copy);
    // Writes the project as a new one into the target in one transaction: the tree is prepared for
    // the import with the name map (ids 0, materials re-mapped, standard names made unique); when
    // the project has a customer its name becomes uniqueProjectName(name) (the name map's
    // makeUniqueProjectName). False (target unchanged) on any failure.
    bool saveProjectCopy(IDatabase* target, ImportNameMap& map,
                         const std::function<std::string(const std::string&)>& uniqueProjectName);

    static void setFilterFactory(FilterFactory factory);
    // The connection this model loads from and saves to (null when the local file is missing).
    IDatabase* getDatabase() const;

  private:
    // Load step 2: a new customer record, project, graphical options and filters.
    void startEmptyProject();
    void beginLoad();
    void readLibrary(IDatabase* database);
    void readNewLibraryRecords(IDatabase* database);
    // Drops the project and customer of a failed load, so that no save can store them.
    void abandonLoad();
    // Reads the project, its walls, its tree and its customer; false when the project is not
    // stored or its tree failed to load.
    bool readProject(IDatabase* database, int projectId, const std::function<void()>& afterProjectRead);
    bool readProjectTree(IDatabase* database, int projectId, const std::function<void()>& afterProjectRead);
    void makeLoadedAssemblyCurrent();

    IDatabase* m_database;
    std::unique_ptr<CCustomerInfo> m_customer;
    std::unique_ptr<CProject> m_project;
    std::map<int, std::shared_ptr<SHFilter>> m_filters;
    std::unique_ptr<FloatSetting> m_graphicalOptions;
    EditingLevel m_level = EditingLevel::Project;
    EntityCollection<IMaterial> m_materials;
    EntityCollection<ITexture> m_textures;
    std::map<int, int> m_materialIds;
    std::map<int, int> m_textureIds;
    bool m_loading = false;
    IEntity* m_currentEntity = nullptr;
    ItemIdentifier m_currentIdentifier;
    std::string m_refusedValues;
};
