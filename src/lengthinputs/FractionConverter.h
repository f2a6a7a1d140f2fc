// Turns a double into a mixed fraction by continued-fraction convergents, with bounded terms and
// steps, so that every conversion ends.
#pragma once

#include "lengthinputs/MixedFraction.h"

#include <utility>

class FractionConverter
{
  public:
    MixedFraction convert(double value) const;
    // (numerator, denominator) of a fractional part; (0, 0) when x is beyond the maximum value.
    std::pair<qint64, qint64> approximate(double x) const;

    double tolerance = 0.0001;
    quint32 maximumValue = 4294967295u;
    quint32 maximumNumerator = 1000;
    quint32 maximumDenominator = 1000;
};
