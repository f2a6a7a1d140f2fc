// The texts of a project's units and acceptance status.
#pragma once

#include <QString>

// A project's units code as stored.
enum ProjectUnits
{
    UnitsMetric = 0,
    UnitsImperial = 1
};

// A project's acceptance status as stored.
enum ProjectStatus
{
    StatusProposed = 0,
    StatusAccepted = 1
};

// "Metric" (0) or "Imperial" (1); any other value throws std::out_of_range("Out of range.").
QString unitsText(int units);
// "Proposed" (0) or "Accepted" (1); any other value throws std::out_of_range("Out of range.").
QString projectStatusText(int status);
