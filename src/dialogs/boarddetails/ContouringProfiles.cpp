// Profile types, stored lists, derived values, rules and proposals of a contouring.
#include "dialogs/boarddetails/ContouringProfiles.h"

#include <algorithm>
#include <cmath>

namespace contouring
{
namespace
{
constexpr double tolerance = 1e-6;
constexpr double pi = 3.14159265358979323846;

// Indexed by kindValue, so the order must follow the numeric values of the types. The dialog also
// finds a type by this text, so two types must not share a name.
const char* const names[typeCount] = {
    "", "Round over", "Cove", "Chamfer", "V Groove", "Round over with edges", "Roman"};

// A list shorter than its type expects reads as 0 for the absent entries: {18, 5} for a chamfer
// loads with A = 0.
double at(const std::vector<double>& list, std::size_t index)
{
    return index < list.size() ? list[index] : 0.0;
}

// What a four-decimal input shows for a proposed value (inputs never go below 0).
double shown(double value)
{
    return std::max(0.0, std::round(value * 10000.0) / 10000.0);
}
} // namespace

// The comparison is exact and case-sensitive; an unmatched text gives None.
eContouringType getTypeFromName(const QString& name)
{
    for (eContouringType type : profileTypes)
        if (name == QLatin1String(names[kindValue(type)]))
            return type;
    return eContouringType::None;
}

QString getNameFromType(eContouringType type)
{
    return isProfile(type) ? QString::fromLatin1(names[kindValue(type)]) : QString();
}

// The position in the list is the stored meaning of each number, and fromParameters must read the
// same order.
std::vector<double> toParameters(eContouringType type, const ProfileValues& v)
{
    switch (type)
    {
    case eContouringType::RoundOver:
    case eContouringType::Cove:
        return {v.V, v.V1, v.R};
    case eContouringType::Chamfer:
        return {v.V, v.V1, v.A};
    case eContouringType::VGroove:
        return {v.V, v.V1, v.A, v.V2};
    case eContouringType::BullNose:
        // The bull nose stores half of D: V = 18 and D = 18 with no edges become {18, 9, 0, 0},
        // and fromParameters doubles the 9 again.
        return {v.V, v.D / 2.0, v.V2, v.V1};
    case eContouringType::Roman:
        return {v.V, v.R1, v.V1, v.R2, v.V2, v.H1};
    default:
        return {};
    }
}

ProfileValues fromParameters(eContouringType type, const std::vector<double>& p)
{
    ProfileValues v;
    if (!isProfile(type))
        return v;
    v.V = at(p, 0);
    switch (type)
    {
    case eContouringType::RoundOver:
    case eContouringType::Cove:
        v.V1 = at(p, 1);
        v.R = at(p, 2);
        break;
    case eContouringType::Chamfer:
        v.V1 = at(p, 1);
        v.A = at(p, 2);
        break;
    case eContouringType::VGroove:
        v.V1 = at(p, 1);
        v.A = at(p, 2);
        v.V2 = at(p, 3);
        break;
    case eContouringType::BullNose:
        v.D = 2.0 * at(p, 1);
        v.V2 = at(p, 2);
        v.V1 = at(p, 3);
        break;
    case eContouringType::Roman:
        v.R1 = at(p, 1);
        v.V1 = at(p, 2);
        v.R2 = at(p, 3);
        v.V2 = at(p, 4);
        v.H1 = at(p, 5);
        break;
    default:
        break;
    }
    return v;
}

// Types without a height rule return 0, so callers should not compare that result with V.
double verticalSum(eContouringType type, const ProfileValues& v)
{
    switch (type)
    {
    case eContouringType::RoundOver:
    case eContouringType::Cove:
        return v.V1 + v.R;
    case eContouringType::BullNose:
        return v.V1 + v.D + v.V2;
    case eContouringType::Roman:
        return v.R1 + v.V1 + v.R2 + v.V2;
    default:
        return 0.0;
    }
}

// For a chamfer, A is turned to radians as it is: V = 18, V1 = 8 and A = 45 give 10 * tan 45 = 10.
// For a V groove, A is the full opening, hence the division by 360 to get half of it: V = 20, V1 =
// V2 = 5 and A = 90 give 10 / tan 45 = 10.
double horizontalDepth(eContouringType type, const ProfileValues& v)
{
    switch (type)
    {
    case eContouringType::Chamfer:
        return (v.V - v.V1) * std::tan(v.A * pi / 180.0);
    case eContouringType::VGroove:
    {
        const double t = std::tan(v.A * pi / 360.0);
        const double depth = (v.V - v.V1 - v.V2) / t;
        // A zero angle cuts no groove: nothing finite to show.
        return std::isfinite(depth) ? depth : 0.0;
    }
    case eContouringType::Roman:
        return v.R1 + v.R2 + v.H1;
    default:
        return 0.0;
    }
}

// True when H1 is set while V2 is practically 0, the combination the Roman profile does not allow.
bool romanHeightWithoutV2(const ProfileValues& v)
{
    return std::fabs(v.V2) < tolerance && std::fabs(v.H1) > tolerance;
}

// The same rules as the dialog's checks, without widgets; types that have no rule pass.
bool ruleHolds(eContouringType type, const ProfileValues& v)
{
    switch (type)
    {
    case eContouringType::RoundOver:
    case eContouringType::Cove:
    case eContouringType::BullNose:
        return std::fabs(verticalSum(type, v) - v.V) <= tolerance;
    case eContouringType::Roman:
        return std::fabs(verticalSum(type, v) - v.V) <= tolerance && !romanHeightWithoutV2(v);
    default:
        return true;
    }
}

// Starts from the current values and replaces the letters it proposes, so V remains and so does H1
// of Roman.
ProfileValues proposal(eContouringType type, double H, const ProfileValues& current)
{
    ProfileValues v = current;
    switch (type)
    {
    case eContouringType::RoundOver:
        v.V1 = 0.0;
        v.R = shown(H);
        break;
    case eContouringType::Cove:
        v.V1 = shown(H * 0.25);
        // The remainder is taken from the rounded V1, so the parts add up to H in four decimals.
        v.R = shown(H - v.V1);
        break;
    case eContouringType::Chamfer:
        v.V1 = 0.0;
        v.A = 45.0;
        break;
    case eContouringType::VGroove:
        v.V1 = shown(H * 0.25);
        v.A = 30.0;
        v.V2 = shown(H * 0.25);
        break;
    case eContouringType::BullNose:
        v.D = shown(H);
        v.V2 = 0.0;
        v.V1 = 0.0;
        break;
    case eContouringType::Roman:
        v.R1 = shown(H * 0.25);
        v.V1 = shown(H * 0.25);
        v.R2 = shown(H * 0.25);
        // The last part absorbs the rounding of the others: H = 0.7187 gives three parts of
        // 0.1797, together 0.5391, and V2 = 0.1796, which sums to 0.7187 again. Four rounded
        // quarters would give 0.7188 and fail the rule.
        v.V2 = shown(H - (v.R1 + v.V1 + v.R2));
        break;
    default:
        break;
    }
    return v;
}

// A length within 0.0001 of the edge is stored as 0, so a full-length profile follows the edge if
// its length changes later. On an edge of 600, 600 becomes 0 and 450 stays 450.
double storedLength(double shownValue, double edgeLength)
{
    return std::fabs(shownValue - edgeLength) < 0.0001 ? 0.0 : shownValue;
}

double shownLength(double stored, double edgeLength)
{
    return std::fabs(stored) < tolerance ? edgeLength : stored;
}
} // namespace contouring
