// Cut lists where sizes repeat: the pattern filler's rounds give valid layouts that cut one pattern on
// several sheets, long parts go on as few sheets as their widths need, a squeeze or a resolve packs the parts
// of the emptiest sheets again on fewer, and lengths handed over in a fine scale give the layouts of the
// coarse one.
#include "cutting/optimiser/PatternFiller.h"
#include "SolutionCheck.h"
#include "cutting/optimiser/CommonDivisor.h"
#include "cutting/optimiser/GuillotineOptimiser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

using cutting::CutProblem;
using cutting::CutSolution;
using cutting::GuillotineOptimiser;
using cutting::PatternFiller;

namespace
{
// Cabinets of a few widths, their boards listed cabinet by cabinet as a project lists them, so that the
// copies of a size lie apart; lengths times scale.
CutProblem cabinets(bool turns, int scale)
{
    CutProblem problem;
    problem.bladeWidth = 4 * scale;
    for (int cabinet = 0; cabinet < 18; ++cabinet)
    {
        const int w = 400 + 200 * (cabinet % 3);
        const int boards[][2] = {{720, 560},   {720, 560},    {w - 36, 560}, {w - 36, 560}, {w - 38, 540},
                                 {716, w - 4}, {w - 36, 100}, {w - 36, 100}, {500, 140},    {500, 140}};
        for (const auto& b : boards)
            problem.parts.push_back({b[0] * scale, b[1] * scale, turns});
    }
    problem.sheets.assign(problem.parts.size(),
                          {2750 * scale, 1220 * scale, 10 * scale, 10 * scale, 10 * scale, 10 * scale});
    return problem;
}

std::set<std::tuple<int, int, int, int>> shapes(const CutProblem& problem,
                                                const CutSolution::SheetLayout& sheet)
{
    std::set<std::tuple<int, int, int, int>> rects;
    for (const CutSolution::Placement& p : sheet.parts)
        rects.insert({p.x1, p.y1, problem.parts[p.part].length, problem.parts[p.part].width});
    return rects;
}
} // namespace

TEST(PatternFillerTest, RoundsCutRepeatedPatternsAndStayValid)
{
    for (const bool turns : {false, true})
    {
        SCOPED_TRACE(turns ? "with turns" : "oriented");
        const CutProblem problem = cabinets(turns, 1);
        ASSERT_TRUE(PatternFiller::applies(problem, problem.parts.size()));
        PatternFiller filler(problem, 7);
        const auto deadline = PatternFiller::Clock::now() + std::chrono::seconds(20);
        CutSolution solution;
        ASSERT_TRUE(filler.round(int(problem.sheets.size()), deadline, solution));
        EXPECT_EQ(cuttest::check(problem, solution), std::vector<std::string>());
        std::set<std::set<std::tuple<int, int, int, int>>> distinct;
        for (const CutSolution::SheetLayout& sheet : solution.sheets)
            distinct.insert(shapes(problem, sheet));
        EXPECT_LT(distinct.size(), solution.sheets.size()) << "no pattern was cut twice";

        // Rounds on one sheet fewer each time they succeed: whatever they claim to have placed is valid.
        int best = int(solution.sheets.size());
        for (int round = 0; round < 4; ++round)
            if (filler.round(best - 1, deadline, solution))
            {
                EXPECT_EQ(cuttest::check(problem, solution), std::vector<std::string>());
                EXPECT_LE(int(solution.sheets.size()), best - 1);
                best = int(solution.sheets.size());
            }
        EXPECT_GE(best, GuillotineOptimiser::lowerBound(problem));
    }
}

TEST(PatternFillerTest, FineScaleGivesTheLayoutsOfTheCoarseOne)
{
    const CutProblem coarse = cabinets(true, 1), fine = cabinets(true, 10000);
    EXPECT_EQ(cutting::commonDivisor(fine), 20000); // all lengths are even millimetres
    GuillotineOptimiser::Options constructive;
    constructive.budget = std::chrono::milliseconds(0);
    const CutSolution a = GuillotineOptimiser::solve(coarse, constructive);
    const CutSolution b = GuillotineOptimiser::solve(fine, constructive);
    EXPECT_EQ(cuttest::check(fine, b), std::vector<std::string>());
    ASSERT_EQ(a.sheets.size(), b.sheets.size());
    for (std::size_t s = 0; s < a.sheets.size(); ++s)
    {
        ASSERT_EQ(a.sheets[s].parts.size(), b.sheets[s].parts.size());
        for (std::size_t i = 0; i < a.sheets[s].parts.size(); ++i)
        {
            const CutSolution::Placement &p = a.sheets[s].parts[i], &q = b.sheets[s].parts[i];
            EXPECT_EQ(std::make_tuple(p.part, p.x1 * 10000, p.y1 * 10000, p.x2 * 10000, p.y2 * 10000),
                      std::make_tuple(q.part, q.x1, q.y1, q.x2, q.y2));
        }
    }

    // A searched layout in the fine scale is valid too, with parts no length divides.
    CutProblem odd = fine;
    odd.parts[3].length += 1;
    GuillotineOptimiser::Options search;
    search.budget = std::chrono::milliseconds(150);
    EXPECT_EQ(cutting::commonDivisor(odd), 1);
    EXPECT_EQ(cuttest::check(fine, GuillotineOptimiser::solve(fine, search)), std::vector<std::string>());
    EXPECT_EQ(cuttest::check(odd, GuillotineOptimiser::solve(odd, search)), std::vector<std::string>());
}

TEST(PatternFillerTest, SqueezeAndResolvePackTheEmptiestSheetsOnFewer)
{
    // Three parts that one sheet holds side by side, on a sheet each, or two of them placed and one left.
    CutProblem problem;
    problem.parts = {{60, 60, false}, {30, 60, false}, {10, 60, false}};
    problem.sheets.assign(3, {100, 60, 0, 0, 0, 0});
    auto layout = [&](int sheets)
    {
        CutSolution solution;
        for (int p = 0; p < sheets; ++p)
        {
            CutSolution::SheetLayout sheet;
            sheet.sheet = p;
            sheet.parts.push_back({p, 0, 0, problem.parts[p].length, 60, false});
            sheet.waste.push_back({problem.parts[p].length, 0, 100, 60});
            solution.sheets.push_back(sheet);
        }
        return solution;
    };
    ASSERT_EQ(cuttest::check(problem, layout(3)), std::vector<std::string>());
    const auto deadline = PatternFiller::Clock::now() + std::chrono::seconds(20);
    enum class Step
    {
        Squeeze,
        Resolve,
        ResolveWithPartLeft,
    };
    for (const Step step : {Step::Squeeze, Step::Resolve, Step::ResolveWithPartLeft})
    {
        SCOPED_TRACE(int(step));
        PatternFiller filler(problem, 3);
        CutSolution solution = layout(step == Step::ResolveWithPartLeft ? 2 : 3);
        const bool done = step == Step::Squeeze   ? filler.squeeze(solution, deadline)
                          : step == Step::Resolve ? filler.resolve(solution, {}, deadline)
                                                  : filler.resolve(solution, {2}, deadline);
        ASSERT_TRUE(done);
        EXPECT_EQ(cuttest::check(problem, solution), std::vector<std::string>());
        EXPECT_EQ(solution.sheets.size(), 1u) << "a sheet left empty is still counted";
    }
}

TEST(PatternFillerTest, LongPartsGoOnAsFewSheetsAsTheirWidthsNeed)
{
    // Parts with the grain, longer than half the sheet: no two lie end to end, and their widths pair up
    // into nine sheets exactly (800 + 400, 600 + 600, 700 + 500, kerf included). Smaller parts fill the rest.
    CutProblem problem;
    problem.bladeWidth = 4;
    auto add = [&](int length, int width, bool turns, int copies) {
        problem.parts.insert(problem.parts.end(), std::size_t(copies), {length, width, turns});
    };
    add(2000, 796, false, 4);
    add(2000, 396, false, 4);
    add(2000, 596, false, 4);
    add(2000, 696, false, 3);
    add(2000, 496, false, 3);
    add(720, 560, false, 10);
    add(500, 140, true, 30);
    add(400, 100, true, 30);
    problem.sheets.assign(problem.parts.size(), {2440, 1220, 10, 10, 10, 10});
    const auto deadline = PatternFiller::Clock::now() + std::chrono::seconds(20);
    for (std::uint64_t seed = 0; seed < 12; ++seed)
    {
        SCOPED_TRACE(seed);
        PatternFiller filler(problem, seed);
        CutSolution solution;
        ASSERT_TRUE(filler.round(int(problem.sheets.size()), deadline, solution));
        EXPECT_EQ(cuttest::check(problem, solution), std::vector<std::string>());
        const int withLongParts =
            int(std::count_if(solution.sheets.begin(), solution.sheets.end(),
                              [&](const CutSolution::SheetLayout& sheet)
                              {
                                  return std::any_of(sheet.parts.begin(), sheet.parts.end(),
                                                     [&](const CutSolution::Placement& p)
                                                     { return problem.parts[p.part].length == 2000; });
                              }));
        EXPECT_EQ(withLongParts, 9);
    }
}
