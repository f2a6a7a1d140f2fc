// The tolerance of length comparisons in the scene's geometry: coordinates, distances and extents
// closer than this count as equal.
#pragma once

namespace geometry
{
constexpr float LengthTolerance = 0.001f;
} // namespace geometry
