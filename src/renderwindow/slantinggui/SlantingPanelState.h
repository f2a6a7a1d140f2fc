// What the slanting panel shows: the three options and the two angles in degrees.
#pragma once

struct SlantingPanelState
{
    bool arc = false;
    bool trimEdges = false;
    bool trimSelected = false;
    float horizontal = 0.0f;
    float vertical = 0.0f;

    bool operator==(const SlantingPanelState& other) const
    {
        return arc == other.arc && trimEdges == other.trimEdges && trimSelected == other.trimSelected &&
               horizontal == other.horizontal && vertical == other.vertical;
    }
    bool operator!=(const SlantingPanelState& other) const { return !(*this == other); }
};
