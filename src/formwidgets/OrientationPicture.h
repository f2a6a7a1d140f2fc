// The picture of a board orientation, drawn at run time: a small cabinet seen from the front with the
// board of that orientation picked out (the horizontal shelf, a vertical side, the flat back).
#pragma once

#include "codes/DimensionNames.h"

#include <QPixmap>

namespace orientationpicture
{
// 140 x 140, in a bright (active) or dark (inactive) version; no board picked out for another code.
QPixmap draw(ThicknessAxis orientation, bool active);
} // namespace orientationpicture
