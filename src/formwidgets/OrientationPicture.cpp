// The cabinet picture of a board orientation.
#include "formwidgets/OrientationPicture.h"

#include "codes/DimensionNames.h"

#include <QPainter>

namespace orientationpicture
{
QPixmap draw(ThicknessAxis orientation, bool active)
{
    const int size = 140;
    QPixmap pixmap(size, size);
    // Every colour comes in a bright and a dark variant chosen by active; the geometry is the same
    // for both.
    pixmap.fill(active ? QColor(235, 240, 250) : QColor(90, 95, 105));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor frame = active ? QColor(60, 60, 60) : QColor(30, 30, 30);
    const QColor part = active ? QColor(205, 160, 100) : QColor(120, 95, 60);
    const QColor highlight = active ? QColor(255, 120, 0) : QColor(150, 80, 20);
    // A cabinet seen from the front: two sides, top, bottom, back and a shelf.
    const QRectF box(25, 20, 90, 100);
    painter.setPen(QPen(frame, 1.5));
    // The back is a lighter shade than the panels, so that they stand out when drawn over it.
    painter.setBrush(part.lighter(115));
    painter.drawRect(box); // the back
    painter.setBrush(part);
    const QRectF sideLeft(box.left(), box.top(), 10, box.height());
    const QRectF sideRight(box.right() - 10, box.top(), 10, box.height());
    const QRectF topPanel(box.left(), box.top(), box.width(), 10);
    const QRectF bottomPanel(box.left(), box.bottom() - 10, box.width(), 10);
    // The box spans 25 to 115 across and 20 to 120 down, so its centre is at 70 and the shelf
    // covers 35 to 105 by 66 to 74, between the inner faces of the sides.
    const QRectF shelf(box.left() + 10, box.center().y() - 4, box.width() - 20, 8);
    for (const QRectF& r : {sideLeft, sideRight, topPanel, bottomPanel, shelf})
        painter.drawRect(r);
    // Only the brush changes; the frame pen stays set, so the highlighted board keeps its outline.
    // It is painted last to cover the plain version beneath.
    painter.setBrush(highlight);
    switch (orientation)
    {
    case ThicknessAxis::Horizontal:
        painter.drawRect(shelf);
        break;
    case ThicknessAxis::Vertical:
        painter.drawRect(sideLeft);
        break;
    case ThicknessAxis::Flat:
        // The back, seen above and below the shelf.
        painter.drawRect(
            QRectF(shelf.left(), topPanel.bottom(), shelf.width(), shelf.top() - topPanel.bottom()));
        // The back shows as two areas, 30 to 66 and 74 to 110 down. One rectangle over the whole
        // back would hide the shelf.
        painter.drawRect(
            QRectF(shelf.left(), shelf.bottom(), shelf.width(), bottomPanel.top() - shelf.bottom()));
        break;
    default:
        break;
    }
    return pixmap;
}
} // namespace orientationpicture
