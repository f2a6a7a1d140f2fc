// Translation of profile and joinery parameter lists into the scene's profile form, and their checks.
#include "geometryrules/ContourParameters.h"

#include "renderwindow/geometry/EdgeProfile.h"

#include "codes/ContouringType.h"
#include "codes/JoineryType.h"
#include "codes/KindValue.h"
#include "dataaccess/IJoinery.h"

#include <OgreMath.h>

#include <cmath>
#include <utility>

namespace helpers
{
namespace
{
// Entry i of a parameter list; a list shorter than its kind expects reads as zeros.
float at(const std::vector<double>& values, std::size_t i)
{
    return i < values.size() ? float(values[i]) : 0.0f;
}

// The list holds angles in degrees, while ProfileArrays carries radians: 45 becomes about 0.785.
float radians(double degrees)
{
    return float(degrees * Ogre::Math::PI / 180.0);
}

// The message list is optional; with a null pointer the text is dropped, but the caller's check
// has still failed.
void append(std::list<std::string>* messages, const char* text)
{
    if (messages)
        messages->push_back(text);
}
} // namespace

// Builds the result in a local and assigns it after the switch. An unknown kind therefore leaves
// the caller's arrays alone, and a known one replaces all three groups, so no values from an
// earlier call survive in a group the kind does not use.
bool getContourParameterArrays(int kind, std::vector<double> p, ProfileArrays& arrays, bool flippedX,
                               bool flippedY)
{
    auto pick = [flippedX, flippedY](ProfileType plain, ProfileType x, ProfileType y)
    { return flippedY ? y : (flippedX ? x : plain); };
    ProfileArrays out;
    switch (kind)
    {
    // A known kind with nothing to draw: the call returns true with three empty groups.
    case kindValue(eContouringType::None):
        out.meshKind = ProfileType::None;
        break;
    case kindValue(eContouringType::RoundOver):
        out.meshKind =
            pick(ProfileType::RoundOver, ProfileType::RoundOverUpsideDown, ProfileType::RoundOverCounter);
        // The edge contour types do not read entry 0. {0, 4, 6} gives first {6} and second {4};
        // the cove below reads its list the same way.
        out.first = {at(p, 2)};
        out.second = {at(p, 1)};
        break;
    case kindValue(eContouringType::Cove):
        out.meshKind = pick(ProfileType::Cove, ProfileType::CoveUpsideDown, ProfileType::CoveCounter);
        out.first = {at(p, 2)};
        out.second = {at(p, 1)};
        break;
    case kindValue(eContouringType::Chamfer):
        out.meshKind =
            pick(ProfileType::Chamfer, ProfileType::ChamferUpsideDown, ProfileType::ChamferCounter);
        // A chamfer leaves first empty, which getHoleContourWidth relies on to answer 0. {0, 5,
        // 45} gives second {5} and an angle of about 0.785.
        out.second = {at(p, 1)};
        out.angles = {radians(at(p, 2))};
        break;
    case kindValue(eContouringType::VGroove):
        out.meshKind =
            pick(ProfileType::VGroove, ProfileType::VGrooveUpsideDown, ProfileType::VGrooveCounter);
        // The angle sits between the two vertical values in the list, so entries 1 and 3 go to
        // second and entry 2 to angles.
        out.second = {at(p, 1), at(p, 3)};
        out.angles = {radians(at(p, 2))};
        break;
    case kindValue(eContouringType::BullNose):
        out.meshKind = pick(ProfileType::Bead, ProfileType::BeadUpsideDown, ProfileType::BeadCounter);
        out.first = {at(p, 1)};
        // Entry 3 comes before entry 2 here: {0, 2, 3, 4} gives first {2} and second {4, 3}.
        // Sorting the indices would swap the two vertical values.
        out.second = {at(p, 3), at(p, 2)};
        break;
    case kindValue(eContouringType::Roman):
        out.meshKind =
            pick(ProfileType::RomanOgee, ProfileType::RomanOgeeUpsideDown, ProfileType::RomanOgeeCounter);
        // Odd entries go to first and even ones to second: {0, 1, 2, 3, 4, 5} gives {1, 3, 5} and
        // {2, 4}.
        out.first = {at(p, 1), at(p, 3), at(p, 5)};
        out.second = {at(p, 2), at(p, 4)};
        break;
    case JoineryGrooveContour:
        // The joinery kinds read from entry 0, unlike the edge contour types. Only flippedX
        // matters for this one, and the dado below ignores both flips.
        out.meshKind = flippedX ? ProfileType::Channel : ProfileType::Tongue;
        out.first = {at(p, 0)};
        out.second = {at(p, 1), at(p, 2)};
        break;
    case JoineryDadoContour:
        out.meshKind = ProfileType::Channel;
        out.first = {at(p, 0)};
        out.second = {at(p, 1), at(p, 2)};
        break;
    default:
        return false;
    }
    arrays = out;
    return true;
}

bool getContourParameterArrays(eContouringType type, std::vector<double> parameters, ProfileArrays& arrays,
                               bool flippedX, bool flippedY)
{
    return getContourParameterArrays(kindValue(type), std::move(parameters), arrays, flippedX, flippedY);
}

// Edits its own copy of the dimensions until they have the layout getContourParameterArrays reads
// for the chosen kind. A type without a case here keeps kind None, passes every check and yields
// an empty profile.
bool verifyContourParameters(const IJoinery& joinery, ProfileArrays& arrays, bool& flipped, bool& secondFlag,
                             double edgeHeight, std::list<std::string>* messages)
{
    std::vector<double> params = joinery.getDimensions();
    const JoineryType type = joinery.joineryType();
    // Only exactly -1 means unknown. A height of 0 is a known height and is checked.
    const bool heightKnown = edgeHeight != -1.0;
    int kind = kindValue(eContouringType::None);
    bool isFlipped = false;
    bool ok = true;
    auto fail = [&](const char* text)
    {
        append(messages, text);
        ok = false;
    };
    switch (type)
    {
    case JoineryType::Miter:
    case JoineryType::MiterFlipped:
        kind = kindValue(eContouringType::Chamfer);
        // Reads the list before the insertion below shifts it. An entry equal to the height fails
        // too: 18 on an edge of 18 is refused.
        if (heightKnown && edgeHeight <= at(params, 0))
            fail("Vertical v1 parameter is bigger than the height of the edge.");
        if (at(params, 1) == 0.0f)
            fail("Angle A parameter cannot be setup for zero.");
        // The chamfer case reads entries 1 and 2, but a miter stores its values at 0 and 1. The
        // inserted height moves them into place, {5, 45} becoming {height, 5, 45}; the chamfer
        // case does not read the height itself.
        params.insert(params.begin(), joinery.getHeight());
        isFlipped = type == JoineryType::MiterFlipped;
        break;
    case JoineryType::Groove:
    case JoineryType::Rabbet:
    case JoineryType::RabbetFlipped:
    case JoineryType::GrooveFlipped:
        kind = JoineryGrooveContour;
        // A list without entry 1 reads as zero and fails here as well.
        if (at(params, 1) == 0.0f)
            fail("Vertical v parameter cannot be setup for zero.");
        // The list must have two entries before the zero is appended, so that the zero lands at
        // index 2 as the second vertical value: {6} becomes {6, 0, 0}.
        if (params.size() < 2)
            params.resize(2, 0.0);
        params.push_back(0.0);
        if (heightKnown && double(at(params, 1)) + double(at(params, 2)) >= edgeHeight)
            fail("Vertical v1 parameter is bigger than the height of the edge.");
        isFlipped = type == JoineryType::RabbetFlipped || type == JoineryType::GrooveFlipped;
        break;
    case JoineryType::Dado:
        kind = JoineryDadoContour;
        // Both vertical values count, and reaching the height is already too much: {6, 10, 8} on
        // an edge of 18 gives 18 >= 18 and fails.
        if (heightKnown && double(at(params, 1)) + double(at(params, 2)) >= edgeHeight)
            fail("Vertical v parameters (or their sum) are bigger than the height of the edge.");
        break;
    default:
        break;
    }
    // The result can be ignored because each kind set above has its own case, so arrays is always
    // replaced, even after a failed check.
    getContourParameterArrays(kind, params, arrays, isFlipped, false);
    flipped = isFlipped;
    secondFlag = false;
    return ok;
}

bool isProfiledJoineryType(JoineryType joineryType)
{
    return joinery::isProfiled(joineryType);
}

// The return value tells whether there is a cut to validate, not whether cut was written: None,
// Butt and the miters fill it and still return false. Only the default branch leaves it untouched.
bool getJoineryCutArrays(JoineryType joineryType, const std::vector<double>& p, JoineryCut& cut)
{
    const float depth = at(p, 0);
    switch (joineryType)
    {
    case JoineryType::None:
        cut = {0, 0.0f, 0.0f, -1.0f};
        return false;
    case JoineryType::Butt:
        cut = {1, 0.0f, 0.0f, 0.0f};
        return false;
    case JoineryType::Biscuit:
        // A biscuit slot has no angle; 0 here would make the validity rule refuse every biscuit.
        cut = {2, depth, 0.0f, -1.0f};
        return true;
    case JoineryType::Tenon:
        cut = {3, depth, 0.0f, -1.0f};
        return true;
    case JoineryType::TongueAndGroove:
        cut = {4, depth, 0.0f, -1.0f};
        return true;
    case JoineryType::Miter:
    case JoineryType::MiterFlipped:
        cut = {5, 0.0f, 0.0f, 0.0f};
        return false;
    case JoineryType::Dado:
        cut = {7, depth, 0.0f, -1.0f};
        return true;
    case JoineryType::ThroughDovetail:
    case JoineryType::BlindDovetail:
        // The dovetails are the only types here with an angle taken from the list, in degrees:
        // {10, 14} gives depth 10 and about 0.244 radians.
        cut = {kindValue(joineryType), depth, 0.0f, radians(at(p, 1))};
        return true;
    case JoineryType::Groove:
    case JoineryType::GrooveFlipped:
        cut = {10, depth, 0.0f, -1.0f};
        return true;
    case JoineryType::Rabbet:
    case JoineryType::RabbetFlipped:
        cut = {6, depth, 0.0f, -1.0f};
        return true;
    default:
        return false;
    }
}

bool isJoineryProfileValid(JoineryType joineryType, const std::vector<double>& parameters, int thicknessAxis,
                           double joineryHeight, double joineryLength, const double boardDimensions[3])
{
    JoineryCut cut;
    // A joinery with no cut to validate counts as valid, whatever the board's size.
    if (!getJoineryCutArrays(joineryType, parameters, cut))
        return true;
    ProfileArrays arrays;
    arrays.meshKind = ProfileType::JoineryBlock;
    arrays.first = {cut.depth};
    arrays.second = {float(joineryHeight), float(joineryLength)};
    arrays.angles = {cut.angle};
    // An axis outside 0 to 2 gives thickness 0 instead of reading past boardDimensions.
    const float thickness =
        thicknessAxis >= 0 && thicknessAxis < 3 ? float(boardDimensions[thicknessAxis]) : 0.0f;
    return isProfileValid(thickness, ProfileType::JoineryBlock, arrays);
}

bool isContouringProfileValid(eContouringType contourType, const std::vector<double>& parameters,
                              int thicknessAxis, const double boardDimensions[3], bool flippedX,
                              bool flippedY)
{
    ProfileArrays arrays;
    // For an unknown type arrays keeps its defaults, so the check below runs on ProfileType::None.
    getContourParameterArrays(contourType, parameters, arrays, flippedX, flippedY);
    const float thickness =
        thicknessAxis >= 0 && thicknessAxis < 3 ? float(boardDimensions[thicknessAxis]) : 0.0f;
    return isProfileValid(thickness, arrays.meshKind, arrays);
}

bool isProfileValid(float h, ProfileType type, const ProfileArrays& arrays)
{
    // The scene's profile rules, on groups padded with zeros.
    auto value = [](const std::vector<float>& group, std::size_t i)
    { return i < group.size() ? group[i] : 0.0f; };
    // The scene's check takes fixed arrays, so values beyond the third (the second for angles) are
    // dropped.
    const float R[3] = {value(arrays.first, 0), value(arrays.first, 1), value(arrays.first, 2)};
    const float V[3] = {value(arrays.second, 0), value(arrays.second, 1), value(arrays.second, 2)};
    const float A[2] = {value(arrays.angles, 0), value(arrays.angles, 1)};
    return EdgeProfile::isProfileValid(h, type, R, V, A);
}

bool areOffsetsInside(const double offset[3], const double size[3], const double limit[3])
{
    // The comparisons are negated so that a NaN, which fails every comparison, is refused too.
    // Offset 2 with size 8 just fits a limit of 10.
    for (int i = 0; i < 3; ++i)
        if (!(offset[i] >= 0.0) || !(offset[i] + size[i] <= limit[i]))
            return false;
    return true;
}
} // namespace helpers
