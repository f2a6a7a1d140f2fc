// The picture of a board orientation, drawn at run time: a small cabinet seen from the front with the
// board of that orientation picked out (0 the horizontal shelf, 1 a vertical side, 2 the flat back).
#pragma once

#include <QPixmap>

namespace orientationpicture
{
// 140 x 140, in a bright (active) or dark (inactive) version; no board picked out for another code.
QPixmap draw(int orientation, bool active);
} // namespace orientationpicture
