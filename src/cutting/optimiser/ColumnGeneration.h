// Column generation over part types, for cut lists where sizes repeat: parts of one size and turnability form
// a type with a count, and a sheet pattern is a column of how many parts of each type it holds. The linear
// relaxation of covering the counts with patterns is solved over a pool that grows by pricing: the sheet
// filler's most valuable pattern with the relaxation's duals as the values of the types. Dives turn the
// relaxation into layouts: the patterns it cuts at least once are fixed as often (else the one it uses most,
// once), the relaxation over the counts left is solved again, and so on until every part is placed.
#pragma once

#include "cutting/optimiser/CutProblem.h"
#include "cutting/optimiser/CutSolution.h"
#include "cutting/optimiser/PatternLp.h"
#include "cutting/optimiser/PatternPricer.h"
#include "cutting/optimiser/SheetFiller.h"
#include "cutting/optimiser/ThreeStageDecoder.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace cutting
{
class ColumnGeneration
{
  public:
    using Clock = std::chrono::steady_clock;

    // Runs on sheets all alike, with at least minParts parts in a few hundred types at most, each of them
    // with a few parts on average.
    static bool applies(const CutProblem& problem, std::size_t minParts);

    ColumnGeneration(const CutProblem& problem, std::uint64_t seed);
    ~ColumnGeneration();

    // The sheets of a layout, as patterns of the pool.
    void addLayout(const CutSolution& solution);

    // The relaxation over every placeable part, priced until no pattern improves it or the deadline: its
    // value in sheets. Exact pricing would make it a lower bound; the sheet filler's makes it close to one.
    double relax(Clock::time_point deadline);
    // A lower bound on the sheets of every three-stage layout of the placeable parts whose strips are as
    // high as one of their parts (as the fillers' are), or with anyHeight of every three-stage layout.
    // Farley's: the root relaxation's duals, their value over a bound on any pattern's value at them (the
    // pricing tables' Lagrangian one, `steps` subgradient steps); 0 where the tables do not apply.
    double lowerBound(int steps, bool anyHeight);

    // One dive over every placeable part, after the root relaxation is priced on half the time left (no dive
    // when that leaves it above `below` less one, by the prune slack): true with a layout of fewer than
    // `below` sheets, in solution. The dive stops pricing towards the deadline and ends over the pool.
    bool dive(int below, Clock::time_point deadline, CutSolution& solution);

    // Dives until the deadline or stop, each aiming below the best layout, which joins the pool whenever it
    // changes; every complete layout found, and each one its emptiest sheets give up a sheet of, goes to
    // offer. Returns early when a dive fails and the relaxation leaves no room below the best layout.
    void run(Clock::time_point deadline, const std::atomic<bool>& stop, const std::atomic<int>& bestSheets,
             int lowerBound, const std::function<CutSolution()>& bestLayout,
             const std::function<void(const CutSolution&)>& offer);

  private:
    struct Pattern
    {
        std::vector<int> counts; // per type
        CutSolution::SheetLayout layout;
    };
    // Patterns priced into lp over the counts left (lp's rows are the types, its demands those counts), up to
    // `pricings` of them; the relaxation's value.
    double generate(PatternLp& lp, const std::vector<int>& left, int pricings, Clock::time_point deadline);
    // The most valuable patterns over the counts left, the types worth dual (per type), one per strip
    // direction, the more valuable first; its worth. The pricing tables first, then, with filler, the sheet
    // filler where the tables find no pattern worth more than a sheet, and while searching_ the pricer's
    // search over strips where neither does.
    double price(const std::vector<int>& left, const std::vector<double>& dual, Clock::time_point deadline,
                 Pattern (&found)[2], bool filler);
    // The filler's pattern as a pattern of the pool; its worth.
    double take(const SheetFiller::Pattern& found, int direction, const std::vector<double>& dual,
                Pattern& pattern) const;
    // The pool index of the pattern, and whether it is new: the pool may have its counts already.
    std::pair<int, bool> addPattern(Pattern pattern);
    // The root relaxation priced on half the time left; refresh, where given, runs now and then in between.
    void priceRoot(Clock::time_point deadline, const std::function<void()>& refresh = {});
    // Whether the root relaxation leaves room for a layout of fewer than `below` sheets.
    bool roomBelow(int below) const;
    // One dive from the root relaxation as it is: true with a layout of fewer than `below` sheets.
    bool diveFrom(int below, Clock::time_point deadline, CutSolution& solution);
    // The fixed patterns' sheets, each with parts of the types its pattern holds: false when they leave
    // parts.
    bool layoutOf(const std::vector<int>& fixed, CutSolution& solution) const;
    double sheetsOf(const std::vector<int>& left) const;

    const CutProblem& problem_;
    ThreeStageDecoder decoders_[2];
    SheetFiller fillers_[2];
    PatternPricer pricers_[2];
    std::mt19937_64 rng_;
    std::vector<int> typeOf_;               // per part; -1 when not placeable
    std::vector<std::vector<int>> members_; // per type, its parts
    std::vector<int> offered_;              // per type: at most this many go to one pricing
    std::vector<int> single_;               // per type: the pool index of a pattern of that type alone
    std::vector<Pattern> pool_;
    std::unique_ptr<PatternLp> root_; // over every placeable part, a column per pattern of the pool
    std::map<std::vector<int>, int> poolIndex_;
    bool converged_ = false; // the last generate found no pattern to improve its relaxation
    double rootValue_ = 0;   // the root relaxation's value at the last dive
    bool rootConverged_ = false;
    std::vector<std::uint8_t> available_;
    std::vector<double> value_;
    bool searching_ = false; // set while the root relaxation is priced
};
} // namespace cutting
