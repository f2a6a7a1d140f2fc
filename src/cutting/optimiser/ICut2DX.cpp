#include "cutting/optimiser/ICut2DX.h"

#include "cutting/optimiser/Cut2DX.h"

ICut2DX* createCut2Dx()
{
    return new cutting::Cut2DX();
}
