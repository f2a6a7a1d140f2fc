// The geometry rules shared by the verifications: profile parameters, joinery cuts, box containment,
// sheet fit, hole contours and wall clearance.
#include "codes/KindValue.h"
#include "geometryrules/BoardPlacement.h"
#include "geometryrules/ContainerFit.h"
#include "geometryrules/ContourParameters.h"
#include "geometryrules/HoleContours.h"
#include "geometryrules/MaterialUnits.h"
#include "geometryrules/OrientedBox2.h"

#include "model/CAssembly.h"
#include "model/CContouring.h"
#include "model/CHole.h"
#include "model/CJoinery.h"
#include "model/CMaterial.h"
#include "model/CWall.h"

#include "codes/GrainDirection.h"

#include "NonRoundHole.h"
#include "RoundHole.h"

#include <OgreMath.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>

using namespace helpers;

namespace
{
float degrees(float value)
{
    return value * Ogre::Math::PI / 180.0f;
}
} // namespace

TEST(ContourParameters, MeshKindsAndGroupsByKindAndFlags)
{
    struct Case
    {
        int kind;
        bool flippedX, flippedY;
        ProfileType meshKind;
        std::vector<float> first, second;
    };
    const std::vector<double> p = {1.0, 2.0, 3.0, 4.0, 5.0, 6.0};
    const Case cases[] = {
        {kindValue(eContouringType::None), true, true, ProfileType::None, {}, {}},
        {kindValue(eContouringType::RoundOver), false, false, ProfileType::RoundOver, {3.0f}, {2.0f}},
        {kindValue(eContouringType::RoundOver), true, true, ProfileType::RoundOverCounter, {3.0f}, {2.0f}},
        {kindValue(eContouringType::Cove), true, false, ProfileType::CoveUpsideDown, {3.0f}, {2.0f}},
        {kindValue(eContouringType::BullNose), false, false, ProfileType::Bead, {2.0f}, {4.0f, 3.0f}},
        {kindValue(eContouringType::Roman), false, true, ProfileType::RomanOgeeCounter, {2.0f, 4.0f, 6.0f}, {3.0f, 5.0f}},
        {JoineryGrooveContour, false, true, ProfileType::Tongue, {1.0f}, {2.0f, 3.0f}},
        {JoineryGrooveContour, true, false, ProfileType::Channel, {1.0f}, {2.0f, 3.0f}},
        {JoineryDadoContour, true, true, ProfileType::Channel, {1.0f}, {2.0f, 3.0f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " x " << c.flippedX << " y " << c.flippedY);
        ProfileArrays arrays;
        ASSERT_TRUE(getContourParameterArrays(c.kind, p, arrays, c.flippedX, c.flippedY));
        EXPECT_EQ(arrays.meshKind, c.meshKind);
        EXPECT_EQ(arrays.first, c.first);
        EXPECT_EQ(arrays.second, c.second);
    }
    ProfileArrays chamfer;
    getContourParameterArrays(eContouringType::Chamfer, p, chamfer, false, false);
    ASSERT_EQ(chamfer.angles.size(), 1u);
    EXPECT_FLOAT_EQ(chamfer.angles[0], degrees(3.0f));
    ProfileArrays untouched;
    untouched.meshKind = kindFromValue<ProfileType>(42);
    EXPECT_FALSE(getContourParameterArrays(9, p, untouched, false, false));
    EXPECT_EQ(untouched.meshKind, kindFromValue<ProfileType>(42));
}

TEST(ContourParameters, MiterGrooveAndDadoChecks)
{
    CJoinery miter;
    miter.setJoineryType(kindValue(JoineryType::Miter));
    miter.setDimensions({10.0, 45.0});
    miter.setHeight(7.0);
    ProfileArrays arrays;
    bool flipped = true, second = true;
    std::list<std::string> messages;
    EXPECT_TRUE(verifyContourParameters(miter, arrays, flipped, second, 18.0, &messages));
    EXPECT_EQ(arrays.meshKind, ProfileType::Chamfer);
    EXPECT_TRUE(arrays.first.empty());
    EXPECT_EQ(arrays.second, std::vector<float>{10.0f});
    ASSERT_EQ(arrays.angles.size(), 1u);
    EXPECT_FLOAT_EQ(arrays.angles[0], degrees(45.0f));
    EXPECT_FALSE(flipped);
    EXPECT_FALSE(second);
    EXPECT_TRUE(messages.empty());

    // Equal height fails; a zero angle has its own message; unknown height skips the height rule.
    EXPECT_FALSE(verifyContourParameters(miter, arrays, flipped, second, 10.0, &messages));
    miter.setDimensions({10.0, 0.0});
    EXPECT_FALSE(verifyContourParameters(miter, arrays, flipped, second, -1.0, &messages));
    EXPECT_EQ(messages,
              (std::list<std::string>{"Vertical v1 parameter is bigger than the height of the edge.",
                                      "Angle A parameter cannot be setup for zero."}));

    CJoinery groove;
    groove.setJoineryType(kindValue(JoineryType::GrooveFlipped));
    groove.setDimensions({6.0, 0.0});
    messages.clear();
    EXPECT_FALSE(verifyContourParameters(groove, arrays, flipped, second, 18.0, &messages));
    EXPECT_EQ(messages, std::list<std::string>{"Vertical v parameter cannot be setup for zero."});
    EXPECT_EQ(arrays.meshKind, ProfileType::Channel);
    EXPECT_EQ(arrays.second, (std::vector<float>{0.0f, 0.0f}));
    EXPECT_TRUE(flipped);

    CJoinery dado;
    dado.setJoineryType(kindValue(JoineryType::Dado));
    dado.setDimensions({6.0, 0.0, 0.0});
    messages.clear();
    EXPECT_TRUE(verifyContourParameters(dado, arrays, flipped, second, 18.0, nullptr));
    dado.setDimensions({6.0, 10.0, 8.0});
    EXPECT_FALSE(verifyContourParameters(dado, arrays, flipped, second, 18.0, &messages));
    EXPECT_EQ(messages, std::list<std::string>{
                            "Vertical v parameters (or their sum) are bigger than the height of the edge."});

    // A list shorter than the rule reads counts as zeros instead of reading past its end.
    CJoinery shortGroove;
    shortGroove.setJoineryType(kindValue(JoineryType::Groove));
    shortGroove.setDimensions({});
    EXPECT_FALSE(verifyContourParameters(shortGroove, arrays, flipped, second, 18.0, nullptr));
}

TEST(ContourParameters, JoineryTypesAndCuts)
{
    const JoineryType profiled[] = {
        JoineryType::Miter,  JoineryType::MiterFlipped,  JoineryType::Dado,         JoineryType::Groove,
        JoineryType::Rabbet, JoineryType::RabbetFlipped, JoineryType::GrooveFlipped};
    for (int code = 0; code < 16; ++code)
    {
        const JoineryType type = kindFromValue<JoineryType>(code);
        EXPECT_EQ(isProfiledJoineryType(type),
                  std::find(std::begin(profiled), std::end(profiled), type) != std::end(profiled))
            << code;
    }
    const double board[3] = {18.0, 500.0, 300.0};
    // Regression: a biscuit cut has no angle, so a biscuit that fits is valid.
    JoineryCut cut;
    ASSERT_TRUE(getJoineryCutArrays(JoineryType::Biscuit, {10.0}, cut));
    EXPECT_FLOAT_EQ(cut.angle, -1.0f);
    EXPECT_TRUE(isJoineryProfileValid(JoineryType::Biscuit, {10.0}, 0, 8.0, 60.0, board));
    // Higher than the board.
    EXPECT_FALSE(isJoineryProfileValid(JoineryType::Tenon, {10.0}, 0, 20.0, 60.0, board));
    EXPECT_FALSE(isJoineryProfileValid(JoineryType::ThroughDovetail, {10.0, 0.0}, 0, 8.0, 60.0, board));
    EXPECT_TRUE(isJoineryProfileValid(JoineryType::ThroughDovetail, {10.0, 10.0}, 0, 8.0, 60.0, board));
    // A miter has no cut to check.
    EXPECT_TRUE(isJoineryProfileValid(JoineryType::Miter, {}, 0, 0.0, 0.0, board));
}

TEST(ContourParameters, OffsetsInsideAreExact)
{
    const double size[3] = {10.0, 10.0, 10.0};
    const double limit[3] = {20.0, 20.0, 20.0};
    const double zero[3] = {0.0, 0.0, 0.0};
    const double flush[3] = {10.0, 10.0, 10.0};
    const double below[3] = {0.0, -0.000001, 0.0};
    EXPECT_TRUE(areOffsetsInside(zero, size, limit));
    EXPECT_TRUE(areOffsetsInside(flush, size, limit));
    EXPECT_FALSE(areOffsetsInside(below, size, limit));
}

// A board's sizes are in its project's units and a sheet's in its own: a 720 x 560 side of 3/4" stock
// in a metric project, and the same side in inches, fit a 96" x 48" sheet or its 2438.4 x 1219.2 mm twin.
TEST(BoardPlacement, SheetFitConvertsTheSheetToTheProjectsUnits)
{
    struct Case
    {
        Units projectUnits;
        Units materialUnits;
        double sheet[3];
        double side[3];
        bool fits;
    };
    const Case cases[] = {
        {Units::Metric, Units::Metric, {19.05, 1219.2, 2438.4}, {720.0, 19.05, 560.0}, true},
        {Units::Metric, Units::Imperial, {0.75, 48.0, 96.0}, {720.0, 19.05, 560.0}, true},
        {Units::Metric, Units::Imperial, {0.75, 48.0, 96.0}, {720.0, 0.75, 560.0}, false}, // inch thickness
        {Units::Metric, Units::Imperial, {0.75, 48.0, 96.0}, {2500.0, 19.05, 560.0}, false},
        {Units::Imperial, Units::Imperial, {0.75, 48.0, 96.0}, {28.0, 0.75, 22.0}, true},
        {Units::Imperial, Units::Metric, {16.0, 1220.0, 2440.0}, {28.0, 16.0 / 25.4, 22.0}, true},
        {Units::Imperial, Units::Metric, {16.0, 1220.0, 2440.0}, {28.0, 16.0, 22.0}, false}, // mm thickness
        {Units::Imperial, Units::Metric, {16.0, 1220.0, 2440.0}, {100.0, 16.0 / 25.4, 22.0}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "project " << kindValue(c.projectUnits) << ", material " << kindValue(c.materialUnits)
                                        << ", side " << c.side[0] << " x " << c.side[2]);
        CMaterial sheet;
        sheet.setSize(c.sheet);
        sheet.setMetrics(kindValue(c.materialUnits));
        sheet.setGrainDirection(kindValue(MaterialGrain::None));
        EXPECT_EQ(
            fitsMaterialSheet(ThicknessAxis::Vertical, BoardGrain::NoGrain, c.side, sheet, c.projectUnits),
            c.fits);
        const std::array<double, 3> inProject = materialSizeIn(sheet, c.projectUnits);
        const std::array<double, 3> back = materialSizeIn(sheet, c.materialUnits);
        EXPECT_EQ(back[0], c.sheet[0]) << "the own units leave the sheet as stored";
        EXPECT_NEAR(convertLength(inProject[2], c.projectUnits, c.materialUnits), c.sheet[2], 1e-9);
    }
    EXPECT_EQ(convertLength(0.75, Units::Imperial, Units::Metric), 19.05) << "3/4\" is 19.05 mm as typed";
    EXPECT_EQ(convertLength(0.625, Units::Imperial, Units::Metric), 15.875);
    EXPECT_EQ(convertLength(12.0, Units::Metric, Units::NoProject), 12.0) << "no project: nothing to convert to";
}

TEST(BoardPlacement, SheetFitAndOrientedExtents)
{
    CMaterial sheet;
    const double sheetSize[3] = {18.0, 1220.0, 2440.0};
    sheet.setSize(sheetSize);
    sheet.setGrainDirection(kindValue(MaterialGrain::None));
    sheet.setMetrics(kindValue(Units::Metric));
    using T = ThicknessAxis;
    using G = BoardGrain;
    using M = MaterialGrain;
    struct Case
    {
        ThicknessAxis thicknessAxis;
        BoardGrain grain;
        double dimensions[3];
        MaterialGrain materialGrain;
        bool fits;
    };
    const Case cases[] = {
        {T::Flat, G::NoGrain, {600.0, 400.0, 18.0}, M::None, true},          // no grain
        {T::Flat, G::NoGrain, {600.0, 400.0, 19.0}, M::None, false},         // wrong thickness
        {T::Horizontal, G::NoGrain, {18.0, 2440.0, 1220.0}, M::None, true},  // exactly the sheet
        {T::Horizontal, G::NoGrain, {18.0, 1300.0, 1300.0}, M::None, false}, // wider than the sheet
        {T::Horizontal, G::AlongWidth, {18.0, 2000.0, 1000.0}, M::AlongSheetLength, true}, // grain kept
        // A sheet with its grain along the width swaps: 1000 x 2000 does not fit 2440 x 1220.
        {T::Horizontal, G::AlongWidth, {18.0, 2000.0, 1000.0}, M::AlongSheetWidth, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << c.dimensions[0] << " " << c.dimensions[1] << " " << c.dimensions[2]);
        sheet.setGrainDirection(kindValue(c.materialGrain));
        EXPECT_EQ(fitsMaterialSheet(c.thicknessAxis, c.grain, c.dimensions, sheet, Units::Metric), c.fits);
    }
    const double d[3] = {1.0, 2.0, 3.0};
    const ThicknessAxis unknownAxis = kindFromValue<ThicknessAxis>(5);
    EXPECT_EQ(getOrientedExtent(unknownAxis, G::AlongHeight, d), std::make_pair(0.0, 0.0));
    EXPECT_EQ(getOrientedExtent(T::Horizontal, G::AlongDepth, d), std::make_pair(3.0, 2.0));
    EXPECT_EQ(getOrientedExtent(T::Flat, G::AlongHeight, d), std::make_pair(1.0, 2.0));
    int order[3] = {7, 7, 7};
    getAxisOrder(T::Vertical, G::AlongHeight, order);
    EXPECT_EQ((std::vector<int>{order[0], order[1], order[2]}), (std::vector<int>{0, 2, 1}));
    getAxisOrder(unknownAxis, G::AlongHeight, order);
    EXPECT_EQ(order[2], 1);
    double zeroVector[3] = {0.0, 0.0, 0.0};
    vecNormalise3(zeroVector);
    EXPECT_EQ(zeroVector[0], 0.0);
}

TEST(BoardPlacement, GrainCodesThatAllowTurning)
{
    using G = BoardGrain;
    using M = MaterialGrain;
    const struct
    {
        BoardGrain board;
        MaterialGrain material;
        bool mayTurn;
    } cases[] = {{G::NoGrain, M::AlongSheetWidth, true},
                 {G::NoGrain, M::AlongSheetLength, true},
                 {G::AlongHeight, M::None, true},
                 {G::AlongDepth, M::None, true},
                 {G::AlongHeight, M::AlongSheetWidth, false},
                 {G::AlongWidth, M::AlongSheetLength, false},
                 {G::AlongDepth, M::AlongSheetLength, false}};
    for (const auto& c : cases)
        EXPECT_EQ(grain::mayTurnOnSheet(c.board, c.material), c.mayTurn)
            << kindValue(c.board) << " on " << kindValue(c.material);
    // A turn between width and depth exchanges only those two codes; an unknown code stays.
    const BoardGrain unknown = kindFromValue<BoardGrain>(-1);
    const BoardGrain across[][2] = {{G::AlongHeight, G::AlongHeight},
                                    {G::AlongWidth, G::AlongDepth},
                                    {G::AlongDepth, G::AlongWidth},
                                    {G::NoGrain, G::NoGrain},
                                    {unknown, unknown}};
    for (const auto& c : across)
        EXPECT_EQ(grain::acrossWidthAndDepth(c[0]), c[1]) << kindValue(c[0]);
}

TEST(HoleContours, ContoursFromHoles)
{
    CHole hole;
    hole.setRound(true);
    hole.setDiameter(8.0);
    hole.setDepth(10.0);
    std::unique_ptr<Hole> onEdge(createHoleContour(hole, true, EdgeDirection::PlusX));
    std::unique_ptr<Hole> onSurface(createHoleContour(hole, false, edgedirection::OnSurface));
    EXPECT_FLOAT_EQ(onEdge->getDepth(), 10.001f);
    EXPECT_FLOAT_EQ(onSurface->getDepth(), 10.0f);
    EXPECT_EQ(onEdge->getContourType(), ContourClass::RoundHole);

    hole.setRound(false);
    const double size[3] = {20.0, 10.0, 5.0};
    hole.setSize(size);
    std::unique_ptr<Hole> plain(createHoleContour(hole, false, edgedirection::OnSurface));
    EXPECT_EQ(dynamic_cast<NonRoundHole*>(plain.get())->getProfile(0).getProfileType(), ProfileType::None);
    hole.setRotationAngle(0.3);
    std::unique_ptr<Hole> turned(createHoleContour(hole, false, edgedirection::OnSurface));
    EXPECT_EQ(dynamic_cast<NonRoundHole*>(turned.get())->getProfile(0).getProfileType(), ProfileType::SlantedWall);

    EXPECT_EQ(getHoleContourWidth(nullptr), 0.0);
    CContouring cove;
    cove.setContourType(kindValue(eContouringType::Cove));
    cove.setParameters({0.0, 3.0, 4.0});
    EXPECT_EQ(getHoleContourWidth(&cove), 8.0);
    // A chamfer has no radius value: its width is 0 instead of a read of an empty group.
    CContouring chamfer;
    chamfer.setContourType(kindValue(eContouringType::Chamfer));
    chamfer.setParameters({0.0, 3.0, 45.0});
    EXPECT_EQ(getHoleContourWidth(&chamfer), 0.0);
}

TEST(ContainerFit, WallClearanceTouchingIsClearOverlappingIsNot)
{
    CAssembly assembly;
    const double location[3] = {0.0, 100.0, 1.0};
    const double size[3] = {720.0, 600.0, 560.0};
    assembly.setLocation(location);
    assembly.setDimensions(size);
    // A wall along depth 0 taken as a strip of width 2: it reaches depth 1, where the assembly starts.
    CWall wall;
    wall.setStartWidth(0.0);
    wall.setStartDepth(0.0);
    wall.setEndWidth(2000.0);
    wall.setEndDepth(0.0);
    const std::vector<const IWall*> walls = {&wall};
    EXPECT_TRUE(isClearOfWalls(assembly, walls, 2.0));
    EXPECT_FALSE(isClearOfWalls(assembly, walls, 2.02));
    EXPECT_TRUE(isClearOfWalls(assembly, {}, 2.0));

    // A wall at 45 degrees through the footprint's corner region.
    CWall slanted;
    slanted.setStartWidth(0.0);
    slanted.setStartDepth(0.0);
    slanted.setEndWidth(1000.0);
    slanted.setEndDepth(1000.0);
    EXPECT_FALSE(isClearOfWalls(assembly, {&slanted}, 2.0));

    EXPECT_FALSE(getContentBounds({}, {}).defined);
}

// Where the walls stand, for the views and the check alike: on a room edge outside the room; in a closed
// outline (an L) away from the enclosed floor; a lone wall in the room centred on its line.
TEST(ContainerFit, WallLinesStandOutsideTheFloor)
{
    const auto make = [](double x1, double y1, double x2, double y2)
    {
        auto wall = std::make_unique<CWall>();
        wall->setStartWidth(x1);
        wall->setStartDepth(y1);
        wall->setEndWidth(x2);
        wall->setEndDepth(y2);
        return wall;
    };
    std::vector<std::unique_ptr<CWall>> owned;
    for (const auto& w : std::vector<std::array<double, 4>>{{0, 0, 3600, 0},
                                                            {3600, 0, 3600, 2000},
                                                            {3600, 2000, 1800, 2000},
                                                            {1800, 2000, 1800, 4200},
                                                            {1800, 4200, 0, 4200},
                                                            {0, 4200, 0, 0}})
        owned.push_back(make(w[0], w[1], w[2], w[3]));
    std::vector<const IWall*> walls;
    for (const auto& w : owned)
        walls.push_back(w.get());
    const double room[2] = {3600.0, 4200.0};
    const struct
    {
        double dx, dy;
    } shifts[] = {{0, -25}, {25, 0}, {0, 25}, {25, 0}, {0, 25}, {-25, 0}};
    for (const double* size : {room, static_cast<const double*>(nullptr)})
    {
        const std::vector<WallLine> lines = wallLines(walls, 50.0, size);
        ASSERT_EQ(lines.size(), 6u);
        for (size_t i = 0; i < 6; ++i)
        {
            EXPECT_DOUBLE_EQ(lines[i].startWidth, owned[i]->getStartWidth() + shifts[i].dx) << i;
            EXPECT_DOUBLE_EQ(lines[i].startDepth, owned[i]->getStartDepth() + shifts[i].dy) << i;
            EXPECT_DOUBLE_EQ(lines[i].endWidth, owned[i]->getEndWidth() + shifts[i].dx) << i;
            EXPECT_DOUBLE_EQ(lines[i].endDepth, owned[i]->getEndDepth() + shifts[i].dy) << i;
        }
    }
    // A wall standing alone in the room is centred on its line; on an edge it stands outside.
    const auto lone = make(1000, 500, 1000, 1500);
    const auto edge = make(0, 3000, 2000, 3000);
    const double small[2] = {2000.0, 3000.0};
    const std::vector<WallLine> lines = wallLines({lone.get(), edge.get()}, 50.0, small);
    EXPECT_DOUBLE_EQ(lines[0].startWidth, 1000.0);
    EXPECT_DOUBLE_EQ(lines[1].startDepth, 3025.0);

    // The check takes the same lines: a cabinet flush against the inner wall of the L is clear.
    CAssembly cabinet;
    const double at[3] = {0.0, 3000.0, 1440.0};
    const double size[3] = {720.0, 600.0, 560.0};
    cabinet.setLocation(at);
    cabinet.setDimensions(size);
    EXPECT_TRUE(isClearOfWalls(cabinet, walls, 50.0, room));
    EXPECT_FALSE(isClearOfWalls(cabinet, walls, 50.0)) << "centred on its line, the wall reaches into it";
}

TEST(OrientedBox2, SeparatingAxes)
{
    OrientedBox2 a;
    a.extent[0] = a.extent[1] = 1.0;
    OrientedBox2 b = a;
    b.centre = {2.0, 0.0};
    EXPECT_FALSE(boxesIntersect(a, b)); // touching
    b.centre = {1.9, 0.0};
    EXPECT_TRUE(boxesIntersect(a, b));
    // A diamond whose corner stops short of the square's side.
    const double s = std::sqrt(0.5);
    b.axis[0] = {s, s};
    b.axis[1] = {-s, s};
    b.centre = {2.5, 0.0};
    EXPECT_FALSE(boxesIntersect(a, b));
    b.centre = {2.3, 0.0};
    EXPECT_TRUE(boxesIntersect(a, b));
}
