// Layout and painting of the hole preview.
#include "dialogs/boarddetails/HolePreview.h"

#include "codes/EdgeDirection.h"
#include "commands/IController.h"
#include "model/CBoard.h"
#include "model/CControlPoint.h"
#include "model/CMaterial.h"
#include "model/CTexture.h"
#include "model/IModel.h"
#include "model/SceneBoardLookup.h"
#include "renderwindow/boardshape/BoardShape.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Widgets
{
namespace
{
// The edge's direction quadrant: right, up, left or down.
EdgeDirection edgeDirectionQuadrant(float x, float y)
{
    // atan2 gives -180 to 180 degrees, and the cast drops the fraction towards zero: (0, -5) gives
    // -90 and (-3, 0) gives 180. A zero vector gives 0, so an edge without points counts as angle
    // 0.
    return edgedirection::ofAngle(int(std::atan2(double(y), double(x)) * 180.0 / M_PI));
}

// Arrowheads with their tip on the given point.
void arrowUp(QPainter& p, double x, double y)
{
    // These helpers expect the y-up frame set in paintPreview: the base lies at y - 12, which is
    // lower on screen than the tip. Pen and brush are the caller's.
    p.drawPolygon(QPolygonF({QPointF(x - 4, y - 12), QPointF(x + 4, y - 12), QPointF(x, y)}));
}
void arrowDown(QPainter& p, double x, double y)
{
    p.drawPolygon(QPolygonF({QPointF(x - 4, y + 12), QPointF(x + 4, y + 12), QPointF(x, y)}));
}
void arrowRight(QPainter& p, double x, double y)
{
    p.drawPolygon(QPolygonF({QPointF(x - 12, y - 4), QPointF(x, y), QPointF(x - 12, y + 4)}));
}
void arrowLeft(QPainter& p, double x, double y)
{
    p.drawPolygon(QPolygonF({QPointF(x + 12, y - 4), QPointF(x, y), QPointF(x + 12, y + 4)}));
}

// Text centred on a point of the y-up frame, standing upright on screen.
void drawCenteredText(QPainter& painter, int x, int y, const QString& text, double angle)
{
    // Just the size of this box is used; the position comes from the translation below.
    const QRect box = painter.fontMetrics().boundingRect(QRect(), Qt::AlignCenter, text);
    painter.save();
    painter.translate(x, y);
    // The second flip cancels the painter's y-up scale, without which the letters would appear
    // upside down. It must follow the translation, as the point is given in the y-up frame. An
    // angle of 90 then turns the text counterclockwise, to read from bottom to top.
    painter.scale(1, -1);
    painter.rotate(-angle);
    painter.drawText(QRect(-box.width() / 2, -box.height() / 2, box.width(), box.height()), Qt::AlignCenter,
                     text);
    painter.restore();
}

// The board shape as the scene shows it; a copy built from the model when the scene has none.
BoardShape* shapeOf(const CBoard& board, std::unique_ptr<BoardShape>& own)
{
    // A shape found in the scene is returned as it is and own stays empty. Otherwise own holds the
    // new shape, so the caller must keep own alive for as long as it uses the returned pointer.
    if (BoardShape* shape = sceneboard::find(board))
        return shape;
    own = std::make_unique<BoardShape>();
    sceneboard::buildShape(board, *own, false);
    return own.get();
}
} // namespace

HolePreview::HolePreview(QWidget* parent) : QWidget(parent) {}

void HolePreview::setPreferredSize(int width, int height)
{
    m_preferredSize = QSize(width, height);
    // Makes the surrounding layout ask for the size hint again.
    updateGeometry();
}

void HolePreview::setBoard(CBoard* board)
{
    // The pointer is kept and read again at each layout, so the board has to outlive its use here
    // or be replaced by another call. Null is allowed and leaves the widget unpainted.
    m_board = board;
    // Red remains as the fill when any link of the chain from model to material to texture to
    // picture is missing.
    m_faceBrush = QBrush(Qt::red);
    if (board)
    {
        IModel* model = getController()->getModel();
        const CMaterial* material = model ? model->getMaterialById(board->getMaterialId()) : nullptr;
        const CTexture* texture = material ? model->getTextureById(material->getTextureId()) : nullptr;
        if (texture)
            if (const std::shared_ptr<QPixmap> picture = texture->getDisplayImage();
                picture && !picture->isNull())
                m_faceBrush = QBrush(*picture);
    }
    // Of the setters here, this one alone requests a new layout and a repaint. Kind and face index
    // should therefore be set before it, as the others merely store their values.
    m_layoutStale = true;
    update();
}

void HolePreview::setHoleKind(bool round, bool onEdge)
{
    // onEdge selects the branch of layoutPreview and so changes the outline, but the change shows
    // after the next layout, started by setBoard or a resize.
    m_round = round;
    m_onEdge = onEdge;
}

void HolePreview::setFaceIndex(int index)
{
    // The index has two meanings: the number of the edge when the hole is on an edge, otherwise
    // the face, 0 or 1, that updateMirroring compares.
    m_faceIndex = index;
}

void HolePreview::setHoleGeometry(double fromBottom, double fromLeft, double width, double height)
{
    // Lengths are in board units and are scaled when painted. For a round hole the position is the
    // centre and the width the diameter; otherwise the position is the lower left corner.
    m_holeFromBottom = fromBottom;
    m_holeFromLeft = fromLeft;
    m_holeWidth = width;
    m_holeHeight = height;
}

void HolePreview::setClonePositions(const std::vector<QPointF>& positions)
{
    // In each point x is the distance from the left and y the distance from the bottom. Size and
    // kind are those of the main hole.
    m_clonePositions = positions;
}

void HolePreview::addOtherHole(bool round, double fromBottom, double fromLeft, double width, double height)
{
    // Each call appends, so adding the same hole twice draws it twice.
    m_otherHoles.push_back({round ? 1 : 0, fromBottom, fromLeft, width, height});
}

void HolePreview::updateMirroring()
{
    // An edge is drawn from its own offsets and needs no mirroring.
    if (m_onEdge)
    {
        m_mirrorX = false;
        m_mirrorY = false;
        return;
    }
    // Horizontal boards turn top to bottom for face 0, the others left to right for face 1. The
    // board must be set, which layoutPreview checks before calling.
    if (m_board->thicknessAxis() == ThicknessAxis::Horizontal)
        m_mirrorY = m_faceIndex == 0;
    else
        m_mirrorX = m_faceIndex == 1;
}

void HolePreview::computeScale(double faceWidth, double faceHeight)
{
    // The 60 pixels are the margins for the dimensions, 30 on either side. In a widget of 460 by
    // 260, a face of 800 by 200 gives 400 / 800 = 0.5 and 200 / 200 = 1, so the scale is 0.5 and
    // the face is painted 400 by 100. A face side of 0 gives scale 0, and the max does the same
    // for a widget smaller than its margins.
    const double sx = faceWidth > 0.0 ? (width() - 60) / faceWidth : 0.0;
    const double sy = faceHeight > 0.0 ? (height() - 60) / faceHeight : 0.0;
    m_scale = std::max(0.0, std::min(sx, sy));
    m_scaledFaceSize = {faceWidth * m_scale, faceHeight * m_scale};
    // The unscaled size is kept as well, for the numbers at the overall dimensions.
    m_faceSize = {faceWidth, faceHeight};
}

void HolePreview::layoutPreview()
{
    m_outline.clear();
    m_layoutStale = false;
    if (!m_board)
        return;
    updateMirroring();
    const double* d = m_board->getDimensions();
    const int axis = m_board->getThicknessDirection();
    const ThicknessAxis orientation = m_board->thicknessAxis();
    // Declared at this level so that a shape built by shapeOf lives until the layout is done.
    std::unique_ptr<BoardShape> own;
    BoardShape* shape = shapeOf(*m_board, own);
    if (m_onEdge)
    {
        // A thickness direction outside 0 to 2 gives thickness 0, and computeScale then reduces
        // the drawing to scale 0.
        double t = axis >= 0 && axis < 3 ? d[axis] : 0.0;
        const int n = int(m_board->getControlPoints().size());
        const int i = m_faceIndex;
        const CControlPoint* a = m_board->getEdgeStartPoint(i);
        // The modulo lets the last edge end at the first control point; the test on n avoids
        // dividing by zero on a board without points. If either point is missing, len stays 0 and
        // so does the scale.
        const CControlPoint* b = n > 0 ? m_board->getEdgeStartPoint((i + 1) % n) : nullptr;
        double len = 0.0;
        float vx = 0.0f, vy = 0.0f;
        if (a && b)
        {
            const double dx = b->getX() - a->getX();
            const double dy = b->getY() - a->getY();
            len = std::sqrt(dx * dx + dy * dy);
            vx = float(dx);
            vy = float(dy);
        }
        // s holds the insets at the start of the edge and at the lower side, e those at the end
        // and the upper side, as the outline below applies them.
        Ogre::Vector2 s = shape ? shape->getEdgeHoleOffset(i) : Ogre::Vector2::ZERO;
        Ogre::Vector2 e = shape ? shape->getEdgeHoleEndOffset(i) : Ogre::Vector2::ZERO;
        const EdgeDirection q = edgeDirectionQuadrant(vx, vy);
        if (orientation == ThicknessAxis::Horizontal)
        {
            // With both components made positive, the exchange of s and e further down does not
            // happen for horizontal boards.
            vx = std::fabs(vx);
            vy = std::fabs(vy);
        }
        else if (orientation == ThicknessAxis::Vertical)
        {
            // The edge stands upright here: thickness becomes the width and length the height, so
            // the x and y insets have to change places too.
            std::swap(len, t);
            std::swap(s.x, s.y);
            std::swap(e.x, e.y);
            vy = std::fabs(vy);
        }
        else if (orientation == ThicknessAxis::Flat)
        {
            // Edges of a flat board that run along y are likewise shown upright, the others lying
            // down.
            if (edgedirection::isAlongY(q))
            {
                std::swap(len, t);
                std::swap(s.x, s.y);
                std::swap(e.x, e.y);
                std::swap(vx, vy);
            }
            else if (q == EdgeDirection::MinusX)
                std::swap(vx, vy);
        }
        computeScale(len, t);
        // An edge that runs backwards has its start at the far end of the picture, so the insets
        // trade places: with (-800, 0) on a flat board, the start inset ends up on the right. The
        // small tolerance ignores rounding noise around zero.
        if (vx < -0.001f || vy < -0.001f)
            std::swap(s, e);
        const double k = m_scale;
        // Corners from the lower left, counterclockwise in the y-up frame, in pixels and without
        // the 30 pixel margin that painting adds.
        m_outline = {{s.x * k, s.y * k},
                     {(len - e.x) * k, s.y * k},
                     {(len - e.x) * k, (t - e.y) * k},
                     {s.x * k, (t - e.y) * k}};
        return;
    }
    // Which two dimensions span the face depends on the orientation: 1 and 2 here, 2 and 0 for
    // vertical boards, 1 and 0 for flat ones.
    double faceWidth = d[1], faceHeight = d[2];
    if (orientation == ThicknessAxis::Vertical)
    {
        faceWidth = d[2];
        faceHeight = d[0];
    }
    else if (orientation == ThicknessAxis::Flat)
    {
        faceWidth = d[1];
        faceHeight = d[0];
    }
    // Comes before the test on the shape, so the face rectangle and its sizes can be painted
    // without an outline.
    computeScale(faceWidth, faceHeight);
    if (!shape)
        return;
    for (const Ogre::Vector2& point : shape->getOuterContour().getPoints())
    {
        double x = point.x, y = point.y;
        if (orientation == ThicknessAxis::Vertical)
        {
            // Turns the contour a quarter counterclockwise to match the swapped dimensions: with a
            // face width of 600, the point (100, 50) becomes (550, 100). The new x is computed
            // first because y is overwritten next.
            const double turned = faceWidth - y;
            y = x;
            x = turned;
        }
        m_outline.emplace_back(x * m_scale, y * m_scale);
    }
}

void HolePreview::resizeEvent(QResizeEvent* event)
{
    // The layout is left to the next paint, so several resizes in a row cost one layout.
    m_layoutStale = true;
    QWidget::resizeEvent(event);
}

void HolePreview::paintEvent(QPaintEvent*)
{
    if (!m_board)
        return;
    // The setters may run in any number before this; the layout happens here once, with the final
    // widget size.
    if (m_layoutStale)
        layoutPreview();
    paintPreview();
}

void HolePreview::paintPreview()
{
    const double W = m_scaledFaceSize.first;
    const double H = m_scaledFaceSize.second;
    const int iW = int(W), iH = int(H);
    const double k = m_scale;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Places the origin so that the face starts at (30, 30) in a y-up frame and is centred
    // sideways. With H 200 the origin lies at screen y 260, so the face's lower edge is at 230 and
    // its upper edge at 30.
    painter.translate((width() - W) / 2 - 30, H + 60);
    painter.scale(1, -1);
    const QPen initialPen = painter.pen();
    // The hole's reference point in the same frame, margin included. It can lie outside the face,
    // for instance below 30 when the distance is negative.
    const double Ya = m_holeFromBottom * k + 30;
    const double Xb = m_holeFromLeft * k + 30;
    const int iYa = int(Ya), iXb = int(Xb);

    // 1. The face rectangle.
    painter.save();
    painter.setPen(Qt::black);
    // The white shows wherever the outline painted next leaves part of the rectangle uncovered.
    painter.setBrush(Qt::white);
    painter.drawRect(30, 30, iW, iH);
    painter.restore();

    // 2. The face's fill inside its outline, mirrored for the far surface.
    if (!m_outline.empty())
    {
        painter.save();
        QPainterPath path;
        // The stored outline has no margin, so the 30 pixels are added here, before mirroring.
        path.moveTo(m_outline.front().first + 30, m_outline.front().second + 30);
        for (std::size_t i = 1; i < m_outline.size(); ++i)
            path.lineTo(m_outline[i].first + 30, m_outline[i].second + 30);
        path.closeSubpath();
        QTransform mirror;
        // The scale acts first and the shift second, so x becomes 60 + W - x: with W 400, 30 turns
        // into 430 and back. The face swaps its sides but stays in place.
        if (m_mirrorX)
            mirror.translate(2 * 30 + W, 0).scale(-1, 1);
        if (m_mirrorY)
            mirror.translate(0, 2 * 30 + H).scale(1, -1);
        // The true combines the mirror with the y-up frame; false would replace that frame. The
        // brush picture is mirrored with the path, while the holes, drawn after the restore, are
        // not.
        painter.setTransform(mirror, true);
        painter.setPen(Qt::NoPen);
        painter.fillPath(path, m_faceBrush);
        painter.restore();
    }

    // 3. The holes, clipped to the face.
    auto drawHole = [&](bool round, double fromBottom, double fromLeft, double w, double h)
    {
        const double x = fromLeft * k + 30, y = fromBottom * k + 30;
        if (round)
            painter.drawEllipse(QPointF(x, y), w * k / 2, w * k / 2);
        else
            painter.drawRect(QRectF(x, y, w * k, h * k));
    };
    painter.save();
    // Holes reaching past the face are cut at its rectangle, not at the outline.
    painter.setClipRect(30, 30, iW, iH);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::gray);
    // The order decides what covers what: other holes lie lowest in gray, then the edited hole in
    // white, then its clones in yellow.
    for (const PreviewHole& hole : m_otherHoles)
        drawHole(hole.round != 0, hole.fromBottom, hole.fromLeft, hole.width, hole.height);
    painter.setPen(initialPen);
    painter.setBrush(Qt::white);
    drawHole(m_round, m_holeFromBottom, m_holeFromLeft, m_holeWidth, m_holeHeight);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::yellow);
    for (const QPointF& clone : m_clonePositions)
        drawHole(m_round, clone.y(), clone.x(), m_holeWidth, m_holeHeight);
    painter.restore();

    // 4. Extension lines of the position.
    painter.save();
    painter.setPen(initialPen);
    // The clip ends at the face's upper and right sides, so a position beyond them does not run
    // lines into the overall dimensions.
    painter.setClipRect(0, 0, iW + 30, iH + 30);
    painter.drawLine(30, 30, 14, 30);
    painter.drawLine(30, 30, 30, 14);
    // These two lines lead from the margin to the hole's reference point. For a rectangular hole
    // they also serve as the first extension lines of its height and width, so section 11 adds
    // just the second ones.
    painter.drawLine(14, iYa, iXb, iYa);
    painter.drawLine(iXb, 14, iXb, iYa);
    painter.restore();

    // 5. Extension ticks of the overall sizes.
    painter.save();
    painter.setPen(Qt::black);
    // The ticks reach 20 pixels out, and the overall dimension lines of the next black section
    // cross them halfway, at 40.
    painter.drawLine(30, iH + 30, 30, iH + 50);
    painter.drawLine(iW + 30, iH + 30, iW + 30, iH + 50);
    painter.drawLine(iW + 30, iH + 30, iW + 50, iH + 30);
    painter.drawLine(iW + 30, 30, iW + 50, 30);
    painter.restore();

    // 6. Dimension lines in the palette's text colour.
    const QColor text = palette().color(QPalette::WindowText);
    // Set outside any save, so this pen and brush hold for "A", "B" and the hole's size; the
    // overall dimensions switch to black inside their own save.
    painter.setPen(text);
    painter.setBrush(palette().brush(QPalette::WindowText));

    // 7. "A", the distance from the bottom edge.
    painter.save();
    // The line is limited to the strip beside the face, so no part of it shows for a position
    // below the bottom edge.
    painter.setClipRect(0, 30, 30, iH);
    painter.drawLine(22, 30, 22, iYa);
    if (iYa >= 30)
        arrowUp(painter, 22, iYa);
    else
        arrowDown(painter, 22, iYa);
    // Replaces the narrower clip, so the letter may also reach into the lower margin.
    painter.setClipRect(0, 0, 30, iH + 30);
    drawCenteredText(painter, 10, (iYa + 30) / 2, QStringLiteral("A"), 0);
    painter.restore();

    // 8. "B", the distance from the left edge.
    painter.save();
    // Mirrors the logic of "A" for the strip below the face: the line is held within the face's
    // width, and the clip is then widened for the letter.
    painter.setClipRect(30, 0, iW, 30);
    painter.drawLine(30, 22, iXb, 22);
    if (iXb >= 30)
        arrowRight(painter, iXb, 22);
    else
        arrowLeft(painter, iXb, 22);
    painter.setClipRect(0, 0, iW + 30, 30);
    drawCenteredText(painter, (iXb + 30) / 2, 10, QStringLiteral("B"), 0);
    painter.restore();

    // 9. and 10. The overall width and height, in black.
    painter.save();
    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    painter.drawLine(30, iH + 40, iW + 30, iH + 40);
    arrowLeft(painter, 30, iH + 40);
    arrowRight(painter, iW + 30, iH + 40);
    // Shows the real size, not the pixels, with six significant digits: 1234.5678 reads 1234.57.
    drawCenteredText(painter, iW / 2 + 30, iH + 50, QString::number(m_faceSize.first, 'g', 6), 0);
    painter.drawLine(iW + 40, 30, iW + 40, iH + 30);
    arrowDown(painter, iW + 40, 30);
    arrowUp(painter, iW + 40, iH + 30);
    drawCenteredText(painter, iW + 50, iH / 2 + 30, QString::number(m_faceSize.second, 'g', 6), 90);
    painter.restore();

    // 11. The hole's size, drawn over the part that lies within the face.
    auto clipAlong = [](double low, double high, double limitLow, double limitHigh)
    {
        // Gives the start and length of the overlap, as setClipRect expects. A span of 10 to 80
        // within 30 to 430 gives 30 and 50; a span of 450 to 500 lies outside and gives length 0
        // instead of a negative one.
        const double from = std::max(low, limitLow);
        const double extent = std::min(high, limitHigh) - from;
        return std::make_pair(int(from), int(std::max(0.0, extent)));
    };
    painter.save();
    if (m_round && m_holeWidth > 0.0)
    {
        const double dd = m_holeWidth * k;
        // The position is the centre, so the left end is half a diameter back.
        const double L = Xb - dd / 2, R = L + dd + 1;
        painter.setClipRect(30, 30, iW, iH + 30);
        painter.drawLine(QLineF(int(L), iYa, int(L), int(Ya + dd / 2 + 20)));
        painter.drawLine(QLineF(int(R), iYa, int(R), int(Ya + dd / 2 + 20)));
        // Halfway along the 20 pixels by which the extension lines pass the circle: with Ya 100
        // and a scaled diameter of 40, the circle ends at 120, the lines at 140, and the dimension
        // lies at 130.
        const int yD = int(Ya + (dd + 20) / 2);
        const auto [from, extent] = clipAlong(L, R, 30, W + 30);
        // Limits the dimension to the columns shared by hole and face, so an arrowhead beyond the
        // face's side is dropped.
        painter.setClipRect(from, 0, extent, iH + 60);
        painter.drawLine(int(L), yD, int(R), yD);
        arrowLeft(painter, int(L), yD);
        arrowRight(painter, int(R), yD);
        drawCenteredText(painter, int((L + R) / 2), yD + 10, QStringLiteral("D"), 0);
    }
    else if (!m_round)
    {
        if (m_holeWidth > 0.0)
        {
            const double w = m_holeWidth * k;
            const double L = Xb, R = Xb + w;
            painter.setClipRect(30, 0, iW, iH + 30);
            // The right side's extension line, 16 pixels down from the hole's lower side; the
            // dimension sits at half that, 8 below.
            painter.drawLine(int(R), iYa, int(R), iYa - 16);
            const auto [from, extent] = clipAlong(L, R, 30, W + 30);
            painter.setClipRect(from, 0, extent, iH + 60);
            painter.drawLine(int(L), iYa - 8, int(R), iYa - 8);
            arrowLeft(painter, int(L), iYa - 8);
            arrowRight(painter, int(R), iYa - 8);
            drawCenteredText(painter, int((L + R) / 2), iYa - 18, QStringLiteral("W"), 0);
        }
        if (m_holeHeight > 0.0)
        {
            const double h = m_holeHeight * k;
            const double B = Ya, T = Ya + h;
            painter.setClipRect(0, 30, iW + 30, iH);
            // The same scheme turned by a quarter: the extension line goes left from the hole's
            // upper side, the dimension stands 8 pixels left of the hole, and the clip strip
            // limits rows instead of columns.
            painter.drawLine(iXb, int(T), iXb - 16, int(T));
            const auto [from, extent] = clipAlong(B, T, 30, H + 30);
            painter.setClipRect(0, from, iW + 60, extent);
            painter.drawLine(iXb - 8, int(B), iXb - 8, int(T));
            arrowDown(painter, iXb - 8, int(B));
            arrowUp(painter, iXb - 8, int(T));
            drawCenteredText(painter, iXb - 18, int((B + T) / 2), QStringLiteral("H"), 0);
        }
    }
    painter.restore();
}
} // namespace Widgets
