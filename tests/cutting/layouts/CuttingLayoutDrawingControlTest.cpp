// The sheet drawing: scale and sheet rectangle, piece labels and dimension texts, offcuts, selection
// and hover, the framing between sheets and the printing colours.
#include "cutting/layouts/CuttingLayoutDrawingControl.h"
#include "cutting/layouts/BoardGraphicsItem.h"
#include "cutting/layouts/LayoutTextItem.h"
#include "model/CTexture.h"

#include <QDir>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSimpleTextItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{
// Position and size in the sheet's own units, measured from its top left corner. The piece counts
// as a part because isWaste is left alone.
CuttingLayoutPiece part(double x, double y, double length, double width)
{
    CuttingLayoutPiece p;
    p.x = x;
    p.y = y;
    p.length = length;
    p.width = width;
    return p;
}

CuttingLayoutPiece waste(double x, double y, double length, double width)
{
    CuttingLayoutPiece p = part(x, y, length, width);
    p.isWaste = true;
    return p;
}

// Finds the sheet by its z value of -1000 and returns null when no sheet was drawn, which the test
// for a sheet without extent relies on.
QGraphicsRectItem* sheetItem(const QGraphicsScene& scene)
{
    for (QGraphicsItem* item : scene.items())
        if (item->zValue() == -1000)
            return dynamic_cast<QGraphicsRectItem*>(item);
    return nullptr;
}

// A label and a dimension text are the same kind of child item, so the 8 point font of the
// dimension texts tells them apart. "?" makes a missing label show up in the comparison.
QString labelOf(const BoardGraphicsItem& item)
{
    for (QGraphicsItem* child : item.childItems())
        if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(child);
            text && text->zValue() == -10 && text->font().pointSize() != 8)
            return text->text();
    return "?";
}

// The dimension texts T1..T4 in the order they are made.
QStringList dimensionTexts(const BoardGraphicsItem& item)
{
    // A text that gave way to an earlier one stays in the list as an empty string, so the
    // positions T1 to T4 do not shift.
    QStringList texts;
    for (QGraphicsItem* child : item.childItems())
        if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(child); text && text->font().pointSize() == 8)
            texts << text->text();
    return texts;
}

QList<QLineF> extensionLines(const BoardGraphicsItem& item)
{
    QList<QLineF> lines;
    for (QGraphicsItem* child : item.childItems())
        if (auto* line = dynamic_cast<QGraphicsLineItem*>(child))
            lines << line->line();
    return lines;
}
} // namespace

TEST(CuttingLayoutDrawingControl, ScalesTheSheetIntoTheAreaAndLabelsThePieces)
{
    CuttingLayoutDrawingControl control;
    control.drawSheet(2440, 1220, nullptr);
    // The width limits this sheet: 570 / 2440 is about 0.234, which makes it 285 high. Its left
    // edge lies at x = 10.
    EXPECT_DOUBLE_EQ(570.0 / 2440.0, control.scale());
    ASSERT_NE(nullptr, sheetItem(*control.scene()));
    EXPECT_EQ(QRectF(10, 0, 570, 285), sheetItem(*control.scene())->rect());

    EXPECT_EQ(0, control.addPiece(part(0, 0, 600, 400)));
    EXPECT_EQ(1, control.addPiece(waste(600, 0, 1840, 400)));
    EXPECT_EQ(2, control.addPiece(part(0, 400, 600, 400)));
    // The number is the piece's index plus one, and offcuts use up an index as well, so the part
    // after the offcut is 3 and not 2.
    EXPECT_EQ("1 ", labelOf(*control.pieceItem(0)));
    EXPECT_EQ("W ", labelOf(*control.pieceItem(1)));
    EXPECT_EQ("3 ", labelOf(*control.pieceItem(2)));
    const double s = 570.0 / 2440.0;
    // The rectangle is drawn one unit inside the true outline on every side: 10 + 1, 0 + 1, and 2
    // less in both directions. Neighbouring pieces stay visibly apart this way.
    EXPECT_EQ(QRectF(11, 1, 600 * s - 2, 400 * s - 2), control.pieceItem(0)->rect());
    EXPECT_EQ(0, control.pieceItem(0)->data(0).toInt());

    // Offcuts: no fill, not selectable, no dimension texts.
    const BoardGraphicsItem& offcut = *control.pieceItem(1);
    EXPECT_EQ(Qt::NoBrush, offcut.brush().style());
    EXPECT_FALSE(offcut.flags() & QGraphicsItem::ItemIsSelectable);
    EXPECT_TRUE(control.pieceItem(0)->flags() & QGraphicsItem::ItemIsSelectable);
}

TEST(CuttingLayoutDrawingControl, DimensionTextsMeasureFromTheSheetsBottomAndGiveWayToEarlierOnes)
{
    CuttingLayoutDrawingControl control;
    control.setShowDimensions(true);
    control.drawSheet(2440, 1220, nullptr);
    control.addPiece(part(0, 0, 600, 400));
    EXPECT_EQ("(1) 600 x 400", labelOf(*control.pieceItem(0)));
    // Left edge, right edge, then top and bottom edge measured up from the bottom of the sheet:
    // 1220 - 0 = 1220 and 1220 - 400 = 820. In the piece itself y grows downwards.
    EXPECT_EQ((QStringList{"0", "600", "1220", "820"}), dimensionTexts(*control.pieceItem(0)));
    // Six axis lines with dimensions on.
    int axes = 0;
    for (QGraphicsItem* item : control.scene()->items())
        axes += item->zValue() == -30 ? 1 : 0;
    EXPECT_EQ(6, axes);

    // The next part below the first: its texts for 0, 600 and 820 would sit on the first's.
    control.addPiece(part(0, 400, 600, 400));
    // This part spans 0 to 600 across and 820 to 420 in height. The first part already shows 0,
    // 600 and 820 in those places, so only 420 is new.
    const QStringList second = dimensionTexts(*control.pieceItem(1));
    EXPECT_EQ((QStringList{"", "", "", "420"}), second);
    // Its extension lines to the emptied texts stop at the sheet's bottom edge.
    const double bottom = 1220 * control.scale();
    const QList<QLineF> lines = extensionLines(*control.pieceItem(1));
    ASSERT_EQ(4, lines.size());
    EXPECT_DOUBLE_EQ(bottom, lines[0].y2());
    EXPECT_DOUBLE_EQ(bottom, lines[2].y2());
    EXPECT_DOUBLE_EQ(10.0, lines[3].x2()) << "stops at the sheet's left edge";
    EXPECT_DOUBLE_EQ(0.0, lines[1].x2());
    EXPECT_DOUBLE_EQ(0.0, extensionLines(*control.pieceItem(0))[3].x2()) << "reach 10 to a shown text";

    control.addPiece(waste(600, 0, 1840, 1220));
    EXPECT_EQ("(W) 1840 x 1220", labelOf(*control.pieceItem(2)));
    EXPECT_TRUE(dimensionTexts(*control.pieceItem(2)).isEmpty());
}

TEST(CuttingLayoutDrawingControl, SelectionFollowsPickingAndHoverAndIgnoresOffcuts)
{
    CuttingLayoutDrawingControl control;
    control.drawSheet(2440, 1220, nullptr);
    control.addPiece(part(0, 0, 600, 400));
    control.addPiece(part(600, 0, 600, 400));
    control.addPiece(waste(1200, 0, 1240, 1220));
    QSignalSpy spy(&control, &CuttingLayoutDrawingControl::selectedPieceChanged);

    control.SelectPiece(1);
    EXPECT_EQ(1, control.selected());
    EXPECT_TRUE(control.pieceItem(1)->isSelected());
    EXPECT_EQ(QColor(190, 125, 10, 155), control.pieceItem(1)->brush().color());

    // -1 is the usual way to select nothing, 3 is the first index past the three pieces, and 7
    // lies well beyond. Piece 1 is selected again before each, so there is a selection to take
    // away.
    for (const int outside : {-1, 3, 7})
    {
        control.SelectPiece(1);
        control.SelectPiece(outside);
        EXPECT_EQ(-1, control.selected()) << outside;
        EXPECT_FALSE(control.pieceItem(1)->isSelected());
        EXPECT_EQ(QColor(225, 181, 95, 155), control.pieceItem(1)->brush().color());
    }

    // Picking with the mouse selects in the scene; the control follows and reports the index.
    spy.clear();
    control.pieceItem(0)->setSelected(true);
    EXPECT_EQ(0, control.selected());
    // Only the last report counts here; how many signals a pick sends is left open.
    ASSERT_FALSE(spy.isEmpty());
    EXPECT_EQ(0, spy.last().at(0).toInt());

    // Hover: a part highlights and is reported; leaving reports -1; an offcut does not react.
    control.SelectPiece(-1);
    spy.clear();
    // The hover events are made by hand and sent through the scene, so the test needs neither a
    // view nor a real mouse position.
    QGraphicsSceneHoverEvent enter(QEvent::GraphicsSceneHoverEnter);
    QGraphicsSceneHoverEvent leave(QEvent::GraphicsSceneHoverLeave);
    control.scene()->sendEvent(control.pieceItem(1), &enter);
    EXPECT_EQ(1, control.selected());
    EXPECT_EQ(1, spy.last().at(0).toInt());
    control.scene()->sendEvent(control.pieceItem(1), &leave);
    EXPECT_EQ(-1, control.selected());
    EXPECT_EQ(-1, spy.last().at(0).toInt());
    spy.clear();
    control.scene()->sendEvent(control.pieceItem(2), &enter);
    EXPECT_TRUE(spy.isEmpty());
    EXPECT_EQ(Qt::NoBrush, control.pieceItem(2)->brush().style());

    // Clearing with a selection reports -1 and empties the drawing.
    control.SelectPiece(0);
    // Emptied after the selection, so that the -1 found below can come only from clear().
    spy.clear();
    control.clear();
    EXPECT_EQ(0, control.pieceCount());
    EXPECT_EQ(-1, control.selected());
    ASSERT_FALSE(spy.isEmpty());
    EXPECT_EQ(-1, spy.last().at(0).toInt());
}

TEST(CuttingLayoutDrawingControl, KeepsTheFramingBetweenSheetsWithoutDimensionsAndGrowsItForATallerSheet)
{
    CuttingLayoutDrawingControl control;
    control.drawSheet(2440, 1220, nullptr);
    control.addPiece(part(0, 0, 2440, 1220));
    const QRectF first = control.scene()->sceneRect();
    control.clear();
    // 2000 x 1000 has the same 2 to 1 shape, so it is scaled by 570 / 2000 to the same 570 x 285.
    control.drawSheet(2000, 1000, nullptr); // a smaller sheet, drawn in the same frame
    EXPECT_EQ(first, control.scene()->sceneRect());
    control.clear();
    // Here the height limits the scale: 325 / 2440 is about 0.133, less than the 570 / 1220 the
    // width would allow.
    control.drawSheet(1220, 2440, nullptr); // a portrait sheet: 162.5 x 325, taller than the frame
    const QRectF grown = control.scene()->sceneRect();
    EXPECT_TRUE(grown.contains(first));
    EXPECT_TRUE(grown.contains(QRectF(10, 0, 1220 * 325.0 / 2440, 325)));
    control.clear();
    control.drawSheet(2440, 1220, nullptr); // and the grown frame stays for the next sheet
    EXPECT_EQ(grown, control.scene()->sceneRect());
}

TEST(CuttingLayoutDrawingControl, TheSheetIsFilledWithItsTextureTurnedAndWireframeDrawsWithout)
{
    CTexture texture;
    // Wider than high on purpose, so that the turn by 90 degrees can be read from the size of the
    // fill.
    auto* picture = new QPixmap(40, 10);
    picture->fill(Qt::darkYellow);
    texture.setImage(picture);
    CuttingLayoutDrawingControl control;
    control.drawSheet(2440, 1220, &texture);
    const QBrush fill = sheetItem(*control.scene())->brush();
    EXPECT_EQ(Qt::TexturePattern, fill.style());
    EXPECT_EQ(QSize(10, 40), fill.texture().size()) << "turned by 90 degrees";

    // The sheet and its pieces take their colours when they are drawn, so the mode is changed on
    // an empty drawing and both are drawn again.
    control.clear();
    control.setWireframe(true);
    control.drawSheet(2440, 1220, &texture);
    control.addPiece(part(0, 0, 600, 400));
    EXPECT_EQ(Qt::NoBrush, sheetItem(*control.scene())->brush().style());
    EXPECT_EQ(QColor(Qt::black), sheetItem(*control.scene())->pen().color());
    EXPECT_EQ(QColor(Qt::white), control.pieceItem(0)->brush().color());
    EXPECT_EQ(QColor(Qt::black), control.pieceItem(0)->pen().color());

    control.setWireframe(false);
    control.clear();
    control.drawSheet(2440, 1220, nullptr);
    control.addPiece(part(0, 0, 600, 400));
    EXPECT_EQ(QColor(225, 181, 95, 155), control.pieceItem(0)->brush().color());
    EXPECT_EQ(QColor(5, 37, 175, 255), control.pieceItem(0)->pen().color());
}

TEST(CuttingLayoutDrawingControl, ASheetWithoutExtentDrawsNothingAndStillCountsItsPieces)
{
    CuttingLayoutDrawingControl control;
    control.setShowDimensions(true);
    // A length of 0 gives no scale to divide by, so no sheet item is made. Pieces still get their
    // index, which keeps the numbering in step with the caller's list.
    control.drawSheet(0, 1220, nullptr);
    EXPECT_EQ(nullptr, sheetItem(*control.scene()));
    EXPECT_EQ(0, control.addPiece(part(0, 0, 600, 400)));
    EXPECT_TRUE(dimensionTexts(*control.pieceItem(0)).isEmpty());
    EXPECT_FALSE(control.renderToPixmap().isNull());
}

TEST(CuttingLayoutDrawingControl, LabelsAreDrawnInsideTheirPartsAtAnyScaleAndTheToolTipsKeepThem)
{
    CuttingLayoutDrawingControl control;
    control.setShowDimensions(true);
    control.drawSheet(2440, 1220, nullptr);
    control.addPiece(part(0, 0, 1200, 600));
    control.addPiece(part(1200, 0, 30, 30));
    // The cast gives the last return the same pointer type as the one in the loop; a lambda
    // without a stated return type needs both to agree.
    auto label = [&](int index)
    {
        for (QGraphicsItem* child : control.pieceItem(index)->childItems())
            if (auto* text = dynamic_cast<LayoutTextItem*>(child); text && text->font().pointSize() != 8)
                return text;
        return static_cast<LayoutTextItem*>(nullptr);
    };
    ASSERT_NE(nullptr, label(0));
    ASSERT_NE(nullptr, label(1));
    EXPECT_EQ("(2) 30 x 30", control.pieceItem(1)->toolTip().toStdString());
    // Height of the text at its font size, the height it should have on screen from scale 1
    // upwards.
    const double natural = label(0)->boundingRect().height();
    for (const double scale : {0.5, 1.0, 3.0, 10.0})
    {
        for (int i : {0, 1})
        {
            const QRectF drawn = label(i)->drawnSceneRect(scale);
            EXPECT_TRUE(drawn.isNull() || control.pieceItem(i)->rect().adjusted(-1, -1, 1, 1).contains(drawn))
                << scale << " " << i;
        }
        // The large part's label: never larger on screen than its font, never too small to read.
        const QRectF big = label(0)->drawnSceneRect(scale);
        if (scale >= 1.0)
        {
            ASSERT_FALSE(big.isNull()) << scale;
            // The height in the scene shrinks as the zoom grows, so height times scale stays the
            // same: at scale 10 the text takes a tenth of its natural height in the scene.
            EXPECT_NEAR(natural, big.height() * scale, 0.01) << scale;
        }
        else
            EXPECT_TRUE(big.isNull() || big.height() * scale >= LayoutTextItem::kSmallestReadable);
    }
    // 30 x 570 / 2440 is about 7, less 2 for the inset, so the part is some 5 pixels wide at scale
    // 1 and some 50 at scale 10.
    EXPECT_TRUE(label(1)->drawnSceneRect(1.0).isNull()) << "too small to read in a 30 mm part";
    EXPECT_FALSE(label(1)->drawnSceneRect(10.0).isNull()) << "readable once zoomed in";
}
