// The integer scale for lengths handed to the optimiser: as many decimals as 32-bit integers allow.
#pragma once

#include <cstdint>
#include <optional>

namespace cutting
{
// Largest scaled length the optimiser is given.
constexpr std::int64_t kMaxScaledLength = 210000000;

// 1,000,000 divided by ten until maxDim times it is at most kMaxScaledLength. None when no scale of at
// least 1 does (maxDim above kMaxScaledLength, or not a finite number): the run must be refused.
std::optional<int> cutScaleFor(double maxDim);

// floor(scale * value) as a 32-bit integer; none when it does not fit or value is not finite.
std::optional<std::int32_t> scaledLength(double value, int scale);
} // namespace cutting
