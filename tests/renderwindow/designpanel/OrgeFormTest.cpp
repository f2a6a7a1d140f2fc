// The design panel on a running engine: the kitchen loaded into the scene, every kind of command with
// its undo and redo compared with the scene built afresh from the model, and picks.
#include "KitchenScene.h"
#include "ViewsTestSupport.h"

#include "commands/AttributeActionDetails.h"
#include "commands/CChangeShapeCommand.h"
#include "commands/CCloneAndMirrorObjectCommand.h"
#include "commands/CCloneHole.h"
#include "commands/CCloneObjectCommand.h"
#include "commands/CDeleteObjectCommand.h"
#include "commands/CInsertHole.h"
#include "commands/CInsertObjectCommand.h"
#include "commands/CMergeAssembliesCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CRotateItemCommand.h"
#include "commands/CSlantCommand.h"
#include "commands/CUpdateBoardColorCommand.h"
#include "commands/CUpdateBoardCommand.h"
#include "commands/CUpdateHole.h"
#include "commands/HoleCommands.h"
#include "commands/IController.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CContouring.h"
#include "model/CDimensionDrawing.h"
#include "model/CDimensionLine.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CEdge.h"
#include "model/CHardware.h"
#include "model/CHole.h"
#include "model/CJoinery.h"
#include "model/CProject.h"
#include "model/CSurface.h"
#include "model/CWall.h"
#include "model/EditingLevel.h"
#include "model/IModel.h"
#include "model/SceneBoardLookup.h"
#include "renderwindow/boardshape/BoardShape.h"
#include "renderwindow/designpanel/OrgeForm.h"
#include "renderwindow/dimensioning/ViewDimensioningCoordinator.h"
#include "renderwindow/engine/SelectionManager.h"
#include "renderwindow/geometry/EdgeProfile.h"
#include "renderwindow/geometry/OuterContour.h"
#include "renderwindow/scene/Assembly.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/scene/BoardOutlineEdits.h"
#include "renderwindow/scene/Project.h"
#include "renderwindow/scene/SceneHooks.h"
#include "renderwindow/scene/SceneRegistry.h"
#include "renderwindow/slantinggui/SlantRecords.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"
#include "renderwindow/views/ViewOverlays.h"

#include <OGRE/Ogre.h>

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <iomanip>
#include <map>
#include <sstream>

namespace
{
// One line per scene node: identifier, parent, kind, transform and, for boards, mesh and material.
std::string describe(Object* node, const std::string& parent)
{
    // Two nodes are equal for these tests when their texts are equal, so whatever is left out here
    // goes unnoticed by the undo and redo comparisons. A property that commands start to change
    // has to be added to this text to be covered.
    ItemIdentifier id;
    const bool known = SceneRegistry::getInstance().findIdentifier(node, id);
    std::ostringstream out;
    const std::string key = known ? id.keyText() : "?";
    // Position and size are written with the stream's default of six significant digits, so
    // rounding noise beyond that does not make two scenes differ.
    out << key << " in " << parent << " kind " << objectKindBits(node->getObjectKind()) << " at "
        << node->getPosition() << " size " << node->getSize();
    if (auto* board = dynamic_cast<Board*>(node))
    {
        // The control points come from the outline that the board node holds, not from the model,
        // so an outline edit replayed wrongly on the node shows up against a fresh build. The box
        // is still written with default precision; the two fixed decimals start with the outline,
        // where 100.001 and 100.004 both read 100.00.
        OuterContour& outline = board->getOuterContour();
        out << " orientation " << kindValue(board->getOrientation()) << " vertices "
            << scenetest::vertexCount(*board) << " edges " << outline.getControlPointCount() << " holes "
            << board->getSurfaceHoleCount() << " slanted " << board->isSlanted(true) << " box "
            << board->getShape().getBoundingBox(true) << " outline" << std::fixed << std::setprecision(2);
        // An edge that is missing gives -1 holes, which keeps it apart from an edge that exists
        // and has 0 holes.
        for (int k = 0; k < outline.getControlPointCount(); ++k)
            out << " (" << outline.getControlPoint(k)->point.x << "," << outline.getControlPoint(k)->point.y
                << ") holes " << (outline.getEdge(k) ? outline.getEdge(k)->getHoleCount() : -1);
        // Each sub-entity adds its material name, so a changed colour and a changed number of mesh
        // parts both alter the text. A board without an entity adds nothing here, which still
        // differs from one that has materials.
        if (Ogre::Entity* entity = board->getEntity())
            for (unsigned i = 0; i < entity->getNumSubEntities(); ++i)
                out << " material " << entity->getSubEntity(i)->getMaterialName();
    }
    return out.str();
}

void collect(Object* node, const std::string& parent, std::map<std::string, std::string>& out)
{
    // Walks the tree depth first. The node passed in is not listed itself, only what hangs below
    // it, which is why the project node does not count as an item.
    for (Object* child : node->getChildren())
    {
        // A child that the registry does not know is skipped together with everything below it,
        // because the recursion comes after this test. Registered items under such a child would
        // then show as too few nodes in the count checks.
        ItemIdentifier id;
        if (!SceneRegistry::getInstance().findIdentifier(child, id))
            continue;
        const std::string line = describe(child, parent);
        // The map keeps the first line when an identifier comes twice. The check is not fatal, so
        // the walk goes on and reports further duplicates too.
        EXPECT_TRUE(out.emplace(id.keyText(), line).second) << "two nodes for " << id.keyText();
        collect(child, id.keyText(), out);
    }
}

template <typename T> int countBoardsAndHardware(const T& container)
{
    // The collection has to be named in the call, because the containers inherit several
    // collections that each have a getCount.
    int count = container.CBoardMixinCollection::getCount();
    // A piece of hardware is a node of its own and its boards are further nodes. A container with
    // 2 boards and one piece of hardware made of 3 boards gives 2 + 1 + 3 = 6; the container
    // itself is added by the caller.
    for (int h = 0; h < container.CHardwareMixinCollection::getCount(); ++h)
        count += 1 + container.CHardwareMixinCollection::getAt(h, nullptr)->CBoardMixinCollection::getCount();
    return count;
}

int countModelItems(const CProject& project)
{
    // The number of nodes the scene should have, worked out from the model alone. Holes, edges and
    // dimension lines are left out because they are not nodes in the tree.
    int count = 0;
    for (int a = 0; a < project.CAssemblyMixinCollection::getCount(); ++a)
    {
        const CAssembly* assembly = project.CAssemblyMixinCollection::getAt(a, nullptr);
        count += 1 + countBoardsAndHardware(*assembly);
        for (int d = 0; d < assembly->CDoorMixinCollection::getCount(); ++d)
            count += 1 + countBoardsAndHardware(*assembly->CDoorMixinCollection::getAt(d, nullptr));
        for (int d = 0; d < assembly->CDrawerMixinCollection::getCount(); ++d)
            count += 1 + countBoardsAndHardware(*assembly->CDrawerMixinCollection::getAt(d, nullptr));
    }
    return count;
}

// Each test drives the one global controller and looks at what the panel made of it. The main
// check compares the scene that followed the changes step by step with a scene rebuilt from the
// same model, so no expected node lists have to be kept by hand.
class DesignPanel : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // A fatal failure here makes the test framework skip the test body but still run TearDown,
        // where resetting the empty form pointer does no harm.
        ASSERT_NE(m_engine.engine(), nullptr);
        // The fixture is set up anew for every test in the same process, so these installers are
        // called repeatedly and must stand that.
        installControllerHooks();
        installSceneHooks();
        // As the program does: the title overlays that draw dimension lines, and the in-view editors.
        installViewOverlays();
        OrgeForm::install();
        m_form = std::make_unique<OrgeForm>(nullptr);
        m_form->resize(1200, 800);
    }

    void show()
    {
        // Processing the events delivers the pending show and resize before the test goes on.
        // Tests that look only at nodes do not call this and run with a hidden panel.
        m_form->show();
        QApplication::processEvents();
    }

    void TearDown() override
    {
        // The controller outlives the test, so the kitchen is replaced here rather than left for
        // the next one. It is done while the panel still exists, as the panel's nodes were built
        // from that model.
        getController()->newModel();
        m_form.reset();
    }

    // The kitchen, or its first few cabinets.
    CProject* loadKitchen(int cabinets = scenetest::KitchenAssemblies)
    {
        IController* controller = getController();
        // The order matters: the scene is emptied while the old project is still in the model,
        // then the project is exchanged, then its own attributes are announced, and only the last
        // notification builds the item nodes.
        controller->notifyModelChanged(eElementChangeSource::ecsModelReplaced, nullptr);
        // After release no smart pointer here holds the project. The pointer returned to the test
        // is borrowed and is good only as long as the model keeps this project.
        CProject* project = scenetest::makeKitchenModel(cabinets).release();
        controller->getModel()->setProject(project);
        controller->notifyModelChanged(eElementChangeSource::ecsProject, nullptr);
        // Only the building of the nodes is timed, not the making of the model. The value is
        // printed by one test and has no limit set on it.
        auto t0 = std::chrono::steady_clock::now();
        controller->notifyModelChanged(eElementChangeSource::ecsProjectLoaded, nullptr);
        m_loadSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        return project;
    }

    std::map<std::string, std::string> snapshot()
    {
        // Keyed by identifier text, so the order of the children plays no part and two snapshots
        // can be compared as whole maps.
        std::map<std::string, std::string> nodes;
        collect(m_form->getProjectNode(), "project", nodes);
        return nodes;
    }

    // The scene the panel holds now against the scene built afresh from the model.
    void expectSceneAsBuiltAfresh(const std::string& step)
    {
        // This has to be taken before the next notification empties the scene. The rebuild also
        // means that every node pointer a test got earlier is stale after this method; look nodes
        // up again by identifier.
        const std::map<std::string, std::string> followed = snapshot();
        getController()->notifyModelChanged(eElementChangeSource::ecsModelReplaced, nullptr);
        // Without an empty scene in between, the second snapshot could show the old nodes again
        // and the comparison would prove nothing.
        EXPECT_TRUE(m_form->getProjectNode()->getChildren().empty()) << step;
        getController()->notifyModelChanged(eElementChangeSource::ecsProjectLoaded, nullptr);
        const std::map<std::string, std::string> fresh = snapshot();
        // The loop below goes through the fresh nodes only, so a node that should have gone is
        // caught here: with A, B and C followed and A and B fresh, the loop alone would pass.
        EXPECT_EQ(followed.size(), fresh.size()) << step;
        // Guards against an item that both scenes leave out alike, which comparing the two with
        // each other cannot reveal.
        EXPECT_EQ(int(fresh.size()), countModelItems(*getController()->getModel()->getProject())) << step;
        for (const auto& [key, line] : fresh)
        {
            auto found = followed.find(key);
            ASSERT_NE(found, followed.end()) << step << ": missing " << line;
            EXPECT_EQ(found->second, line) << step;
        }
    }

    void runWithUndoRedo(ICommand* command, const std::string& step)
    {
        // The command pointer is used for the one execution only; undo and redo go through the
        // controller's own history.
        runWithUndoRedo(
            [command](std::list<std::string>& messages)
            { return getController()->executeCommand(command, &messages); },
            step);
    }

    // execute runs one undoable step through the controller.
    void runWithUndoRedo(const std::function<bool(std::list<std::string>&)>& execute, const std::string& step)
    {
        IController* controller = getController();
        std::list<std::string> messages;
        // When the step fails the method returns before Undo, which would otherwise take back some
        // earlier step and blur the report.
        ASSERT_TRUE(execute(messages)) << step << ": " << (messages.empty() ? "" : messages.front());
        expectSceneAsBuiltAfresh(step + " executed");
        // One Undo and one Redo must cover the whole step, so a step made of several commands has
        // to enter the history as a single entry. The step ends redone, and the next step in a
        // test starts from that state.
        controller->Undo();
        expectSceneAsBuiltAfresh(step + " undone");
        controller->Redo();
        expectSceneAsBuiltAfresh(step + " redone");
    }

    double m_loadSeconds = 0;
    // Declared before the form so that it is destroyed after it; the panel's views need the engine
    // until they are gone.
    viewstest::ViewsEngine m_engine;
    std::unique_ptr<OrgeForm> m_form;
};
} // namespace

TEST_F(DesignPanel, TheKitchenLoadsAsOneNodePerItemWithTheModelsBoxes)
{
    show();
    CProject* project = loadKitchen();
    std::cout << "kitchen built and first drawn by the panel in " << m_loadSeconds << " s" << std::endl;

    const std::map<std::string, std::string> nodes = snapshot();
    // The first check counts the items in the model, the second works from the kitchen's
    // constants. Together they also catch a kitchen that was itself built with items too many or
    // too few.
    EXPECT_EQ(int(nodes.size()), countModelItems(*project));
    EXPECT_EQ(int(nodes.size()), scenetest::KitchenAssemblies * (1 + scenetest::KitchenBoardsPerAssembly));

    // Boxes in scene axes: (width, depth, height) of the model's (height, width, depth).
    const CAssembly* assembly = project->CAssemblyMixinCollection::getAt(3, nullptr);
    ItemIdentifier id;
    ASSERT_TRUE(assembly->makeIdentifier(&id));
    Object* node = SceneRegistry::getInstance().findObject(id);
    ASSERT_NE(node, nullptr);
    // The cabinet at index 3 stands at 3 * 650 = 1950 along x. At a width of 600, cabinets set 650
    // apart have a gap of 50 between them.
    EXPECT_EQ(node->getPosition(), Ogre::Vector3(650.0f * 3, 0, 0));
    EXPECT_EQ(node->getSize(), Ogre::Vector3(600, 560, 720));
    const CBoard* shelf = assembly->CBoardMixinCollection::getAt(5, nullptr);
    ASSERT_TRUE(shelf->makeIdentifier(&id));
    Board* board = SceneRegistry::getInstance().findBoard(id);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getParent(), node);
    // The position is relative to the parent cabinet: x is 18, although the cabinet itself stands
    // at 1950.
    EXPECT_EQ(board->getPosition(), Ogre::Vector3(18, 0, 200));
    EXPECT_EQ(board->getOrientation(), ThicknessAxis::Horizontal);
    EXPECT_GT(scenetest::vertexCount(*board), 0u);
    // Boards without a material show the default white.
    EXPECT_EQ(board->getEntity()->getSubEntity(0)->getMaterialName(), OrgeForm::defaultBoardMaterial());
    // The edges and faces are pickable through the registry.
    FaceIdentifier face;
    EXPECT_TRUE(SceneRegistry::getInstance().findFaceIdentifier(board, 2, ItemKind::Edge, face));

    const QImage picture = viewstest::layoutPicture(m_form->getViewLayout());
    // A low bar that tells a drawn picture from a blank one. What it shows is left to the saved
    // image.
    EXPECT_GT(viewstest::drawnShare(picture), 0.01);
    viewstest::saveShot(picture, "designpanel-kitchen.png");
}

// The steps share one scene and each starts from the redone result of the one before, so their
// order counts: the assembly that holds the edited boards is deleted last.
TEST_F(DesignPanel, EveryObjectCommandUndoneAndRedoneLeavesTheSceneAsBuiltAfresh)
{
    CProject* project = loadKitchen(3);
    IModel* model = getController()->getModel();
    CAssembly* assembly = project->CAssemblyMixinCollection::getAt(1, nullptr);
    ItemIdentifier assemblyId;
    ASSERT_TRUE(assembly->makeIdentifier(&assemblyId));
    // The insert below is given no container, so the current item decides where the board goes.
    // The count after it confirms that it was this assembly.
    model->setCurrentItem(assemblyId);
    const int boardsBefore = assembly->CBoardMixinCollection::getCount();

    runWithUndoRedo(new CInsertObjectCommand(ItemKind::BoardInAssembly, "Shelf", nullptr), "insert board");
    EXPECT_EQ(assembly->CBoardMixinCollection::getCount(), boardsBefore + 1);

    CBoard* side = assembly->CBoardMixinCollection::getAt(0, nullptr);
    ItemIdentifier sideId;
    ASSERT_TRUE(side->makeIdentifier(&sideId));
    auto* update = new CUpdateBoardCommand(*side, sideId.path[0], sideId.path[1]);
    update->setItemKind(ItemKind::BoardInAssembly);
    // The new values go into the command, not into the board. In the model the first component is
    // the height, which is z in the scene: the 500 and 20 set here come back as size.z and
    // position.z below.
    update->values().dimensions[0] = 500.0;
    update->values().location[0] = 20.0;
    runWithUndoRedo(update, "update board");
    // Looked up after the step, because the comparisons have rebuilt the scene several times and
    // replaced the node.
    Board* sideNode = SceneRegistry::getInstance().findBoard(sideId);
    ASSERT_NE(sideNode, nullptr);
    EXPECT_EQ(sideNode->getPosition().z, 20.0f);
    EXPECT_EQ(sideNode->getSize().z, 500.0f);

    runWithUndoRedo(new CRotateItemCommand(ItemKind::BoardInAssembly, sideId, 1), "rotate board");

    CBoard* shelf = assembly->CBoardMixinCollection::getAt(4, nullptr);
    shelf->setColor(QColor(200, 30, 30));
    runWithUndoRedo(new CUpdateBoardColorCommand(*shelf), "colour board");

    ItemIdentifier shelfId;
    ASSERT_TRUE(shelf->makeIdentifier(&shelfId));
    // The step ends redone, with the board deleted, so the shelf pointer must not be used from
    // here on.
    runWithUndoRedo(new CDeleteObjectCommand(shelfId), "delete board");
    runWithUndoRedo(new CCloneObjectCommand(assemblyId), "clone assembly");
    runWithUndoRedo(new CInsertObjectCommand(ItemKind::Assembly, "Tall", nullptr), "insert assembly");
    runWithUndoRedo(new CDeleteObjectCommand(assemblyId), "delete assembly");
}

TEST_F(DesignPanel, APickMakesThePickedBoardCurrentThroughACommand)
{
    CProject* project = loadKitchen(3);
    const CAssembly* assembly = project->CAssemblyMixinCollection::getAt(2, nullptr);
    const CBoard* shelf = assembly->CBoardMixinCollection::getAt(6, nullptr);
    ItemIdentifier id;
    ASSERT_TRUE(shelf->makeIdentifier(&id));
    Board* board = SceneRegistry::getInstance().findBoard(id);
    ASSERT_NE(board, nullptr);

    // The pick is handed straight to the panel's slot, without mouse or picture, so the test
    // covers the way from a picked node through the registry to the current item and not the hit
    // test itself.
    SelectionManager::ActionData picked;
    picked.selected[0].push_back(SelectionItem(-1, board, 32));
    m_form->onSelectionChanged(picked);
    EXPECT_EQ(getController()->getModel()->getCurrentIdentifier(), id);
    // A node the registry does not know changes nothing.
    Board stray(static_cast<Object*>(nullptr));
    SelectionManager::ActionData other;
    other.selected[0].push_back(SelectionItem(-1, &stray, 32));
    m_form->onSelectionChanged(other);
    EXPECT_EQ(getController()->getModel()->getCurrentIdentifier(), id);
}

TEST_F(DesignPanel, AHoleChangeIsMirroredOnItsBoardAndAnUnknownBoardChangesNothing)
{
    CProject* project = loadKitchen(2);
    CBoard* shelf =
        project->CAssemblyMixinCollection::getAt(1, nullptr)->CBoardMixinCollection::getAt(5, nullptr);
    ItemIdentifier id;
    ASSERT_TRUE(shelf->makeIdentifier(&id));
    Board* node = SceneRegistry::getInstance().findBoard(id);
    ASSERT_NE(node, nullptr);
    const int holesBefore = node->getSurfaceHoleCount();

    auto* hole = new CHole;
    hole->setName("pin");
    hole->setRound(true);
    hole->setDiameter(5.0);
    hole->setDepth(10.0);
    const double position[3] = {100.0, 100.0, 0.0};
    hole->setPosition(position);
    // The hole goes into the model without a command, so nothing is announced until the
    // notification below. Its identifier is taken after the add, since the path in it starts with
    // the items that hold the hole.
    shelf->CSurfaceMixinCollection::getAt(0, nullptr)->CHoleMixinCollection::add(hole, -1);
    AttributeIdentifier holeId;
    ASSERT_TRUE(hole->makeIdentifier(&holeId));
    AttributeActionDetails details(ActionDetails::Inserted, &holeId);
    getController()->notifyModelChanged(eElementChangeSource::ecsHoleInSurface, &details);
    // This reads through the node pointer from before the change, so the hole has to arrive on the
    // existing board node. The comparison that follows rebuilds the scene, and the pointer is not
    // used after it.
    EXPECT_EQ(node->getSurfaceHoleCount(), holesBefore + 1);
    EXPECT_NE(SceneRegistry::getInstance().findHole(holeId), nullptr);
    expectSceneAsBuiltAfresh("hole inserted");

    // No hole identifier, or a board the scene does not hold: nothing happens.
    const auto before = snapshot();
    getController()->notifyModelChanged(eElementChangeSource::ecsHoleInSurface, nullptr);
    ActionDetails plain(ActionDetails::Inserted, &id);
    getController()->notifyModelChanged(eElementChangeSource::ecsHoleInSurface, &plain);
    AttributeIdentifier stray = holeId;
    stray.path[0] = 4711;
    AttributeActionDetails strayDetails(ActionDetails::Inserted, &stray);
    getController()->notifyModelChanged(eElementChangeSource::ecsHoleInSurface, &strayDetails);
    EXPECT_EQ(snapshot(), before);
}

// The remaining command kinds: inserts of doors, drawers and hardware and of a board into a door, mirror,
// merge, an outline edit and a slant replayed on the scene board, the hole commands on a surface and an
// edge, and dimension lines (which leave the nodes alone but show in the view).
TEST_F(DesignPanel, EveryEditCommandUndoneAndRedoneLeavesTheSceneAsBuiltAfresh)
{
    show();
    CProject* project = loadKitchen(3);
    IController* controller = getController();
    IModel* model = controller->getModel();
    // Looks into the model at the moment of the call. Steps that add or merge assemblies can
    // change what stands at an index, so the steps ask again instead of keeping pointers.
    const auto assemblyAt = [project](int a) { return project->CAssemblyMixinCollection::getAt(a, nullptr); };
    const auto identifierOf = [](const IEntity* entity)
    {
        ItemIdentifier id;
        EXPECT_TRUE(entity && entity->makeIdentifier(&id));
        return id;
    };
    // This assembly and its shelf are kept as pointers through the whole sweep. The steps that
    // mirror and merge whole assemblies therefore name others, by index 0 and 2, and leave this
    // one in place.
    CAssembly* assembly = assemblyAt(1);
    const ItemIdentifier assemblyId = identifierOf(assembly);
    CBoard* shelf = assembly->CBoardMixinCollection::getAt(5, nullptr);
    const ItemIdentifier shelfId = identifierOf(shelf);
    // Commands find their container or board through the current element at the assembly level.
    const auto makeCurrent = [model](const ItemIdentifier& id, EditingLevel level)
    {
        // Steps on whole assemblies use the project level, steps on what is inside one use the
        // assembly level. Level and item are set together, so no step inherits half of the state
        // of an earlier one.
        model->setLevel(level);
        model->setCurrentItem(id);
    };
    const auto run = [controller](ICommand* command)
    { return [controller, command](std::list<std::string>& messages) { return controller->executeCommand(command, &messages); }; };

    // Both parts are functions so that nothing is made too early: prepare sets the current
    // element, then command builds its command from the model as the earlier steps left it, and
    // what it returns carries the command out.
    struct Step
    {
        std::string name;
        std::function<void()> prepare;
        std::function<std::function<bool(std::list<std::string>&)>()> command;
    };
    // Filled when the surface hole is inserted and read by the update, clone and delete steps, so
    // those have to stay behind the insert and the delete has to be the last of them.
    AttributeIdentifier holeId;
    // The order is part of the test. An empty prepare means the step relies on what the one before
    // left behind: the panel board goes into the door that was inserted just before it.
    const std::vector<Step> steps = {
        {"insert door", [&] { makeCurrent(assemblyId, EditingLevel::Assembly); },
         [&] { return run(createInsertObjectCommands<ItemKind::DoorInAssembly>("Door", nullptr)); }},
        {"insert board into the door", [] {},
         [&] { return run(createInsertObjectCommands<ItemKind::BoardInDoor>("Panel", nullptr)); }},
        {"insert drawer", [&] { makeCurrent(assemblyId, EditingLevel::Assembly); },
         [&] { return run(createInsertObjectCommands<ItemKind::DrawerInAssembly>("Drawer", nullptr)); }},
        {"insert hardware", [&] { makeCurrent(assemblyId, EditingLevel::Assembly); },
         [&] { return run(createInsertObjectCommands<ItemKind::HardwareInAssembly>("Handle", nullptr)); }},
        {"mirror board", [&] { makeCurrent(shelfId, EditingLevel::Assembly); },
         [&] { return run(createCloneAndMirrorObjectCommand(shelfId)); }},
        {"mirror assembly", [&] { makeCurrent(assemblyId, EditingLevel::Project); },
         [&] { return run(createCloneAndMirrorObjectCommand(identifierOf(assemblyAt(0)))); }},
        {"merge assemblies", [&] { makeCurrent(assemblyId, EditingLevel::Project); },
         [&] {
             return run(createMergeAssembliesCommand(identifierOf(assemblyAt(0)), identifierOf(assemblyAt(2))));
         }},
        {"outline edit", [&] { makeCurrent(shelfId, EditingLevel::Assembly); },
         [&]
         {
             // The record the outline editor makes for a point put into the middle of edge 1.
             BoardShape shape;
             // The outline is built into a temporary shape from the model's board, so working out
             // the record changes neither the model nor the scene.
             sceneboard::buildShape(*shelf, shape, false);
             OuterContour& outline = shape.getOuterContour();
             // Edge 1 runs from point 1 to point 2, so the new point takes index 2 and the old
             // point 2 moves up. For points (600, 0) and (600, 500) the middle is (600, 250).
             const Ogre::Vector2 middle =
                 (outline.getControlPoint(1)->point + outline.getControlPoint(2)->point) * 0.5f;
             const BoardActionData record = BoardOutlineEdits(outline).makeInsertPointChange(2, middle);
             return run(new CChangeShapeCommand(shelfId, {record}, nullptr));
         }},
        {"slant", [&] { makeCurrent(identifierOf(assembly->CBoardMixinCollection::getAt(6, nullptr)),
                                    EditingLevel::Assembly); },
         [&]
         {
             // A board other than the shelf, whose outline already has an extra point from the
             // step before. The slant is applied to a temporary shape just to obtain the records;
             // the model changes when the command runs.
             CBoard* board = assembly->CBoardMixinCollection::getAt(6, nullptr);
             BoardShape shape;
             sceneboard::buildShape(*board, shape, false);
             shape.applySlanting(1, false, false, false, 3.0f, 0.0f, 0.0f);
             return run(new CSlantCommand(identifierOf(board), slantrecords::fromShape(shape)));
         }},
        {"insert surface hole", [&] { makeCurrent(shelfId, EditingLevel::Assembly); },
         [&]
         {
             auto* pin = new CHole;
             pin->setName("pin");
             pin->setRound(true);
             pin->setDiameter(5.0);
             pin->setDepth(8.0);
             const double position[3] = {150.0, 120.0, 0.0};
             pin->setPosition(position);
             FaceIdentifier face;
             EXPECT_TRUE(shelf->CSurfaceMixinCollection::getAt(1, nullptr)->makeIdentifier(&face));
             CInsertHole* insert = createInsertHoleCommand(face, pin);
             // The surface's own key is the last part of its path. It is kept so that the surface
             // can be found again after the command has run.
             const int surfaceKey = face.path.back();
             // This step does more than run the command: it also notes the identifier of the new
             // hole. The command, key and shelf are captured by value because the enclosing
             // function has returned by the time this is called; holeId is captured by reference
             // because later steps read it.
             return [controller, insert, surfaceKey, &holeId, shelf](std::list<std::string>& messages)
             {
                 if (!controller->executeCommand(insert, &messages))
                     return false;
                 // The new hole is read as the last one in the surface, which relies on the insert
                 // adding at the end.
                 CSurface* surface = shelf->CSurfaceMixinCollection::getById(surfaceKey);
                 CHole* hole = surface->CHoleMixinCollection::getAt(
                     surface->CHoleMixinCollection::getCount() - 1, nullptr);
                 EXPECT_TRUE(hole->makeIdentifier(&holeId));
                 return true;
             };
         }},
        {"update hole", [] {},
         [&]
         {
             // A redo inserts a fresh copy: the hole is found again by its identifier.
             auto* current = dynamic_cast<CHole*>(model->getEntityFromId(&holeId));
             EXPECT_NE(current, nullptr);
             // The new values are set on a copy, so the model's hole keeps its old ones until the
             // command is executed.
             auto* values = dynamic_cast<CHole*>(current->clone(true, true));
             values->setDiameter(8.0);
             const double position[3] = {200.0, 90.0, 0.0};
             values->setPosition(position);
             return run(createUpdateHoleCommand(holeId, values));
         }},
        {"clone hole", [] {},
         [&] { return run(createCloneHoleCommandOffset(holeId)); }},
        {"delete hole", [] {},
         [&]
         {
             // deleteHole carries out its own command and hands none back, so this step cannot go
             // through the run helper. Undo and redo are then tested as for the others.
             return [&](std::list<std::string>&)
             {
                 const int before = controller->canUndo() ? 1 : 0;
                 deleteHole(holeId);
                 return before == 1 && controller->canUndo();
             };
         }},
        {"insert edge hole", [&] { makeCurrent(shelfId, EditingLevel::Assembly); },
         [&]
         {
             auto* dowel = new CHole;
             dowel->setName("dowel");
             dowel->setRound(true);
             dowel->setDiameter(6.0);
             dowel->setDepth(12.0);
             const double position[3] = {9.0, 100.0, 0.0};
             dowel->setPosition(position);
             FaceIdentifier face;
             EXPECT_TRUE(shelf->getEdgeAt(3)->makeIdentifier(&face));
             return run(createInsertHoleCommand(face, dowel));
         }},
    };
    for (const Step& step : steps)
    {
        // Adds the step's name to failures that carry no text of their own, such as those from
        // identifierOf.
        SCOPED_TRACE(step.name);
        step.prepare();
        runWithUndoRedo(step.command(), step.name);
        // A fatal check inside the helper leaves only the helper. Without this test the loop would
        // go on with steps that build on a broken scene.
        if (HasFatalFailure())
            return;
    }
    viewstest::saveShot(viewstest::layoutPicture(m_form->getViewLayout()), "designpanel-sweep.png");

    // Dimension lines: the panel's own slots make the commands; the view shows the model's lines and the
    // nodes stay as they are (a fresh build would leave the view's lines on deleted nodes).
    constexpr int FrontView = 3;
    makeCurrent(assemblyId, EditingLevel::Assembly);
    // The lines need a drawing to go into, so one is made first. Its pointer stays in use below
    // because the following undos and redos take back only lines, not the drawing.
    m_form->onInsertDimDrawing(FrontView);
    ViewDimensioningCoordinator* coordinator = m_form->getDimensioningCoordinator(FrontView);
    ASSERT_NE(coordinator, nullptr);
    ASSERT_EQ(assembly->CDimensionDrawingMixinCollection::getCount(), 1);
    CDimensionDrawing* drawing = assembly->CDimensionDrawingMixinCollection::getAt(0, nullptr);
    const std::map<std::string, std::string> nodes = snapshot();
    const auto expectLinesShown = [&](int lines, const std::string& step)
    {
        // The same number has to appear in the model and in the view, while the nodes must equal
        // the snapshot taken before the first line.
        EXPECT_EQ(drawing->CDimensionLineMixinCollection::getCount(), lines) << step;
        EXPECT_EQ(int(coordinator->getItems().size()), lines) << step;
        EXPECT_EQ(snapshot(), nodes) << step;
    };
    // before and after are the line counts around the step. For a move both are 1, so the counts
    // say nothing about the move itself and the offset is checked separately afterwards.
    const auto dimensionStep = [&](const std::function<void()>& execute, int before, int after,
                                   const std::string& step)
    {
        execute();
        expectLinesShown(after, step + " executed");
        controller->Undo();
        expectLinesShown(before, step + " undone");
        controller->Redo();
        expectLinesShown(after, step + " redone");
    };
    DimensionItem item;
    item.orientation = DimensionItem::Vertical;
    // The item refers to scene nodes, so they are looked up here, after the last rebuild of the
    // sweep; nothing from here on rebuilds the scene.
    item.objects[0] = SceneRegistry::getInstance().findBoard(shelfId);
    item.objects[1] = SceneRegistry::getInstance().findBoard(
        identifierOf(assembly->CBoardMixinCollection::getAt(0, nullptr)));
    item.pointIndices[0] = 0;
    item.pointIndices[1] = 1;
    item.offset = 40.0f;
    dimensionStep([&] { m_form->onInsertDimLine(FrontView, item); }, 0, 1, "insert dimension line");
    // Read once the insert has been redone, because move and delete name the line by its key and
    // must get that of the line now in the drawing.
    int lineKey = -1;
    ASSERT_NE(drawing->CDimensionLineMixinCollection::getAt(0, &lineKey), nullptr);
    dimensionStep([&] { m_form->onUpdateDimLine(FrontView, lineKey, 80.0, DimensionItem::Vertical); }, 1, 1,
                  "move dimension line");
    EXPECT_EQ(drawing->CDimensionLineMixinCollection::getAt(0, nullptr)->getOffset(), 80.0);
    EXPECT_FLOAT_EQ(coordinator->getItems().front().offset, 80.0f);
    dimensionStep([&] { m_form->onDeleteDimLine(FrontView, lineKey); }, 1, 0, "delete dimension line");
}

// A compound command announces each of its steps; the views draw once, after the outermost command.
TEST_F(DesignPanel, ACompoundCommandDrawsOneFrameAfterItEndsNotOnePerStep)
{
    show();
    CProject* project = loadKitchen(2);
    // Lets the event loop run so that frames still due from showing and loading are drawn before
    // the counters are read; otherwise they would be taken for the command's frames.
    QTest::qWait(50);
    std::vector<std::pair<OgreView*, long>> frames;
    for (int number = 1; number <= OgreViewLayout::ViewNumberCount; ++number)
        if (OgreView* view = m_form->getViewLayout()->getView(number); view && view->isVisible())
            frames.push_back({view, view->getFrameCount()});
    // With no visible view both loops over the frames would pass without checking anything.
    ASSERT_FALSE(frames.empty());

    auto* steps = new CNestedCommands;
    CAssembly* assembly = project->CAssemblyMixinCollection::getAt(1, nullptr);
    for (int b = 4; b < 8; ++b)
    {
        CBoard* board = assembly->CBoardMixinCollection::getAt(b, nullptr);
        ItemIdentifier id;
        ASSERT_TRUE(board->makeIdentifier(&id));
        auto* update = new CUpdateBoardCommand(*board, id.path[0], id.path[1]);
        update->setItemKind(ItemKind::BoardInAssembly);
        update->values().location[0] += 10.0;
        steps->addCommand(update);
    }
    int announcements = 0;
    // The count is limited to the command. The connection is cut right after it, as the comparison
    // at the end sends notifications of its own and the lambda refers to a local variable.
    const QMetaObject::Connection counting = QObject::connect(
        getController(), &IController::ModelChanged, [&](eElementChangeSource, ActionDetails*) { ++announcements; });
    ASSERT_TRUE(getController()->executeCommand(steps, nullptr));
    QObject::disconnect(counting);
    // Boards 4 to 7 give four updates and four announcements: one for each step and none for the
    // compound command itself.
    EXPECT_EQ(announcements, 4);
    for (const auto& [view, before] : frames)
        EXPECT_EQ(view->getFrameCount(), before) << "no frame inside the command, view " << view->getViewNumber();
    // The event loop has not run since the command started, so the check above sees only frames
    // drawn directly inside it. Now the deferred drawing takes place, and four changes must end up
    // in exactly one frame.
    QTest::qWait(50);
    for (const auto& [view, before] : frames)
        EXPECT_EQ(view->getFrameCount(), before + 1) << "one frame after it, view " << view->getViewNumber();
    // Kept for last, since the rebuild causes drawing that would upset the frame counts.
    expectSceneAsBuiltAfresh("four boards moved");
}

TEST_F(DesignPanel, ATenonOnAnEdgeStandsOutOfTheBoard)
{
    show();
    CProject* project = loadKitchen(1);
    CBoard* shelf =
        project->CAssemblyMixinCollection::getAt(0, nullptr)->CBoardMixinCollection::getAt(5, nullptr);
    ItemIdentifier id;
    ASSERT_TRUE(shelf->makeIdentifier(&id));
    Board* node = SceneRegistry::getInstance().findBoard(id);
    ASSERT_NE(node, nullptr);
    // Measured on the detailed entity and with the box recalculated, to have a size to compare
    // with once the joinery is on.
    const Ogre::Vector3 before = node->getDetailedEntity()->getWorldBoundingBox(true).getSize();

    auto* tenon = new CJoinery;
    tenon->setJoineryType(kindValue(JoineryType::Tenon));
    tenon->setDimensions({12.0, 0.0, 0.0});
    tenon->setHeight(8.0);
    tenon->setLength(100.0);
    tenon->setCenteredHorizontally(true);
    tenon->setCenteredVertically(true);
    // Set straight on the model's edge, so the panel learns of it only through the board
    // notification sent below.
    shelf->getEdgeAt(1)->setJoinery(tenon);
    ActionDetails details(ActionDetails::Updated, &id);
    getController()->notifyModelChanged(eElementChangeSource::ecsBoardInAssembly, &details);
    QApplication::processEvents();
    // Fetched again through the registry, so the test does not depend on whether the update kept
    // the node or replaced it.
    node = SceneRegistry::getInstance().findBoard(id);
    ASSERT_NE(node, nullptr);

    const Ogre::Vector3 after = node->getDetailedEntity()->getWorldBoundingBox(true).getSize();
    // Takes the largest growth over the three axes, so the test need not know which way edge 1
    // faces. A growth of (12, 0, 0) gives 12, the first of the tenon's dimensions.
    float grown = 0.0f;
    for (int axis = 0; axis < 3; ++axis)
        grown = std::max(grown, after[axis] - before[axis]);
    EXPECT_NEAR(grown, 12.0f, 0.5f) << "the tenon's depth stands out of one edge";
    expectSceneAsBuiltAfresh("tenon on an edge");
    node = SceneRegistry::getInstance().findBoard(id);
    ASSERT_NE(node, nullptr);
    m_form->getViewLayout()->focusBoard(node);
    QApplication::processEvents();
    viewstest::saveShot(viewstest::layoutPicture(m_form->getViewLayout()), "designpanel-tenon.png");
}

// Walls entered in a metric room are drawn at once and after a reload: at the room's sides, with a
// wall's thickness in millimetres, and without the room's own four walls that would hide the cabinets.
TEST_F(DesignPanel, EnteredWallsAreDrawnAtTheRoomsSidesInsteadOfTheRoomBox)
{
    show();
    CProject* project = loadKitchen(2);
    project->setUnits(0);
    const double height = 2400, width = 3000, depth = 2500;
    // The model's order is height, width, depth, unlike the scene's x, y and z.
    const double size[3] = {height, width, depth};
    project->setSize(size);
    const auto wall = [](double x1, double y1, double x2, double y2)
    {
        auto* w = new CWall;
        w->setStartWidth(x1);
        w->setStartDepth(y1);
        w->setEndWidth(x2);
        w->setEndDepth(y2);
        return static_cast<IWall*>(w);
    };
    // Kept through the whole test: project notifications update this node in place, and nothing
    // here reloads the scene.
    Project* node = m_form->getProjectNode();
    getController()->notifyModelChanged(eElementChangeSource::ecsProject, nullptr);
    EXPECT_FALSE(node->isWallsVisible()) << "a room without walls shows none";

    // The back wall along the far side, the left wall along width 0, and one standing in the room.
    project->setWalls({wall(0, depth, width, depth), wall(0, 0, 0, depth), wall(1500, 0, 1500, 1000)});
    getController()->notifyModelChanged(eElementChangeSource::ecsProject, nullptr);
    ASSERT_EQ(node->getWalls().size(), 3u);
    // Two inches in millimetres: 2 * 25.4 = 50.8. Half of it, 25.4, is how far a wall on a side of
    // the room is moved outwards: the back wall lies at z = 2500 + 25.4 = 2525.4 and the left one
    // at x = -25.4. The wall standing in the room keeps its 1500.
    const float t = 2.0f * 25.4f;
    EXPECT_FLOAT_EQ(node->getWallThickness(), t);
    EXPECT_TRUE(node->isWallsVisible());
    // Scene axes: x the width, z the depth; the walls at the sides stand outside the room.
    EXPECT_FLOAT_EQ(node->getWalls()[0].start.z, float(depth) + t / 2);
    EXPECT_FLOAT_EQ(node->getWalls()[1].start.x, -t / 2);
    EXPECT_FLOAT_EQ(node->getWalls()[2].start.x, 1500.0f);
    EXPECT_FLOAT_EQ(node->getWalls()[0].size.x, t);
    const std::vector<Ogre::SubEntity*> parts = node->getRoomSubEntities();
    // The fixed parts of the room come first, followed by one part for each entered wall. The
    // first loop starts at 1 and so makes no statement about part 0.
    ASSERT_EQ(parts.size(), size_t(Project::FixedParts + 3));
    for (int i = 1; i < Project::FixedParts; ++i)
        EXPECT_FALSE(parts[size_t(i)]->isVisible()) << "room wall " << i;
    for (size_t i = Project::FixedParts; i < parts.size(); ++i)
        EXPECT_TRUE(parts[i]->isVisible()) << "entered wall " << i;

    // Switched off, unchanged walls stay off; changed walls are shown again.
    node->setWallsVisible(false);
    getController()->notifyModelChanged(eElementChangeSource::ecsProject, nullptr);
    EXPECT_FALSE(node->isWallsVisible()) << "the same walls keep the user's choice";
    // A different list of walls overrides the earlier switching off, so newly entered walls are
    // seen at once.
    project->setWalls({wall(0, depth, width, depth)});
    getController()->notifyModelChanged(eElementChangeSource::ecsProject, nullptr);
    EXPECT_TRUE(node->isWallsVisible());
    viewstest::saveShot(viewstest::layoutPicture(m_form->getViewLayout()), "designpanel-walls-metric.png");

    // With the last wall removed the node goes back to showing none, the same state as before any
    // were entered.
    project->setWalls({});
    getController()->notifyModelChanged(eElementChangeSource::ecsProject, nullptr);
    EXPECT_FALSE(node->isWallsVisible());
}
