// Material groups: which list a material belongs to (column material_material_group).
#pragma once

enum class eMaterialGroup : int
{
    Board = 0,
    Edging = 1,
    Surface = 2,
    Miscellaneous = 3,
};
