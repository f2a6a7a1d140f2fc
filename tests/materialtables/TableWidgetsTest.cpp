#include "materialtables/TWTableWidget.h"
#include "materialtables/TableItems.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
class CountingTable : public TWTableWidget
{
  public:
    using TWTableWidget::TWTableWidget;
    void sortByColumn(int column, Qt::SortOrder order = Qt::AscendingOrder) override
    {
        ++calls;
        lastOrder = order;
        TWTableWidget::sortByColumn(column, order);
    }
    int calls = 0;
    Qt::SortOrder lastOrder = Qt::AscendingOrder;
};

void addRow(TWTableWidget& table, const QString& text, const QVariant& key)
{
    auto* item = new QStandardItem(text);
    item->setData(key, TWTableWidget::SortRole);
    table.standardModel()->appendRow(item);
}

QStringList column0(TWTableWidget& table)
{
    QStringList texts;
    for (int row = 0; row < table.rowCount(); ++row)
        texts << table.standardModel()->item(row, 0)->text();
    return texts;
}

TEST(TWTableWidget, HeaderClicksSortBySortKeysThroughTheOverridableSlotOnce)
{
    CountingTable table;
    table.resize(300, 200);
    table.show();
    addRow(table, QStringLiteral("b"), 2);
    addRow(table, QStringLiteral("c"), 1);
    addRow(table, QStringLiteral("a"), 3);
    table.horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    table.setSortingEnabled(true);
    table.setSortingEnabled(false);
    table.setSortingEnabled(true);
    EXPECT_EQ(column0(table), (QStringList{"c", "b", "a"}));
    table.calls = 0;
    table.horizontalHeader()->setSortIndicator(0, Qt::DescendingOrder);
    EXPECT_EQ(table.calls, 1);
    EXPECT_EQ(table.lastOrder, Qt::DescendingOrder);
    EXPECT_EQ(column0(table), (QStringList{"a", "b", "c"}));

    addRow(table, QStringLiteral("z"), 9);
    table.updateSorting();
    EXPECT_EQ(column0(table), (QStringList{"z", "a", "b", "c"}));
    table.setSortingEnabled(false);
    table.calls = 0;
    table.horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    EXPECT_EQ(table.calls, 0);
}

TEST(TWTableWidget, ClearRowsAndCellDataAndSelectionSignal)
{
    TWTableWidget table;
    table.clearRows();
    EXPECT_EQ(table.rowCount(), 0);
    addRow(table, QStringLiteral("a"), 1);
    EXPECT_TRUE(table.setCellData(0, 0, "text", Qt::DisplayRole));
    EXPECT_EQ(table.standardModel()->item(0, 0)->text(), QStringLiteral("text"));
    QSignalSpy spy(&table, &TWTableWidget::itemSelectionChanged);
    table.selectRow(0);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(table.getSelectedIndexes().size(), 1);
    table.clearRows();
    EXPECT_EQ(table.rowCount(), 0);
}

TEST(TableItems, ItemsCarryKeyAndValueAndReadOnlyItemsStaySelectable)
{
    QTableWidget table(2, 2);
    setTableHeader(&table, 1, 70, QStringLiteral("Width"));
    EXPECT_TRUE(table.horizontalHeaderItem(1)->font().bold());
    EXPECT_EQ(table.columnWidth(1), 70);

    QTableWidgetItem* number = createTableItem(&table, 0, 0, 25.0, QVariant(), 25.0);
    EXPECT_EQ(number->text(), QStringLiteral("25"));
    EXPECT_FALSE(number->data(Qt::UserRole).isValid());
    EXPECT_EQ(number->data(Qt::UserRole).toInt(), 0);
    EXPECT_TRUE(number->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(createTableItem(&table, 0, 1, 12.5, 7, 12.5)->text(), QStringLiteral("12.5"));

    QTableWidgetItem* readOnly = setReadOnlyTableItem(&table, 1, 0, QStringLiteral("Shelf"), 4);
    EXPECT_EQ(readOnly->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    EXPECT_EQ(readOnly->data(Qt::UserRole + 1).toString(), QStringLiteral("Shelf"));
    EXPECT_EQ(table.item(1, 0), readOnly);
    EXPECT_EQ(createTableItem(&table, 5, 0, 1, 1, 1), nullptr);
}
} // namespace
