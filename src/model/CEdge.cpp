// A board edge with its edging, profile, joinery and holes.
#include "model/CEdge.h"
#include "codes/JoineryType.h"
#include "codes/KindValue.h"
#include "model/ContainerSupport.h"

#include "codes/EdgeDirection.h"
#include "codes/EntityTypes.h"
#include "dataaccess/CContouringService.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CEdgeService.h"
#include "dataaccess/CEdgingService.h"
#include "dataaccess/CHoleService.h"
#include "dataaccess/CJoineryService.h"
#include "dataaccess/FaceIdentifier.h"
#include "model/CBoard.h"
#include "model/CContouring.h"
#include "model/CControlPoint.h"
#include "model/CEdging.h"
#include "model/CHole.h"
#include "model/CJoinery.h"
#include "model/CSurface.h"
#include "model/ChildCollectionOperations.h"
#include "model/LoadChildrenDelegate.h"
#include "model/TreeItemDelegate.h"

#include <cmath>
#include <utility>

namespace
{
// Reads the record of the id into held (replacing what was held); false when it is not found.
template <class C, class Service> bool fetch(Service* service, IDatabase* database, int& id, C*& held)
{
    if (id == 0)
        return true;
    bool found = false;
    auto* loaded = service->getById(database, id, found);
    auto* record = dynamic_cast<C*>(loaded);
    if (!record)
        delete loaded;
    if (!found || !record)
        return false;
    delete held;
    held = record;
    id = record->getDatabaseId();
    return true;
}

// Saves the record, when there is one, and takes its id.
template <class C> bool saveRecord(C* record, IDatabase* database, int& id, CDetachedRecords& detached)
{
    if (!record)
        return true;
    if (!record->save(database, 0, EntityType::None))
        return false;
    id = record->getDatabaseId();
    detached.forgetRowOf(record);
    return true;
}
} // namespace

CEdge::CEdge() : CHoleMixinCollection(this), m_childCollections{&CHoleMixinCollection::getCollection()} {}

CEdge::CEdge(const CEdge& other)
    : CEntityBase<IEdge>(other), IClonable<IEdge>(), CHoleMixinCollection(this), m_boardId(other.m_boardId),
      m_edgingId(other.m_edgingId), m_contouringId(other.m_contouringId), m_joineryId(other.m_joineryId),
      m_edgeIndex(other.m_edgeIndex), m_startPointId(other.m_startPointId),
      m_endPointId(other.m_endPointId), m_childCollections{&CHoleMixinCollection::getCollection()}
{
}

CEdge::~CEdge()
{
    delete m_edging;
    delete m_contouring;
    delete m_joinery;
}

EntityType CEdge::getEntityType() const
{
    return EntityType::Edge;
}

int CEdge::add(IHole* hole, int key)
{
    return CHoleMixinCollection::add(hole, key);
}

template <class C> C* CEdge::take(C*& held, int& id)
{
    C* taken = held;
    held = nullptr;
    id = 0;
    if (taken && taken->getDatabaseId() > 0)
    {
        // The row stays with the edge until its next save deletes it; the caller's object is new.
        m_detached.add(taken->clone(false, true));
        taken->setDatabaseId(0);
    }
    return taken;
}

template <class C> void CEdge::hold(C*& held, int& id, C* record)
{
    if (held != record)
    {
        m_detached.add(held);
        held = record;
    }
    if (held && m_detached.holdsRowOf(held))
        held->setDatabaseId(0);
    id = held ? held->getDatabaseId() : 0;
}

CEdging* CEdge::getEdging(bool takeIt)
{
    return takeIt ? take(m_edging, m_edgingId) : m_edging;
}

void CEdge::setEdging(CEdging* edging)
{
    hold(m_edging, m_edgingId, edging);
}

CContouring* CEdge::getContouring(bool takeIt)
{
    return takeIt ? take(m_contouring, m_contouringId) : m_contouring;
}

void CEdge::setContouring(CContouring* contouring)
{
    hold(m_contouring, m_contouringId, contouring);
}

CJoinery* CEdge::getJoinery(bool takeIt)
{
    return takeIt ? take(m_joinery, m_joineryId) : m_joinery;
}

void CEdge::setJoinery(CJoinery* joinery)
{
    hold(m_joinery, m_joineryId, joinery);
}

void CEdge::setStartPoint(CControlPoint* point)
{
    m_startPoint = point;
    m_startPointId = point ? point->getDatabaseId() : 0;
}

CControlPoint* CEdge::getStartPoint(bool reset)
{
    if (reset)
        m_startPointId = 0;
    return m_startPoint;
}

void CEdge::setEndPoint(CControlPoint* point)
{
    m_endPoint = point;
    m_endPointId = point ? point->getDatabaseId() : 0;
}

CControlPoint* CEdge::getEndPoint(bool reset)
{
    if (reset)
        m_endPointId = 0;
    return m_endPoint;
}

bool CEdge::hasContouring() const
{
    return m_contouring && m_contouring->contouringType() != eContouringType::None;
}

bool CEdge::hasJoinery() const
{
    return m_joinery && m_joinery->joineryType() != JoineryType::None;
}

bool CEdge::isCurved() const
{
    return m_startPoint && m_startPoint->hasTangent2();
}

Ogre::Vector2 CEdge::getVector() const
{
    if (!m_startPoint || !m_endPoint)
        return Ogre::Vector2::ZERO;
    return Ogre::Vector2(static_cast<float>(m_endPoint->getX() - m_startPoint->getX()),
                         static_cast<float>(m_endPoint->getY() - m_startPoint->getY()));
}

EdgeDirection CEdge::getDirectionCode() const
{
    const Ogre::Vector2 vector = getVector();
    const double degrees = std::atan2(vector.y, vector.x) * 180.0 / M_PI;
    return edgedirection::ofAngle(static_cast<int>(degrees));
}

bool CEdge::touchesRectangularSurfaceHole() const
{
    auto* board = dynamic_cast<CBoard*>(getParent());
    if (!board || !m_startPoint || !m_endPoint)
        return false;
    const double startX = m_startPoint->getX();
    const double startY = m_startPoint->getY();
    const double endX = m_endPoint->getX();
    const double endY = m_endPoint->getY();
    const double dx = startX - endX;
    const double dy = startY - endY;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length <= 0.0)
        return false;
    // A hole's first face coordinate runs along the outline's y, its second along its x.
    auto distance = [&](double u, double v)
    { return std::fabs(((u - endY) * dx - (v - endX) * dy) / length); };
    for (const auto& face : board->CSurfaceMixinCollection::getCollection().items())
    {
        auto* surface = dynamic_cast<CSurface*>(face.second);
        if (!surface)
            continue;
        for (const auto& entry : surface->getHoleCollection().items())
        {
            const IHole* hole = entry.second;
            if (!hole || hole->isRound())
                continue;
            const double u = hole->getPosition()[0];
            const double v = hole->getPosition()[1];
            const double w = hole->getSize()[0];
            const double h = hole->getSize()[1];
            const double corners[5][2] = {{u, v}, {u + w, v}, {u + w, v + h}, {u, v + h}, {u, v}};
            bool previousOnLine = false;
            for (const auto& corner : corners)
            {
                const bool onLine = distance(corner[0], corner[1]) < 1e-6;
                if (onLine && previousOnLine)
                    return true;
                previousOnLine = onLine;
            }
        }
    }
    return false;
}

void CEdge::mirrorAttributes(int axis)
{
    auto* board = dynamic_cast<CBoard*>(getParent());
    if (!board)
        return;
    const Ogre::Vector2 vector = getVector();
    const double length =
        std::sqrt(static_cast<double>(vector.x) * vector.x + static_cast<double>(vector.y) * vector.y);
    const int thicknessAxis = board->getThicknessDirection();
    const double thickness =
        thicknessAxis >= 0 && thicknessAxis < 3 ? board->getDimensions()[thicknessAxis] : 0.0;
    const bool alongEdge = axis != thicknessAxis;
    const int k = alongEdge ? 1 : 0;
    const double range = alongEdge ? length : thickness;

    for (const auto& entry : CHoleMixinCollection::getCollection().items())
    {
        IHole* hole = entry.second;
        if (!hole)
            continue;
        double position[3] = {hole->getPosition()[0], hole->getPosition()[1], hole->getPosition()[2]};
        position[k] = hole->isRound() ? range - position[k] : range - position[k] - hole->getSize()[k];
        hole->setPosition(position);
    }

    if (alongEdge)
    {
        if (hasContouring() && m_contouring->getLength() > 0.0001 && m_contouring->getLength() < length)
        {
            m_contouring->setHorizontalOffset(length - m_contouring->getHorizontalOffset() -
                                              m_contouring->getLength());
            return;
        }
        if (hasJoinery() && m_joinery->getLength() > 0.0001 && m_joinery->getLength() < length &&
            !m_joinery->isCenteredHorizontally())
        {
            if (joinery::isSegment(m_joinery->joineryType()))
                m_joinery->setHorizontalOffset(length - m_joinery->getHorizontalOffset() -
                                               m_joinery->getLength());
        }
        return;
    }

    if (hasContouring())
    {
        m_contouring->setFlippedX(!m_contouring->isFlippedX());
        return;
    }
    if (!hasJoinery())
        return;
    // The first dimension value is the depth of the cut, which a mirror keeps; the ones after it place
    // the cut across the thickness, measured from the face that the type names.
    std::vector<double> dimensions = m_joinery->getDimensions();
    const JoineryType type = m_joinery->joineryType();
    switch (type)
    {
    case JoineryType::Miter:
        m_joinery->setJoineryType(kindValue(JoineryType::MiterFlipped));
        break;
    case JoineryType::MiterFlipped:
        m_joinery->setJoineryType(kindValue(JoineryType::Miter));
        break;
    case JoineryType::Dado:
        // The blocks kept below and above the channel change places.
        if (dimensions.size() < 3)
            dimensions.resize(3, 0.0);
        std::swap(dimensions[1], dimensions[2]);
        m_joinery->setDimensions(dimensions);
        break;
    case JoineryType::Groove:
    case JoineryType::GrooveFlipped:
    case JoineryType::Rabbet:
    case JoineryType::RabbetFlipped:
        m_joinery->setJoineryType(kindValue(type == JoineryType::Groove          ? JoineryType::GrooveFlipped
                                            : type == JoineryType::GrooveFlipped ? JoineryType::Groove
                                            : type == JoineryType::Rabbet        ? JoineryType::RabbetFlipped
                                                                                 : JoineryType::Rabbet));
        // The flipped type measures the same cut from the other face.
        if (dimensions.size() < 2)
            dimensions.resize(2, 0.0);
        dimensions[1] = thickness - dimensions[1];
        m_joinery->setDimensions(dimensions);
        break;
    case JoineryType::Tenon:
    case JoineryType::TongueAndGroove:
    case JoineryType::ThroughDovetail:
    case JoineryType::BlindDovetail:
        if (!m_joinery->isCenteredVertically())
            m_joinery->setVerticalOffset(thickness - m_joinery->getVerticalOffset() - m_joinery->getHeight());
        break;
    default:
        break;
    }
}

bool CEdge::loadChildren(IDatabase* database, bool notify)
{
    PreloadedHoles preloaded = std::move(m_preloadedHoles);
    m_preloadedHoles.reset();
    // What is read replaces what is in memory; rows set aside before are the stored ones again.
    m_detached.clear();
    if (!fetch(CDatabaseServiceManager::EdgingService(), database, m_edgingId, m_edging) ||
        !fetch(CDatabaseServiceManager::ContouringService(), database, m_contouringId, m_contouring) ||
        !fetch(CDatabaseServiceManager::JoineryService(), database, m_joineryId, m_joinery))
        return false;
    clearCollections(m_childCollections);
    if (getDatabaseId() <= 0)
        return true;
    if (!loadFaceHoles(std::move(preloaded), CHoleMixinCollection::getCollection(),
                       [&]
                       {
                           return CDatabaseServiceManager::HoleService()->getByEdgeId(
                               database, getDatabaseId(), CHoleMixinCollection::getCollection());
                       }))
        return false;
    childops::setParentOfChildren(m_childCollections, this);
    LoadChildrenDelegate load(database, notify);
    return traverseCollections(m_childCollections, &load);
}

bool CEdge::save(IDatabase* database, int boardId, EntityType)
{
    if (!childops::deleteRemovedOnSave(m_childCollections, database))
        return false;
    if (!m_detached.deleteFromDatabase(database))
        return false;
    if (!saveRecord(m_edging, database, m_edgingId, m_detached) ||
        !saveRecord(m_contouring, database, m_contouringId, m_detached) ||
        !saveRecord(m_joinery, database, m_joineryId, m_detached))
        return false;
    setBoardId(boardId);
    if (!CDatabaseServiceManager::EdgeService()->save(database, *this))
        return false;
    return childops::saveChildCollections(m_childCollections, database, getDatabaseId(), EntityType::Edge);
}

bool CEdge::deleteFromDatabase(IDatabase* database)
{
    if (!m_detached.deleteFromDatabase(database))
        return false;
    if (getDatabaseId() <= 0)
        return true;
    if (m_edging && !m_edging->deleteFromDatabase(database))
        return false;
    setEdging(nullptr);
    if (m_contouring && !m_contouring->deleteFromDatabase(database))
        return false;
    setContouring(nullptr);
    if (m_joinery && !m_joinery->deleteFromDatabase(database))
        return false;
    setJoinery(nullptr);
    // The records just deleted are set aside by the setters; their rows are gone already.
    m_detached.clear();
    if (!childops::deleteChildCollections(m_childCollections, database))
        return false;
    return CDatabaseServiceManager::EdgeService()->deleteById(database, getDatabaseId());
}

bool CEdge::prepareForImport(ImportNameMap& context)
{
    if (m_edging)
        m_edging->prepareForImport(context);
    if (m_contouring)
        m_contouring->prepareForImport(context);
    if (m_joinery)
        m_joinery->prepareForImport(context);
    m_edgingId = 0;
    m_contouringId = 0;
    m_joineryId = 0;
    m_detached.clear();
    setDatabaseId(0);
    childops::prepareChildCollectionsForImport(m_childCollections, context);
    return true;
}

bool CEdge::traverse(IItemDelegate* delegate)
{
    childops::traverseChildCollections(m_childCollections, delegate);
    if (!delegate)
        return true;
    TreeItemDelegate tree(delegate);
    if (m_edging)
        tree.visit(m_edging);
    if (m_contouring)
        tree.visit(m_contouring);
    // Walks over the whole tree (the id snapshot of a save, material lists) reach every record.
    if (m_joinery)
        tree.visit(m_joinery);
    return true;
}

bool CEdge::makeIdentifier(ItemIdentifier* identifier) const
{
    return containersupport::makeFaceIdentifier(*this, identifier, ItemKind::Edge);
}

IEdge* CEdge::clone(bool deep, bool keepDatabaseIds) const
{
    auto* copy = new CEdge(*this);
    if (!keepDatabaseIds)
        copy->setDatabaseId(0);
    // A record the source names but does not hold is not shared by a copy that gets new rows.
    if (m_edging)
        copy->setEdging(dynamic_cast<CEdging*>(m_edging->clone(deep, keepDatabaseIds)));
    else if (!keepDatabaseIds)
        copy->m_edgingId = 0;
    if (m_contouring)
        copy->setContouring(dynamic_cast<CContouring*>(m_contouring->clone(deep, keepDatabaseIds)));
    else if (!keepDatabaseIds)
        copy->m_contouringId = 0;
    if (m_joinery)
        copy->setJoinery(dynamic_cast<CJoinery*>(m_joinery->clone(deep, keepDatabaseIds)));
    else if (!keepDatabaseIds)
        copy->m_joineryId = 0;
    if (deep)
    {
        copy->CHoleMixinCollection::getCollection().cloneFrom(CHoleMixinCollection::getCollection(),
                                                              keepDatabaseIds);
        childops::setParentOfChildren(copy->m_childCollections, copy);
    }
    return copy;
}
