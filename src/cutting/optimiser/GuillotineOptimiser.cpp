#include "cutting/optimiser/GuillotineOptimiser.h"

#include "cutting/optimiser/ColumnGeneration.h"
#include "cutting/optimiser/CommonDivisor.h"
#include "cutting/optimiser/OptimiserClock.h"
#include "cutting/optimiser/PatternFiller.h"
#include "cutting/optimiser/SheetFiller.h"
#include "cutting/optimiser/ThreeStageDecoder.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <mutex>
#include <random>
#include <thread>

namespace cutting
{
namespace
{
using Clock = OptimiserClock;

// Starting orders: the classic decreasing sorts.
enum class StartOrder
{
    DecreasingHeight,
    DecreasingArea,
    DecreasingLength,
    DecreasingLongestSide,
};
constexpr int kStartOrders = 4;
// Above this many parts only the first start order is built, in both directions.
constexpr std::size_t kManyParts = 5000;
// Below this many sheets the whole-layout searches keep the budget.
constexpr int kMinRepackSheets = 5;
// The share of the budget, in percent, that searches over whole layouts get before sheet repacking.
constexpr int kWholeSearchShare = 10;
// From this many parts on, a run on sheets all alike is filled by part types on three threads of four;
// the fourth searches whole layouts and repacks sheets of the best one. Where types have several parts each,
// every other of those fourth threads starts with column generation over the types, until that gives up:
// one prices the root relaxation, the other helps it, and both dive from it.
constexpr std::size_t kTypeFillParts = 150;
// Where column generation runs, the share of the budget, in percent, that some of the fillers by types fill
// for before they dive from the root relaxation.
constexpr int kFillingShare = 40;
// Strips the sequential filler looks ahead over on runs of few sheets.
constexpr std::size_t kLookAhead = 3;

struct Candidate
{
    std::vector<int> order;
    std::vector<std::uint8_t> genes; // per part: bit 0 turned, bit 1 strip direction of a sheet it opens
};

// On sheets of one size, parts longer than half the sheet along the strips never lie side by side that
// way, so they need at least as many sheets as their extents across need bins of the sheet's width (the
// Martello-Toth bound of one-dimensional bin packing). Parts that may turn are left out.
int longPartsBound(const ThreeStageDecoder& decoder)
{
    if (decoder.sheetSizeCount() != 1)
        return 0;
    const std::int64_t length = decoder.sheetAlong(0), width = decoder.sheetAcross(0);
    std::vector<std::int64_t> h;
    for (int p : decoder.placeable())
        if (!decoder.mayTurn(p) && 2 * decoder.along(p, 0) > length)
            h.push_back(decoder.across(p, 0));
    if (h.empty())
        return 0;
    std::sort(h.begin(), h.end());
    std::vector<std::int64_t> prefix(h.size() + 1, 0);
    for (std::size_t i = 0; i < h.size(); ++i)
        prefix[i + 1] = prefix[i] + h[i];
    auto firstAbove = [&](std::int64_t v) { return std::size_t(std::upper_bound(h.begin(), h.end(), v) - h.begin()); };
    auto firstFrom = [&](std::int64_t v) { return std::size_t(std::lower_bound(h.begin(), h.end(), v) - h.begin()); };
    const std::size_t half = firstAbove(width / 2); // h[half..] are wider than half the width
    int bound = 0;
    // q runs over the distinct extents up to half the width, and 0.
    for (std::size_t i = 0; i <= half; ++i)
    {
        if (i > 0 && i < half && h[i] == h[i - 1])
            continue;
        const std::int64_t q = i < half ? h[i] : 0;
        // h[small..half): the narrow parts counted; h[big..]: no narrow part counted fits beside them.
        const std::size_t big = firstAbove(width - q);
        const std::size_t small = q > 0 ? firstFrom(q) : 0;
        const std::size_t j2 = big > half ? big - half : 0;
        const std::int64_t free2 = std::int64_t(j2) * width - (prefix[std::max(big, half)] - prefix[half]);
        const std::int64_t rest = (prefix[half] - prefix[small]) - free2;
        const std::int64_t extra = rest > 0 ? (rest + width - 1) / width : 0;
        bound = std::max(bound, int(h.size() - half) + int(extra));
    }
    return bound;
}

int lowerBoundOf(const ThreeStageDecoder& decoder)
{
    if (decoder.placeable().empty() || decoder.largestSheetArea() <= 0)
        return 0;
    // Each area fits 64 bits; their sum over many large parts need not.
    __int128 area = 0;
    int large = 0;
    for (int p : decoder.placeable())
    {
        area += decoder.partArea(p);
        large += decoder.isLarge(p);
    }
    // At most one sheet per part: every placeable part fits the largest sheet.
    const __int128 byArea = (area + decoder.largestSheetArea() - 1) / decoder.largestSheetArea();
    return std::max({int(byArea), large, longPartsBound(decoder)});
}

Candidate startCandidate(const CutProblem& problem, const ThreeStageDecoder& decoder, StartOrder kind,
                         bool flat)
{
    Candidate c;
    c.order = decoder.placeable();
    c.genes.assign(problem.parts.size(), 0);
    auto along = [&](int p) { return decoder.along(p, c.genes[p] & 1); };
    auto across = [&](int p) { return decoder.across(p, c.genes[p] & 1); };
    for (int p : c.order)
        if (decoder.mayTurn(p))
        {
            // flat: the longer side along the strip, which keeps strips low.
            const bool longerAcross = decoder.across(p, 0) > decoder.along(p, 0);
            c.genes[p] = std::uint8_t(flat == longerAcross);
        }
    auto key = [&](int p) -> std::pair<std::int64_t, std::int64_t>
    {
        switch (kind)
        {
        case StartOrder::DecreasingHeight:
            return {across(p), along(p)};
        case StartOrder::DecreasingArea:
            return {along(p) * across(p), across(p)};
        case StartOrder::DecreasingLength:
            return {along(p), across(p)};
        case StartOrder::DecreasingLongestSide:
            return {std::max(along(p), across(p)), std::min(along(p), across(p))};
        }
        return {0, 0};
    };
    std::vector<std::pair<std::int64_t, std::int64_t>> keys(problem.parts.size());
    for (int p : c.order)
        keys[p] = key(p);
    std::stable_sort(c.order.begin(), c.order.end(), [&](int l, int r) { return keys[l] > keys[r]; });
    return c;
}

// What the threads share: the best layout so far and when to stop.
struct SharedBest
{
    std::mutex mutex;
    double cost = 0;
    bool has = false;
    CutSolution solution;
    std::atomic<int> bestSheets{std::numeric_limits<int>::max()};
    std::atomic<bool> stop{false};
    bool complete = false; // the best layout has every placeable part
    int proven = 0;        // a lower bound on the sheets found while searching

    void offer(const ThreeStageDecoder& decoder, double c, int lowerBound)
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (has && c >= cost)
            return;
        has = true;
        cost = c;
        solution = decoder.solution();
        bestSheets = decoder.sheetCount();
        complete = true;
        for (int p : decoder.placeable())
            complete = complete && decoder.sheetOfPart(p) >= 0;
        if (complete && decoder.sheetCount() <= std::max(lowerBound, proven))
            stop = true;
    }

    // A layout with every placeable part on a sheet.
    void offer(const CutSolution& candidate, double c, int lowerBound)
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (has && c >= cost)
            return;
        has = true;
        cost = c;
        solution = candidate;
        bestSheets = int(candidate.sheets.size());
        complete = true;
        if (bestSheets <= std::max(lowerBound, proven))
            stop = true;
    }

    // No layout of every placeable part uses fewer sheets than this: a best one that gets there stops the
    // search.
    void prove(int sheets)
    {
        std::lock_guard<std::mutex> lock(mutex);
        proven = std::max(proven, sheets);
        if (has && complete && bestSheets <= proven)
            stop = true;
    }

    void snapshot(CutSolution& target, double& c)
    {
        std::lock_guard<std::mutex> lock(mutex);
        target = solution;
        c = cost;
    }
};

class Search
{
  public:
    Search(const CutProblem& problem, bool transposed, std::uint64_t seed)
        : decoders_{ThreeStageDecoder(problem, transposed), ThreeStageDecoder(problem, transposed)},
          rng_(seed)
    {
    }

    // Decodes into the spare decoder; accept() makes it the current one. With a sheet goal, the cost
    // is the area that does not fit on the goal's sheets.
    double evaluate(const Candidate& c)
    {
        ThreeStageDecoder& spare = decoders_[1 - current_];
        spare.decode(c.order, c.genes);
        return goal_ > 0 ? spare.overflow() : spare.cost();
    }
    void setGoal(int sheets)
    {
        goal_ = sheets;
        for (ThreeStageDecoder& d : decoders_)
            d.setSheetLimit(sheets > 0 ? sheets : std::numeric_limits<int>::max());
    }
    void accept() { current_ = 1 - current_; }
    void setIterationLimit(long limit) { iterationLimit_ = limit; }

    // Goal-driven late-acceptance search: find a layout on one sheet fewer than the best known by
    // driving the area that overflows the goal to zero, then aim one sheet lower.
    void runToGoals(Candidate current, Clock::time_point deadline, SharedBest& best, int lowerBound)
    {
        const int n = int(current.order.size());
        if (n < 2 && !anyTurnable(current))
            return;
        setGoal(0);
        evaluate(current);
        accept();
        int goal = std::min(decoders_[current_].sheetCount(), best.bestSheets.load()) - 1;
        constexpr int kHistory = 64;
        std::vector<double> history(kHistory);
        Candidate trial;
        long iteration = 0;
        while (goal >= lowerBound && !best.stop.load(std::memory_order_relaxed))
        {
            setGoal(goal);
            double currentCost = evaluate(current);
            accept();
            std::fill(history.begin(), history.end(), currentCost);
            while (currentCost > 0 && !best.stop.load(std::memory_order_relaxed) && iteration < iterationLimit_ &&
                   Clock::now() < deadline)
            {
                trial = current;
                mutate(trial);
                const double trialCost = evaluate(trial);
                const int slot = int(iteration % kHistory);
                if (trialCost <= currentCost || trialCost <= history[slot])
                {
                    std::swap(current, trial);
                    accept();
                    currentCost = trialCost;
                }
                history[slot] = currentCost;
                ++iteration;
                // Another thread may have reached the goal already.
                if ((iteration & 63) == 0 && best.bestSheets.load() <= goal)
                    break;
            }
            if (currentCost <= 0)
            {
                const ThreeStageDecoder& reached = decoders_[current_];
                best.offer(reached, reached.cost(), lowerBound);
            }
            else if (Clock::now() >= deadline || best.stop.load(std::memory_order_relaxed) ||
                     iteration >= iterationLimit_)
                return;
            goal = std::min(goal, best.bestSheets.load()) - 1;
        }
    }

    // Late-acceptance hill climbing from a start, until the deadline or a stop.
    void run(Candidate current, Clock::time_point deadline, SharedBest& best, int lowerBound)
    {
        const int n = int(current.order.size());
        if (n < 2 && !anyTurnable(current))
            return;
        double currentCost = evaluate(current);
        accept();
        constexpr int kHistory = 64;
        std::vector<double> history(kHistory, currentCost);
        double localBest = currentCost;
        Candidate trial;
        long iteration = 0;
        while (!best.stop.load(std::memory_order_relaxed))
        {
            if (iteration >= iterationLimit_ || Clock::now() >= deadline)
                break;
            trial = current;
            mutate(trial);
            const double trialCost = evaluate(trial);
            const int slot = int(iteration % kHistory);
            if (trialCost <= currentCost || trialCost <= history[slot])
            {
                std::swap(current, trial);
                accept();
                currentCost = trialCost;
                if (currentCost < localBest)
                {
                    localBest = currentCost;
                    best.offer(decoders_[current_], currentCost, lowerBound);
                }
            }
            history[slot] = currentCost;
            ++iteration;
        }
    }

  private:
    bool anyTurnable(const Candidate& c) const
    {
        const ThreeStageDecoder& decoder = decoders_[0];
        for (int p : c.order)
            if (decoder.mayTurn(p))
                return true;
        return false;
    }

    int randomIndex(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    // One random change of the order, an orientation or a sheet's strip direction, guided by the
    // layout of the current candidate.
    void mutate(Candidate& c)
    {
        const ThreeStageDecoder& decoder = decoders_[current_];
        const int n = int(c.order.size());
        const int move = randomIndex(100);
        if (goal_ > 0 && n >= 2 && randomIndex(100) < 30 && moveOverflowAhead(c))
            return;
        if (n >= 2 && move < 30)
        {
            std::swap(c.order[randomIndex(n)], c.order[randomIndex(n)]);
        }
        else if (n >= 2 && move < 55)
        {
            int from = randomIndex(n), to = randomIndex(n);
            if (from < to)
                std::swap(from, to);
            std::rotate(c.order.begin() + to, c.order.begin() + from, c.order.begin() + from + 1);
        }
        else if (move < 64 || (move < 70 && decoder.sheetCount() < 2))
        {
            for (int tries = 0; tries < 8; ++tries)
            {
                const int p = c.order[randomIndex(n)];
                if (decoder.mayTurn(p))
                {
                    c.genes[p] ^= 1;
                    break;
                }
            }
        }
        else if (move < 70)
        {
            // Cut another sheet in the other strip direction.
            c.genes[decoder.openerOf(randomIndex(decoder.sheetCount()))] ^= 2;
        }
        else if (n >= 2 && move < 88 && decoder.sheetCount() > 1)
        {
            // The parts of a weakly filled sheet go first, so that they settle elsewhere.
            int chosen = randomIndex(decoder.sheetCount());
            for (int k = 0; k < 2; ++k)
            {
                const int other = randomIndex(decoder.sheetCount());
                if (decoder.fill(other) < decoder.fill(chosen))
                    chosen = other;
            }
            std::stable_partition(c.order.begin(), c.order.end(),
                                  [&](int p) { return decoder.sheetOfPart(p) == chosen; });
        }
        else if (n >= 2)
        {
            const int from = randomIndex(n);
            const int length = std::min(n - from, 2 + randomIndex(8));
            std::reverse(c.order.begin() + from, c.order.begin() + from + length);
        }
    }

    // An overflowing part moves ahead of a random earlier part. False when nothing overflows.
    bool moveOverflowAhead(Candidate& c)
    {
        const ThreeStageDecoder& decoder = decoders_[current_];
        late_.clear();
        for (int i = 0; i < int(c.order.size()); ++i)
            if (decoder.sheetOfPart(c.order[i]) < 0)
                late_.push_back(i);
        if (late_.empty())
            return false;
        const int from = late_[randomIndex(int(late_.size()))];
        const int to = randomIndex(from + 1);
        std::rotate(c.order.begin() + to, c.order.begin() + from, c.order.begin() + from + 1);
        return true;
    }

    ThreeStageDecoder decoders_[2];
    int current_ = 0;
    std::vector<int> late_;
    int goal_ = 0; // sheets to reach; 0: fewest sheets, fullest first
    long iterationLimit_ = std::numeric_limits<long>::max();
    std::mt19937_64 rng_;
};

// Fills measured as ThreeStageDecoder::cost measures them: parts and usable sheet grown by the kerf.
double sheetFill(const CutProblem& problem, const CutSolution::SheetLayout& layout)
{
    const std::int64_t kerf = std::max<std::int64_t>(0, problem.bladeWidth);
    const CutProblem::Sheet& s = problem.sheets[layout.sheet];
    const double area = double(std::int64_t(s.length) - s.trimLeft - s.trimRight + kerf) *
                        double(std::int64_t(s.width) - s.trimTop - s.trimBottom + kerf);
    double used = 0;
    for (const CutSolution::Placement& p : layout.parts)
    {
        const CutProblem::Part& part = problem.parts[p.part];
        used += double(part.length + kerf) * double(part.width + kerf);
    }
    return area > 0 ? used / area : 0.0;
}

double costOf(const CutProblem& problem, const CutSolution& solution)
{
    double squares = 0.0;
    for (const CutSolution::SheetLayout& layout : solution.sheets)
    {
        const double f = sheetFill(problem, layout);
        squares += f * f;
    }
    const double count = double(solution.sheets.size());
    return count - squares / (count + 1.0);
}

std::vector<Candidate> startCandidates(const CutProblem& problem, const ThreeStageDecoder& plain,
                                       const ThreeStageDecoder& transposed, bool few,
                                       std::vector<bool>& startTransposed)
{
    std::vector<Candidate> starts;
    startTransposed.clear();
    for (int k = 0; k < (few ? 1 : kStartOrders); ++k)
        for (int flat = 0; flat < (few ? 1 : 2); ++flat)
            for (int t = 0; t < 2; ++t)
            {
                starts.push_back(startCandidate(problem, t ? transposed : plain, StartOrder(k), flat != 0));
                startTransposed.push_back(t != 0);
            }
    return starts;
}

// Sequential filling with value correction: the goal's sheets are filled one after another, each with the
// most valuable pattern found over the parts left; parts left over gain value for the next round.
class SequentialFiller
{
  public:
    // With lookAhead > 0, each sheet's strips are chosen looking ahead over that many of the densest.
    SequentialFiller(const CutProblem& problem, std::uint64_t seed, std::size_t lookAhead = 0)
        : lookAhead_(lookAhead), problem_(problem),
          decoders_{ThreeStageDecoder(problem, false), ThreeStageDecoder(problem, true)},
          fillers_{SheetFiller(decoders_[0], false), SheetFiller(decoders_[1], true)}, rng_(seed)
    {
    }

    // Only runs where every stock sheet is alike.
    static bool applies(const CutProblem& problem)
    {
        return problem.parts.size() <= kMaxParts && sheetsAlike(problem);
    }

    // Rounds until the deadline, a stop, the lower bound or the round limit, each aiming at `fewer` sheets
    // fewer than the best layout (with none fewer, a layout of as many sheets, filled one after another).
    void run(Clock::time_point deadline, SharedBest& best, int lowerBound,
             long rounds = std::numeric_limits<long>::max(), int fewer = 1)
    {
        const ThreeStageDecoder& decoder = decoders_[0];
        const std::size_t n = problem_.parts.size();
        std::vector<double> weight(n, 1.0), value(n, 0.0);
        std::vector<std::uint8_t> available(n, 0);
        std::vector<int> unplaced;
        for (std::size_t p = 0; p < n; ++p)
            if (!std::binary_search(decoder.placeable().begin(), decoder.placeable().end(), int(p)))
                unplaced.push_back(int(p));
        for (long round = 0; round < rounds && !best.stop.load(std::memory_order_relaxed) && Clock::now() < deadline;
             ++round)
        {
            const int goal = best.bestSheets.load() - fewer;
            if (goal < std::max(1, lowerBound))
                return;
            for (int p : decoder.placeable())
            {
                available[p] = 1;
                value[p] = double(decoder.partArea(p)) * weight[p];
            }
            CutSolution solution;
            solution.unplaced = unplaced;
            for (int k = 0; k < goal && int(k) < int(problem_.sheets.size()); ++k)
            {
                SheetFiller::Pattern patterns[2] = {fillPattern(0, available, value, deadline),
                                                    fillPattern(1, available, value, deadline)};
                const int pick = patterns[1].value > patterns[0].value ? 1 : 0;
                if (patterns[pick].items.empty())
                    break;
                for (const SheetFiller::Pattern::Item& item : patterns[pick].items)
                    available[item.part] = 0;
                solution.sheets.push_back(fillers_[pick].layout(problem_, k, patterns[pick]));
            }
            bool complete = true;
            for (int p : decoder.placeable())
                if (available[p])
                {
                    complete = false;
                    weight[p] *= 1.0 + std::uniform_real_distribution<double>(0.1, 0.6)(rng_);
                }
            // Only the weights' ratios count. Rescaled, they stay far from what the filler's
            // single-precision knapsacks can hold, however many rounds run.
            const double top = *std::max_element(weight.begin(), weight.end());
            if (top > kMaxWeight)
                for (double& w : weight)
                    w /= top;
            if (complete)
                best.offer(solution, costOf(problem_, solution), lowerBound);
        }
    }

  private:
    static constexpr std::size_t kMaxParts = 400;
    static constexpr double kMaxWeight = 1e6;

    SheetFiller::Pattern fillPattern(int direction, const std::vector<std::uint8_t>& available,
                                     const std::vector<double>& value, Clock::time_point deadline)
    {
        return lookAhead_ > 0 ? fillers_[direction].fillAhead(available, value, lookAhead_, rng_, deadline)
                              : fillers_[direction].fill(available, value, rng_, deadline);
    }

    std::size_t lookAhead_;
    const CutProblem& problem_;
    ThreeStageDecoder decoders_[2];
    SheetFiller fillers_[2];
    std::mt19937_64 rng_;
};
// Large-neighbourhood search over whole sheets: the parts of a weakly filled sheet and of a few others are
// packed again, on one sheet fewer where the search finds it, else accepted when the fill gets more uneven,
// so that the emptiest sheets drain.
class SheetRepacker
{
  public:
    SheetRepacker(const CutProblem& problem, const std::vector<std::uint8_t>& placeable, std::uint64_t seed)
        : problem_(problem), placeable_(placeable), rng_(seed)
    {
    }

    void run(Clock::time_point deadline, SharedBest& best, int lowerBound)
    {
        double cost = 0;
        best.snapshot(current_, cost);
        for (int p : current_.unplaced)
            if (placeable_[p])
                return; // not every sheet is free for the search to choose
        refill();
        bool improved = false;
        while (!best.stop.load(std::memory_order_relaxed) && Clock::now() < deadline)
        {
            if (best.bestSheets.load() < int(current_.sheets.size()))
            {
                best.snapshot(current_, cost);
                refill();
                improved = false;
            }
            if (current_.sheets.size() < 2)
                return;
            const Outcome outcome = step(deadline);
            if (outcome == Outcome::FewerSheets)
                best.offer(current_, costOf(problem_, current_), lowerBound);
            improved = improved || outcome == Outcome::Evener;
        }
        if (improved)
            best.offer(current_, costOf(problem_, current_), lowerBound);
    }

  private:
    enum class Outcome
    {
        NoGain,
        Evener,
        FewerSheets,
    };
    // A group's new layout may lose up to this much of its sum of squared fills, at random.
    static constexpr double kSlack = 0.02;
    // Search steps spent on one group of sheets.
    static constexpr long kRepackIterations = 300;
    static constexpr int kMaxGroup = 4;
    // Rounds of sequential filling tried on a group before the search.
    static constexpr long kFillerRounds = 3;
    // Rounds of sequential filling on as many sheets as the group, for a more uneven layout.
    static constexpr long kUnevenFillerRounds = 1;

    int randomIndex(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    void refill()
    {
        fills_.clear();
        for (const CutSolution::SheetLayout& layout : current_.sheets)
            fills_.push_back(sheetFill(problem_, layout));
    }

    Outcome step(Clock::time_point deadline)
    {
        const int k = int(current_.sheets.size());
        // The emptiest of three random sheets, and a few more, each the emptier of two random ones.
        int first = randomIndex(k);
        for (int t = 0; t < 2; ++t)
        {
            const int other = randomIndex(k);
            if (fills_[other] < fills_[first])
                first = other;
        }
        const int m = 2 + randomIndex(std::min(kMaxGroup, k) - 1);
        chosen_.assign(1, first);
        while (int(chosen_.size()) < m)
        {
            int c = randomIndex(k);
            const int other = randomIndex(k);
            if (fills_[other] < fills_[c])
                c = other;
            if (std::find(chosen_.begin(), chosen_.end(), c) == chosen_.end())
                chosen_.push_back(c);
        }

        CutProblem sub;
        sub.bladeWidth = problem_.bladeWidth;
        std::vector<int> sheetOf, partOf;
        double oldSquares = 0;
        for (int c : chosen_)
        {
            const CutSolution::SheetLayout& layout = current_.sheets[c];
            sub.sheets.push_back(problem_.sheets[layout.sheet]);
            sheetOf.push_back(layout.sheet);
            for (const CutSolution::Placement& p : layout.parts)
            {
                sub.parts.push_back(problem_.parts[p.part]);
                partOf.push_back(p.part);
            }
            oldSquares += fills_[c] * fills_[c];
        }

        CutSolution packed = repack(sub, m, deadline);
        if (!packed.unplaced.empty() || packed.sheets.empty())
            return Outcome::NoGain;
        double newSquares = 0;
        std::vector<double> newFills;
        for (CutSolution::SheetLayout& layout : packed.sheets)
        {
            newFills.push_back(sheetFill(sub, layout));
            newSquares += newFills.back() * newFills.back();
            layout.sheet = sheetOf[layout.sheet];
            for (CutSolution::Placement& p : layout.parts)
                p.part = partOf[p.part];
        }
        const bool fewer = int(packed.sheets.size()) < m;
        const double slack = kSlack * std::uniform_real_distribution<double>(0.0, 1.0)(rng_);
        if (!fewer && (int(packed.sheets.size()) > m || newSquares < oldSquares - 1e-12 - slack))
            return Outcome::NoGain;

        std::sort(chosen_.begin(), chosen_.end(), std::greater<int>());
        for (int c : chosen_)
        {
            current_.sheets.erase(current_.sheets.begin() + c);
            fills_.erase(fills_.begin() + c);
        }
        fills_.insert(fills_.end(), newFills.begin(), newFills.end());
        for (CutSolution::SheetLayout& layout : packed.sheets)
            current_.sheets.push_back(std::move(layout));
        return fewer ? Outcome::FewerSheets : (newSquares > oldSquares + 1e-12 ? Outcome::Evener
                                                                               : Outcome::NoGain);
    }

    // The parts of sub on as few of its m sheets as the search finds, as unevenly filled as it finds.
    CutSolution repack(const CutProblem& sub, int m, Clock::time_point deadline)
    {
        SharedBest local;
        const int bound = GuillotineOptimiser::lowerBound(sub);
        std::vector<bool> transposedStart;
        std::vector<Candidate> starts;
        {
            ThreeStageDecoder plain(sub, false), transposed(sub, true);
            starts = startCandidates(sub, plain, transposed, false, transposedStart);
            for (std::size_t i = 0; i < starts.size(); ++i)
            {
                ThreeStageDecoder& decoder = transposedStart[i] ? transposed : plain;
                decoder.decode(starts[i].order, starts[i].genes);
                local.offer(decoder, decoder.cost(), bound);
            }
        }
        if (bound >= m && SequentialFiller::applies(sub))
        {
            // No fewer sheets possible: sheets filled one after another, each as full as the filler finds,
            // leave the last ones emptiest.
            SequentialFiller filler(sub, rng_(), kLookAhead);
            filler.run(deadline, local, bound, kUnevenFillerRounds, 0);
        }
        if (local.stop || local.bestSheets.load() < m)
            return local.solution;
        if (bound < m && SequentialFiller::applies(sub))
        {
            SequentialFiller filler(sub, rng_());
            filler.run(deadline, local, bound, kFillerRounds);
            if (local.stop || local.bestSheets.load() < m)
                return local.solution;
        }
        const int s = randomIndex(int(starts.size()));
        Search search(sub, transposedStart[s], rng_());
        if (bound < m)
        {
            search.setIterationLimit(kRepackIterations);
            search.runToGoals(starts[s], deadline, local, bound);
        }
        if (local.bestSheets.load() >= m && !local.stop)
        {
            search.setIterationLimit(kRepackIterations / 2);
            search.run(starts[s], deadline, local, bound);
        }
        return local.solution;
    }

    const CutProblem& problem_;
    const std::vector<std::uint8_t>& placeable_;
    std::mt19937_64 rng_;
    CutSolution current_;
    std::vector<double> fills_;
    std::vector<int> chosen_;
};
} // namespace

int GuillotineOptimiser::lowerBound(const CutProblem& problem)
{
    return std::max(lowerBoundOf(ThreeStageDecoder(problem, false)),
                    lowerBoundOf(ThreeStageDecoder(problem, true)));
}

CutSolution GuillotineOptimiser::solve(const CutProblem& problem, const Options& options)
{
    const std::int32_t divisor = commonDivisor(problem);
    if (divisor <= 1)
        return search(problem, options);
    CutSolution solution = search(dividedBy(problem, divisor), options);
    multiplyBy(solution, divisor);
    return solution;
}

CutSolution GuillotineOptimiser::search(const CutProblem& problem, const Options& options)
{
    const Clock::time_point begin = Clock::now();
    const Clock::time_point deadline = begin + options.budget;
    const int bound = lowerBound(problem);
    SharedBest best;

    // The constructive layouts: every start order, both strip directions and both orientations.
    std::vector<Candidate> starts;
    std::vector<bool> startTransposed;
    std::vector<std::uint8_t> placeable(problem.parts.size(), 0);
    {
        ThreeStageDecoder plain(problem, false), transposed(problem, true);
        starts = startCandidates(problem, plain, transposed, problem.parts.size() > kManyParts, startTransposed);
        for (std::size_t i = 0; i < starts.size(); ++i)
        {
            ThreeStageDecoder& decoder = startTransposed[i] ? transposed : plain;
            decoder.decode(starts[i].order, starts[i].genes);
            best.offer(decoder, decoder.cost(), bound);
        }
        if (plain.placeable().empty())
            return best.solution;
        for (int p : plain.placeable())
            placeable[p] = 1;
    }
    if (best.stop || options.budget.count() <= 0)
        return best.solution;

    // Whole-layout searches first, then sheet repacking from the best layout found.
    // Few sheets: repacking groups of sheets would be the whole layout again, so the whole-layout
    // searches keep the budget.
    const bool few = best.bestSheets.load() < kMinRepackSheets;
    const Clock::time_point repacking = few ? deadline : begin + options.budget * kWholeSearchShare / 100;
    int threads = options.threads > 0 ? options.threads : int(std::thread::hardware_concurrency());
    threads = std::max(1, threads);
    const bool sequential = few && SequentialFiller::applies(problem);
    const bool byTypes = !few && PatternFiller::applies(problem, kTypeFillParts);
    const bool byColumns = byTypes && ColumnGeneration::applies(problem, kTypeFillParts);
    // Fillers find most of their layouts early; past this share of the budget some dive from the team's root.
    const Clock::time_point diving = begin + options.budget * kFillingShare / 100;
    ColumnGeneration::Team team;
    std::vector<std::thread> workers;
    workers.reserve(threads);
    for (int t = 0; t < threads; ++t)
    {
        workers.emplace_back(
            [&, t]
            {
                const std::size_t start = std::size_t(t) % starts.size();
                const std::uint64_t seed = options.seed + 7919u * std::uint64_t(t);
                if (sequential && t % 4 == 1)
                {
                    SequentialFiller filler(problem, seed, kLookAhead);
                    filler.run(deadline, best, bound);
                    return;
                }
                auto offer = [&](const CutSolution& s) { best.offer(s, costOf(problem, s), bound); };
                auto dive = [&](ColumnGeneration::Role role)
                {
                    ColumnGeneration generation(problem, seed);
                    generation.run(
                        role, team, deadline, best.stop, best.bestSheets, bound,
                        [&]
                        {
                            CutSolution s;
                            double c = 0;
                            best.snapshot(s, c);
                            return s;
                        },
                        offer, [&](int sheets) { best.prove(sheets); });
                };
                if (byColumns && t % 8 == 4)
                    dive(t == 4 ? ColumnGeneration::Role::Pricing : ColumnGeneration::Role::Helping);
                if (byTypes && t % 4 != 0)
                {
                    // One filler of three dives once fillers seldom find more; the others fill to the end.
                    const bool switching = byColumns && t % 4 == 1;
                    PatternFiller filler(problem, seed);
                    filler.run(switching ? diving : deadline, best.stop, best.bestSheets, bound, offer);
                    if (!switching)
                        return;
                    dive(ColumnGeneration::Role::Diving);
                    PatternFiller again(problem, seed + 1);
                    again.run(deadline, best.stop, best.bestSheets, bound, offer);
                    return;
                }
                {
                    Search search(problem, startTransposed[start], seed);
                    if ((t / 2) % 2 == 1)
                        search.runToGoals(starts[start], repacking, best, bound);
                    else
                        search.run(starts[start], repacking, best, bound);
                }
                SheetRepacker repacker(problem, placeable, seed ^ 0x9e3779b97f4a7c15ull);
                repacker.run(deadline, best, bound);
            });
    }
    for (std::thread& w : workers)
        w.join();
    return best.solution;
}
} // namespace cutting
