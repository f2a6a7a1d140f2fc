// Update commands of shrinking and stretching.
#include "dialogs/assemblyplanner/ShrinkStretchCommands.h"

#include "dialogs/assemblyplanner/CStretchBoardOutlineCommand.h"
#include "dialogs/assemblyplanner/ShrinkStretchGeometry.h"

#include "commands/CUpdateAssemblyCommand.h"
#include "commands/CUpdateBoardCommand.h"
#include "commands/CUpdateBoardDetailsCommand.h"
#include "commands/CUpdateBoardInObjectCmd.h"
#include "commands/CUpdateDoorCommand.h"
#include "commands/CUpdateDrawerCommand.h"
#include "commands/CUpdateHardwareCommand.h"
#include "commands/CUpdateHardwareInObjectCmd.h"
#include "commands/CUpdateHole.h"
#include "commands/HoleCommands.h"
#include "dataaccess/AttributeIdentifier.h"
#include "model/CBoard.h"
#include "model/CContouring.h"
#include "model/CEdge.h"
#include "model/CHole.h"
#include "model/CJoinery.h"

#include <algorithm>

namespace shrinkstretch
{
namespace
{
// Builds the update commands for one entity, without running them. makeShrinkStretchCommand sends
// edges and holes to their own builders and gives other kinds a command filled with the entity's
// present values, on which changeBox then applies the shift and growth. Boards that change size
// get their command wrapped so that the outline is handled too. Because the values are read when
// the command is built, it must be built from the state it is meant to change.
void changeBox(double location[3], double dimensions[3], int axis, double shift, double growth)
{
    if (axis >= 0 && axis < 3)
    {
        location[axis] += shift;
        dimensions[axis] += growth;
    }
    // All three dimensions are raised to the minimum, even when the axis is out of range and
    // nothing was added. A dimension of 18 with a growth of -20 would be -2 and becomes 0.1; the
    // location is not adjusted for the difference.
    for (int i = 0; i < 3; ++i)
        dimensions[i] = std::max(dimensions[i], MinimumDimension);
}

// The values that the board details update exchanges with the edge's records.
void copyContouring(const CContouring& from, CContouring& to)
{
    to.setMachine(from.getMachine());
    to.setContourType(from.getContourType());
    to.setFirstReal(from.getFirstReal());
    to.setHorizontalOffset(from.getHorizontalOffset());
    to.setLength(from.getLength());
    to.setFlippedX(from.isFlippedX());
    to.setFlippedY(from.isFlippedY());
    to.setParameters(from.getParameters());
    to.setNotes(from.getNotes());
}

// Joinery counterpart of copyContouring. A field added to the exchanged record has to be copied
// here as well, or the edge would receive the new record's initial value.
void copyJoinery(const CJoinery& from, CJoinery& to)
{
    to.setMachine(from.getMachine());
    to.setJoineryType(from.getJoineryType());
    to.setFirstReal(from.getFirstReal());
    to.setHorizontalOffset(from.getHorizontalOffset());
    to.setLength(from.getLength());
    to.setVerticalOffset(from.getVerticalOffset());
    to.setHeight(from.getHeight());
    to.setCenteredHorizontally(from.isCenteredHorizontally());
    to.setCenteredVertically(from.isCenteredVertically());
    to.setDimensions(from.getDimensions());
    to.setNotes(from.getNotes());
}

template <class Command>
ICommand* containerUpdate(ItemKind kind, IEntity& entity, const ItemIdentifier& id, int axis, double shift,
                          double growth)
{
    // The path must hold the assembly first and the item second; at() throws if it is shorter.
    // copyFrom has to come before changeBox, since it would overwrite the changed location and
    // size.
    auto* command = new Command;
    command->setChangeSource(changeSourceOf(kind));
    command->setAssemblyId(id.path.at(0));
    command->setItemId(id.path.at(1));
    command->values().copyFrom(entity);
    changeBox(command->values().location, command->values().dimensions, axis, shift, growth);
    return command;
}

ICommand* boardUpdate(ItemKind kind, CBoard& board, const ItemIdentifier& id, int axis, double shift,
                      double growth, const double* stretchPoint)
{
    ICommand* update = nullptr;
    // Points into whichever command is created below, so the common edits after the branches reach
    // that command's own values.
    BoardValues* values = nullptr;
    if (kind == ItemKind::BoardInAssembly)
    {
        auto* command = new CUpdateBoardCommand(board, id.path.at(0), id.path.at(1));
        command->setItemKind(kind);
        values = &command->values();
        update = command;
    }
    else
    {
        auto* command = new CUpdateBoardInObjectCmd(board);
        command->createProvider(kind);
        values = &command->values();
        update = command;
    }
    // The colour is kept and the slanting is not touched.
    values->colour = QColor();
    values->slantValue = 0.0f;
    changeBox(values->location, values->dimensions, axis, shift, growth);
    // A pure move leaves the outline alone, so the plain update is enough. Otherwise the wrapper
    // takes ownership of it, and a null stretchPoint makes the whole outline follow the new size.
    if (growth == 0.0)
        return update;
    return new CStretchBoardOutlineCommand(update, id, stretchPoint);
}
} // namespace

ICommand* makeShrinkStretchCommand(ItemKind kind, IEntity* entity, int axis, double shift, double growth,
                                   const double* stretchPoint)
{
    if (!entity)
        return nullptr;
    // Edges and holes are handled before the item identifier is made, because their commands are
    // addressed in other ways: by the edge's collection key with its board, and by an attribute
    // identifier.
    if (kind == ItemKind::Edge)
        return makeEdgeChange(dynamic_cast<const CEdge*>(entity), shift, growth);
    if (isHoleKind(kind))
        return makeHoleChange(dynamic_cast<const CHole*>(entity), axis, shift, growth);

    ItemIdentifier id;
    // After this check the path has at least one element, which is all the assembly case needs;
    // the nested kinds read further elements with at().
    if (!entity->makeIdentifier(&id) || id.path.empty())
        return nullptr;
    switch (kind)
    {
    case ItemKind::Assembly:
    {
        auto* command = new CUpdateAssemblyCommand;
        command->setAssemblyId(id.path[0]);
        command->values().copyFrom(*entity);
        changeBox(command->values().location, command->values().dimensions, axis, shift, growth);
        return command;
    }
    case ItemKind::HardwareInAssembly:
        return containerUpdate<CUpdateHardwareCommand>(kind, *entity, id, axis, shift, growth);
    case ItemKind::DoorInAssembly:
        return containerUpdate<CUpdateDoorCommand>(kind, *entity, id, axis, shift, growth);
    case ItemKind::DrawerInAssembly:
        return containerUpdate<CUpdateDrawerCommand>(kind, *entity, id, axis, shift, growth);
    case ItemKind::HardwareInDoor:
    case ItemKind::HardwareInDrawer:
    {
        // Hardware inside a door or drawer needs a path of three: assembly, container, hardware.
        auto* command = new CUpdateHardwareInObjectCmd;
        command->createProvider(kind);
        command->setAssemblyId(id.path.at(0));
        command->setContainerId(id.path.at(1));
        command->setHardwareId(id.path.at(2));
        command->values().copyFrom(*entity);
        changeBox(command->values().location, command->values().dimensions, axis, shift, growth);
        return command;
    }
    default:
        if (auto* board = dynamic_cast<CBoard*>(entity); board && isBoardKind(kind))
            return boardUpdate(kind, *board, id, axis, shift, growth, stretchPoint);
        return nullptr;
    }
}

ICommand* makeEdgeChange(const CEdge* edge, double shift, double growth)
{
    if (!edge)
        return nullptr;
    auto* command = new CUpdateBoardDetailsCommand(false, edge->getCollectionKey());
    // Both records are exchanged on execute: each starts as a copy of the edge's own.
    if (const CContouring* contouring = edge->getContouring())
        copyContouring(*contouring, command->contouring());
    if (const CJoinery* joinery = edge->getJoinery())
        copyJoinery(*joinery, command->joinery());
    // Contouring wins when the edge has both, and the joinery copy then stays unchanged. The
    // offset runs from the edge's start point along its direction, so on a reversed edge a
    // positive shift moves the segment towards lower board coordinates.
    if (edge->hasContouring())
    {
        // Offset and length are limited separately: an offset of 30 with a shift of -50 stops at
        // 0, and the 20 that are cut off are not taken from the length.
        command->contouring().setHorizontalOffset(
            std::max(edge->getContouring()->getHorizontalOffset() + shift, 0.0));
        command->contouring().setLength(std::max(edge->getContouring()->getLength() + growth, 0.2));
    }
    else if (edge->hasJoinery())
    {
        command->joinery().setHorizontalOffset(
            std::max(edge->getJoinery()->getHorizontalOffset() + shift, 0.0));
        command->joinery().setLength(std::max(edge->getJoinery()->getLength() + growth, 0.2));
    }
    if (const auto* board = dynamic_cast<const CBoard*>(edge->getParent()))
    {
        // The details update also carries the board's name, notes and fraction settings, so they
        // are filled with the present values to leave them as they are.
        ItemIdentifier id;
        board->makeIdentifier(&id);
        command->setIdentifier(id);
        command->setName(board->getName());
        command->setNotes(board->getNotes());
        command->setFractionMode(board->isDisplayImperial());
        command->setFractionModeSet(board->isDisplayUnitsChosen());
    }
    return command;
}

ICommand* makeHoleChange(const CHole* hole, int axis, double shift, double growth)
{
    if (!hole)
        return nullptr;
    // Positions in a reversed edge count backwards from its start, so the box must move the other
    // way for the stored position to rise by shift. With the start at 600, a square hole at
    // position 100 and 10 long begins at 490; a shift of 50 puts the box at 440 and the position
    // at 150. Once the edge starts at 650, the hole again begins at 650 - 150 - 10 = 490.
    if (isInReversedEdge(hole))
        shift = -shift;
    double corner[3] = {0.0, 0.0, 0.0};
    double size[3] = {0.0, 0.0, 0.0};
    // axis is a board axis while the hole stores its values in its face's frame, so the change is
    // made on the box in board axes and holeFromBox then turns it back.
    holeBox(hole, corner, size);
    if (axis >= 0 && axis < 3)
    {
        corner[axis] += shift;
        size[axis] += growth;
    }
    holeFromBox(hole, corner, size);
    auto* copy = dynamic_cast<CHole*>(hole->clone(true, true));
    AttributeIdentifier id;
    hole->makeIdentifier(&id);
    // Growth along the face may have landed on one of the first two sizes, which would make the
    // hole oval. They are taken from the unchanged copy, so only the depth of a round hole can
    // grow.
    if (copy->isRound())
    {
        size[0] = copy->getSize()[0];
        size[1] = copy->getSize()[1];
    }
    for (double& component : size)
        component = std::max(component, MinimumDimension);
    copy->setPosition(corner);
    copy->setSize(size);
    // Depth is held apart from the size's third component, so both are set to the same value.
    copy->setDepth(size[2]);
    return createUpdateHoleCommand(id, copy);
}
} // namespace shrinkstretch
