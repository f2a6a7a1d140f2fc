// One sheet filled by the strip and stack knapsacks: the layouts pass the validator in both strip
// directions, with kerf, trim and turns, also when set for repeated parts or planned strips, and a sheet that
// three-stage cuts tile exactly is filled whole.
#include "cutting/optimiser/SheetFiller.h"
#include "LayoutValidator.h"
#include "cutting/optimiser/OptimiserClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using cutting::CutProblem;
using cutting::CutSolution;
using cutting::SheetFiller;
using cutting::ThreeStageDecoder;

namespace
{
struct Filled
{
    CutSolution::SheetLayout layout;
    double value = 0;
    std::vector<std::string> faults;
};

// The pattern that one direction's filler finds over every part, valued by area, checked on its own;
// with branches, the filler looks ahead over that many strips; with heightLimit, it is set for repeated
// parts; with planned, it plans its strips.
Filled fillOnce(const CutProblem& problem, bool transposed, std::mt19937_64& rng, std::size_t branches = 0,
                std::size_t heightLimit = 0, bool planned = false)
{
    const ThreeStageDecoder decoder(problem, transposed);
    SheetFiller filler(decoder, transposed);
    filler.setRepeatedParts(heightLimit);
    filler.setPlannedStrips(planned);
    std::vector<std::uint8_t> available(problem.parts.size(), 1);
    std::vector<double> value(problem.parts.size(), 0.0);
    for (std::size_t p = 0; p < problem.parts.size(); ++p)
        value[p] = double(problem.parts[p].length) * problem.parts[p].width;
    // A deadline of work, not of time: ten million readings of the optimiser's clock, which no fill reaches.
    const cutting::OptimiserClock::WorkClock work(std::chrono::microseconds(1));
    const auto deadline = cutting::OptimiserClock::now() + std::chrono::seconds(10);
    const SheetFiller::Pattern pattern = branches > 0
                                             ? filler.fillAhead(available, value, branches, rng, deadline)
                                             : filler.fill(available, value, rng, deadline);
    Filled result;
    result.layout = filler.layout(problem, 0, pattern);

    layoutcheck::Task task;
    task.blade = problem.bladeWidth;
    const CutProblem::Sheet& s = problem.sheets.front();
    task.sheets.push_back({s.length, s.width, s.trimLeft, s.trimTop, s.trimRight, s.trimBottom});
    for (const CutProblem::Part& p : problem.parts)
        task.parts.push_back({p.length, p.width, p.mayTurn});
    layoutcheck::Layout layout;
    layout.sheet = 0;
    std::vector<std::uint8_t> placed(problem.parts.size(), 0);
    for (const CutSolution::Placement& p : result.layout.parts)
    {
        layout.parts.push_back({p.part, p.x1, p.y1, p.x2, p.y2});
        placed[p.part] = 1;
        result.value += value[p.part];
    }
    for (const CutSolution::Waste& w : result.layout.waste)
        layout.waste.push_back({-1, w.x1, w.y1, w.x2, w.y2});
    std::vector<int> unplaced;
    for (std::size_t p = 0; p < placed.size(); ++p)
        if (!placed[p])
            unplaced.push_back(int(p));
    result.faults = layoutcheck::validate(task, {layout}, unplaced);
    if (std::abs(result.value - pattern.value) > 1e-6)
        result.faults.push_back("the pattern's value is not the sum of its parts' values");
    return result;
}
} // namespace

TEST(SheetFillerTest, FillsASheetThatThreeStageCutsTileExactly)
{
    // Two strips of height 30 on 100 x 60: a 60 x 30 part beside a stack of 40 x 20 on 40 x 10, and one
    // part the length of the sheet. With kerf the parts shrink by the kerf and the sheet carries a trim.
    struct Case
    {
        const char* name;
        int blade, trim;
        std::vector<CutProblem::Part> parts;
    };
    const Case cases[] = {
        {"plain", 0, 0, {{40, 10, false}, {60, 30, false}, {100, 30, false}, {40, 20, false}}},
        {"kerf and trim", 2, 5, {{38, 8, false}, {58, 28, false}, {98, 28, false}, {38, 18, false}}},
        {"only when turned", 0, 0, {{10, 40, true}, {30, 60, true}, {30, 100, true}, {20, 40, true}}},
        // More copies than fit: stacks and strips of as many copies of a size as they hold.
        {"repeated sizes", 0, 0, {}},
    };
    std::vector<CutProblem::Part> repeated(6, {20, 30, false});
    repeated.insert(repeated.end(), 30, {20, 10, false});
    std::mt19937_64 rng(7);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CutProblem problem;
        problem.bladeWidth = c.blade;
        problem.parts = c.parts.empty() ? repeated : c.parts;
        const int grow = 2 * c.trim - c.blade;
        problem.sheets.push_back({100 + grow, 60 + grow, c.trim, c.trim, c.trim, c.trim});
        double all = 0;
        for (const CutProblem::Part& p : problem.parts)
            all += double(p.length) * p.width;
        for (std::size_t heightLimit : {0, 12})
            for (std::size_t branches : {0, 3})
            {
                double best = 0;
                for (bool transposed : {false, true})
                {
                    const Filled filled =
                        fillOnce(problem, transposed, rng, branches, heightLimit, branches > 0);
                    EXPECT_TRUE(filled.faults.empty())
                        << (filled.faults.empty() ? "" : filled.faults.front());
                    best = std::max(best, filled.value);
                }
                EXPECT_EQ(best, c.parts.empty() ? 6000.0 : all)
                    << branches << " branches, height limit " << heightLimit;
            }
    }
}

TEST(SheetFillerTest, RandomFillsAreValidInBothDirections)
{
    std::mt19937 random(20261218);
    std::mt19937_64 rng(11);
    for (int instance = 0; instance < 40; ++instance)
    {
        SCOPED_TRACE("instance " + std::to_string(instance));
        CutProblem problem;
        const int kerf = instance % 2 ? 3 : 0, trim = instance % 4 >= 2 ? 5 : 0;
        const int length = std::uniform_int_distribution<int>(60, 300)(random);
        const int width = std::uniform_int_distribution<int>(60, 300)(random);
        problem.bladeWidth = kerf;
        problem.sheets.push_back({length, width, trim, trim, trim, trim});
        const int parts = std::uniform_int_distribution<int>(1, 50)(random);
        // Every other instance repeats its sizes, for the filler set for repeated parts.
        const int copies = instance % 3 == 2 ? 4 : 1;
        for (int i = 0; i < parts; ++i)
        {
            const CutProblem::Part part{std::uniform_int_distribution<int>(1, length / 2)(random),
                                        std::uniform_int_distribution<int>(1, width / 2)(random), i % 3 != 0};
            problem.parts.insert(problem.parts.end(), std::uniform_int_distribution<int>(1, copies)(random),
                                 part);
        }
        const std::size_t heightLimit = copies > 1 ? 4 : 0;
        for (bool transposed : {false, true})
            for (std::size_t branches : {0, 2})
            {
                const Filled filled =
                    fillOnce(problem, transposed, rng, branches, heightLimit, instance % 2 == 0);
                EXPECT_TRUE(filled.faults.empty()) << (filled.faults.empty() ? "" : filled.faults.front());
                EXPECT_FALSE(filled.layout.parts.empty());
            }
    }
}

TEST(SheetFillerTest, LookingAheadOrPlanningPassesOverADenseFirstStripThatBlocksTheRest)
{
    // On 100 x 61 the full-length strips of 100 x 25 and 100 x 21 are the densest, but after the first of
    // them only the other fits (4,600). Opening with the strip of 60 x 40 and 39 x 40 instead, a little less
    // dense, leaves room for 100 x 21 (6,060). Looking ahead finds it, and so does planning the strips'
    // heights, also with repeated parts.
    CutProblem problem;
    problem.sheets.push_back({100, 61, 0, 0, 0, 0});
    problem.parts = {{100, 25, false}, {60, 40, false}, {39, 40, false}, {100, 21, false}};
    struct Way
    {
        const char* name;
        std::size_t branches, heightLimit;
        bool planned;
    };
    for (const Way& way : {Way{"looking ahead", 3, 0, false}, Way{"planned", 0, 0, true},
                           Way{"planned, repeated parts", 0, 12, true}})
        for (std::uint64_t seed = 1; seed <= 20; ++seed)
        {
            SCOPED_TRACE(std::string(way.name) + ", seed " + std::to_string(seed));
            std::mt19937_64 rng(seed);
            const Filled filled = fillOnce(problem, false, rng, way.branches, way.heightLimit, way.planned);
            EXPECT_TRUE(filled.faults.empty()) << (filled.faults.empty() ? "" : filled.faults.front());
            EXPECT_EQ(filled.value, 6060.0);
        }
}
