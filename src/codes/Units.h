// The units code that IProject::getUnits and IHole::getUnits store.
#pragma once

namespace units
{
enum Units : int
{
    Metric = 0,
    Imperial = 1,
};

constexpr bool isImperial(int code)
{
    return code == Imperial;
}

constexpr bool isMetric(int code)
{
    return code == Metric;
}
} // namespace units
