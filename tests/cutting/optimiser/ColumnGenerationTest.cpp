// Column generation over part types: the pattern relaxation's simplex gives optimal primal and dual solutions
// (checked by their certificate, also after demands drop and columns join), dives over a cut list of repeated
// sizes give valid layouts on the fewest sheets where those are plain to see, also when threads share one
// root, and it runs only where sizes repeat.
#include "cutting/optimiser/ColumnGeneration.h"
#include "SolutionCheck.h"
#include "cutting/optimiser/GuillotineOptimiser.h"
#include "cutting/optimiser/OptimiserClock.h"
#include "cutting/optimiser/PatternLp.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <random>
#include <thread>

using cutting::ColumnGeneration;
using cutting::CutProblem;
using cutting::CutSolution;
using cutting::PatternLp;

namespace
{
// Optimality by certificate: the solution covers the demands, the duals price no column (nor a single part)
// below one sheet and stay non-negative, and both sides give the same value.
void expectOptimal(const PatternLp& lp, const std::vector<std::vector<double>>& columns,
                   const std::vector<double>& demand)
{
    const std::size_t m = demand.size();
    std::vector<double> covered(m, 0.0);
    double used = 0;
    for (std::size_t j = 0; j < columns.size(); ++j)
    {
        const double x = lp.value(int(j));
        EXPECT_GE(x, -1e-9);
        used += x;
        for (std::size_t i = 0; i < m; ++i)
            covered[i] += columns[j][i] * x;
    }
    double dualValue = 0;
    for (std::size_t i = 0; i < m; ++i)
    {
        const double y = lp.duals()[i];
        EXPECT_GE(y, -1e-9) << "row " << i;
        EXPECT_LE(y, 1 + 1e-9) << "row " << i;
        dualValue += y * demand[i];
        // What the columns leave uncovered is cut as single parts, a sheet each.
        used += std::max(0.0, demand[i] - covered[i]);
    }
    for (const std::vector<double>& column : columns)
    {
        double priced = 0;
        for (std::size_t i = 0; i < m; ++i)
            priced += column[i] * lp.duals()[i];
        EXPECT_LE(priced, 1 + 1e-7);
    }
    EXPECT_NEAR(lp.objective(), dualValue, 1e-7);
    EXPECT_NEAR(lp.objective(), used, 1e-7);
}
} // namespace

TEST(PatternLpTest, SolvesSmallRelaxationsToTheirOptimum)
{
    // Two rows of ten: patterns (3,0), (0,2), (2,1), (1,2). Both mixed patterns 10/3 times: 20/3 sheets, the
    // duals 1/3 each; a pattern (2,2) added later makes it 5.
    std::vector<std::vector<double>> columns = {{3, 0}, {0, 2}, {2, 1}, {1, 2}};
    const std::vector<double> demand = {10, 10};
    PatternLp lp(demand);
    for (const auto& c : columns)
        lp.addColumn(c);
    ASSERT_TRUE(lp.solve());
    EXPECT_NEAR(lp.objective(), 20.0 / 3, 1e-9);
    EXPECT_NEAR(lp.duals()[0], 1.0 / 3, 1e-9);
    EXPECT_NEAR(lp.duals()[1], 1.0 / 3, 1e-9);
    expectOptimal(lp, columns, demand);
    columns.push_back({2, 2});
    lp.addColumn(columns.back());
    ASSERT_TRUE(lp.solve());
    EXPECT_NEAR(lp.objective(), 5.0, 1e-9);
    expectOptimal(lp, columns, demand);
}

TEST(PatternLpTest, RandomRelaxationsStayOptimalAsDemandsDropAndColumnsJoin)
{
    std::mt19937_64 rng(11);
    // Pricing takes the columns a share at a time: with many columns a row, most solves stop at a share.
    for (int instance = 0; instance < 40; ++instance)
    {
        SCOPED_TRACE(instance);
        const int columnsPerRow = instance < 30 ? 3 : 15;
        const int m = 5 + int(rng() % 40);
        std::vector<double> demand(static_cast<std::size_t>(m));
        for (double& d : demand)
            d = double(1 + rng() % 30);
        PatternLp lp(demand);
        std::vector<std::vector<double>> columns;
        auto addColumns = [&](int count)
        {
            for (int k = 0; k < count; ++k)
            {
                std::vector<double> c(std::size_t(m), 0.0);
                // Sparse small counts, as sheet patterns have; many alike, which makes the bases degenerate.
                for (int e = 0; e < 1 + int(rng() % 5); ++e)
                    c[rng() % std::size_t(m)] += double(1 + rng() % 4);
                columns.push_back(c);
                lp.addColumn(c);
            }
        };
        addColumns(columnsPerRow * m);
        ASSERT_TRUE(lp.solve());
        expectOptimal(lp, columns, demand);
        for (int step = 0; step < 4; ++step)
        {
            for (double& d : demand)
                d = std::max(0.0, d - double(rng() % 6));
            // Columns are cut down to the demands.
            for (std::vector<double>& c : columns)
                for (std::size_t i = 0; i < c.size(); ++i)
                    c[i] = std::min(c[i], demand[i]);
            lp.setDemand(demand);
            ASSERT_TRUE(lp.solve());
            expectOptimal(lp, columns, demand);
            addColumns(columnsPerRow * m / 6);
            ASSERT_TRUE(lp.solve());
            expectOptimal(lp, columns, demand);
        }
    }
}

namespace
{
// A sheet of 1000 x 1000 usable with a blade of 4: squares of 498 go four to a sheet, strips of 1000 x 247
// four to a sheet and small pieces of 498 x 247 eight. Six squares, six strips and eight pieces fill four
// sheets exactly, but only when a sheet holds two squares beside two strips.
CutProblem fourSheets(bool turns)
{
    CutProblem problem;
    problem.bladeWidth = 4;
    auto add = [&](int length, int width, int copies) {
        problem.parts.insert(problem.parts.end(), std::size_t(copies), {length, width, turns});
    };
    add(498, 498, 6);
    add(1000, 247, 6);
    add(498, 247, 8);
    problem.sheets.assign(problem.parts.size(), {1020, 1020, 10, 10, 10, 10});
    return problem;
}
} // namespace

TEST(ColumnGenerationTest, DivesReachTheFewestSheetsWithValidLayouts)
{
    for (const bool turns : {false, true})
    {
        SCOPED_TRACE(turns ? "with turns" : "oriented");
        const CutProblem problem = fourSheets(turns);
        ASSERT_EQ(cutting::GuillotineOptimiser::lowerBound(problem), 4);
        EXPECT_TRUE(ColumnGeneration::applies(problem, 20));
        EXPECT_FALSE(ColumnGeneration::applies(problem, 21));
        ColumnGeneration generation(problem, 5);
        const auto deadline = ColumnGeneration::Clock::now() + std::chrono::seconds(20);
        EXPECT_NEAR(generation.relax(deadline), 4.0, 1e-6);
        CutSolution solution;
        ASSERT_TRUE(generation.dive(int(problem.sheets.size()), deadline, solution));
        EXPECT_EQ(cuttest::check(problem, solution), std::vector<std::string>());
        EXPECT_EQ(solution.sheets.size(), 4u);
        EXPECT_FALSE(generation.dive(4, deadline, solution)) << "no dive gets below the optimum";
    }
}

TEST(ColumnGenerationTest, ATeamDivingFromOneSharedRootReachesTheFewestSheets)
{
    // One thread prices the root, one helps it and one dives from what they share; all of them stop once a
    // layout reaches the lower bound, long before the deadline (which only a hang would reach).
    const CutProblem problem = fourSheets(true);
    const int bound = cutting::GuillotineOptimiser::lowerBound(problem);
    ColumnGeneration::Team team;
    std::atomic<bool> stop{false};
    std::atomic<int> bestSheets{int(problem.sheets.size())};
    std::mutex mutex;
    CutSolution best;
    const auto start = ColumnGeneration::Clock::now();
    const auto deadline = start + std::chrono::minutes(10);
    std::vector<std::thread> threads;
    int seed = 0;
    for (const ColumnGeneration::Role role :
         {ColumnGeneration::Role::Pricing, ColumnGeneration::Role::Helping, ColumnGeneration::Role::Diving})
        threads.emplace_back(
            [&, role, s = ++seed]
            {
                ColumnGeneration generation(problem, std::uint64_t(s));
                generation.run(
                    role, team, deadline, stop, bestSheets, bound,
                    [&]
                    {
                        const std::lock_guard<std::mutex> lock(mutex);
                        return best;
                    },
                    [&](const CutSolution& solution)
                    {
                        const std::lock_guard<std::mutex> lock(mutex);
                        EXPECT_EQ(cuttest::check(problem, solution), std::vector<std::string>());
                        if (int(solution.sheets.size()) < bestSheets.load())
                        {
                            best = solution;
                            bestSheets = int(solution.sheets.size());
                        }
                    },
                    [&](int proven) { EXPECT_LE(proven, 4); });
            });
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(bestSheets.load(), 4);
    EXPECT_EQ(cuttest::check(problem, best), std::vector<std::string>());
    EXPECT_LT(ColumnGeneration::Clock::now(), deadline) << "the team stopped at the bound, not at the deadline";
}

TEST(ColumnGenerationTest, AppliesOnlyWhereSizesRepeat)
{
    CutProblem distinct;
    for (int p = 0; p < 200; ++p)
        distinct.parts.push_back({100 + p, 50, false});
    distinct.sheets.assign(distinct.parts.size(), {2440, 1220, 0, 0, 0, 0});
    EXPECT_FALSE(ColumnGeneration::applies(distinct, 150)) << "a part a type";
    for (int p = 0; p < 200; ++p)
        distinct.parts[std::size_t(p)].length = 100 + p % 50;
    EXPECT_TRUE(ColumnGeneration::applies(distinct, 150));
    distinct.sheets.back().width = 1000;
    EXPECT_FALSE(ColumnGeneration::applies(distinct, 150)) << "sheets not alike";
}

TEST(ColumnGenerationTest, DiveOnShortTimeEndsWithAValidLayout)
{
    // Far too many types to price the relaxation out before the deadline: the dive, its pricing cut short,
    // still gives a layout. The deadline comes after a fixed amount of work (the 200th reading of the
    // optimiser's clock), the same on every machine however fast or loaded.
    CutProblem problem;
    problem.bladeWidth = 4;
    std::mt19937_64 rng(3);
    for (int t = 0; t < 120; ++t)
    {
        const int length = 150 + int(rng() % 900), width = 100 + int(rng() % 600);
        problem.parts.insert(problem.parts.end(), 3, {length, width, t % 2 == 0});
    }
    problem.sheets.assign(problem.parts.size(), {2800, 2070, 10, 10, 10, 10});
    ASSERT_TRUE(ColumnGeneration::applies(problem, 150));
    ColumnGeneration generation(problem, 7);
    const cutting::OptimiserClock::WorkClock work(std::chrono::milliseconds(1));
    const auto start = ColumnGeneration::Clock::now();
    CutSolution solution;
    ASSERT_TRUE(
        generation.dive(int(problem.sheets.size()), start + std::chrono::milliseconds(200), solution));
    EXPECT_GE(work.readings(), 200) << "the deadline cut the dive's pricing short";
    EXPECT_EQ(cuttest::check(problem, solution), std::vector<std::string>());
    EXPECT_GE(int(solution.sheets.size()), cutting::GuillotineOptimiser::lowerBound(problem));
}
