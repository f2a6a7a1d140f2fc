// The real optimiser with a record of every material run: what it was asked and what it answered, and
// the independent validator's verdict on the answer.
#pragma once

#include "CutRunHelpers.h"
#include "LayoutValidator.h"
#include "cutting/optimiser/Cut2DX.h"

#include <string>
#include <vector>

namespace cuttest
{
// Forwards the calls it overrides to the real optimiser and copies their arguments into current_,
// which is added to records once StartGuillotine has an answer. set_NumberOfRepositoryPieces
// begins a new record, so it must come before the other setters, or what they noted is lost. Each
// count sizes the list that the matching piece setter fills by index, so it has to be set before
// its pieces.
class RecordingCut2DX : public cutting::Cut2DX
{
  public:
    struct Record
    {
        layoutcheck::Task task;
        Run answer;
        std::vector<std::string> faults;
        int level = 0;
    };

    void set_NumberOfRepositoryPieces(std::int32_t count) override
    {
        current_ = {};
        // A negative count records no sheets, yet reaches the optimiser unchanged.
        current_.task.sheets.assign(std::size_t(std::max(count, 0)), {});
        Cut2DX::set_NumberOfRepositoryPieces(count);
    }
    void SetRepositoryPiece(std::int32_t index, std::int32_t length, std::int32_t width,
                            std::int32_t trimLeft, std::int32_t trimTop, std::int32_t trimRight,
                            std::int32_t trimBottom, std::int32_t r1, std::int32_t r2,
                            std::int32_t r3) override
    {
        Cut2DX::SetRepositoryPiece(index, length, width, trimLeft, trimTop, trimRight, trimBottom, r1, r2,
                                   r3);
        current_.task.sheets[index] = {length, width, trimLeft, trimTop, trimRight, trimBottom};
    }
    void set_NumberOfDemandPieces(std::int32_t count) override
    {
        Cut2DX::set_NumberOfDemandPieces(count);
        current_.task.parts.assign(std::size_t(count), {});
    }
    void SetDemandPiece(std::int32_t index, std::int32_t length, std::int32_t width, std::int32_t mayTurn,
                        std::int32_t runSize, std::int32_t reserved) override
    {
        Cut2DX::SetDemandPiece(index, length, width, mayTurn, runSize, reserved);
        // Run size and the reserved value are forwarded but not recorded.
        current_.task.parts[index] = {length, width, mayTurn != 0};
    }
    void set_BladeWidth(std::int32_t width) override
    {
        Cut2DX::set_BladeWidth(width);
        current_.task.blade = width;
    }
    void set_OptimizationLevel(std::int32_t level) override
    {
        Cut2DX::set_OptimizationLevel(level);
        current_.level = level;
    }
    void StartGuillotine() override
    {
        // Must run first, as readRun takes the answer from this same object. If it throws, nothing
        // is added to records.
        Cut2DX::StartGuillotine();
        current_.answer = readRun(*this);
        current_.faults =
            layoutcheck::validate(current_.task, current_.answer.layouts, current_.answer.unplaced);
        records.push_back(current_);
    }

    std::vector<Record> records;

  private:
    Record current_;
};
} // namespace cuttest
