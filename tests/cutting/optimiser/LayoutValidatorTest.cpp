// The validator must see the faults it is there for, or the optimiser's tests prove nothing.
#include "LayoutValidator.h"

#include <gtest/gtest.h>

using namespace layoutcheck;

namespace
{
Task pinwheelTask()
{
    Task task;
    task.sheets = {{30, 30, 0, 0, 0, 0}, {30, 30, 0, 0, 0, 0}};
    task.parts = {{20, 10, false}, {10, 20, false}, {20, 10, false}, {10, 20, false}, {10, 10, false}};
    return task;
}
} // namespace

TEST(LayoutValidatorTest, AcceptsASoundLayout)
{
    Task task;
    task.sheets = {{100, 50, 5, 5, 5, 5}};
    task.parts = {{40, 20, false}, {20, 40, true}, {40, 15, false}};
    task.blade = 2;
    // Two strips: the first holds parts 0 and 1 (turned), the second part 2.
    const Layout layout{0,
                        {{0, 5, 5, 45, 25}, {1, 47, 5, 87, 25}, {2, 5, 27, 45, 42}},
                        {{-1, 89, 5, 95, 25}, {-1, 47, 27, 95, 42}}};
    EXPECT_TRUE(validate(task, {layout}, {}).empty());
}

TEST(LayoutValidatorTest, FindsEachKindOfFault)
{
    Task task;
    task.sheets = {{100, 50, 5, 5, 5, 5}, {100, 50, 0, 0, 0, 0}};
    task.parts = {{40, 20, false}, {20, 40, false}, {200, 10, false}};
    task.blade = 2;
    struct Case
    {
        const char* name;
        std::vector<Layout> layouts;
        std::vector<int> unplaced;
    };
    const std::vector<Case> cases = {
        {"overlap", {{0, {{0, 5, 5, 45, 25}, {1, 30, 5, 70, 25}}, {}}}, {2}},
        {"no kerf", {{0, {{0, 5, 5, 45, 25}, {1, 46, 5, 86, 25}}, {}}}, {2}},
        {"turn not allowed", {{0, {{0, 5, 5, 45, 25}, {1, 47, 5, 87, 25}}, {}}}, {2}},
        {"wrong size", {{0, {{0, 5, 5, 44, 25}, {1, 50, 5, 70, 45}}, {}}}, {2}},
        {"inside the trim", {{0, {{0, 0, 0, 40, 20}, {1, 50, 5, 70, 45}}, {}}}, {2}},
        {"part twice", {{0, {{0, 5, 5, 45, 25}, {0, 50, 5, 90, 25}}, {}}}, {1, 2}},
        {"part missing", {{0, {{0, 5, 5, 45, 25}}, {}}}, {2}},
        {"left out though it fits", {{0, {{0, 5, 5, 45, 25}}, {}}}, {1, 2}},
        {"sheet used twice", {{0, {{0, 5, 5, 45, 25}}, {}}, {0, {{1, 5, 5, 25, 45}}, {}}}, {2}},
        {"offcut over a part", {{0, {{0, 5, 5, 45, 25}, {1, 50, 5, 70, 45}}, {{-1, 40, 5, 48, 20}}}}, {2}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(validate(task, c.layouts, c.unplaced).empty());
    }
}

TEST(LayoutValidatorTest, RefusesAPinwheelButNotItsGuillotineNeighbour)
{
    const Task task = pinwheelTask();
    // Four 20 x 10 blades around a 10 x 10 centre: no straight cut runs edge to edge.
    const Layout pinwheel{
        0,
        {{0, 0, 0, 20, 10}, {1, 20, 0, 30, 20}, {2, 10, 20, 30, 30}, {3, 0, 10, 10, 30}, {4, 10, 10, 20, 20}},
        {}};
    EXPECT_FALSE(validate(task, {pinwheel}, {}).empty());
    const Layout columns{
        0, {{0, 0, 0, 20, 10}, {2, 0, 10, 20, 20}, {4, 0, 20, 10, 30}, {1, 20, 0, 30, 20}}, {}};
    const Layout second{1, {{3, 0, 0, 10, 20}}, {}};
    EXPECT_TRUE(validate(task, {columns, second}, {}).empty());
}
