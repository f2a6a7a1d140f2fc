// The hole set-up form's arithmetic: length conversion between the shown and the stored unit system,
// the completeness of the inputs, the rules for holes in a surface, where the clones of a hole go and
// how large the face preview is.
#pragma once

#include "codes/DimensionNames.h"
#include "codes/Units.h"

#include <QSize>
#include <QString>

#include <list>
#include <string>
#include <vector>

namespace holerules
{
// A length from one unit system into the other (25.4 mm to the inch), rounded so that a value
// switched back and forth comes back as it was; the same system leaves it untouched.
double convertLength(double value, Units fromUnits, Units toUnits);

// A round hole needs a name, a depth and a diameter of at least 0.1; a rectangular one a name and a
// height, width and depth above 0 (all in the stored units).
bool isComplete(bool round, const QString& name, double height, double width, double depth);

// The message of incomplete inputs.
const char* incompleteMessage();
// Messages one after the other without separator, as the refusal boxes show them.
std::string joinMessages(const std::list<std::string>& messages);
// The text of a refusal box: the joined messages, or the fallback when there are none to show.
std::string refusalText(const std::list<std::string>& messages, const char* fallback);

// The two extents of a surface (E1 along its left-to-right axis, E2 bottom to top) by the board's
// thickness direction.
void surfaceExtents(const double dimensions[3], ThicknessAxis thicknessAxis, double& E1, double& E2);

// The first rule for a hole in a surface that fires, as its message; empty when none fires. A and B
// place the hole from the bottom and the left (the centre of a round hole), W and H its size, C its
// extent through the board, T the board's thickness.
QString surfaceRuleMessage(bool round, double A, double B, double W, double H, double C, double T, double E1,
                           double E2);

struct FacePoint
{
    double fromBottom = 0.0;
    double fromLeft = 0.0;
};

// "Determine Spacing": count clones evenly from the source to the final location (the last lands on
// it).
std::vector<FacePoint> spreadClones(const FacePoint& source, const FacePoint& last, int count);
// "Fixed Space": count clones with space clear between neighbours, the hole's own size gap added to
// each step, to the right (fromLeft) or upwards.
std::vector<FacePoint> spaceClones(const FacePoint& source, int count, double space, double gap,
                                   bool fromLeft);

// The preview's preferred size for a face of the given proportions, with its margin on every side.
QSize preferredPreviewSize(double faceWidth, double faceHeight, int margin);
} // namespace holerules
