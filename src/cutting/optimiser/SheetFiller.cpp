#include "cutting/optimiser/SheetFiller.h"

#include "cutting/optimiser/OptimiserClock.h"

#include <algorithm>
#include <tuple>

namespace cutting
{
namespace
{
// Stack openers tried per stack once the strip's knapsack has placed its stacks: the tallest ones.
constexpr std::size_t kOpeners = 4;
// Above this much free stack height the stack is topped up first fit instead of by a knapsack.
constexpr std::int64_t kMaxKnapsack = 4096;

// Values and scores are scaled by random factors from 1 up to this, to break ties.
constexpr double kMaxNoise = 1.02;
// Strips are planned from those that may be at least this share as dense as the densest.
constexpr double kPlannedDensity = 0.85;

double noise(std::mt19937_64& rng)
{
    return 1.0 + (kMaxNoise - 1.0) * std::uniform_real_distribution<double>(0.0, 1.0)(rng);
}

// The row of a knapsack table after an item of weight w and value v from the row before it, prev: in a
// loop the compiler vectorises, also for wider vectors where the processor has them.
template <class T>
#if defined(__GNUC__) && defined(__x86_64__)
__attribute__((target_clones("avx2", "default")))
#endif
void knapsackRow(const T* __restrict prev, T* __restrict cur, std::size_t w, std::size_t c, T v)
{
    std::copy(prev, prev + w, cur);
    for (std::size_t k = w; k < c; ++k)
        cur[k] = std::max(prev[k], prev[k - w] + v);
}

// A 0/1 knapsack of capacity cap: the indexes of the items taken, last item first. The table keeps a row
// per item, each made from the row before it in a loop the compiler vectorises; an item was taken where
// its row gains on the row before.
template <class Weight, class Value>
void knapsack(std::size_t n, std::int64_t cap, Weight weight, Value value, std::vector<float>& table,
              std::vector<std::size_t>& taken)
{
    const std::size_t c = std::size_t(cap) + 1;
    // Only grown: a resize down and up again would clear it.
    if (table.size() < (n + 1) * c)
        table.resize((n + 1) * c);
    float* row = table.data();
    std::fill(row, row + c, 0.0f);
    for (std::size_t i = 0; i < n; ++i, row += c)
    {
        knapsackRow(row, row + c, std::min(std::size_t(weight(i)), c), c, float(value(i)));
    }
    taken.clear();
    std::size_t k = c - 1;
    for (std::size_t i = n; i-- > 0;)
    {
        row -= c;
        if (row[c + k] > row[k])
        {
            taken.push_back(i);
            k -= std::size_t(weight(i));
        }
    }
}
} // namespace

SheetFiller::SheetFiller(const ThreeStageDecoder& decoder, bool transposed)
    : decoder_(decoder), transposed_(transposed), length_(decoder.sheetAlong(0)),
      width_(decoder.sheetAcross(0))
{
}

SheetFiller::Column SheetFiller::makeColumn(int opener, std::uint8_t o, const std::vector<int>& pool,
                                            std::int64_t height, const std::vector<double>& value) const
{
    const std::int64_t w = decoder_.along(opener, o);
    const std::int64_t cap = height - decoder_.across(opener, o);
    // Each other part in its lowest orientation that fits the stack's width.
    std::vector<std::pair<int, std::uint8_t>>& items = columnItems_;
    std::vector<std::int64_t>& weight = columnWeights_;
    items.clear();
    weight.clear();
    for (int q : pool)
    {
        if (q == opener)
            continue;
        int bestO = -1;
        for (int k = 0; k <= int(decoder_.mayTurn(q)); ++k)
            if (decoder_.along(q, k) <= w && decoder_.across(q, k) <= cap &&
                (bestO < 0 || decoder_.across(q, k) < decoder_.across(q, bestO)))
                bestO = k;
        if (bestO >= 0)
        {
            items.push_back({q, std::uint8_t(bestO)});
            weight.push_back(decoder_.across(q, bestO));
        }
    }
    if (heightLimit_ > 0 && cap <= kMaxKnapsack && !items.empty())
    {
        // A stack holds at most cap / weight parts of one weight: only that many of the most valuable count.
        order_.resize(items.size());
        for (std::size_t i = 0; i < items.size(); ++i)
            order_[i] = i;
        std::stable_sort(order_.begin(), order_.end(),
                         [&](std::size_t l, std::size_t r)
                         {
                             if (weight[l] != weight[r])
                                 return weight[l] < weight[r];
                             return value[items[l].first] > value[items[r].first];
                         });
        keptItems_.clear();
        keptWeights_.clear();
        for (std::size_t i = 0, run = 0; i < order_.size(); ++i)
        {
            run = i > 0 && weight[order_[i]] == weight[order_[i - 1]] ? run + 1 : 0;
            if (std::int64_t(run) < cap / weight[order_[i]])
            {
                keptItems_.push_back(items[order_[i]]);
                keptWeights_.push_back(weight[order_[i]]);
            }
        }
        items.swap(keptItems_);
        weight.swap(keptWeights_);
    }
    Column column;
    column.width = w;
    column.parts.push_back({opener, o});
    column.height = height - cap;
    column.value = value[opener];
    if (cap <= kMaxKnapsack)
    {
        knapsack(
            items.size(), cap, [&](std::size_t i) { return weight[i]; },
            [&](std::size_t i) { return value[items[i].first]; }, knapsackTable_, knapsackTaken_);
        for (std::size_t i : knapsackTaken_)
        {
            column.parts.push_back(items[i]);
            column.height += weight[i];
            column.value += value[items[i].first];
        }
    }
    else
    {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (column.height + weight[i] <= height)
            {
                column.parts.push_back(items[i]);
                column.height += weight[i];
                column.value += value[items[i].first];
            }
    }
    return column;
}

SheetFiller::Column SheetFiller::bestColumn(const std::vector<int>& candidates, std::int64_t height,
                                            std::int64_t room, const std::vector<double>& value,
                                            std::mt19937_64& rng) const
{
    struct Opener
    {
        int part;
        std::uint8_t o;
    };
    std::vector<Opener> openers;
    for (int p : candidates)
        for (int o = 0; o <= int(decoder_.mayTurn(p)); ++o)
            if (decoder_.across(p, o) <= height && decoder_.along(p, o) <= room)
                openers.push_back({p, std::uint8_t(o)});
    std::sort(openers.begin(), openers.end(),
              [&](const Opener& l, const Opener& r)
              {
                  const std::int64_t hl = decoder_.across(l.part, l.o), hr = decoder_.across(r.part, r.o);
                  if (hl != hr)
                      return hl > hr;
                  return value[l.part] > value[r.part];
              });
    if (openers.size() > kOpeners)
    {
        // The tallest few and one more at random.
        std::swap(openers[kOpeners], openers[kOpeners + std::uniform_int_distribution<std::size_t>(
                                                            0, openers.size() - kOpeners - 1)(rng)]);
        openers.resize(kOpeners + 1);
    }
    Column best;
    double bestScore = -1;
    for (const Opener& opener : openers)
    {
        Column column = makeColumn(opener.part, opener.o, candidates, height, value);
        const double score = column.value / double(column.width * height) * noise(rng);
        if (score > bestScore)
        {
            bestScore = score;
            best = std::move(column);
        }
    }
    return best;
}

void SheetFiller::usefulOptions(std::int64_t height, std::size_t heightIndex,
                                const std::vector<double>& value, std::vector<Option>& options) const
{
    // No strip holds more than length / width stacks of one width, so of the options of one width only that
    // many of the most valuable can be in the best strip. Alike openers form one run, so that only the runs
    // of a width need sorting; the options of a run stay side by side, for the bundles.
    options.clear();
    auto worth = [&](const Bundle& run)
    { return value[openers_[run.first].part] + topUp_[run.first * heightCount_ + heightIndex]; };
    for (std::size_t i = 0; i < runs_.size();)
    {
        const std::int64_t width = openers_[runs_[i].first].width;
        std::vector<std::size_t>& group = group_;
        group.clear();
        std::size_t j = i;
        for (; j < runs_.size() && openers_[runs_[j].first].width == width; ++j)
            if (openers_[runs_[j].first].height <= height)
                group.push_back(j);
        std::stable_sort(group.begin(), group.end(),
                         [&](std::size_t l, std::size_t r)
                         {
                             const double vl = worth(runs_[l]), vr = worth(runs_[r]);
                             if (vl != vr)
                                 return vl > vr;
                             return openers_[runs_[l].first].height < openers_[runs_[r].first].height;
                         });
        std::size_t room = std::size_t(length_ / width);
        for (std::size_t r : group)
        {
            const Bundle& run = runs_[r];
            const double v = worth(run);
            for (std::size_t g = run.first; g < run.first + std::min(run.size, room); ++g)
                options.push_back({openers_[g].part, openers_[g].o, width, v});
            room -= std::min(run.size, room);
            if (room == 0)
                break;
        }
        i = j;
    }
}

void SheetFiller::stackOptions(std::int64_t height, std::size_t heightIndex, const std::vector<double>& value,
                               std::vector<Option>& options) const
{
    options.clear();
    if (heightLimit_ > 0 && height <= kMaxKnapsack)
        usefulOptions(height, heightIndex, value, options);
    else
        for (std::size_t g = 0; g < openers_.size(); ++g)
        {
            const Opener& opener = openers_[g];
            if (opener.height > height)
                continue;
            options.push_back({opener.part, opener.o, opener.width, 0.0});
            if (height <= kMaxKnapsack)
                options.back().value = value[opener.part] + topUp_[g * heightCount_ + heightIndex];
        }
}

double SheetFiller::stripBound(const std::vector<Option>& options) const
{
    // Every stack is worth at most its opener's estimate, and the most valuable openers of each width
    // outweigh any others of that width: the fractional knapsack over them bounds the strip.
    std::vector<std::pair<double, std::size_t>>& order = densities_;
    order.clear();
    for (std::size_t i = 0; i < options.size(); ++i)
        order.push_back({options[i].value / double(options[i].width), i});
    std::sort(order.begin(), order.end(), std::greater<>());
    double bound = 0;
    std::int64_t room = length_;
    for (const auto& [density, i] : order)
    {
        if (options[i].width >= room)
            return bound + density * double(room);
        bound += options[i].value;
        room -= options[i].width;
    }
    return bound;
}

void SheetFiller::fillStrip(const std::vector<int>& candidates, std::int64_t height, std::size_t heightIndex,
                            const std::vector<double>& value, std::mt19937_64& rng,
                            std::vector<Option>* prepared, std::vector<Column>& columns, double& total) const
{
    columns.clear();
    total = 0;
    // Stack openers chosen by a knapsack over the strip's length, each valued with its own top-up.
    std::vector<Option>& options = options_;
    if (prepared)
        options.swap(*prepared);
    else
        stackOptions(height, heightIndex, value, options);
    if (height > kMaxKnapsack)
        for (Option& option : options)
            option.value = makeColumn(option.part, option.o, candidates, height, value).value * noise(rng);
    else
        for (Option& option : options)
            option.value *= noise(rng);
    // Knapsack items: single options, or with repeated parts, runs of alike options (one size, orientation
    // and value) split into 1, 2, 4, ... copies.
    std::vector<Bundle>& bundles = bundles_;
    bundles.clear();
    for (std::size_t i = 0; i < options.size();)
    {
        std::size_t j = i + 1;
        if (heightLimit_ > 0)
            while (j < options.size() && alike(options[i], options[j], value))
                ++j;
        for (std::size_t first = i, size = 1; first < j; first += size, size *= 2)
        {
            size = std::min(size, j - first);
            bundles.push_back({first, size});
        }
        i = j;
    }
    std::vector<std::pair<int, std::uint8_t>>& chosen = chosen_;
    chosen.clear();
    if (length_ <= kMaxKnapsack && !options.empty())
    {
        knapsack(
            bundles.size(), length_,
            [&](std::size_t i) { return options[bundles[i].first].width * std::int64_t(bundles[i].size); },
            [&](std::size_t i) { return options[bundles[i].first].value * double(bundles[i].size); },
            knapsackTable_, knapsackTaken_);
        for (std::size_t b : knapsackTaken_)
            for (std::size_t i = bundles[b].first; i < bundles[b].first + bundles[b].size; ++i)
            {
                const bool twice = std::any_of(chosen.begin(), chosen.end(),
                                               [&](const auto& e) { return e.first == options[i].part; });
                if (!twice)
                    chosen.push_back({options[i].part, options[i].o});
            }
    }
    std::sort(chosen.begin(), chosen.end(),
              [&](const auto& l, const auto& r)
              { return decoder_.along(l.first, l.second) > decoder_.along(r.first, r.second); });
    std::vector<int>& pool = pool_;
    pool.clear();
    for (int p : candidates)
        if (std::none_of(chosen.begin(), chosen.end(), [&](const auto& e) { return e.first == p; }))
            pool.push_back(p);
    std::int64_t room = length_;
    for (const auto& [p, o] : chosen)
    {
        Column column = makeColumn(p, o, pool, height, value);
        for (std::size_t i = 1; i < column.parts.size(); ++i)
            pool.erase(std::find(pool.begin(), pool.end(), column.parts[i].first));
        room -= column.width;
        total += column.value;
        columns.push_back(std::move(column));
    }
    while (!pool.empty())
    {
        Column column = bestColumn(pool, height, room, value, rng);
        if (column.parts.empty())
            break;
        for (const auto& [p, o] : column.parts)
            pool.erase(std::find(pool.begin(), pool.end(), p));
        room -= column.width;
        total += column.value;
        columns.push_back(std::move(column));
    }
}

void SheetFiller::prepareOpeners(const std::vector<int>& open, std::int64_t free,
                                 const std::vector<double>& value, std::vector<std::int64_t>& heights) const
{
    openers_.clear();
    heights.clear();
    for (int p : open)
        for (int o = 0; o <= int(decoder_.mayTurn(p)); ++o)
            if (decoder_.across(p, o) <= free && decoder_.along(p, o) <= length_)
            {
                openers_.push_back({p, std::uint8_t(o), decoder_.along(p, o), decoder_.across(p, o)});
                heights.push_back(decoder_.across(p, o));
            }
    std::sort(heights.begin(), heights.end(), std::greater<std::int64_t>());
    heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
    if (heightLimit_ > 0)
        // Alike openers side by side, so that the strip knapsack takes them as bundles.
        std::stable_sort(openers_.begin(), openers_.end(),
                         [&](const Opener& l, const Opener& r)
                         {
                             return std::make_tuple(l.width, l.height, value[l.part]) <
                                    std::make_tuple(r.width, r.height, value[r.part]);
                         });
    else
        std::stable_sort(openers_.begin(), openers_.end(),
                         [](const Opener& l, const Opener& r) { return l.width < r.width; });
    runs_.clear();
    if (heightLimit_ > 0)
        for (std::size_t g = 0; g < openers_.size(); ++g)
        {
            const Opener& l = openers_[g];
            if (g > 0)
            {
                const Opener& r = openers_[runs_.back().first];
                if (l.width == r.width && l.height == r.height && value[l.part] == value[r.part])
                {
                    ++runs_.back().size;
                    continue;
                }
            }
            runs_.push_back({g, 1});
        }
    // One knapsack over the stack height for all openers: parts join in order of their extent along the
    // strip, and an opener's stack is valued, for each strip height, when every part as narrow as it has
    // joined (itself included, which only makes the estimate generous). Parts taller than a strip add
    // nothing to the knapsack's values below that height, so one pass serves every strip height.
    heightCount_ = heights.size();
    topUp_.assign(openers_.size() * heightCount_, 0.0);
    const std::int64_t top = heights.empty() ? 0 : std::min(heights.front(), kMaxKnapsack);
    std::vector<double>& dp = stackValues_;
    dp.assign(std::size_t(top) + 1, 0.0);
    std::vector<double>& next = stackValuesNext_;
    next.resize(dp.size());
    // One item of weight b and value v joins: the values are made again in the other buffer.
    auto join = [&](std::int64_t b, double v)
    {
        knapsackRow(dp.data(), next.data(), std::size_t(b), dp.size(), v);
        dp.swap(next);
    };
    auto setTopUp = [&](std::size_t g)
    {
        for (std::size_t hi = 0; hi < heightCount_; ++hi)
            if (heights[hi] <= top && openers_[g].height <= heights[hi])
                topUp_[g * heightCount_ + hi] = dp[std::size_t(heights[hi] - openers_[g].height)];
    };
    for (std::size_t i = 0, r = 0; i < openers_.size();)
    {
        std::size_t j = i;
        const std::size_t firstRun = r;
        if (heightLimit_ > 0)
            // With repeated parts, alike openers beyond as many as the tallest strip holds change nothing;
            // the others join as bundles of 1, 2, 4, ... copies, which reach every count up to theirs.
            for (; r < runs_.size() && openers_[runs_[r].first].width == openers_[i].width; ++r)
            {
                const Opener& opener = openers_[runs_[r].first];
                const std::int64_t b = opener.height;
                j = runs_[r].first + runs_[r].size;
                if (b > top)
                    continue;
                const std::size_t copies = std::min(runs_[r].size, std::size_t(top / b));
                for (std::size_t done = 0, size = 1; done < copies; done += size, size *= 2)
                {
                    size = std::min(size, copies - done);
                    join(b * std::int64_t(size), value[opener.part] * double(size));
                }
            }
        else
            for (; j < openers_.size() && openers_[j].width == openers_[i].width; ++j)
                if (openers_[j].height <= top)
                    join(openers_[j].height, value[openers_[j].part]);
        // With repeated parts, the strips read the top-ups of the runs' first openers only.
        if (heightLimit_ > 0)
            for (std::size_t k = firstRun; k < r; ++k)
                setTopUp(runs_[k].first);
        else
            for (std::size_t g = i; g < j; ++g)
                setTopUp(g);
        i = j;
    }
}

void SheetFiller::stripOptions(const std::vector<int>& open, std::int64_t free,
                               const std::vector<double>& value, std::mt19937_64& rng, std::size_t count,
                               std::chrono::steady_clock::time_point deadline,
                               std::vector<StripOption>& options) const
{
    options.clear();
    std::vector<std::int64_t> heights;
    prepareOpeners(open, free, value, heights);
    std::vector<int> candidates;
    // The heights tried, as indexes into heights: all of them, or those whose openers are worth most.
    std::vector<std::pair<double, std::size_t>>& tried = heightWorth_;
    tried.clear();
    for (std::size_t hi = 0; hi < heights.size(); ++hi)
        tried.push_back({0.0, hi});
    if (heightLimit_ > 0 && heights.size() > heightLimit_)
    {
        for (const Opener& opener : openers_)
        {
            const std::size_t hi = std::size_t(
                std::lower_bound(heights.begin(), heights.end(), opener.height, std::greater<>()) -
                heights.begin());
            tried[hi].first += value[opener.part] * noise(rng);
        }
        std::nth_element(tried.begin(), tried.begin() + std::ptrdiff_t(heightLimit_), tried.end(),
                         [](const auto& l, const auto& r) { return l.first > r.first; });
        tried.resize(heightLimit_);
        std::sort(tried.begin(), tried.end(),
                  [](const auto& l, const auto& r) { return l.second < r.second; });
    }
    // Tallest first; or, where every strip's estimate is bounded, by that bound's density, best first, and no
    // further once no strip left can be among the count densest.
    const bool bounded = !heights.empty() && heights.front() <= kMaxKnapsack;
    if (bounded)
    {
        heightOptions_.resize(std::max(heightOptions_.size(), heights.size()));
        for (auto& [worth, hi] : tried)
        {
            stackOptions(heights[hi], hi, value, heightOptions_[hi]);
            worth = stripBound(heightOptions_[hi]) / double(heights[hi] * length_) * kMaxNoise;
        }
        std::stable_sort(tried.begin(), tried.end(),
                         [](const auto& l, const auto& r) { return l.first > r.first; });
    }
    StripOption option;
    for (const auto& [worth, hi] : tried)
    {
        const std::int64_t h = heights[hi];
        if (OptimiserClock::now() >= deadline)
            return;
        if (bounded && options.size() == count && worth <= options.back().score)
            break;
        if (bounded && count > 1 && !options.empty() && worth < options.front().score * kPlannedDensity)
            break;
        candidates.clear();
        for (int p : open)
            for (int o = 0; o <= int(decoder_.mayTurn(p)); ++o)
                if (decoder_.along(p, o) <= length_ && decoder_.across(p, o) <= h)
                {
                    candidates.push_back(p);
                    break;
                }
        option.height = h;
        fillStrip(candidates, h, hi, value, rng, bounded ? &heightOptions_[hi] : nullptr, option.columns,
                  option.total);
        option.score = option.total / double(h * length_) * noise(rng);
        // Kept sorted by score, best first, at most count of them.
        if (options.size() == count && option.score <= options.back().score)
            continue;
        auto at = std::find_if(options.begin(), options.end(),
                               [&](const StripOption& o) { return o.score < option.score; });
        options.insert(at, std::move(option));
        option = StripOption();
        if (options.size() > count)
        {
            // The dropped option's storage serves the next strip.
            option = std::move(options.back());
            options.pop_back();
        }
    }
}

void SheetFiller::addStrip(Pattern& pattern, std::vector<int>& open, const StripOption& option) const
{
    Pattern::Strip strip{pattern.usedHeight, option.height, 0};
    const int stripIndex = int(pattern.strips.size());
    for (const Column& column : option.columns)
    {
        Pattern::Stack stack{stripIndex, strip.used, column.width, 0};
        const int stackIndex = int(pattern.stacks.size());
        for (const auto& [p, o] : column.parts)
        {
            pattern.items.push_back({p, stackIndex, stack.used, o});
            stack.used += decoder_.across(p, o);
            open.erase(std::find(open.begin(), open.end(), p));
        }
        strip.used += column.width;
        pattern.stacks.push_back(stack);
    }
    pattern.strips.push_back(strip);
    pattern.usedHeight += option.height;
    pattern.value += option.total;
}

void SheetFiller::complete(Pattern& pattern, std::vector<int>& open, const std::vector<double>& value,
                           std::mt19937_64& rng, std::chrono::steady_clock::time_point deadline) const
{
    std::vector<StripOption> options;
    while (!open.empty() && OptimiserClock::now() < deadline)
    {
        const std::int64_t free = width_ - pattern.usedHeight;
        const bool plan = planStrips_ && free <= kMaxKnapsack;
        stripOptions(open, free, value, rng, plan ? options.max_size() : 1, deadline, options);
        if (options.empty())
            break;
        addStrip(pattern, open, options[plan ? plannedStrip(options, free) : 0]);
    }
}

std::size_t SheetFiller::plannedStrip(const std::vector<StripOption>& options, std::int64_t free) const
{
    // The most any strips of distinct heights among the options are worth in each height: a 0/1 knapsack
    // over the strips as they are now, counting parts again that an earlier strip took.
    std::vector<double>& worth = planWorth_;
    worth.assign(std::size_t(free) + 1, 0.0);
    for (const StripOption& option : options)
        for (std::int64_t k = free; k >= option.height; --k)
            worth[k] = std::max(worth[k], worth[k - option.height] + option.total);
    std::size_t pick = 0;
    double pickWorth = -1;
    for (std::size_t i = 0; i < options.size(); ++i)
    {
        const double w = options[i].total + worth[std::size_t(free - options[i].height)];
        if (w > pickWorth)
        {
            pickWorth = w;
            pick = i;
        }
    }
    return pick;
}

std::vector<int> SheetFiller::openParts(const std::vector<std::uint8_t>& available) const
{
    std::vector<int> open;
    for (int p : decoder_.placeable())
        if (available[p])
            open.push_back(p);
    return open;
}

SheetFiller::Pattern SheetFiller::fill(const std::vector<std::uint8_t>& available,
                                       const std::vector<double>& value, std::mt19937_64& rng,
                                       std::chrono::steady_clock::time_point deadline) const
{
    Pattern pattern;
    std::vector<int> open = openParts(available);
    complete(pattern, open, value, rng, deadline);
    return pattern;
}

SheetFiller::Pattern SheetFiller::fillAhead(const std::vector<std::uint8_t>& available,
                                            const std::vector<double>& value, std::size_t branches,
                                            std::mt19937_64& rng,
                                            std::chrono::steady_clock::time_point deadline) const
{
    Pattern pattern, best;
    std::vector<int> open = openParts(available);
    std::vector<StripOption> options;
    while (!open.empty() && OptimiserClock::now() < deadline)
    {
        stripOptions(open, width_ - pattern.usedHeight, value, rng, branches, deadline, options);
        if (options.empty())
            break;
        // Each of the densest strips, completed greedily; the strip whose completion is worth most is kept.
        std::size_t pick = 0;
        double pickValue = -1;
        for (std::size_t i = 0; i < options.size(); ++i)
        {
            Pattern trial = pattern;
            std::vector<int> rest = open;
            addStrip(trial, rest, options[i]);
            complete(trial, rest, value, rng, deadline);
            if (trial.value > pickValue)
            {
                pickValue = trial.value;
                pick = i;
            }
            if (trial.value > best.value)
                best = std::move(trial);
        }
        addStrip(pattern, open, options[pick]);
    }
    return pattern.value >= best.value ? pattern : best;
}

CutSolution::SheetLayout SheetFiller::layout(const CutProblem& problem, int sheetIndex,
                                             const Pattern& pattern) const
{
    const std::int64_t kerf = std::max<std::int64_t>(0, problem.bladeWidth);
    const CutProblem::Sheet& sheet = problem.sheets[sheetIndex];
    auto toSheet = [&](std::int64_t x, std::int64_t y, std::int64_t a, std::int64_t b, std::int32_t& x1,
                       std::int32_t& y1, std::int32_t& x2, std::int32_t& y2)
    {
        const std::int64_t px = transposed_ ? y : x, py = transposed_ ? x : y;
        const std::int64_t lx = transposed_ ? b : a, ly = transposed_ ? a : b;
        x1 = std::int32_t(sheet.trimLeft + px);
        y1 = std::int32_t(sheet.trimTop + py);
        x2 = std::int32_t(sheet.trimLeft + px + lx);
        y2 = std::int32_t(sheet.trimTop + py + ly);
    };
    CutSolution::SheetLayout layout;
    layout.sheet = sheetIndex;
    auto addWaste = [&](std::int64_t x, std::int64_t y, std::int64_t a, std::int64_t b)
    {
        if (a <= 0 || b <= 0)
            return;
        CutSolution::Waste w;
        toSheet(x, y, a, b, w.x1, w.y1, w.x2, w.y2);
        layout.waste.push_back(w);
    };
    for (const Pattern::Item& item : pattern.items)
    {
        const Pattern::Stack& stack = pattern.stacks[item.stack];
        const Pattern::Strip& strip = pattern.strips[stack.strip];
        const std::int64_t a = decoder_.along(item.part, item.orientation);
        const std::int64_t b = decoder_.across(item.part, item.orientation);
        CutSolution::Placement placement;
        placement.part = item.part;
        placement.turned = item.orientation == 1;
        toSheet(stack.x, strip.y + item.y, a - kerf, b - kerf, placement.x1, placement.y1, placement.x2,
                placement.y2);
        layout.parts.push_back(placement);
        addWaste(stack.x + a, strip.y + item.y, stack.width - a - kerf, b - kerf);
    }
    for (const Pattern::Stack& stack : pattern.stacks)
    {
        const Pattern::Strip& strip = pattern.strips[stack.strip];
        addWaste(stack.x, strip.y + stack.used, stack.width - kerf, strip.height - stack.used - kerf);
    }
    for (const Pattern::Strip& strip : pattern.strips)
        addWaste(strip.used, strip.y, length_ - strip.used - kerf, strip.height - kerf);
    addWaste(0, pattern.usedHeight, length_ - kerf, width_ - pattern.usedHeight - kerf);
    return layout;
}
} // namespace cutting
