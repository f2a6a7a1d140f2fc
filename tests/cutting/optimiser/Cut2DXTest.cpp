#include "CutRunHelpers.h"
#include "LayoutValidator.h"
#include "cutting/optimiser/ICut2DX.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>

using cuttest::runThrough;
using layoutcheck::Part;
using layoutcheck::Task;

namespace
{
Task taskOf(std::int64_t length, std::int64_t width, std::int64_t trim, std::int64_t blade,
            std::vector<Part> parts)
{
    Task task = cuttest::uniformTask(length, width, trim, std::max<int>(1, int(parts.size())), blade);
    task.parts = std::move(parts);
    return task;
}

std::string joined(const std::vector<std::string>& faults)
{
    std::string all;
    for (const std::string& f : faults)
        all += f + "\n";
    return all;
}

struct KnownCase
{
    const char* name;
    Task task;
    int sheets;
    std::vector<int> unplaced;
};
} // namespace

TEST(Cut2DXTest, SmallCasesReachTheirKnownOptimum)
{
    // A perfect tiling of one 1000 x 1000 sheet: a 600-wide column of 400, 400, 200 and a 400-wide one of
    // 500, 500.
    const std::vector<Part> tiling = {
        {400, 500, false}, {600, 200, false}, {600, 400, false}, {400, 500, false}, {600, 400, false}};
    std::vector<Part> twoTilings = tiling;
    twoTilings.insert(twoTilings.end(), tiling.begin(), tiling.end());

    const std::vector<KnownCase> cases = {
        {"four quarters", taskOf(1000, 1000, 0, 0, std::vector<Part>(4, {500, 500, false})), 1, {}},
        {"four quarters less the kerf",
         taskOf(1000, 1000, 0, 4, std::vector<Part>(4, {498, 498, false})),
         1,
         {}},
        {"kerf keeps quarters apart",
         taskOf(1000, 1000, 0, 4, std::vector<Part>(4, {499, 499, false})),
         4,
         {}},
        {"trim fits exactly", taskOf(1000, 1000, 10, 0, {{980, 980, false}}), 1, {}},
        {"trim leaves a part out", taskOf(1000, 1000, 10, 0, {{981, 980, false}, {100, 100, false}}), 1, {0}},
        {"tiling", taskOf(1000, 1000, 0, 0, tiling), 1, {}},
        {"two tilings", taskOf(1000, 1000, 0, 0, twoTilings), 2, {}},
        {"turn allowed", taskOf(1000, 500, 0, 0, {{400, 900, true}, {500, 1000, true}}), 2, {}},
        {"turn refused by grain", taskOf(1000, 500, 0, 0, {{400, 900, false}, {1000, 500, false}}), 1, {0}},
        {"turns pair long parts", taskOf(1000, 1000, 0, 0, {{1000, 500, false}, {500, 1000, true}}), 1, {}},
    };
    std::unique_ptr<ICut2DX> optimiser(createCut2Dx());
    for (const KnownCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const cuttest::Run run = runThrough(*optimiser, c.task, 1);
        EXPECT_EQ(run.finished, 1);
        EXPECT_EQ(int(run.layouts.size()), c.sheets);
        EXPECT_EQ(run.unplaced, c.unplaced);
        const std::vector<std::string> faults = layoutcheck::validate(c.task, run.layouts, run.unplaced);
        EXPECT_TRUE(faults.empty()) << joined(faults);
    }
}

TEST(Cut2DXTest, ReportsSheetsPartsAndOffcutsThroughTheCalls)
{
    std::unique_ptr<ICut2DX> optimiser(createCut2Dx());
    Task task = taskOf(2000, 1000, 10, 4, {{700, 300, false}, {500, 400, false}, {300, 300, false}});
    task.sheets[1].length = 1500;
    optimiser->set_NumberOfRepositoryPieces(3);
    optimiser->SetRepositoryPiece(2, 2000, 1000, 10, 11, 12, 13, 7, 8, 9);
    std::int32_t v[9];
    optimiser->GetRepositoryPiece(2, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
    EXPECT_EQ(std::vector<std::int32_t>(v, v + 9),
              (std::vector<std::int32_t>{2000, 1000, 10, 11, 12, 13, 7, 8, 9}));

    const cuttest::Run run = runThrough(*optimiser, task, 0);
    ASSERT_EQ(optimiser->get_TotalNumberOfUtilizedRepositoryPieces(), 1);
    std::int32_t stock = -1, parts = -1, count = -1, sheet = -1, perMille = -1;
    optimiser->GetUtilizedRepositoryPiece(0, stock, parts);
    EXPECT_EQ(stock, 0);
    EXPECT_EQ(parts, 3);
    optimiser->NumberOfUtilizedDemandPieces(0, count, sheet, perMille);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(perMille, (210000 + 200000 + 90000) * 1000 / 2000000);

    // The offcuts and the parts tile the trimmed sheet, less the kerfs between them.
    std::int64_t area = 0;
    for (const layoutcheck::Rect& r : run.layouts[0].parts)
        area += (r.x2 - r.x1) * (r.y2 - r.y1);
    for (const layoutcheck::Rect& r : run.layouts[0].waste)
        area += (r.x2 - r.x1) * (r.y2 - r.y1);
    EXPECT_LE(area, 1980 * 980);
    EXPECT_GT(area, 1980 * 980 - 4 * (1980 + 980) * 4);

    std::int32_t x1, y1, x2, y2, turned, demand, l, w;
    optimiser->GetUtilizedDemandPiece(0, 0, x1, y1, x2, y2, turned, sheet, demand, l, w);
    EXPECT_EQ(l, x2 - x1);
    EXPECT_EQ(w, y2 - y1);
    EXPECT_EQ(turned, 0);
    const std::vector<std::string> faults = layoutcheck::validate(task, run.layouts, run.unplaced);
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

TEST(Cut2DXTest, BadInputGivesAClearResultOrARefusal)
{
    std::unique_ptr<ICut2DX> optimiser(createCut2Dx());
    EXPECT_THROW(optimiser->set_NumberOfRepositoryPieces(-1), std::invalid_argument);
    EXPECT_THROW(optimiser->set_NumberOfDemandPieces(ICut2DX::kMaxPieces + 1), std::length_error);
    EXPECT_THROW(optimiser->set_NumberOfDemandPieces(2000000000), std::length_error);
    EXPECT_THROW(optimiser->set_BladeWidth(-3), std::invalid_argument);
    optimiser->set_NumberOfDemandPieces(2);
    EXPECT_THROW(optimiser->SetDemandPiece(2, 10, 10, 0, 2, 0), std::out_of_range);
    EXPECT_THROW(optimiser->SetDemandPiece(-1, 10, 10, 0, 2, 0), std::out_of_range);
    EXPECT_THROW(optimiser->SetRepositoryPiece(0, 10, 10, 0, 0, 0, 0, 0, 0, 0), std::out_of_range);

    // Lengths at the 32-bit limit are refused; the largest allowed ones are answered below.
    constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t bottom = std::numeric_limits<std::int32_t>::min();
    EXPECT_THROW(optimiser->set_BladeWidth(top), std::invalid_argument);
    EXPECT_THROW(optimiser->set_BladeWidth(ICut2DX::kMaxLength + 1), std::invalid_argument);
    EXPECT_THROW(optimiser->SetDemandPiece(0, top, 10, 0, 2, 0), std::invalid_argument);
    EXPECT_THROW(optimiser->SetDemandPiece(0, 10, bottom, 0, 2, 0), std::invalid_argument);
    optimiser->set_NumberOfRepositoryPieces(1);
    EXPECT_THROW(optimiser->SetRepositoryPiece(0, top, top, 0, 0, 0, 0, 0, 0, 0), std::invalid_argument);
    EXPECT_THROW(optimiser->SetRepositoryPiece(0, 10, 10, 0, top, 0, 0, 0, 0, 0), std::invalid_argument);
    EXPECT_THROW(optimiser->SetRepositoryPiece(0, 10, 10, 0, 0, bottom, 0, 0, 0, 0), std::invalid_argument);

    // Nothing set up: an empty answer, still finished.
    std::unique_ptr<ICut2DX> fresh(createCut2Dx());
    const cuttest::Run empty = runThrough(*fresh, Task{}, 5);
    EXPECT_EQ(empty.finished, 1);
    EXPECT_TRUE(empty.layouts.empty());
    std::int32_t o[6];
    EXPECT_THROW(fresh->GetWastePiece(0, 0, o[0], o[1], o[2], o[3], o[4], o[5]), std::out_of_range);
    EXPECT_THROW(fresh->GetUnplacedDemandPiece(0), std::out_of_range);

    struct BadCase
    {
        const char* name;
        Task task;
        std::vector<int> unplaced;
    };
    Task noSheets = taskOf(100, 100, 0, 0, {{10, 10, false}});
    noSheets.sheets.clear();
    const std::vector<BadCase> cases = {
        {"zero and negative sizes",
         taskOf(100, 100, 0, 0, {{0, 10, true}, {10, -5, false}, {10, 10, false}}),
         {0, 1}},
        {"part larger than every sheet", taskOf(100, 100, 0, 0, {{101, 50, true}, {50, 50, false}}), {0}},
        {"sheet without size", taskOf(0, -100, 0, 0, {{10, 10, false}}), {0}},
        {"trim eats the sheet", taskOf(100, 100, 50, 0, {{1, 1, false}}), {0}},
        {"negative trim", taskOf(100, 100, -5, 0, {{10, 10, false}}), {0}},
        {"no sheets", noSheets, {0}},
        {"blade wider than the parts", taskOf(100, 100, 0, 60, std::vector<Part>(3, {30, 30, false})), {}},
        {"largest sheets, parts and blade",
         taskOf(ICut2DX::kMaxLength, ICut2DX::kMaxLength, 0, ICut2DX::kMaxLength,
                std::vector<Part>(6, {ICut2DX::kMaxLength, ICut2DX::kMaxLength, true})),
         {}},
        {"largest trims eat the sheet",
         taskOf(ICut2DX::kMaxLength, ICut2DX::kMaxLength, ICut2DX::kMaxLength, ICut2DX::kMaxLength,
                {{1, 1, false}}),
         {0}},
        {"largest negative trims",
         taskOf(ICut2DX::kMaxLength, ICut2DX::kMaxLength, -ICut2DX::kMaxLength, ICut2DX::kMaxLength,
                {{10, 10, false}}),
         {0}},
    };
    for (const BadCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const cuttest::Run run = runThrough(*optimiser, c.task, 1);
        EXPECT_EQ(run.finished, 1);
        EXPECT_EQ(run.unplaced, c.unplaced);
        const std::vector<std::string> faults = layoutcheck::validate(c.task, run.layouts, run.unplaced);
        EXPECT_TRUE(faults.empty()) << joined(faults);
    }
}

TEST(Cut2DXTest, HugeRunsEndWithAClearAnswer)
{
    // The largest accepted run, with the least effort: a clear answer, not a hang (which the test's
    // timeout catches; how long the answer takes depends on the machine).
    std::unique_ptr<ICut2DX> optimiser(createCut2Dx());
    Task task = cuttest::uniformTask(2440, 1220, 10, ICut2DX::kMaxPieces, 4);
    for (int i = 0; i < ICut2DX::kMaxPieces; ++i)
        task.parts.push_back({100 + (i * 37) % 900, 50 + (i * 53) % 500, i % 3 == 0});
    const cuttest::Run run = runThrough(*optimiser, task, 0);
    EXPECT_TRUE(run.unplaced.empty());
    EXPECT_GT(run.layouts.size(), 0u);

    // As many parts that fit no sheet: all reported.
    for (layoutcheck::Part& p : task.parts)
        p.length = 3000;
    const cuttest::Run none = runThrough(*optimiser, task, 1);
    EXPECT_EQ(none.unplaced.size(), task.parts.size());
    EXPECT_TRUE(none.layouts.empty());
}
