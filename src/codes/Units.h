// The units code that IProject::getUnits and IHole::getUnits store; IModel::getUnits gives NoProject
// for a model without a project.
#pragma once

enum class Units : int
{
    Metric = 0,
    Imperial = 1,
    NoProject = 2,
};

namespace units
{
constexpr bool isImperial(Units code)
{
    return code == Units::Imperial;
}

constexpr bool isMetric(Units code)
{
    return code == Units::Metric;
}
} // namespace units
