// Copies of a board: its properties, clones with or without children, and the restoring copy that
// keeps the rows of what it replaces in step with the database.
#include "model/CBoard.h"

#include "dataaccess/IContouring.h"
#include "dataaccess/IDimensionLine.h"
#include "dataaccess/IEdging.h"
#include "dataaccess/IJoinery.h"
#include "dataaccess/ISurfacing.h"
#include "model/CControlPoint.h"
#include "model/CEdge.h"
#include "model/CSlantingData.h"
#include "model/CSurface.h"
#include "model/ChildCollectionOperations.h"
#include "model/IItemDelegate.h"

#include <typeinfo>
#include <utility>
#include <vector>

namespace
{
// Replaces the children by clones of the source's. Children removed before and still stored stay
// removed, so that the next save deletes their rows, unless a clone names the same row again.
template <class I>
void replaceKeepingRemoved(EntityCollection<I>& target, const EntityCollection<I>& source, bool keepIds)
{
    // The entries are copied out first because the loop below takes them off the removed list
    // while they are still needed after cloneFrom(). From here on this function answers for each
    // entity: it either deletes it or puts it back as a removed child.
    std::vector<std::pair<int, I*>> removed(target.removedItems().begin(), target.removedItems().end());
    for (const auto& entry : removed)
        target.forgetRemoved(entry.first);
    target.cloneFrom(source, keepIds);
    // Read after the cloning, so it is the current item that cloneFrom() left. The add() and
    // remove() calls below could shift it, which is why it is set again at the end.
    const int currentKey = target.getCurrentKey();
    for (const auto& entry : removed)
    {
        // The match is by row id, not by key. If a removed child names row 12 and a clone names
        // row 12 too, keeping the removed one would make the next save delete the row that the
        // clone stands for, so the old object is deleted instead.
        bool live = false;
        for (const auto& item : target.items())
            live = live || (item.second && item.second->getDatabaseId() == entry.second->getDatabaseId());
        if (live)
        {
            delete entry.second;
            continue;
        }
        // A clone may already hold the old key; the removed child then takes a free one. Adding it
        // and removing it again is what brings it back onto the removed list.
        const int key = target.getById(entry.first) ? target.getNextFreeKey() : entry.first;
        target.add(entry.second, key);
        target.remove(key);
    }
    target.setCurrentId(currentKey);
}

// Takes out, as removed children, the stored children that the source does not hold (by row), so
// that the next save deletes their rows instead of leaving them behind.
template <class I> void retireStaleChildren(EntityCollection<I>& target, const EntityCollection<I>& source)
{
    // Keys are gathered first and removed in a second loop, since remove() changes the collection
    // being walked. Children with an id of 0 or less have no row to delete and are passed over.
    std::vector<int> stale;
    for (const auto& item : target.items())
    {
        if (!item.second || item.second->getDatabaseId() <= 0)
            continue;
        bool kept = false;
        for (const auto& other : source.items())
            kept = kept || (other.second && other.second->getDatabaseId() == item.second->getDatabaseId());
        if (!kept)
            stale.push_back(item.first);
    }
    const int currentKey = target.getCurrentKey();
    for (int key : stale)
        target.remove(key);
    target.setCurrentId(currentKey);
}

// A copy that names the same row, for deleting that row later; null for other kinds of entity.
IEntity* rowCopy(const IEntity* entity)
{
    // The copies are shallow because only the identity of the row matters, and they keep the id
    // because a copy without it could not name the row to delete.
    if (auto* edging = dynamic_cast<const IClonable<IEdging>*>(entity))
        return edging->clone(false, true);
    if (auto* contouring = dynamic_cast<const IClonable<IContouring>*>(entity))
        return contouring->clone(false, true);
    if (auto* joinery = dynamic_cast<const IClonable<IJoinery>*>(entity))
        return joinery->clone(false, true);
    if (auto* surfacing = dynamic_cast<const IClonable<ISurfacing>*>(entity))
        return surfacing->clone(false, true);
    if (auto* hole = dynamic_cast<const IClonable<IHole>*>(entity))
        return hole->clone(false, true);
    if (auto* line = dynamic_cast<const IClonable<IDimensionLine>*>(entity))
        return line->clone(false, true);
    return nullptr;
}

// Over the children that a copy replaces: gathers the records they set aside and the stored records
// below them (attributes, holes, removed holes, dimension lines), whose rows are deleted at the next
// save unless the new children name them again.
class CollectReplacedRecords : public IItemDelegate
{
  public:
    explicit CollectReplacedRecords(CDetachedRecords& into) : m_into(into) {}
    bool visit(IEntity* entity) override
    {
        if (!entity)
            return true;
        // The child is about to be replaced, and the records it had waiting for deletion would go
        // with it, so they move to the collecting list.
        if (auto* holder = dynamic_cast<IHoldsDetachedRecords*>(entity))
            holder->getDetachedRecords().movePendingTo(m_into);
        // Removed holes are read from the collection's removed list. They are copied because the
        // originals stay with that collection.
        if (auto* holes = dynamic_cast<CHoleMixinCollection*>(entity))
            for (const auto& removed : holes->getCollection().removedItems())
                m_into.add(rowCopy(removed.second));
        if (entity->getDatabaseId() > 0)
            m_into.add(rowCopy(entity));
        return true;
    }

  private:
    CDetachedRecords& m_into;
};

// The rows a subtree names, by entity class and id.
class CollectLiveRows : public IItemDelegate
{
  public:
    bool visit(IEntity* entity) override
    {
        // The dynamic type is kept with the id, because a hole with id 5 and a joinery with id 5
        // are different records. The stored pointer stays valid, as type_info objects last until
        // the program ends.
        if (entity && entity->getDatabaseId() > 0)
            m_rows.push_back({&typeid(*entity), entity->getDatabaseId()});
        return true;
    }
    bool isLive(const IEntity& record) const
    {
        // The types are compared with type_info's own operator, not by address, since C++ does not
        // promise one type_info object per type.
        for (const auto& row : m_rows)
            if (row.second == record.getDatabaseId() && *row.first == typeid(record))
                return true;
        return false;
    }

  private:
    std::vector<std::pair<const std::type_info*, int>> m_rows;
};
} // namespace

void CBoard::copyProperties(const CBoard& other)
{
    // The board holds no slanting data after this, yet the id copied below may name the other
    // board's. clone() and copyFrom() settle that afterwards: they attach a copy, or clear the id
    // when there is nothing to copy and ids are not kept.
    dropSlantingData();
    setDatabaseId(other.getDatabaseId());
    setAuxiliaryId(other.getAuxiliaryId());
    setAssemblyId(other.getAssemblyId());
    setDoorId(other.getDoorId());
    setDrawerId(other.getDrawerId());
    setHardwareId(other.getHardwareId());
    setSlantingDataId(other.getSlantingDataId());
    setAuxiliaryValue(other.getAuxiliaryValue());
    setThicknessDirection(other.getThicknessDirection());
    setGrainDirection(other.getGrainDirection());
    setMaterialId(other.getMaterialId());
    setName(other.getName());
    setLocation(other.getLocation());
    setDimensions(other.getDimensions());
    setNotes(other.getNotes());
    setPivotPoint(other.getPivotPoint());
    setHandlePoint(other.getHandlePoint());
    setRotationDirection(other.getRotationDirection());
    setRotationAngle(other.getRotationAngle());
    setStandard(other.isStandard());
    setUnits(other.getUnits());
    setCostEnabled(other.isCostEnabled());
    setDisplayed(other.isDisplayed());
    m_preview = other.m_preview;
    m_displayImperial = other.m_displayImperial;
    m_displayUnitsChosen = other.m_displayUnitsChosen;
    m_quarterTurns = other.m_quarterTurns;
    // Assigned directly, because setColor() would also recolour the scene object.
    m_color = other.m_color;
    setCollectionKey(other.getCollectionKey());
    setParent(other.getParent());
}

// Must run after the edges and control points have been cloned, because it finds both by key. If
// the source's edge 2 starts at the point under key 7, the own edge 2 is linked to the own point
// under key 7, never to the source's point.
void CBoard::rebuildOutlineFrom(const CBoard& source)
{
    setOutlineKeys(source.getOutlineKeys());
    const auto& sourcePoints = source.CControlPointMixinCollection::getCollection();
    const auto& ownPoints = CControlPointMixinCollection::getCollection();
    // The key under which the source holds a point, so that the copy's edge gets the point under it.
    auto keyOf = [&sourcePoints](const CControlPoint* point)
    {
        if (!point)
            return -1;
        for (const auto& entry : sourcePoints.items())
            if (entry.second == point)
                return entry.first;
        return -1;
    };
    for (const auto& entry : source.CEdgeMixinCollection::getCollection().items())
    {
        auto* sourceEdge = dynamic_cast<const CEdge*>(entry.second);
        CEdge* edge = CEdgeMixinCollection::getById(entry.first);
        // An edge without a counterpart under the same key is left as it is.
        if (!sourceEdge || !edge)
            continue;
        const int startKey = keyOf(sourceEdge->getStartPoint());
        const int endKey = keyOf(sourceEdge->getEndPoint());
        edge->setStartPoint(dynamic_cast<CControlPoint*>(ownPoints.getById(startKey)));
        edge->setEndPoint(dynamic_cast<CControlPoint*>(ownPoints.getById(endKey)));
    }
}

IBoard* CBoard::clone(bool deep, bool keepDatabaseIds) const
{
    auto* copy = new CBoard(*this);
    // The copy constructor has taken over the database id, so it must be cleared for a copy that
    // is to be stored as a new row.
    if (!keepDatabaseIds)
        copy->setDatabaseId(0);
    // The slanting data is one record with its points: it is always copied whole.
    if (m_slantingData)
        copy->setSlantingData(dynamic_cast<CSlantingData*>(m_slantingData->clone(true, keepDatabaseIds)));
    else if (!keepDatabaseIds)
        copy->m_slantingDataId = 0;
    if (deep)
    {
        copy->CEdgeMixinCollection::getCollection().cloneFrom(CEdgeMixinCollection::getCollection(),
                                                              keepDatabaseIds);
        copy->CSurfaceMixinCollection::getCollection().cloneFrom(CSurfaceMixinCollection::getCollection(),
                                                                 keepDatabaseIds);
        copy->CControlPointMixinCollection::getCollection().cloneFrom(
            CControlPointMixinCollection::getCollection(), keepDatabaseIds);
        copy->CDimensionDrawingMixinCollection::getCollection().cloneFrom(
            CDimensionDrawingMixinCollection::getCollection(), keepDatabaseIds);
        // The links need both the cloned edges and the cloned points, so this follows the cloning
        // of the collections.
        copy->rebuildOutlineFrom(*this);
        childops::setParentOfChildren(copy->m_childCollections, copy);
    }
    return copy;
}

void CBoard::copyFrom(const CBoard& other, bool deep, bool keepDatabaseIds)
{
    // Copying a board onto itself would drop its slanting data in copyProperties() before it could
    // be cloned.
    if (&other == this)
        return;
    // Remembered here because copyProperties() overwrites the id with the other board's.
    const int ownId = getDatabaseId();
    copyProperties(other);
    if (!keepDatabaseIds)
        setDatabaseId(ownId);
    if (other.m_slantingData)
        setSlantingData(dynamic_cast<CSlantingData*>(other.m_slantingData->clone(true, keepDatabaseIds)));
    else if (!keepDatabaseIds)
        m_slantingDataId = 0;
    if (deep)
    {
        auto& edges = CEdgeMixinCollection::getCollection();
        auto& surfaces = CSurfaceMixinCollection::getCollection();
        auto& points = CControlPointMixinCollection::getCollection();
        auto& drawings = CDimensionDrawingMixinCollection::getCollection();
        // Retiring comes before replacing: it puts the stale children on the removed lists, and
        // replaceKeepingRemoved() carries those lists over to the new content.
        retireStaleChildren(edges, other.CEdgeMixinCollection::getCollection());
        retireStaleChildren(surfaces, other.CSurfaceMixinCollection::getCollection());
        retireStaleChildren(points, other.CControlPointMixinCollection::getCollection());
        retireStaleChildren(drawings, other.CDimensionDrawingMixinCollection::getCollection());
        CDetachedRecords replaced;
        CollectReplacedRecords collect(replaced);
        // This has to run while the old children still exist, since the next calls replace them.
        childops::traverseChildCollections(m_childCollections, &collect);

        replaceKeepingRemoved(edges, other.CEdgeMixinCollection::getCollection(), keepDatabaseIds);
        replaceKeepingRemoved(surfaces, other.CSurfaceMixinCollection::getCollection(), keepDatabaseIds);
        replaceKeepingRemoved(points, other.CControlPointMixinCollection::getCollection(), keepDatabaseIds);
        replaceKeepingRemoved(drawings, other.CDimensionDrawingMixinCollection::getCollection(),
                              keepDatabaseIds);
        rebuildOutlineFrom(other);
        childops::setParentOfChildren(m_childCollections, this);

        // The rows named by the finished board are gathered only now, with the new children and
        // slanting data in place.
        CollectLiveRows live;
        traverse(&live);
        auto isLive = [&live](const IEntity& record) { return live.isLive(record); };
        replaced.dropPendingIf(isLive);
        replaced.movePendingTo(m_detached);
        // The board's own list can hold a row from an earlier replacement that the new content
        // names again. If hole row 40 was set aside and this copy brings it back with its id, it
        // must leave the list, or the next save would delete a row in use.
        m_detached.dropPendingIf(isLive);
    }
}
