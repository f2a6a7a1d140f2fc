// The view captions format inches as the panels do.
#include "renderwindow/widgets/LengthFormatRW.h"

#include "lengthinputs/MixedFraction.h"

QString formatInchFractionRW(double value)
{
    return formatInchFraction(value);
}
