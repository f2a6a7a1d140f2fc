// The profile type codes of an edge profile (EdgeProfile::getProfileType) and the family each belongs to.
#pragma once

enum class ProfileType : int
{
    None = 0,
    RoundOver = 1,
    Cove = 2,
    Chamfer = 3,
    VGroove = 4,
    Bead = 6,      // half-round bead between two steps
    RomanOgee = 8, // Roman ogee
    Tongue = 9,
    Channel = 10,
    JoineryBlock = 11,
    SlantedWall = 12,
    // The counter-shapes of the six contour shapes.
    RoundOverCounter = 13,
    CoveCounter = 14,
    ChamferCounter = 15,
    VGrooveCounter = 16,
    BeadCounter = 18,
    RomanOgeeCounter = 19,
    // The six contour shapes turned upside down.
    RoundOverUpsideDown = 21,
    CoveUpsideDown = 22,
    ChamferUpsideDown = 23,
    VGrooveUpsideDown = 24,
    BeadUpsideDown = 25,
    RomanOgeeUpsideDown = 26,
};

namespace profile
{
// The plain shape of a counter-shape or upside-down code; every other code as it is (the unused
// codes 5, 7, 17 and 20 included, so they match no shape).
constexpr ProfileType plainShape(ProfileType code)
{
    switch (code)
    {
    case ProfileType::RoundOverCounter:
    case ProfileType::RoundOverUpsideDown:
        return ProfileType::RoundOver;
    case ProfileType::CoveCounter:
    case ProfileType::CoveUpsideDown:
        return ProfileType::Cove;
    case ProfileType::ChamferCounter:
    case ProfileType::ChamferUpsideDown:
        return ProfileType::Chamfer;
    case ProfileType::VGrooveCounter:
    case ProfileType::VGrooveUpsideDown:
        return ProfileType::VGroove;
    case ProfileType::BeadCounter:
    case ProfileType::BeadUpsideDown:
        return ProfileType::Bead;
    case ProfileType::RomanOgeeCounter:
    case ProfileType::RomanOgeeUpsideDown:
        return ProfileType::RomanOgee;
    default:
        return code;
    }
}

constexpr bool isCounterShape(ProfileType code)
{
    return code != plainShape(code) && code < ProfileType::RoundOverUpsideDown;
}

constexpr bool isUpsideDown(ProfileType code)
{
    return code != plainShape(code) && code >= ProfileType::RoundOverUpsideDown;
}
} // namespace profile
