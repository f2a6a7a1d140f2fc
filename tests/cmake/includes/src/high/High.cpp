#include "High.h"

int high()
{
    return 1;
}
