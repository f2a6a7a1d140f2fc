// A board with its outline, surfaces, dimension drawings and slanting data.
#include "model/CBoard.h"
#include "codes/KindValue.h"
#include "codes/Units.h"

#include "codes/DimensionNames.h"
#include "codes/EntityTypes.h"
#include "dataaccess/CBoardService.h"
#include "dataaccess/CControlPointService.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CDimensionDrawingCustomService.h"
#include "dataaccess/CEdgeService.h"
#include "dataaccess/CHoleService.h"
#include "dataaccess/CSlantingDataService.h"
#include "dataaccess/CSurfaceService.h"
#include "dataaccess/ItemIdentifier.h"
#include "model/CBoardMixinCollection.h"
#include "model/CControlPoint.h"
#include "model/CEdge.h"
#include "model/CSlantingData.h"
#include "model/CSurface.h"
#include "model/ChildCollectionOperations.h"
#include "model/IBoardEnvironment.h"
#include "model/IItemDelegate.h"
#include "model/IModel.h"
#include "model/ImportNameMapHooks.h"
#include "model/LoadChildrenDelegate.h"
#include "model/ModelHooks.h"
#include "model/SaveWithChildrenDelegate.h"
#include "model/TreeItemDelegate.h"
#include "platform/Hook.h"

#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace
{
// The scene installs the environment with its board objects; until then boards have none.
TW_DEFINE_HOOK(environmentHook, "The board's scene environment", "boards have no scene object",
               IBoardEnvironment*());

IBoardEnvironment* sceneEnvironment()
{
    return environmentHook()();
}

void copyTriple(const double* from, double* to)
{
    if (from)
        std::copy(from, from + 3, to);
}
} // namespace

CBoard::CBoard() : CBoard(true) {}

CBoard::CBoard(bool createDefaults)
    : CEdgeMixinCollection(this), CSurfaceMixinCollection(this), CControlPointMixinCollection(this),
      CDimensionDrawingMixinCollection(this)
{
    if (createDefaults)
        createDefaultChildren();
    IModel* model = modelhooks::currentModel();
    m_displayImperial = model && units::isImperial(model->getUnits());
    m_childCollections = {&CEdgeMixinCollection::getCollection(), &CSurfaceMixinCollection::getCollection(),
                          &CControlPointMixinCollection::getCollection(),
                          &CDimensionDrawingMixinCollection::getCollection()};
}

CBoard::CBoard(const CBoard& other)
    : CEntityBase<IBoard>(other), IClonable<IBoard>(), CEdgeMixinCollection(this),
      CSurfaceMixinCollection(this), CControlPointMixinCollection(this),
      CDimensionDrawingMixinCollection(this), IVerifiable()
{
    copyProperties(other);
    m_childCollections = {&CEdgeMixinCollection::getCollection(), &CSurfaceMixinCollection::getCollection(),
                          &CControlPointMixinCollection::getCollection(),
                          &CDimensionDrawingMixinCollection::getCollection()};
}

CBoard::~CBoard()
{
    // The edges point at the control points: both go with their collections.
    delete m_slantingData;
}

void CBoard::setEnvironment(IBoardEnvironment* environment)
{
    environmentHook().install(environment ? [environment] { return environment; }
                                          : std::function<IBoardEnvironment*()>());
}

IBoardEnvironment* CBoard::getEnvironment()
{
    return environmentHook().installed() ? environmentHook()() : nullptr;
}

void CBoard::createDefaultChildren()
{
    createDefaultControlPoints();
    const std::vector<CControlPoint*> points = getControlPoints();
    const int count = static_cast<int>(points.size());
    for (int i = 0; i < 4; ++i)
    {
        auto* edge = new CEdge;
        if (count > 0)
        {
            edge->setStartPoint(points[i % count]);
            edge->setEndPoint(points[(i + 1) % count]);
        }
        CEdgeMixinCollection::add(edge, -1);
    }
    for (int i = 0; i < 2; ++i)
        CSurfaceMixinCollection::add(new CSurface, -1);
}

void CBoard::getOutlineAxes(ThicknessAxis thicknessDirection, int& xAxis, int& yAxis)
{
    switch (thicknessDirection)
    {
    case ThicknessAxis::Vertical:
        xAxis = 0;
        yAxis = 2;
        break;
    case ThicknessAxis::Flat:
        xAxis = 1;
        yAxis = 0;
        break;
    default:
        xAxis = 1;
        yAxis = 2;
        break;
    }
}

void CBoard::createDefaultControlPoints()
{
    int xAxis = 1;
    int yAxis = 2;
    getOutlineAxes(thicknessAxis(), xAxis, yAxis);
    // The corners span the whole face: a truncated corner would leave a fractional board short of its
    // outline and make the plain rectangle look shaped.
    const double a = m_dimensions[xAxis];
    const double b = m_dimensions[yAxis];
    const double corners[4][2] = {{0.0, 0.0}, {a, 0.0}, {a, b}, {0.0, b}};
    for (const auto& corner : corners)
    {
        auto* point = new CControlPoint;
        point->setX(corner[0]);
        point->setY(corner[1]);
        CControlPointMixinCollection::add(point);
    }
}

EntityType CBoard::getEntityType() const
{
    return EntityType::Board;
}

void CBoard::setLocation(const double* values)
{
    copyTriple(values, m_location);
}

void CBoard::setDimensions(const double* values)
{
    copyTriple(values, m_dimensions);
}

void CBoard::setPivotPoint(const double* values)
{
    copyTriple(values, m_pivotPoint);
}

void CBoard::setHandlePoint(const double* values)
{
    copyTriple(values, m_handlePoint);
}

QPixmap* CBoard::getPreviewImage() const
{
    // The picture object keeps the pixmap alive as long as the picture is not replaced.
    return m_preview.getPixmap().get();
}

void CBoard::setPreviewImage(QPixmap* value)
{
    m_preview.setPixmap(value);
}

void CBoard::setDefaultName(const int& number)
{
    setName(makeDefaultName("Board", number));
}

ItemKind CBoard::getItemKind() const
{
    const IEntity* parent = getParent();
    if (!parent)
        return ItemKind::None;
    switch (parent->getItemKind())
    {
    case ItemKind::Assembly:
        return ItemKind::BoardInAssembly;
    case ItemKind::DoorInAssembly:
        return ItemKind::BoardInDoor;
    case ItemKind::DrawerInAssembly:
        return ItemKind::BoardInDrawer;
    case ItemKind::HardwareInAssembly:
        return ItemKind::BoardInHardware;
    case ItemKind::HardwareInDoor:
        return ItemKind::BoardInHardwareInDoor;
    case ItemKind::HardwareInDrawer:
        return ItemKind::BoardInHardwareInDrawer;
    default:
        return ItemKind::None;
    }
}

bool CBoard::makeIdentifier(ItemIdentifier* identifier) const
{
    const IEntity* parent = getParent();
    if (!parent || !identifier)
        return false;
    const ItemKind parentKind = parent->getItemKind();
    if (!parent->makeIdentifier(identifier))
        return false;
    identifier->path.push_back(getCollectionKey());
    if (parentKind == ItemKind::Assembly)
        identifier->itemLevelCount = 2;
    else if (parentKind == ItemKind::HardwareInDoor || parentKind == ItemKind::HardwareInDrawer)
        identifier->itemLevelCount = 4;
    else
        identifier->itemLevelCount = 3;
    identifier->itemKind = getItemKind();
    return true;
}

// ---- slanting data

void CBoard::dropSlantingData()
{
    m_detached.add(m_slantingData);
    m_slantingData = nullptr;
    m_slantingDataId = 0;
}

CSlantingData* CBoard::getSlantingData(bool take)
{
    if (!take)
        return m_slantingData;
    CSlantingData* taken = m_slantingData;
    m_slantingData = nullptr;
    m_slantingDataId = 0;
    if (taken && taken->getDatabaseId() > 0)
    {
        // The stored rows stay with the board until its next save deletes them.
        m_detached.add(taken->clone(true, true));
        taken->resetDatabaseIds();
    }
    return taken;
}

void CBoard::setSlantingData(CSlantingData* slantingData)
{
    if (m_slantingData != slantingData)
    {
        m_detached.add(m_slantingData);
        m_slantingData = slantingData;
    }
    if (m_slantingData && m_detached.holdsRowOf(m_slantingData))
        m_slantingData->resetDatabaseIds();
    m_slantingDataId = m_slantingData ? m_slantingData->getDatabaseId() : 0;
}

// ---- outline

std::vector<CControlPoint*> CBoard::getControlPoints() const
{
    std::vector<CControlPoint*> points;
    const auto& items = CControlPointMixinCollection::getCollection().items();
    points.reserve(items.size());
    for (const auto& entry : items)
        if (auto* point = dynamic_cast<CControlPoint*>(entry.second))
            points.push_back(point);
    return points;
}

void CBoard::assignControlPoints(const std::vector<CControlPoint*>& points)
{
    const std::vector<CControlPoint*> own = getControlPoints();
    const std::size_t count = std::min(own.size(), points.size());
    for (std::size_t i = 0; i < count; ++i)
    {
        const CControlPoint* from = points[i];
        CControlPoint* to = own[i];
        if (!from || !to)
            continue;
        to->setDatabaseId(from->getDatabaseId());
        to->setBoardId(from->getBoardId());
        to->setX(from->getX());
        to->setY(from->getY());
        to->setTangent1X(from->getTangent1X());
        to->setTangent1Y(from->getTangent1Y());
        to->setTangent2X(from->getTangent2X());
        to->setTangent2Y(from->getTangent2Y());
        to->setHasTangent1(from->hasTangent1());
        to->setHasTangent2(from->hasTangent2());
    }
}

CControlPoint* CBoard::getEdgeStartPoint(int index) const
{
    const CEdge* edge = getEdgeInOrder(index);
    return edge ? edge->getStartPoint() : nullptr;
}

bool CBoard::rebuildOutlineFromStoredIndices()
{
    const auto& edges = CEdgeMixinCollection::getCollection().items();
    const int count = static_cast<int>(edges.size());
    std::vector<int> order(edges.size(), -1);
    for (const auto& entry : edges)
    {
        const int index = entry.second->getEdgeIndex();
        // A database not written by this program: refuse it rather than guess an outline.
        if (index < 0 || index >= count || order[index] != -1)
        {
            qWarning("CBoard: board %d has an edge with index %d outside its %d edges or taken twice.",
                     getDatabaseId(), index, count);
            return false;
        }
        order[index] = entry.first;
    }
    setOutlineKeys(order);

    std::unordered_map<int, CControlPoint*> pointsById;
    for (CControlPoint* point : getControlPoints())
        pointsById.emplace(point->getDatabaseId(), point);
    for (const auto& entry : edges)
    {
        auto* edge = dynamic_cast<CEdge*>(entry.second);
        if (!edge)
            continue;
        auto start = pointsById.find(edge->getStartPointId());
        if (start != pointsById.end())
            edge->setStartPoint(start->second);
        auto end = pointsById.find(edge->getEndPointId());
        if (end != pointsById.end())
            edge->setEndPoint(end->second);
    }
    return true;
}

// ---- persistence

bool CBoard::failLoad()
{
    clearCollections(m_childCollections);
    delete m_slantingData;
    m_slantingData = nullptr;
    return false;
}

bool CBoard::loadChildren(IDatabase* database, bool notify)
{
    // What is read replaces what is in memory, the children made with the board included.
    m_detached.clear();
    clearCollections(m_childCollections);
    delete m_slantingData;
    m_slantingData = nullptr;

    if (getSlantingDataId() != 0)
    {
        bool found = false;
        ISlantingData* loaded =
            CDatabaseServiceManager::SlantingDataService()->getById(database, getSlantingDataId(), found);
        m_slantingData = dynamic_cast<CSlantingData*>(loaded);
        if (!m_slantingData)
            delete loaded;
        if (!found || !m_slantingData)
            return failLoad();
        if (!m_slantingData->loadChildren(database, notify))
            return failLoad();
    }

    if (getDatabaseId() > 0)
    {
        const int id = getDatabaseId();
        if (!CDatabaseServiceManager::EdgeService()->getByBoardId(database, id,
                                                                  CEdgeMixinCollection::getCollection()) ||
            !CDatabaseServiceManager::SurfaceService()->getByBoardId(
                database, id, CSurfaceMixinCollection::getCollection()) ||
            !CDatabaseServiceManager::ControlPointService()->getByBoardId(
                database, id, CControlPointMixinCollection::getCollection()) ||
            !CDatabaseServiceManager::DimensionDrawingCustomService()->getByItemIdentifier(
                database, this, CDimensionDrawingMixinCollection::getCollection()))
            return failLoad();
        childops::setParentOfChildren(m_childCollections, this);
        if (!preloadFaceHoles(database))
            return failLoad();
    }

    if (!rebuildOutlineFromStoredIndices())
        return failLoad();

    LoadChildrenDelegate load(database, notify);
    if (!traverseCollections(m_childCollections, &load))
        return failLoad();

    if (hasNonZeroSlant())
        restoreSlantedPlacement();

    if (notify)
    {
        if (auto* container = dynamic_cast<CBoardMixinCollection*>(getParent()))
        {
            container->setCurrentId(getCollectionKey());
            if (IModel* model = modelhooks::currentModel())
                model->setCurrentEntity(this);
            ItemIdentifier identifier;
            makeIdentifier(&identifier);
            modelhooks::announce(changeSourceOf(getItemKind()), modelhooks::ActionInserted, &identifier);
            modelhooks::announce(changeSourceOf(getItemKind()), modelhooks::ActionUpdated, &identifier);
        }
    }
    return true;
}

bool CBoard::preloadFaceHoles(IDatabase* database)
{
    // One read for the holes of every edge and surface instead of one per face.
    CHoleService::HolesByOwner edgeHoles;
    CHoleService::HolesByOwner surfaceHoles;
    if (!CDatabaseServiceManager::HoleService()->getByBoardId(database, getDatabaseId(), edgeHoles,
                                                              surfaceHoles))
        return false;
    for (const auto& entry : CEdgeMixinCollection::getCollection().items())
        if (auto* edge = dynamic_cast<CEdge*>(entry.second))
            edge->setPreloadedHoles(std::move(edgeHoles[edge->getDatabaseId()]));
    for (const auto& entry : CSurfaceMixinCollection::getCollection().items())
        if (auto* surface = dynamic_cast<CSurface*>(entry.second))
            surface->setPreloadedHoles(std::move(surfaceHoles[surface->getDatabaseId()]));
    return true;
}

void CBoard::restoreSlantedPlacement()
{
    // The board's box is the unslanted one; the outline and the slanted box follow from the
    // non-slanted points. The stored box is what the slant command recorded and is kept.
    double origin[3];
    double extent[3];
    m_slantingData->getOriginAndExtent(origin, extent);
    const double slantA = m_slantingData->getParameterA();
    const double slantB = m_slantingData->getParameterB();
    m_slantingData->setParameterA(0.0);
    m_slantingData->setParameterB(0.0);
    updateSlantedOutline();
    double plainOrigin[3];
    double plainExtent[3];
    m_slantingData->getOriginAndExtent(plainOrigin, plainExtent);
    // The recomputed box went through single precision and four decimals: where it only repeats the
    // stored box, the stored values stay as they were entered (19.05 must not come back as 19.049988).
    for (int i = 0; i < 3; ++i)
    {
        if (std::fabs(plainOrigin[i] - m_location[i]) <= 1e-4 + 1e-6 * std::fabs(m_location[i]))
            plainOrigin[i] = m_location[i];
        if (std::fabs(plainExtent[i] - m_dimensions[i]) <= 1e-4 + 1e-6 * std::fabs(m_dimensions[i]))
            plainExtent[i] = m_dimensions[i];
    }
    setLocation(plainOrigin);
    setDimensions(plainExtent);
    m_slantingData->setParameterA(slantA);
    m_slantingData->setParameterB(slantB);
    updateSlantedOutline();
    m_slantingData->setOriginAndExtent(origin, extent);
}

bool CBoard::save(IDatabase* database, int parentId, EntityType parentType)
{
    if (!childops::deleteRemovedOnSave(m_childCollections, database))
        return false;
    if (!m_detached.deleteFromDatabase(database))
        return false;
    if (m_slantingData)
    {
        if (!m_slantingData->save(database, 0, EntityType::None))
            return false;
        m_slantingDataId = m_slantingData->getDatabaseId();
        m_detached.forgetRowOf(m_slantingData);
    }
    switch (parentType)
    {
    case EntityType::Assembly:
        setAssemblyId(parentId);
        break;
    case EntityType::Door:
        setDoorId(parentId);
        break;
    case EntityType::Drawer:
        setDrawerId(parentId);
        break;
    case EntityType::Hardware:
        setHardwareId(parentId);
        break;
    default:
        break;
    }
    if (!CDatabaseServiceManager::BoardService()->save(database, *this))
        return false;

    // The control points go first so that each edge is written once, already numbered in outline
    // order and naming its points' ids.
    SaveWithChildrenDelegate saveChild(database, getDatabaseId(), EntityType::Board);
    if (!CControlPointMixinCollection::getCollection().traverseItems(&saveChild))
        return false;
    // A link to a point that is no longer the board's (removed, perhaps freed) is dropped; the
    // pointers are only compared here, never followed.
    const std::vector<CControlPoint*> points = getControlPoints();
    auto owned = [&points](CControlPoint* point)
    { return point && std::find(points.begin(), points.end(), point) != points.end(); };
    const std::vector<int> outline = getOutlineKeys();
    for (std::size_t n = 0; n < outline.size(); ++n)
    {
        CEdge* edge = CEdgeMixinCollection::getById(outline[n]);
        if (!edge)
            continue;
        edge->setEdgeIndex(static_cast<int>(n));
        CControlPoint* start = edge->getStartPoint();
        CControlPoint* end = edge->getEndPoint();
        edge->setStartPoint(owned(start) ? start : nullptr);
        edge->setEndPoint(owned(end) ? end : nullptr);
    }
    return CEdgeMixinCollection::getCollection().traverseItems(&saveChild) &&
           CSurfaceMixinCollection::getCollection().traverseItems(&saveChild) &&
           CDimensionDrawingMixinCollection::getCollection().traverseItems(&saveChild);
}

bool CBoard::deleteFromDatabase(IDatabase* database)
{
    if (!m_detached.deleteFromDatabase(database))
        return false;
    if (getDatabaseId() <= 0)
        return true;
    if (m_slantingData)
    {
        if (!m_slantingData->deleteFromDatabase(database))
            return false;
        delete m_slantingData;
        m_slantingData = nullptr;
        m_slantingDataId = 0;
    }
    if (!childops::deleteChildCollections(m_childCollections, database))
        return false;
    return CDatabaseServiceManager::BoardService()->deleteById(database, getDatabaseId());
}

bool CBoard::prepareForImport(ImportNameMap& context)
{
    setMaterialId(importhooks::remapImportedMaterial(context, getMaterialId()));
    if (isStandard())
        setName(importhooks::makeUniqueName(context, getName(), kindValue(EntityType::Board)));
    if (m_slantingData)
        m_slantingData->prepareForImport(context);
    // The import writes new rows: nothing read from the source names a row of the target.
    m_slantingDataId = 0;
    m_detached.clear();
    setDatabaseId(0);
    childops::prepareChildCollectionsForImport(m_childCollections, context);
    return true;
}

bool CBoard::traverse(IItemDelegate* delegate)
{
    childops::traverseChildCollections(m_childCollections, delegate);
    if (m_slantingData && delegate)
        TreeItemDelegate(delegate).visit(m_slantingData);
    return true;
}

// ---- scene

void CBoard::setColor(const QColor& color)
{
    m_color = color;
    IBoardEnvironment* environment = sceneEnvironment();
    if (environment && environment->hasSceneBoard(*this))
        environment->applySceneColor(*this, color);
}

void CBoard::setHiddenInScene(bool hidden)
{
    IBoardEnvironment* environment = sceneEnvironment();
    if (environment && environment->hasSceneBoard(*this))
        environment->setSceneHidden(*this, hidden);
}

bool CBoard::isHiddenInScene() const
{
    IBoardEnvironment* environment = sceneEnvironment();
    return environment && environment->hasSceneBoard(*this) && environment->isSceneHidden(*this);
}

bool CBoard::hasColorInScene() const
{
    IBoardEnvironment* environment = sceneEnvironment();
    return environment && environment->hasSceneBoard(*this) && environment->hasSceneColor(*this);
}
