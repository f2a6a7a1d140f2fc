// The linear relaxation of covering demands with sheet patterns: min sum x_j subject to sum_j a_ij x_j >= d_i
// and x >= 0, every pattern costing one sheet. A dense revised primal simplex with an explicit basis inverse,
// refactorised now and then, partial pricing and duals updated pivot by pivot; a dual simplex where lower
// demands leave the basis below zero. Its start basis holds a unit column per row (a sheet with a single part
// of that row), which is always feasible, so the relaxation never lacks a solution.
#pragma once

#include <chrono>
#include <cstdint>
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

    // Lower demands, non-negative, and every column cut down to them: the columns out of the basis now, those
    // in it when they leave it or solve reaches the optimum. The basis stays, so that the next solve starts
    // from it, the dual simplex lifting what the lower demands leave below zero.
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
    // The basis row below zero that a dual simplex step lifts, by dual steepest edge; rows() when none is.
    std::size_t leavingRow() const;
    // The first column out of the basis that improves (Bland's rule), or -1.
    int firstImproving() const;
    // Partial pricing: the most improving column of the first share of columns, from the cursor on, that has
    // one; -1 when none of them improves.
    int priceShares();
    // Column `entering`, of reduced cost `reduced`, for the basis row `leaving`, moving by theta; w_ holds
    // its direction. The duals follow.
    void pivot(std::size_t leaving, int entering, double theta, double reduced);
    // The inverse with basis row `leaving` taking the column whose direction w_ holds; the duals move by
    // `reduced` along the leaving row.
    void updateInverse(std::size_t leaving, double reduced);
    // The basis columns cut down to the demands, the inverse made anew: false when none was above them.
    bool cutBasis();
    // Pattern j's counts cut down to the demands.
    void cutDown(int j);
    // A dual simplex step on a row below zero; false when no column can lift it.
    bool dualPivot(std::size_t leaving);
    // The basis values B^-1 d.
    void computePrimal();
    // Inverts the basis matrix anew, columns that make it singular replaced by surplus columns; false when
    // none fits.
    bool refactor();
    void resetBasis();

    int m_;
    std::vector<double> demand_;
    // The patterns' non-zero entries, column by column: column j's run from columnStart_[j] on.
    std::vector<int> columnStart_{0};
    std::vector<int> entryRow_;
    std::vector<double> entryValue_;
    std::vector<std::uint8_t> uncut_; // per pattern: in the basis when the demands last dropped, not cut down
    std::vector<int> basis_;          // per basis row, its internal column
    std::vector<int> rowOf_;          // per internal column, its basis row or -1
    std::vector<double> inverse_;     // m_ x m_, row-major
    std::vector<double> primal_;      // per basis row
    std::vector<double> dual_;
    std::vector<double> w_, row_;
    int pivotsSinceRefactor_ = 0;
    bool dualsFresh_ = false; // dual_ computed from the inverse, not updated since
    int cursor_ = 0;          // where pricing goes on
};
} // namespace cutting
