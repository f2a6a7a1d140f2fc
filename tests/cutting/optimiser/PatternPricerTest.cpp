// The pattern pricer against an exhaustive search of every three-stage pattern on tiny sheets: the tables'
// bound (plain and Lagrangian) is never below the best pattern, also where strips may be as high as a stack of
// parts, the priced and searched patterns are valid layouts never above the best, the search finds it, and a
// pricer used before prices as a fresh one. Farley's bound of the column generation never exceeds a known
// optimum.
#include "cutting/optimiser/PatternPricer.h"
#include "LayoutValidator.h"
#include "cutting/optimiser/ColumnGeneration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <tuple>

using cutting::CutProblem;
using cutting::CutSolution;
using cutting::PatternPricer;
using cutting::SheetFiller;
using cutting::ThreeStageDecoder;

namespace
{
struct Tiny
{
    CutProblem problem;
    std::vector<std::vector<int>> members; // per type, its parts
    std::vector<double> value;             // per type
    std::vector<int> bound;                // per type
};

Tiny randomTiny(std::mt19937_64& rng)
{
    Tiny tiny;
    tiny.problem.bladeWidth = int(rng() % 2);
    const int types = 2 + int(rng() % 2);
    for (int t = 0; t < types; ++t)
    {
        const CutProblem::Part part{4 + int(rng() % 17), 3 + int(rng() % 14), rng() % 2 == 0};
        const int copies = 1 + int(rng() % 3);
        tiny.members.emplace_back();
        for (int c = 0; c < copies; ++c)
        {
            tiny.members.back().push_back(int(tiny.problem.parts.size()));
            tiny.problem.parts.push_back(part);
        }
        tiny.value.push_back(double(1 + rng() % 100) / 100.0);
        tiny.bound.push_back(1 + int(rng() % 3));
    }
    const CutProblem::Sheet sheet{24 + int(rng() % 20), 20 + int(rng() % 16), 1, 1, 1, 1};
    tiny.problem.sheets.assign(tiny.problem.parts.size(), sheet);
    return tiny;
}

// The most valuable three-stage pattern in the decoder's strip direction, by trying every split of the counts
// into strips and of a strip's counts into stacks; strips as high as one of their parts, or with anyHeight of
// any height.
double exhaustiveBest(const Tiny& tiny, const ThreeStageDecoder& d, bool anyHeight)
{
    const std::size_t n = tiny.members.size();
    const std::int64_t length = d.sheetAlong(0), width = d.sheetAcross(0);
    std::vector<int> cap(n);
    for (std::size_t t = 0; t < n; ++t)
        cap[t] = std::min<int>(tiny.bound[t], int(tiny.members[t].size()));
    using Counts = std::vector<int>;
    auto worth = [&](const Counts& c)
    {
        double v = 0;
        for (std::size_t t = 0; t < n; ++t)
            v += c[t] * tiny.value[t];
        return v;
    };
    // Every counts vector at most c, but for c itself when proper.
    auto eachBelow = [&](const Counts& c, const std::function<void(const Counts&)>& visit)
    {
        Counts k(n, 0);
        for (;;)
        {
            visit(k);
            std::size_t t = 0;
            while (t < n && k[t] == c[t])
                k[t++] = 0;
            if (t == n)
                return;
            ++k[t];
        }
    };
    // A stack of width w and height h holds the counts when each part takes its lowest orientation that fits
    // the width.
    auto stackFits = [&](const Counts& k, std::int64_t h, std::int64_t w)
    {
        std::int64_t used = 0;
        for (std::size_t t = 0; t < n; ++t)
        {
            if (k[t] == 0)
                continue;
            const int p = tiny.members[t].front();
            std::int64_t low = -1;
            for (int o = 0; o <= int(d.mayTurn(p)); ++o)
                if (d.along(p, o) <= w && (low < 0 || d.across(p, o) < low))
                    low = d.across(p, o);
            if (low < 0)
                return false;
            used += low * k[t];
        }
        return used <= h;
    };
    std::vector<std::int64_t> alongs, acrosses;
    for (const std::vector<int>& parts : tiny.members)
        for (int o = 0; o <= int(d.mayTurn(parts.front())); ++o)
        {
            alongs.push_back(d.along(parts.front(), o));
            acrosses.push_back(d.across(parts.front(), o));
        }
    if (anyHeight)
    {
        acrosses.clear();
        for (std::int64_t h = 1; h <= width; ++h)
            acrosses.push_back(h);
    }
    std::map<std::tuple<Counts, std::int64_t, std::int64_t>, double> strips, sheets;
    std::function<double(const Counts&, std::int64_t, std::int64_t)> strip =
        [&](const Counts& c, std::int64_t h, std::int64_t free) -> double
    {
        const auto key = std::make_tuple(c, h, free);
        if (const auto found = strips.find(key); found != strips.end())
            return found->second;
        double best = 0;
        eachBelow(c,
                  [&](const Counts& k)
                  {
                      if (worth(k) <= 0)
                          return;
                      for (std::int64_t w : alongs)
                          if (w <= free && stackFits(k, h, w))
                          {
                              Counts rest = c;
                              for (std::size_t t = 0; t < n; ++t)
                                  rest[t] -= k[t];
                              best = std::max(best, worth(k) + strip(rest, h, free - w));
                          }
                  });
        return strips[key] = best;
    };
    std::function<double(const Counts&, std::int64_t)> sheet = [&](const Counts& c, std::int64_t free) -> double
    {
        const auto key = std::make_tuple(c, free, std::int64_t(0));
        if (const auto found = sheets.find(key); found != sheets.end())
            return found->second;
        double best = 0;
        for (std::int64_t h : acrosses)
            if (h <= free)
                eachBelow(c,
                          [&](const Counts& s)
                          {
                              if (worth(s) <= 0)
                                  return;
                              Counts rest = c;
                              for (std::size_t t = 0; t < n; ++t)
                                  rest[t] -= s[t];
                              best = std::max(best, strip(s, h, length) + sheet(rest, free - h));
                          });
        return sheets[key] = best;
    };
    return sheet(cap, width);
}

// The pattern's faults as a layout, and whether it keeps to the bounds and is worth what its parts are.
std::vector<std::string> faultsOf(const Tiny& tiny, const ThreeStageDecoder& d, bool transposed,
                                  const SheetFiller::Pattern& pattern)
{
    const SheetFiller filler(d, transposed);
    const CutSolution::SheetLayout sheet = filler.layout(tiny.problem, 0, pattern);
    layoutcheck::Task task;
    task.blade = tiny.problem.bladeWidth;
    const CutProblem::Sheet& s = tiny.problem.sheets.front();
    task.sheets.push_back({s.length, s.width, s.trimLeft, s.trimTop, s.trimRight, s.trimBottom});
    for (const CutProblem::Part& p : tiny.problem.parts)
        task.parts.push_back({p.length, p.width, p.mayTurn});
    layoutcheck::Layout layout;
    layout.sheet = 0;
    std::vector<int> unplaced;
    std::vector<int> typeOf(tiny.problem.parts.size()), taken(tiny.members.size(), 0);
    for (std::size_t t = 0; t < tiny.members.size(); ++t)
        for (int p : tiny.members[t])
            typeOf[std::size_t(p)] = int(t);
    std::vector<std::uint8_t> placed(tiny.problem.parts.size(), 0);
    double value = 0;
    for (const CutSolution::Placement& p : sheet.parts)
    {
        layout.parts.push_back({p.part, p.x1, p.y1, p.x2, p.y2});
        placed[std::size_t(p.part)] = 1;
        value += tiny.value[std::size_t(typeOf[std::size_t(p.part)])];
        ++taken[std::size_t(typeOf[std::size_t(p.part)])];
    }
    for (std::size_t p = 0; p < placed.size(); ++p)
        if (!placed[p])
            unplaced.push_back(int(p));
    std::vector<std::string> faults =
        layoutcheck::validate(task, std::vector<layoutcheck::Layout>{layout}, unplaced);
    for (std::size_t t = 0; t < taken.size(); ++t)
        if (taken[t] > tiny.bound[t])
            faults.push_back("type " + std::to_string(t) + " past its bound");
    if (std::abs(value - pattern.value) > 1e-9)
        faults.push_back("worth " + std::to_string(pattern.value) + " for parts worth " + std::to_string(value));
    return faults;
}
} // namespace

TEST(PatternPricerTest, BoundsAndPatternsMeetTheExhaustiveBestOfTinySheets)
{
    std::mt19937_64 rng(17);
    int found = 0, cases = 0, strictlyHigher = 0;
    for (int instance = 0; instance < 150; ++instance)
    {
        const Tiny tiny = randomTiny(rng);
        for (const bool transposed : {false, true})
        {
            SCOPED_TRACE(std::to_string(instance) + (transposed ? " transposed" : ""));
            const ThreeStageDecoder decoder(tiny.problem, transposed);
            const PatternPricer pricer(decoder);
            ASSERT_TRUE(pricer.usable());
            const double best = exhaustiveBest(tiny, decoder, false);
            const double anyHeight = exhaustiveBest(tiny, decoder, true);
            EXPECT_GE(anyHeight, best - 1e-9);
            const SheetFiller::Pattern priced = pricer.price(tiny.members, tiny.value, tiny.bound);
            const SheetFiller::Pattern searched = pricer.search(tiny.members, tiny.value, tiny.bound, 16);
            EXPECT_EQ(faultsOf(tiny, decoder, transposed, priced), std::vector<std::string>());
            EXPECT_EQ(faultsOf(tiny, decoder, transposed, searched), std::vector<std::string>());
            EXPECT_LE(priced.value, best + 1e-9);
            EXPECT_LE(searched.value, best + 1e-9);
            for (const bool any : {false, true})
            {
                const double plain = pricer.valueBound(tiny.members, tiny.value, tiny.bound, priced.value, 0, any);
                const double lagrangian =
                    pricer.valueBound(tiny.members, tiny.value, tiny.bound, priced.value, 40, any);
                EXPECT_GE(plain, (any ? anyHeight : best) - 1e-9);
                EXPECT_GE(lagrangian, (any ? anyHeight : best) - 1e-9);
                EXPECT_LE(lagrangian, plain + 1e-12);
            }
            // What the pricer keeps between calls never leaks into a pricing at other values and bounds.
            std::vector<double> other = tiny.value;
            std::reverse(other.begin(), other.end());
            std::vector<int> fewer = tiny.bound;
            fewer.front() = std::max(0, fewer.front() - 1);
            const PatternPricer fresh(decoder);
            EXPECT_EQ(pricer.price(tiny.members, other, fewer).value, fresh.price(tiny.members, other, fewer).value);
            EXPECT_EQ(pricer.search(tiny.members, other, tiny.bound, 16).value,
                      fresh.search(tiny.members, other, tiny.bound, 16).value);
            strictlyHigher += anyHeight > best + 1e-9;
            found += searched.value >= best - 1e-9;
            ++cases;
        }
    }
    // The search is a heuristic, but on sheets this small it misses hardly ever.
    EXPECT_GE(found, cases * 97 / 100) << found << " of " << cases;
    // Strips as high as a stack of parts give more on some sheets: the bounds are checked on those too.
    EXPECT_GT(strictlyHigher, 0);
}

TEST(PatternPricerTest, FarleyBoundNeverExceedsTheKnownOptimum)
{
    // Six squares, six long strips and eight pieces that fill four sheets exactly, with a blade of 4.
    for (const bool turns : {false, true})
    {
        SCOPED_TRACE(turns ? "with turns" : "oriented");
        CutProblem problem;
        problem.bladeWidth = 4;
        auto add = [&](int length, int width, int copies)
        { problem.parts.insert(problem.parts.end(), std::size_t(copies), {length, width, turns}); };
        add(498, 498, 6);
        add(1000, 247, 6);
        add(498, 247, 8);
        problem.sheets.assign(problem.parts.size(), {1020, 1020, 10, 10, 10, 10});
        cutting::ColumnGeneration generation(problem, 3);
        generation.relax(cutting::ColumnGeneration::Clock::now() + std::chrono::seconds(20));
        for (const bool any : {false, true})
        {
            const double bound = generation.lowerBound(40, any);
            EXPECT_LE(bound, 4.0 + 1e-9);
            EXPECT_GT(bound, 3.0) << "it proves the four sheets";
        }
    }
}
