// The layouts an optimisation found: per used stock sheet its parts and offcuts, and the parts left out.
#pragma once

#include <cstdint>
#include <vector>

namespace cutting
{
struct CutSolution
{
    struct Placement
    {
        int part = -1; // index into CutProblem::parts
        std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        bool turned = false;
    };

    struct Waste
    {
        std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    };

    struct SheetLayout
    {
        int sheet = -1; // index into CutProblem::sheets
        std::vector<Placement> parts;
        std::vector<Waste> waste;
    };

    std::vector<SheetLayout> sheets;
    std::vector<int> unplaced; // parts that fit no sheet or have no usable size, ascending
};
} // namespace cutting
