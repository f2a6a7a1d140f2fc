// Metric number texts of the view overlays: board captions and dimension captions.
#pragma once

#include <string>

namespace overlaytext
{
// The value with three decimals ("%.3f").
std::string fixed3(double value);
// Three decimals without trailing zeros or a trailing point (12.500 -> "12.5", 40.000 -> "40").
std::string trimmed(double value);
} // namespace overlaytext
