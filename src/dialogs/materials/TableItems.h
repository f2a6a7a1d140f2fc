// Cells of plain table widgets with a key in role 32 and a second value in role 33, and bold headers.
#pragma once

#include <QString>
#include <QVariant>

class QTableWidget;
class QTableWidgetItem;

// A new item showing the value's text, with the key under role 32 and the sort value under role 33,
// put into the cell in place of any item there; the table owns it.
QTableWidgetItem* createTableItem(QTableWidget* table, int row, int column, const QVariant& value,
                                  const QVariant& key, const QVariant& sortValue);
// A bold, dark blue header caption for the column, and the column's width.
void setTableHeader(QTableWidget* table, int column, int width, const QString& caption);
