// One press of Stretch or Shrink on the cabinet: what moves, what grows, how the cabinet follows, and
// that the whole press is one step of the history.
#include "PlannerFixture.h"

#include "../../model/TestDatabase.h"

#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CMaterialService.h"
#include "model/CContouring.h"
#include "model/CControlPoint.h"
#include "model/CEdge.h"
#include "model/CHole.h"
#include "model/CMaterial.h"
#include "model/CModel.h"
#include "model/CSurface.h"

#include <map>

using cabinetfixture::Triple;
using Result = ShrinkStretchPlanner::Result;

namespace
{
constexpr int Height = 0;
constexpr int Width = 1;
constexpr int Depth = 2;

// Every location and size in the cabinet, to compare a state before and after.
std::map<std::string, std::pair<Triple, Triple>> snapshot(const cabinetfixture::Cabinet& c)
{
    std::map<std::string, std::pair<Triple, Triple>> boxes;
    boxes["Cabinet"] = {cabinetfixture::locationOf(c.cabinet->getLocation()),
                        cabinetfixture::locationOf(c.cabinet->getDimensions())};
    for (const IBoard* board :
         {static_cast<IBoard*>(c.left), static_cast<IBoard*>(c.right), static_cast<IBoard*>(c.bottom),
          static_cast<IBoard*>(c.top), static_cast<IBoard*>(c.shelf), static_cast<IBoard*>(c.rightShelf),
          static_cast<IBoard*>(c.touching), static_cast<IBoard*>(c.panel), static_cast<IBoard*>(c.front)})
        boxes[board->getName()] = {cabinetfixture::locationOf(board->getLocation()),
                                   cabinetfixture::locationOf(board->getDimensions())};
    boxes["Door"] = {cabinetfixture::locationOf(c.door->getLocation()),
                     cabinetfixture::locationOf(c.door->getDimensions())};
    boxes["Drawer"] = {cabinetfixture::locationOf(c.drawer->getLocation()),
                       cabinetfixture::locationOf(c.drawer->getDimensions())};
    boxes["Handle"] = {cabinetfixture::locationOf(c.handle->getLocation()),
                       cabinetfixture::locationOf(c.handle->getDimensions())};
    return boxes;
}

std::vector<std::pair<double, double>> outline(const CBoard* board)
{
    std::vector<std::pair<double, double>> points;
    for (const CControlPoint* point : board->getControlPoints())
        points.emplace_back(point->getX(), point->getY());
    return points;
}
} // namespace

TEST_F(PlannerTest, StretchAcrossTheMiddleGrowsWhatItCutsMovesWhatLiesBeyondAndIsOneUndoStep)
{
    const auto before = snapshot(c);
    const auto bottomOutline = outline(c.bottom);
    const int history = controller->getHistorySize();

    EXPECT_EQ(Result::Applied, stretch(plane(Width, 300), 50));

    EXPECT_EQ(history + 1, controller->getHistorySize());
    EXPECT_EQ((Triple{720, 650, 560}), cabinetfixture::locationOf(c.cabinet->getDimensions()));
    // Cut by the plane: the width grows, the near side stays.
    EXPECT_EQ((Triple{0, 18, 0}), at(c.bottom));
    EXPECT_EQ((Triple{18, 614, 560}), size(c.bottom));
    EXPECT_EQ((Triple{18, 614, 560}), size(c.top));
    EXPECT_DOUBLE_EQ(614, c.drawer->getDimensions()[Width]);
    EXPECT_DOUBLE_EQ(614, c.front->getDimensions()[Width]);
    // Beyond the plane, touching it included: moved by the amount, sizes kept.
    EXPECT_EQ((Triple{0, 632, 0}), at(c.right));
    EXPECT_EQ((Triple{400, 370, 0}), at(c.rightShelf));
    EXPECT_EQ((Triple{500, 350, 0}), at(c.touching));
    EXPECT_DOUBLE_EQ(350, c.door->getLocation()[Width]);
    EXPECT_DOUBLE_EQ(500, c.handle->getLocation()[Width]);
    EXPECT_EQ((Triple{18, 282, 500}), size(c.touching));
    // The door carries its board: the board's own place in the door is unchanged.
    EXPECT_EQ((Triple{0, 0, 0}), at(c.panel));
    // Before the plane: untouched.
    EXPECT_EQ(before.at("Left"), snapshot(c).at("Left"));
    EXPECT_EQ(before.at("Shelf"), snapshot(c).at("Shelf"));
    // The outline's far corners follow the new width; the near ones stay.
    const auto stretched = outline(c.bottom);
    ASSERT_EQ(4u, stretched.size());
    EXPECT_DOUBLE_EQ(0, stretched[0].first);
    EXPECT_DOUBLE_EQ(614, stretched[1].first);
    EXPECT_DOUBLE_EQ(614, stretched[2].first);
    EXPECT_DOUBLE_EQ(0, stretched[3].first);

    controller->Undo();
    EXPECT_EQ(before, snapshot(c));
    EXPECT_EQ(bottomOutline, outline(c.bottom));
    controller->Redo();
    EXPECT_DOUBLE_EQ(650, c.cabinet->getDimensions()[Width]);
    EXPECT_EQ(0, prompts.thicknessWarnings);
}

// A handle standing in front of its door (a negative Front) lies outside the cabinet's box on the depth
// axis; it rides with its door all the same: stretched across the door, the handle beyond the plane moves
// with the door's far side, and a shrink moves it down and gives the cabinet its height less the amount.
TEST_F(PlannerTest, HardwareOfADoorMovesWithItsDoorEvenInFrontOfIt)
{
    auto* door = new CDoor;
    door->setName("Front door");
    const double doorAt[3] = {18, 18, 0};
    const double doorSize[3] = {684, 264, 18};
    door->setLocation(doorAt);
    door->setDimensions(doorSize);
    c.cabinet->addChild(door, -1);
    auto* pull = new CHardware;
    pull->setName("Pull");
    const double pullAt[3] = {500, 200, -25};
    const double pullSize[3] = {150, 12, 25};
    pull->setLocation(pullAt);
    pull->setDimensions(pullSize);
    door->addChild(pull, -1);
    ASSERT_EQ(pull->getItemKind(), ItemKind::HardwareInDoor);

    ASSERT_EQ(Result::Applied, stretch(plane(Width, 150), 50));
    EXPECT_DOUBLE_EQ(314, door->getDimensions()[Width]);
    EXPECT_DOUBLE_EQ(250, pull->getLocation()[Width]) << "the pull moves with the door's far side";
    EXPECT_DOUBLE_EQ(-25, pull->getLocation()[Depth]);

    ASSERT_EQ(Result::Applied, shrink(plane(Height, 360), 30));
    EXPECT_DOUBLE_EQ(654, door->getDimensions()[Height]);
    EXPECT_DOUBLE_EQ(470, pull->getLocation()[Height]);
    EXPECT_DOUBLE_EQ(690, c.cabinet->getDimensions()[Height]);
}

TEST_F(PlannerTest, StretchAndShrinkAlongEachAxis)
{
    struct Case
    {
        int axis;
        double plane;
        bool stretching;
        double cabinetSize;                      // along the axis afterwards
        CBoard* cabinetfixture::Cabinet::*grown; // a board the plane cuts
        double grownSize;
        CBoard* cabinetfixture::Cabinet::*moved; // a board beyond the plane
        double movedTo;
        CBoard* cabinetfixture::Cabinet::*kept; // a board before the plane
    };
    using C = cabinetfixture::Cabinet;
    const Case cases[] = {
        {Height, 360, true, 770, &C::left, 770, &C::top, 752, &C::bottom},
        {Height, 360, false, 670, &C::right, 670, &C::rightShelf, 350, &C::shelf},
        {Width, 300, false, 550, &C::bottom, 514, &C::right, 532, &C::left},
        {Depth, 520, true, 610, &C::left, 610, &C::panel, 0, &C::front},
        {Depth, 520, false, 510, &C::bottom, 510, &C::panel, 0, &C::front},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << "axis " << test.axis << (test.stretching ? " stretch" : " shrink"));
        controller->newModel();
        c = cabinetfixture::install();
        const auto before = snapshot(c);
        const Triple keptAt = at(c.*test.kept);
        const Result result = test.stretching ? stretch(plane(test.axis, test.plane), 50)
                                              : shrink(plane(test.axis, test.plane), 50);
        ASSERT_EQ(Result::Applied, result);
        EXPECT_DOUBLE_EQ(test.cabinetSize, c.cabinet->getDimensions()[test.axis]);
        EXPECT_DOUBLE_EQ(test.grownSize, (c.*test.grown)->getDimensions()[test.axis]);
        EXPECT_DOUBLE_EQ(test.movedTo, (c.*test.moved)->getLocation()[test.axis]);
        EXPECT_EQ(keptAt, at(c.*test.kept));
        controller->Undo();
        EXPECT_EQ(before, snapshot(c));
    }
    // On the depth axis the door lies beyond the plane and carries its panel.
    controller->newModel();
    c = cabinetfixture::install();
    ASSERT_EQ(Result::Applied, stretch(plane(Depth, 520), 50));
    EXPECT_DOUBLE_EQ(590, c.door->getLocation()[Depth]);
}

TEST_F(PlannerTest, ShrinkWithoutChangingDimensionsKeepsTheCabinetSize)
{
    ASSERT_EQ(Result::Applied, shrink(plane(Width, 300), 50, false));
    EXPECT_DOUBLE_EQ(600, c.cabinet->getDimensions()[Width]);
    EXPECT_DOUBLE_EQ(514, c.bottom->getDimensions()[Width]);
    EXPECT_DOUBLE_EQ(532, c.right->getLocation()[Width]);
}

// Mended: the content alone decided the new size, so an empty cabinet, or one whose content stops
// short of the far side, did not grow at all.
TEST_F(PlannerTest, StretchGrowsTheCabinetByTheAmountWhateverItsContent)
{
    auto* empty = new CAssembly;
    const double location[3] = {0.0, 1000.0, 0.0};
    const double dimensions[3] = {500.0, 400.0, 300.0};
    empty->setLocation(location);
    empty->setDimensions(dimensions);
    c.project->CAssemblyMixinCollection::add(empty);
    ShrinkStretchSetup setup = plane(Width, 200);
    empty->makeIdentifier(&setup.assemblyId);
    for (int i = 0; i < 3; ++i)
        setup.assemblySize[i] = setup.planeExtent[i] = dimensions[i];
    setup.planeExtent[Width] = 0.0;
    ASSERT_EQ(Result::Applied, stretch(setup, 30));
    EXPECT_DOUBLE_EQ(430, empty->getDimensions()[Width]);

    // The cabinet with its right side removed from the far half: nothing reaches width 600.
    controller->newModel();
    c = cabinetfixture::install();
    const double farOff[3] = {0, 0, 0};
    c.right->setLocation(farOff);
    c.rightShelf->setLocation(farOff);
    c.touching->setLocation(farOff);
    const double nearDoor[3] = {18, 18, 540};
    c.door->setLocation(nearDoor);
    const double nearHandle[3] = {400, 20, 540};
    c.handle->setLocation(nearHandle);
    const double narrow[3] = {18, 200, 560};
    c.bottom->setDimensions(narrow);
    c.top->setDimensions(narrow);
    const double narrowDrawer[3] = {150, 200, 500};
    c.drawer->setDimensions(narrowDrawer);
    c.front->setDimensions(narrowDrawer);
    ASSERT_EQ(Result::Applied, stretch(plane(Width, 450), 25));
    EXPECT_DOUBLE_EQ(625, c.cabinet->getDimensions()[Width]);
}

TEST_F(PlannerTest, BatchMoveMovesAllContentAndResizesNothing)
{
    ASSERT_EQ(Result::Applied, stretch(plane(Width, 0, true), 40));
    EXPECT_DOUBLE_EQ(40, c.left->getLocation()[Width]);
    EXPECT_DOUBLE_EQ(622, c.right->getLocation()[Width]);
    EXPECT_DOUBLE_EQ(58, c.drawer->getLocation()[Width]);
    EXPECT_DOUBLE_EQ(564, c.bottom->getDimensions()[Width]);
    EXPECT_DOUBLE_EQ(564, c.drawer->getDimensions()[Width]);
    // The moved content would stick out: the cabinet grows just enough.
    EXPECT_DOUBLE_EQ(640, c.cabinet->getDimensions()[Width]);
    EXPECT_EQ((Triple{0, 0, 0}), at(c.front));
}

TEST_F(PlannerTest, BoardsCutAcrossTheirThicknessStayAndAreWarnedAboutOnce)
{
    auto* second = new CBoard;
    cabinetfixture::placeBoard(*second, "Shelf2", {300, 320, 0}, {18, 100, 500}, 0);
    c.cabinet->addChild(second, -1);
    ASSERT_EQ(Result::Applied, stretch(plane(Height, 309), 20));
    EXPECT_EQ(1, prompts.thicknessWarnings);
    EXPECT_EQ((Triple{18, 200, 500}), size(c.shelf));
    EXPECT_EQ((Triple{18, 100, 500}), size(second));
    EXPECT_DOUBLE_EQ(740, c.left->getDimensions()[Height]);
}

// Also mended here: a segment has no extent across its board's face, so an edge flush with the
// cabinet's front face never counted as cut by the plane and kept its old length.
TEST_F(PlannerTest, ProfiledEdgesAndHolesFollowTheirBoard)
{
    // The top's front edge runs along the width (class 0) with a profile over its whole length; its
    // back edge runs the other way (class 2) with a hole near its end. The bottom's front edge holds a
    // hole beyond the plane, its face another.
    CEdge* front = c.top->CEdgeMixinCollection::getEdgeAt(0, nullptr);
    CEdge* back = c.top->CEdgeMixinCollection::getEdgeAt(2, nullptr);
    auto* contouring = new CContouring;
    contouring->setContourType(kindValue(eContouringType::RoundOver));
    contouring->setParameters({0.0, 8.0, 10.0});
    contouring->setLength(564);
    front->setContouring(contouring);
    auto* beyond = new CHole;
    const double beyondAt[3] = {5, 400, 0};
    const double holeSize[3] = {8, 8, 12};
    beyond->setPosition(beyondAt);
    beyond->setSize(holeSize);
    c.bottom->CEdgeMixinCollection::getEdgeAt(0, nullptr)->CHoleMixinCollection::add(beyond, -1);
    auto* reversed = new CHole;
    const double reversedAt[3] = {5, 500, 0};
    reversed->setPosition(reversedAt);
    reversed->setSize(holeSize);
    back->CHoleMixinCollection::add(reversed, -1);
    auto* surfaceHole = new CHole;
    const double surfaceAt[3] = {250, 450, 0};
    surfaceHole->setPosition(surfaceAt);
    surfaceHole->setSize(holeSize);
    c.bottom->CSurfaceMixinCollection::getAt(0, nullptr)->CHoleMixinCollection::add(surfaceHole, -1);

    ASSERT_EQ(Result::Applied, stretch(plane(Width, 300), 50)) << prompts.errors.front();
    EXPECT_DOUBLE_EQ(614, front->getContouring()->getLength());
    EXPECT_DOUBLE_EQ(0, front->getContouring()->getHorizontalOffset());
    EXPECT_DOUBLE_EQ(450, beyond->getPosition()[1]);
    // Measured from the back edge's start, which moved with the far side: the hole keeps its place.
    EXPECT_DOUBLE_EQ(550, reversed->getPosition()[1]);
    EXPECT_DOUBLE_EQ(500, surfaceHole->getPosition()[1]);
    EXPECT_DOUBLE_EQ(8, beyond->getSize()[1]);

    controller->Undo();
    EXPECT_DOUBLE_EQ(564, front->getContouring()->getLength());
    EXPECT_DOUBLE_EQ(400, beyond->getPosition()[1]);
    EXPECT_DOUBLE_EQ(500, reversed->getPosition()[1]);
    EXPECT_DOUBLE_EQ(450, surfaceHole->getPosition()[1]);
}

TEST_F(PlannerTest, StretchThatFindsNothingToChangeAddsNothingToTheHistory)
{
    const int history = controller->getHistorySize();
    EXPECT_EQ(Result::NothingDone, stretch(plane(Width, 300), 0));
    // A batch move with the plane beyond all content has nothing to move.
    EXPECT_EQ(Result::NothingDone, stretch(plane(Width, 600, true), 10));
    ShrinkStretchSetup gone = plane(Width, 300);
    gone.assemblyId = ItemIdentifier::makeOneLevel(7, ItemKind::Assembly);
    EXPECT_EQ(Result::NothingDone, stretch(gone, 10));
    EXPECT_EQ(history, controller->getHistorySize());
}

TEST_F(PlannerTest, ARefusedStretchChangesNothingAndListsTheMessages)
{
    // The project is 4000 wide; the cabinet at 100 cannot grow by 5000.
    const auto before = snapshot(c);
    const int history = controller->getHistorySize();
    EXPECT_EQ(Result::Refused, stretch(plane(Width, 300), 5000));
    EXPECT_EQ(1, prompts.errorBoxes);
    EXPECT_FALSE(prompts.errors.empty());
    EXPECT_EQ(before, snapshot(c));
    EXPECT_EQ(history, controller->getHistorySize());
}

class MaterialCheckTest : public PlannerTest
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(database.isReady());
        controller->setModelFactory([this] { return new CModel(&database); });
        PlannerTest::SetUp();
        // A sheet 600 long and 580 wide: the bottom (564 x 560) fits, 50 wider it does not.
        CMaterial sheet;
        sheet.setName("Short sheet");
        const double sheetSize[3] = {18, 580, 600};
        sheet.setSize(sheetSize);
        ASSERT_TRUE(CDatabaseServiceManager::MaterialService()->save(&database, sheet));
        controller->getModel()->loadMaterials(&database);
        c.bottom->setMaterialId(sheet.getDatabaseId());
        c.bottom->setGrainDirection(3);
        c.top->setMaterialId(sheet.getDatabaseId());
        c.top->setGrainDirection(3);
        c.top->setMaterialId(sheet.getDatabaseId() + 100); // a material the model does not hold
        auto* profile = new CContouring;
        profile->setContourType(kindValue(eContouringType::RoundOver));
        profile->setParameters({0.0, 8.0, 10.0});
        profile->setLength(564);
        c.bottom->CEdgeMixinCollection::getEdgeAt(0, nullptr)->setContouring(profile);
        // A hole in the bottom's face beyond the plane, which would move with a stretched bottom.
        bottomHole = new CHole;
        const double position[3] = {250, 450, 0};
        const double size[3] = {8, 8, 12};
        bottomHole->setPosition(position);
        bottomHole->setSize(size);
        c.bottom->CSurfaceMixinCollection::getAt(0, nullptr)->CHoleMixinCollection::add(bottomHole, -1);
    }
    void TearDown() override
    {
        PlannerTest::TearDown();
        controller->setModelFactory(nullptr);
        controller->newModel();
    }
    TestDatabase database;
    CHole* bottomHole = nullptr;
};

TEST_F(MaterialCheckTest, CancellingLeavesModelAndHistoryAsTheyWere)
{
    const auto before = snapshot(c);
    const int history = controller->getHistorySize();
    prompts.acceptMaterialCheck = false;
    EXPECT_EQ(Result::Cancelled, stretch(plane(Width, 300), 50));
    EXPECT_EQ(1, prompts.materialDialogs);
    ASSERT_EQ(1u, prompts.rows.size());
    EXPECT_EQ((shrinkstretch::RefusedBoardRow{"Bottom", "Length"}), prompts.rows[0]);
    EXPECT_EQ(before, snapshot(c));
    EXPECT_EQ(history, controller->getHistorySize());
}

TEST_F(MaterialCheckTest, AcceptingStretchesEverythingButTheRefusedBoardWithItsEdges)
{
    ASSERT_EQ(Result::Applied, stretch(plane(Width, 300), 50)) << prompts.errors.front();
    EXPECT_DOUBLE_EQ(564, c.bottom->getDimensions()[Width]);
    EXPECT_DOUBLE_EQ(564,
                     c.bottom->CEdgeMixinCollection::getEdgeAt(0, nullptr)->getContouring()->getLength());
    EXPECT_DOUBLE_EQ(450, bottomHole->getPosition()[1]);
    // The top's material is not in the model: it is stretched without a check.
    EXPECT_DOUBLE_EQ(614, c.top->getDimensions()[Width]);
    EXPECT_DOUBLE_EQ(650, c.cabinet->getDimensions()[Width]);

    // A stretch that keeps every board on its sheet shows nothing.
    prompts = RecordingPrompts();
    controller->Undo();
    ASSERT_EQ(Result::Applied, stretch(plane(Width, 300), 30));
    EXPECT_EQ(0, prompts.materialDialogs);
    EXPECT_DOUBLE_EQ(594, c.bottom->getDimensions()[Width]);
}
