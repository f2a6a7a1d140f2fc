// Sequential value correction over part types, for cut lists where sizes repeat: parts of one size and
// turnability form a type with a count. Each round fills sheets one after another with the most valuable
// pattern the sheet filler finds over the types left, cuts that pattern as many times as the counts allow,
// and raises the value of the types left over for the next round. Parts that may not turn and are longer than
// half the sheet go first: packed by their widths into bins, a sheet each, its rest filled with smaller
// parts. A layout a round completes then loses its emptiest sheet while a few other sheets, filled again,
// take that sheet's parts.
#pragma once

#include "cutting/optimiser/CutProblem.h"
#include "cutting/optimiser/CutSolution.h"
#include "cutting/optimiser/OptimiserClock.h"
#include "cutting/optimiser/SheetFiller.h"
#include "cutting/optimiser/ThreeStageDecoder.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace cutting
{
// Whether every stock sheet is alike (size and trims), with room for parts.
bool sheetsAlike(const CutProblem& problem);

// The placeable parts grouped into types by size and turnability, types in the order of their first part.
struct PartTypes
{
    std::vector<int> typeOf;               // per part; -1 when not placeable
    std::vector<std::vector<int>> members; // per type, its parts
};
PartTypes groupPartTypes(const CutProblem& problem, const ThreeStageDecoder& decoder);

class PatternFiller
{
  public:
    using Clock = OptimiserClock;

    PatternFiller(const CutProblem& problem, std::uint64_t seed);

    // Runs on sheets all alike, with at least minParts parts.
    static bool applies(const CutProblem& problem, std::size_t minParts);

    // Rounds until the deadline or stop, each aiming at one sheet fewer than bestSheets; every layout
    // with all placeable parts on fewer sheets goes to offer.
    void run(Clock::time_point deadline, const std::atomic<bool>& stop, const std::atomic<int>& bestSheets,
             int lowerBound, const std::function<void(const CutSolution&)>& offer);

    // One round on at most `sheets` sheets: true when every placeable part is on them.
    bool round(int sheets, Clock::time_point deadline, CutSolution& solution);

    // The parts of the emptiest sheet of a layout with every placeable part, moved onto a few other sheets
    // filled again: true when that gives a layout of one sheet fewer, now in solution.
    bool squeeze(CutSolution& solution, Clock::time_point deadline);

    // The parts left (none: the parts of one sheet fewer) and those of the emptiest sheets of a layout,
    // packed again by rounds of their own on those sheets: true when that places every part, now in solution.
    bool resolve(CutSolution& solution, const std::vector<int>& left, Clock::time_point deadline);

  private:
    // The pattern over available_ in strip direction `direction`, as rounds fill sheets.
    SheetFiller::Pattern fillPattern(int direction, Clock::time_point deadline);
    // value_ from the weights.
    void setValues();
    // Marks available sheet-sized shares of every type, from its first unused part on; with limit, each long
    // type only as many as limit holds at its index in longTypes_.
    void offer(const std::vector<int>* limit);
    // The long parts' extents across the strips, packed best fit decreasing (a little at random) into bins of
    // the sheet's width: per bin, how many parts of each long type.
    std::vector<std::vector<int>> binLongParts();
    // The pattern's parts replaced by unused parts of the same types, marked used; false when the counts
    // left do not allow it.
    bool take(SheetFiller::Pattern& pattern);
    // The parts left and those of a few of the emptiest sheets, on those sheets filled again; false when
    // they do not fit.
    bool repair(CutSolution& solution, const std::vector<int>& left, Clock::time_point deadline);
    // The parts' area in sheets.
    double sheetsOf(const std::vector<int>& parts) const;
    // The share of the sheet's area its parts take.
    double fillOf(const CutSolution::SheetLayout& sheet) const;
    // Fill and index of every sheet of the layout, emptiest first.
    std::vector<std::pair<double, int>> byFill(const CutSolution& solution) const;
    static void renumber(CutSolution& solution);

    const CutProblem& problem_;
    ThreeStageDecoder decoders_[2];
    SheetFiller fillers_[2];
    std::mt19937_64 rng_;
    std::vector<int> typeOf_;               // per part; -1 when not placeable
    std::vector<std::vector<int>> members_; // per type, its parts
    std::vector<double> weight_;            // per type
    std::vector<int> copiesPerSheet_;       // per type: at most this many are offered to one sheet
    // Types that may not turn and are longer than half the sheet: no two lie end to end, so the sheets that
    // hold them are planned first, each with a bin of them side by side and smaller parts in what is left.
    std::vector<int> longTypes_;
    std::size_t roundLookAhead_ = 0; // strips a round's sheet filler looks ahead over
    // Per round.
    std::vector<std::size_t> used_; // per type: how many of members_ are taken
    std::vector<std::uint8_t> available_;
    std::vector<double> value_;
    std::vector<int> need_;
    std::vector<double> fillSum_; // per type: the fills of the sheets its parts went to
    std::vector<int> fillCount_;
    std::vector<int> left_; // the parts the last round did not place
    mutable std::vector<int> scratch_;
};
} // namespace cutting
