// The report table and tree widgets: captions, CSV rows, text styles, zoom and the rebuild from a
// grouped tree.
#include "reporting/ui/ReportingTreeWidget.h"
#include "reporting/ui/reporting_table_widget.h"

#include <gtest/gtest.h>

using reporting::reporting_table_widget;

namespace
{
// A table with "#", "Assembly" and "Part Name" and the rows given.
void fill(reporting_table_widget& table, const QList<QStringList>& rows)
{
    // Columns and captions come first, because setting a caption drops the value rows.
    table.setColumnCount(3);
    table.setHeaderColumns({"#", "Assembly", "Part Name"});
    // Row 0 is the caption row, so record r goes into row r + 1. No row count is set: setCell()
    // adds the rows it needs.
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows.at(r).size(); ++c)
            table.setCell(r + 1, c, rows.at(r).at(c), Qt::white);
}
} // namespace

TEST(ReportTable, CaptionRowIsStyledAndSettingACaptionDropsTheValueRows)
{
    reporting_table_widget table;
    fill(table, {{"1", "Base", "Side"}, {"2", "Base", "Top"}});
    EXPECT_EQ(table.rowCount(), 3);
    // The widget's own header only counts the columns from 1; the captions are in row 0.
    EXPECT_EQ(table.horizontalHeaderItem(2)->text(), "3");
    EXPECT_TRUE(table.item(0, 1)->font().bold());
    EXPECT_EQ(table.item(0, 1)->background().color(), QColor(Qt::lightGray));
    // Enabled and nothing else, so a value cell can be neither selected nor edited.
    EXPECT_EQ(table.item(1, 1)->flags(), Qt::ItemIsEnabled);

    // Even the caption that is already there drops the value rows: three rows become one.
    table.setHeaderColumn(1, "Assembly");
    EXPECT_EQ(table.rowCount(), 1);
}

TEST(ReportTable, CsvFieldsQuoteAndKeepFormulasAsText)
{
    struct Case
    {
        const char* cell;
        const char* field;
    };
    // A comma or a double quote puts the field in quotes, with inner quotes doubled. The
    // apostrophe for formulas comes first: "=1,2" becomes "'=1,2" and is then quoted as a whole. A
    // leading plus or minus gets no apostrophe when the whole text is a number.
    const Case cases[] = {
        {"plain", "plain"},
        {"12 1/2\"", "\"12 1/2\"\"\""},
        {"a,b", "\"a,b\""},
        {"two\nlines", "two\nlines"},
        {" padded ", " padded "},
        // A value that a spreadsheet program would run as a formula is written as text.
        {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
        {"+1+2", "'+1+2"},
        {"-A1", "'-A1"},
        {"@SUM(A1:A2)", "'@SUM(A1:A2)"},
        {"=1,2", "\"'=1,2\""},
        // Numbers stay numbers.
        {"-12.5", "-12.5"},
        {"+3", "+3"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reporting_table_widget::csvField(c.cell), c.field) << c.cell;
}

TEST(ReportTable, CsvRowSkipsCellsWithoutAnItem)
{
    reporting_table_widget table;
    fill(table, {{"1", "Base", "Side, left"}});
    EXPECT_EQ(table.rowToCsv(0), "#,Assembly,Part Name");
    EXPECT_EQ(table.rowToCsv(1), "1,Base,\"Side, left\"");
    // takeItem() hands the item to the caller, so it has to be deleted here.
    delete table.takeItem(1, 1);
    EXPECT_EQ(table.rowToCsv(1), "1,\"Side, left\"");
}

TEST(ReportTable, DominantColourNeedsMoreThanEightyPercent)
{
    reporting_table_widget table;
    table.setColumnCount(5);
    for (int c = 0; c < 5; ++c)
        table.setCell(1, c, "x", Qt::white);
    // Writing to row 1 also made row 0. Without it exactly five cells are left to count, so each
    // one is 20 percent.
    table.removeRow(0);
    ASSERT_EQ(table.rowCount(), 1);
    // Four blue cells and one green: 4 / 5 is 80 percent, and the rule asks for more. With no
    // dominant colour the answer is opaque black.
    for (int c = 0; c < 4; ++c)
        table.item(0, c)->setForeground(QColor(Qt::blue));
    table.item(0, 4)->setForeground(QColor(Qt::green));
    // Four of five is exactly 80 percent: not dominant.
    EXPECT_EQ(table.dominantTextColor({}), QColor(0, 0, 0, 255));
    table.item(0, 4)->setForeground(QColor(Qt::blue));
    EXPECT_EQ(table.dominantTextColor({}), QColor(Qt::blue));

    QFont font("Sans", 17);
    // A list of indexes limits the change to those cells, so the neighbour checked below keeps its
    // blue.
    table.applyTextStyle({table.model()->index(0, 2)}, font, Qt::red);
    EXPECT_EQ(table.item(0, 2)->font().pointSize(), 17);
    EXPECT_EQ(table.item(0, 1)->foreground().color(), QColor(Qt::blue));
    // An empty list stands for the whole table, here as well as in dominantFont() and
    // dominantTextColor().
    table.applyTextStyle({}, font, Qt::red);
    EXPECT_EQ(table.dominantFont({}).pointSize(), 17);
    EXPECT_EQ(table.dominantTextColor({}), QColor(Qt::red));
}

TEST(ReportTable, ZoomStopsAtOnePoint)
{
    reporting_table_widget table;
    fill(table, {{"1", "Base", "Side"}});
    QFont small = table.item(1, 1)->font();
    // The size goes from 2 to 1, stays at 1 on the second step down, and then grows to 1 + 3 = 4:
    // the step that had no effect is not made up for later.
    small.setPointSize(2);
    table.item(1, 1)->setFont(small);
    table.zoom(-1);
    EXPECT_EQ(table.item(1, 1)->font().pointSize(), 1);
    table.zoom(-1);
    EXPECT_EQ(table.item(1, 1)->font().pointSize(), 1);
    table.zoom(3);
    EXPECT_EQ(table.item(1, 1)->font().pointSize(), 4);
}

TEST(ReportTable, RebuildFromTreeKeepsShownRowsAndMarksCollapsedGroups)
{
    reporting_table_widget table;
    fill(table, {{"1", "Base", "Side"}, {"2", "Base", "Top"}, {"3", "Wall", "Door"}});
    ReportingTreeWidget tree;
    tree.fillFromTable(&table);
    // Filling makes every value row a top-level item; the caption row goes into the header item
    // instead.
    ASSERT_EQ(tree.topLevelItemCount(), 3);
    EXPECT_EQ(tree.headerItem()->text(2), "Part Name");
    // Group the second Base row under the first and collapse it.
    QTreeWidgetItem* head = tree.topLevelItem(0);
    // takeTopLevelItem() gives up the item and addChild() takes it over. "Wall" then moves from
    // index 2 to index 1.
    head->addChild(tree.takeTopLevelItem(1));
    tree.expandAll();
    head->setExpanded(false);
    // allItems() also counts what a collapsed group hides, and for one item it counts the item
    // itself: the head and its child make 2.
    EXPECT_EQ(tree.allItems().size(), 3);
    EXPECT_EQ(tree.allItems(head).size(), 2);

    // The caller picks the rows to show, here without the hidden "Top" row.
    QList<QTreeWidgetItem*> shown = {tree.topLevelItem(0), tree.topLevelItem(1)};
    table.rebuildFromTree(shown, tree.headerItem());
    // The rebuilt rows have to be renumbered: "Wall" was row 3 and becomes 2.
    table.renumberRows();
    ASSERT_EQ(table.rowCount(), 3);
    EXPECT_EQ(table.item(1, 2)->text(), "Side");
    EXPECT_EQ(table.item(2, 2)->text(), "Door");
    EXPECT_EQ(table.item(2, 0)->text(), "2");
    // Only the collapsed "Base" row is marked, by the index of its "#" cell.
    ASSERT_EQ(table.markedIndexes().size(), 1u);
    EXPECT_EQ(table.markedIndexes().front().row(), 1);
    EXPECT_EQ(table.markedIndexes().front().column(), 0);

    // The tree counts hidden rows too, so "Top" is 2 and "Wall" is 3, although "Wall" is 2 in the
    // table.
    tree.renumberRows();
    EXPECT_EQ(tree.topLevelItem(0)->child(0)->text(0), "2");
    EXPECT_EQ(tree.topLevelItem(1)->text(0), "3");
}
