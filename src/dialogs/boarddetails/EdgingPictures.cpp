// Drawings of the joinery cuts and edge profiles.
#include "dialogs/boarddetails/EdgingPictures.h"

#include "codes/ContouringType.h"
#include "codes/JoineryType.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace edgingpictures
{
namespace
{
// The wood tone is shared by both kinds of picture: joinery slabs get it through drawBoard, while
// contourPicture sets it directly on its own path.
const QColor boardFill(222, 184, 135);
const QColor cutFill(255, 255, 255);
const QColor dimensionColour(0, 0, 160);

// A QPixmap made from a size holds undefined pixels, so the fill has to come before any painting.
// Like every QPixmap it needs a running QGuiApplication, which rules out building these pictures
// in static initialisers.
QPixmap transparentPixmap(int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void drawTitle(QPainter& painter, const QString& title)
{
    QFont font = painter.font();
    font.setBold(true);
    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The point is the text's baseline. At y 124 in a picture 130 high, six pixels remain for
    // descenders, and the "Length" labels of drawAlongEdge, centred at y 100, stay above it.
    painter.drawText(QPointF(6, 124), title);
    painter.restore();
}

// A dimension line with arrowheads between two points, labelled at its middle.
void drawDimension(QPainter& painter, QPointF from, QPointF to, const QString& label,
                   QPointF labelOffset = {})
{
    // Pen, brush and font all change below and must not leak out, because the joinery cases write
    // letters such as "A" directly with the painter between calls to this helper.
    painter.save();
    painter.setPen(QPen(dimensionColour, 1));
    painter.setBrush(dimensionColour);
    painter.drawLine(from, to);
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    // Points half a pixel apart or closer get no arrowheads, which also keeps the division by
    // length away from zero. The line and the label are still drawn.
    if (length > 0.5)
    {
        const QPointF u(d.x() / length, d.y() / length);
        // u points along the line and n across it; each head is six pixels long and three to
        // either side. From (150, 28) to (185, 28), u is (1, 0) and n is (0, 1), so the first head
        // has the corners (150, 28), (156, 31), (156, 25) and the second (185, 28), (179, 31),
        // (179, 25).
        const QPointF n(-u.y(), u.x());
        for (const auto& [tip, dir] : {std::pair{from, u}, std::pair{to, -u}})
        {
            QPolygonF head;
            head << tip << tip + dir * 6 + n * 3 << tip + dir * 6 - n * 3;
            painter.drawPolygon(head);
        }
    }
    QFont font = painter.font();
    font.setPointSize(7);
    painter.setFont(font);
    // The label's width is measured in the font set just above, so the font has to be chosen
    // before this point. The offset moves the label off the line, and the clamp then shifts it
    // sideways only: a label 70 wide centred at x 223 in a picture 252 wide would start at 188 and
    // end at 258, so it starts at 182 instead. The inner max keeps the upper bound of std::clamp
    // from falling below the lower one when a label is wider than the picture.
    const QPointF middle = (from + to) / 2 + labelOffset;
    const double width = QFontMetricsF(font).horizontalAdvance(label) + 4;
    // Kept inside the picture.
    const double left =
        std::clamp(middle.x() - width / 2, 0.0, std::max(0.0, painter.device()->width() - width));
    painter.drawText(QRectF(left, middle.y() - 8, width, 16), Qt::AlignCenter, label);
    painter.restore();
}

// The board corner seen from its end: a slab of the given polygon.
void drawBoard(QPainter& painter, const QPolygonF& outline)
{
    painter.save();
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(boardFill);
    // drawPolygon joins the last point to the first, so the callers list each corner once and
    // leave the closing side out.
    painter.drawPolygon(outline);
    painter.restore();
}

// Where the joinery runs along the edge: its offset from the edge's start, then its length.
void drawAlongEdge(QPainter& painter, double left, double right)
{
    // The 30 pixel offset is a fixed illustration, not a value of the board. With left 20 and
    // right 150, the offset runs from x 20 to 50 and the length from 50 to 150, ten pixels below a
    // slab that ends at y 80.
    const double start = left + 30;
    drawDimension(painter, {left, 90}, {start, 90}, QStringLiteral("Horizontal Offset"), {0, 10});
    drawDimension(painter, {start, 90}, {right, 90}, QStringLiteral("Length"), {0, 10});
}

QPolygonF rect(double x, double y, double w, double h)
{
    return QPolygonF(QRectF(x, y, w, h));
}
} // namespace

QPixmap noneIcon()
{
    QPixmap pixmap = transparentPixmap(251, 130);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    const QFontMetrics metrics(painter.font());
    const QString text = QStringLiteral("None");
    // drawText takes the left end of the baseline here. A word 31 wide starts at (251 - 31) / 2 =
    // 110, and a text height of 16 puts the baseline at (130 + 16) / 2 = 73.
    painter.drawText((251 - metrics.horizontalAdvance(text)) / 2, (130 + metrics.height()) / 2, text);
    return pixmap;
}

QPixmap joineryPicture(JoineryType type)
{
    // The range test relies on the order of the enumerators, so a new joinery type has to lie
    // between these two to get a picture. It returns before a painter is opened.
    if (type < JoineryType::Tenon || type > JoineryType::GrooveFlipped)
        return QPixmap();
    // The width also bounds the labels, since drawDimension clamps them to the width of the
    // painter's device.
    const int width = type == JoineryType::Tenon ? 252 : (type == JoineryType::RabbetFlipped ? 279 : 251);
    QPixmap pixmap = transparentPixmap(width, 130);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The board end: 130 long, 60 high, its joined edge on the right at x = 150.
    const double left = 20, right = 150, top = 20, bottom = 80;
    // Picture coordinates grow downwards, so bottom is the larger y and offsets measured from the
    // board's lower face end at y 80.
    const double h = bottom - top;
    switch (type)
    {
    case JoineryType::Tenon: // Tenon: a tongue sticking out of part of the edge.
    {
        // The tongue is a slab of its own that touches the board at x 150, so the black outline
        // shows the joint between them. It covers x 150 to 185 and y 35 to 60.
        drawBoard(painter, rect(left, top, right - left, h));
        drawBoard(painter, rect(right, top + 15, 35, 25));
        drawDimension(painter, {right, top + 8}, {right + 35, top + 8}, QStringLiteral("Lengthen By"),
                      {0, -8});
        drawDimension(painter, {right + 45, top + 15}, {right + 45, top + 40}, QStringLiteral("Height"),
                      {28, 0});
        drawDimension(painter, {right - 10, top + 15}, {right - 10, bottom},
                      QStringLiteral("Vertical Offset"), {-40, 0});
        drawAlongEdge(painter, left, right);
        drawTitle(painter, QStringLiteral("Tenon"));
        break;
    }
    case JoineryType::TongueAndGroove: // Tongue and groove.
    {
        drawBoard(painter, rect(left, top, right - left, h));
        // The tongue takes the middle third of the edge, y 40 to 60 of 20 to 80. This picture has
        // no offset or length along the edge, unlike the tenon.
        drawBoard(painter, rect(right, top + 20, 20, 20));
        drawDimension(painter, {right, top + 10}, {right + 20, top + 10}, QStringLiteral("Lengthen By"),
                      {0, -8});
        drawDimension(painter, {right + 30, top + 20}, {right + 30, top + 40}, QStringLiteral("Height"),
                      {28, 0});
        // Runs from the tongue's lower side at y 60 to the board's lower face at y 80. The label
        // offset of -40 moves the text left, onto the slab.
        drawDimension(painter, {right - 10, top + 40}, {right - 10, bottom},
                      QStringLiteral("Vertical Offset"), {-40, 0});
        drawTitle(painter, QStringLiteral("Tongue and Groove"));
        break;
    }
    case JoineryType::Miter:
    case JoineryType::MiterFlipped: // Miter and flipped miter: the end cut at an angle.
    {
        const bool flipped = type == JoineryType::MiterFlipped;
        // Both forms move one end of the joined edge back by 40 pixels over the height of 60: the
        // lower corner to x 110 normally, the upper corner when flipped.
        QPolygonF outline;
        if (!flipped)
            outline << QPointF(left, top) << QPointF(right, top) << QPointF(right - 40, bottom)
                    << QPointF(left, bottom);
        else
            outline << QPointF(left, top) << QPointF(right - 40, top) << QPointF(right, bottom)
                    << QPointF(left, bottom);
        drawBoard(painter, outline);
        drawDimension(painter, {right + 10, top}, {right + 10, bottom}, QStringLiteral("V1"), {12, 0});
        // The letter stands beside the slope near the corner that was moved back, so its baseline
        // changes sides with the cut: y 74 normally, y 34 when flipped.
        painter.drawText(QPointF(right - 32, flipped ? top + 14 : bottom - 6), QStringLiteral("A"));
        drawAlongEdge(painter, left, right);
        drawTitle(painter, flipped ? QStringLiteral("Miter flipped") : QStringLiteral("Miter"));
        break;
    }
    case JoineryType::Dado: // Dado: a groove across the face.
    {
        QPolygonF outline;
        // The corners run clockwise on screen and step up into the slot on the way back along the
        // lower face: 30 wide from x 110 to 80, and 18 deep.
        outline << QPointF(left, top) << QPointF(right, top) << QPointF(right, bottom) << QPointF(110, bottom)
                << QPointF(110, bottom - 18) << QPointF(80, bottom - 18) << QPointF(80, bottom)
                << QPointF(left, bottom);
        drawBoard(painter, outline);
        drawDimension(painter, {120, bottom - 18}, {120, bottom}, QStringLiteral("Depth of Cut"), {40, 0});
        // The two distances leave out the slot itself: v1 is 60 pixels from the left end, v2 is 40
        // from the right, and with the slot's 30 they fill the slab's 130.
        drawDimension(painter, {left, bottom + 6}, {80, bottom + 6}, QStringLiteral("v1"), {0, 8});
        drawDimension(painter, {110, bottom + 6}, {right, bottom + 6}, QStringLiteral("v2"), {0, 8});
        drawTitle(painter, QStringLiteral("Dado"));
        break;
    }
    case JoineryType::ThroughDovetail:
    case JoineryType::BlindDovetail: // Dovetails: a flared tail.
    {
        drawBoard(painter, rect(left, top, right - left, h));
        QPolygonF tail;
        // The tail widens outwards, from 15 pixels at the board (y 40 to 55) to 35 at its tip (y
        // 30 to 65). Both dovetail types share this drawing and differ in the title alone.
        tail << QPointF(right, top + 20) << QPointF(right + 35, top + 10) << QPointF(right + 35, top + 45)
             << QPointF(right, top + 35);
        drawBoard(painter, tail);
        drawDimension(painter, {right, top + 2}, {right + 35, top + 2}, QStringLiteral("Lengthen By"),
                      {0, -8});
        painter.drawText(QPointF(right + 8, top + 30), QStringLiteral("A"));
        // The height is taken at the wide tip, whereas the vertical offset below starts at the
        // lower corner of the narrow root, y 55.
        drawDimension(painter, {right + 45, top + 10}, {right + 45, top + 45}, QStringLiteral("Height"),
                      {28, 0});
        drawDimension(painter, {right - 10, top + 35}, {right - 10, bottom},
                      QStringLiteral("Vertical Offset"), {-40, 0});
        drawAlongEdge(painter, left, right);
        drawTitle(painter, type == JoineryType::ThroughDovetail ? QStringLiteral("Through dovetail") : QStringLiteral("Blind dovetail"));
        break;
    }
    case JoineryType::Groove:
    case JoineryType::GrooveFlipped: // Groove and flipped groove: a slot along the edge face.
    {
        const bool flipped = type == JoineryType::GrooveFlipped;
        // Flipping moves the slot 20 pixels down and changes nothing else in the outline. V1, from
        // the slot's lower side to the board's lower face, shrinks with it from 30 pixels (y 50 to
        // 80) to 10 (y 70 to 80).
        const double y0 = flipped ? top + 30 : top + 10;
        QPolygonF outline;
        outline << QPointF(left, top) << QPointF(right, top) << QPointF(right, y0) << QPointF(right - 25, y0)
                << QPointF(right - 25, y0 + 20) << QPointF(right, y0 + 20) << QPointF(right, bottom)
                << QPointF(left, bottom);
        drawBoard(painter, outline);
        drawDimension(painter, {right - 25, y0 - 6}, {right, y0 - 6}, QStringLiteral("Depth of Cut"),
                      {0, -8});
        drawDimension(painter, {right + 10, y0 + 20}, {right + 10, bottom}, QStringLiteral("V1"), {12, 0});
        drawAlongEdge(painter, left, right);
        drawTitle(painter, flipped ? QStringLiteral("Groove flipped") : QStringLiteral("Groove"));
        break;
    }
    case JoineryType::Rabbet:
    case JoineryType::RabbetFlipped: // Rabbet and flipped rabbet: a step off one corner.
    {
        const bool flipped = type == JoineryType::RabbetFlipped;
        QPolygonF outline;
        // The step is 25 by 25 in both forms. It leaves 35 pixels of the edge standing, y 45 to 80
        // normally and y 20 to 55 when flipped, and V1 spans that part.
        if (!flipped)
            outline << QPointF(left, top) << QPointF(right - 25, top) << QPointF(right - 25, top + 25)
                    << QPointF(right, top + 25) << QPointF(right, bottom) << QPointF(left, bottom);
        else
            outline << QPointF(left, top) << QPointF(right, top) << QPointF(right, bottom - 25)
                    << QPointF(right - 25, bottom - 25) << QPointF(right - 25, bottom)
                    << QPointF(left, bottom);
        drawBoard(painter, outline);
        // The depth is drawn outside the slab on the side of the step, at y 14 above or y 86
        // below, and the sign of the label offset follows so that the text stays beyond the line.
        drawDimension(painter, {right - 25, flipped ? bottom + 6 : top - 6},
                      {right, flipped ? bottom + 6 : top - 6}, QStringLiteral("Depth of Cut"),
                      {0.0, flipped ? 8.0 : -8.0});
        drawDimension(painter, {right + 10, flipped ? top : top + 25},
                      {right + 10, flipped ? bottom - 25 : bottom}, QStringLiteral("V1"), {12, 0});
        drawTitle(painter, flipped ? QStringLiteral("Rabbet flipped") : QStringLiteral("Rabbet"));
        break;
    }
    // A code that passes the range test but has no case would come out as an empty transparent
    // picture, not a null one.
    default:
        break;
    }
    return pixmap;
}

QPixmap contourPicture(eContouringType type)
{
    // As with the joinery, the order of the enumerators decides which codes get a picture.
    if (type < eContouringType::RoundOver || type > eContouringType::Roman)
        return QPixmap();
    QPixmap pixmap = transparentPixmap(251, 130);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const double left = 30, right = 170, top = 20, bottom = 90;
    QPainterPath path;
    // The path starts at the upper left corner. Each case continues it along the top and down the
    // profile to the lower face, and the lines after the switch close it. The slab is painted
    // after that and covers whatever lies under it, which is why the dimensions in the cases stand
    // clear of it at x 180 or above y 20.
    path.moveTo(left, top);
    QString title;
    switch (type)
    {
    case eContouringType::RoundOver: // Round over: the top corner rounded.
        // The control point on the cut corner (170, 20) pulls the curve outwards. R takes 30
        // pixels and V1 40, together the slab's height of 70.
        path.lineTo(right - 30, top);
        path.quadTo(right, top, right, top + 30);
        path.lineTo(right, bottom);
        title = QStringLiteral("Round over");
        drawDimension(painter, {right + 10, top}, {right + 10, top + 30}, QStringLiteral("R"), {10, 0});
        drawDimension(painter, {right + 10, top + 30}, {right + 10, bottom}, QStringLiteral("V1"), {12, 0});
        break;
    case eContouringType::Cove: // Cove: a hollow quarter circle.
        path.lineTo(right - 30, top);
        // Same end points as the round over, but the control point lies on the inner corner (140,
        // 50), which turns the curve into a hollow.
        path.quadTo(right - 30, top + 30, right, top + 30);
        path.lineTo(right, bottom);
        title = QStringLiteral("Cove");
        drawDimension(painter, {right + 10, top}, {right + 10, top + 30}, QStringLiteral("R"), {10, 0});
        drawDimension(painter, {right + 10, top + 30}, {right + 10, bottom}, QStringLiteral("V1"), {12, 0});
        break;
    case eContouringType::Chamfer: // Chamfer.
        path.lineTo(right - 30, top);
        // The slope goes 30 pixels across and 40 down, so the cut is not symmetric; V1 covers the
        // remaining 30 of the height.
        path.lineTo(right, top + 40);
        path.lineTo(right, bottom);
        title = QStringLiteral("Chamfer");
        painter.drawText(QPointF(right - 22, top + 16), QStringLiteral("A"));
        drawDimension(painter, {right + 10, top + 40}, {right + 10, bottom}, QStringLiteral("V1"), {12, 0});
        break;
    case eContouringType::VGroove: // V groove.
        path.lineTo(right, top);
        path.lineTo(right, top + 20);
        // The tip lies 25 pixels deep at y 55, halfway down the 30 pixel mouth. V2 above and V1
        // below take 20 each.
        path.lineTo(right - 25, top + 35);
        path.lineTo(right, top + 50);
        path.lineTo(right, bottom);
        title = QStringLiteral("V Groove");
        painter.drawText(QPointF(right - 18, top + 39), QStringLiteral("A"));
        drawDimension(painter, {right + 10, top}, {right + 10, top + 20}, QStringLiteral("V2"), {12, 0});
        drawDimension(painter, {right + 10, top + 50}, {right + 10, bottom}, QStringLiteral("V1"), {12, 0});
        break;
    case eContouringType::BullNose: // Bull nose: a half round between two straight parts.
        path.lineTo(right - 20, top);
        path.lineTo(right - 20, top + 15);
        // A quadratic curve reaches half way to its control point here: the control is 25 pixels
        // out at x 175, so the nose peaks at x 162.5 and stays left of the dimensions. V2, D and
        // V1 take 15, 40 and 20 of the 70.
        path.quadTo(right + 5, top + 35, right - 20, top + 55);
        path.lineTo(right - 20, bottom);
        title = QStringLiteral("Bull Nose");
        drawDimension(painter, {right + 10, top}, {right + 10, top + 15}, QStringLiteral("V2"), {12, 0});
        drawDimension(painter, {right + 10, top + 15}, {right + 10, top + 55}, QStringLiteral("D"), {10, 0});
        drawDimension(painter, {right + 10, top + 55}, {right + 10, bottom}, QStringLiteral("V1"), {12, 0});
        break;
    case eContouringType::Roman: // Roman ogee.
        // A convex curve, a short upright and a hollow follow each other. R1, V1, R2 and V2 take
        // 15, 10, 15 and 30 pixels and so fill the height of 70.
        path.lineTo(right - 35, top);
        path.quadTo(right - 20, top, right - 20, top + 15);
        path.lineTo(right - 20, top + 25);
        path.quadTo(right - 20, top + 40, right, top + 40);
        path.lineTo(right, bottom);
        title = QStringLiteral("Roman");
        drawDimension(painter, {right + 10, top}, {right + 10, top + 15}, QStringLiteral("R1"), {12, 0});
        drawDimension(painter, {right + 10, top + 15}, {right + 10, top + 25}, QStringLiteral("V1"), {12, 0});
        drawDimension(painter, {right + 10, top + 25}, {right + 10, top + 40}, QStringLiteral("R2"), {12, 0});
        drawDimension(painter, {right + 10, top + 40}, {right + 10, bottom}, QStringLiteral("V2"), {12, 0});
        // H1 spans the whole profile sideways, 15 pixels for the upper curve plus 20 for the lower
        // one.
        drawDimension(painter, {right - 35, top - 8}, {right, top - 8}, QStringLiteral("H1"), {0, -6});
        break;
    default:
        break;
    }
    // The lower side runs from wherever the case ended (x 150 for the bull nose, 170 for the
    // others) back to the left, and closing the path adds the left side.
    path.lineTo(left, bottom);
    path.closeSubpath();
    painter.save();
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(boardFill);
    painter.drawPath(path);
    painter.restore();
    // Drawn after the slab and below it, at y 98. Offset and length again split the width at a
    // fixed 40 pixels, whatever the profile.
    drawDimension(painter, {left, bottom + 8}, {left + 40, bottom + 8}, QStringLiteral("Offset"), {0, 8});
    drawDimension(painter, {left + 40, bottom + 8}, {right, bottom + 8}, QStringLiteral("Length"), {0, 8});
    painter.setPen(Qt::black);
    // The title goes to the top left, in the painter's normal font, because the two labels above
    // already occupy the lower part of the picture.
    painter.drawText(QPointF(6, 14), title);
    return pixmap;
}
} // namespace edgingpictures
