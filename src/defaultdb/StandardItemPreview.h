// The preview picture of a standard item made at build time, where no 3D view exists: every board
// of the item drawn as a box in an oblique view from the front, above and to the right, in the
// colour of its material, on the light grey of the views' own previews.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QHash>

class IEntity;

namespace standarditempreview
{
// PNG data of the picture; boards whose material has no colour are drawn light grey.
QByteArray paint(const IEntity& item, const QHash<int, QColor>& materialColours, int width = 400,
                 int height = 300);
} // namespace standarditempreview
