// The optimiser behind ICut2DX: gathers the calls into a CutProblem and answers from the CutSolution.
#pragma once

#include "cutting/optimiser/CutProblem.h"
#include "cutting/optimiser/CutSolution.h"
#include "cutting/optimiser/ICut2DX.h"

#include <array>
#include <chrono>
#include <vector>

namespace cutting
{
class Cut2DX : public ICut2DX
{
    Q_OBJECT

  public:
    Cut2DX() = default;

    // The search time of an optimisation level.
    static std::chrono::milliseconds budgetForLevel(std::int32_t level);

    void set_NumberOfRepositoryPieces(std::int32_t count) override;
    void SetRepositoryPiece(std::int32_t index, std::int32_t length, std::int32_t width,
                            std::int32_t trimLeft, std::int32_t trimTop, std::int32_t trimRight,
                            std::int32_t trimBottom, std::int32_t reserved1, std::int32_t reserved2,
                            std::int32_t reserved3) override;
    void set_NumberOfDemandPieces(std::int32_t count) override;
    void SetDemandPiece(std::int32_t index, std::int32_t length, std::int32_t width, std::int32_t mayTurn,
                        std::int32_t runSize, std::int32_t reserved) override;
    void set_BladeWidth(std::int32_t width) override;
    void set_OptimizationLevel(std::int32_t level) override;
    void StartGuillotine() override;

    std::int32_t get_TotalNumberOfUtilizedRepositoryPieces() const override;
    void GetUtilizedRepositoryPiece(std::int32_t used, std::int32_t& stockIndex,
                                    std::int32_t& partCount) const override;
    void GetRepositoryPiece(std::int32_t index, std::int32_t& length, std::int32_t& width,
                            std::int32_t& trimLeft, std::int32_t& trimTop, std::int32_t& trimRight,
                            std::int32_t& trimBottom, std::int32_t& reserved1, std::int32_t& reserved2,
                            std::int32_t& reserved3) const override;
    void NumberOfUtilizedDemandPieces(std::int32_t used, std::int32_t& count, std::int32_t& stockIndex,
                                      std::int32_t& usedPerMille) const override;
    void NumberOfWastePieces(std::int32_t used, std::int32_t& count, std::int32_t& stockIndex,
                             std::int32_t& wastePerMille) const override;
    void GetUtilizedDemandPiece(std::int32_t used, std::int32_t number, std::int32_t& x1, std::int32_t& y1,
                                std::int32_t& x2, std::int32_t& y2, std::int32_t& turned,
                                std::int32_t& stockIndex, std::int32_t& demandIndex, std::int32_t& length,
                                std::int32_t& width) const override;
    void GetWastePiece(std::int32_t used, std::int32_t number, std::int32_t& x1, std::int32_t& y1,
                       std::int32_t& x2, std::int32_t& y2, std::int32_t& length,
                       std::int32_t& width) const override;
    std::int32_t get_NumberOfUnplacedDemandPieces() const override;
    std::int32_t GetUnplacedDemandPiece(std::int32_t number) const override;

    const CutSolution& solution() const { return solution_; }

  private:
    const CutSolution::SheetLayout& usedSheet(std::int32_t used) const;
    std::int32_t perMille(const CutSolution::SheetLayout& layout, bool waste) const;

    CutProblem problem_;
    std::vector<std::array<std::int32_t, 3>> reserved_;
    std::int32_t level_ = 0;
    CutSolution solution_;
    std::vector<CutProblem::Sheet> solved_; // the stock sheets of the last run
};
} // namespace cutting
