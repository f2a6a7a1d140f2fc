// Unit conversion of lengths and material sheets.
#include "geometryrules/MaterialUnits.h"

#include "dataaccess/IMaterial.h"

#include <cmath>

namespace helpers
{
namespace
{
constexpr double millimetresPerInch = 25.4;

bool isUnitsCode(int units)
{
    return units == MetricUnits || units == ImperialUnits;
}
} // namespace

double convertLength(double value, int fromUnits, int toUnits)
{
    if (fromUnits == toUnits || !isUnitsCode(fromUnits) || !isUnitsCode(toUnits) || !std::isfinite(value))
        return value;
    // Millimetres to a millionth, inches to a billionth: far below what can be made, far above the
    // noise of the conversion (3/4" is 19.05 mm, as typed).
    if (toUnits == ImperialUnits)
        return std::round(value / millimetresPerInch * 1e9) / 1e9;
    return std::round(value * millimetresPerInch * 1e6) / 1e6;
}

std::array<double, 3> materialSizeIn(const IMaterial& material, int units)
{
    const double* size = material.getSize();
    const int own = material.getMetrics() == ImperialUnits ? ImperialUnits : MetricUnits;
    return {convertLength(size[0], own, units), convertLength(size[1], own, units),
            convertLength(size[2], own, units)};
}

double materialThicknessIn(const IMaterial& material, int units)
{
    return materialSizeIn(material, units)[0];
}
} // namespace helpers
