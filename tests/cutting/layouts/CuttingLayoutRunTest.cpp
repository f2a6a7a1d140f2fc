// The optimisation of a project per material: the demand it collects, the sheets and parts it hands
// the optimiser, what it reads back, and how it deals with parts, sizes and layouts it cannot use.
#include "CutFixtures.h"
#include "RecordingCut2DX.h"

#include "cutting/run/CuttingLayoutRun.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CHardware.h"
#include "model/CMaterial.h"
#include "model/CModel.h"
#include "model/CProject.h"
#include "model/CSurface.h"
#include "model/CSurfacing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

using namespace cutfixtures;

namespace
{
// Runs CuttingLayoutRun on small projects built in memory and compares what it asks of the
// optimiser with what it reports back. Fixture supplies a model with one project and one assembly;
// a typical test adds materials and boards, calls run with the blade width and the trim, then
// inspects result, unplacedPieces, problems or failure. The test hands the optimiser in: a
// recording one exposes the scaled integers it was given, while two local subclasses spoil the
// answer or throw. Lengths are in project units outside the optimiser and whole numbers inside it,
// 2440 becoming 24,400,000 at scale 10,000.
struct Fixture
{
    CModel model;
    CProject* project = new CProject;
    CAssembly* assembly = new CAssembly;

    Fixture()
    {
        assembly->setName("Base");
        project->setUnits(0); // the metric sheets below
        project->CAssemblyMixinCollection::add(assembly);
        model.setProject(project);
    }
    // Takes length before width, while makeMaterial wants width first, so the two are swapped in
    // the call. The id also makes the name, which is how a problem text can be matched to its
    // material.
    CMaterial* material(int id, int grain, double length = 2440, double width = 1220)
    {
        CMaterial* m = makeMaterial(id, "M" + std::to_string(id), SheetGoods, grain, 18, width, length);
        model.getMaterials().add(m, -1);
        return m;
    }
    // Boards become demand in the order they are added, so the first board of a material is
    // parts[0] in the recorded task.
    CBoard* board(const std::string& name, int materialId, double length, double width, int grain = 2)
    {
        CBoard* b = makeBoard(name, materialId, length, width, 18, grain);
        assembly->CBoardMixinCollection::add(b);
        return b;
    }
};

// The run owns the optimiser, so tests reach the records through run.optimiser(). The static_cast
// they use there is valid only for a run constructed with this recorder.
std::unique_ptr<cuttest::RecordingCut2DX> recorder()
{
    return std::make_unique<cuttest::RecordingCut2DX>();
}
} // namespace

TEST(CuttingLayoutRun, CollectsBoardsOfEveryContainerInTreeOrderAndEachSurfacingUnderItsMaterial)
{
    Fixture f;
    CBoard* own = f.board("own", 10, 500, 400);
    // Both faces get the same veneer material, so material 12 must list the one board twice, while
    // material 10 lists it once.
    for (int face = 0; face < 2; ++face)
    {
        auto* veneer = new CSurfacing;
        veneer->setMaterialId(12);
        own->CSurfaceMixinCollection::getAt(face, nullptr)->setSurfacing(veneer);
    }
    auto* hardware = new CHardware;
    hardware->CBoardMixinCollection::add(makeBoard("hardware", 10, 100, 100, 18));
    f.assembly->CHardwareMixinCollection::add(hardware);
    auto* door = new CDoor;
    door->CBoardMixinCollection::add(makeBoard("door", 11, 700, 400, 18));
    // Two levels below the assembly: a board in the hardware of a door. It shares material 10 with
    // the assembly's own boards, although the door's board uses 11.
    auto* doorHardware = new CHardware;
    doorHardware->CBoardMixinCollection::add(makeBoard("door hardware", 10, 50, 50, 18));
    door->CHardwareMixinCollection::add(doorHardware);
    f.assembly->CDoorMixinCollection::add(door);
    auto* drawer = new CDrawer;
    drawer->CBoardMixinCollection::add(makeBoard("drawer", 10, 300, 100, 18));
    f.assembly->CDrawerMixinCollection::add(drawer);

    const CuttingLayoutRun::DemandMap demand = CuttingLayoutRun::collectDemand(*f.project);

    // Lists the demand of one material as board names, marking the pieces that stand for a
    // surfacing. A material without demand makes at() throw, which fails the test.
    auto names = [&](int id)
    {
        std::vector<std::string> out;
        for (const DemandPieceSource& s : demand.at(id))
        {
            // Even a board nested in a door's hardware reports the top assembly as its source, not
            // its direct container.
            EXPECT_EQ(f.assembly, s.assembly);
            out.push_back(s.board->getName() + (s.surfacing ? "+surfacing" : ""));
        }
        return out;
    };
    // The order is the assembly's boards, its hardware, its doors with their hardware, then its
    // drawers. A change in the walk changes the demand order and fails here.
    EXPECT_EQ((std::vector<std::string>{"own", "hardware", "door hardware", "drawer"}), names(10));
    EXPECT_EQ((std::vector<std::string>{"door"}), names(11));
    // A board with a surfacing on both faces yields three pieces: its own and one per surfacing.
    EXPECT_EQ((std::vector<std::string>{"own+surfacing", "own+surfacing"}), names(12));
}

TEST(CuttingLayoutRun, PassesTheSheetScaledAndTurnedByTheMaterialsGrain)
{
    // Expected sheet in scaled units for each material grain. Only the grainless material lets its
    // part turn.
    struct Case
    {
        int grain;
        std::int64_t length, width;
        bool mayTurn;
    };
    // Scale 10,000: 2440 x 100,000 is above 210,000,000, 2440 x 10,000 is not.
    const Case cases[] = {
        {GrainLength, 24400000, 12200000, false},
        {GrainWidth, 12200000, 24400000, false},
        {GrainNone, 12200000, 24400000, true},
    };
    for (const Case& c : cases)
    {
        Fixture f;
        f.material(10, c.grain);
        // Fractions that scale to whole numbers: 600.5 becomes 6,005,000 and 400.25 becomes
        // 4,002,500. Nothing is rounded away, so the sizes can be compared after reading back.
        f.board("shelf", 10, 600.5, 400.25);
        CuttingLayoutRun run(recorder());
        run.run(f.model, 4, 10);
        auto& records = static_cast<cuttest::RecordingCut2DX&>(run.optimiser()).records;
        ASSERT_EQ(1u, records.size());
        const layoutcheck::Task& task = records[0].task;
        EXPECT_EQ(10000, run.cutScale());
        ASSERT_EQ(1u, task.sheets.size()) << "one stock sheet per part";
        EXPECT_EQ(c.length, task.sheets[0].length) << c.grain;
        EXPECT_EQ(c.width, task.sheets[0].width) << c.grain;
        // The trim of 10 and, below, the blade of 4 go through the same scale as the sheet: 10 x
        // 10,000 and 4 x 10,000.
        EXPECT_EQ(100000, task.sheets[0].trimLeft);
        EXPECT_EQ(100000, task.sheets[0].trimBottom);
        EXPECT_EQ(40000, task.blade);
        EXPECT_EQ(c.mayTurn, task.parts[0].mayTurn) << c.grain;
        EXPECT_EQ(CuttingLayoutRun::kOptimizationLevel, records[0].level);
        // Read back in project units, exactly.
        ASSERT_EQ(1, run.result().sheetCount());
        const CuttingLayoutPiece& piece = run.result().sheets[0][0];
        // Compares the area and not each side, because which side counts as the length depends on
        // the grain of the case.
        EXPECT_DOUBLE_EQ(600.5 * 400.25, piece.length * piece.width);
        // The whole sheet counts, trim included: the 10 cut off at the edges is not subtracted.
        EXPECT_DOUBLE_EQ(2440.0 * 1220.0, run.result().totalSheetArea);
    }
}

TEST(CuttingLayoutRun, TurnsAGrainlessBoardThatFitsOnlyAcrossAndListsOneWithGrainAsNotPlaced)
{
    Fixture f;
    f.material(10, GrainWidth); // sheet 1220 long, 2440 wide
    // Face (2000, 600) as oriented: longer than the sheet, but it fits across.
    CBoard* grainless = f.board("grainless", 10, 600, 2000, BoardWithoutGrain);
    // Same size as the grainless board, so grain alone decides the outcome: 2000 exceeds the sheet
    // length of 1220, and this board may not be turned to put it along the 2440.
    CBoard* grained = f.board("grained", 10, 600, 2000, 1);
    f.board("small", 10, 300, 200, 1);
    CuttingLayoutRun run(recorder());
    run.run(f.model, 0, 0);

    const auto& task = static_cast<cuttest::RecordingCut2DX&>(run.optimiser()).records.at(0).task;
    // Turned before it is handed over: 600 now lies along the 1220 and 2000 along the 2440.
    EXPECT_EQ(6000000, task.parts[0].length);
    EXPECT_EQ(20000000, task.parts[0].width);
    EXPECT_EQ(20000000, task.parts[1].length) << "passed unchanged";
    EXPECT_EQ(6000000, task.parts[1].width);

    // The part that fits no sheet is reported, never dropped; the rest are placed.
    ASSERT_EQ(1u, run.unplacedPieces().size());
    EXPECT_EQ(grained, run.unplacedPieces()[0].source.board);
    EXPECT_EQ(10, run.unplacedPieces()[0].materialId);
    EXPECT_DOUBLE_EQ(2000, run.unplacedPieces()[0].length);
    EXPECT_DOUBLE_EQ(600, run.unplacedPieces()[0].width);
    // Waste pieces are skipped, so the set holds the boards that really got a place: the grainless
    // one and the small one.
    std::set<const CBoard*> placed;
    for (const auto& sheet : run.result().sheets)
        for (const CuttingLayoutPiece& p : sheet)
            if (!p.isWaste)
                placed.insert(p.board);
    EXPECT_EQ(2u, placed.size());
    EXPECT_TRUE(placed.count(grainless));
    // A part without a place is an ordinary outcome; failed() is kept for a run that was cut
    // short.
    EXPECT_FALSE(run.failed());
}

TEST(CuttingLayoutRun, RefusesAMaterialTooLargeToScaleAndRunsTheOthers)
{
    Fixture f;
    // With 210,000,000 as the upper limit for a scaled length, 300,000,000 is too long even at
    // scale 1.
    f.material(10, GrainLength, 3e8, 1220); // any scale would be 0
    f.material(11, GrainLength);
    f.board("huge", 10, 500, 400);
    f.board("fine", 11, 500, 400);
    CuttingLayoutRun run(recorder());
    run.run(f.model, 4, 10);

    ASSERT_EQ(1u, run.problems().size());
    EXPECT_NE(std::string::npos, run.problems()[0].find("M10"));
    // The boards of a refused material are reported as not placed, so they don't vanish from the
    // outcome.
    ASSERT_EQ(1u, run.unplacedPieces().size());
    EXPECT_EQ("huge", run.unplacedPieces()[0].source.board->getName());
    ASSERT_EQ(1, run.result().sheetCount());
    // Index 0 belongs to material 11: the refused material leaves no empty sheet entry in front.
    EXPECT_EQ(11, run.result().materialIds[0]);
    // Dividing by a scale of 0 would show up in the totals as infinity or NaN.
    for (const double v : {run.result().totalSheetArea, run.result().totalUsedArea})
        EXPECT_TRUE(std::isfinite(v));
}

namespace
{
// Answers with a corrupted layout: a part pushed past the sheet's end, or an unknown demand index.
class TamperedCut2DX : public cutting::Cut2DX
{
  public:
    // OutsideSheet moves the part and keeps its size; WrongSize stretches it by a single scaled
    // unit, 0.0001 mm at scale 10,000, while the reported length stays as it was; UnknownDemand
    // leaves the geometry alone.
    enum Fault
    {
        OutsideSheet,
        UnknownDemand,
        WrongSize,
    };
    explicit TamperedCut2DX(Fault fault) : fault_(fault) {}

    void GetUtilizedDemandPiece(std::int32_t used, std::int32_t number, std::int32_t& x1, std::int32_t& y1,
                                std::int32_t& x2, std::int32_t& y2, std::int32_t& turned,
                                std::int32_t& stockIndex, std::int32_t& demandIndex, std::int32_t& length,
                                std::int32_t& width) const override
    {
        // The real answer is fetched first and then altered, so everything but the chosen fault
        // stays consistent.
        Cut2DX::GetUtilizedDemandPiece(used, number, x1, y1, x2, y2, turned, stockIndex, demandIndex, length,
                                       width);
        // Only the first piece of the first used sheet is spoilt. The second sheet stays correct
        // and shows that one bad sheet doesn't take the others with it.
        if (used != 0 || number != 0)
            return;
        if (fault_ == OutsideSheet)
        {
            // 30,000,000 is 3000 mm at scale 10,000, past the end of a 2440 sheet wherever the
            // part started. Both corners move, so the size still matches.
            x1 += 30000000;
            x2 += 30000000;
        }
        else if (fault_ == UnknownDemand)
            demandIndex = 99;
        else
            x2 += 1;
    }

  private:
    Fault fault_;
};
} // namespace

TEST(CuttingLayoutRun, LeavesOutAnImplausibleSheetAndIgnoresUnknownDemandIndexes)
{
    for (const auto fault : {TamperedCut2DX::OutsideSheet, TamperedCut2DX::WrongSize})
    {
        Fixture f;
        f.material(10, GrainLength);
        // Two parts of 2000 x 1000 can't share a sheet of 2440 x 1220, so the run needs two sheets
        // and the fault touches just one.
        f.board("big", 10, 2000, 1000);
        f.board("other", 10, 2000, 1000);
        CuttingLayoutRun run(std::make_unique<TamperedCut2DX>(fault));
        run.run(f.model, 0, 0);
        ASSERT_EQ(1u, run.problems().size()) << fault;
        EXPECT_EQ(1, run.result().sheetCount()) << "the tampered sheet is not shown";
        EXPECT_EQ(1u, run.unplacedPieces().size()) << "its part is reported";
    }
    Fixture f;
    f.material(10, GrainLength);
    f.board("big", 10, 2000, 1000);
    f.board("other", 10, 2000, 1000);
    CuttingLayoutRun run(std::make_unique<TamperedCut2DX>(TamperedCut2DX::UnknownDemand));
    run.run(f.model, 0, 0);
    // Unlike bad geometry, an unknown index raises no problem and the sheet is kept.
    EXPECT_TRUE(run.problems().empty());
    ASSERT_EQ(2, run.result().sheetCount());
    const auto& first = run.result().sheets[0];
    EXPECT_TRUE(
        std::all_of(first.begin(), first.end(), [](const CuttingLayoutPiece& p) { return p.isWaste; }))
        << "no part is made for an index outside the run";
    // No piece on the first sheet claimed the real part, so it ends up in the list of parts not
    // placed.
    EXPECT_EQ(1u, run.unplacedPieces().size());
}

namespace
{
// Fails on the second material it is given.
class FailingCut2DX : public cutting::Cut2DX
{
  public:
    void StartGuillotine() override
    {
        // Throws before the real run starts, so the second material has no answer at all. The
        // counter works because one optimiser object serves all materials of a run.
        if (++runs_ == 2)
            throw std::runtime_error("licence expired");
        Cut2DX::StartGuillotine();
    }

  private:
    int runs_ = 0;
};
} // namespace

TEST(CuttingLayoutRun, AFailureEndsTheRunAndKeepsTheSheetsReadSoFar)
{
    Fixture f;
    f.material(10, GrainLength);
    f.material(11, GrainLength);
    f.material(12, GrainLength);
    f.board("a", 10, 500, 400);
    f.board("b", 11, 500, 400);
    f.board("c", 12, 500, 400);
    CuttingLayoutRun run(std::make_unique<FailingCut2DX>());
    run.run(f.model, 0, 0);
    EXPECT_TRUE(run.failed());
    // The text of the exception is handed on unchanged.
    EXPECT_EQ("licence expired", run.failure());
    ASSERT_EQ(1, run.result().sheetCount());
    EXPECT_EQ(10, run.result().materialIds[0]);
    // Only the part of the material that failed is listed. The board "c" is not, since material 12
    // was never started.
    ASSERT_EQ(1u, run.unplacedPieces().size());
    EXPECT_EQ("b", run.unplacedPieces()[0].source.board->getName());
}

TEST(CuttingLayoutRun, WithoutProjectOrMatchingMaterialNothingRuns)
{
    CModel empty;
    CuttingLayoutRun run(recorder());
    run.run(empty, 0, 0);
    EXPECT_FALSE(run.anyMaterialRun());

    Fixture f;
    f.material(10, GrainLength);
    f.board("orphan", 77, 500, 400); // its material is not in the model
    // The same run object is used again, now with a project whose only board names a material the
    // model lacks.
    run.run(f.model, 0, 0);
    EXPECT_FALSE(run.anyMaterialRun());
    EXPECT_EQ(0, run.result().sheetCount());
    // A record is added when an optimisation finishes, so an empty list shows that none did.
    EXPECT_TRUE(static_cast<cuttest::RecordingCut2DX&>(run.optimiser()).records.empty());
}

TEST(CuttingLayoutRun, KitchenLayoutsAllPassTheValidatorAndAddUp)
{
    CModel model;
    loadKitchenInto(model);
    CuttingLayoutRun run(recorder());
    run.run(model, 4, 10);

    const auto& records = static_cast<cuttest::RecordingCut2DX&>(run.optimiser()).records;
    // One optimiser run for each of the materials 10 to 13.
    ASSERT_EQ(4u, records.size());
    for (const auto& record : records)
    {
        EXPECT_TRUE(record.faults.empty()) << record.faults.front();
        EXPECT_TRUE(record.answer.unplaced.empty());
    }
    EXPECT_TRUE(run.unplacedPieces().empty());
    EXPECT_TRUE(run.problems().empty());
    const CuttingLayoutResult& r = run.result();

    // Demand per material: 15 birch, 6 MDF backs and a door front, 2 veneers, 4 pine per carcass.
    const std::map<int, int> expected = {{10, 15 * KitchenAssemblies},
                                         {11, 7 * KitchenAssemblies},
                                         {12, 2 * KitchenAssemblies},
                                         {13, 4 * KitchenAssemblies}};
    // Counts placed parts by material from the sheets. Comparing whole maps also catches a part
    // listed under a material that isn't expected.
    std::map<int, int> parts;
    double used = 0, sheetArea = 0;
    // Starts below the smallest id, 10, so the first sheet passes the order check.
    int previous = 0;
    for (int s = 0; s < r.sheetCount(); ++s)
    {
        EXPECT_LE(previous, r.materialIds[s]) << "sheets in material order";
        previous = r.materialIds[s];
        double sheetUsed = 0;
        bool wasteSeen = false;
        for (const CuttingLayoutPiece& p : r.sheets[s])
        {
            EXPECT_FALSE(!p.isWaste && wasteSeen) << "placed parts come before the waste";
            wasteSeen = wasteSeen || p.isWaste;
            if (p.isWaste)
                continue;
            ++parts[r.materialIds[s]];
            sheetUsed += p.length * p.width;
            EXPECT_GE(p.x, 0);
            // The small slack absorbs rounding from the division back to project units.
            EXPECT_LE(p.x + p.length, r.sheetSizes[s].first + 1e-9);
        }
        EXPECT_DOUBLE_EQ(sheetUsed, r.usedAreas[s]);
        used += r.usedAreas[s];
        sheetArea += r.sheetSizes[s].first * r.sheetSizes[s].second;
    }
    EXPECT_EQ(expected, parts);
    // The tolerance is relative, one millionth of the sum, because adding many areas in another
    // order can change the last digits.
    EXPECT_NEAR(used, r.totalUsedArea, 1e-6 * used);
    EXPECT_NEAR(sheetArea, r.totalSheetArea, 1e-6 * sheetArea);
}

// A sheet measured in the other unit system gives the same cut plan as the same sheet entered in the
// project's units: a 97" x 49" sheet in a metric project is cut as 2463.8 x 1244.6 mm, a 2440 x 1220 mm
// sheet in an imperial project as its inches. The parts are the project's lengths either way.
TEST(CuttingLayoutRun, ASheetInTheOtherUnitsIsCutAsTheSameSheetInTheProjectsUnits)
{
    // The own values describe the sheet in its own unit system, width and length the same sheet in
    // the project's. 48.031496063 is 1220 / 25.4 rounded, close enough to give the same whole
    // number once scaled.
    struct Case
    {
        int projectUnits;
        double ownThickness, ownWidth, ownLength;
        bool imperialSheet;
        double width, length; // the same sheet in the project's units
        double parts[3][2];
    };
    const Case cases[] = {
        {0, 0.75, 49, 97, true, 1244.6, 2463.8, {{720, 560}, {720, 560}, {1168, 530}}},
        {1, 18, 1220, 2440, false, 48.031496063, 96.062992126, {{28, 22}, {28, 22}, {46, 21}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "project units " << c.projectUnits);
        std::vector<layoutcheck::Task> tasks;
        std::vector<std::vector<std::pair<double, double>>> sheetSizes;
        // The first pass enters the sheet in its own units, the second in the project's, so index
        // 0 and index 1 below are the two versions of one sheet.
        for (bool own : {true, false})
        {
            Fixture f;
            f.project->setUnits(c.projectUnits);
            const bool imperial = own ? c.imperialSheet : c.projectUnits == 1;
            // Thickness is converted too: 0.75 x 25.4 = 19.05 mm, or 18 / 25.4 inches.
            const double thickness = own ? c.ownThickness : (c.imperialSheet ? 19.05 : 18 / 25.4);
            f.model.getMaterials().add(makeMaterial(10, "Sheet", SheetGoods, GrainLength, thickness,
                                                    own ? c.ownWidth : c.width, own ? c.ownLength : c.length,
                                                    imperial),
                                       -1);
            for (const auto& part : c.parts)
                f.board("part", 10, part[0], part[1]);
            CuttingLayoutRun run(recorder());
            run.run(f.model, c.projectUnits == 1 ? 0.125 : 3, 0);
            auto& records = static_cast<cuttest::RecordingCut2DX&>(run.optimiser()).records;
            ASSERT_EQ(1u, records.size());
            tasks.push_back(records[0].task);
            EXPECT_TRUE(run.unplacedPieces().empty()) << "every part is placed";
            sheetSizes.push_back(run.result().sheetSizes);
        }
        ASSERT_EQ(tasks.size(), 2u);
        ASSERT_EQ(tasks[0].sheets.size(), tasks[1].sheets.size());
        // Compared as scaled integers, so the two sheets must agree exactly and not just nearly.
        EXPECT_EQ(tasks[0].sheets[0].length, tasks[1].sheets[0].length);
        EXPECT_EQ(tasks[0].sheets[0].width, tasks[1].sheets[0].width);
        ASSERT_EQ(tasks[0].parts.size(), tasks[1].parts.size());
        for (std::size_t i = 0; i < tasks[0].parts.size(); ++i)
        {
            EXPECT_EQ(tasks[0].parts[i].length, tasks[1].parts[i].length);
            EXPECT_EQ(tasks[0].parts[i].width, tasks[1].parts[i].width);
        }
        EXPECT_EQ(sheetSizes[0], sheetSizes[1]);
    }
}

// A part under one unit across (a 3/8" bar of a pull, a 5/8" stile) is cut at its size, not at none:
// its outline corner at the origin is not taken for the whole-number corner of its face.
TEST(CuttingLayoutRun, APartUnderOneUnitKeepsItsSize)
{
    // Covers one side under a unit, both sides under a unit, and a side of exactly one unit as the
    // boundary.
    const double sizes[][2] = {{6.25, 0.375}, {0.5, 0.375}, {563.5, 0.75}, {22.0, 1.0}};
    for (const auto& size : sizes)
    {
        Fixture f;
        f.project->setUnits(1);
        CMaterial* material = f.material(10, GrainNone, 96, 48);
        CBoard* part = f.board("part", 10, size[0], size[1]);
        DemandPieceSource source;
        source.board = part;
        bool mayTurn = false;
        // Called directly, without a run, so neither scaling nor placement can hide a wrong size.
        const std::pair<double, double> piece = CuttingLayoutRun::pieceSizeOf(source, *material, 1, mayTurn);
        // The larger and smaller side are compared because the order of the pair depends on
        // orientation, which is not checked here.
        EXPECT_DOUBLE_EQ(std::max(piece.first, piece.second), size[0]) << size[0] << " x " << size[1];
        EXPECT_DOUBLE_EQ(std::min(piece.first, piece.second), size[1]) << size[0] << " x " << size[1];
    }
}

// Inch parts come back as asked, and every position on the sheet falls on a 64th: a 29 3/4" part once
// read back a hair short and was listed as 29 47/64".
TEST(CuttingLayoutRun, ImperialLengthsReadBackOnTheNearest64th)
{
    Fixture f;
    f.project->setUnits(1);
    f.model.getMaterials().add(makeMaterial(10, "Ply", SheetGoods, GrainLength, 0.75, 48, 96, true), -1);
    // The sizes as boards keep them, in single precision and converted: a hair off the 64th.
    const double sizes[][2] = {{29.75, 23.5}, {29.75, 11.984375}, {35.125, 23.515625}, {17.640625, 13.25}};
    for (const auto& size : sizes)
        f.board("part", 10, double(float(size[0] * 25.4) / 25.4f), double(float(size[1] * 25.4) / 25.4f));
    CuttingLayoutRun run(recorder());
    // Blade and trim are whole 64ths themselves, 8/64 and 4/64, so adding them to part sizes keeps
    // positions on the grid.
    run.run(f.model, 0.125, 0.0625);
    ASSERT_TRUE(run.unplacedPieces().empty());
    // A multiset keeps equal sizes apart, so a lost or doubled part would show. Each pair is
    // stored larger side first, since a part may lie either way.
    std::multiset<std::pair<double, double>> asked, placed;
    for (const auto& size : sizes)
        asked.insert({std::max(size[0], size[1]), std::min(size[0], size[1])});
    // Multiplying a double by 64 changes only its exponent, so the test is exact and needs no
    // tolerance: 11.984375 gives 767.
    auto on64th = [](double value) { return value * 64.0 == std::round(value * 64.0); };
    for (const auto& sheet : run.result().sheets)
        for (const CuttingLayoutPiece& piece : sheet)
        {
            // Waste is held to the same grid as the parts; only the comparison of sizes leaves it
            // out.
            EXPECT_TRUE(on64th(piece.x) && on64th(piece.y)) << piece.x << ", " << piece.y;
            EXPECT_TRUE(on64th(piece.length) && on64th(piece.width)) << piece.length << " x " << piece.width;
            if (!piece.isWaste)
                placed.insert({std::max(piece.length, piece.width), std::min(piece.length, piece.width)});
        }
    EXPECT_EQ(placed, asked);
}
