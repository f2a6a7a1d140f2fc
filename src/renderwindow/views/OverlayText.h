// Number texts of the view overlays: board captions, dimension captions and inch fractions.
#pragma once

#include <string>

namespace overlaytext
{
// The length as inch fractions: an optional "-", the whole inches and a fraction in 64ths reduced
// by halving ("12 1/2", "-3/4", "7").
std::string formatInchFractionRW(double length);
// The value with three decimals ("%.3f").
std::string fixed3(double value);
// Three decimals without trailing zeros or a trailing point (12.500 -> "12.5", 40.000 -> "40").
std::string trimmed(double value);
} // namespace overlaytext
