// Cells and headers of plain table widgets.
#include "TableItems.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBrush>
#include <QFont>
#include <QTableWidget>

QTableWidgetItem* createTableItem(QTableWidget* table, int row, int column, const QVariant& value,
                                  const QVariant& key, const QVariant& sortValue)
{
    if (row < 0 || column < 0 || row >= table->rowCount() || column >= table->columnCount())
        return nullptr;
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

QTableWidgetItem* setReadOnlyTableItem(QTableWidget* table, int row, int column, const QString& text,
                                       const QVariant& key)
{
    QTableWidgetItem* item = createTableItem(table, row, column, text, key, text);
    if (item)
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

void commitOpenEditor(QAbstractItemView* view)
{
    if (!view)
        return;
    // An open editor has the focus inside the viewport; taking the focus away makes its delegate
    // write the value into the cell and close it.
    QWidget* focus = QApplication::focusWidget();
    if (focus && view->viewport()->isAncestorOf(focus))
        view->setFocus(Qt::OtherFocusReason);
}
