// One nesting task in scaled integer lengths: stock sheets, the parts to cut and the saw's kerf.
#pragma once

#include <cstdint>
#include <vector>

namespace cutting
{
struct CutProblem
{
    struct Sheet
    {
        std::int32_t length = 0; // along x
        std::int32_t width = 0;  // along y
        std::int32_t trimLeft = 0;
        std::int32_t trimTop = 0;
        std::int32_t trimRight = 0;
        std::int32_t trimBottom = 0;
    };

    struct Part
    {
        std::int32_t length = 0; // along x when not turned
        std::int32_t width = 0;
        bool mayTurn = false; // a 90-degree turn is allowed (no grain)
    };

    std::vector<Sheet> sheets; // each stock sheet can be used once
    std::vector<Part> parts;
    std::int32_t bladeWidth = 0;
};
} // namespace cutting
