// The edge profile type codes that IContouring::getContourType stores.
#pragma once

namespace contouringtype
{
enum eContouringType : int
{
    None = 0,
    RoundOver = 1,
    Cove = 2,
    Chamfer = 3,
    VGroove = 4,
    BullNose = 5,
    Roman = 6,
};
} // namespace contouringtype

using contouringtype::eContouringType;
