// Material groups: which list a material belongs to (column material_material_group).
#pragma once

namespace materialgroup
{
enum eMaterialGroup : int
{
    Board = 0,
    Edging = 1,
    Surface = 2,
    Miscellaneous = 3,
};
} // namespace materialgroup

using materialgroup::eMaterialGroup;
