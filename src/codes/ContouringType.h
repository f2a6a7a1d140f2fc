// The edge profile type codes that IContouring::getContourType stores.
#pragma once

enum class eContouringType : int
{
    None = 0,
    RoundOver = 1,
    Cove = 2,
    Chamfer = 3,
    VGroove = 4,
    BullNose = 5,
    Roman = 6,
};

namespace contouringtype
{
// The stored codes run from None to Roman without a gap.
constexpr bool isKnown(eContouringType type)
{
    return type >= eContouringType::None && type <= eContouringType::Roman;
}
} // namespace contouringtype
