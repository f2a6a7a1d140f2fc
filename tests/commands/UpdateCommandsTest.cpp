// The update commands' value swap: what counts as changed, what is written, and that undo and redo
// give back exactly the values before and after; the owners and their workers; the colour commands.
#include "ObjectFixture.h"
#include "ScriptedCommand.h"

#include "commands/CNestedCommands.h"
#include "commands/CUpdateAssemblyCommand.h"
#include "commands/CUpdateBoardColorCommand.h"
#include "commands/CUpdateBoardCommand.h"
#include "commands/CUpdateBoardDetailsCommand.h"
#include "commands/CUpdateBoardInObjectCmd.h"
#include "commands/CUpdateBoardInObjectColorCmd.h"
#include "commands/CUpdateDoorCommand.h"
#include "commands/CUpdateDrawerCommand.h"
#include "commands/CUpdateHardwareCommand.h"
#include "commands/CUpdateHardwareInObjectCmd.h"
#include "model/CContouring.h"
#include "model/CControlPoint.h"
#include "model/CEdge.h"
#include "model/CJoinery.h"
#include "model/CNonslantedControlPoint.h"
#include "model/CSlantingData.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <iomanip>
#include <sstream>

using namespace objectfixture;

namespace
{
using Triple = std::array<double, 3>;

Triple triple(const double* values)
{
    return {values[0], values[1], values[2]};
}

class UpdateCommandsTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        controller->newModel();
        f = install();
        model = controller->getModel();
    }
    void TearDown() override { controller->newModel(); }

    CBoard* cabinetBoard(int key) { return f.cabinet->CBoardMixinCollection::getById(key); }
    CBoard* drawerBoard() { return f.drawer->CBoardMixinCollection::getById(0); }
    // A door command filled from the door's own values.
    static CUpdateDoorCommand* doorCommand(const CDoor& door)
    {
        auto* command = new CUpdateDoorCommand;
        command->values().copyFrom(door);
        command->setAssemblyId(0);
        command->setItemId(door.getCollectionKey());
        command->setChangeSource(eElementChangeSource::ecsDoor);
        return command;
    }

    CController* controller = AnnouncementRecorder::controller();
    Fixture f;
    IModel* model = nullptr;
};
} // namespace

TEST_F(UpdateCommandsTest, BoardCommandBuiltFromItsBoardChangesNothing)
{
    CBoard* side = cabinetBoard(0);
    side->setCommonFlag(true);
    CUpdateBoardCommand command(*side, 0, 0);
    command.setItemKind(ItemKind::BoardInAssembly);
    const Triple location = triple(side->getLocation());
    ActionDetails* record = command.execute(model);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->action, ActionDetails::Updated);
    EXPECT_FALSE(record->needsRebuild);
    EXPECT_EQ(*record->getItemIdentifier(), ItemIdentifier::makeTwoLevels(0, 0, ItemKind::BoardInAssembly));
    EXPECT_FALSE(side->getCommonFlag()) << "an update clears the common flag";
    EXPECT_EQ(triple(side->getLocation()), location);
    EXPECT_EQ(side->getName(), "Side");
    EXPECT_EQ(command.getChangeSource(), eElementChangeSource::ecsBoardInAssembly);
}

TEST_F(UpdateCommandsTest, VectorsWithinAThousandthCountAsUnchangedButAreWritten)
{
    struct Case
    {
        Triple delta;
        bool changed;
    };
    const Case cases[] = {
        {{0.0009, 0.0009, 0.0009}, false}, {{0.0, 0.002, 0.0}, true}, {{0.0, 0.0, 0.0}, false}};
    for (const Case& c : cases)
    {
        SetUp();
        CBoard* side = cabinetBoard(0);
        CUpdateBoardCommand board(*side, 0, 0);
        std::unique_ptr<CUpdateDoorCommand> door(doorCommand(*f.door));
        Triple boardTarget = triple(side->getLocation());
        Triple doorTarget = triple(f.door->getLocation());
        for (int i = 0; i < 3; ++i)
        {
            board.values().location[i] += c.delta[i];
            door->values().location[i] += c.delta[i];
            boardTarget[i] += c.delta[i];
            doorTarget[i] += c.delta[i];
        }
        EXPECT_EQ(board.execute(model)->needsRebuild, c.changed) << c.delta[0] << " " << c.delta[1];
        EXPECT_EQ(door->execute(model)->needsRebuild, c.changed) << c.delta[0] << " " << c.delta[1];
        EXPECT_EQ(triple(side->getLocation()), boardTarget);
        EXPECT_EQ(triple(f.door->getLocation()), doorTarget);
    }
}

TEST_F(UpdateCommandsTest, NamesAndNotesAreWrittenWithoutCountingAsChanges)
{
    CBoard* side = cabinetBoard(0);
    CUpdateBoardCommand board(*side, 0, 0);
    board.values().notes = "edge banded";
    board.values().name = "";
    EXPECT_FALSE(board.execute(model)->needsRebuild);
    EXPECT_EQ(side->getName(), "Side") << "an empty name leaves the board's name";
    EXPECT_EQ(side->getNotes(), "edge banded");

    CUpdateAssemblyCommand assembly;
    assembly.values().copyFrom(*f.cabinet);
    assembly.setAssemblyId(0);
    assembly.values().name = "";
    EXPECT_FALSE(assembly.execute(model)->needsRebuild);
    EXPECT_EQ(f.cabinet->getName(), "") << "an empty assembly name is written";

    CUpdateDrawerCommand drawer;
    drawer.values().copyFrom(*f.drawer);
    drawer.setAssemblyId(0);
    drawer.setItemId(0);
    drawer.values().name = "Cutlery";
    drawer.values().notes = "soft close";
    EXPECT_FALSE(drawer.execute(model)->needsRebuild);
    EXPECT_EQ(f.drawer->getName(), "Cutlery");
    drawer.undo(model);
    EXPECT_EQ(f.drawer->getName(), "Drawer0");
    EXPECT_EQ(f.drawer->getNotes(), "");
}

TEST_F(UpdateCommandsTest, ExecuteUndoExecuteGivesTheSameBoardAsTheFirstExecute)
{
    CBoard* side = cabinetBoard(0);
    AnnouncementRecorder recorder;
    auto* command = new CUpdateBoardCommand(*side, 0, 0);
    command->setItemKind(ItemKind::BoardInAssembly);
    BoardValues& v = command->values();
    v.dimensions[1] = 1800.0;
    v.location[0] = 20.0;
    v.rotationAngle = 15.0;
    v.grainDirection = 3;
    v.costFlag = true;
    v.fractionMode = true;
    v.colour = QColor(10, 20, 30);
    const BoardValues before = [&]
    {
        BoardValues copy;
        copy.copyFrom(*side);
        return copy;
    }();
    ASSERT_TRUE(controller->executeCommand(command, nullptr));
    EXPECT_TRUE(recorder.entries.back().details == nullptr || recorder.entries.back().source == 6);
    BoardValues after;
    after.copyFrom(*side);
    EXPECT_EQ(after.dimensions[1], 1800.0);
    EXPECT_EQ(after.colour, QColor(10, 20, 30));
    controller->Undo();
    BoardValues undone;
    undone.copyFrom(*side);
    EXPECT_EQ(triple(undone.dimensions), triple(before.dimensions));
    EXPECT_EQ(triple(undone.location), triple(before.location));
    EXPECT_EQ(undone.rotationAngle, before.rotationAngle);
    EXPECT_EQ(undone.grainDirection, before.grainDirection);
    EXPECT_EQ(undone.costFlag, before.costFlag);
    EXPECT_EQ(undone.fractionMode, before.fractionMode);
    EXPECT_EQ(undone.colour, before.colour);
    EXPECT_TRUE(recorder.entries.back().undone);
    controller->Redo();
    BoardValues redone;
    redone.copyFrom(*side);
    EXPECT_EQ(triple(redone.dimensions), triple(after.dimensions));
    EXPECT_EQ(triple(redone.location), triple(after.location));
    EXPECT_EQ(redone.rotationAngle, after.rotationAngle);
    EXPECT_EQ(redone.colour, after.colour);
}

TEST_F(UpdateCommandsTest, InvalidColourKeepsTheBoardsColourAndAnEqualOneIsNoChange)
{
    CBoard* side = cabinetBoard(0);
    side->setColor(QColor(1, 2, 3));
    CUpdateBoardCommand keep(*side, 0, 0);
    keep.values().colour = QColor();
    EXPECT_FALSE(keep.execute(model)->needsRebuild);
    EXPECT_EQ(side->getColor(), QColor(1, 2, 3));

    CUpdateBoardColorCommand same(*side);
    EXPECT_FALSE(same.execute(model)->needsRebuild);

    // A board without a colour of its own gets it back on undo: transparent black.
    CBoard* front = drawerBoard();
    CUpdateBoardInObjectColorCmd paint(*front);
    paint.createProvider(ItemKind::BoardInDrawer);
    paint.setColor(QColor(200, 0, 0));
    EXPECT_TRUE(paint.execute(model)->needsRebuild);
    EXPECT_EQ(front->getColor(), QColor(200, 0, 0));
    paint.undo(model);
    EXPECT_EQ(front->getColor(), QColor(0, 0, 0, 0));
}

TEST_F(UpdateCommandsTest, ColourCompositeAnnouncesEachBoardsKind)
{
    auto* composite = new CNestedCommands;
    auto* inAssembly = new CUpdateBoardColorCommand(*cabinetBoard(1));
    inAssembly->setColor(QColor(0, 0, 255));
    auto* inDrawer = new CUpdateBoardInObjectColorCmd(*drawerBoard());
    inDrawer->createProvider(ItemKind::BoardInDrawer);
    inDrawer->setColor(QColor(0, 0, 255));
    composite->addCommand(inAssembly);
    composite->addCommand(inDrawer);
    AnnouncementRecorder recorder;
    ASSERT_TRUE(controller->executeCommand(composite, nullptr));
    EXPECT_EQ(recorder.sources(), (std::vector<int>{6, 11}));
    EXPECT_EQ(drawerBoard()->getColor(), QColor(0, 0, 255));
}

TEST_F(UpdateCommandsTest, BoardOwnerFromABoardInADrawerChangesNothingAndReportsItsKind)
{
    CBoard* front = drawerBoard();
    const double handle[3] = {1.0, 2.0, 3.0};
    front->setHandlePoint(handle);
    front->setDisplayUnitsChosen(true);
    auto* owner = new CUpdateBoardInObjectCmd(*front);
    owner->createProvider(ItemKind::BoardInDrawer);
    AnnouncementRecorder recorder;
    ASSERT_TRUE(controller->executeCommand(owner, nullptr));
    ASSERT_EQ(recorder.entries.size(), 1u);
    EXPECT_EQ(recorder.entries[0].source, 11);
    EXPECT_FALSE(recorder.entries[0].details->needsRebuild);
    EXPECT_EQ(triple(front->getHandlePoint()), (Triple{1.0, 2.0, 3.0}));
    EXPECT_TRUE(front->isDisplayUnitsChosen());
    EXPECT_EQ(owner->getChangeSource(), eElementChangeSource::ecsBoardInDrawer);
}

TEST_F(UpdateCommandsTest, WorkerFactoriesInstallOneWorkerAndRefuseUnknownKinds)
{
    CUpdateBoardInObjectCmd board(*drawerBoard());
    board.createProvider(ItemKind::BoardInAssembly);
    EXPECT_FALSE(board.hasProvider()) << "kind 6 has no worker here";
    EXPECT_EQ(board.execute(model), nullptr);
    EXPECT_EQ(board.getChangeSource(), eElementChangeSource::ecsNone);
    board.createProvider(ItemKind::BoardInDoor);
    board.createProvider(ItemKind::BoardInDrawer);
    EXPECT_TRUE(board.hasProvider());
    EXPECT_EQ(board.getChangeSource(), eElementChangeSource::ecsBoardInDrawer)
        << "the identifier's kind, whatever kind made the worker";

    CUpdateBoardInObjectColorCmd colour(*drawerBoard());
    colour.createProvider(ItemKind::Assembly);
    EXPECT_FALSE(colour.hasProvider());
    EXPECT_EQ(colour.execute(model), nullptr);

    CUpdateHardwareInObjectCmd hardware;
    hardware.createProvider(ItemKind::HardwareInAssembly);
    EXPECT_FALSE(hardware.hasProvider());
    EXPECT_EQ(hardware.undo(model), nullptr);
    hardware.createProvider(ItemKind::HardwareInDoor);
    EXPECT_EQ(hardware.getChangeSource(), eElementChangeSource::ecsHardwareInDoor);
    hardware.createProvider(ItemKind::HardwareInDrawer);
    EXPECT_EQ(hardware.getChangeSource(), eElementChangeSource::ecsHardwareInDrawer);
}

// The owners share one worker factory; each still names itself in the debug line of a refused kind.
TEST_F(UpdateCommandsTest, RefusedKindsNameTheirOwnCommandInTheDebugLine)
{
    static std::vector<std::string> lines;
    lines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext&, const QString& text)
        {
            if (type == QtDebugMsg)
                lines.push_back(text.toStdString());
        });
    CUpdateBoardInObjectCmd board(*drawerBoard());
    board.createProvider(ItemKind::BoardInAssembly);
    CUpdateBoardInObjectColorCmd colour(*drawerBoard());
    colour.createProvider(ItemKind::DoorInAssembly);
    CUpdateHardwareInObjectCmd hardware;
    hardware.createProvider(ItemKind::HardwareInAssembly);
    qInstallMessageHandler(previous);
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "Fatal error! CUpdateBoardInObjectCmd constructor: unknown element type in parameter",
                  "Fatal error! CUpdateBoardInObjectColorCmd constructor: unknown element type in parameter",
                  "Fatal error! CUpdateHardwareInObjectCmd constructor: unknown element type in parameter"}));
}

TEST_F(UpdateCommandsTest, HardwareIsFoundOnlyWhereItsCommandLooks)
{
    // The assembly's hardware command does not reach the door's Handle (key 0 is the Hinge).
    CUpdateHardwareCommand inAssembly;
    inAssembly.values().copyFrom(*f.handle);
    inAssembly.setAssemblyId(0);
    inAssembly.setItemId(0);
    inAssembly.setChangeSource(eElementChangeSource::ecsHardwareInAssembly);
    inAssembly.values().name = "Knob";
    inAssembly.execute(model);
    EXPECT_EQ(f.hinge->getName(), "Knob");
    EXPECT_EQ(f.handle->getName(), "Handle");

    CUpdateHardwareInObjectCmd owner;
    owner.values().copyFrom(*f.handle);
    owner.values().name = "Pull";
    owner.setAssemblyId(0);
    owner.setHardwareId(0);
    owner.createProvider(ItemKind::HardwareInDoor);
    ActionDetails* missing = owner.execute(model);
    EXPECT_EQ(missing->action, ActionDetails::NoAction) << "container id -1 finds no door";
    EXPECT_EQ(missing->getItemIdentifier(), nullptr);
    owner.setContainerId(0);
    ActionDetails* found = owner.execute(model);
    EXPECT_EQ(found->action, ActionDetails::Updated);
    EXPECT_EQ(*found->getItemIdentifier(),
              ItemIdentifier::makeThreeLevels(0, 0, 0, ItemKind::HardwareInDoor));
    EXPECT_EQ(f.handle->getName(), "Pull");
    owner.undo(model);
    EXPECT_EQ(f.handle->getName(), "Handle");
}

TEST_F(UpdateCommandsTest, DoorCommandWithTheDoorsValuesNeedsNoRebuild)
{
    std::unique_ptr<CUpdateDoorCommand> same(doorCommand(*f.door));
    EXPECT_FALSE(same->execute(model)->needsRebuild);
    std::unique_ptr<CUpdateDoorCommand> turned(doorCommand(*f.door));
    turned->values().rotationAngle = 90.0;
    EXPECT_TRUE(turned->execute(model)->needsRebuild);
    std::unique_ptr<CUpdateDoorCommand> gone(doorCommand(*f.door));
    gone->setItemId(7);
    EXPECT_EQ(gone->execute(model)->action, ActionDetails::NoAction);
}

TEST_F(UpdateCommandsTest, BoardDetailsKeepTheEdgeTheyFirstUsedAndCanLeaveTheSizeAlone)
{
    CBoard* side = cabinetBoard(0);
    const int firstEdgeKey = side->CEdgeMixinCollection::getKeyAt(0);
    side->CEdgeMixinCollection::setCurrentId(firstEdgeKey);

    CUpdateBoardDetailsCommand details(false, -1);
    details.setIdentifier(ItemIdentifier::makeTwoLevels(0, 0, ItemKind::BoardInAssembly));
    details.setName("");
    details.contouring().setContourType(kindValue(eContouringType::Cove));
    details.contouring().setParameters({3.0, 4.0});
    details.joinery().setJoineryType(kindValue(JoineryType::Butt));
    const Triple location = triple(side->getLocation());
    const Triple dimensions = triple(side->getDimensions());
    const int thickness = side->getThicknessDirection();
    EXPECT_TRUE(details.execute(model)->needsRebuild);
    EXPECT_EQ(details.getEdgeId(), firstEdgeKey);
    EXPECT_EQ(side->getName(), "") << "an empty details name is written";
    EXPECT_EQ(triple(side->getLocation()), location);
    EXPECT_EQ(triple(side->getDimensions()), dimensions);
    EXPECT_EQ(side->getThicknessDirection(), thickness);
    CEdge* edge = side->CEdgeMixinCollection::getById(firstEdgeKey);
    ASSERT_NE(edge->getContouring(false), nullptr);
    EXPECT_EQ(edge->getContouring(false)->contouringType(), eContouringType::Cove);
    EXPECT_EQ(edge->getJoinery(false)->joineryType(), JoineryType::Butt);

    // Another edge becomes current; undo still goes back to the first one.
    const int secondEdgeKey = side->CEdgeMixinCollection::getKeyAt(1);
    side->CEdgeMixinCollection::setCurrentId(secondEdgeKey);
    details.undo(model);
    EXPECT_EQ(side->getName(), "Side");
    EXPECT_EQ(edge->getContouring(false)->contouringType(), eContouringType::None)
        << "the attached record stays, emptied";
    EXPECT_TRUE(edge->getContouring(false)->getParameters() == CContouring().getParameters());
    EXPECT_EQ(side->CEdgeMixinCollection::getById(secondEdgeKey)->getContouring(false), nullptr);
}

TEST_F(UpdateCommandsTest, SlantedBoardIsConvertedOnceAndItsSlantSwappedAfterwards)
{
    CBoard* side = cabinetBoard(0);
    auto* slanting = new CSlantingData;
    slanting->setParameterA(0.25);
    side->setSlantingData(slanting);
    ASSERT_TRUE(side->hasNonZeroSlant());

    CUpdateBoardCommand command(*side, 0, 0);
    command.values().slantAdjustmentPending = true;
    command.values().dimensions[1] = 1500.0;
    command.execute(model);
    const double converted = side->getSlantingData()->getParameterA();
    command.undo(model);
    EXPECT_FLOAT_EQ(static_cast<float>(side->getSlantingData()->getParameterA()), 0.25f);
    command.execute(model);
    EXPECT_FLOAT_EQ(static_cast<float>(side->getSlantingData()->getParameterA()),
                    static_cast<float>(converted));
    EXPECT_FALSE(command.values().slantAdjustmentPending) << "the conversion happens once";
}

namespace
{
std::string describePoint(const CControlPoint* p)
{
    std::ostringstream out;
    out << std::setprecision(17);
    if (p)
        out << " (" << p->getX() << "," << p->getY() << " t " << p->hasTangent1() << p->hasTangent2() << " "
            << p->getTangent1X() << "," << p->getTangent1Y() << " " << p->getTangent2X() << ","
            << p->getTangent2Y() << ")";
    return out.str();
}

// Everything a slanted board's shape is made of, at full precision.
std::string describeSlantedShape(const CBoard& board)
{
    std::ostringstream out;
    out << std::setprecision(17);
    for (int i = 0; i < 3; ++i)
        out << board.getLocation()[i] << " " << board.getDimensions()[i] << " ";
    out << "\noutline";
    for (int i = 0; i < board.CEdgeMixinCollection::getCount(); ++i)
        out << describePoint(board.getEdgeStartPoint(i));
    const CSlantingData* data = board.getSlantingData();
    if (!data)
        return out.str();
    out << "\nnot slanted";
    for (const auto& entry : data->getCollection().items())
        out << describePoint(dynamic_cast<const CNonslantedControlPoint*>(entry.second)->getControlPoint());
    out << "\nreference " << data->getReferenceDimension0() << " " << data->getReferenceDimension1() << " "
        << data->getReferenceDimension2() << " mode " << data->getModeFlags() << " slant "
        << data->getParameterA() << " " << data->getParameterB() << " box";
    for (int i = 0; i < 3; ++i)
        out << " " << data->getBoxMinimum()[i] << ".." << data->getBoxMaximum()[i];
    return out.str();
}

// A slant as the slant command leaves it: the outline's second edge risen by 4 and the box the slant
// tool reported, neither of them what the model rebuilds from the slant.
void slantAsTheToolLeftIt(CBoard& board)
{
    auto* slanting = new CSlantingData;
    for (int i = 0; i < board.CEdgeMixinCollection::getCount(); ++i)
    {
        auto* point = new CNonslantedControlPoint;
        point->setIndex(i);
        point->setControlPoint(dynamic_cast<CControlPoint*>(board.getEdgeStartPoint(i)->clone(true, false)));
        slanting->CNonslantedControlPointMixinCollection::add(point);
    }
    const double* d = board.getDimensions();
    slanting->setReferenceDimension0(d[0]);
    slanting->setReferenceDimension1(d[1]);
    slanting->setReferenceDimension2(d[2]);
    slanting->setModeFlags(1);
    slanting->setParameterA(4.0);
    slanting->setBox(Ogre::AxisAlignedBox(0.0f, 0.0f, 0.0f, 5.0f, 1.0f, 19.0f));
    board.setSlantingData(slanting);
    for (int i : {1, 2})
        board.getEdgeStartPoint(i)->setX(board.getEdgeStartPoint(i)->getX() + 4.0);
}

struct SlantedUpdate
{
    const char* name;
    std::function<ICommand*(CBoard&)> make;
};
} // namespace

// A resize of a slanted board rebuilds its outline and box from the slant. Its undo (also when the
// controller refuses the step) gives back the shape the board had, and its redo the shape of the first
// run, whatever the rebuild would make of them.
TEST_F(UpdateCommandsTest, UndoAndRedoGiveASlantedBoardBackItsOwnShape)
{
    const SlantedUpdate cases[] = {
        {"board update moving it",
         [](CBoard& board)
         {
             auto* command = new CUpdateBoardCommand(board, 0, 2);
             command->values().location[0] += 5.0;
             return static_cast<ICommand*>(command);
         }},
        {"board update widening it",
         [](CBoard& board)
         {
             auto* command = new CUpdateBoardCommand(board, 0, 2);
             command->values().dimensions[0] += 40.0;
             return static_cast<ICommand*>(command);
         }},
        {"board details moving and widening it",
         [](CBoard& board)
         {
             auto* command = new CUpdateBoardDetailsCommand(true, -1);
             command->setIdentifier(ItemIdentifier::makeTwoLevels(0, 2, ItemKind::BoardInAssembly));
             const double location[3] = {board.getLocation()[0] + 5.0, board.getLocation()[1],
                                         board.getLocation()[2]};
             const double dimensions[3] = {board.getDimensions()[0] + 40.0, board.getDimensions()[1],
                                           board.getDimensions()[2]};
             command->setLocation(location);
             command->setDimensions(dimensions);
             command->setName(board.getName());
             return static_cast<ICommand*>(command);
         }},
    };
    for (const SlantedUpdate& c : cases)
    {
        SCOPED_TRACE(c.name);
        controller->newModel();
        f = install();
        model = controller->getModel();
        CBoard* board = cabinetBoard(2);
        slantAsTheToolLeftIt(*board);
        ASSERT_TRUE(board->hasNonZeroSlant());
        const std::string before = describeSlantedShape(*board);

        std::unique_ptr<ICommand> command(c.make(*board));
        command->execute(model);
        const std::string after = describeSlantedShape(*board);
        ASSERT_NE(after, before);
        command->undo(model);
        EXPECT_EQ(describeSlantedShape(*board), before);
        command->execute(model);
        EXPECT_EQ(describeSlantedShape(*board), after);
        command->undo(model);
        EXPECT_EQ(describeSlantedShape(*board), before);
    }
}
