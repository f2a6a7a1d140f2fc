// Edge profiles and joinery cuts in the normalised form the scene draws and checks (a mesh kind and
// three small parameter groups), made from the entities' type codes and parameter lists, with the
// parameter checks that board verification uses.
#pragma once

#include "codes/ContouringType.h"
#include "codes/JoineryType.h"
#include "codes/ProfileType.h"

#include <list>
#include <string>
#include <vector>

class IJoinery;

namespace helpers
{
// A profile as the scene takes it: radius-type values (at most 3), vertical values (at most 3) and
// angles in radians (at most 2).
struct ProfileArrays
{
    ProfileType meshKind = ProfileType::None;
    std::vector<float> first;
    std::vector<float> second;
    std::vector<float> angles;
};

// A joinery's cut: mesh code, depth, a reserved value (0) and an angle (-1 when the cut has none).
struct JoineryCut
{
    int meshCode = 0;
    float depth = 0.0f;
    float reserved = 0.0f;
    float angle = -1.0f;
};

// The contour kinds beyond the edge contour types (eContouringType 0-6): the joinery that is cut as
// an edge profile.
enum JoineryContourKind : int
{
    JoineryGrooveContour = 7, // groove, rabbet and their flipped forms
    JoineryDadoContour = 8,
};

// Contour kinds 0-6 are the edge contour types, then the two joinery contour kinds. Flipped Y wins
// over flipped X. False (arrays untouched) for a kind outside 0-8.
bool getContourParameterArrays(int kind, std::vector<double> parameters, ProfileArrays& arrays, bool flippedX,
                               bool flippedY);
// The same for a contouring's own profile type.
bool getContourParameterArrays(eContouringType type, std::vector<double> parameters, ProfileArrays& arrays,
                               bool flippedX, bool flippedY);
// A profiled joinery (miter, groove family, dado) as a contour, checked against the edge height
// (-1: unknown, height checks skipped). Every failing check appends its message (when messages is
// given); the arrays are produced in any case.
bool verifyContourParameters(const IJoinery& joinery, ProfileArrays& arrays, bool& flipped, bool& secondFlag,
                             double edgeHeight, std::list<std::string>* messages);
// Miter, MiterFlipped, Dado and the groove family.
bool isProfiledJoineryType(JoineryType joineryType);
// False (cut untouched) for a type without a cut profile.
bool getJoineryCutArrays(JoineryType joineryType, const std::vector<double>& parameters, JoineryCut& cut);
bool isJoineryProfileValid(JoineryType joineryType, const std::vector<double>& parameters, int thicknessAxis,
                           double joineryHeight, double joineryLength, const double boardDimensions[3]);
bool isContouringProfileValid(eContouringType contourType, const std::vector<double>& parameters,
                              int thicknessAxis, const double boardDimensions[3], bool flippedX,
                              bool flippedY);
// Whether the profile of a mesh kind fits an edge of the given height.
bool isProfileValid(float height, ProfileType meshKind, const ProfileArrays& arrays);
// offset[i] >= 0 and offset[i] + size[i] <= limit[i] on every axis, exactly.
bool areOffsetsInside(const double offset[3], const double size[3], const double limit[3]);
} // namespace helpers
