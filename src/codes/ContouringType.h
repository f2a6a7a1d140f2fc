// The edge profile type codes that IContouring::getContourType stores.
#pragma once

enum eContouringType : int
{
    ContouringNone = 0,
    ContouringRoundOver = 1,
    ContouringCove = 2,
    ContouringChamfer = 3,
    ContouringVGroove = 4,
    ContouringBullNose = 5,
    ContouringRoman = 6,
};
