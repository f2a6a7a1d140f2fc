#include "cutting/layouts/CuttingLayoutDrawingControl.h"

#include "cutting/layouts/BoardGraphicsItem.h"
#include "cutting/layouts/CuttingLayoutView.h"
#include "cutting/layouts/LayoutTextItem.h"
#include "dataaccess/ITexture.h"

#include <QFontMetrics>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QTransform>

#include <cmath>
#include <sstream>

namespace
{
constexpr double kSheetLeft = 10.0;
constexpr double kZAxes = -30.0;
constexpr double kZTexts = -10.0;
constexpr double kZExtensionLines = -50.0;
constexpr double kZSheet = -1000.0;
constexpr double kZPieces = -100.0;

const QColor kOutline(5, 37, 175, 255);
const QColor kLabel(5, 37, 105, 255);
const QColor kPart(225, 181, 95, 155);
const QColor kHighlight(190, 125, 10, 155);
const QColor kDimensionText(155, 0, 0, 255);
// The fill of a sheet whose material has no texture to show.
const QColor kPlainSheet(238, 226, 200, 255);

// Standard stream format: at most 6 significant digits.
QString number(double value)
{
    std::ostringstream out;
    out << value;
    return QString::fromStdString(out.str());
}

// Lines keep their width on screen at any zoom, as drawing views draw them.
QPen solidPen(const QColor& colour, double width)
{
    QPen pen(colour);
    pen.setWidthF(width);
    pen.setCosmetic(true);
    return pen;
}
} // namespace

CuttingLayoutDrawingControl::CuttingLayoutDrawingControl(QWidget* parent)
    : QWidget(parent), m_outlinePen(solidPen(kOutline, 2)), m_labelPen(solidPen(kLabel, 0)),
      m_extensionPen(solidPen(Qt::red, 2)), m_axisPen(solidPen(Qt::red, 2)), m_partBrush(kPart),
      m_highlightBrush(kHighlight), m_wasteBrush(Qt::NoBrush)
{
    setObjectName("CuttingLayoutDrawingControlClass");
    setWindowTitle("CuttingLayoutDrawingControl");
    resize(297, 233);
    m_extensionPen.setStyle(Qt::DashLine);
    m_scene = new QGraphicsScene(this);
    m_view = new CuttingLayoutView(m_scene, this);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_view);
    connect(m_scene, &QGraphicsScene::selectionChanged, this,
            &CuttingLayoutDrawingControl::onSelectionChanged);
}

void CuttingLayoutDrawingControl::drawSheet(int length, int width, const ITexture* texture)
{
    if (length <= 0 || width <= 0)
    {
        // No finite scale: nothing to draw the sheet or its pieces at.
        m_scale = 0.0;
        m_sheetRight = kSheetLeft;
        m_sheetBottom = 0.0;
        if (!m_showDimensions)
            restoreSceneRect();
        return;
    }
    QBrush fill(kPlainSheet);
    QPen pen = solidPen(kLabel, 3);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::BevelJoin);
    if (m_wireframe)
    {
        fill = Qt::NoBrush;
        pen.setColor(Qt::black);
    }
    else if (texture)
    {
        const std::shared_ptr<QPixmap> picture = texture->getImage();
        if (picture && !picture->isNull())
            fill = QBrush(picture->transformed(QTransform().rotate(90), Qt::FastTransformation));
    }
    m_scale = std::min(double(kAreaWidth - 10) / length, double(kAreaHeight - 10) / width);
    m_sheetRight = length * m_scale + kSheetLeft;
    m_sheetBottom = width * m_scale;
    QGraphicsRectItem* sheet =
        m_scene->addRect(QRectF(kSheetLeft, 0, m_sheetRight - kSheetLeft, m_sheetBottom), pen, fill);
    sheet->setZValue(kZSheet);

    if (!m_showDimensions)
    {
        // The framing stays from sheet to sheet, grown where this sheet reaches past it (a portrait
        // sheet after a landscape one) so that every sheet is shown whole.
        restoreSceneRect();
        if (!m_savedSceneRect.isNull())
            m_scene->setSceneRect(m_savedSceneRect.united(sheet->sceneBoundingRect()));
        return;
    }
    const QLineF axes[] = {
        {kSheetLeft, 0, kSheetLeft, m_sheetBottom + 10},
        {0, m_sheetBottom, m_sheetRight, m_sheetBottom},
        {kSheetLeft, 0, 7, 7},
        {kSheetLeft, 0, 13, 7},
        {m_sheetRight, m_sheetBottom, m_sheetRight - 7, m_sheetBottom - 3},
        {m_sheetRight, m_sheetBottom, m_sheetRight - 7, m_sheetBottom + 3},
    };
    for (const QLineF& line : axes)
        m_scene->addLine(line, m_axisPen)->setZValue(kZAxes);
}

int CuttingLayoutDrawingControl::addPiece(const CuttingLayoutPiece& piece)
{
    const int index = m_counter++;
    const double X = m_scale * piece.x + kSheetLeft, Y = m_scale * piece.y;
    const double Wd = m_scale * piece.length, Ht = m_scale * piece.width;
    auto* rect = new BoardGraphicsItem(QRectF(X + 1, Y + 1, std::max(0.0, Wd - 2), std::max(0.0, Ht - 2)));
    rect->setSelectable(!piece.isWaste);
    rect->setBrushes(piece.isWaste ? &m_wasteBrush : &m_partBrush, &m_highlightBrush);
    rect->setData(0, index);
    rect->setPen(m_outlinePen);
    rect->setZValue(kZPieces);

    const QString tag = piece.isWaste ? QString("W") : QString::number(index + 1);
    const QString withSize = "(" + tag + ")" + " " + number(piece.length) + " x " + number(piece.width);
    auto* label = new LayoutTextItem(m_showDimensions ? withSize : tag + " ", rect, LayoutTextItem::Centre);
    label->setPen(m_labelPen);
    label->setZValue(kZTexts);
    const QFontMetrics metrics(label->font());
    const int tw = metrics.horizontalAdvance(label->text()), th = metrics.height();
    label->setPos(X + Wd / 2 - tw / 2, Y + Ht / 2 - th / 2);
    // Drawn inside the part, smaller or not at all where it does not fit; the tool tip always has it.
    label->setRoom(QRectF(X, Y, Wd, Ht));
    rect->setToolTip(withSize);

    if (!piece.isWaste && m_showDimensions && m_scale > 0.0)
        addDimensions(rect, piece, QRectF(X, Y, Wd, Ht));

    m_scene->addItem(rect);
    m_items.push_back(rect);
    return index;
}

void CuttingLayoutDrawingControl::addDimensions(BoardGraphicsItem* rect, const CuttingLayoutPiece& piece,
                                                const QRectF& area)
{
    const double X = area.x(), Y = area.y(), Wd = area.width(), Ht = area.height();
    QFont font;
    font.setPointSize(8);
    font.setWeight(QFont::Thin);
    const QPen textPen(kDimensionText);
    auto makeText = [&](double value, LayoutTextItem::Anchor anchor)
    {
        auto* text = new LayoutTextItem(number(value), rect, anchor);
        text->setPen(textPen);
        text->setFont(font);
        text->setZValue(kZTexts);
        return text;
    };
    // A text that would overlap what is already drawn stays empty.
    auto place = [&](QGraphicsSimpleTextItem* text, const QPointF& at)
    {
        text->setPos(at);
        if (!m_scene->items(text->sceneBoundingRect(), Qt::IntersectsItemBoundingRect).isEmpty())
            text->setText(QString());
    };
    auto overlaps = [](const QGraphicsSimpleTextItem* a, const QGraphicsSimpleTextItem* b)
    { return !a->text().isEmpty() && a->sceneBoundingRect().intersects(b->sceneBoundingRect()); };

    const double fromBottom = m_sheetBottom / m_scale - piece.y;
    QGraphicsSimpleTextItem* t1 = makeText(piece.x, LayoutTextItem::TopLeft);
    place(t1, {X, m_sheetBottom + 15});
    QGraphicsSimpleTextItem* t2 = makeText(piece.x + piece.length, LayoutTextItem::TopLeft);
    place(t2, {X + Wd, m_sheetBottom + 15});
    if (overlaps(t1, t2))
        t2->setText(QString());
    // The texts along the left edge end 5 units left of the sheet.
    QGraphicsSimpleTextItem* t3 = makeText(fromBottom, LayoutTextItem::TopRight);
    place(t3, {-t3->boundingRect().width() - 5, Y});
    QGraphicsSimpleTextItem* t4 = makeText(fromBottom - piece.width, LayoutTextItem::TopRight);
    place(t4, {-t4->boundingRect().width() - 5, Y + Ht});
    if (overlaps(t3, t4))
        t4->setText(QString());

    auto reach = [](const QGraphicsSimpleTextItem* text) { return text->text().isEmpty() ? 0.0 : 10.0; };
    const QLineF lines[] = {
        {X, Y + Ht, X, m_sheetBottom + reach(t1)},
        {X, Y + Ht, kSheetLeft - reach(t4), Y + Ht},
        {X + Wd, Y + Ht, X + Wd, m_sheetBottom + reach(t2)},
        {X, Y, kSheetLeft - reach(t3), Y},
    };
    for (const QLineF& line : lines)
    {
        auto* item = new QGraphicsLineItem(line, rect);
        item->setPen(m_extensionPen);
        item->setZValue(kZExtensionLines);
    }
}

CuttingLayoutDrawingControl::~CuttingLayoutDrawingControl()
{
    // The pieces fill with this control's brushes: view and scene go before the brushes do, and the
    // scene's last selection and hover changes reach no slot of a half-destroyed control.
    disconnect(m_scene, nullptr, this, nullptr);
    delete m_view;
    m_view = nullptr;
    m_items.clear();
    delete m_scene;
    m_scene = nullptr;
}

void CuttingLayoutDrawingControl::clear()
{
    const QList<QGraphicsItem*> chosen = m_scene->selectedItems();
    if (!chosen.isEmpty())
        chosen.front()->setSelected(false);
    m_scene->clear();
    if (!m_showDimensions)
        m_savedSceneRect = m_scene->sceneRect();
    m_scene->setSceneRect(QRectF(0, 0, 0, 0));
    m_counter = 0;
    m_items.clear();
    m_selected = -1;
}

void CuttingLayoutDrawingControl::fitToView()
{
    m_view->fitScene();
}

void CuttingLayoutDrawingControl::restoreSceneRect()
{
    m_scene->setSceneRect(m_savedSceneRect);
}

void CuttingLayoutDrawingControl::setWireframe(bool on)
{
    m_wireframe = on;
    m_partBrush = on ? QBrush(Qt::white) : QBrush(kPart);
    m_highlightBrush = on ? QBrush(Qt::white) : QBrush(kHighlight);
    m_outlinePen.setColor(on ? QColor(Qt::black) : kOutline);
    m_labelPen.setColor(on ? QColor(Qt::black) : kLabel);
}

QPixmap CuttingLayoutDrawingControl::renderToPixmap()
{
    const QRectF bounds = m_scene->itemsBoundingRect();
    QImage image(bounds.size().toSize(), QImage::Format_RGB32);
    if (image.isNull())
        return QPixmap();
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setBackground(QBrush(Qt::white));
    m_scene->setBackgroundBrush(Qt::white);
    m_scene->render(&painter, QRectF(image.rect()), bounds, Qt::KeepAspectRatio);
    m_scene->setBackgroundBrush(Qt::NoBrush);
    painter.end();
    return QPixmap::fromImage(image);
}

void CuttingLayoutDrawingControl::SelectPiece(int p_nNum)
{
    if (m_selected >= 0 && m_selected < pieceCount())
    {
        BoardGraphicsItem* previous = m_items[std::size_t(m_selected)];
        m_selected = -1;
        previous->setHighlighted(false);
    }
    if (p_nNum >= 0 && p_nNum < pieceCount())
    {
        m_selected = p_nNum;
        m_items[std::size_t(p_nNum)]->setHighlighted(true);
    }
    else
        m_selected = -1;
}

void CuttingLayoutDrawingControl::onSelectionChanged()
{
    // One piece is chosen at a time. The scene lists its selected items in no fixed order, so while the
    // current piece is still selected the newly chosen piece is the other one.
    int index = -1;
    for (const QGraphicsItem* item : m_scene->selectedItems())
    {
        const int candidate = item->data(0).toInt();
        if (index < 0 || candidate != m_selected)
            index = candidate;
    }
    // The selection that SelectPiece itself makes comes back here once; it is already in place.
    if (index != m_selected)
        SelectPiece(index);
    emit selectedPieceChanged(index);
}
