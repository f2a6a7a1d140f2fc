#include "cutting/optimiser/PatternLp.h"

#include "cutting/optimiser/OptimiserClock.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cutting
{
namespace
{
// A reduced cost below -this lets a column enter.
constexpr double kCostTolerance = 1e-9;
// Entries of a direction at most this large never leave the basis: dividing by them loses accuracy.
constexpr double kPivotTolerance = 1e-9;
// The bound infeasibility the ratio test's first pass allows, for a larger and steadier pivot.
constexpr double kHarrisTolerance = 1e-9;
// A basis value above -this counts as zero.
constexpr double kFeasibilityTolerance = 1e-7;
constexpr int kRefactorPivots = 64;
// Pricing looks at the columns a share at a time, from where it last stopped, and takes the best of the first
// share that has an improving column: at most this many shares, each of at least kMinShare columns.
constexpr int kShares = 8;
constexpr int kMinShare = 64;
// The scale of the dual ratio test's cost perturbation.
constexpr double kDualPerturbation = 1e-10;
// A basis column smaller than this where the factorisation needs its pivot counts as zero.
constexpr double kSingular = 1e-11;
// After this many pivots in a row that do not move, the entering column is the first that improves
// (Bland's rule), which cannot cycle.
constexpr int kDegenerateRun = 50;
} // namespace

PatternLp::PatternLp(std::vector<double> demand) : m_(int(demand.size())), demand_(std::move(demand))
{
    rowOf_.assign(std::size_t(2 * m_), -1);
    dual_.assign(std::size_t(m_), 0.0);
    resetBasis();
}

int PatternLp::addColumn(const std::vector<double>& counts)
{
    for (int i = 0; i < m_; ++i)
        if (counts[std::size_t(i)] != 0.0)
        {
            entryRow_.push_back(i);
            entryValue_.push_back(counts[std::size_t(i)]);
        }
    columnStart_.push_back(int(entryRow_.size()));
    uncut_.push_back(0);
    rowOf_.push_back(-1);
    return columns() - 1;
}

void PatternLp::resetBasis()
{
    const std::size_t m = std::size_t(m_);
    for (int j = 0; j < columns(); ++j)
        if (uncut_[std::size_t(j)])
            cutDown(j);
    std::fill(rowOf_.begin(), rowOf_.end(), -1);
    basis_.resize(m);
    inverse_.assign(m * m, 0.0);
    for (int r = 0; r < m_; ++r)
    {
        basis_[r] = r;
        rowOf_[r] = r;
        inverse_[std::size_t(r) * m + std::size_t(r)] = 1.0;
    }
    primal_ = demand_;
    computeDuals();
    pivotsSinceRefactor_ = 0;
}

void PatternLp::direction(int k, std::vector<double>& w) const
{
    const std::size_t m = std::size_t(m_);
    w.assign(m, 0.0);
    if (k < 2 * m_)
    {
        // The inverse is kept column by column.
        const int i = k < m_ ? k : k - m_;
        const double sign = k < m_ ? 1.0 : -1.0;
        const double* column = &inverse_[std::size_t(i) * m];
        for (std::size_t r = 0; r < m; ++r)
            w[r] = sign * column[r];
        return;
    }
    const int j = k - 2 * m_;
    for (int e = columnStart_[std::size_t(j)]; e < columnStart_[std::size_t(j) + 1]; ++e)
    {
        const double a = entryValue_[std::size_t(e)];
        const double* column = &inverse_[std::size_t(entryRow_[std::size_t(e)]) * m];
        for (std::size_t r = 0; r < m; ++r)
            w[r] += a * column[r];
    }
}

double PatternLp::columnDot(int j, const std::vector<double>& y) const
{
    double sum = 0;
    for (int e = columnStart_[std::size_t(j)]; e < columnStart_[std::size_t(j) + 1]; ++e)
        sum += entryValue_[std::size_t(e)] * y[std::size_t(entryRow_[std::size_t(e)])];
    return sum;
}

double PatternLp::reducedCost(int k) const
{
    if (k < m_)
        return 1.0 - dual_[k];
    if (k < 2 * m_)
        return dual_[k - m_];
    return 1.0 - columnDot(k - 2 * m_, dual_);
}

std::size_t PatternLp::leavingRow() const
{
    const std::size_t m = std::size_t(m_);
    std::size_t low = m;
    double most = 0;
    for (std::size_t r = 0; r < m; ++r)
        if (primal_[r] < -kFeasibilityTolerance)
        {
            // Dual steepest edge: the infeasibility over the length of the inverse's row, which the step
            // moves the duals along.
            double norm = 0;
            for (std::size_t i = 0; i < m; ++i)
                norm += inverse_[i * m + r] * inverse_[i * m + r];
            const double score = primal_[r] * primal_[r] / std::max(norm, 1e-12);
            if (score > most)
            {
                most = score;
                low = r;
            }
        }
    return low;
}

int PatternLp::firstImproving() const
{
    for (int k = 0; k < internalCount(); ++k)
        if (rowOf_[std::size_t(k)] < 0 && reducedCost(k) < -kCostTolerance)
            return k;
    return -1;
}

int PatternLp::priceShares()
{
    const int n = internalCount();
    const int share = std::min(n, std::max(kMinShare, (n + kShares - 1) / kShares));
    int entering = -1, scanned = 0;
    double best = -kCostTolerance;
    while (entering < 0 && scanned < n)
    {
        const int end = std::min(n, scanned + share);
        for (; scanned < end; ++scanned)
        {
            int k = cursor_ + scanned;
            if (k >= n)
                k -= n;
            if (rowOf_[std::size_t(k)] >= 0)
                continue;
            const double d = reducedCost(k);
            if (d < best)
            {
                entering = k;
                best = d;
            }
        }
    }
    cursor_ = (cursor_ + scanned) % n;
    return entering;
}

void PatternLp::computeDuals()
{
    const std::size_t m = std::size_t(m_);
    for (std::size_t i = 0; i < m; ++i)
    {
        const double* column = &inverse_[i * m];
        double y = 0;
        for (std::size_t r = 0; r < m; ++r)
            y += cost(basis_[r]) * column[r];
        dual_[i] = y;
    }
    dualsFresh_ = true;
}

bool PatternLp::refactor()
{
    const std::size_t m = std::size_t(m_);
    // Gauss-Jordan with partial pivoting on [B | I], row-major, giving [I | B^-1].
    std::vector<double> b(m * m, 0.0), inv(m * m, 0.0);
    for (std::size_t r = 0; r < m; ++r)
    {
        const int k = basis_[r];
        for (std::size_t i = 0; i < m; ++i)
        {
            double entry = 0;
            if (k < m_)
                entry = std::size_t(k) == i ? 1.0 : 0.0;
            else if (k < 2 * m_)
                entry = std::size_t(k - m_) == i ? -1.0 : 0.0;
            b[i * m + r] = entry;
        }
        if (k >= 2 * m_)
        {
            const std::size_t j = std::size_t(k - 2 * m_);
            for (int e = columnStart_[j]; e < columnStart_[j + 1]; ++e)
                b[std::size_t(entryRow_[std::size_t(e)]) * m + r] = entryValue_[std::size_t(e)];
        }
        inv[r * m + r] = 1.0;
    }
    for (std::size_t c = 0; c < m; ++c)
    {
        std::size_t p = c;
        for (std::size_t i = c + 1; i < m; ++i)
            if (std::abs(b[i * m + c]) > std::abs(b[p * m + c]))
                p = i;
        if (std::abs(b[p * m + c]) < kSingular)
        {
            // The column lies in the span of those before: a surplus column of a row out of the basis
            // takes its place. inv is the elimination so far, so its column i is that of e_i.
            std::size_t row = m;
            double largest = kSingular;
            for (std::size_t i = 0; i < m; ++i)
            {
                if (rowOf_[i] >= 0 || rowOf_[m + i] >= 0)
                    continue;
                for (std::size_t r = c; r < m; ++r)
                    if (std::abs(inv[r * m + i]) > largest)
                    {
                        largest = std::abs(inv[r * m + i]);
                        row = i;
                        p = r;
                    }
            }
            if (row == m)
                return false;
            rowOf_[std::size_t(basis_[c])] = -1;
            if (basis_[c] >= 2 * m_ && uncut_[std::size_t(basis_[c] - 2 * m_)])
                cutDown(basis_[c] - 2 * m_);
            basis_[c] = m_ + int(row);
            rowOf_[m + row] = int(c);
            for (std::size_t r = 0; r < m; ++r)
                b[r * m + c] = -inv[r * m + row];
        }
        if (p != c)
            for (std::size_t j = 0; j < m; ++j)
            {
                std::swap(b[p * m + j], b[c * m + j]);
                std::swap(inv[p * m + j], inv[c * m + j]);
            }
        const double scale = 1.0 / b[c * m + c];
        for (std::size_t j = 0; j < m; ++j)
        {
            b[c * m + j] *= scale;
            inv[c * m + j] *= scale;
        }
        for (std::size_t i = 0; i < m; ++i)
        {
            const double f = b[i * m + c];
            if (i == c || f == 0.0)
                continue;
            for (std::size_t j = 0; j < m; ++j)
            {
                b[i * m + j] -= f * b[c * m + j];
                inv[i * m + j] -= f * inv[c * m + j];
            }
        }
    }
    for (std::size_t r = 0; r < m; ++r)
        for (std::size_t i = 0; i < m; ++i)
            inverse_[i * m + r] = inv[r * m + i];
    computePrimal();
    computeDuals();
    pivotsSinceRefactor_ = 0;
    return true;
}

void PatternLp::computePrimal()
{
    const std::size_t m = std::size_t(m_);
    for (std::size_t r = 0; r < m; ++r)
    {
        double x = 0;
        for (std::size_t i = 0; i < m; ++i)
            x += inverse_[i * m + r] * demand_[i];
        primal_[r] = x < 0 && x > -kFeasibilityTolerance ? 0.0 : x;
    }
}

void PatternLp::setDemand(const std::vector<double>& demand)
{
    demand_.assign(demand.begin(), demand.begin() + m_);
    // A pattern's parts past a row's demand cover nothing: cut down, the relaxation is tighter. The basis
    // columns are cut down when they leave it or at the optimum, so that the basis stays as long as it can.
    for (int j = 0; j < columns(); ++j)
        if (rowOf_[std::size_t(2 * m_ + j)] < 0)
            cutDown(j);
        else
            uncut_[std::size_t(j)] = 1;
    computePrimal();
}

bool PatternLp::cutBasis()
{
    bool cut = false;
    for (int k : basis_)
        if (k >= 2 * m_ && uncut_[std::size_t(k - 2 * m_)])
        {
            const int j = k - 2 * m_;
            uncut_[std::size_t(j)] = 0;
            for (int e = columnStart_[std::size_t(j)]; e < columnStart_[std::size_t(j) + 1]; ++e)
            {
                double& a = entryValue_[std::size_t(e)];
                const double d = demand_[std::size_t(entryRow_[std::size_t(e)])];
                cut = cut || a > d;
                a = std::min(a, d);
            }
        }
    if (!cut)
        return false;
    if (!refactor())
        resetBasis();
    return true;
}

void PatternLp::cutDown(int j)
{
    uncut_[std::size_t(j)] = 0;
    for (int e = columnStart_[std::size_t(j)]; e < columnStart_[std::size_t(j) + 1]; ++e)
    {
        double& a = entryValue_[std::size_t(e)];
        a = std::min(a, demand_[std::size_t(entryRow_[std::size_t(e)])]);
    }
}

void PatternLp::updateInverse(std::size_t leaving, double reduced)
{
    const std::size_t m = std::size_t(m_);
    for (std::size_t c = 0; c < m; ++c)
    {
        double* column = &inverse_[c * m];
        const double p = column[leaving] / w_[leaving];
        if (p == 0.0)
            continue;
        // The duals move by the entering column's reduced cost along the leaving row of the inverse.
        dual_[c] += reduced * p;
        for (std::size_t r = 0; r < m; ++r)
            column[r] -= w_[r] * p;
        column[leaving] = p;
    }
}

void PatternLp::pivot(std::size_t leaving, int entering, double theta, double reduced)
{
    const std::size_t m = std::size_t(m_);
    for (std::size_t r = 0; r < m; ++r)
    {
        const double x = primal_[r] - theta * w_[r];
        // The ratio test lets values dip a little below zero; they count as zero.
        primal_[r] = x < 0 && x > -kFeasibilityTolerance ? 0.0 : x;
    }
    primal_[leaving] = theta;
    updateInverse(leaving, reduced);
    rowOf_[basis_[leaving]] = -1;
    if (basis_[leaving] >= 2 * m_ && uncut_[std::size_t(basis_[leaving] - 2 * m_)])
        cutDown(basis_[leaving] - 2 * m_);
    basis_[leaving] = entering;
    rowOf_[entering] = int(leaving);
    ++pivotsSinceRefactor_;
    dualsFresh_ = false;
}

bool PatternLp::dualPivot(std::size_t leaving)
{
    // Row `leaving` of B^-1 A over the columns out of the basis; of those that can raise the row's value, the
    // one whose reduced cost allows it first.
    const std::size_t m = std::size_t(m_);
    std::vector<double>& row = row_;
    row.resize(m);
    for (std::size_t i = 0; i < m; ++i)
        row[i] = inverse_[i * m + leaving];
    int entering = -1;
    double bestRatio = std::numeric_limits<double>::infinity(), bestAlpha = 0;
    for (int k = 0; k < internalCount(); ++k)
    {
        if (rowOf_[k] >= 0)
            continue;
        double alpha = 0;
        if (k < m_)
            alpha = row[std::size_t(k)];
        else if (k < 2 * m_)
            alpha = -row[std::size_t(k - m_)];
        else
            alpha = columnDot(k - 2 * m_, row);
        if (alpha >= -kPivotTolerance)
            continue;
        // Costs perturbed a little, column by column, so that the many columns of reduced cost zero do not
        // stall the dual simplex in steps that change nothing.
        const double perturbed =
            std::max(0.0, reducedCost(k)) + kDualPerturbation * double(1 + (k * 7919) % 1024);
        const double ratio = perturbed / -alpha;
        if (ratio < bestRatio - 1e-12 || (ratio <= bestRatio + 1e-12 && -alpha > bestAlpha))
        {
            entering = k;
            bestRatio = ratio;
            bestAlpha = -alpha;
        }
    }
    if (entering < 0)
        return false;
    direction(entering, w_);
    if (w_[leaving] > -kPivotTolerance)
        return false;
    pivot(leaving, entering, primal_[leaving] / w_[leaving], reducedCost(entering));
    return true;
}

bool PatternLp::solve(std::chrono::steady_clock::time_point deadline)
{
    const std::size_t m = std::size_t(m_);
    const long limit = 20L * (long(m_) + long(columns())) + 1000;
    int degenerate = 0;
    computeDuals();
    for (long pass = 0; pass < limit; ++pass)
    {
        if ((pass & 15) == 15 && OptimiserClock::now() >= deadline)
            break;
        if (pivotsSinceRefactor_ >= kRefactorPivots && !refactor())
            resetBasis();
        // A demand lowered leaves rows below zero: the dual simplex lifts them while the reduced costs stay
        // non-negative, which they are at an optimum. Where that fails, the unit basis starts afresh.
        std::size_t low = leavingRow();
        if (low < m)
        {
            if (!dualPivot(low))
                resetBasis();
            continue;
        }
        const int entering = degenerate >= kDegenerateRun ? firstImproving() : priceShares();
        if (entering < 0)
        {
            // The duals were updated pivot by pivot: the optimum is checked against exact ones, and over the
            // basis columns cut down.
            if (!dualsFresh_)
                computeDuals();
            else if (!cutBasis())
                return true;
            continue;
        }
        const bool bland = degenerate >= kDegenerateRun;
        direction(entering, w_);
        // Harris' two passes: the largest step that keeps every value above -tolerance, then among the rows
        // that reach their bound within it, the largest pivot (in Bland's mode the lowest column).
        double reach = std::numeric_limits<double>::infinity();
        for (std::size_t r = 0; r < m; ++r)
            if (w_[r] > kPivotTolerance)
                reach = std::min(reach, (primal_[r] + kHarrisTolerance) / w_[r]);
        int leaving = -1;
        for (std::size_t r = 0; r < m; ++r)
            if (w_[r] > kPivotTolerance && primal_[r] / w_[r] <= reach)
            {
                const bool better = leaving < 0 || (bland ? basis_[r] < basis_[std::size_t(leaving)]
                                                          : w_[r] > w_[std::size_t(leaving)]);
                if (better)
                    leaving = int(r);
            }
        if (leaving < 0)
        {
            // No cost is negative, so the objective is bounded: only rounding gets here. Start afresh.
            if (pivotsSinceRefactor_ == 0)
                resetBasis();
            else if (!refactor())
                resetBasis();
            continue;
        }
        const std::size_t lr = std::size_t(leaving);
        const double theta = std::max(0.0, primal_[lr] / w_[lr]);
        pivot(lr, entering, theta, reducedCost(entering));
        degenerate = theta < 1e-12 ? degenerate + 1 : 0;
    }
    computeDuals();
    return false;
}

double PatternLp::objective() const
{
    double z = 0;
    for (int r = 0; r < m_; ++r)
        z += cost(basis_[r]) * primal_[r];
    return z;
}

double PatternLp::value(int j) const
{
    const int r = rowOf_[2 * m_ + j];
    return r < 0 ? 0.0 : primal_[r];
}
} // namespace cutting
