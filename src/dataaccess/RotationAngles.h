// The turns of an item about the height axis: a quarter turn, a half turn and three quarter turns
// ("Rotate left 90", "Rotate 180", "Rotate right 90").
#pragma once

enum eRotationAngles
{
    raLeft90 = 0,
    ra180 = 1,
    raRight90 = 2
};
