// The model root: load, save, current item and identifier resolution.
#include "model/CModel.h"
#include "codes/KindValue.h"
#include "codes/Units.h"

#include "appcore/CCommandDB.h"
#include "appcore/TimeManager.h"
#include "codes/EntityTypes.h"
#include "dataaccess/AttributeIdentifier.h"
#include "dataaccess/CCustomerInfoService.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CMaterialService.h"
#include "dataaccess/CProjectService.h"
#include "dataaccess/CTextureService.h"
#include "dataaccess/CWallService.h"
#include "dataaccess/FaceIdentifier.h"
#include "model/CAssembly.h"
#include "model/CAssemblyMixinCollection.h"
#include "model/CBoard.h"
#include "model/CContouring.h"
#include "model/CControlPoint.h"
#include "model/CControlPointMixinCollection.h"
#include "model/CCustomerInfo.h"
#include "model/CDetachedRecords.h"
#include "model/CDimensionDrawingMixinCollection.h"
#include "model/CDimensionLineMixinCollection.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CEdge.h"
#include "model/CEdgeMixinCollection.h"
#include "model/CEdging.h"
#include "model/CHardware.h"
#include "model/CHole.h"
#include "model/CHoleMixinCollection.h"
#include "model/CJoinery.h"
#include "model/CMaterial.h"
#include "model/CNonslantedControlPoint.h"
#include "model/CNonslantedControlPointMixinCollection.h"
#include "model/CProject.h"
#include "model/CSurface.h"
#include "model/CSurfaceMixinCollection.h"
#include "model/CSurfacing.h"
#include "model/CTexture.h"
#include "model/CWallMixinCollection.h"
#include "model/FloatSetting.h"
#include "model/IHoldsDetachedRecords.h"
#include "model/IItemDelegate.h"
#include "model/ModelHooks.h"
#include "model/ProjectReferences.h"
#include "model/RefusedValues.h"
#include "platform/Hook.h"

#include <QtGlobal>

namespace
{
TW_DEFINE_HOOK(filterFactoryHook, "The spreadsheet filter factory", "spreadsheets have no row filters",
               std::shared_ptr<SHFilter>());

// Opens the connection for one piece of work unless it is open already, and closes it afterwards
// only in that case.
class OpenScope
{
  public:
    explicit OpenScope(IDatabase* database) : m_database(database)
    {
        if (!m_database)
            return;
        if (m_database->isOpen())
            m_open = true;
        else
            m_open = m_openedHere = m_database->open();
    }
    ~OpenScope()
    {
        if (m_openedHere)
            m_database->close();
    }
    OpenScope(const OpenScope&) = delete;
    OpenScope& operator=(const OpenScope&) = delete;
    bool isOpen() const { return m_open; }

  private:
    IDatabase* m_database;
    bool m_open = false;
    bool m_openedHere = false;
};

// Remembers the database id of every entity of the tree and of the attribute records they own, so
// that a rolled-back save can give back the ids the failed transaction handed out (a record left
// with such an id would be updated, not inserted, by the next save and fail it). The records set
// aside for deletion go back to their owners too.
class IdSnapshot : public IItemDelegate
{
  public:
    bool visit(IEntity* entity) override
    {
        if (!entity)
            return true;
        add(entity);
        // By entity type first: a large tree has tens of thousands of entities.
        switch (entity->getEntityType())
        {
        case EntityType::Board:
            holdsDetached(entity);
            break;
        case EntityType::Edge:
            if (auto* edge = dynamic_cast<CEdge*>(entity))
            {
                add(edge->getEdging());
                add(edge->getContouring());
                add(edge->getJoinery());
            }
            holdsDetached(entity);
            break;
        case EntityType::Surface:
            if (auto* surface = dynamic_cast<CSurface*>(entity))
                add(surface->getSurfacing());
            holdsDetached(entity);
            break;
        case EntityType::Hole:
            if (auto* hole = dynamic_cast<CHole*>(entity))
                add(hole->getContouring());
            holdsDetached(entity);
            break;
        case EntityType::NonslantedControlPoint:
            if (auto* point = dynamic_cast<CNonslantedControlPoint*>(entity))
                add(point->getControlPoint());
            break;
        default:
            break;
        }
        return true;
    }
    void add(IEntity* entity)
    {
        if (entity)
            m_ids.emplace_back(entity, entity->getDatabaseId());
    }
    void restore() const
    {
        for (const auto& entry : m_ids)
            entry.first->setDatabaseId(entry.second);
        for (IHoldsDetachedRecords* holder : m_holders)
            holder->getDetachedRecords().restoreAfterRollback();
    }

  private:
    void holdsDetached(IEntity* entity)
    {
        if (auto* holder = dynamic_cast<IHoldsDetachedRecords*>(entity))
            m_holders.push_back(holder);
    }

    std::vector<std::pair<IEntity*, int>> m_ids;
    std::vector<IHoldsDetachedRecords*> m_holders;
};

// The children waiting in the removed maps of the tree. A save takes them out and deletes their rows
// before it writes the tree; when the transaction is rolled back they go back into their removed
// maps, as deep copies with ids (deleting an entity's rows also drops its loaded children), so that
// the next save deletes them again.
class PendingRemovals : public IItemDelegate
{
  public:
    PendingRemovals() = default;
    PendingRemovals(const PendingRemovals&) = delete;
    PendingRemovals& operator=(const PendingRemovals&) = delete;
    ~PendingRemovals()
    {
        for (Entry& entry : m_entries)
        {
            delete entry.entity;
            delete entry.backup;
        }
    }

    // The collections each kind of container holds, by entity type (a large tree has tens of
    // thousands of entities, most of them without children).
    bool visit(IEntity* entity) override
    {
        switch (entity ? entity->getEntityType() : EntityType::None)
        {
        case EntityType::Project:
            takeFrom<IAssembly, CAssemblyMixinCollection>(entity);
            takeFrom<IWall, CWallMixinCollection>(entity);
            takeFrom<IDimensionDrawing, CDimensionDrawingMixinCollection>(entity);
            break;
        case EntityType::Assembly:
            takeFrom<IDoor, CDoorMixinCollection>(entity);
            takeFrom<IDrawer, CDrawerMixinCollection>(entity);
            [[fallthrough]];
        case EntityType::Door:
        case EntityType::Drawer:
            takeFrom<IHardware, CHardwareMixinCollection>(entity);
            [[fallthrough]];
        case EntityType::Hardware:
            takeFrom<IBoard, CBoardMixinCollection>(entity);
            takeFrom<IDimensionDrawing, CDimensionDrawingMixinCollection>(entity);
            break;
        case EntityType::Board:
            takeFrom<IEdge, CEdgeMixinCollection>(entity);
            takeFrom<ISurface, CSurfaceMixinCollection>(entity);
            takeFrom<IControlPoint, CControlPointMixinCollection>(entity);
            takeFrom<IDimensionDrawing, CDimensionDrawingMixinCollection>(entity);
            break;
        case EntityType::Edge:
        case EntityType::Surface:
            takeFrom<IHole, CHoleMixinCollection>(entity);
            break;
        case EntityType::DimensionDrawing:
            takeFrom<IDimensionLine, CDimensionLineMixinCollection>(entity);
            break;
        case EntityType::SlantingData:
            takeFrom<INonslantedControlPoint, CNonslantedControlPointMixinCollection>(entity);
            break;
        default:
            break;
        }
        return true;
    }

    bool deleteRows(IDatabase* database)
    {
        for (Entry& entry : m_entries)
            if (!entry.entity->deleteFromDatabase(database))
                return false;
        return true;
    }

    // After a rollback: the copies go back where the removed children were.
    void putBack()
    {
        for (Entry& entry : m_entries)
        {
            if (entry.backup && entry.putBack)
                entry.putBack(entry.backup);
            entry.backup = nullptr;
        }
    }

  private:
    struct Entry
    {
        IEntity* entity;
        IEntity* backup;
        std::function<void(IEntity*)> putBack;
    };

    template <class I, class TMixin> void takeFrom(IEntity* entity)
    {
        auto* mixin = dynamic_cast<TMixin*>(entity);
        if (!mixin)
            return;
        EntityCollection<I>& collection = mixin->getCollection();
        if (collection.getRemovedCount() == 0)
            return;
        const std::vector<std::pair<int, I*>> removed(collection.removedItems().begin(),
                                                      collection.removedItems().end());
        for (const auto& entry : removed)
        {
            collection.forgetRemoved(entry.first);
            auto* clonable = dynamic_cast<const IClonable<I>*>(entry.second);
            I* backup = clonable ? clonable->clone(true, true) : nullptr;
            const int key = entry.first;
            m_entries.push_back({entry.second, backup, [&collection, key](IEntity* copy) {
                                     putBackInto(collection, key, static_cast<I*>(copy));
                                 }});
        }
    }

    template <class I> static void putBackInto(EntityCollection<I>& collection, int key, I* copy)
    {
        const int currentKey = collection.getCurrentKey();
        const int nextFreeKey = collection.getNextFreeKey();
        // The former key, unless a live child holds it meanwhile; then one past the keys in use.
        const int slot = key >= 0 && !collection.getById(key) ? key : nextFreeKey;
        collection.add(copy, slot);
        collection.remove(slot);
        collection.setCurrentId(currentKey);
    }

    std::vector<Entry> m_entries;
};

int pathAt(const ItemIdentifier& identifier, int index)
{
    return index >= 0 && index < static_cast<int>(identifier.path.size()) ? identifier.path[index] : -1;
}
} // namespace

CModel::CModel(IDatabase* database) : m_database(database)
{
    // A new model starts with empty spreadsheet filters, as a loaded project does.
    if (filterFactoryHook().installed())
        resetFilters();
}

CModel::~CModel()
{
    m_filters.clear();
    m_currentEntity = nullptr;
    m_project.reset();
    m_customer.reset();
}

IDatabase* CModel::getDatabase() const
{
    return m_database ? m_database : currentDatabase();
}

void CModel::setFilterFactory(FilterFactory factory)
{
    filterFactoryHook().install(std::move(factory));
}

void CModel::setProject(CProject* project)
{
    if (project == m_project.get())
        return;
    m_currentEntity = nullptr;
    m_currentIdentifier = ItemIdentifier();
    m_project.reset(project);
}

void CModel::setCustomerInfo(CCustomerInfo* customer)
{
    if (customer != m_customer.get())
        m_customer.reset(customer);
}

void CModel::resetFilters()
{
    for (int key = 0; key < 3; ++key)
    {
        m_filters.erase(key);
        if (filterFactoryHook().available())
            m_filters[key] = filterFactoryHook()();
    }
}

SHFilter* CModel::getFilter(int key) const
{
    auto found = m_filters.find(key);
    return found == m_filters.end() ? nullptr : found->second.get();
}

Units CModel::getUnits() const
{
    return m_project ? m_project->unitSystem() : Units::NoProject;
}

void CModel::startEmptyProject()
{
    m_graphicalOptions = std::make_unique<FloatSetting>();
    setProject(new CProject);
    setCustomerInfo(new CCustomerInfo);
    resetFilters();
}

void CModel::abandonLoad()
{
    setProject(nullptr);
    setCustomerInfo(nullptr);
}

void CModel::makeLoadedAssemblyCurrent()
{
    int key = -1;
    if (m_project->CAssemblyMixinCollection::getCurrent(&key))
        setCurrentItem(ItemIdentifier::makeOneLevel(key, ItemKind::Assembly));
}

bool CModel::readProject(IDatabase* database, int projectId, const std::function<void()>& afterProjectRead)
{
    // One read transaction: every query sees the same state of the file, and SQLite takes its lock
    // once instead of once per query (a large project runs thousands of them).
    const bool inTransaction = database->transaction();
    const bool read = readProjectTree(database, projectId, afterProjectRead);
    if (inTransaction)
        database->commit();
    return read;
}

bool CModel::readProjectTree(IDatabase* database, int projectId,
                             const std::function<void()>& afterProjectRead)
{
    if (!CDatabaseServiceManager::ProjectService()->getById(database, projectId, *m_project))
    {
        qWarning("The project %d is not stored in the database; nothing was loaded.", projectId);
        return false;
    }
    if (afterProjectRead)
        afterProjectRead();
    // On the heap: GCC 12 mistakes the inlined destructor of a local collection for a dangling pointer.
    auto walls = std::make_unique<EntityCollection<IWall>>();
    CDatabaseServiceManager::WallService()->getByProjectId(database, m_project->getDatabaseId(), *walls);
    m_project->copyWallsFrom(*walls);
    if (!m_project->loadChildren(database, false))
    {
        qWarning("The project %d could not be loaded completely; nothing was loaded.", projectId);
        return false;
    }
    makeLoadedAssemblyCurrent();
    CDatabaseServiceManager::CustomerInfoService()->getById(database, m_project->getCustomerInfoId(),
                                                            *m_customer);
    return true;
}

// What every load of a project into the window starts with: the views let go of the old project and
// the value checks start afresh.
void CModel::beginLoad()
{
    modelhooks::announce(eElementChangeSource::ecsGeneralRefresh, modelhooks::ActionNone, nullptr);
    m_loading = true;
    m_refusedValues.clear();
    valuecheck::take();
}

// The texture and material library of the database, with the engine's materials made anew from it.
void CModel::readLibrary(IDatabase* database)
{
    modelhooks::clearEngineMaterials();
    loadTextures(database);
    loadMaterials(database);
}

bool CModel::load(int, int projectId)
{
    beginLoad();
    IDatabase* database = getDatabase();
    // Opened first: the new project reads the material library on the open connection instead of
    // opening and closing it once more.
    OpenScope scope(database);
    startEmptyProject();
    bool loaded = false;
    if (scope.isOpen())
    {
        readLibrary(database);
        loaded = readProject(database, projectId,
                             [this]
                             {
                                 modelhooks::setViewsImperial(units::isImperial(m_project->unitSystem()));
                                 modelhooks::announce(eElementChangeSource::ecsProject, modelhooks::ActionNone, nullptr);
                             });
    }
    else
        qWarning("The database could not be opened; the project %d was not loaded.", projectId);
    m_loading = false;
    if (!loaded)
    {
        valuecheck::take();
        abandonLoad();
        return false;
    }
    m_refusedValues = describeRefusedValues(valuecheck::take(), *this);
    if (!m_refusedValues.empty())
    {
        m_refusedValues += "\nThe project was opened without them: default values stand in their place. "
                           "Please check these items before you go on.";
        qWarning("%s", m_refusedValues.c_str());
    }
    getTimeManager().setElapsed(m_project->getTimeSpent());
    return true;
}

bool CModel::openStoredCopy(CProject* copy)
{
    std::unique_ptr<CProject> taken(copy);
    beginLoad();
    IDatabase* database = getDatabase();
    OpenScope scope(database);
    startEmptyProject();
    bool opened = false;
    if (scope.isOpen() && taken)
    {
        readLibrary(database);
        setProject(taken.release());
        modelhooks::setViewsImperial(units::isImperial(m_project->unitSystem()));
        modelhooks::announce(eElementChangeSource::ecsProject, modelhooks::ActionNone, nullptr);
        makeLoadedAssemblyCurrent();
        CDatabaseServiceManager::CustomerInfoService()->getById(database, m_project->getCustomerInfoId(),
                                                                *m_customer);
        opened = true;
    }
    m_loading = false;
    valuecheck::take();
    if (!opened)
    {
        abandonLoad();
        return false;
    }
    getTimeManager().setElapsed(m_project->getTimeSpent());
    return true;
}

bool CModel::adoptStoredCopy(CProject* copy)
{
    std::unique_ptr<CProject> taken(copy);
    if (!m_project || !taken)
        return false;
    const ItemIdentifier current = m_currentIdentifier;
    // The copy may use records stored since the library was read (the new materials of Change
    // Materials): a reopened copy reads them, so the adopted one must hold them too.
    {
        IDatabase* database = getDatabase();
        OpenScope scope(database);
        if (scope.isOpen())
            readNewLibraryRecords(database);
    }
    setProject(taken.release());
    m_refusedValues.clear();
    if (current.getDepth() > 0)
        setCurrentItem(current);
    getTimeManager().setElapsed(m_project->getTimeSpent());
    return true;
}

bool CModel::loadProjectForCopy(IDatabase* source, int customerId, int projectId)
{
    m_loading = true;
    m_refusedValues.clear();
    valuecheck::take();
    startEmptyProject();
    OpenScope scope(source);
    bool loaded = false;
    if (scope.isOpen())
    {
        loadTextures(source);
        loadMaterials(source);
        loaded =
            readProject(source, projectId, [this, customerId] { m_project->setCustomerInfoId(customerId); });
    }
    m_loading = false;
    // A copy carries no value it cannot place into another database; the project stays for its name.
    m_refusedValues = describeRefusedValues(valuecheck::take(), *this);
    if (!loaded)
        abandonLoad();
    return loaded && m_refusedValues.empty();
}

bool CModel::save()
{
    if (!m_project)
        return false;
    m_project->setTimeSpent(getTimeManager().getElapsed());
    IDatabase* database = getDatabase();
    OpenScope scope(database);
    if (!scope.isOpen() || !database->transaction())
        return false;

    IdSnapshot ids;
    if (m_customer)
        ids.add(m_customer.get());
    ids.add(m_project.get());
    m_project->traverse(&ids);
    PendingRemovals removals;
    removals.visit(m_project.get());
    m_project->traverse(&removals);

    bool saved = true;
    if (m_customer)
        saved = m_customer->save(database, 0, EntityType::None);
    saved = saved && removals.deleteRows(database);
    // The project belongs to the customer record saved with it. A project whose customer row was
    // missing at load gets the new row; left pointing at none, every later load and save would add
    // another empty customer.
    const int customerId = m_project->getCustomerInfoId();
    if (saved && m_customer && m_customer->getDatabaseId() > 0)
        m_project->setCustomerInfoId(m_customer->getDatabaseId());
    if (saved)
        saved =
            m_project->save(database, m_customer ? m_customer->getDatabaseId() : 0, EntityType::CustomerInfo);
    if (saved && database->commit())
        return true;
    database->rollback();
    ids.restore();
    removals.putBack();
    m_project->setCustomerInfoId(customerId);
    qWarning("The project could not be saved; the database is left as it was.");
    return false;
}

bool CModel::saveProjectCopy(IDatabase* target, ImportNameMap& map,
                             const std::function<std::string(const std::string&)>& uniqueProjectName)
{
    if (!m_project)
        return false;
    OpenScope scope(target);
    if (!scope.isOpen() || !target->transaction())
        return false;
    m_project->prepareForImport(map);
    if (m_project->getCustomerInfoId() != 0 && uniqueProjectName)
    {
        const std::string name = uniqueProjectName(m_project->getName());
        if (name != m_project->getName())
            m_project->setName(name);
    }
    const bool saved =
        m_project->save(target, m_customer ? m_customer->getDatabaseId() : 0, EntityType::CustomerInfo);
    if (saved && target->commit())
        return true;
    target->rollback();
    return false;
}

void CModel::deleteRemovedChildren(IEntity* entity)
{
    IDatabase* database = getDatabase();
    if (!entity || !database)
        return;
    OpenScope scope(database);
    if (!scope.isOpen() || !database->transaction())
        return;
    if (entity->deleteChildren(database))
        database->commit();
    else
        database->rollback();
}

void CModel::loadTextures(IDatabase* database)
{
    m_textures.clear();
    m_textureIds.clear();
    CDatabaseServiceManager::TextureService()->getAll(database, m_textures);
    for (const auto& entry : m_textures.items())
        if (entry.second)
            m_textureIds[entry.second->getDatabaseId()] = entry.first;
}

void CModel::loadMaterials(IDatabase* database)
{
    m_materials.clear();
    m_materialIds.clear();
    CDatabaseServiceManager::MaterialService()->getAll(database, m_materials);
    for (const auto& entry : m_materials.items())
        if (entry.second)
            m_materialIds[entry.second->getDatabaseId()] = entry.first;
}

namespace
{
// Takes the loaded records that the collection does not hold yet; the others are dropped.
template <class T> class NewRecordsSink : public IEntitySink<T>
{
  public:
    NewRecordsSink(EntityCollection<T>& collection, std::map<int, int>& keysById)
        : m_collection(collection), m_keysById(keysById)
    {
    }
    int appendLoaded(T* entity) override
    {
        if (!entity || m_keysById.count(entity->getDatabaseId()) > 0)
        {
            delete entity;
            return -1;
        }
        const int key = m_collection.add(entity, -1);
        m_keysById[entity->getDatabaseId()] = key;
        return key;
    }

  private:
    EntityCollection<T>& m_collection;
    std::map<int, int>& m_keysById;
};
} // namespace

void CModel::readNewLibraryRecords(IDatabase* database)
{
    // Added, never replaced: what the open design and the plans point at stays valid.
    NewRecordsSink<ITexture> textures(m_textures, m_textureIds);
    CDatabaseServiceManager::TextureService()->getAll(database, textures);
    NewRecordsSink<IMaterial> materials(m_materials, m_materialIds);
    CDatabaseServiceManager::MaterialService()->getAll(database, materials);
}

CMaterial* CModel::getMaterialById(int databaseId) const
{
    auto found = m_materialIds.find(databaseId);
    return found == m_materialIds.end() ? nullptr
                                        : dynamic_cast<CMaterial*>(m_materials.getById(found->second));
}

CTexture* CModel::getTextureById(int databaseId) const
{
    auto found = m_textureIds.find(databaseId);
    return found == m_textureIds.end() ? nullptr : dynamic_cast<CTexture*>(m_textures.getById(found->second));
}

bool CModel::traverseProject(IItemDelegate* delegate)
{
    if (!m_project)
        return false;
    if (delegate)
        delegate->visit(m_project.get());
    m_project->traverse(delegate);
    return true;
}

// Current containers and boards.

CAssembly* CModel::getCurrentAssembly() const
{
    return m_project ? m_project->CAssemblyMixinCollection::getCurrent(nullptr) : nullptr;
}

CDoor* CModel::getCurrentDoor() const
{
    CAssembly* assembly = m_level == EditingLevel::Door || m_level == EditingLevel::BoardInDoor
                              ? getCurrentAssembly()
                              : nullptr;
    return assembly ? assembly->CDoorMixinCollection::getCurrent(nullptr) : nullptr;
}

CDrawer* CModel::getCurrentDrawer() const
{
    CAssembly* assembly = m_level == EditingLevel::Drawer || m_level == EditingLevel::BoardInDrawer
                              ? getCurrentAssembly()
                              : nullptr;
    return assembly ? assembly->CDrawerMixinCollection::getCurrent(nullptr) : nullptr;
}

namespace
{
CDoor* currentDoorOf(CAssembly* assembly)
{
    return assembly ? assembly->CDoorMixinCollection::getCurrent(nullptr) : nullptr;
}

CDrawer* currentDrawerOf(CAssembly* assembly)
{
    return assembly ? assembly->CDrawerMixinCollection::getCurrent(nullptr) : nullptr;
}

template <class TContainer> CHardware* currentHardwareOf(TContainer* container)
{
    return container ? container->CHardwareMixinCollection::getCurrent(nullptr) : nullptr;
}

template <class TContainer> CBoard* currentBoardOf(TContainer* container)
{
    return container ? container->CBoardMixinCollection::getCurrent(nullptr) : nullptr;
}
} // namespace

CHardware* CModel::getCurrentHardware() const
{
    switch (m_level)
    {
    case EditingLevel::HardwareInAssembly:
    case EditingLevel::BoardInHardware:
        return currentHardwareOf(getCurrentAssembly());
    case EditingLevel::HardwareInDoor:
    case EditingLevel::BoardInHardwareInDoor:
        return currentHardwareOf(currentDoorOf(getCurrentAssembly()));
    case EditingLevel::HardwareInDrawer:
    case EditingLevel::BoardInHardwareInDrawer:
        return currentHardwareOf(currentDrawerOf(getCurrentAssembly()));
    default:
        return nullptr;
    }
}

CBoard* CModel::getCurrentAssemblyBoard() const
{
    return currentBoardOf(getCurrentAssembly());
}

CBoard* CModel::getCurrentBoard() const
{
    CAssembly* assembly = getCurrentAssembly();
    switch (m_level)
    {
    case EditingLevel::Assembly:
    case EditingLevel::BoardInAssembly:
        return currentBoardOf(assembly);
    case EditingLevel::Door:
    case EditingLevel::BoardInDoor:
        return currentBoardOf(currentDoorOf(assembly));
    case EditingLevel::Drawer:
    case EditingLevel::BoardInDrawer:
        return currentBoardOf(currentDrawerOf(assembly));
    case EditingLevel::HardwareInAssembly:
    case EditingLevel::BoardInHardware:
        return currentBoardOf(currentHardwareOf(assembly));
    case EditingLevel::HardwareInDoor:
    case EditingLevel::BoardInHardwareInDoor:
    case EditingLevel::HardwareInDrawer:
    case EditingLevel::BoardInHardwareInDrawer:
    {
        if (auto* board = dynamic_cast<CBoard*>(m_currentEntity))
            return board;
        CAssembly* parent = assembly;
        CHardware* hardware = m_level <= EditingLevel::BoardInHardwareInDoor
                                  ? currentHardwareOf(currentDoorOf(parent))
                                  : currentHardwareOf(currentDrawerOf(parent));
        return currentBoardOf(hardware);
    }
    default:
        return nullptr;
    }
}

// The current item.

void CModel::setCurrentItem(const ItemIdentifier& identifier)
{
    m_currentIdentifier = identifier;
    makePathCurrent(identifier);
    m_currentEntity = getEntityFromId(&identifier);
}

IEntity* CModel::setCurrentEntity(IEntity* entity)
{
    IEntity* previous = m_currentEntity;
    if (!entity)
    {
        m_currentIdentifier = ItemIdentifier();
        m_currentEntity = nullptr;
        return nullptr;
    }
    ItemIdentifier identifier;
    entity->makeIdentifier(&identifier);
    makePathCurrent(identifier);
    m_currentIdentifier = identifier;
    m_currentEntity = entity;
    return previous;
}

void CModel::makePathCurrent(const ItemIdentifier& identifier)
{
    if (!m_project)
        return;
    const ItemKind kind = identifier.itemKind;
    if (!isObjectKind(kind))
        return;
    const int assemblyKey = pathAt(identifier, 0);
    if (kind == ItemKind::BoardInHardwareInDoor || kind == ItemKind::BoardInHardwareInDrawer)
    {
        m_project->CAssemblyMixinCollection::setCurrentId(assemblyKey);
        CAssembly* assembly = m_project->CAssemblyMixinCollection::getById(assemblyKey);
        if (!assembly)
            return;
        CHardware* hardware = nullptr;
        if (kind == ItemKind::BoardInHardwareInDoor)
        {
            assembly->CDoorMixinCollection::setCurrentId(pathAt(identifier, 1));
            CDoor* door = assembly->CDoorMixinCollection::getById(pathAt(identifier, 1));
            if (!door)
                return;
            door->CHardwareMixinCollection::setCurrentId(pathAt(identifier, 2));
            hardware = door->CHardwareMixinCollection::getById(pathAt(identifier, 2));
        }
        else
        {
            assembly->CDrawerMixinCollection::setCurrentId(pathAt(identifier, 1));
            CDrawer* drawer = assembly->CDrawerMixinCollection::getById(pathAt(identifier, 1));
            if (!drawer)
                return;
            drawer->CHardwareMixinCollection::setCurrentId(pathAt(identifier, 2));
            hardware = drawer->CHardwareMixinCollection::getById(pathAt(identifier, 2));
        }
        if (hardware)
            hardware->CBoardMixinCollection::setCurrentId(pathAt(identifier, 3));
        return;
    }
    // From the element up: each container makes its child current, then is made current itself.
    if (itemLevelCountOf(kind) == 3)
    {
        ItemIdentifier parent = ItemIdentifier::fromItemPart(identifier);
        parent.moveToParent();
        IEntity* container = getItemEntityFromId(parent);
        if (!container)
            return;
        if (auto* door = dynamic_cast<CDoor*>(container))
            door->setCurrentChild(identifier);
        else if (auto* drawer = dynamic_cast<CDrawer*>(container))
            drawer->setCurrentChild(identifier);
        else if (auto* hardware = dynamic_cast<CHardware*>(container))
            hardware->setCurrentChild(identifier);
        makePathCurrent(parent);
        return;
    }
    if (itemLevelCountOf(kind) == 2)
    {
        CAssembly* assembly = m_project->CAssemblyMixinCollection::getById(assemblyKey);
        if (!assembly)
            return;
        assembly->setCurrentChild(identifier);
    }
    m_project->CAssemblyMixinCollection::setCurrentId(assemblyKey);
}

// Identifier resolution.

IEntity* CModel::getEntityFromId(const ItemIdentifier* identifier) const
{
    return identifier ? projectreferences::entity(m_project.get(), *identifier) : nullptr;
}

IEntity* CModel::getItemEntityFromId(const ItemIdentifier& identifier) const
{
    return projectreferences::itemEntity(m_project.get(), identifier);
}

IEntity* CModel::getFaceEntityFromId(const ItemIdentifier& identifier) const
{
    return projectreferences::faceEntity(m_project.get(), identifier);
}

IEntity* CModel::getAttributeEntityFromId(const ItemIdentifier& identifier) const
{
    return projectreferences::attributeEntity(m_project.get(), identifier);
}
