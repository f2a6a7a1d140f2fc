// Material groups: which list a material belongs to (column material_material_group).
#pragma once

enum eMaterialGroup : int
{
    MaterialGroupBoard = 0,
    MaterialGroupEdging = 1,
    MaterialGroupSurface = 2,
    MaterialGroupMiscellaneous = 3,
};
