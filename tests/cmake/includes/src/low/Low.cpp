#include "Low.h"

int low()
{
    return high();
}
