// A material's type (column material_material_type): what kind of stock the material is sold as.
#pragma once

#include "codes/KindValue.h"

enum class MaterialType : int
{
    DimensionedLumber = 0,
    SheetGoods = 1,
    Boards = 2,
    Miscellaneous = 3,
};

namespace materialtype
{
// The stored value names a type (a damaged or imported record may hold another).
constexpr bool isKnown(int value)
{
    return value >= kindValue(MaterialType::DimensionedLumber) &&
           value <= kindValue(MaterialType::Miscellaneous);
}
} // namespace materialtype
