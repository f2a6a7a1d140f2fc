// Texts of the project's enumerations.
#include "EnumerationTexts.h"

#include <stdexcept>

QString unitsText(int units)
{
    switch (units)
    {
    case UnitsMetric:
        return QStringLiteral("Metric");
    case UnitsImperial:
        return QStringLiteral("Imperial");
    default:
        throw std::out_of_range("Out of range.");
    }
}

QString projectStatusText(int status)
{
    switch (status)
    {
    case StatusProposed:
        return QStringLiteral("Proposed");
    case StatusAccepted:
        return QStringLiteral("Accepted");
    default:
        throw std::out_of_range("Out of range.");
    }
}
