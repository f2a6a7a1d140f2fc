// The text of a wall point in the walls table: the coordinate along the project's width, " / ", and
// the coordinate along its depth. Fractions are kept, so a stored 12.9 reads back as 12.9.
#pragma once

#include <QString>

QString wallPointText(double width, double depth);
// Splits the text at "/" into exactly two numbers (blanks around them allowed). False when there are
// not two parts; a part that is not a number gives false with ok flags telling which one failed.
bool splitWallPoint(const QString& text, double& width, double& depth, bool* widthOk = nullptr,
                    bool* depthOk = nullptr);
