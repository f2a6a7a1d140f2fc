// The one formatter of lengths for display, and the string conversions the panels use.
#pragma once

#include <QString>

#include <string>

// Fixed notation with at most `decimals` decimals and no trailing zeros: (12.5, 4) gives "12.5",
// (12.0, 4) gives "12", (0.123456789, 6) gives "0.123457".
QString formatDecimal(double value, int decimals);
// The decimals a length is shown with: at most `decimals`, and no more than six significant digits.
int lengthDecimals(double value, int decimals);
// Inch fractions in 64ths when imperial, else decimals with at most 6 decimals and 6 significant digits.
QString formatLength(double value, bool imperial);

// Through the 8-bit C-string form, as the model stores its texts.
QString toQString(const std::string& text);
std::string toStdString(const QString& text);
