// Inch fractions for the captions of the 3D views.
#pragma once

#include <QString>

// The length in inches with its fractional part truncated to 64ths and reduced, as the panels show
// imperial lengths: 2.5 gives "2 1/2", 2.999 gives "2 63/64", -0.5 gives "-1/2".
QString formatInchFractionRW(double value);
