// A hidden integer key beside the visible text of every cell of a plain table widget.
#pragma once

#include <QVariant>

class QTableWidget;
class QTableWidgetItem;

// Appends an empty row; returns its index.
int appendTableRow(QTableWidget* table);
// A new item showing the value, with the key in role 32 and the value in role 33.
QTableWidgetItem* setTableCellItem(QTableWidget* table, int row, int column, const QVariant& value,
                                   const QVariant& key);
// The cell's key; 0 when the cell has no item or no integer key.
int getTableCellData(QTableWidget* table, int row, int column);
