// A customer's design job with its assemblies, walls and dimension drawings.
#include "model/CProject.h"

#include "codes/EntityTypes.h"
#include "codes/Units.h"
#include "dataaccess/CAssemblyCustomService.h"
#include "dataaccess/CConnectionScope.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CDimensionDrawingCustomService.h"
#include "dataaccess/CMaterialService.h"
#include "dataaccess/CProjectService.h"
#include "dataaccess/CWallService.h"
#include "dataaccess/ItemIdentifier.h"
#include "model/AppendStandardChildrenDelegate.h"
#include "model/ChildCollectionOperations.h"
#include "model/ContainerSupport.h"
#include "model/ModelHooks.h"
#include "model/ProjectReferences.h"
#include "model/StandardItemCollections.h"

#include <QPixmap>

CProject::CProject()
    : CAssemblyMixinCollection(this), CDimensionDrawingMixinCollection(this),
      CWallMixinCollection(this), m_childCollections{&CAssemblyMixinCollection::getCollection(),
                                                     &CWallMixinCollection::getCollection(),
                                                     &CDimensionDrawingMixinCollection::getCollection()}
{
    recordLibraryMaterials();
}

CProject::CProject(const CProject& other)
    : CEntityBase<IProject>(other), IClonable<IProject>(), CAssemblyMixinCollection(this),
      CDimensionDrawingMixinCollection(this),
      CWallMixinCollection(this), m_childCollections{&CAssemblyMixinCollection::getCollection(),
                                                     &CWallMixinCollection::getCollection(),
                                                     &CDimensionDrawingMixinCollection::getCollection()}
{
    copyProperties(other);
}

CProject::~CProject() = default;

void CProject::recordLibraryMaterials()
{
    // The connection scope leaves an open connection (and its transaction) alone and closes one it
    // opened; a missing database or a file that does not open records nothing.
    CConnectionScope scope(CDatabaseServiceManager::getDatabase());
    if (!scope.database())
        return;
    EntityCollection<IMaterial> materials;
    CDatabaseServiceManager::MaterialService()->getAll(scope.database(), materials);
    const QDateTime now = QDateTime::currentDateTime();
    for (const auto& entry : materials.items())
        if (entry.second)
            m_materialUseTimes[entry.second->getDatabaseId()] = now;
}

void CProject::copyProperties(const CProject& other)
{
    if (&other == this)
        return;
    setDatabaseId(other.getDatabaseId());
    setCustomerInfoId(other.getCustomerInfoId());
    setName(other.getName());
    setTimeSpent(other.getTimeSpent());
    setStartDate(other.getStartDate());
    setDeliveryDate(other.getDeliveryDate());
    setDueDate(other.getDueDate());
    setSize(other.getSize());
    setAcceptanceStatus(other.getAcceptanceStatus());
    setCompleteness(other.getCompleteness());
    setUnits(other.getUnits());
    setNotes(other.getNotes());
    m_picture = other.m_picture;
    m_fractionMode = other.m_fractionMode;
    m_fractionModeSet = other.m_fractionModeSet;
    m_bladeWidth = other.m_bladeWidth;
    m_trimWidth = other.m_trimWidth;
    m_materialUseTimes = other.m_materialUseTimes;
}

double CProject::getBladeWidth() const
{
    // An eighth of an inch, or the 4 mm kerf of a metric panel-saw blade.
    constexpr double inchBlade = 0.125;
    constexpr double metricBlade = 4.0;
    return m_bladeWidth.value_or(units::isMetric(unitSystem()) ? metricBlade : inchBlade);
}

EntityType CProject::getEntityType() const
{
    return EntityType::Project;
}

ItemKind CProject::getItemKind() const
{
    return ItemKind::Project;
}

bool CProject::makeIdentifier(ItemIdentifier* identifier) const
{
    if (!identifier)
        return false;
    identifier->path.assign(1, getCollectionKey());
    identifier->itemLevelCount = 1;
    identifier->itemKind = getItemKind();
    return true;
}

void CProject::setSize(const double* values)
{
    if (!values || values == m_size)
        return;
    for (int i = 0; i < 3; ++i)
        m_size[i] = values[i];
}

QPixmap* CProject::getPreviewImage() const
{
    return m_picture.getPixmap().get();
}

bool CProject::loadStandardChildren(IDatabase* database, StandardItemCollections& standardItems)
{
    if (getDatabaseId() <= 0)
        return true;
    CDatabaseServiceManager::AssemblyCustomService()->getByProjectIdStandard(database, getDatabaseId(),
                                                                             standardItems.assemblies);
    AppendStandardChildrenDelegate append(database, standardItems);
    CAssemblyMixinCollection::getCollection().traverseItems(&append);
    return true;
}

bool CProject::loadChildren(IDatabase* database, bool notify)
{
    clearCollections(m_childCollections);
    if (getDatabaseId() <= 0)
        return true;
    const int id = getDatabaseId();
    bool queried = CDatabaseServiceManager::AssemblyCustomService()->getByProjectId(
        database, id, CAssemblyMixinCollection::getCollection());
    queried = CDatabaseServiceManager::WallService()->getByProjectId(database, id,
                                                                     CWallMixinCollection::getCollection()) &&
              queried;
    queried = CDatabaseServiceManager::DimensionDrawingCustomService()->getByItemIdentifier(
                  database, this, CDimensionDrawingMixinCollection::getCollection()) &&
              queried;
    return containersupport::finishLoad(m_childCollections, this, database, notify, queried);
}

bool CProject::save(IDatabase* database, int, EntityType)
{
    if (!childops::deleteRemovedOnSave(m_childCollections, database))
        return false;
    if (!CDatabaseServiceManager::ProjectService()->save(database, *this))
        return false;
    if (!childops::saveChildCollections(m_childCollections, database, getDatabaseId(), EntityType::Project))
        return false;
    // Every element now has its database id, so the lines can name elements as a load will.
    return projectreferences::storeLoadedReferences(*this, database);
}

bool CProject::deleteChildren(IDatabase*)
{
    return true;
}

bool CProject::deleteFromDatabase(IDatabase* database)
{
    if (getDatabaseId() <= 0)
        return true;
    if (!childops::deleteChildCollections(m_childCollections, database))
        return false;
    return CDatabaseServiceManager::ProjectService()->deleteById(database, getDatabaseId());
}

bool CProject::prepareForImport(ImportNameMap& context)
{
    setDatabaseId(0);
    childops::prepareChildCollectionsForImport(m_childCollections, context);
    return true;
}

bool CProject::traverse(IItemDelegate* delegate)
{
    return childops::traverseChildCollections(m_childCollections, delegate);
}

IProject* CProject::clone(bool deep, bool keepDatabaseIds) const
{
    auto* copy = new CProject(*this);
    if (!keepDatabaseIds)
        copy->setDatabaseId(0);
    if (deep)
    {
        copy->CAssemblyMixinCollection::getCollection().cloneFrom(CAssemblyMixinCollection::getCollection(),
                                                                  keepDatabaseIds);
        copy->CWallMixinCollection::getCollection().cloneFrom(CWallMixinCollection::getCollection(),
                                                              keepDatabaseIds);
        copy->CDimensionDrawingMixinCollection::getCollection().cloneFrom(
            CDimensionDrawingMixinCollection::getCollection(), keepDatabaseIds);
        childops::setParentOfChildren(copy->m_childCollections, copy);
    }
    return copy;
}

int CProject::getAssemblyCount() const
{
    return CAssemblyMixinCollection::getCount();
}

double CProject::getWallTolerance() const
{
    // The setting is in inches; a metric project measures in millimetres.
    const double inches = modelhooks::wallTolerance();
    return units::isMetric(unitSystem()) ? inches * 25.4 : inches;
}

QDateTime CProject::getMaterialLastUsed(int materialId) const
{
    auto found = m_materialUseTimes.find(materialId);
    return found == m_materialUseTimes.end() ? QDateTime() : found->second;
}

void CProject::setMaterialLastUsed(int materialId, const QDateTime& when)
{
    m_materialUseTimes[materialId] = when;
}

void CProject::setWalls(const std::list<IWall*>& walls)
{
    EntityCollection<IWall>& collection = CWallMixinCollection::getCollection();
    collection.clear();
    for (IWall* wall : walls)
        collection.add(wall, -1);
}

void CProject::copyWallsFrom(const EntityCollection<IWall>& walls)
{
    CWallMixinCollection::getCollection().cloneFrom(walls, false);
}
