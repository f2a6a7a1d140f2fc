// Cells of plain table widgets with a key in role 32 and a second value in role 33, and bold headers.
#pragma once

#include <QString>
#include <QVariant>

class QTableWidget;
class QTableWidgetItem;

// A new item showing the value's text, with the key under role 32 and the sort value under role 33,
// put into the cell in place of any item there; the table owns it. Null for a cell outside the table.
QTableWidgetItem* createTableItem(QTableWidget* table, int row, int column, const QVariant& value,
                                  const QVariant& key, const QVariant& sortValue);
// A bold, dark blue header caption for the column, and the column's width.
void setTableHeader(QTableWidget* table, int column, int width, const QString& caption);
// An item that shows the text, keeps the key in role 32 and the text in role 33, and cannot be edited
// in place (it stays selectable, so rows can be selected and double-clicked).
QTableWidgetItem* setReadOnlyTableItem(QTableWidget* table, int row, int column, const QString& text,
                                       const QVariant& key);

class QAbstractItemView;
// Writes the value of a cell editor that is still open into its cell and closes the editor.
void commitOpenEditor(QAbstractItemView* view);
