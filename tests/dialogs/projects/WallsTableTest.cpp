// The walls dialog's table, point editor and plan on the offscreen platform.
#include "dialogs/projects/CInsertWallsDialog.h"
#include "dialogs/projects/CInsertWallsDialogDelegate.h"
#include "dialogs/projects/TableCellHelpers.h"
#include "dialogs/projects/WallTableEditWidget.h"
#include "model/CWall.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
QTableWidget* tableOf(CInsertWallsDialog& dialog)
{
    return dialog.findChild<QTableWidget*>(QStringLiteral("wallsTableWidget"));
}

QPushButton* buttonOf(CInsertWallsDialog& dialog, const char* name)
{
    return dialog.findChild<QPushButton*>(QLatin1String(name));
}

// The walls drawn on the plan: the red lines.
QList<QLineF> wallLines(CInsertWallsDialog& dialog)
{
    // Filled in the scene's stacking order, not in the order of the table rows. The tests
    // therefore compare the number of lines, and the geometry only when there is a single line.
    QList<QLineF> lines;
    for (QGraphicsItem* item :
         dialog.findChild<QGraphicsView*>(QStringLiteral("graphicsView"))->scene()->items())
        if (auto* line = dynamic_cast<QGraphicsLineItem*>(item); line && line->pen().color() == Qt::red)
            lines << line->line();
    return lines;
}

// A cell that has no item yet counts as an empty text, so a row can be compared as a whole.
QStringList rowTexts(QTableWidget* table, int row)
{
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        texts << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return texts;
}
} // namespace

// Mended: coordinates were cut to whole numbers, so an unchanged accepted dialog moved the wall.
TEST(WallsTable, StoredWallsKeepTheirFractions)
{
    CWall wall;
    wall.setName("North");
    wall.setStartWidth(12.9);
    // Lies outside the floor, whose depth runs from 0 to 190. Loading must keep it as stored and
    // not pull it inside.
    wall.setStartDepth(-3.7);
    wall.setEndWidth(250);
    wall.setEndDepth(40);
    CInsertWallsDialog dialog(380, 190, 240);
    dialog.loadWalls({&wall});
    EXPECT_EQ((QStringList{"North", "12.9 / -3.7", "250 / 40", ""}), rowTexts(tableOf(dialog), 0));
    EXPECT_DOUBLE_EQ(12.9, dialog.getWallStartWidth(0));
    EXPECT_DOUBLE_EQ(-3.7, dialog.getWallStartDepth(0));
    // Only row 0 exists. Past the last row, a coordinate reads as -1 and a name as empty, without
    // an error.
    EXPECT_DOUBLE_EQ(-1, dialog.getWallEndDepth(1));
    EXPECT_TRUE(dialog.getWallName(3).isEmpty());
    EXPECT_EQ(1, wallLines(dialog).size());
}

TEST(WallsTable, ThePlanScalesEachAxisToTheFloorSquare)
{
    CInsertWallsDialog dialog(380, 190, 240);
    // The floor fills the square from 10 to 200 in both directions, with depth growing upwards.
    // Width 380 maps at 190 / 380 = 0.5 per unit to x = 10 + 190 = 200, and depth 0 lies at the
    // bottom, y = 200. Width 190 and depth 95 give 10 + 95 and 200 - 95, both 105.
    EXPECT_EQ(QPointF(200, 200), dialog.mapToPreview(380, 0));
    EXPECT_EQ(QPointF(10, 10), dialog.mapToPreview(0, 190));
    EXPECT_EQ(QPointF(105, 105), dialog.mapToPreview(190, 95));
}

TEST(WallsTable, AddedWallsAreDrawnOnceTheirPointIsSetAndOnlyOnce)
{
    CInsertWallsDialog dialog(380, 190, 240);
    QTest::mouseClick(buttonOf(dialog, "addWallButton"), Qt::LeftButton);
    QApplication::processEvents();
    QTableWidget* table = tableOf(dialog);
    ASSERT_EQ(1, table->rowCount());
    EXPECT_EQ((QStringList{"", "0 / 0", "0 / 0", ""}), rowTexts(table, 0));
    // Start and end are both 0 / 0, and a wall without length gets no line.
    EXPECT_TRUE(wallLines(dialog).isEmpty());
    // Changing the item's text is enough: the dialog reads the point and redraws the plan with no
    // further call.
    table->item(0, 1)->setText(QStringLiteral("100 / 0"));
    ASSERT_EQ(1, wallLines(dialog).size());
    EXPECT_EQ(QLineF(dialog.mapToPreview(100, 0), dialog.mapToPreview(0, 0)), wallLines(dialog).front());
    table->item(0, 2)->setText(QStringLiteral("100 / 150"));
    // Moving the end point replaces the wall's line; a second one would mean the old line was left
    // behind.
    EXPECT_EQ(1, wallLines(dialog).size());
    // Text that is not two numbers leaves the wall as it was.
    table->item(0, 2)->setText(QStringLiteral("abc / 3"));
    // The 3 is a valid number but is dropped together with abc: a point is taken whole or not at
    // all, so the depth stays 150.
    EXPECT_DOUBLE_EQ(150, dialog.getWallEndDepth(0));
    table->item(0, 0)->setText(QStringLiteral("East"));
    EXPECT_EQ(QStringLiteral("East"), dialog.getWallName(0));
}

TEST(WallsTable, DeleteRemovesTheSelectedRowsAndSelectsTheNextOne)
{
    CInsertWallsDialog dialog(500, 500, 240);
    for (int i = 0; i < 5; ++i)
        dialog.addWallRow(QStringLiteral("W%1").arg(i), QString(), i, 0, i, 10);
    QTableWidget* table = tableOf(dialog);
    QPushButton* remove = buttonOf(dialog, "deleteWallButton");
    EXPECT_FALSE(remove->isEnabled());
    QItemSelectionModel* selection = table->selectionModel();
    selection->select(table->model()->index(1, 0), QItemSelectionModel::Select);
    selection->select(table->model()->index(3, 0), QItemSelectionModel::Select);
    // A second cell of row 3, so two selected cells name the same row, which must still be removed
    // only once.
    selection->select(table->model()->index(3, 2), QItemSelectionModel::Select);
    EXPECT_TRUE(remove->isEnabled());
    QTest::mouseClick(remove, Qt::LeftButton);
    ASSERT_EQ(3, table->rowCount());
    // Removing row 1 first would move W3 up to row 2, so a deletion going by the old row numbers
    // would take W4 in its place. W0, W2 and W4 show that the right rows went.
    EXPECT_EQ((QStringList{"W0", "W2", "W4"}),
              (QStringList{dialog.getWallName(0), dialog.getWallName(1), dialog.getWallName(2)}));
    EXPECT_EQ(3, wallLines(dialog).size());
    ASSERT_FALSE(selection->selectedRows().isEmpty());
    // Row 1 is where the first deleted wall stood and now holds W2. selectedRows() lists a row
    // only when all its columns are selected, so the whole row is selected, not just one cell.
    EXPECT_EQ(1, selection->selectedRows().front().row());

    // The last rows go one by one; the button goes grey with the selection.
    while (table->rowCount() > 0)
    {
        // Selects one cell, which is enough for the button to delete its row. The loop ends only
        // if every click removes a row.
        selection->select(table->model()->index(0, 1), QItemSelectionModel::ClearAndSelect);
        QTest::mouseClick(remove, Qt::LeftButton);
    }
    EXPECT_FALSE(selection->hasSelection());
    EXPECT_FALSE(remove->isEnabled());
    EXPECT_EQ(0, dialog.getWallCount());
}

TEST(WallsTable, RowKeysAreNeverReused)
{
    CInsertWallsDialog dialog(500, 500, 240);
    QTableWidget* table = tableOf(dialog);
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(buttonOf(dialog, "addWallButton"), Qt::LeftButton);
    table->selectionModel()->select(table->model()->index(1, 1), QItemSelectionModel::Select);
    QTest::mouseClick(buttonOf(dialog, "deleteWallButton"), Qt::LeftButton);
    QTest::mouseClick(buttonOf(dialog, "addWallButton"), Qt::LeftButton);
    // The three added rows get the keys 0, 1 and 2. Removing the middle one leaves 0 and 2, and
    // the next row gets 3. A key taken from the row count would be 2 again and clash with the row
    // that still has it.
    EXPECT_EQ(3, getTableCellData(table, 2, 0));
    // Read from the last column: the key is stored there as well as in column 0, and it stays with
    // its row when the row moves up.
    EXPECT_EQ(2, getTableCellData(table, 1, 3));
}

TEST(WallsTable, ThePointEditorShowsAndWritesTheCellWithinTheProject)
{
    // The largest width and depth that the editor accepts.
    CInsertWallsDialogDelegate delegate(300, 200);
    QStandardItemModel model(1, 3);
    QWidget parent;
    struct Case
    {
        QString text;
        double width, depth;
        QString written;
    };
    // Each case gives the cell text, the values the editor shows and the text it writes back. For
    // 350 / -5 the width is cut to 300 and the depth raised to 0; text that is not a point starts
    // the editor at 0 / 0.
    const Case cases[] = {
        {"120 / 45", 120, 45, "120 / 45"},
        {"350 / -5", 300, 0, "300 / 0"},
        {"12.5 / 7.25", 12.5, 7.25, "12.5 / 7.25"},
        {"no slash", 0, 0, "0 / 0"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.text.toStdString());
        const QModelIndex index = model.index(0, 1);
        model.setData(index, test.text);
        QWidget* editor = delegate.createEditor(&parent, QStyleOptionViewItem(), index);
        auto* point = qobject_cast<WallTableEditWidget*>(editor);
        ASSERT_NE(nullptr, point);
        delegate.setEditorData(editor, index);
        EXPECT_DOUBLE_EQ(test.width, point->widthValue());
        EXPECT_DOUBLE_EQ(test.depth, point->depthValue());
        delegate.setModelData(editor, &model, index);
        EXPECT_EQ(test.written, model.data(index).toString());
        // Deleted in each round, or the editors would pile up under parent until the test ends.
        delete editor;
    }
}

TEST(WallsTable, PointCellsArePaintedAsTwoFramedNumbers)
{
    CInsertWallsDialogDelegate delegate(300, 200);
    QStandardItemModel model(1, 3);
    model.setData(model.index(0, 1), QStringLiteral("120 / 45"));
    QImage image(110, 24, QImage::Format_RGB32);
    image.fill(Qt::white);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 110, 24);
    option.state = QStyle::State_Selected;
    option.palette.setColor(QPalette::Highlight, Qt::yellow);
    {
        // The painter lives in its own block, so it has finished with the image before the pixels
        // are read.
        QPainter painter(&image);
        painter.setPen(Qt::black);
        delegate.paint(&painter, option, model.index(0, 1));
    }
    // Boxes 49 wide from x = 3 and x = 57, on the highlight.
    EXPECT_EQ(QColor(Qt::black).rgb(), image.pixel(3, 12));
    EXPECT_EQ(QColor(Qt::black).rgb(), image.pixel(57, 12));
    // x = 1 lies left of the first box, and x = 54 lies in the gap between its end at 3 + 49 = 52
    // and the second box at 57. Row 12 is half the cell's height, away from the top and bottom
    // edges of the frames.
    EXPECT_EQ(QColor(Qt::yellow).rgb(), image.pixel(1, 12));
    EXPECT_EQ(QColor(Qt::yellow).rgb(), image.pixel(54, 12));
}

TEST(WallsTable, OkTakesAPointEditorThatIsStillOpen)
{
    CInsertWallsDialog dialog(500, 500, 240);
    dialog.addWallRow(QStringLiteral("W"), QString(), 10, 20, 30, 40);
    dialog.show();
    QTableWidget* table = tableOf(dialog);
    const QModelIndex cell = table->model()->index(0, 2);
    table->setCurrentIndex(cell);
    table->edit(cell);
    // The table returns a widget for this cell only while its editor is open.
    auto* editor = qobject_cast<WallTableEditWidget*>(table->indexWidget(cell));
    ASSERT_NE(nullptr, editor);
    editor->setWidthValue(77.5);
    editor->setDepthValue(88);
    // The two numbers are still only in the editor. accept() has to commit it before closing, or
    // the wall would keep its old end at 30 / 40.
    dialog.accept();
    EXPECT_EQ(QDialog::Accepted, dialog.result());
    EXPECT_DOUBLE_EQ(77.5, dialog.getWallEndWidth(0));
    EXPECT_DOUBLE_EQ(88, dialog.getWallEndDepth(0));
}

namespace
{
// Keys as the user types them: to whatever widget has the focus at the time.
void type(const QString& text)
{
    QTest::keyClicks(QApplication::focusWidget(), text);
}

// Goes to the focus widget, so a Tab or Return that moves the focus decides where the next keys
// land. Some widget must have the focus, which is why the typing tests wait for an active window
// first.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

void doubleClickCell(QTableWidget* table, int row, int column)
{
    // A double-click as the window system delivers it: a click, then the second press as a double-click.
    const QRect cell = table->visualRect(table->model()->index(row, column));
    // visualRect() gives viewport coordinates, so the clicks go to the viewport and not to the
    // table itself.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}
} // namespace

// Mended: the point editor left the typing to the dialog: Tab jumped out of the table to "Height" and
// Return pressed OK with the wall still at 0 / 0.
TEST(WallsTable, ThePointEditorTakesTypedNumbersWithTabAndReturn)
{
    // The floor is large enough for the typed 3600 and 4200, which the editor would otherwise cut
    // to the project's size.
    CInsertWallsDialog dialog(3600, 4200, 2500);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTest::mouseClick(buttonOf(dialog, "addWallButton"), Qt::LeftButton);
    QApplication::processEvents();
    QTableWidget* table = tableOf(dialog);

    // Double-click Start Point, 0, Tab, 4200, Return: the cell holds the point, the dialog stays.
    doubleClickCell(table, 0, 1);
    auto* editor = qobject_cast<WallTableEditWidget*>(table->indexWidget(table->model()->index(0, 1)));
    ASSERT_NE(nullptr, editor);
    ASSERT_TRUE(editor->isAncestorOf(QApplication::focusWidget())) << "typing goes to the editor";
    type(QStringLiteral("0"));
    press(Qt::Key_Tab);
    ASSERT_TRUE(editor->isAncestorOf(QApplication::focusWidget())) << "Tab stays between the numbers";
    type(QStringLiteral("4200"));
    press(Qt::Key_Return);
    // Gives events queued by Return time to run, so that a dialog about to close would have done
    // so before the check.
    QTest::qWait(20);
    EXPECT_TRUE(dialog.isVisible()) << "Return commits the cell, not the dialog";
    EXPECT_EQ(QStringLiteral("0 / 4200"), table->item(0, 1)->text());
    EXPECT_DOUBLE_EQ(0, dialog.getWallStartWidth(0));
    EXPECT_DOUBLE_EQ(4200, dialog.getWallStartDepth(0));
    EXPECT_EQ(nullptr, table->indexWidget(table->model()->index(0, 1))) << "the editor is closed";

    // End Point: 3600, Tab, 4200, Shift+Tab back to the width and 3500 over it; OK takes the open editor.
    doubleClickCell(table, 0, 2);
    type(QStringLiteral("3600"));
    press(Qt::Key_Tab);
    type(QStringLiteral("4200"));
    press(Qt::Key_Tab, Qt::ShiftModifier);
    // Typed over the 3600 already there. The width ends as 3500, so coming back to a number makes
    // new digits replace it and not follow it.
    type(QStringLiteral("3500"));
    EXPECT_TRUE(dialog.isVisible());
    // Clicks the real button while the editor is open, so the end point must be committed on the
    // way to accept().
    QTest::mouseClick(
        dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok),
        Qt::LeftButton);
    EXPECT_EQ(QDialog::Accepted, dialog.result());
    EXPECT_DOUBLE_EQ(3500, dialog.getWallEndWidth(0));
    EXPECT_DOUBLE_EQ(4200, dialog.getWallEndDepth(0));
    EXPECT_DOUBLE_EQ(4200, dialog.getWallStartDepth(0));
}

// Tab past the depth commits the cell and opens the next cell of the table; Escape drops that edit.
TEST(WallsTable, TabPastTheDepthCommitsAndEscapeDropsTheEdit)
{
    CInsertWallsDialog dialog(3600, 4200, 2500);
    dialog.addWallRow(QStringLiteral("North"), QString(), 0, 4200, 3600, 4200);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTableWidget* table = tableOf(dialog);
    doubleClickCell(table, 0, 1);
    type(QStringLiteral("100"));
    press(Qt::Key_Tab);
    type(QStringLiteral("4100"));
    press(Qt::Key_Tab);
    // The first Tab only moved from width to depth; this second one leaves the editor and writes
    // both numbers as one point.
    EXPECT_EQ(QStringLiteral("100 / 4100"), table->item(0, 1)->text());
    // The next cell, End Point, is open for typing: 5, Escape.
    EXPECT_EQ(table->model()->index(0, 2), table->currentIndex());
    auto* next = qobject_cast<WallTableEditWidget*>(table->indexWidget(table->model()->index(0, 2)));
    ASSERT_NE(nullptr, next);
    ASSERT_TRUE(next->isAncestorOf(QApplication::focusWidget()));
    type(QStringLiteral("5"));
    press(Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible()) << "Escape closes the editor, not the dialog";
    // The typed 5 is gone and the old end point stands, while the start point committed by Tab is
    // a separate edit.
    EXPECT_EQ(QStringLiteral("3600 / 4200"), table->item(0, 2)->text());
    EXPECT_DOUBLE_EQ(3600, dialog.getWallEndWidth(0));
}
