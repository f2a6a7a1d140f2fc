#include "cutting/optimiser/ColumnGeneration.h"

#include "cutting/optimiser/PatternFiller.h"
#include "cutting/optimiser/PatternLp.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <tuple>

namespace cutting
{
namespace
{
// The relaxation has a row per type, its basis inverse is dense: past this many types it gets slow.
constexpr std::size_t kMaxTypes = 300;
// Parts a type has on average at least, for patterns to be worth cutting more than once.
constexpr std::size_t kMinCopies = 2;
// A pattern improves the relaxation when its duals sum above one sheet by more than this.
constexpr double kImproving = 1e-6;
// At most this many parts of a type go to one pricing by the sheet filler: more make it slower and seldom
// fit.
constexpr int kMaxOffered = 24;
// Strip heights the sheet filler tries for each strip.
constexpr std::size_t kStripHeights = 12;
// Patterns a search over strips keeps at each strip, where the pricing tables find no improving pattern.
constexpr std::size_t kBeam = 16;
// Pricings of each relaxation a dive solves after the first.
constexpr int kDivePricings = 3;
// A dive stops once its fixed sheets and the relaxation of what is left exceed the best layout's sheets less
// one by more than this.
constexpr double kPruneSlack = 0.25;
// A column counts as cut once from this value on.
constexpr double kWhole = 1.0 - 1e-6;
// How far the priced duals lean towards the best priced so far.
constexpr double kSmoothing = 0.5;
// The share of the time left, in percent, that the root relaxation may take before a dive.
constexpr int kRootShare = 50;
// How long the root relaxation is priced between looks at the best layout, for its sheets to join the pool.
constexpr std::chrono::milliseconds kRootSlice{100};
// The share of a dive's time, in percent, left at its end for solving over the pool without pricing.
constexpr int kDiveReserve = 20;
// With no pattern cut a whole time, a dive fixes one of those used at least this share of the most used one.
constexpr double kNear = 0.9;
// A dive the relaxation prunes with at most this many sheets' area of parts left gives them to the filler.
constexpr double kFinishSheets = 8;
// Rounds the filler packs the parts a dive leaves in.
constexpr int kFinishRounds = 4;
// Subgradient steps of the lower bound from a root priced out.
constexpr int kBoundSteps = 40;
// How far below a whole number of sheets a lower bound still proves it.
constexpr double kBoundTolerance = 1e-6;
// How long a thread waiting for the team's root or duals sleeps between looks at stop.
constexpr std::chrono::milliseconds kShareWait{5};
// How far helpers' duals lean towards the pricing's centre, a helper's pricings in turn.
constexpr double kHelperLean[] = {0.25, 0.75, 0.0, 0.9, 0.5};
} // namespace

bool ColumnGeneration::applies(const CutProblem& problem, std::size_t minParts)
{
    if (problem.parts.size() < minParts || !sheetsAlike(problem))
        return false;
    std::set<std::tuple<std::int32_t, std::int32_t, bool>> types;
    for (const CutProblem::Part& part : problem.parts)
        types.insert({part.length, part.width, part.mayTurn});
    return types.size() <= kMaxTypes && problem.parts.size() >= kMinCopies * types.size();
}

ColumnGeneration::ColumnGeneration(const CutProblem& problem, std::uint64_t seed)
    : problem_(problem), decoders_{ThreeStageDecoder(problem, false), ThreeStageDecoder(problem, true)},
      fillers_{SheetFiller(decoders_[0], false), SheetFiller(decoders_[1], true)},
      pricers_{PatternPricer(decoders_[0]), PatternPricer(decoders_[1])}, rng_(seed)
{
    for (SheetFiller& filler : fillers_)
        filler.setRepeatedParts(kStripHeights);
    const ThreeStageDecoder& d = decoders_[0];
    PartTypes types = groupPartTypes(problem, d);
    typeOf_ = std::move(types.typeOf);
    members_ = std::move(types.members);
    for (const std::vector<int>& parts : members_)
    {
        // No sheet holds more copies than its area takes.
        const double copies =
            double(d.sheetAlong(0)) * double(d.sheetAcross(0)) / double(d.partArea(parts.front()));
        offered_.push_back(int(std::clamp(std::floor(copies), 1.0, double(kMaxOffered))));
    }
    available_.assign(problem.parts.size(), 0);
    value_.assign(problem.parts.size(), 0.0);
}

ColumnGeneration::~ColumnGeneration() = default;

ColumnGeneration::Team::Team() = default;
ColumnGeneration::Team::~Team() = default;

void ColumnGeneration::seedPool()
{
    if (root_)
        return;
    std::vector<double> demand;
    for (const std::vector<int>& parts : members_)
        demand.push_back(double(parts.size()));
    root_ = std::make_unique<Root>(demand);
    // Every type alone on a sheet, as full as the filler packs it: a start that covers every count.
    std::vector<int> left(members_.size(), 0);
    std::vector<double> dual(members_.size(), 0.0);
    for (std::size_t t = 0; t < members_.size(); ++t)
    {
        left[t] = int(members_[t].size());
        dual[t] = 1.0;
        Pattern found[2];
        price(left, dual, Clock::time_point::max(), found, true);
        // A type the filler cannot place alone is no column; a dive that needs it gives up.
        root_->single.push_back(addPattern(std::move(found[0])).first);
        left[t] = 0;
        dual[t] = 0.0;
    }
}

void ColumnGeneration::addLayout(const CutSolution& solution)
{
    seedPool();
    for (const CutSolution::SheetLayout& sheet : solution.sheets)
    {
        Pattern pattern;
        pattern.counts.assign(members_.size(), 0);
        bool known = !sheet.parts.empty();
        for (const CutSolution::Placement& p : sheet.parts)
        {
            known = known && typeOf_[p.part] >= 0;
            if (typeOf_[p.part] >= 0)
                ++pattern.counts[typeOf_[p.part]];
        }
        if (!known)
            continue;
        pattern.layout = sheet;
        addPattern(std::move(pattern));
    }
}

std::pair<int, bool> ColumnGeneration::addPattern(Pattern pattern)
{
    const auto found = root_->index.emplace(pattern.counts, int(root_->pool.size()));
    if (!found.second)
        return {found.first->second, false};
    // The root relaxation's columns are the pool's patterns, in the same order.
    root_->lp.addColumn(std::vector<double>(pattern.counts.begin(), pattern.counts.end()));
    root_->pool.push_back(std::move(pattern));
    return {found.first->second, true};
}

double ColumnGeneration::price(const std::vector<int>& left, const std::vector<double>& dual,
                               Clock::time_point deadline, Pattern (&found)[2], bool filler)
{
    // Both strip directions, the more valuable first.
    auto order = [&](const SheetFiller::Pattern(&patterns)[2])
    {
        double worth[2];
        for (int d = 0; d < 2; ++d)
            worth[d] = take(patterns[d], d, dual, found[d]);
        if (worth[1] > worth[0])
        {
            std::swap(found[0], found[1]);
            std::swap(worth[0], worth[1]);
        }
        return worth[0];
    };
    if (pricers_[0].usable())
    {
        const SheetFiller::Pattern patterns[2] = {pricers_[0].price(members_, dual, left),
                                                  pricers_[1].price(members_, dual, left)};
        const double worth = order(patterns);
        if (worth > 1.0 + kImproving || !filler)
            return worth;
    }
    std::fill(available_.begin(), available_.end(), 0);
    for (std::size_t t = 0; t < members_.size(); ++t)
    {
        const std::size_t offered = std::size_t(std::min(left[t], offered_[t]));
        for (std::size_t i = 0; i < offered; ++i)
        {
            available_[members_[t][i]] = 1;
            value_[members_[t][i]] = dual[t];
        }
    }
    const SheetFiller::Pattern patterns[2] = {fillers_[0].fill(available_, value_, rng_, deadline),
                                              fillers_[1].fill(available_, value_, rng_, deadline)};
    const double worth = order(patterns);
    if (worth > 1.0 + kImproving || !pricers_[0].usable() || !searching_)
        return worth;
    // Where neither improves, a search over the tables' strips may.
    Pattern kept[2] = {std::move(found[0]), std::move(found[1])};
    const SheetFiller::Pattern searched[2] = {pricers_[0].search(members_, dual, left, kBeam, deadline),
                                              pricers_[1].search(members_, dual, left, kBeam, deadline)};
    const double better = order(searched);
    if (better > worth)
        return better;
    found[0] = std::move(kept[0]);
    found[1] = std::move(kept[1]);
    return worth;
}

double ColumnGeneration::take(const SheetFiller::Pattern& found, int direction,
                              const std::vector<double>& dual, Pattern& pattern) const
{
    pattern.counts.assign(members_.size(), 0);
    double worth = 0;
    for (const SheetFiller::Pattern::Item& item : found.items)
    {
        ++pattern.counts[typeOf_[item.part]];
        worth += dual[typeOf_[item.part]];
    }
    pattern.layout = fillers_[direction].layout(problem_, 0, found);
    return worth;
}

double ColumnGeneration::generate(PatternLp& lp, const std::vector<int>& left, int pricings,
                                  Clock::time_point deadline)
{
    converged_ = false;
    // Dives re-solve often, where a search would cost more than its patterns give.
    searching_ = &lp == &root_->lp;
    lp.solve(deadline);
    std::vector<int> rows;
    for (std::size_t t = 0; t < members_.size(); ++t)
        if (left[t] > 0)
            rows.push_back(int(t));
    // Duals smoothed towards the best of those priced so far (by the Lagrangian bound they give) keep the
    // pricing from jumping between extremes; where that misses, the relaxation's own duals are priced.
    std::vector<double> dual(members_.size(), 0.0), smooth(members_.size(), 0.0), centre;
    double centreBound = -1;
    auto worthAt = [&](const std::vector<int>& counts, const std::vector<double>& y)
    {
        double v = 0;
        for (int t : rows)
            v += double(std::min(counts[t], left[t])) * y[t];
        return v;
    };
    Pattern found[2];
    for (int k = 0; k < pricings && Clock::now() < deadline; ++k)
    {
        for (int t : rows)
            dual[t] = std::max(0.0, lp.duals()[t]);
        const std::vector<double>* priced = &dual;
        if (!centre.empty())
        {
            for (int t : rows)
                smooth[t] = kSmoothing * centre[t] + (1 - kSmoothing) * dual[t];
            priced = &smooth;
        }
        const bool helped = team_ && &lp == &root_->lp;
        if (helped)
            post(dual, centre);
        // The sheet filler, slower, only where the tables find nothing at the relaxation's own duals.
        double worth = price(left, *priced, deadline, found, priced == &dual);
        double gain = worthAt(found[0].counts, dual);
        if (priced == &smooth && gain <= 1.0 + kImproving)
        {
            priced = &dual;
            worth = price(left, dual, deadline, found, true);
            gain = worth;
        }
        double bound = 0;
        for (int t : rows)
            bound += double(left[t]) * (*priced)[t];
        bound /= std::max(1.0, worth);
        if (bound > centreBound)
        {
            centreBound = bound;
            centre = *priced;
        }
        // What helpers priced meanwhile joins the pool.
        bool added = helped && takeInbox(dual);
        if (gain <= 1.0 + kImproving && !added)
        {
            // A pricing the deadline cut short proves nothing.
            converged_ = Clock::now() < deadline;
            break;
        }
        for (Pattern& pattern : found)
        {
            if (worthAt(pattern.counts, dual) <= 1.0 + kImproving)
                continue;
            const std::vector<double> counts(pattern.counts.begin(), pattern.counts.end());
            if (!addPattern(std::move(pattern)).second)
                continue;
            if (&lp != &root_->lp)
                lp.addColumn(counts);
            added = true;
        }
        if (!added)
            break;
        lp.solve(deadline);
    }
    return lp.objective();
}

double ColumnGeneration::relax(Clock::time_point deadline)
{
    seedPool();
    std::vector<int> all(members_.size());
    for (std::size_t t = 0; t < members_.size(); ++t)
        all[t] = int(members_[t].size());
    return generate(root_->lp, all, std::numeric_limits<int>::max(), deadline);
}

double ColumnGeneration::lowerBound(int steps, bool anyHeight)
{
    if (!pricers_[0].usable() || members_.empty())
        return 0;
    seedPool();
    root_->lp.solve();
    std::vector<int> all(members_.size());
    std::vector<double> dual(members_.size());
    double value = 0;
    for (std::size_t t = 0; t < members_.size(); ++t)
    {
        all[t] = int(members_[t].size());
        dual[t] = std::max(0.0, root_->lp.duals()[t]);
        value += double(all[t]) * dual[t];
    }
    // The bound aims at the best pattern priced, or at one sheet, which the basis columns of an optimal
    // relaxation are worth.
    Pattern found[2];
    const double known = std::max(1.0, price(all, dual, Clock::time_point::max(), found, false));
    double most = 0;
    for (const PatternPricer& pricer : pricers_)
        most = std::max(most, pricer.valueBound(members_, dual, all, known, steps, anyHeight));
    return most > 0 ? value / most : 0;
}

double ColumnGeneration::sheetsOf(const std::vector<int>& left) const
{
    const ThreeStageDecoder& d = decoders_[0];
    double area = 0;
    for (std::size_t t = 0; t < members_.size(); ++t)
        area += double(left[t]) * double(d.partArea(members_[t].front()));
    return area / (double(d.sheetAlong(0)) * double(d.sheetAcross(0)));
}

void ColumnGeneration::priceRoot(Clock::time_point deadline, const std::function<void()>& refresh)
{
    std::vector<int> all(members_.size());
    for (std::size_t t = 0; t < members_.size(); ++t)
        all[t] = int(members_[t].size());
    const Clock::time_point now = Clock::now();
    const Clock::time_point end = now + (deadline - now) * kRootShare / 100;
    // With refresh, in slices, each after it.
    for (;;)
    {
        if (refresh)
            refresh();
        const Clock::time_point slice = refresh ? std::min(end, Clock::now() + kRootSlice) : end;
        root_->value = generate(root_->lp, all, std::numeric_limits<int>::max(), slice);
        root_->converged = converged_;
        if (converged_ || Clock::now() < slice || slice == end)
            break;
    }
}

bool ColumnGeneration::roomBelow(int below) const
{
    // A dive from it prunes at once otherwise.
    return root_->value <= double(below - 1) + kPruneSlack;
}

bool ColumnGeneration::dive(int below, Clock::time_point deadline, CutSolution& solution)
{
    seedPool();
    priceRoot(deadline);
    return roomBelow(below) && diveFrom(below, deadline, solution);
}

bool ColumnGeneration::diveFrom(int below, Clock::time_point deadline, CutSolution& solution)
{
    std::vector<int> left(members_.size());
    for (std::size_t t = 0; t < members_.size(); ++t)
        left[t] = int(members_[t].size());
    // Pricing stops a share of the dive's time before the deadline, so that the dive ends over the pool.
    const Clock::time_point now = Clock::now();
    const Clock::time_point pricingEnd = now + (deadline - now) * (100 - kDiveReserve) / 100;
    // The dive goes on from a copy of the root.
    PatternLp lp = root_->lp;
    std::vector<int> fixed; // pool indexes, a sheet each
    // Fixes up to `copies` sheets of the pattern, as long as each places parts; false when none does.
    auto fix = [&](int index, int copies)
    {
        const Pattern& pattern = root_->pool[index];
        for (int c = 0; c < copies; ++c)
        {
            bool useful = false;
            for (std::size_t t = 0; t < members_.size(); ++t)
            {
                const int take = std::min(pattern.counts[t], left[t]);
                useful = useful || take > 0;
                left[t] -= take;
            }
            if (!useful)
                return c > 0;
            fixed.push_back(index);
        }
        return true;
    };
    std::vector<double> x, demand(members_.size());
    double z = root_->value;
    while (std::any_of(left.begin(), left.end(), [](int l) { return l > 0; }))
    {
        if (Clock::now() >= deadline || int(fixed.size()) + std::ceil(sheetsOf(left) - 1e-9) >= below)
            return false;
        if (double(fixed.size()) + z > double(below - 1) + kPruneSlack)
        {
            // The relaxation of a few sheets' parts, priced briefly, is often above what the filler packs.
            return sheetsOf(left) <= kFinishSheets && finish(fixed, below - 1, deadline, solution);
        }
        x.assign(root_->pool.size(), 0.0);
        for (std::size_t j = 0; j < root_->pool.size(); ++j)
            x[j] = lp.value(int(j));
        bool whole = false;
        for (std::size_t j = 0; j < x.size(); ++j)
            if (x[j] >= kWhole)
                whole = fix(int(j), int(std::floor(x[j] + 1e-6))) || whole;
        if (!whole)
        {
            // Nothing is cut a whole time: the most used pattern once, one of those used nearly as much at
            // random; with only single parts in the basis, the first type left alone.
            const double top = *std::max_element(x.begin(), x.end());
            std::vector<int> near;
            for (std::size_t j = 0; j < x.size(); ++j)
                if (x[j] > 1e-9 && x[j] >= kNear * top)
                    near.push_back(int(j));
            const int t =
                int(std::find_if(left.begin(), left.end(), [](int l) { return l > 0; }) - left.begin());
            const int index =
                near.empty() ? root_->single[std::size_t(t)]
                             : near[std::uniform_int_distribution<std::size_t>(0, near.size() - 1)(rng_)];
            if (!fix(index, 1))
                return false;
        }
        for (std::size_t t = 0; t < members_.size(); ++t)
            demand[t] = double(left[t]);
        lp.setDemand(demand);
        z = generate(lp, left, Clock::now() < pricingEnd ? kDivePricings : 0, deadline);
    }
    return int(fixed.size()) < below && layoutOf(fixed, solution);
}

bool ColumnGeneration::finish(const std::vector<int>& fixed, int sheets, Clock::time_point deadline,
                              CutSolution& solution)
{
    std::vector<int> left;
    if (layoutOf(fixed, solution, &left))
        return int(solution.sheets.size()) <= sheets;
    const int room = sheets - int(solution.sheets.size());
    if (room < 0)
        return false;
    if (room > 0)
    {
        // The parts left on sheets of their own first.
        CutProblem sub;
        sub.bladeWidth = problem_.bladeWidth;
        for (int p : left)
            sub.parts.push_back(problem_.parts[std::size_t(p)]);
        sub.sheets.assign(std::size_t(room), problem_.sheets.front());
        PatternFiller filler(sub, rng_());
        CutSolution packed;
        for (int r = 0; r < kFinishRounds && Clock::now() < deadline; ++r)
            if (filler.round(room, deadline, packed))
                break;
        std::vector<std::uint8_t> placed(left.size(), 0);
        for (CutSolution::SheetLayout& layout : packed.sheets)
        {
            for (CutSolution::Placement& p : layout.parts)
            {
                placed[std::size_t(p.part)] = 1;
                p.part = left[std::size_t(p.part)];
            }
            layout.sheet = int(solution.sheets.size());
            solution.sheets.push_back(std::move(layout));
        }
        std::vector<int> rest;
        for (std::size_t i = 0; i < left.size(); ++i)
            if (!placed[i])
                rest.push_back(left[i]);
        left = std::move(rest);
    }
    if (left.empty())
        return true;
    // What does not fit them, with the parts of the emptiest sheets, on those sheets again.
    if (!squeezer_)
        squeezer_ = std::make_unique<PatternFiller>(problem_, rng_());
    return squeezer_->resolve(solution, left, deadline);
}

bool ColumnGeneration::layoutOf(const std::vector<int>& fixed, CutSolution& solution,
                                std::vector<int>* left) const
{
    solution = CutSolution();
    for (std::size_t p = 0; p < typeOf_.size(); ++p)
        if (typeOf_[p] < 0)
            solution.unplaced.push_back(int(p));
    std::vector<std::size_t> next(members_.size(), 0);
    for (int index : fixed)
    {
        CutSolution::SheetLayout sheet = root_->pool[index].layout;
        sheet.sheet = int(solution.sheets.size());
        std::vector<CutSolution::Placement> parts;
        for (CutSolution::Placement p : sheet.parts)
        {
            const int t = typeOf_[p.part];
            if (next[t] < members_[t].size())
            {
                p.part = members_[t][next[t]++];
                parts.push_back(p);
            }
            else
                // Its type is placed in full: the place becomes an offcut.
                sheet.waste.push_back({p.x1, p.y1, p.x2, p.y2});
        }
        sheet.parts = std::move(parts);
        if (!sheet.parts.empty())
            solution.sheets.push_back(std::move(sheet));
    }
    bool complete = true;
    for (std::size_t t = 0; t < members_.size(); ++t)
        for (std::size_t i = next[t]; i < members_[t].size(); ++i)
        {
            complete = false;
            if (!left)
                return false;
            left->push_back(members_[t][i]);
        }
    return complete;
}

void ColumnGeneration::share(Team& team) const
{
    std::shared_ptr<const Root> copy = std::make_shared<const Root>(*root_);
    {
        const std::lock_guard<std::mutex> lock(team.mutex_);
        team.root_ = std::move(copy);
        ++team.version_;
    }
    team.shared_.notify_all();
}

bool ColumnGeneration::takeShared(Team& team, int& version, Clock::time_point until,
                                  const std::atomic<bool>& stop)
{
    std::shared_ptr<const Root> shared;
    {
        std::unique_lock<std::mutex> lock(team.mutex_);
        // Woken now and then to look at stop.
        while (team.version_ == version)
        {
            const Clock::time_point now = Clock::now();
            if (now >= until || stop.load(std::memory_order_relaxed))
                return false;
            team.shared_.wait_until(lock, std::min(until, now + kShareWait));
        }
        shared = team.root_;
        version = team.version_;
    }
    root_ = std::make_unique<Root>(*shared);
    converged_ = root_->converged;
    return true;
}

void ColumnGeneration::post(const std::vector<double>& dual, const std::vector<double>& centre) const
{
    {
        const std::lock_guard<std::mutex> lock(team_->mutex_);
        team_->dual_ = dual;
        team_->centre_ = centre;
        ++team_->posted_;
    }
    team_->shared_.notify_all();
}

bool ColumnGeneration::help(Team& team, int& posted, Clock::time_point until, const std::atomic<bool>& stop)
{
    std::vector<double> dual, centre;
    {
        std::unique_lock<std::mutex> lock(team.mutex_);
        while (team.pricing_ && team.posted_ == posted)
        {
            const Clock::time_point now = Clock::now();
            if (now >= until || stop.load(std::memory_order_relaxed))
                return false;
            team.shared_.wait_until(lock, std::min(until, now + kShareWait));
        }
        if (!team.pricing_)
            return false;
        dual = team.dual_;
        centre = team.centre_;
        posted = team.posted_;
    }
    // Each helper and pricing leans its own way between the duals and the pricing's centre.
    if (!centre.empty())
    {
        const double lean = kHelperLean[std::size_t(helped_) % std::size(kHelperLean)];
        for (std::size_t t = 0; t < dual.size(); ++t)
            dual[t] = lean * centre[t] + (1 - lean) * dual[t];
    }
    ++helped_;
    std::vector<int> all(members_.size());
    for (std::size_t t = 0; t < members_.size(); ++t)
        all[t] = int(members_[t].size());
    Pattern found[2];
    price(all, dual, until, found, true);
    std::vector<Pattern> improving;
    for (Pattern& pattern : found)
    {
        double worth = 0;
        for (std::size_t t = 0; t < members_.size(); ++t)
            worth += double(pattern.counts[t]) * dual[t];
        if (worth > 1.0 + kImproving)
            improving.push_back(std::move(pattern));
    }
    if (!improving.empty())
    {
        const std::lock_guard<std::mutex> lock(team.mutex_);
        for (Pattern& pattern : improving)
            team.inbox_.push_back(std::move(pattern));
    }
    return true;
}

bool ColumnGeneration::takeInbox(const std::vector<double>& dual)
{
    std::vector<Pattern> taken;
    {
        const std::lock_guard<std::mutex> lock(team_->mutex_);
        taken.swap(team_->inbox_);
    }
    bool added = false;
    for (Pattern& pattern : taken)
    {
        double worth = 0;
        for (std::size_t t = 0; t < members_.size(); ++t)
            worth += double(pattern.counts[t]) * dual[t];
        added = (worth > 1.0 + kImproving && addPattern(std::move(pattern)).second) || added;
    }
    return added;
}

bool ColumnGeneration::diveAndOffer(int below, Clock::time_point deadline, const std::atomic<bool>& stop,
                                    int lowerBound, const std::function<void(const CutSolution&)>& offer)
{
    CutSolution solution;
    const bool dived = diveFrom(below, deadline, solution);
    if (!dived)
        return false;
    offer(solution);
    // The emptiest sheets packed again, on one sheet fewer, while that works.
    if (!squeezer_)
        squeezer_ = std::make_unique<PatternFiller>(problem_, rng_());
    while (int(solution.sheets.size()) > lowerBound && !stop.load(std::memory_order_relaxed) &&
           (squeezer_->squeeze(solution, deadline) || squeezer_->resolve(solution, {}, deadline)))
        offer(solution);
    return true;
}

void ColumnGeneration::run(Role role, Team& team, Clock::time_point deadline, const std::atomic<bool>& stop,
                           const std::atomic<int>& bestSheets, int lowerBound,
                           const std::function<CutSolution()>& bestLayout,
                           const std::function<void(const CutSolution&)>& offer,
                           const std::function<void(int)>& proven)
{
    if (members_.empty())
        return;
    auto noneBelow = [&] { return bestSheets.load() - 1 < std::max(1, lowerBound); };
    // A root priced out that leaves no room below the best layout: no dive from it gets there.
    auto pricedOut = [&] { return root_->converged && !roomBelow(bestSheets.load()); };
    if (role != Role::Pricing)
    {
        int version = 0, posted = 0;
        while (!stop.load(std::memory_order_relaxed) && Clock::now() < deadline && !noneBelow())
        {
            takeShared(team, version, Clock::now(), stop);
            if (root_ && pricedOut())
                return;
            const bool room = root_ && roomBelow(bestSheets.load());
            const bool helping = !root_ || (!root_->converged && (role == Role::Helping || !room));
            if (helping && help(team, posted, deadline, stop))
                continue;
            if (room)
                diveAndOffer(bestSheets.load(), deadline, stop, lowerBound, offer);
            else if (!takeShared(team, version, deadline, stop))
                return;
        }
        return;
    }
    seedPool();
    {
        const std::lock_guard<std::mutex> lock(team.mutex_);
        team.pricing_ = true;
    }
    team_ = &team;
    // Helpers stop pricing when this thread does.
    struct Done
    {
        ColumnGeneration& generation;
        ~Done()
        {
            {
                const std::lock_guard<std::mutex> lock(generation.team_->mutex_);
                generation.team_->pricing_ = false;
            }
            generation.team_->shared_.notify_all();
            generation.team_ = nullptr;
        }
    } done{*this};
    int pooled = -1;     // the best layout's sheets when it last joined the pool
    double boundAt = -1; // the root's value when it last gave a lower bound
    int provenBound = lowerBound;
    while (!stop.load(std::memory_order_relaxed) && Clock::now() < deadline && !noneBelow())
    {
        // The best layout joins the pool whenever it changes, also while the root is priced, and the root
        // as it is goes to the team.
        priceRoot(deadline,
                  [&]
                  {
                      const int sheets = bestSheets.load();
                      if (sheets != pooled)
                      {
                          addLayout(bestLayout());
                          pooled = sheets;
                      }
                      if (!root_->pool.empty() && root_->value > 0)
                          share(team);
                  });
        share(team);
        if (root_->converged && root_->value != boundAt)
        {
            // Valid at any duals, the bound is worth most at the optimum's.
            boundAt = root_->value;
            const int bound =
                int(std::ceil(ColumnGeneration::lowerBound(kBoundSteps, true) - kBoundTolerance));
            if (bound > provenBound)
            {
                provenBound = bound;
                proven(bound);
            }
        }
        if (pricedOut())
            return;
        // Until the root is priced out, its pricing goes on, for the others to dive from. The dive aims below
        // the best layout as it is now: other threads may have found a better one while the root was priced.
        if (noneBelow())
            return;
        if (root_->converged && roomBelow(bestSheets.load()))
            diveAndOffer(bestSheets.load(), deadline, stop, lowerBound, offer);
    }
}
} // namespace cutting
