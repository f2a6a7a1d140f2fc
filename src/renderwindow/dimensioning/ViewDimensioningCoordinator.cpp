// The dimensioning coordinator's modes, mouse and keys, the lines of the open drawing and the fit.
#include "renderwindow/dimensioning/ViewDimensioningCoordinator.h"

#include "renderwindow/geometry/LengthTolerance.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewTitle.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreViewport.h>

#include <QKeyEvent>

#include <cmath>
#include <limits>

namespace
{
// The smallest step above 1.0f, about 1.2e-7. setLineOffset uses it as an absolute limit for "same
// coordinate".
constexpr float Epsilon = std::numeric_limits<float>::epsilon();

float sign(float v)
{
    return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f);
}

// The signed area of the triangle: positive when p, q, r turn counterclockwise with y up, negative
// otherwise, zero on one line. For (0,0), (4,0), (0,2) it is 4, and -4 with q and r swapped. Twice
// the area divided by the length of pq is the signed distance of r from that line, which
// setLineOffset relies on.
float area(const Ogre::Vector2& p, const Ogre::Vector2& q, const Ogre::Vector2& r)
{
    return ((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2.0f;
}
} // namespace

ViewDimensioningCoordinator::ViewDimensioningCoordinator(OgreView* view)
    : DimensioningCoordinator(view), m_ogreView(view)
{
    if (SelectionManager* selection = SelectionManager::getInstance())
        connect(selection, &SelectionManager::selectionChanged, this,
                &ViewDimensioningCoordinator::onSelectionChanged);
    m_toolMode = Select;
    m_pendingLine.firstPoint = m_pendingLine.secondPoint = Ogre::Vector3::ZERO;
}

// Switching off empties the lines without sending delete signals. The items and both id maps go
// together, because the maps hold positions in m_items.
void ViewDimensioningCoordinator::setEnabled(bool on)
{
    // On means on: a second setEnabled(true) keeps the coordinator enabled, with the Select tool.
    const bool enable = on;
    m_enabled = enable;
    if (enable)
        setToolMode(Select);
    else
    {
        m_items.clear();
        m_lineIndexById.clear();
        m_lineIdByIndex.clear();
        // Equal end points make the pending line zero length.
        m_pendingLine.secondPoint = m_pendingLine.firstPoint;
        m_pendingLine.accepted = 0;
        m_toolMode = Select;
        m_currentObject = nullptr;
    }
    if (m_ogreView)
        m_ogreView->setDimensioningMode(enable);
}

// Select and DeleteLine work on a line that exists, so they wait for a press on one; the other
// tools pick points. Resetting the count abandons a line of which only the first point was taken.
void ViewDimensioningCoordinator::setToolMode(int mode)
{
    m_toolMode = mode;
    m_pickState = (mode == Select || mode == DeleteLine) ? WaitingForLine : PickingPoints;
    m_pickCount = 0;
}

// Gives -1 for a line without an id, such as one just drawn that addDimensionLine has not yet
// registered.
int ViewDimensioningCoordinator::lineIdAt(int index) const
{
    auto it = m_lineIdByIndex.find(index);
    return it == m_lineIdByIndex.end() ? -1 : it->second;
}

// Axes of the view in scene coordinates, where y is up: planeAxis is the one looked along, h and v
// run across and up the picture. For other view types it returns false and leaves the arguments
// untouched, so callers set defaults first.
bool ViewDimensioningCoordinator::viewAxes(int& planeAxis, int& h, int& v) const
{
    switch (m_viewType)
    {
    case View::Back:
    case View::Front:
        planeAxis = 2, h = 0, v = 1;
        return true;
    case View::Top:
    case View::Bottom:
        planeAxis = 1, h = 0, v = 2;
        return true;
    case View::Left:
    case View::Right:
        planeAxis = 0, h = 2, v = 1;
        return true;
    default:
        return false;
    }
}

// The same picture axes as viewAxes, but in model coordinates, where y and z are swapped. A Left
// view has h = 2, v = 1 in the scene and h = 1, v = 2 in the model. The two switches must be
// changed together.
bool ViewDimensioningCoordinator::modelAxes(int& h, int& v) const
{
    switch (m_viewType)
    {
    case View::Back:
    case View::Front:
        h = 0, v = 2;
        return true;
    case View::Top:
    case View::Bottom:
        h = 0, v = 1;
        return true;
    case View::Left:
    case View::Right:
        h = 1, v = 2;
        return true;
    default:
        return false;
    }
}

// Drops the axis looked along. In a Left view the scene point (1, 2, 3) becomes (3, 2); for a view
// type without axes the x and y defaults apply.
Ogre::Vector2 ViewDimensioningCoordinator::to2D(const Ogre::Vector3& scene) const
{
    int plane = 0, h = 0, v = 1;
    viewAxes(plane, h, v);
    return Ogre::Vector2(scene[size_t(h)], scene[size_t(v)]);
}

namespace
{
// Returns the node whose frame the dimension points are given in, or null without a view or
// focused object. The callers then use world coordinates as they are.
Ogre::SceneNode* ownerNode(OgreView* view)
{
    Object* focused = view ? view->getFocusedObject() : nullptr;
    // A board shown alone: its points are measured in its parent's frame, where its position and its
    // outline's axes are given (the board's own node is turned to its orientation).
    if (focused && focused->getObjectKind() == ObjectKind::Board && focused->getParent())
        focused = focused->getParent();
    return focused ? focused->getSceneNode() : nullptr;
}
} // namespace

// World to the owner's frame first, then the axis swap. toWorld undoes this in the opposite order,
// so a change in one needs the same change in the other.
Ogre::Vector3 ViewDimensioningCoordinator::toOwnerModel(const Ogre::Vector3& world) const
{
    Ogre::SceneNode* node = ownerNode(m_ogreView);
    const Ogre::Vector3 local = node ? node->_getFullTransform().inverse() * world : world;
    return Object::swapYZ(local);
}

Ogre::Vector3 ViewDimensioningCoordinator::toWorld(const Ogre::Vector3& ownerModel) const
{
    Ogre::SceneNode* node = ownerNode(m_ogreView);
    const Ogre::Vector3 local = Object::swapYZ(ownerModel);
    return node ? node->_getFullTransform() * local : local;
}

// World units covered by one screen pixel: an ortho window 2000 wide on a viewport of 1000 pixels
// gives 2. The fallback of 1 avoids a division by zero while there is no usable viewport.
float ViewDimensioningCoordinator::pixel() const
{
    if (!m_camera || !m_camera->getViewport() || m_camera->getViewport()->getActualWidth() <= 0)
        return 1.0f;
    return m_camera->getOrthoWindowWidth() / float(m_camera->getViewport()->getActualWidth());
}

// Drives the pick states. From WaitingForLine a press on a line starts dragging it; from
// PickingPoints the presses collect two points, add the line and start dragging it too.
// onMouseMove then moves the line and onMouseRelease ends the drag.
bool ViewDimensioningCoordinator::onMousePress(const Ogre::Ray& ray, const Ogre::Vector2&)
{
    if (!m_enabled || m_showOnly)
        return true;
    if (m_pickState == WaitingForLine)
    {
        // The title's answer is used directly as a position in m_items, so both must keep the
        // lines in the same order. A negative answer means no line was hit.
        const int line = m_title ? m_title->findDimensionItemAt(ray.getPoint(100.0f)) : -1;
        if (line < 0)
            return false;
        m_pickState = DraggingLine;
        m_pickCount = 0;
        m_currentIndex = line;
        // displayFlag is 1 while the line is dragged; emitInsert and emitUpdate put it back to 0.
        m_items[size_t(line)].displayFlag = 1;
        return true;
    }
    // A further press during a drag changes nothing.
    if (m_pickState == DraggingLine)
        return true;
    // A new line starts from an empty item so that nothing of the previous one carries over.
    if (m_pickCount == 0)
        m_building = DimensionItem();
    // The pick works on m_building and m_pickCount themselves, and the tests below read the count
    // it leaves behind.
    if (!pickAndTake(isConstrained() ? constrainRay(ray) : ray, m_building, m_pickCount))
        return m_currentObject == nullptr;
    // m_firstPoint is kept in scene axes, while the points inside the item are in model axes.
    if (m_pickCount == 1)
        m_firstPoint = Object::swapYZ(m_building.firstPoint);
    // Tested apart from the count of 1, so a pick that supplies both points in one press also
    // completes the line.
    if (m_pickCount == 2)
    {
        m_building.length = m_building.firstPoint.distance(m_building.secondPoint);
        // Only starting values: the next mouse move sets the offset and orientation through
        // setLineOffset.
        m_building.offset = 0.0f;
        m_building.orientation = DimensionItem::Horizontal;
        m_items.push_back(m_building);
        m_currentIndex = int(m_items.size()) - 1;
        m_items.back().displayFlag = 1;
        m_pendingLine.accepted = 1;
        m_pickState = DraggingLine;
        m_pickCount = 0;
    }
    return true;
}

bool ViewDimensioningCoordinator::onMouseMove(const Ogre::Ray& ray)
{
    // A press with the delete tool also enters DraggingLine, but the line must not move; the
    // release deletes it.
    if (m_toolMode == DeleteLine)
        return false;
    m_pendingLine.pairPicked = m_pendingLine.accepted = m_pendingLine.locationPicked = 0;
    if (m_pickState == DraggingLine && m_currentIndex >= 0 && m_currentIndex < int(m_items.size()))
    {
        const DimensionItem& item = m_items[size_t(m_currentIndex)];
        // The owner's frame in scene axes.
        const Ogre::Vector3 a = Object::swapYZ(item.firstPoint), b = Object::swapYZ(item.secondPoint);
        // With points this close there is no direction to measure an offset from, so the line is
        // left as it is.
        if (a.distance(b) < geometry::LengthTolerance)
            return false;
        int planeAxis = 0, h = 0, v = 1;
        if (!viewAxes(planeAxis, h, v))
            return false;
        const Ogre::Vector3 c = (a + b) * 0.5f;
        Ogre::SceneNode* node = ownerNode(m_ogreView);
        const Ogre::Affine3 inverse = node ? node->_getFullTransform().inverse() : Ogre::Affine3::IDENTITY;
        // The ray is moved into the owner's frame, where the item's points are. The direction
        // takes only the linear part, since a translation must not affect it, and is normalised
        // again because a scaled node would change its length.
        const Ogre::Ray local(inverse * ray.getOrigin(),
                              (inverse.linear() * ray.getDirection()).normalisedCopy());
        Ogre::Vector3 normal = Ogre::Vector3::ZERO;
        normal[size_t(planeAxis)] = 1.0f;
        // The mouse position is taken on the plane through the middle of the measured pair, square
        // to the axis looked along. A ray parallel to that plane has no crossing, and the line
        // stays put.
        const auto crossing = local.intersects(Ogre::Plane(normal, c));
        if (!crossing.first)
            return false;
        const Ogre::Vector3 m = local.getPoint(crossing.second);
        setLineOffset(to2D(a), to2D(b), to2D(m));
        return true;
    }
    if (m_pickState == PickingPoints && m_enabled)
    {
        // Remembered so that setShiftHeld can repeat the probe without a mouse move.
        m_lastRay = ray;
        m_hasLastRay = true;
        return probePending(ray);
    }
    return false;
}

// Tries out what a click would pick and shows it as the pending line. It works on a local item and
// count, so the line being built is not disturbed; the Shift constraint still depends on the real
// m_pickCount.
bool ViewDimensioningCoordinator::probePending(const Ogre::Ray& ray)
{
    m_pendingLine.pairPicked = m_pendingLine.accepted = m_pendingLine.locationPicked = 0;
    DimensionItem probe;
    int count = 0;
    if (pickAndTake(isConstrained() ? constrainRay(ray) : ray, probe, count))
    {
        m_pendingLine.firstPoint = Object::swapYZ(probe.firstPoint);
        // In location mode a pick gives one point, so both ends are set to it.
        m_pendingLine.secondPoint =
            isLocationMode() ? m_pendingLine.firstPoint : Object::swapYZ(probe.secondPoint);
        return true;
    }
    // Nothing to pick: the pending line collapses to zero length.
    m_pendingLine.firstPoint = m_pendingLine.secondPoint;
    return false;
}

bool ViewDimensioningCoordinator::setShiftHeld(bool held)
{
    const bool constrained = isConstrained();
    m_shiftHeld = held;
    // Compares the constraint before and after, not the key, so a repeated press of a held Shift
    // does no work. Without a remembered ray there is nothing to probe again.
    if (constrained == isConstrained() || m_pickState != PickingPoints || !m_hasLastRay)
        return false;
    // The marker follows the constraint at once: the next click takes the point it shows.
    probePending(m_lastRay);
    return true;
}

// Turns the mouse position m into an orientation and a signed offset for the line between a and b,
// all in picture axes. Horizontal offsets run along y, vertical ones along x, and aligned ones
// square to the segment.
void ViewDimensioningCoordinator::setLineOffset(const Ogre::Vector2& a, const Ogre::Vector2& b,
                                                const Ogre::Vector2& m)
{
    if (m_currentIndex < 0 || m_currentIndex >= int(m_items.size()))
        return;
    DimensionItem& item = m_items[size_t(m_currentIndex)];
    // Points above one another get a vertical line in every tool mode: for x = 3 and the mouse at
    // x = 4.5 the offset is 1.5. Points that coincide in the picture also end here, so the
    // divisions further down never see a zero length.
    if (std::fabs(a.x - b.x) <= Epsilon)
    {
        item.orientation = DimensionItem::Vertical;
        item.offset = m.x - a.x;
    }
    else if (std::fabs(a.y - b.y) <= Epsilon)
    {
        item.orientation = DimensionItem::Horizontal;
        item.offset = m.y - a.y;
    }
    else
    {
        const Ogre::Vector2 c = (a + b) * 0.5f;
        DimensionItem::LineOrientation orientation;
        if (m_toolMode == HorizontalSize)
            orientation = DimensionItem::Horizontal;
        else if (m_toolMode == VerticalSize)
            orientation = DimensionItem::Vertical;
        else
        {
            // The two diagonals of the box around a and b split the plane into four sectors. Equal
            // signs mean above or below, unequal ones left or right. For a = (0,0), b = (4,2), the
            // mouse at (2,7) gives Horizontal with offset 7 - 1 = 6, and at (7,1) Vertical with
            // offset 7 - 2 = 5.
            orientation = sign(area(a, b, m)) * sign(area({a.x, b.y}, {b.x, a.y}, m)) > 0.0f
                              ? DimensionItem::Horizontal
                              : DimensionItem::Vertical;
            // Beside the segment (not beyond its ends) the line follows the segment.
            const Ogre::Vector2 d = b - a;
            // t is the mouse's place along the segment, 0 at a and 1 at b. Clamping it gives the
            // nearest point of the segment, whose distance equals that to the endless line only
            // between the ends. For a = (0,0), b = (4,2) and the mouse at (2,5), t is 0.9, both
            // distances are about 3.58, and the line becomes Aligned with that offset.
            const float t = d.dotProduct(m - a) / d.squaredLength();
            const Ogre::Vector2 foot = a + d * std::max(0.0f, std::min(1.0f, t));
            const float toSegment = m.distance(foot);
            const float toLine = std::fabs(2.0f * area(m, a, b)) / d.length();
            if (std::fabs(toSegment - toLine) < 0.0001f)
                orientation = DimensionItem::Aligned;
        }
        item.orientation = orientation;
        if (orientation == DimensionItem::Horizontal)
            item.offset = m.y - c.y;
        else if (orientation == DimensionItem::Vertical)
            item.offset = m.x - c.x;
        else
            item.offset = 2.0f * area(m, a, b) / (a - b).length();
    }
    m_pendingLine.accepted = 1;
}

// Ends a drag and reports it according to the tool: Select updates the line, DeleteLine deletes
// it, and the others insert it and are ready for the next first point.
bool ViewDimensioningCoordinator::onMouseRelease()
{
    if (!m_enabled || m_pickState != DraggingLine || m_currentIndex < 0 ||
        m_currentIndex >= int(m_items.size()))
        return false;
    switch (m_toolMode)
    {
    case Select:
        emitUpdate(m_currentIndex);
        m_pickState = WaitingForLine;
        break;
    case DeleteLine:
        emitDeleteLine(m_currentIndex);
        m_pickState = WaitingForLine;
        // The deleted line must not stay current, or Delete or a further drag could act on the
        // line that moved into its place.
        m_currentIndex = -1;
        break;
    default:
        emitInsert(m_currentIndex);
        m_pickState = PickingPoints;
        break;
    }
    return true;
}

// Shift acts only between the first and second point of the Location tool.
bool ViewDimensioningCoordinator::isConstrained() const
{
    return m_shiftHeld && m_pickCount == 1 && m_toolMode == Location;
}

bool ViewDimensioningCoordinator::onKeyPress(int key)
{
    if (m_enabled && key == Qt::Key_Shift && m_toolMode == Location)
        return setShiftHeld(true);
    return false;
}

bool ViewDimensioningCoordinator::onKeyRelease(int key)
{
    if (!m_enabled)
        return false;
    if (key == Qt::Key_Delete && m_toolMode == Select && m_currentIndex >= 0 &&
        m_currentIndex < int(m_items.size()))
    {
        // The signal needs the index, so it is sent before the index is cleared.
        emitDeleteLine(m_currentIndex);
        m_currentIndex = -1;
        m_pickState = WaitingForLine;
    }
    // Accepted in every tool mode, unlike the press, so changing tools with Shift down does not
    // leave m_shiftHeld set.
    if (key == Qt::Key_Shift)
        return setShiftHeld(false);
    return false;
}

void ViewDimensioningCoordinator::emitInsert(int index)
{
    // While m_emitting is set, addDimensionLine knows the line is already in m_items and only
    // registers its id instead of adding it a second time.
    m_emitting = true;
    m_items[size_t(index)].displayFlag = 0;
    // A copy, because a slot may change m_items during the signal and a reference into the vector
    // could then dangle. It is taken after the flag is reset so that the receivers get 0.
    const DimensionItem item = m_items[size_t(index)];
    emit notifyInsertDimension(m_viewNumber, item);
    m_emitting = false;
}

// A line without an id is not reported. The flag makes updateDimensionLine ignore the echo, as the
// item already holds the new values.
void ViewDimensioningCoordinator::emitUpdate(int index)
{
    const int id = lineIdAt(index);
    if (id < 0)
        return;
    m_emitting = true;
    DimensionItem& item = m_items[size_t(index)];
    item.displayFlag = 0;
    emit notifyUpdateDimension(m_viewNumber, id, double(item.offset), item.orientation);
    m_emitting = false;
}

// The line is not erased here. That happens in removeDimensionLine, which does not look at
// m_emitting and so works even when called from within this signal.
void ViewDimensioningCoordinator::emitDeleteLine(int index)
{
    const int id = lineIdAt(index);
    if (id < 0)
        return;
    m_emitting = true;
    emit notifyDeleteDimLine(m_viewNumber, id);
    m_emitting = false;
}

void ViewDimensioningCoordinator::emitSave()
{
    m_emitting = true;
    emit notifySaveDimension(m_viewNumber);
    m_emitting = false;
}

// Has two uses. Called from outside, it works out both points from their objects and indices and
// appends the line; called back during emitInsert, it only ties the id to the line already there.
// An index or hole that cannot be resolved abandons the whole line before anything is stored.
void ViewDimensioningCoordinator::addDimensionLine(int lineId, DimensionItem item, const int pointIndices[2],
                                                   double carryOver,
                                                   DimensionItem::LineOrientation orientation)
{
    if (!m_emitting)
    {
        Ogre::Vector3* points[2] = {&item.firstPoint, &item.secondPoint};
        for (int r = 0; r < 2; ++r)
        {
            item.pointIndices[r] = pointIndices[r];
            Object* object = item.objects[r];
            // Without an object the point passed in the item is kept.
            if (!object)
                continue;
            auto* board = dynamic_cast<Board*>(object);
            Ogre::Vector3 point;
            switch (item.kinds[r])
            {
            case DimensionItem::ObjectPoint:
                if (board && board->isSlanted(true))
                {
                    // For a slanted board the index counts in the list collectSnapPoints builds,
                    // so a stored index stays right only while that order is unchanged.
                    std::vector<Ogre::Vector3> candidates;
                    collectSnapPoints(board, candidates, nullptr);
                    if (pointIndices[r] < 0 || pointIndices[r] >= int(candidates.size()))
                        return;
                    point = candidates[size_t(pointIndices[r])];
                }
                else if (board)
                    point = outlinePoint(board, pointIndices[r]);
                else if (pointIndices[r] >= 8 && object->getObjectKind() == ObjectKind::Project)
                {
                    // A room's wall corner: after the room's own 8 corners.
                    std::vector<Ogre::Vector3> candidates;
                    collectSnapPoints(object, candidates, nullptr);
                    if (pointIndices[r] >= int(candidates.size()))
                        return;
                    point = candidates[size_t(pointIndices[r])];
                }
                else
                    point = boxCorner(object, pointIndices[r]);
                break;
            case DimensionItem::HoleCorner:
            {
                std::vector<Ogre::Vector3> candidates;
                if (!board || !item.holes[r])
                    return;
                holeCornerPoints(board, item.edges[r], item.holes[r], candidates, nullptr);
                if (pointIndices[r] < 0 || pointIndices[r] >= int(candidates.size()))
                    return;
                point = candidates[size_t(pointIndices[r])];
                break;
            }
            case DimensionItem::HoleCentre:
                if (!board || !item.holes[r] ||
                    !holeCentre(board, item.edges[r], item.holes[r], point, nullptr))
                    return;
                break;
            case DimensionItem::EdgeProfilePoint:
            {
                std::vector<Ogre::Vector3> candidates;
                if (!board || item.edges[r] < 0)
                    return;
                edgeProfilePoints(board, item.edges[r], candidates);
                if (pointIndices[r] < 0 || pointIndices[r] >= int(candidates.size()))
                    return;
                point = candidates[size_t(pointIndices[r])];
                break;
            }
            }
            const bool container = object->getObjectKind() == ObjectKind::Assembly ||
                                   object->getObjectKind() == ObjectKind::Hardware;
            const Ogre::SceneNode* node = object->getSceneNode();
            const Ogre::SceneNode* parentNode = node ? node->getParentSceneNode() : nullptr;
            // The object's position is added to the point, except for an assembly or hardware
            // whose node has the same position as its parent node.
            if (!container || !node || !parentNode || node->getPosition() != parentNode->getPosition())
                point += object->getPosition();
            *points[r] = point;
        }
        item.length = item.firstPoint.distance(item.secondPoint);
        item.offset = float(carryOver);
        item.orientation = orientation;
        item.displayFlag = 0;
        m_items.push_back(item);
    }
    // Guards the callback case, where nothing has been appended here; an empty list would give
    // index -1.
    if (m_items.empty())
        return;
    // The id goes to the last line. This fits the callback too, since onMousePress appends the new
    // line at the end.
    const int index = int(m_items.size()) - 1;
    m_lineIndexById[lineId] = index;
    m_lineIdByIndex[index] = lineId;
    if (m_ogreView)
        m_ogreView->requestRedraw();
}

// Erases the line and closes the gap in the maps. With ids 10, 11, 12 at 0, 1, 2, removing 11
// moves 12 to index 1, and a current index of 2 becomes 1. An unknown id only causes a redraw.
void ViewDimensioningCoordinator::removeDimensionLine(int lineId)
{
    auto it = m_lineIndexById.find(lineId);
    if (it != m_lineIndexById.end())
    {
        const int index = it->second;
        if (index >= 0 && index < int(m_items.size()))
            m_items.erase(m_items.begin() + index);
        m_lineIndexById.erase(it);
        m_lineIdByIndex.erase(index);
        reindexLines(index);
        // The current index stays valid: it follows its line down, or is cleared with it.
        if (m_currentIndex == index)
            m_currentIndex = -1;
        else if (m_currentIndex > index)
            --m_currentIndex;
    }
    if (m_ogreView)
        m_ogreView->requestRedraw();
}

// The erased line's id must already be gone from m_lineIndexById, or it would be written back
// here. The reverse map is rebuilt whole because its keys are the positions that shift.
void ViewDimensioningCoordinator::reindexLines(int erased)
{
    m_lineIdByIndex.clear();
    for (auto& [id, index] : m_lineIndexById)
    {
        if (index > erased)
            --index;
        m_lineIdByIndex[index] = id;
    }
}

// Applies a change from outside; an echo of the coordinator's own signal is ignored.
void ViewDimensioningCoordinator::updateDimensionLine(int lineId, double carryOver,
                                                      DimensionItem::LineOrientation orientation)
{
    if (m_emitting)
        return;
    auto it = m_lineIndexById.find(lineId);
    if (it != m_lineIndexById.end() && it->second >= 0 && it->second < int(m_items.size()))
    {
        m_items[size_t(it->second)].offset = float(carryOver);
        m_items[size_t(it->second)].orientation = orientation;
    }
    if (m_ogreView)
        m_ogreView->requestRedraw();
}

// The box around the lines with their offsets, in model axes. Without lines it is a zero-size box
// at the origin, not a null one.
Ogre::AxisAlignedBox ViewDimensioningCoordinator::fitDimensions()
{
    if (m_items.empty())
        return Ogre::AxisAlignedBox(Ogre::Vector3::ZERO, Ogre::Vector3::ZERO);
    int h = 0, v = 2;
    const bool planar = modelAxes(h, v);
    Ogre::AxisAlignedBox result;
    for (const DimensionItem& item : m_items)
    {
        Ogre::Vector3 minimum = item.firstPoint, maximum = item.firstPoint;
        minimum.makeFloor(item.secondPoint);
        maximum.makeCeil(item.secondPoint);
        const float m = item.offset;
        if (planar)
        {
            if (item.orientation == DimensionItem::Horizontal || item.orientation == DimensionItem::Vertical)
            {
                // A horizontal line is shifted along the vertical axis and a vertical one along
                // the horizontal axis. The box grows on the side the sign points to: in a Front
                // view an offset of 1.5 raises the z maximum by 1.5, and -1.5 lowers the minimum.
                const size_t axis = size_t(item.orientation == DimensionItem::Horizontal ? v : h);
                if (m > 0.0f)
                    maximum[axis] += m;
                else
                    minimum[axis] += m;
            }
            else
            {
                const Ogre::Vector3& p0 = item.firstPoint;
                const Ogre::Vector3& p1 = item.secondPoint;
                // The segment's direction turned a quarter to the left and scaled to the offset,
                // matching the sign setLineOffset uses for aligned lines. For p0 = (0,0), p1 =
                // (3,4) and offset 5 it is (-4, 3), so the box moves from 0..3 by 0..4 to -4..-1
                // by 3..7.
                const Ogre::Vector2 n =
                    Ogre::Vector2(p0[size_t(v)] - p1[size_t(v)], p1[size_t(h)] - p0[size_t(h)])
                        .normalisedCopy() *
                    m;
                const float hs[2] = {minimum[size_t(h)] + n.x, maximum[size_t(h)] + n.x};
                const float vs[2] = {minimum[size_t(v)] + n.y, maximum[size_t(v)] + n.y};
                minimum[size_t(h)] = std::min(hs[0], hs[1]);
                maximum[size_t(h)] = std::max(hs[0], hs[1]);
                minimum[size_t(v)] = std::min(vs[0], vs[1]);
                maximum[size_t(v)] = std::max(vs[0], vs[1]);
            }
        }
        // The result starts as a null box, so the first merge takes over the line's box without
        // pulling in the origin.
        result.merge(Ogre::AxisAlignedBox(minimum, maximum));
    }
    return result;
}

// Takes over the lines and the pending line but not the id maps. In a fresh coordinator the copied
// lines therefore have no id, and emitUpdate and emitDeleteLine pass over them.
void ViewDimensioningCoordinator::copyDimensionsFrom(const DimensioningCoordinator& source)
{
    auto& other = const_cast<DimensioningCoordinator&>(source);
    m_items = other.getItems();
    m_pendingLine = other.getPendingLine();
    if (m_title)
        setView(m_title);
}

void ViewDimensioningCoordinator::onSelectionChanged(const SelectionManager::ActionData& data)
{
    if (!m_enabled)
        return;
    // Reset first, so an empty selection, or one whose first entry is not an Object, leaves no
    // current object. Further selected objects are not looked at.
    m_currentObject = nullptr;
    auto it = data.selected.begin();
    if (it != data.selected.end() && !it->second.empty())
        m_currentObject = dynamic_cast<Object*>(it->second.front().object);
}
