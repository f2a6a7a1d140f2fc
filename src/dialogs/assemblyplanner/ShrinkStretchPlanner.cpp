// The shrink and stretch planner.
#include "dialogs/assemblyplanner/ShrinkStretchPlanner.h"

#include "dialogs/assemblyplanner/ShrinkStretchCommands.h"
#include "dialogs/assemblyplanner/ShrinkStretchGeometry.h"

#include "commands/CNestedCommands.h"
#include "commands/IController.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CEdge.h"
#include "model/CHole.h"
#include "model/IModel.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

using namespace shrinkstretch;

namespace
{
// The planner sorts what an assembly holds into four lists by comparing bounding boxes with the
// plane, then turns the lists into one nested command. stretch() and shrink() both take this path:
// applyShrinkStretch() fills the lists, applyResize() and applyMove() append commands for the
// crossing and the beyond list, and execute() hands the result to the controller. The inside and
// unchanged lists get no commands; shrink() only reads them to see how far the content still
// reaches. Edges and holes on a reversed edge swap sides in the sorting, because their positions
// count from the far end. Nothing is kept between two presses except the setup and the controller
// pointer.
struct PlaneBoxes
{
    Ogre::AxisAlignedBox plane;  // B1: the plane box
    Ogre::AxisAlignedBox slab;   // B2: the plane's level across the whole assembly
    Ogre::AxisAlignedBox beyond; // B3: from the plane to the far side, across the plane's span
};

// With axis 1, the plane at 400 with extent 10 and an assembly size of 1000, the slab covers 400
// to 410 over the full height and depth, and beyond covers 410 to 1000 within the plane's own
// height and depth.
PlaneBoxes makePlaneBoxes(const ShrinkStretchSetup& s)
{
    const int a = s.axis;
    PlaneBoxes boxes;
    boxes.plane = makeBox(s.planeLocation, s.planeExtent);
    double corner[3] = {0.0, 0.0, 0.0};
    double size[3] = {s.assemblySize[0], s.assemblySize[1], s.assemblySize[2]};
    corner[a] = s.planeLocation[a];
    size[a] = s.planeExtent[a];
    boxes.slab = makeBox(corner, size);
    // corner and size still hold the slab, so all three axes go back to the plane's own values
    // before the plane axis is replaced.
    for (int i = 0; i < 3; ++i)
    {
        corner[i] = s.planeLocation[i];
        size[i] = s.planeExtent[i];
    }
    corner[a] = s.planeLocation[a] + s.planeExtent[a];
    // A plane that ends past the assembly, such as 995 + 10 in a size of 1000, would give a size
    // of -5 and a box with its corners swapped; the clamp makes it flat instead.
    size[a] = std::max(0.0, s.assemblySize[a] - corner[a]);
    boxes.beyond = makeBox(corner, size);
    return boxes;
}

// The board of a board, an edge or a hole.
const CBoard* boardOf(const IEntity* entity)
{
    if (!entity)
        return nullptr;
    if (auto* board = dynamic_cast<const CBoard*>(entity))
        return board;
    const IEntity* parent = entity->getParent();
    if (entity->getItemKind() == ItemKind::Edge)
        return dynamic_cast<const CBoard*>(parent);
    // A hole hangs on an edge or a surface, and that hangs on the board, so the board is two steps
    // up.
    if (isHoleKind(entity->getItemKind()) && parent)
        return dynamic_cast<const CBoard*>(parent->getParent());
    return nullptr;
}

// A hole in a surface has no edge and yields null, so callers test the kind before they rely on
// the edge's box.
const CEdge* edgeOf(const IEntity* entity)
{
    if (!entity)
        return nullptr;
    if (entity->getItemKind() == ItemKind::Edge)
        return dynamic_cast<const CEdge*>(entity);
    if (entity->getItemKind() == ItemKind::HoleInEdge)
        return dynamic_cast<const CEdge*>(entity->getParent());
    return nullptr;
}

// Strict overlap, except that on an axis where b has no extent (an edge's segment lies in the board's
// face) b counts when it lies within a's span, boundaries included: an edge on the assembly's own
// front or back face is still cut by the plane or lies beyond it.
bool overlapsAcross(const Ogre::AxisAlignedBox& a, const Ogre::AxisAlignedBox& b)
{
    if (a.isNull() || b.isNull())
        return false;
    if (a.isInfinite() || b.isInfinite())
        return true;
    for (size_t i = 0; i < 3; ++i)
    {
        const float bMin = b.getMinimum()[i];
        const float bMax = b.getMaximum()[i];
        const float aMin = a.getMinimum()[i];
        const float aMax = a.getMaximum()[i];
        // The arguments are not interchangeable: a is the plane's box, b the entity's. For a flat
        // b at 0 and an a from 0 to 50, the strict test fails on 0 > 0, while the inclusive one
        // accepts it. A b with extent that merely touches a, such as 410 to 428 against 400 to
        // 410, is not an overlap.
        const bool inside = bMin == bMax ? (aMin <= bMin && bMin <= aMax) : (bMin < aMax && bMax > aMin);
        if (!inside)
            return false;
    }
    return true;
}

bool isAssemblyChildKind(ItemKind kind)
{
    return kind == ItemKind::BoardInAssembly || kind == ItemKind::HardwareInAssembly ||
           kind == ItemKind::DoorInAssembly || kind == ItemKind::DrawerInAssembly;
}

float maximumOn(const Ogre::AxisAlignedBox& box, int axis)
{
    return box.getMaximum()[static_cast<size_t>(axis)];
}

// Moves every entry of from whose entity the predicate accepts to the end of to, in order.
template <class Predicate> void moveEntries(CollectedEntities& from, CollectedEntities& to, Predicate accept)
{
    for (auto it = from.begin(); it != from.end();)
    {
        // erase() returns the entry after the removed one, so the iterator advances only when an
        // entry is kept. The two collections must be different, or an accepted entry would be
        // appended to the one being walked.
        if (accept(it->first))
        {
            to.push_back(*it);
            it = from.erase(it);
        }
        else
            ++it;
    }
}
} // namespace

// The setup is copied, so later changes in the panel do not reach this planner. The controller is
// not owned and must outlive it; with a null controller findAssembly() finds nothing and a press
// ends before the pointer is used.
ShrinkStretchPlanner::ShrinkStretchPlanner(const ShrinkStretchSetup& setup, IController* controller)
    : m_setup(setup), m_controller(controller)
{
}

// The assembly is looked up by its identifier on each call instead of being held, so one deleted
// in the meantime gives null rather than a dangling pointer. The cast also turns down an
// identifier that belongs to another type of entity.
IEntity* ShrinkStretchPlanner::findAssembly() const
{
    IModel* model = m_controller ? m_controller->getModel() : nullptr;
    IEntity* entity = model ? model->getEntityFromId(&m_setup.assemblyId) : nullptr;
    return dynamic_cast<CAssembly*>(entity);
}

bool ShrinkStretchPlanner::isInList(const CollectedEntities& items, const IEntity* entity)
{
    return std::any_of(items.begin(), items.end(),
                       [entity](const CollectedEntity& item) { return item.first == entity; });
}

// Lists are only appended to and thicknessWarning is only ever set, so the caller passes empty
// lists and false. An entity ends up in at most one list, because each branch adds it once and
// moves on.
bool ShrinkStretchPlanner::applyShrinkStretch(Lists& lists, bool& thicknessWarning) const
{
    IEntity* assembly = findAssembly();
    if (!assembly)
        return false;
    const int a = m_setup.axis;
    const PlaneBoxes boxes = makePlaneBoxes(m_setup);
    CollectEntitiesWithBBoxesInAssemblyDelegate collector;
    assembly->traverse(&collector);

    // Door and drawer boxes are gathered in a pass of their own, so that a part finds its
    // container whatever order the collector delivered them in.
    std::map<const IEntity*, Ogre::AxisAlignedBox> containerBoxes;
    for (const CollectedEntity& item : collector.getEntities())
    {
        const ItemKind kind = item.first->getItemKind();
        if (kind == ItemKind::DoorInAssembly || kind == ItemKind::DrawerInAssembly)
            containerBoxes.emplace(item.first, item.second);
    }

    for (const CollectedEntity& collected : collector.getEntities())
    {
        IEntity* entity = collected.first;
        // The box is adjusted on a copy. The lists therefore carry the adjusted box, while the
        // collector's entry and the container boxes stay as collected.
        CollectedEntity item = collected;
        Ogre::AxisAlignedBox& box = item.second;
        // What a door or drawer holds rides with it: a handle standing in front of its door is placed by
        // where it lies along the axis, across the other two as its door is.
        const ItemKind itemKind = entity->getItemKind();
        if (itemKind == ItemKind::BoardInDoor || itemKind == ItemKind::BoardInDrawer ||
            itemKind == ItemKind::HardwareInDoor || itemKind == ItemKind::HardwareInDrawer)
        {
            const auto container = containerBoxes.find(entity->getParent());
            if (container != containerBoxes.end() && !box.isNull() && !container->second.isNull())
            {
                // With axis 1, a handle at 518 to 540 front to back on a door at 500 to 518 is
                // tested at 500 to 518, but keeps its own left and right. Its reach along the
                // plane axis, which later decides the assembly's size, is thus unchanged.
                Ogre::Vector3 low = container->second.getMinimum();
                Ogre::Vector3 high = container->second.getMaximum();
                low[size_t(a)] = box.getMinimum()[size_t(a)];
                high[size_t(a)] = box.getMaximum()[size_t(a)];
                box.setExtents(low, high);
            }
        }
        const CBoard* board = boardOf(entity);
        const bool acrossThickness = board && board->getThicknessDirection() == a;
        if (!isFaceOrAttribute(entity))
        {
            // The order of the tests matters: a part wholly within the plane must be caught before
            // the overlap test, which it would pass too. With the plane at 400 to 410, a board
            // from 300 to 700 crosses, one from 410 to 428 lies beyond and one from 0 to 100
            // stays.
            if (boxes.plane.contains(box))
                lists.inside.push_back(item);
            else if (overlapsAcross(boxes.plane, box))
            {
                // Resizing this board along the axis would alter its thickness, so it is left
                // alone and reported.
                if (dynamic_cast<const CBoard*>(entity) && acrossThickness)
                {
                    lists.unchanged.push_back(item);
                    thicknessWarning = true;
                }
                else
                    lists.crossing.push_back(item);
            }
            else if (overlapsAcross(boxes.beyond, box))
                lists.beyond.push_back(item);
            else
                lists.unchanged.push_back(item);
            continue;
        }

        const ItemKind kind = entity->getItemKind();
        // Surfaces stop here and enter no list; from this point on there are only edges and holes.
        if (kind != ItemKind::Edge && !isHoleKind(kind))
            continue;
        const CEdge* edge = edgeOf(entity);
        // On a reversed edge positions count back from the far end. If a board of 1000 grows by
        // 50, a hole at 200 is stored as 800 and would drift to 250 unless 50 is added to its
        // offset, whereas a hole at 900 follows the far end by itself. Hence the part before the
        // plane goes to beyond and the part after it to unchanged.
        const bool reversed = kind == ItemKind::Edge ? isReversedEdge(edge)
                                                     : isInReversedEdge(dynamic_cast<const CHole*>(entity));
        if (boxes.plane.contains(box))
        {
            if (kind == ItemKind::HoleInEdge && reversed)
                lists.beyond.push_back(item);
            else
                lists.inside.push_back(item);
            continue;
        }
        if (overlapsAcross(boxes.plane, box))
        {
            const auto* hole = dynamic_cast<const CHole*>(entity);
            // An edge or a hole that is not round can grow along the axis. A round hole on an edge
            // that reaches the plane keeps its shape and is either moved, on a reversed edge, or
            // left where it is.
            if (acrossThickness)
                lists.unchanged.push_back(item);
            else if (kind == ItemKind::Edge || (hole && !hole->isRound()))
                lists.crossing.push_back(item);
            else if (kind == ItemKind::HoleInEdge && !wholeEdgeBox(edge).intersects(boxes.plane))
                lists.crossing.push_back(item);
            else if (reversed)
                lists.beyond.push_back(item);
            else
                lists.unchanged.push_back(item);
            continue;
        }
        // Off the plane: a segment or hole tied to the plane moves along its edge.
        const bool tied =
            kind == ItemKind::HoleInSurface || wholeEdgeBox(edge).intersects(boxes.plane) ||
            (boxesOverlap(boardBox(board), boxes.plane) && wholeEdgeBox(edge).intersects(boxes.slab));
        // A batch move shifts boards whole, so what lies on them needs no shift of its own.
        if (!tied || acrossThickness || m_setup.moveMode)
            lists.unchanged.push_back(item);
        else if (overlapsAcross(boxes.beyond, box))
            (reversed ? lists.unchanged : lists.beyond).push_back(item);
        else
            (reversed ? lists.beyond : lists.unchanged).push_back(item);
    }
    return true;
}

void ShrinkStretchPlanner::applyResize(CNestedCommands* nested, const CollectedEntities& items,
                                       double amount) const
{
    if (!nested)
        return;
    // The plane's location is copied anew for each item because toParentCoordinates() rewrites it
    // in place. A plane at 400 under a parent at 100 becomes 300; under a parent at 450 it would
    // be -50 and is raised to 0.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
    {
        IEntity* entity = it->first;
        double point[3] = {m_setup.planeLocation[0], m_setup.planeLocation[1], m_setup.planeLocation[2]};
        toParentCoordinates(entity->getParent(), point);
        for (double& component : point)
            component = std::max(component, 0.0);
        const ItemKind kind = entity->getItemKind();
        nested->addCommand(makeShrinkStretchCommand(kind, entity, m_setup.axis, 0.0, amount,
                                                    isBoardKind(kind) ? point : nullptr));
    }
}

void ShrinkStretchPlanner::applyMove(CNestedCommands* nested, const CollectedEntities& items,
                                     double amount) const
{
    if (!nested)
        return;
    for (const CollectedEntity& item : items)
    {
        IEntity* entity = item.first;
        const ItemKind kind = entity->getItemKind();
        // A batch move moves the assembly's own parts whole. What a door, drawer, hardware item or board
        // holds goes with it or stays with it: moved alone, a handle beyond the plane would leave a door
        // that the plane cuts (and the move be refused).
        if (m_setup.moveMode && !isAssemblyChildKind(kind))
            continue;
        // Moving a container moves what it holds.
        const IEntity* carrier = nullptr;
        // This range test relies on the order of the ItemKind enumerators: a kind placed between
        // these two is treated as carried by its parent.
        if (kind >= ItemKind::BoardInDoor && kind <= ItemKind::BoardInHardwareInDrawer)
            carrier = entity->getParent();
        else if (kind == ItemKind::Edge || isHoleKind(kind))
            carrier = boardOf(entity);
        // Without this a part would shift twice, by 100 instead of 50, once with its carrier and
        // once by itself. The search is in the list, not among the commands added, so it also
        // holds for a carrier that was itself skipped because of its own container.
        if (carrier && isInList(items, carrier))
            continue;
        nested->addCommand(makeShrinkStretchCommand(kind, entity, m_setup.axis, amount, 0.0, nullptr));
    }
}

ShrinkStretchPlanner::Result ShrinkStretchPlanner::execute(CNestedCommands* command,
                                                           IShrinkStretchPrompts& prompts) const
{
    // Takes ownership at once, so an empty command is freed on the early return. release() then
    // passes it to the controller, and it must not be touched after that call.
    std::unique_ptr<CNestedCommands> nested(command);
    if (nested->getCommands().empty())
        return Result::NothingDone;
    std::list<std::string> messages;
    if (!m_controller->executeCommand(nested.release(), &messages))
    {
        prompts.showErrors(messages);
        return Result::Refused;
    }
    return Result::Applied;
}

ShrinkStretchPlanner::Result ShrinkStretchPlanner::stretch(double amount,
                                                           IShrinkStretchPrompts& prompts) const
{
    const int a = m_setup.axis;
    const double d = amount;
    if (!findAssembly() || d == 0.0)
        return Result::NothingDone;
    Lists lists;
    bool thicknessWarning = false;
    if (!applyShrinkStretch(lists, thicknessWarning))
        return Result::NothingDone;
    if (thicknessWarning)
        prompts.warnBoardThickness();

    CollectedEntities refused;
    // The question comes before any command exists, so cancelling leaves nothing to free or undo.
    if (!prompts.checkMaterial(lists.crossing, a, d, refused))
        return Result::Cancelled;
    for (const CollectedEntity& item : refused)
    {
        // A refused board keeps its size, so its edges and holes have to leave the crossing and
        // beyond lists with it; otherwise they would be resized or shifted on a board that stays
        // as it is.
        lists.unchanged.push_back(item);
        const IEntity* board = item.first;
        const auto onRefusedBoard = [board](const IEntity* entity)
        {
            return (entity->getItemKind() == ItemKind::Edge || isHoleKind(entity->getItemKind())) &&
                   boardOf(entity) == board;
        };
        moveEntries(lists.crossing, lists.unchanged, onRefusedBoard);
        moveEntries(lists.beyond, lists.unchanged, onRefusedBoard);
    }

    // The far side the assembly must reach. With size 1000, amount 50 and moved content ending at
    // 980, a batch move needs 1030 and adds 30, while a stretch needs 1050 and adds 50. Moved
    // content ending at 900 needs 950, so a batch move adds nothing.
    double needed = 0.0;
    for (const CollectedEntity& item : lists.beyond)
        needed = std::max(needed, maximumOn(item.second, a) + d);
    if (!m_setup.moveMode)
        for (const CollectedEntity& item : lists.crossing)
            needed = std::max(needed, maximumOn(item.second, a) + d);
    // Stretching grows the assembly by the amount, whether or not its content reaches the far side;
    // a batch move grows it only as far as the moved content needs.
    const double size = m_setup.assemblySize[a];
    if (!m_setup.moveMode)
        needed = std::max(needed, size + d);

    auto* nested = new CNestedCommands;
    // The assembly grows ahead of its content in the command order; shrink() does it the other way
    // round, after the content has drawn back.
    if (size < needed)
        nested->addCommand(
            makeShrinkStretchCommand(ItemKind::Assembly, findAssembly(), a, 0.0, needed - size, nullptr));
    if (!m_setup.moveMode)
        applyResize(nested, lists.crossing, d);
    applyMove(nested, lists.beyond, d);
    return execute(nested, prompts);
}

ShrinkStretchPlanner::Result ShrinkStretchPlanner::shrink(double amount, bool changeDimensions,
                                                          IShrinkStretchPrompts& prompts) const
{
    const int a = m_setup.axis;
    // The panel's amount is not negative, so the shift and growth handed on are negative here.
    const double d = -amount;
    if (!findAssembly() || d == 0.0)
        return Result::NothingDone;
    Lists lists;
    bool thicknessWarning = false;
    if (!applyShrinkStretch(lists, thicknessWarning))
        return Result::NothingDone;
    if (thicknessWarning)
        prompts.warnBoardThickness();

    double extent = 0.0;
    if (changeDimensions && (!lists.crossing.empty() || !lists.beyond.empty()))
    {
        // Edges and holes are left out because the boxes of the parts carrying them already count.
        // Crossing parts keep their far side in a batch move, which does not resize them, and are
        // therefore widened by 0.
        const auto widen = [&extent, a](const CollectedEntities& items, double by)
        {
            for (const CollectedEntity& item : items)
                if (!isFaceOrAttribute(item.first))
                    extent = std::max(extent, maximumOn(item.second, a) + by);
        };
        widen(lists.beyond, d);
        widen(lists.crossing, m_setup.moveMode ? 0.0 : d);
        widen(lists.unchanged, 0.0);
        widen(lists.inside, 0.0);
    }

    auto* nested = new CNestedCommands;
    applyMove(nested, lists.beyond, d);
    if (!m_setup.moveMode)
        applyResize(nested, lists.crossing, d);
    // The assembly gives up no more than the amount and no more than the free space left. With
    // size 1000, amount 50 and content that afterwards ends at 940, it loses 50; if an unchanged
    // part ends at 990, it loses only 10.
    const double reduction = std::min(std::max(0.0, m_setup.assemblySize[a] - extent), std::fabs(d));
    if (reduction > 0.0 && changeDimensions)
        nested->addCommand(
            makeShrinkStretchCommand(ItemKind::Assembly, findAssembly(), a, 0.0, -reduction, nullptr));
    return execute(nested, prompts);
}
