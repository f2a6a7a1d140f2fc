// Hole set-up arithmetic.
#include "dialogs/boarddetails/HoleRules.h"

#include "codes/DimensionNames.h"
#include "geometryrules/MaterialUnits.h"

#include <cmath>

namespace holerules
{
double convertLength(double value, Units fromUnits, Units toUnits)
{
    return helpers::convertLength(value, fromUnits, toUnits);
}

const char* incompleteMessage()
{
    return "Name and dimension parameters are required and cannot be null";
}

std::string joinMessages(const std::list<std::string>& messages)
{
    std::string text;
    for (const std::string& message : messages)
        text += message;
    return text;
}

// Text of only spaces, tabs or line breaks counts as nothing to show, so a list of blank messages
// also ends in the fallback.
std::string refusalText(const std::list<std::string>& messages, const char* fallback)
{
    const std::string text = joinMessages(messages);
    return text.find_first_not_of(" \t\r\n") == std::string::npos ? std::string(fallback) : text;
}

bool isComplete(bool round, const QString& name, double height, double width, double depth)
{
    if (name.isEmpty())
        return false;
    if (round)
        return depth > 0.0 && width >= 0.1;
    return height > 0.0 && width > 0.0 && depth > 0.0;
}

void surfaceExtents(const double d[3], ThicknessAxis thicknessAxis, double& E1, double& E2)
{
    // The dimension along the thickness is left out: d[0] for Horizontal, d[1] for Vertical, d[2]
    // otherwise.
    switch (thicknessAxis)
    {
    case ThicknessAxis::Horizontal:
        E1 = d[1];
        E2 = d[2];
        break;
    case ThicknessAxis::Vertical:
        E1 = d[2];
        E2 = d[0];
        break;
    default:
        E1 = d[1];
        E2 = d[0];
        break;
    }
}

QString surfaceRuleMessage(bool round, double A, double B, double W, double H, double C, double T, double E1,
                           double E2)
{
    if (round)
    {
        // A and B are the centre here, so the radius must stay clear on all four sides, and merely
        // touching an edge is refused too: diameter 20 at A = 10 gives R >= A.
        const double R = W / 2.0;
        if (R >= B || R >= A || R + B >= E1 || R + A >= E2)
            return QStringLiteral("Round hole touches the board");
        return QString();
    }
    const bool through = T <= C;
    if ((A == 0.0 && through && B + W >= E1) || (B == 0.0 && through && A + H >= E2))
        return QStringLiteral("Hole simply down-size the board");
    // Fires for a through strip across the full extent. With E1 = 600, E2 = 400 and T = 18, a hole
    // at A = 100, B = 0 with W = 600, H = 50, C = 18 cuts the board in two.
    if ((B == 0.0 && A != 0.0 && B + W >= E1 && through) || (A == 0.0 && B != 0.0 && A + H >= E2 && through))
        return QStringLiteral("Board is split to two");
    return QString();
}

std::vector<FacePoint> spreadClones(const FacePoint& source, const FacePoint& last, int count)
{
    std::vector<FacePoint> points;
    if (count < 1)
        return points;
    const double du = last.fromBottom - source.fromBottom;
    const double dv = last.fromLeft - source.fromLeft;
    const double length = std::sqrt(du * du + dv * dv);
    const double step = length / count;
    // With source and last on the same spot the direction is 0, which avoids a division by zero
    // and puts the clones on the source.
    const double ux = length > 0.0 ? du / length : 0.0;
    const double uy = length > 0.0 ? dv / length : 0.0;
    // Starts at 1, as the source itself is no clone. From (0, 0) to (30, 40) with count 4 the step
    // is 12.5 and the first clone lands on (7.5, 10).
    for (int i = 1; i <= count; ++i)
        points.push_back({source.fromBottom + i * step * ux, source.fromLeft + i * step * uy});
    return points;
}

std::vector<FacePoint> spaceClones(const FacePoint& source, int count, double space, double gap,
                                   bool fromLeft)
{
    std::vector<FacePoint> points;
    const double step = space + gap;
    for (int i = 1; i <= count; ++i)
        points.push_back(fromLeft ? FacePoint{source.fromBottom, source.fromLeft + i * step}
                                  : FacePoint{source.fromBottom + i * step, source.fromLeft});
    return points;
}

QSize preferredPreviewSize(double faceWidth, double faceHeight, int margin)
{
    // The longer side gets 350 pixels before margins: a 700 x 350 face with margin 30 gives 410 x
    // 235. A zero height counts as square.
    const double r = faceHeight > 0.0 ? faceWidth / faceHeight : 1.0;
    if (r > 1.0)
        return QSize(int(350.0 + 2 * margin), int(350.0 / r + 2 * margin));
    return QSize(int(350.0 * r + 2 * margin), int(350.0 + 2 * margin));
}
} // namespace holerules
