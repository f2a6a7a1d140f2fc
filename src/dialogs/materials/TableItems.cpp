// Cells and headers of plain table widgets.
#include "TableItems.h"

#include <QBrush>
#include <QFont>
#include <QTableWidget>

QTableWidgetItem* createTableItem(QTableWidget* table, int row, int column, const QVariant& value,
                                  const QVariant& key, const QVariant& sortValue)
{
    auto* item = new QTableWidgetItem(value.toString());
    item->setData(Qt::UserRole, key);
    item->setData(Qt::UserRole + 1, sortValue);
    table->setItem(row, column, item);
    return item;
}

void setTableHeader(QTableWidget* table, int column, int width, const QString& caption)
{
    auto* item = new QTableWidgetItem(caption);
    QFont font = table->font();
    font.setBold(true);
    item->setFont(font);
    item->setForeground(QBrush(Qt::darkBlue));
    table->setHorizontalHeaderItem(column, item);
    table->setColumnWidth(column, width);
}
