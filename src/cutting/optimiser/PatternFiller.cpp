#include "cutting/optimiser/PatternFiller.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace cutting
{
namespace
{
// Strip heights the sheet filler tries for each strip.
constexpr std::size_t kStripHeights = 12;
// At most this many copies of a type are offered to one sheet.
constexpr int kMaxCopies = 32;
// Tries to fit the parts a round left over onto its emptiest sheets, filled again.
constexpr int kRepairTries = 6;
// Strips the sheet filler looks ahead over in repairs, and in rounds where no part may turn.
constexpr std::size_t kLookAhead = 2;
// A resolve packs the parts left, or a sheet's worth of parts, together with those of the emptiest sheets
// whose free area is this many times theirs, and at least kResolveLeast sheets, and up to kResolveMore
// more at random, by rounds of their own on those sheets (one fewer when no parts are left).
constexpr double kResolveRoom = 1.5;
constexpr int kResolveLeast = 4;
constexpr int kResolveMore = 4;
constexpr int kResolveRounds = 12;
// The starting weights are the part areas to the power of 0, 1 or 2 times this.
constexpr double kLargeFirst = 0.05;
// Only the weights' ratios count; past this they are scaled down.
constexpr double kMaxWeight = 1e6;
// A bin's long parts are worth this many times the densest other part on their sheet.
constexpr double kBinWeight = 4;
// Long parts are binned by their extent across times a random factor of 1 to 1 + this.
constexpr double kBinNoise = 0.1;
} // namespace

PatternFiller::PatternFiller(const CutProblem& problem, std::uint64_t seed)
    : problem_(problem), decoders_{ThreeStageDecoder(problem, false), ThreeStageDecoder(problem, true)},
      fillers_{SheetFiller(decoders_[0], false), SheetFiller(decoders_[1], true)}, rng_(seed)
{
    for (SheetFiller& filler : fillers_)
    {
        filler.setRepeatedParts(kStripHeights);
        filler.setPlannedStrips(true);
    }
    const ThreeStageDecoder& d = decoders_[0];
    PartTypes types = groupPartTypes(problem, d);
    typeOf_ = std::move(types.typeOf);
    members_ = std::move(types.members);
    for (const std::vector<int>& parts : members_)
    {
        const int p = parts.front();
        int copies = 0;
        for (int o = 0; o <= int(d.mayTurn(p)); ++o)
            if (d.along(p, o) <= d.sheetAlong(0) && d.across(p, o) <= d.sheetAcross(0))
                copies = std::max<std::int64_t>(copies, (d.sheetAlong(0) / d.along(p, o)) *
                                                            (d.sheetAcross(0) / d.across(p, o)));
        copiesPerSheet_.push_back(std::clamp(copies, 1, kMaxCopies));
    }
    for (std::size_t t = 0; t < members_.size(); ++t)
    {
        const int p = members_[t].front();
        if (!d.mayTurn(p) && 2 * d.along(p, 0) > d.sheetAlong(0))
            longTypes_.push_back(int(t));
    }
    // Rounds are what value correction needs many of: they look ahead only where no part may turn, which
    // halves the choices of each strip and makes the order of the strips count for more.
    roundLookAhead_ = kLookAhead;
    for (int p : d.placeable())
        if (d.mayTurn(p))
            roundLookAhead_ = 0;
    // Larger parts first, more or less so by the seed: a type starts at its part area times a power of it.
    const double power = kLargeFirst * double(seed % 3);
    double largest = 0;
    for (const std::vector<int>& parts : members_)
        largest = std::max(largest, double(d.partArea(parts.front())));
    weight_.clear();
    for (const std::vector<int>& parts : members_)
        weight_.push_back(std::pow(double(d.partArea(parts.front())) / largest, power));
    available_.assign(problem.parts.size(), 0);
    value_.assign(problem.parts.size(), 0.0);
}

bool sheetsAlike(const CutProblem& problem)
{
    if (problem.sheets.empty())
        return false;
    const CutProblem::Sheet& f = problem.sheets.front();
    for (const CutProblem::Sheet& s : problem.sheets)
        if (s.length != f.length || s.width != f.width || s.trimLeft != f.trimLeft ||
            s.trimTop != f.trimTop || s.trimRight != f.trimRight || s.trimBottom != f.trimBottom)
            return false;
    return ThreeStageDecoder(problem, false).sheetSizeCount() == 1;
}

PartTypes groupPartTypes(const CutProblem& problem, const ThreeStageDecoder& decoder)
{
    PartTypes result;
    result.typeOf.assign(problem.parts.size(), -1);
    std::map<std::tuple<std::int32_t, std::int32_t, bool>, int> types;
    for (int p : decoder.placeable())
    {
        const CutProblem::Part& part = problem.parts[p];
        const auto [it, added] =
            types.emplace(std::make_tuple(part.length, part.width, part.mayTurn), int(result.members.size()));
        if (added)
            result.members.emplace_back();
        result.typeOf[p] = it->second;
        result.members[it->second].push_back(p);
    }
    return result;
}

bool PatternFiller::applies(const CutProblem& problem, std::size_t minParts)
{
    return problem.parts.size() >= minParts && sheetsAlike(problem);
}

bool PatternFiller::take(SheetFiller::Pattern& pattern)
{
    need_.assign(members_.size(), 0);
    for (const SheetFiller::Pattern::Item& item : pattern.items)
        ++need_[typeOf_[item.part]];
    for (std::size_t t = 0; t < members_.size(); ++t)
        if (used_[t] + std::size_t(need_[t]) > members_[t].size())
            return false;
    for (SheetFiller::Pattern::Item& item : pattern.items)
    {
        const int t = typeOf_[item.part];
        item.part = members_[t][used_[t]++];
    }
    return true;
}

void PatternFiller::setValues()
{
    for (std::size_t t = 0; t < members_.size(); ++t)
        for (int p : members_[t])
            value_[p] = double(decoders_[0].partArea(p)) * weight_[t];
}

void PatternFiller::offer(const std::vector<int>* limit)
{
    std::fill(available_.begin(), available_.end(), 0);
    std::vector<int> counts(members_.size(), -1);
    if (limit)
        for (std::size_t i = 0; i < longTypes_.size(); ++i)
            counts[longTypes_[i]] = (*limit)[i];
    for (std::size_t t = 0; t < members_.size(); ++t)
    {
        const std::size_t count = counts[t] >= 0 ? std::size_t(counts[t]) : std::size_t(copiesPerSheet_[t]);
        const std::size_t end = std::min(members_[t].size(), used_[t] + count);
        for (std::size_t i = used_[t]; i < end; ++i)
            available_[members_[t][i]] = 1;
    }
}

std::vector<std::vector<int>> PatternFiller::binLongParts()
{
    const ThreeStageDecoder& d = decoders_[0];
    std::vector<std::pair<double, int>> items; // sort key, long type index
    std::uniform_real_distribution<double> noise(1.0, 1.0 + kBinNoise);
    for (std::size_t i = 0; i < longTypes_.size(); ++i)
    {
        const std::vector<int>& parts = members_[longTypes_[i]];
        for (std::size_t j = used_[longTypes_[i]]; j < parts.size(); ++j)
            items.push_back({double(d.across(parts.front(), 0)) * noise(rng_), int(i)});
    }
    std::sort(items.begin(), items.end(), std::greater<>());
    std::vector<std::vector<int>> bins;
    std::vector<std::int64_t> room;
    for (const auto& [key, i] : items)
    {
        const std::int64_t w = d.across(members_[longTypes_[i]].front(), 0);
        std::size_t best = bins.size();
        for (std::size_t b = 0; b < bins.size(); ++b)
            if (room[b] >= w && (best == bins.size() || room[b] < room[best]))
                best = b;
        if (best == bins.size())
        {
            bins.emplace_back(longTypes_.size(), 0);
            room.push_back(d.sheetAcross(0));
        }
        ++bins[best][i];
        room[best] -= w;
    }
    // Alike bins side by side, so that their sheets cut one pattern.
    std::sort(bins.begin(), bins.end(), std::greater<>());
    return bins;
}

SheetFiller::Pattern PatternFiller::fillPattern(int direction, Clock::time_point deadline)
{
    return roundLookAhead_ > 0
               ? fillers_[direction].fillAhead(available_, value_, roundLookAhead_, rng_, deadline)
               : fillers_[direction].fill(available_, value_, rng_, deadline);
}

bool PatternFiller::round(int sheets, Clock::time_point deadline, CutSolution& solution)
{
    solution = CutSolution();
    left_.clear();
    for (std::size_t p = 0; p < typeOf_.size(); ++p)
        if (typeOf_[p] < 0)
            solution.unplaced.push_back(int(p));
    used_.assign(members_.size(), 0);
    fillSum_.assign(members_.size(), 0.0);
    fillCount_.assign(members_.size(), 0);
    setValues();
    std::size_t left = decoders_[0].placeable().size();
    const int limit = std::min(sheets, int(problem_.sheets.size()));
    int k = 0;
    // The sheets of the long parts first, a bin of them each, then sheets of what is left.
    const std::vector<std::vector<int>> bins =
        longTypes_.empty() ? std::vector<std::vector<int>>() : binLongParts();
    std::size_t bin = 0;
    while (k < limit && left > 0 && Clock::now() < deadline)
    {
        const bool binned = bin < bins.size();
        offer(binned ? &bins[bin] : nullptr);
        if (binned)
        {
            // The bin's parts outweigh any others, so that the sheet takes them all.
            double density = 0;
            for (std::size_t p = 0; p < available_.size(); ++p)
                if (available_[p])
                    density = std::max(density, value_[p] / double(decoders_[0].partArea(int(p))));
            for (int t : longTypes_)
                for (std::size_t i = used_[t]; i < members_[t].size() && available_[members_[t][i]]; ++i)
                    value_[members_[t][i]] =
                        kBinWeight * density * double(decoders_[0].partArea(members_[t][i]));
        }
        const SheetFiller::Pattern patterns[2] = {fillPattern(0, deadline), fillPattern(1, deadline)};
        if (binned)
            setValues();
        const int pick = patterns[1].value > patterns[0].value ? 1 : 0;
        if (patterns[pick].items.empty())
            break;
        // The same pattern again while the counts allow (and the next bin is alike).
        SheetFiller::Pattern copy = patterns[pick];
        double area = 0;
        for (const SheetFiller::Pattern::Item& item : copy.items)
            area += double(decoders_[0].partArea(item.part));
        const double fill = area / (double(decoders_[0].sheetAlong(0)) * double(decoders_[0].sheetAcross(0)));
        const std::size_t first = bin;
        while (k < limit && (!binned || (bin < bins.size() && bins[bin] == bins[first])) && take(copy))
        {
            bin += binned;
            for (const SheetFiller::Pattern::Item& item : copy.items)
            {
                fillSum_[typeOf_[item.part]] += fill;
                fillCount_[typeOf_[item.part]] += 1;
            }
            left -= copy.items.size();
            solution.sheets.push_back(fillers_[pick].layout(problem_, k, copy));
            ++k;
            copy = patterns[pick];
        }
    }
    // Value correction: a type whose parts went to emptier sheets than the average gains value, one left
    // over gains more.
    double allFill = 0, allCount = 0;
    for (std::size_t t = 0; t < members_.size(); ++t)
    {
        allFill += fillSum_[t];
        allCount += fillCount_[t];
    }
    const double mean = allCount > 0 ? allFill / allCount : 1.0;
    for (std::size_t t = 0; t < members_.size(); ++t)
    {
        if (fillCount_[t] > 0)
            weight_[t] *= std::pow(mean / (fillSum_[t] / fillCount_[t]),
                                   std::uniform_real_distribution<double>(0.5, 1.0)(rng_));
        if (used_[t] < members_[t].size())
            weight_[t] *= 1.0 + std::uniform_real_distribution<double>(0.1, 0.6)(rng_);
    }
    const double top = *std::max_element(weight_.begin(), weight_.end());
    if (top > kMaxWeight)
        for (double& w : weight_)
            w /= top;
    if (left == 0)
        return true;
    for (std::size_t t = 0; t < members_.size(); ++t)
        left_.insert(left_.end(), members_[t].begin() + std::ptrdiff_t(used_[t]), members_[t].end());
    if (!repair(solution, left_, deadline))
        return false;
    left_.clear();
    return true;
}

bool PatternFiller::repair(CutSolution& solution, const std::vector<int>& left, Clock::time_point deadline)
{
    const int k = int(solution.sheets.size());
    if (k < 2)
        return false;
    const double leftSheets = sheetsOf(left);
    const std::vector<std::pair<double, int>> fills = byFill(solution);
    std::vector<int> chosen;
    for (int attempt = 0; attempt < kRepairTries && Clock::now() < deadline; ++attempt)
    {
        // The emptiest sheets, or some of the emptier half at random.
        const int m = std::min(k, 2 + attempt % 3);
        chosen.clear();
        double free = 0;
        for (int i = 0; int(chosen.size()) < m; ++i)
        {
            const int at =
                attempt == 0 ? i : std::uniform_int_distribution<int>(0, std::max(m, k / 2) - 1)(rng_);
            const int s = fills[at].second;
            if (std::find(chosen.begin(), chosen.end(), s) != chosen.end())
                continue;
            chosen.push_back(s);
            free += 1.0 - fills[at].first;
        }
        if (leftSheets > free)
            continue;
        std::fill(available_.begin(), available_.end(), 0);
        for (int p : left)
            available_[p] = 1;
        for (int s : chosen)
            for (const CutSolution::Placement& p : solution.sheets[s].parts)
                available_[p.part] = 1;
        std::vector<CutSolution::SheetLayout> refilled;
        for (int s : chosen)
        {
            SheetFiller::Pattern patterns[2] = {
                fillers_[0].fillAhead(available_, value_, kLookAhead, rng_, deadline),
                fillers_[1].fillAhead(available_, value_, kLookAhead, rng_, deadline)};
            const int pick = patterns[1].value > patterns[0].value ? 1 : 0;
            for (const SheetFiller::Pattern::Item& item : patterns[pick].items)
                available_[item.part] = 0;
            refilled.push_back(fillers_[pick].layout(problem_, solution.sheets[s].sheet, patterns[pick]));
        }
        if (std::find(available_.begin(), available_.end(), 1) != available_.end())
            continue;
        for (std::size_t i = 0; i < chosen.size(); ++i)
            solution.sheets[chosen[i]] = std::move(refilled[i]);
        // Sheets the others took every part of are not cut.
        solution.sheets.erase(std::remove_if(solution.sheets.begin(), solution.sheets.end(),
                                             [](const CutSolution::SheetLayout& l)
                                             { return l.parts.empty(); }),
                              solution.sheets.end());
        return true;
    }
    return false;
}

double PatternFiller::sheetsOf(const std::vector<int>& parts) const
{
    const ThreeStageDecoder& d = decoders_[0];
    double area = 0;
    for (int p : parts)
        area += double(d.partArea(p));
    return area / (double(d.sheetAlong(0)) * double(d.sheetAcross(0)));
}

double PatternFiller::fillOf(const CutSolution::SheetLayout& sheet) const
{
    std::vector<int>& parts = scratch_;
    parts.clear();
    for (const CutSolution::Placement& p : sheet.parts)
        parts.push_back(p.part);
    return sheetsOf(parts);
}

std::vector<std::pair<double, int>> PatternFiller::byFill(const CutSolution& solution) const
{
    std::vector<std::pair<double, int>> fills;
    for (int s = 0; s < int(solution.sheets.size()); ++s)
        fills.push_back({fillOf(solution.sheets[s]), s});
    std::sort(fills.begin(), fills.end());
    return fills;
}

void PatternFiller::renumber(CutSolution& solution)
{
    // The stock sheets are alike: the layouts take the first ones.
    for (std::size_t s = 0; s < solution.sheets.size(); ++s)
        solution.sheets[s].sheet = int(s);
}

bool PatternFiller::squeeze(CutSolution& solution, Clock::time_point deadline)
{
    if (solution.sheets.size() < 3)
        return false;
    setValues();
    const auto emptiest =
        std::min_element(solution.sheets.begin(), solution.sheets.end(),
                         [&](const CutSolution::SheetLayout& l, const CutSolution::SheetLayout& r)
                         { return fillOf(l) < fillOf(r); });
    CutSolution fewer = solution;
    fewer.sheets.erase(fewer.sheets.begin() + (emptiest - solution.sheets.begin()));
    std::vector<int> left;
    for (const CutSolution::Placement& p : emptiest->parts)
        left.push_back(p.part);
    if (!repair(fewer, left, deadline))
        return false;
    renumber(fewer);
    solution = std::move(fewer);
    return true;
}

bool PatternFiller::resolve(CutSolution& solution, const std::vector<int>& left, Clock::time_point deadline)
{
    const int k = int(solution.sheets.size());
    if (k < 2)
        return false;
    const double leftSheets = sheetsOf(left);
    const std::vector<std::pair<double, int>> fills = byFill(solution);
    // The fewest emptiest sheets whose free area takes the parts left, or a sheet's worth of parts.
    const double need = left.empty() ? 1.0 : leftSheets;
    int m = 0;
    double free = 0;
    while (m < k && free < need * kResolveRoom)
        free += 1.0 - fills[m++].first;
    m = std::min(k, std::max(m, kResolveLeast) + std::uniform_int_distribution<int>(0, kResolveMore)(rng_));
    if (free < need)
        return false;

    CutProblem sub;
    sub.bladeWidth = problem_.bladeWidth;
    std::vector<int> partOf = left;
    for (int i = 0; i < m; ++i)
        for (const CutSolution::Placement& p : solution.sheets[fills[i].second].parts)
            partOf.push_back(p.part);
    for (int p : partOf)
        sub.parts.push_back(problem_.parts[p]);
    sub.sheets.assign(std::size_t(m), problem_.sheets[solution.sheets.front().sheet]);
    const int aim = left.empty() ? m - 1 : m;
    PatternFiller filler(sub, rng_());
    CutSolution packed;
    bool done = false;
    for (int r = 0; r < kResolveRounds && !done && Clock::now() < deadline; ++r)
        done = filler.round(aim, deadline, packed) && packed.unplaced.empty();
    if (!done)
        return false;

    std::vector<int> chosen;
    for (int i = 0; i < m; ++i)
        chosen.push_back(fills[i].second);
    std::sort(chosen.begin(), chosen.end(), std::greater<int>());
    for (int c : chosen)
        solution.sheets.erase(solution.sheets.begin() + c);
    for (CutSolution::SheetLayout& layout : packed.sheets)
    {
        for (CutSolution::Placement& p : layout.parts)
            p.part = partOf[p.part];
        solution.sheets.push_back(std::move(layout));
    }
    renumber(solution);
    return true;
}

void PatternFiller::run(Clock::time_point deadline, const std::atomic<bool>& stop,
                        const std::atomic<int>& bestSheets, int lowerBound,
                        const std::function<void(const CutSolution&)>& offer)
{
    if (members_.empty())
        return;
    CutSolution solution;
    while (!stop.load(std::memory_order_relaxed) && Clock::now() < deadline)
    {
        const int goal = bestSheets.load() - 1;
        if (goal < std::max(1, lowerBound))
            return;
        bool complete = round(goal, deadline, solution) || resolve(solution, left_, deadline);
        while (complete)
        {
            offer(solution);
            complete = int(solution.sheets.size()) > lowerBound &&
                       (squeeze(solution, deadline) || resolve(solution, {}, deadline));
        }
    }
}
} // namespace cutting
