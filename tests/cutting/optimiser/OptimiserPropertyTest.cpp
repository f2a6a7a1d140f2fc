// Random instances, with and without kerf, trim and turns: every layout passes the validator, no layout
// beats the lower bound, and a search never does worse than the constructive layouts alone.
#include "SolutionCheck.h"
#include "cutting/optimiser/GuillotineOptimiser.h"
#include "cutting/optimiser/OptimiserClock.h"

#include <gtest/gtest.h>

#include <random>

using cutting::CutProblem;
using cutting::CutSolution;
using cutting::GuillotineOptimiser;

namespace
{
struct Mode
{
    const char* name;
    int blade;
    int trim;
    bool turns;
    bool mixedSheets;
    int maxParts = 60;
    int budgetMs = 15; // long enough for the sheet repacking that follows the whole-layout search
};

CutProblem randomProblem(std::mt19937& rng, const Mode& mode)
{
    CutProblem problem;
    const int length = std::uniform_int_distribution<int>(50, 400)(rng);
    const int width = std::uniform_int_distribution<int>(50, 400)(rng);
    const int parts = std::uniform_int_distribution<int>(1, mode.maxParts)(rng);
    problem.bladeWidth = mode.blade;
    for (int i = 0; i < parts; ++i)
    {
        CutProblem::Sheet sheet{length, width, mode.trim, mode.trim, mode.trim, mode.trim};
        if (mode.mixedSheets && i % 3 == 1)
            sheet.length = length / 2;
        problem.sheets.push_back(sheet);
        // Mostly smaller parts, a few larger than the sheet to be left out.
        const int maxLength = i % 17 == 5 ? length + 50 : length - 2 * mode.trim;
        const int maxWidth = i % 17 == 5 ? width + 50 : width - 2 * mode.trim;
        const int l = std::uniform_int_distribution<int>(1, std::max(1, maxLength * 2 / 3))(rng);
        const int w = std::uniform_int_distribution<int>(1, std::max(1, maxWidth * 2 / 3))(rng);
        problem.parts.push_back({i % 7 == 3 ? l + length / 3 : l, w, mode.turns && (i % 4 != 0)});
    }
    return problem;
}

using cuttest::check;
} // namespace

TEST(OptimiserPropertyTest, RandomInstancesGiveValidLayouts)
{
    const Mode modes[] = {
        {"plain", 0, 0, false, false},         {"turns", 0, 0, true, false},
        {"kerf and trim", 3, 5, false, false}, {"kerf, trim and turns", 3, 5, true, false},
        {"mixed sheets", 2, 0, true, true},
        {"many parts, kerf, trim and turns", 3, 5, true, false, 200, 40},
        {"many parts on mixed sheets", 2, 0, true, true, 200, 40},
    };
    std::mt19937 rng(20261217);
    for (const Mode& mode : modes)
        for (int instance = 0; instance < 12; ++instance)
        {
            SCOPED_TRACE(std::string(mode.name) + " #" + std::to_string(instance));
            const CutProblem problem = randomProblem(rng, mode);
            GuillotineOptimiser::Options quick;
            quick.budget = std::chrono::milliseconds(0);
            GuillotineOptimiser::Options searched;
            searched.budget = std::chrono::milliseconds(mode.budgetMs);
            searched.threads = 2;
            const CutSolution first = GuillotineOptimiser::solve(problem, quick);
            const CutSolution better = GuillotineOptimiser::solve(problem, searched);
            for (const CutSolution* solution : {&first, &better})
            {
                const std::vector<std::string> faults = check(problem, *solution);
                EXPECT_TRUE(faults.empty())
                    << (faults.empty() ? "" : faults.front()) << " (" << faults.size() << " faults)";
                EXPECT_GE(int(solution->sheets.size()), GuillotineOptimiser::lowerBound(problem));
            }
            EXPECT_LE(better.sheets.size(), first.sheets.size());
        }
}

TEST(OptimiserPropertyTest, LowerBoundCountsLongPartsStackedAcross)
{
    // Parts longer than half the sheet stack across it; the area alone would allow two sheets.
    struct Case
    {
        const char* name;
        int blade;
        std::vector<CutProblem::Part> parts;
        int bound;
    };
    const Case cases[] = {
        {"two tall parts leave no room for a short one", 0,
         {{6, 8, false}, {6, 8, false}, {6, 3, false}, {6, 3, false}},
         3},
        {"turned short parts fit beside the tall ones", 0,
         {{6, 8, false}, {6, 8, false}, {6, 3, true}, {6, 3, true}},
         2},
        {"kerf still lets a short part fit", 1, {{5, 7, false}, {5, 7, false}, {5, 2, false}, {5, 2, false}}, 2},
        {"kerf keeps a short part out", 1, {{5, 7, false}, {5, 7, false}, {5, 3, false}, {5, 3, false}}, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CutProblem problem;
        problem.bladeWidth = c.blade;
        problem.parts = c.parts;
        problem.sheets.assign(c.parts.size(), {10, 10, 0, 0, 0, 0});
        EXPECT_EQ(GuillotineOptimiser::lowerBound(problem), c.bound);
        // The budget is a fixed amount of work (2,000 readings of the optimiser's clock), not of time.
        const cutting::OptimiserClock::WorkClock work(std::chrono::microseconds(10));
        GuillotineOptimiser::Options options;
        options.budget = std::chrono::milliseconds(20);
        options.threads = 2;
        const CutSolution solution = GuillotineOptimiser::solve(problem, options);
        EXPECT_EQ(int(solution.sheets.size()), c.bound);
        EXPECT_TRUE(check(problem, solution).empty());
    }
}
