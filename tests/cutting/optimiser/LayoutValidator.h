// Checks cutting layouts on its own terms, sharing nothing with the optimiser: parts inside the trimmed
// sheet, kerf between neighbours, a guillotine cut order, turns only where allowed, every part once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace layoutcheck
{
struct Sheet
{
    std::int64_t length = 0, width = 0;
    std::int64_t trimLeft = 0, trimTop = 0, trimRight = 0, trimBottom = 0;
};

struct Part
{
    std::int64_t length = 0, width = 0;
    bool mayTurn = false;
};

struct Rect
{
    int part = -1; // -1 for an offcut
    std::int64_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct Layout
{
    int sheet = -1;
    std::vector<Rect> parts;
    std::vector<Rect> waste;
};

struct Task
{
    std::vector<Sheet> sheets;
    std::vector<Part> parts;
    std::int64_t blade = 0;
};

// The faults found, empty when the layouts are sound. A part may be left out only when it has no usable
// size or fits none of the sheets that the layouts leave unused.
std::vector<std::string> validate(const Task& task, const std::vector<Layout>& layouts,
                                  const std::vector<int>& unplaced);
} // namespace layoutcheck
