// The linear relaxation of covering demands with sheet patterns: min sum x_j subject to sum_j a_ij x_j >= d_i
// and x >= 0, every pattern costing one sheet. A dense revised primal simplex with an explicit basis inverse,
// refactorised now and then. Its start basis holds a unit column per row (a sheet with a single part of that
// row), which is always feasible, so the relaxation never lacks a solution.
#pragma once

#include <chrono>
#include <vector>

namespace cutting
{
class PatternLp
{
  public:
    // Demands are positive.
    explicit PatternLp(std::vector<double> demand);

    int rows() const { return m_; }
    int columns() const { return int(columnStart_.size()) - 1; }
    // A pattern's counts per row, at least one of them positive; returns its index. The basis stays.
    int addColumn(const std::vector<double>& counts);

    // Lower demands, non-negative, and every column cut down to them; the basis stays where it can, so that
    // the next solve starts from it.
    void setDemand(const std::vector<double>& demand);

    // Optimises from the current basis. False when the deadline or the pivot limit stopped it short of the
    // optimum.
    bool solve(std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max());

    double objective() const;
    // Per row: what one more unit of its demand costs in the current basis; between 0 and 1 at the optimum.
    const std::vector<double>& duals() const { return dual_; }
    // Column j's value in the current basis.
    double value(int j) const;

  private:
    // Internal column numbering: unit columns, then surplus columns (-e_i, no cost), then the patterns.
    int internalCount() const { return 2 * m_ + columns(); }
    double cost(int k) const { return k < m_ || k >= 2 * m_ ? 1.0 : 0.0; }
    // w = B^-1 a_k.
    void direction(int k, std::vector<double>& w) const;
    double reducedCost(int k) const;
    // Pattern j's counts times y.
    double columnDot(int j, const std::vector<double>& y) const;
    void computeDuals();
    // Column `entering` for the basis row `leaving`, moving by theta; w_ holds its direction.
    void pivot(std::size_t leaving, int entering, double theta);
    // A dual simplex step on a row below zero; false when no column can lift it.
    bool dualPivot(std::size_t leaving);
    // The basis values B^-1 d.
    void computePrimal();
    // Inverts the basis matrix anew; false when it is singular.
    bool refactor();
    void resetBasis();

    int m_;
    std::vector<double> demand_;
    // The patterns' non-zero entries, column by column: column j's run from columnStart_[j] on.
    std::vector<int> columnStart_{0};
    std::vector<int> entryRow_;
    std::vector<double> entryValue_;
    std::vector<int> basis_;      // per basis row, its internal column
    std::vector<int> rowOf_;      // per internal column, its basis row or -1
    std::vector<double> inverse_; // m_ x m_, row-major
    std::vector<double> primal_;  // per basis row
    std::vector<double> dual_;
    std::vector<double> w_, row_;
    int pivotsSinceRefactor_ = 0;
};
} // namespace cutting
