// The joinery type codes that IJoinery::getJoineryType stores, and what the model, the cutting and the
// dialogs ask of them.
#pragma once

namespace joinery
{
enum JoineryType : int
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

// Miter, flipped miter, dado and the groove and rabbet family: cut as a profile of the edge.
constexpr bool isProfiled(int type)
{
    return type == Miter || type == MiterFlipped || type == Dado || type == Groove || type == Rabbet ||
           type == RabbetFlipped || type == GrooveFlipped;
}

// No joinery, biscuits and the profiled types: the cut stays inside the board's face box.
constexpr bool staysInsideFaceBox(int type)
{
    return type == None || type == Biscuit || isProfiled(type);
}

constexpr bool isDovetail(int type)
{
    return type == ThroughDovetail || type == BlindDovetail;
}

// Tenon, both mitres, both dovetails and both grooves: a segment along the edge, placed from its start.
constexpr bool isSegment(int type)
{
    return type == Tenon || type == Miter || type == MiterFlipped || isDovetail(type) || type == Groove ||
           type == GrooveFlipped;
}
} // namespace joinery

using joinery::JoineryType;
