// Lengths between the two unit systems, and a material's sheet in a project's units. A board's sizes
// are in its project's units, a material's in its own: every comparison of the two goes through here.
#pragma once

#include <array>

class IMaterial;

namespace helpers
{
enum LengthUnits : int
{
    MetricUnits = 0,   // millimetres
    ImperialUnits = 1, // inches
};

// A length from one unit system into the other (25.4 mm to the inch), rounded so that a value switched
// back and forth comes back as it was. The same system, or a code that is neither (no project),
// leaves it untouched.
double convertLength(double value, int fromUnits, int toUnits);

// The material's thickness, width and length in the given units.
std::array<double, 3> materialSizeIn(const IMaterial& material, int units);
double materialThicknessIn(const IMaterial& material, int units);
} // namespace helpers
