// Builders of the cells of tables over a QStandardItemModel: the shown text or picture, the row's
// value in role 32 and a sort key in role 33.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <string>

class QAbstractItemView;
class QPixmap;
class QStandardItem;

// Inserts one empty row at the row of the model's top level.
void insertModelRow(QAbstractItemView* view, int row);
// Puts the item into the cell when the view's model is a QStandardItemModel (which then owns it).
void setModelItem(QAbstractItemView* view, int row, int column, QStandardItem* item);

QStandardItem* makeTextItem(QAbstractItemView* view, int row, int column, const QVariant& shown,
                            const QVariant& value, const QVariant& sortKey);
// The text, sorted by its lower-case form.
QStandardItem* makeReadOnlyTextItem(QAbstractItemView* view, int row, int column, const QString& text,
                                    const QVariant& value);
QStandardItem* makeReadOnlyTextItem(QAbstractItemView* view, int row, int column, const std::string& text,
                                    const QVariant& value);
QStandardItem* makePixmapItem(QAbstractItemView* view, int row, int column, const QPixmap* picture,
                              const QVariant& value);
QStandardItem* makeReadOnlyPixmapItem(QAbstractItemView* view, int row, int column, const QPixmap* picture,
                                      const QVariant& value);
// "MM/dd/yyyy" whatever the locale, sorted by the date.
QStandardItem* makeDateItem(QAbstractItemView* view, int row, int column, const QDate& date,
                            const QVariant& value);
QStandardItem* makeReadOnlyDateItem(QAbstractItemView* view, int row, int column, const QDate& date,
                                    const QVariant& value);
// Six significant digits, sorted by the number.
QStandardItem* makeNumberItem(QAbstractItemView* view, int row, int column, double number,
                              const QVariant& value);
QStandardItem* makeReadOnlyNumberItem(QAbstractItemView* view, int row, int column, double number,
                                      const QVariant& value);
