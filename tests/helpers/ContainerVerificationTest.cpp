// The verifications of assemblies, doors, drawers, hardware items and projects, with their exact
// messages, and the contents checks behind them.
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CHardware.h"
#include "model/CModel.h"
#include "model/CProject.h"
#include "model/CSlantingData.h"
#include "model/CWall.h"
#include "model/ContainerContents.h"
#include "model/ModelHooks.h"

#include <gtest/gtest.h>

#include <list>
#include <stdexcept>
#include <string>

namespace
{
using Messages = std::list<std::string>;

void setBox(IEntity* entity, const double location[3], const double dimensions[3])
{
    if (auto* board = dynamic_cast<CBoard*>(entity))
    {
        board->setLocation(location);
        board->setDimensions(dimensions);
    }
    else if (auto* assembly = dynamic_cast<CAssembly*>(entity))
    {
        assembly->setLocation(location);
        assembly->setDimensions(dimensions);
    }
    else if (auto* door = dynamic_cast<CDoor*>(entity))
    {
        door->setLocation(location);
        door->setDimensions(dimensions);
    }
    else if (auto* hardware = dynamic_cast<CHardware*>(entity))
    {
        hardware->setLocation(location);
        hardware->setDimensions(dimensions);
    }
}

// A 2000 x 3000 x 600 project "Kitchen", current in the program's model, holding the 720 x 600 x 560
// assembly "Cabinet" at width 100, depth 10.
class ContainerVerificationTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        project = new CProject;
        project->setName("Kitchen");
        const double size[3] = {2000.0, 3000.0, 600.0};
        project->setSize(size);
        model.setProject(project);
        modelhooks::installCurrentModel([this]() { return &model; });
        assembly = new CAssembly;
        assembly->setName("Cabinet");
        const double location[3] = {0.0, 100.0, 10.0};
        const double dimensions[3] = {720.0, 600.0, 560.0};
        setBox(assembly, location, dimensions);
        project->CAssemblyMixinCollection::add(assembly);
    }
    void TearDown() override { modelhooks::installCurrentModel({}); }

    Messages verify(IVerifiable& entity, IEntity* parent, ItemKind kind)
    {
        Messages messages;
        result = entity.verify(parent, nullptr, kind, &messages);
        return messages;
    }

    CModel model;
    CProject* project = nullptr;
    CAssembly* assembly = nullptr;
    bool result = false;
};
} // namespace

TEST_F(ContainerVerificationTest, AssemblyBoundaryWallsAndContents)
{
    EXPECT_TRUE(verify(*assembly, project, ItemKind::Assembly).empty());
    EXPECT_TRUE(result);

    const double outside[3] = {0.0, 2500.0, 10.0};
    const double size[3] = {720.0, 600.0, 560.0};
    setBox(assembly, outside, size);
    EXPECT_EQ(verify(*assembly, project, ItemKind::Assembly),
              Messages{"Assembly \"Cabinet\" does not fit into the boundary of the current project."});
    EXPECT_FALSE(result);

    // A wall along the room's edge at depth 0 stands outside the room: a cabinet flush against it, or
    // half a unit off, goes in. A wall standing in the room is a strip 2 wide centred on its line.
    auto* wall = new CWall;
    wall->setEndWidth(3000.0);
    project->CWallMixinCollection::add(wall);
    auto* inner = new CWall;
    inner->setStartDepth(590.0);
    inner->setEndWidth(3000.0);
    inner->setEndDepth(590.0);
    project->CWallMixinCollection::add(inner);
    const struct
    {
        const char* where;
        double front;
        bool accepted;
    } rows[] = {{"flush against the edge wall", 0.0, true},
                {"half a unit off the edge wall", 0.5, true},
                {"touching the inner wall's strip", 29.0, true},
                {"half a unit into the inner wall's strip", 29.5, false}};
    for (const auto& row : rows)
    {
        const double at[3] = {0.0, 100.0, row.front};
        setBox(assembly, at, size);
        const Messages messages = verify(*assembly, project, ItemKind::Assembly);
        EXPECT_EQ(result, row.accepted) << row.where;
        if (!row.accepted)
        {
            EXPECT_EQ(messages, Messages{"Assembly \"Cabinet\" intersects walls of the current project."})
                << row.where;
        }
    }
    const double clear[3] = {0.0, 100.0, 10.0};
    // Made narrower than its board: refused only because the dimensions were changed.
    setBox(assembly, clear, size);
    auto* board = new CBoard;
    const double boardAt[3] = {0.0, 0.0, 0.0};
    const double boardSize[3] = {18.0, 500.0, 300.0};
    setBox(board, boardAt, boardSize);
    assembly->CBoardMixinCollection::add(board);
    const double narrower[3] = {720.0, 400.0, 560.0};
    assembly->setDimensions(narrower);
    EXPECT_EQ(
        verify(*assembly, project, ItemKind::Assembly),
        Messages{
            "Assembly \"Cabinet\" dimensions can't be less than its contents. Resizement calculations are "
            "done from the origin point."});
    assembly->setDimensions(narrower); // unchanged now
    EXPECT_TRUE(verify(*assembly, project, ItemKind::Assembly).empty());
}

TEST_F(ContainerVerificationTest, DoorDrawerAndHardwareMessages)
{
    auto* door = new CDoor;
    door->setName("Front");
    auto* drawer = new CDrawer;
    drawer->setName("Top");
    assembly->CDoorMixinCollection::add(door);
    assembly->CDrawerMixinCollection::add(drawer);
    const double inside[3] = {0.0, 0.0, 0.0};
    const double doorSize[3] = {700.0, 600.0, 18.0};
    setBox(door, inside, doorSize);
    EXPECT_TRUE(verify(*door, assembly, ItemKind::DoorInAssembly).empty());
    const double past[3] = {30.0, 0.0, 0.0};
    setBox(door, past, doorSize);
    EXPECT_EQ(verify(*door, assembly, ItemKind::DoorInAssembly),
              Messages{"Door \"Front\" does not fit into the boundary of the current Assembly."});
    drawer->setLocation(past);
    drawer->setDimensions(doorSize);
    EXPECT_EQ(verify(*drawer, assembly, ItemKind::DrawerInAssembly),
              Messages{"Drawer \"Top\" does not fit into the boundary of the current Assembly."});

    setBox(door, inside, doorSize);
    auto* panel = new CBoard;
    const double panelSize[3] = {700.0, 600.0, 18.0};
    setBox(panel, inside, panelSize);
    door->CBoardMixinCollection::add(panel);
    const double smaller[3] = {600.0, 600.0, 18.0};
    door->setDimensions(smaller);
    EXPECT_EQ(verify(*door, assembly, ItemKind::DoorInAssembly),
              Messages{"Door \"Front\" dimensions can't be less than its contents."});

    // Hardware in the door: the fit message names the door it stands in.
    auto* knob = new CHardware;
    knob->setName("Knob");
    door->CHardwareMixinCollection::add(knob);
    const double knobAt[3] = {590.0, 0.0, 0.0};
    const double knobSize[3] = {20.0, 20.0, 20.0};
    setBox(knob, knobAt, knobSize);
    EXPECT_EQ(verify(*knob, door, ItemKind::HardwareInDoor),
              Messages{"Hardware \"Knob\" does not fit into the boundary of the current Door."});
    Messages messages;
    EXPECT_THROW(knob->verify(door, nullptr, ItemKind::Assembly, &messages), std::logic_error);
}

// A handle stands out of its door's face (one 30 mm proud of an 18 mm door used to be refused); it
// still has to meet the door and stay inside its height and width.
TEST_F(ContainerVerificationTest, HardwareMayStandOutOfItsDoorsFace)
{
    auto* door = new CDoor;
    door->setName("Front");
    assembly->CDoorMixinCollection::add(door);
    const double origin[3] = {0.0, 0.0, 0.0};
    const double doorSize[3] = {700.0, 600.0, 18.0};
    setBox(door, origin, doorSize);
    auto* handle = new CHardware;
    handle->setName("Handle");
    door->CHardwareMixinCollection::add(handle);
    const double handleSize[3] = {128.0, 20.0, 30.0};
    struct Case
    {
        double location[3];
        bool fits;
    };
    const Case cases[] = {
        {{300.0, 500.0, 18.0}, true},   // on the front face, standing out by 30
        {{300.0, 500.0, 10.0}, true},   // set into the face
        {{300.0, 500.0, -30.0}, true},  // on the back face
        {{300.0, 500.0, 18.5}, false},  // off the face, in the air
        {{300.0, 590.0, 18.0}, false},  // past the door's edge
        {{600.0, 500.0, 18.0}, false},  // past the door's top
    };
    for (const Case& c : cases)
    {
        setBox(handle, c.location, handleSize);
        EXPECT_EQ(verify(*handle, door, ItemKind::HardwareInDoor).empty(), c.fits) << c.location[2];
    }
    // In an assembly hardware stays inside.
    auto* hinge = new CHardware;
    hinge->setName("Hinge");
    assembly->CHardwareMixinCollection::add(hinge);
    const double atFront[3] = {0.0, 0.0, 540.0};
    setBox(hinge, atFront, handleSize);
    EXPECT_EQ(verify(*hinge, assembly, ItemKind::HardwareInAssembly),
              Messages{"Hardware \"Hinge\" does not fit into the boundary of the current Assembly."});

    // The door may then be resized around the handle that stands out of it.
    const double onFace[3] = {300.0, 500.0, 18.0};
    setBox(handle, onFace, handleSize);
    const double taller[3] = {710.0, 600.0, 18.0};
    door->setDimensions(taller);
    EXPECT_TRUE(verify(*door, assembly, ItemKind::DoorInAssembly).empty());
}

TEST_F(ContainerVerificationTest, ProjectEnclosesItsAssemblies)
{
    EXPECT_TRUE(verify(*project, nullptr, ItemKind::Project).empty());
    const double size[3] = {2000.0, 500.0, 600.0};
    project->setSize(size);
    EXPECT_EQ(verify(*project, nullptr, ItemKind::Project),
              Messages{"Project \"Kitchen\" dimensions can't be less than its contents."});
    project->CAssemblyMixinCollection::getCollection().clear();
    EXPECT_TRUE(verify(*project, nullptr, ItemKind::Project).empty());
}

TEST_F(ContainerVerificationTest, SlantedBoardsMayStickOutByTheTolerance)
{
    auto* board = new CBoard;
    auto* slanting = new CSlantingData;
    slanting->setParameterA(20.0);
    board->setSlantingData(slanting);
    assembly->CBoardMixinCollection::add(board);
    const double size[3] = {18.0, 500.0, 300.0};
    const double slightly[3] = {0.0, 100.0005, 0.0};
    setBox(board, slightly, size);
    EXPECT_TRUE(containercontents::boardFitsAssembly(*assembly, *board));
    const double beyond[3] = {0.0, 100.002, 0.0};
    setBox(board, beyond, size);
    EXPECT_FALSE(containercontents::boardFitsAssembly(*assembly, *board));
}
