#include "cutting/optimiser/PatternPricer.h"

#include "cutting/optimiser/OptimiserClock.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cutting
{
namespace
{
// Tables run over the sheet's extents: past this many units a side they would be too slow.
constexpr std::int64_t kMaxExtent = 8192;
// A value counts as larger than another only by more than this.
constexpr double kGain = 1e-12;
// A plan whose pattern, built from the parts there are, loses more than this share of its value is planned
// again strip by strip.
constexpr double kPlanLoss = 0.03;
// What single-precision sums may be off by, for a strip's values of at most a few sheets.
constexpr float kSingleSlack = 1e-5f;
// What a sheet's value summed over single-precision strips may fall short of its exact sum by, relative to it.
constexpr double kSingleShare = 1e-5;
// Stacks remembered between pricings at the same values.
constexpr std::size_t kStackMemos = 256;
// Strip heights a search tries beside the plan's own, the densest.
constexpr std::size_t kSearchHeights = 10;

// One row of a 0/1 knapsack of capacity c - 1 in place: an item of weight w and value v, and where taken (if
// wanted) the item was taken. Blocks as long as the item from the top down: a block reads only the block
// below, not yet written, so the loops vectorise, also for wider vectors where the processor has them.
#if defined(__GNUC__) && defined(__x86_64__)
__attribute__((target_clones("avx2", "default")))
#endif
void knapsackRow(double* values, std::uint8_t* __restrict taken, std::size_t c, std::size_t w, double v)
{
    if (taken)
        std::fill(taken, taken + std::min(w, c), std::uint8_t(0));
    for (std::size_t top = c; top > w;)
    {
        const std::size_t b = std::max(top - w, w);
        double* __restrict cur = values + b;
        const double* __restrict prev = values + (b - w);
        const std::size_t n = top - b;
        if (taken)
        {
            std::uint8_t* __restrict t = taken + b;
            for (std::size_t k = 0; k < n; ++k)
            {
                const double before = cur[k];
                cur[k] = std::max(before, prev[k] + v);
                t[k] = cur[k] > before + kGain;
            }
        }
        else
            for (std::size_t k = 0; k < n; ++k)
                cur[k] = std::max(cur[k], prev[k] + v);
        top = b;
    }
}

// Up to `copies` copies of an item of weight w and value v into a 0/1 knapsack of capacity c - 1, split 1, 2,
// 4, ...: a row per split.
void addCopies(double* dp, std::size_t c, std::size_t w, double v, int copies)
{
    for (int size = 1; copies > 0; size *= 2)
    {
        const int take = std::min(size, copies);
        copies -= take;
        knapsackRow(dp, nullptr, c, w * std::size_t(take), v * take);
    }
}

// An unbounded knapsack's table of capacity c - 1 after items of width w and value v. Within a block as long
// as the item the values read lie in the block before, so the loop vectorises.
#if defined(__GNUC__) && defined(__x86_64__)
__attribute__((target_clones("avx2", "default")))
#endif
void unboundedRow(float* values, std::size_t c, std::size_t w, float v)
{
    for (std::size_t b = w; b < c; b += w)
    {
        float* __restrict cur = values + b;
        const float* __restrict prev = values + (b - w);
        const std::size_t n = std::min(c, b + w) - b;
        for (std::size_t k = 0; k < n; ++k)
            cur[k] = std::max(cur[k], prev[k] + v);
    }
}
} // namespace

PatternPricer::PatternPricer(const ThreeStageDecoder& decoder)
    : decoder_(decoder), length_(decoder.sheetAlong(0)), width_(decoder.sheetAcross(0))
{
}

bool PatternPricer::usable() const
{
    return decoder_.sheetSizeCount() == 1 && length_ > 0 && width_ > 0 && length_ <= kMaxExtent &&
           width_ <= kMaxExtent;
}

double PatternPricer::stack(std::size_t end, std::int64_t capacity, const std::vector<double>& value,
                            const std::vector<int>& bound, std::vector<std::size_t>& chosen) const
{
    // A 0/1 knapsack up the stack over the items' copies, split 1, 2, 4, ...; a row per split.
    std::vector<Split>& splits = splits_;
    splits.clear();
    std::uint64_t hash = std::uint64_t(capacity) * 0x9e3779b97f4a7c15ull;
    for (std::size_t i = 0; i < end; ++i)
    {
        const Item& item = items_[i];
        if (item.across > capacity || bound[item.type] <= 0)
            continue;
        int copies = int(std::min<std::int64_t>(bound[item.type], capacity / item.across));
        for (int size = 1; copies > 0; size *= 2)
        {
            const int take = std::min(size, copies);
            splits.push_back({i, take});
            hash = (hash ^ (std::uint64_t(i) << 8 ^ std::uint64_t(take))) * 0x100000001b3ull;
            copies -= take;
        }
    }
    // The same splits at the same values give the same stack: strips of one height often repeat a stack.
    const auto same = [&](const StackMemo& m)
    {
        return m.hash == hash && m.capacity == capacity && m.splits.size() == splits.size() &&
               std::equal(splits.begin(), splits.end(), m.splits.begin(),
                          [](const Split& l, const Split& r) { return l.item == r.item && l.copies == r.copies; });
    };
    const auto memo = std::find_if(memos_.begin(), memos_.end(), same);
    if (memo != memos_.end())
        chosen = memo->chosen;
    else
    {
        const std::size_t c = std::size_t(capacity) + 1;
        // One row, and per split where it was taken.
        table_.assign(c, 0.0);
        taken_.resize(splits.size() * c);
        for (std::size_t s = 0; s < splits.size(); ++s)
        {
            const Item& item = items_[splits[s].item];
            const std::size_t w = std::size_t(item.across) * std::size_t(splits[s].copies);
            const double v = value[item.type] * splits[s].copies;
            knapsackRow(table_.data(), &taken_[s * c], c, w, v);
        }
        chosen.clear();
        std::size_t k = c - 1;
        for (std::size_t s = splits.size(); s-- > 0;)
            if (taken_[s * c + k])
            {
                chosen.insert(chosen.end(), std::size_t(splits[s].copies), splits[s].item);
                k -= std::size_t(items_[splits[s].item].across) * std::size_t(splits[s].copies);
            }
        if (memos_.size() == kStackMemos)
            memos_.clear();
        memos_.push_back({hash, capacity, splits, chosen});
    }
    // Both orientations of a type share its bound: copies past it go.
    std::vector<int> left = bound;
    double total = 0;
    std::vector<std::size_t> kept;
    for (std::size_t i : chosen)
        if (left[items_[i].type]-- > 0)
        {
            kept.push_back(i);
            total += value[items_[i].type];
        }
    chosen.swap(kept);
    return total;
}

double PatternPricer::strip(std::int64_t h, std::vector<std::size_t>* widths) const
{
    const std::size_t rowLength = stackStride_;
    // Stacks no more valuable than a narrower one never help.
    std::vector<std::pair<std::size_t, double>>& kept = kept_;
    kept.clear();
    double best = 0;
    for (std::size_t g = 0; g < widthEnd_.size(); ++g)
    {
        const double v = stackValue_[g * rowLength + std::size_t(h)];
        if (v > best + kGain)
        {
            kept.push_back({g, v});
            best = v;
        }
    }
    // An unbounded knapsack along the strip, a stack width at a time.
    const std::size_t c = std::size_t(length_) + 1;
    // Single precision: twice the lanes; the strip is built again from the stacks in double precision.
    stripTable_.assign(c, 0.0f);
    float* values = stripTable_.data();
    for (const auto& [g, v] : kept)
        unboundedRow(values, c, std::size_t(items_[widthEnd_[g] - 1].along), float(v));
    if (widths)
    {
        widths->clear();
        for (std::size_t k = c - 1; k > 0;)
        {
            if (values[k] <= values[k - 1])
            {
                --k;
                continue;
            }
            const auto found =
                std::find_if(kept.begin(), kept.end(),
                             [&](const std::pair<std::size_t, double>& e)
                             {
                                 const std::size_t w = std::size_t(items_[widthEnd_[e.first] - 1].along);
                                 return w <= k && values[k - w] + float(e.second) >= values[k] - kSingleSlack;
                             });
            if (found == kept.end())
            {
                --k;
                continue;
            }
            widths->push_back(found->first);
            k -= std::size_t(items_[widthEnd_[found->first] - 1].along);
        }
    }
    return values[c - 1];
}

bool PatternPricer::setItems(const std::vector<std::vector<int>>& members, const std::vector<double>& value,
                             const std::vector<int>& bound) const
{
    items_.clear();
    for (std::size_t t = 0; t < members.size(); ++t)
    {
        if (value[t] <= 0 || bound[t] <= 0 || members[t].empty())
            continue;
        const int p = members[t].front();
        for (int o = 0; o <= int(decoder_.mayTurn(p)); ++o)
        {
            const std::int64_t a = decoder_.along(p, o), b = decoder_.across(p, o);
            if (a <= length_ && b <= width_ && (o == 0 || a != decoder_.along(p, 0)))
                items_.push_back({int(t), std::uint8_t(o), a, b});
        }
    }
    memos_.clear();
    if (items_.empty())
        return false;
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& l, const Item& r) { return l.along < r.along; });
    widthEnd_.clear();
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (i + 1 == items_.size() || items_[i + 1].along != items_[i].along)
            widthEnd_.push_back(i + 1);
    return true;
}

SheetFiller::Pattern PatternPricer::price(const std::vector<std::vector<int>>& members,
                                          const std::vector<double>& value,
                                          const std::vector<int>& bound) const
{
    SheetFiller::Pattern pattern;
    if (!setItems(members, value, bound))
        return pattern;

    std::vector<int> left(members.size());
    for (std::size_t t = 0; t < members.size(); ++t)
        left[t] = std::min(bound[t], int(members[t].size()));
    // The plan's strips, built from the parts the ones before leave.
    std::vector<std::size_t> next(members.size(), 0);
    std::vector<std::int64_t> strips;
    const double planned = plan(value, left, width_, strips);
    for (std::int64_t h : strips)
        addStrip(members, value, h, left, next, pattern);
    // The height the planned strips leave takes strips planned over the parts left.
    while (pattern.usedHeight < width_ && plan(value, left, width_ - pattern.usedHeight, strips) > 0)
        if (!addStrip(members, value, strips.front(), left, next, pattern))
            break;
    if (pattern.value >= (1 - kPlanLoss) * planned)
        return pattern;
    // Too many of the planned parts were missing: one strip at a time, each planned afresh over the parts
    // left.
    SheetFiller::Pattern again;
    for (std::size_t t = 0; t < members.size(); ++t)
        left[t] = std::min(bound[t], int(members[t].size()));
    std::fill(next.begin(), next.end(), 0);
    while (again.usedHeight < width_ && plan(value, left, width_ - again.usedHeight, strips) > 0)
        if (!addStrip(members, value, strips.front(), left, next, again))
            break;
    return again.value > pattern.value ? again : pattern;
}

double PatternPricer::plan(const std::vector<double>& value, const std::vector<int>& bound, std::int64_t free,
                           std::vector<std::int64_t>& strips, bool anyHeight) const
{
    // Stacks: one knapsack up the stack, the items joining by their extent along; its row after each width.
    // Stacks are at most as high as the free height. Every row is written below.
    const std::size_t rowLength = std::size_t(free) + 1;
    stackStride_ = rowLength;
    stackValue_.resize(widthEnd_.size() * rowLength);
    std::vector<double>& rows = stackRows_;
    rows.assign(rowLength, 0.0);
    double* dp = rows.data();
    for (std::size_t g = 0, i = 0; g < widthEnd_.size(); ++g)
    {
        for (; i < widthEnd_[g]; ++i)
        {
            const Item& item = items_[i];
            addCopies(dp, rowLength, std::size_t(item.across), value[item.type],
                      int(std::min<std::int64_t>(bound[item.type], free / item.across)));
        }
        std::copy(dp, dp + rowLength, stackValue_.begin() + std::ptrdiff_t(g * rowLength));
    }

    // Strips of every height the items give (for a bound, of every height a stack reaches), then the sheet's
    // free height as a knapsack over them.
    std::vector<std::int64_t>& heights = heights_;
    heights.clear();
    for (const Item& item : items_)
        if (item.across <= free && bound[item.type] > 0)
            heights.push_back(item.across);
    if (anyHeight)
        for (std::size_t h = 1; h < rowLength; ++h)
            for (std::size_t g = 0; g < widthEnd_.size(); ++g)
                if (stackValue_[g * rowLength + h] > stackValue_[g * rowLength + h - 1])
                {
                    heights.push_back(std::int64_t(h));
                    break;
                }
    std::sort(heights.begin(), heights.end());
    heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
    std::vector<double>& stripValue = stripValues_;
    stripValue.resize(heights.size());
    for (std::size_t hi = 0; hi < heights.size(); ++hi)
        stripValue[hi] = strip(heights[hi], nullptr);
    const std::size_t c = std::size_t(free) + 1;
    std::vector<double>& sheet = sheet_;
    sheet.assign(c, 0.0);
    std::vector<int> pick(c, -1);
    for (std::size_t k = 1; k < c; ++k)
    {
        sheet[k] = sheet[k - 1];
        for (std::size_t hi = 0; hi < heights.size() && std::size_t(heights[hi]) <= k; ++hi)
            if (sheet[k - std::size_t(heights[hi])] + stripValue[hi] > sheet[k] + kGain)
            {
                sheet[k] = sheet[k - std::size_t(heights[hi])] + stripValue[hi];
                pick[k] = int(hi);
            }
    }
    std::vector<std::size_t> chosen;
    for (std::size_t k = c - 1; k > 0;)
        if (pick[k] < 0)
            --k;
        else
        {
            chosen.push_back(std::size_t(pick[k]));
            k -= std::size_t(heights[std::size_t(pick[k])]);
        }
    // Densest strips first, since they are built from the parts the ones before leave.
    std::stable_sort(chosen.begin(), chosen.end(),
                     [&](std::size_t l, std::size_t r)
                     { return stripValue[l] * double(heights[r]) > stripValue[r] * double(heights[l]); });
    strips.clear();
    for (std::size_t hi : chosen)
        strips.push_back(heights[hi]);
    return sheet[c - 1];
}

std::size_t PatternPricer::bestStack(std::int64_t room, std::int64_t h, const std::vector<double>& value,
                                    const std::vector<int>& left) const
{
    // One knapsack up the stack, the items joining by their extent along, as in plan.
    const std::size_t c = std::size_t(h) + 1;
    std::vector<double>& rows = stackRows_;
    rows.assign(c, 0.0);
    double* dp = rows.data();
    std::size_t found = widthEnd_.size();
    double best = kGain;
    for (std::size_t g = 0, i = 0; g < widthEnd_.size() && items_[widthEnd_[g] - 1].along <= room; ++g)
    {
        for (; i < widthEnd_[g]; ++i)
        {
            const Item& item = items_[i];
            addCopies(dp, c, std::size_t(item.across), value[item.type],
                      int(std::min<std::int64_t>(left[item.type], h / item.across)));
        }
        if (dp[c - 1] > best + kGain)
        {
            best = dp[c - 1];
            found = g;
        }
    }
    return found;
}

bool PatternPricer::addStrip(const std::vector<std::vector<int>>& members, const std::vector<double>& value,
                             std::int64_t h, std::vector<int>& left, std::vector<std::size_t>& next,
                             SheetFiller::Pattern& pattern) const
{
    std::vector<std::size_t>& widths = widths_;
    std::vector<std::size_t>& chosen = chosen_;
    strip(h, &widths);
    std::sort(widths.begin(), widths.end(), std::greater<>());
    SheetFiller::Pattern::Strip s{pattern.usedHeight, h, 0};
    const int stripIndex = int(pattern.strips.size());
    // The stack over the items before end, from the parts left, at the end of the strip; false when none
    // of them is left.
    auto addStack = [&](std::size_t end)
    {
        const double worth = stack(end, h, value, left, chosen);
        if (chosen.empty())
            return false;
        std::int64_t w = 0;
        for (std::size_t i : chosen)
            w = std::max(w, items_[i].along);
        SheetFiller::Pattern::Stack st{stripIndex, s.used, w, 0};
        const int stackIndex = int(pattern.stacks.size());
        for (std::size_t i : chosen)
        {
            const Item& item = items_[i];
            pattern.items.push_back({members[item.type][next[item.type]++], stackIndex, st.used, item.o});
            st.used += item.across;
            --left[item.type];
        }
        s.used += w;
        pattern.stacks.push_back(st);
        pattern.value += worth;
        return true;
    };
    for (std::size_t g : widths)
        addStack(widthEnd_[g]);
    // The planned stacks take parts that others planned on too: the length they leave takes the most
    // valuable stack of the parts left, while one fits.
    for (std::size_t g; (g = bestStack(length_ - s.used, h, value, left)) < widthEnd_.size();)
        if (!addStack(widthEnd_[g]))
            break;
    if (s.used == 0)
        return false;
    pattern.strips.push_back(s);
    pattern.usedHeight += h;
    return true;
}

SheetFiller::Pattern PatternPricer::search(const std::vector<std::vector<int>>& members,
                                           const std::vector<double>& value, const std::vector<int>& bound,
                                           std::size_t beam, std::chrono::steady_clock::time_point deadline) const
{
    SheetFiller::Pattern best;
    if (!setItems(members, value, bound))
        return best;
    struct State
    {
        SheetFiller::Pattern pattern;
        std::vector<int> left;
        std::vector<std::size_t> next;
        double score = 0;
    };
    std::vector<State> states(1);
    states[0].left.resize(members.size());
    for (std::size_t t = 0; t < members.size(); ++t)
        states[0].left[t] = std::min(bound[t], int(members[t].size()));
    states[0].next.assign(members.size(), 0);
    std::vector<State> children;
    std::vector<std::int64_t> strips, heights;
    std::vector<std::size_t> order;
    while (!states.empty() && OptimiserClock::now() < deadline)
    {
        children.clear();
        for (const State& state : states)
        {
            const std::int64_t free = width_ - state.pattern.usedHeight;
            if (free <= 0 || plan(value, state.left, free, strips) <= 0)
                continue;
            // The plan's own strip heights, then the densest others.
            heights = strips;
            order.resize(heights_.size());
            for (std::size_t i = 0; i < order.size(); ++i)
                order[i] = i;
            std::sort(order.begin(), order.end(),
                      [&](std::size_t l, std::size_t r)
                      {
                          return stripValues_[l] * double(heights_[r]) > stripValues_[r] * double(heights_[l]);
                      });
            for (std::size_t i = 0; i < std::min(order.size(), kSearchHeights); ++i)
                heights.push_back(heights_[order[i]]);
            std::sort(heights.begin(), heights.end());
            heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
            // The sheet table of this plan, for the height each strip leaves (adding strips leaves it as it is).
            const std::vector<double>& rest = sheet_;
            for (std::int64_t h : heights)
            {
                State child = state;
                if (!addStrip(members, value, h, child.left, child.next, child.pattern))
                    continue;
                child.score = child.pattern.value + rest[std::size_t(free - h)];
                if (child.pattern.value > best.value + kGain)
                    best = child.pattern;
                children.push_back(std::move(child));
            }
        }
        std::sort(children.begin(), children.end(),
                  [](const State& l, const State& r) { return l.score > r.score; });
        // Strips in another order give the same pattern: one of each.
        states.clear();
        for (State& child : children)
        {
            if (states.size() == beam)
                break;
            const bool seen = std::any_of(states.begin(), states.end(),
                                          [&](const State& s)
                                          {
                                              return s.pattern.usedHeight == child.pattern.usedHeight &&
                                                     std::abs(s.pattern.value - child.pattern.value) <= kGain;
                                          });
            if (!seen && child.score > best.value + kGain)
                states.push_back(std::move(child));
        }
    }
    return best;
}

double PatternPricer::valueBound(const std::vector<std::vector<int>>& members, const std::vector<double>& value,
                                 const std::vector<int>& bound, double known, int steps, bool anyHeight) const
{
    const std::size_t n = members.size();
    std::vector<int> b(n);
    for (std::size_t t = 0; t < n; ++t)
        b[t] = std::min(bound[t], int(members[t].size()));
    // For multipliers mu >= 0, every pattern x within the bounds has value . x <= (value - mu) . x + mu . b,
    // and the tables bound the first term over patterns that ignore the bounds across stacks.
    std::vector<double> mu(n, 0.0), reduced(n), step(n);
    std::vector<std::int64_t> strips;
    std::vector<std::size_t> widths, chosen;
    double best = std::numeric_limits<double>::infinity();
    double scale = 1; // of the next step, halved whenever a few steps bring no lower bound
    int idle = 0;
    for (int k = 0; k <= steps; ++k)
    {
        double priced = 0;
        for (std::size_t t = 0; t < n; ++t)
        {
            reduced[t] = value[t] - mu[t];
            priced += mu[t] * double(b[t]);
        }
        const bool any = setItems(members, reduced, b);
        const double planned = any ? plan(reduced, b, width_, strips, anyHeight) : 0.0;
        const double at = priced + planned * (1 + kSingleShare);
        if (at < best - kGain)
        {
            best = at;
            idle = 0;
        }
        else if (++idle >= 4)
        {
            scale /= 2;
            idle = 0;
        }
        if (k == steps || best <= known * (1 + 1e-9) || !any)
            break;
        // The tables' pattern, its counts of each type over the bounds: the subgradient.
        std::fill(step.begin(), step.end(), 0.0);
        for (std::int64_t h : strips)
        {
            strip(h, &widths);
            for (std::size_t g : widths)
            {
                stack(widthEnd_[g], h, reduced, b, chosen);
                for (std::size_t i : chosen)
                    step[std::size_t(items_[i].type)] += 1;
            }
        }
        double norm = 0;
        for (std::size_t t = 0; t < n; ++t)
        {
            step[t] -= double(b[t]);
            if (step[t] > 0 || mu[t] > 0)
                norm += step[t] * step[t];
        }
        if (norm <= 0)
            break;
        const double length = scale * (at - known) / norm;
        for (std::size_t t = 0; t < n; ++t)
            mu[t] = std::max(0.0, mu[t] + length * step[t]);
    }
    return best;
}
} // namespace cutting
