// Fills single sheets with three-stage patterns of high value: strips across the sheet, chosen one after
// another as the densest over every candidate height; each strip filled with stacks, each stack opened by one
// part and topped up by a one-dimensional knapsack over the parts narrow enough for it. Used on runs of few
// sheets, where every sheet has to be nearly full.
#pragma once

#include "cutting/optimiser/CutSolution.h"
#include "cutting/optimiser/ThreeStageDecoder.h"

#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

namespace cutting
{
class SheetFiller
{
  public:
    // The decoder gives the parts' extents and the (single) sheet size, in its strip direction.
    explicit SheetFiller(const ThreeStageDecoder& decoder, bool transposed);

    struct Pattern
    {
        using Strip = ThreeStageDecoder::Strip;
        using Stack = ThreeStageDecoder::Stack;
        struct Item
        {
            int part = -1, stack = 0;
            std::int64_t y = 0; // within the strip
            std::uint8_t orientation = 0;
        };
        std::vector<Strip> strips;
        std::vector<Stack> stacks;
        std::vector<Item> items;
        std::int64_t usedHeight = 0;
        double value = 0;
    };

    // One sheet's pattern over the parts flagged in available, worth the sum of value[p] of its parts.
    // Random choices break ties among near-equal strips and stacks. Past the deadline the pattern stops
    // growing.
    Pattern fill(const std::vector<std::uint8_t>& available, const std::vector<double>& value,
                 std::mt19937_64& rng, std::chrono::steady_clock::time_point deadline) const;

    // As fill, looking ahead: at each strip the `branches` densest ones are completed greedily, and the one
    // whose completion is worth most is taken.
    Pattern fillAhead(const std::vector<std::uint8_t>& available, const std::vector<double>& value,
                      std::size_t branches, std::mt19937_64& rng,
                      std::chrono::steady_clock::time_point deadline) const;

    // For many repeated parts: at most heightLimit strip heights are tried for each strip (those whose
    // openers are worth most), and the strip knapsack takes alike stack openers in bundles. 0, the
    // default: every height, each opener on its own.
    void setRepeatedParts(std::size_t heightLimit) { heightLimit_ = heightLimit; }

    // With plan, each strip is the one whose value together with the best strips of other heights that fill
    // the height left is highest, rather than the densest.
    void setPlannedStrips(bool plan) { planStrips_ = plan; }

    // The pattern on stock sheet `sheet` of the problem, in its coordinates without the kerf.
    CutSolution::SheetLayout layout(const CutProblem& problem, int sheet, const Pattern& pattern) const;

  private:
    struct Opener
    {
        int part;
        std::uint8_t o;
        std::int64_t width, height;
    };
    struct Option
    {
        int part;
        std::uint8_t o;
        std::int64_t width;
        double value;
    };
    // Options first .. first + size - 1, taken together; or a run of alike openers.
    struct Bundle
    {
        std::size_t first, size;
    };
    struct Column
    {
        std::vector<std::pair<int, std::uint8_t>> parts; // bottom up
        std::int64_t width = 0, height = 0;
        double value = 0;
    };
    Column makeColumn(int opener, std::uint8_t o, const std::vector<int>& pool, std::int64_t height,
                      const std::vector<double>& value) const;
    Column bestColumn(const std::vector<int>& candidates, std::int64_t height, std::int64_t room,
                      const std::vector<double>& value, std::mt19937_64& rng) const;
    // The stack openers a strip of height heights[heightIndex] of the last prepareOpeners may take, each
    // valued with its estimated top-up.
    void stackOptions(std::int64_t height, std::size_t heightIndex, const std::vector<double>& value,
                      std::vector<Option>& options) const;
    // At least the value of the strip these are the stack options of, filled.
    double stripBound(const std::vector<Option>& options) const;
    // The strip of height heights[heightIndex] of the last prepareOpeners, filled from candidates; from its
    // stack options where prepared (which it takes).
    void fillStrip(const std::vector<int>& candidates, std::int64_t height, std::size_t heightIndex,
                   const std::vector<double>& value, std::mt19937_64& rng, std::vector<Option>* prepared,
                   std::vector<Column>& columns, double& total) const;

    struct StripOption
    {
        std::int64_t height = 0;
        double score = 0, total = 0;
        std::vector<Column> columns;
    };
    // The count densest strips over the open parts that fit in free height, densest first; past the
    // deadline, those found so far.
    void stripOptions(const std::vector<int>& open, std::int64_t free, const std::vector<double>& value,
                      std::mt19937_64& rng, std::size_t count, std::chrono::steady_clock::time_point deadline,
                      std::vector<StripOption>& options) const;
    void addStrip(Pattern& pattern, std::vector<int>& open, const StripOption& option) const;
    // Of the options, the strip to take on free height, when strips are planned.
    std::size_t plannedStrip(const std::vector<StripOption>& options, std::int64_t free) const;
    // Adds the densest (or planned) strip, one after another, until nothing fits.
    void complete(Pattern& pattern, std::vector<int>& open, const std::vector<double>& value,
                  std::mt19937_64& rng, std::chrono::steady_clock::time_point deadline) const;
    // The stack openers over the open parts that fit in free height, the distinct heights they give strips
    // (tallest first), and their stacks' top-up values for each of those heights.
    void prepareOpeners(const std::vector<int>& open, std::int64_t free, const std::vector<double>& value,
                        std::vector<std::int64_t>& heights) const;
    std::vector<int> openParts(const std::vector<std::uint8_t>& available) const;

    // With repeated parts, the options of the strip of height heights[heightIndex]: of each width, only as
    // many of the most valuable openers as fit the strip.
    void usefulOptions(std::int64_t height, std::size_t heightIndex, const std::vector<double>& value,
                       std::vector<Option>& options) const;
    // Options of one size and orientation over parts of one value.
    bool alike(const Option& l, const Option& r, const std::vector<double>& value) const
    {
        return l.width == r.width && decoder_.across(l.part, l.o) == decoder_.across(r.part, r.o) &&
               value[l.part] == value[r.part];
    }
    const ThreeStageDecoder& decoder_;
    // Scratch space, reused from call to call: a filler is not for use by several threads at once.
    mutable std::vector<float> knapsackTable_;
    mutable std::vector<std::size_t> knapsackTaken_;
    mutable std::vector<Opener> openers_; // by width
    mutable std::vector<Bundle> runs_;    // of alike openers, with repeated parts
    mutable std::vector<double> topUp_, stackValues_, stackValuesNext_;
    mutable std::size_t heightCount_ = 0;
    mutable std::vector<Option> options_;
    mutable std::vector<std::vector<Option>> heightOptions_; // per strip height
    mutable std::vector<std::pair<double, std::size_t>> densities_;
    mutable std::vector<Bundle> bundles_;
    mutable std::vector<std::pair<int, std::uint8_t>> columnItems_, chosen_;
    mutable std::vector<std::int64_t> columnWeights_;
    mutable std::vector<std::pair<int, std::uint8_t>> keptItems_;
    mutable std::vector<std::int64_t> keptWeights_;
    mutable std::vector<std::size_t> order_, group_;
    mutable std::vector<int> pool_;
    mutable std::vector<std::pair<double, std::size_t>> heightWorth_;
    mutable std::vector<double> planWorth_;
    std::size_t heightLimit_ = 0;
    bool planStrips_ = false;
    bool transposed_;
    std::int64_t length_, width_;
};
} // namespace cutting
