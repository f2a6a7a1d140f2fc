// The units code that IProject::getUnits and IHole::getUnits store; IModel::getUnits gives NoProject
// for a model without a project.
#pragma once

namespace units
{
enum Units : int
{
    Metric = 0,
    Imperial = 1,
    NoProject = 2,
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

using units::Units;
