// The cell builders of the standard-item tables, the keyed cells of plain tables and the sortable table.
#include "codes/KindValue.h"
#include "dialogs/projects/TableCellHelpers.h"
#include "dialogs/projects/TableItemBuilders.h"
#include "materialtables/EnumerationTexts.h"
#include "materialtables/TWTableWidget.h"

#include <QStandardItem>
#include <QStandardItemModel>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <stdexcept>

// Checks the builders that fill a standard-item table with typed cells, the helpers that keep an
// integer key beside a cell's text in a plain table, and the texts for units and project status.
// The builders store the shown text and a sort value separately, so a column can show 03/04/2026
// or 1.23457e+06 and still sort by date or number. Each row is inserted before its cells are
// built.
TEST(TableItemBuildersTest, CellsShowTheirTextAndSortByValue)
{
    TWTableWidget table;
    table.setHeaderLabels({QStringLiteral("Date"), QStringLiteral("Number"), QStringLiteral("Text"),
                           QStringLiteral("Picture")});
    // As text, 12/31/2025 would sort last; as a date it comes first. In the same way, 1.23457e+06
    // would sort before 2400 as text but comes last as a number.
    const QDate dates[] = {QDate(2026, 3, 4), QDate(2025, 12, 31), QDate(2026, 1, 2)};
    const double numbers[] = {2400, 0.5, 1234567};
    for (int row = 0; row < 3; ++row)
    {
        insertModelRow(&table, row);
        makeReadOnlyDateItem(&table, row, 0, dates[row], row + 10);
        makeReadOnlyNumberItem(&table, row, 1, numbers[row], row + 10);
        makeReadOnlyTextItem(&table, row, 2, QStringLiteral("Beta%1").arg(row), row + 10);
    }
    QStandardItem* picture = makeReadOnlyPixmapItem(&table, 0, 3, nullptr, 10);
    QStandardItemModel* model = table.standardModel();
    EXPECT_EQ(model->item(0, 0)->text(), QStringLiteral("03/04/2026"));
    EXPECT_EQ(model->item(0, 1)->text(), QStringLiteral("2400"));
    EXPECT_EQ(model->item(1, 1)->text(), QStringLiteral("0.5"));
    EXPECT_EQ(model->item(2, 1)->text(), QStringLiteral("1.23457e+06"));
    // The sort value is the text in lower case, so capitals do not affect the order while the cell
    // still shows Beta0.
    EXPECT_EQ(model->item(0, 2)->data(TWTableWidget::SortRole).toString(), QStringLiteral("beta0"));
    EXPECT_TRUE(picture->text().isEmpty());
    EXPECT_EQ(picture->data(Qt::UserRole).toInt(), 10);
    EXPECT_EQ(model->item(0, 0)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    EXPECT_TRUE(makeNumberItem(&table, 0, 4, 1, 1)->flags() & Qt::ItemIsEditable);

    table.sortByColumn(0, Qt::AscendingOrder);
    EXPECT_EQ(model->item(0, 0)->text(), QStringLiteral("12/31/2025"));
    EXPECT_EQ(model->item(2, 0)->text(), QStringLiteral("03/04/2026"));
    table.sortByColumn(1, Qt::AscendingOrder);
    EXPECT_EQ(model->item(0, 1)->text(), QStringLiteral("0.5"));
    EXPECT_EQ(model->item(2, 1)->text(), QStringLiteral("1.23457e+06"));
    table.clearRows();
    EXPECT_EQ(table.rowCount(), 0);
}

TEST(TableCellHelpersTest, KeysBesideTheText)
{
    QTableWidget table(3, 2);
    EXPECT_EQ(appendTableRow(&table), 3);
    EXPECT_EQ(table.rowCount(), 4);
    // A cell without an item reads as key 0, so a stored key of 0 cannot be told from a missing
    // one.
    EXPECT_EQ(getTableCellData(&table, 3, 0), 0);
    setTableCellItem(&table, 3, 0, QStringLiteral("0 / 0"), 7);
    EXPECT_EQ(table.item(3, 0)->text(), QStringLiteral("0 / 0"));
    EXPECT_EQ(getTableCellData(&table, 3, 0), 7);
    // The same text with another key: the key must be replaced even though the visible cell does
    // not change.
    setTableCellItem(&table, 3, 0, QStringLiteral("0 / 0"), 8);
    EXPECT_EQ(getTableCellData(&table, 3, 0), 8);
    setTableCellItem(&table, 3, 1, 12.5, 1);
    EXPECT_EQ(table.item(3, 1)->text(), QStringLiteral("12.5"));
    // The number itself is kept one role above Qt::UserRole, so it need not be parsed back from
    // the text.
    EXPECT_EQ(table.item(3, 1)->data(Qt::UserRole + 1).toDouble(), 12.5);
}

TEST(EnumerationTextsTest, UnitsAndStatus)
{
    EXPECT_EQ(unitsText(kindValue(Units::Metric)), QStringLiteral("Metric"));
    EXPECT_EQ(unitsText(kindValue(Units::Imperial)), QStringLiteral("Imperial"));
    EXPECT_EQ(projectStatusText(kindValue(ProjectStatus::Proposed)), QStringLiteral("Proposed"));
    EXPECT_EQ(projectStatusText(kindValue(ProjectStatus::Accepted)), QStringLiteral("Accepted"));
    // A value without a text throws, above the range as well as below it, and does not come back
    // as an empty string.
    EXPECT_THROW(unitsText(2), std::out_of_range);
    EXPECT_THROW(projectStatusText(-1), std::out_of_range);
}
