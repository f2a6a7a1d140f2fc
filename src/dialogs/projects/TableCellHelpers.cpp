// Keyed cells of plain table widgets.
#include "TableCellHelpers.h"

#include "materialtables/TableItems.h"

#include <QTableWidget>

int appendTableRow(QTableWidget* table)
{
    const int row = table->rowCount();
    table->insertRow(row);
    return row;
}

QTableWidgetItem* setTableCellItem(QTableWidget* table, int row, int column, const QVariant& value,
                                   const QVariant& key)
{
    return createTableItem(table, row, column, value, key, value);
}

int getTableCellData(QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    if (!item)
        return 0;
    bool ok = false;
    const int key = item->data(Qt::UserRole).toInt(&ok);
    return ok ? key : 0;
}
