// Prices three-stage sheet patterns over part types by dynamic programming: stacks of every width and height
// by a bounded knapsack up the stack, strips of every height by a knapsack over those stacks along the sheet,
// and the sheet by a knapsack over the strips across it. The strips and stacks ignore how many parts of a
// type the others took, so the choice is made on generous values; the pattern is then built strip by strip
// from the parts actually left, densest strip first, and worth what it holds; the length a strip's planned
// stacks leave and the height the planned strips leave take more of the parts left. Where that loses much of
// the planned value, the strips are planned one at a time over the parts left. The tables' value also bounds
// every pattern's value, which gives lower bounds on the sheets.
#pragma once

#include "cutting/optimiser/SheetFiller.h"
#include "cutting/optimiser/ThreeStageDecoder.h"

#include <chrono>
#include <cstdint>
#include <vector>

namespace cutting
{
class PatternPricer
{
  public:
    // The decoder gives the parts' extents and the (single) sheet size, in its strip direction.
    explicit PatternPricer(const ThreeStageDecoder& decoder);

    // Whether the sheet is small enough, in the problem's units, for tables along and across it.
    bool usable() const;

    // The most valuable pattern found over the types: their parts in members, a type's parts worth value[t]
    // each, at most bound[t] of them.
    SheetFiller::Pattern price(const std::vector<std::vector<int>>& members, const std::vector<double>& value,
                               const std::vector<int>& bound) const;

    // A beam search over the strips, for patterns price misses: each pattern of the beam grows by a strip of
    // each of a few heights (the tables' own and the densest), built from the parts it leaves, and the
    // `beam` ones worth most together with the tables' value of the height they leave go on. The most
    // valuable pattern met; past the deadline the search stops growing patterns.
    SheetFiller::Pattern search(const std::vector<std::vector<int>>& members, const std::vector<double>& value,
                                const std::vector<int>& bound, std::size_t beam,
                                std::chrono::steady_clock::time_point deadline =
                                    std::chrono::steady_clock::time_point::max()) const;

    // At least the value of every pattern over the types whose strips are as high as one of their parts
    // (as the fillers' are), at the same values and bounds; with anyHeight, also of those whose strips are
    // as high as a stack of several parts. The tables' value (over strips of every height a stack reaches,
    // with anyHeight) with each type's bound priced in by a multiplier (a Lagrangian relaxation), the
    // multipliers moved by up to `steps` subgradient steps. known is the value of a pattern there is, which
    // the bound aims at.
    double valueBound(const std::vector<std::vector<int>>& members, const std::vector<double>& value,
                      const std::vector<int>& bound, double known, int steps, bool anyHeight) const;

  private:
    struct Item
    {
        int type;
        std::uint8_t o;
        std::int64_t along, across;
    };
    // The best stack up to height capacity over the items before end (none wider than items_[end - 1]), at
    // most bound[t] of a type: its items, bottom up; its value.
    double stack(std::size_t end, std::int64_t capacity, const std::vector<double>& value,
                 const std::vector<int>& bound, std::vector<std::size_t>& chosen) const;
    // The items of the types worth something, by extent along; false when there are none.
    bool setItems(const std::vector<std::vector<int>>& members, const std::vector<double>& value,
                  const std::vector<int>& bound) const;
    // Stack values for the counts bound, strips of every height and the best choice of them for a free
    // height: its strip heights, densest first, and its value. With anyHeight strips may be as high as any
    // stack reaches, not only as a part.
    double plan(const std::vector<double>& value, const std::vector<int>& bound, std::int64_t free,
                std::vector<std::int64_t>& strips, bool anyHeight = false) const;
    // The strip of height h as the last plan lays it out, built from the parts left and added on top of
    // pattern, the length left filled with stacks of the parts left; false when none of those parts fits it.
    bool addStrip(const std::vector<std::vector<int>>& members, const std::vector<double>& value,
                  std::int64_t h, std::vector<int>& left, std::vector<std::size_t>& next,
                  SheetFiller::Pattern& pattern) const;
    // The width (an index into widthEnd_) of at most room whose stack of height h over the counts left is
    // worth most, the narrowest of equal ones; widthEnd_.size() where none is worth anything.
    std::size_t bestStack(std::int64_t room, std::int64_t h, const std::vector<double>& value,
                          const std::vector<int>& left) const;
    // The strip of height h over the stack values: the widths it takes (as indexes into widthEnd_); its
    // value.
    double strip(std::int64_t h, std::vector<std::size_t>* widths) const;

    const ThreeStageDecoder& decoder_;
    std::int64_t length_, width_;
    struct Split
    {
        std::size_t item;
        int copies;
    };
    // A stack's knapsack: its splits up to a height, and the items it chose.
    struct StackMemo
    {
        std::uint64_t hash;
        std::int64_t capacity;
        std::vector<Split> splits;
        std::vector<std::size_t> chosen;
    };

    // Per price call.
    mutable std::vector<Split> splits_;
    mutable std::vector<StackMemo> memos_; // stacks of the values of the last setItems
    mutable std::vector<Item> items_;           // by extent along the strips
    mutable std::vector<std::size_t> widthEnd_; // per distinct extent along: the items up to it end here
    mutable std::vector<double> stackValue_;    // per distinct extent along, per stack height 0..free
    mutable std::size_t stackStride_ = 0;       // free + 1 of the last plan
    mutable std::vector<double> stackRows_;
    mutable std::vector<double> table_;
    mutable std::vector<std::uint8_t> taken_;
    mutable std::vector<float> stripTable_;
    mutable std::vector<std::pair<std::size_t, double>> kept_;
    mutable std::vector<std::size_t> widths_, chosen_;
    // The last plan's strip heights and values, and the best value of each free height up to its own.
    mutable std::vector<std::int64_t> heights_;
    mutable std::vector<double> stripValues_, sheet_;
};
} // namespace cutting
