// The joinery type codes that IJoinery::getJoineryType stores, and what the model, the cutting and the
// dialogs ask of them.
#pragma once

enum class JoineryType : int
{
    None = 0,
    Butt = 1,
    Biscuit = 2,
    Tenon = 3,
    TongueAndGroove = 4,
    Miter = 5,
    MiterFlipped = 6,
    Dado = 7,
    ThroughDovetail = 8,
    BlindDovetail = 9,
    Groove = 10,
    Rabbet = 11,
    RabbetFlipped = 12,
    GrooveFlipped = 13,
};

namespace joinery
{
// Miter, flipped miter, dado and the groove and rabbet family: cut as a profile of the edge.
constexpr bool isProfiled(JoineryType type)
{
    return type == JoineryType::Miter || type == JoineryType::MiterFlipped || type == JoineryType::Dado ||
           type == JoineryType::Groove || type == JoineryType::Rabbet || type == JoineryType::RabbetFlipped ||
           type == JoineryType::GrooveFlipped;
}

// No joinery, biscuits and the profiled types: the cut stays inside the board's face box.
constexpr bool staysInsideFaceBox(JoineryType type)
{
    return type == JoineryType::None || type == JoineryType::Biscuit || isProfiled(type);
}

// Tenon, tongue and both dovetails stand out of the edge by their first dimension ("Lengthen By"): the
// blank is that much longer. Every other type takes wood away or adds none, so the blank is the part.
constexpr bool lengthensBoard(JoineryType type)
{
    return type == JoineryType::Tenon || type == JoineryType::TongueAndGroove ||
           type == JoineryType::ThroughDovetail || type == JoineryType::BlindDovetail;
}

constexpr bool isDovetail(JoineryType type)
{
    return type == JoineryType::ThroughDovetail || type == JoineryType::BlindDovetail;
}

// Tenon, both mitres, both dovetails and both grooves: a segment along the edge, placed from its start.
constexpr bool isSegment(JoineryType type)
{
    return type == JoineryType::Tenon || type == JoineryType::Miter || type == JoineryType::MiterFlipped ||
           isDovetail(type) || type == JoineryType::Groove || type == JoineryType::GrooveFlipped;
}

// The stored codes run from None to GrooveFlipped without a gap.
constexpr bool isKnown(JoineryType type)
{
    return type >= JoineryType::None && type <= JoineryType::GrooveFlipped;
}
} // namespace joinery
