// Cells of the standard-item tables.
#include "TableItemBuilders.h"

#include <QAbstractItemView>
#include <QIcon>
#include <QPixmap>
#include <QStandardItem>
#include <QStandardItemModel>

namespace
{
constexpr int ValueRole = Qt::UserRole;
constexpr int SortRole = Qt::UserRole + 1;

QStandardItem* newItem(const QVariant& value)
{
    auto* item = new QStandardItem();
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
    item->setData(value, ValueRole);
    return item;
}

QStandardItem* placed(QAbstractItemView* view, int row, int column, QStandardItem* item)
{
    setModelItem(view, row, column, item);
    return item;
}

QStandardItem* readOnly(QStandardItem* item)
{
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}
} // namespace

void insertModelRow(QAbstractItemView* view, int row)
{
    if (QAbstractItemModel* model = view->model())
        model->insertRow(row);
}

void setModelItem(QAbstractItemView* view, int row, int column, QStandardItem* item)
{
    auto* model = qobject_cast<QStandardItemModel*>(view->model());
    if (model)
        model->setItem(row, column, item);
    else
        delete item;
}

QStandardItem* makeTextItem(QAbstractItemView* view, int row, int column, const QVariant& shown,
                            const QVariant& value, const QVariant& sortKey)
{
    QStandardItem* item = newItem(value);
    item->setText(shown.toString());
    item->setData(sortKey, SortRole);
    return placed(view, row, column, item);
}

QStandardItem* makeReadOnlyTextItem(QAbstractItemView* view, int row, int column, const QString& text,
                                    const QVariant& value)
{
    return readOnly(makeTextItem(view, row, column, text, value, text.toLower()));
}

QStandardItem* makeReadOnlyTextItem(QAbstractItemView* view, int row, int column, const std::string& text,
                                    const QVariant& value)
{
    return makeReadOnlyTextItem(view, row, column, QString::fromUtf8(text.c_str()), value);
}

QStandardItem* makePixmapItem(QAbstractItemView* view, int row, int column, const QPixmap* picture,
                              const QVariant& value)
{
    QStandardItem* item = newItem(value);
    if (picture)
        item->setIcon(QIcon(*picture));
    return placed(view, row, column, item);
}

QStandardItem* makeReadOnlyPixmapItem(QAbstractItemView* view, int row, int column, const QPixmap* picture,
                                      const QVariant& value)
{
    return readOnly(makePixmapItem(view, row, column, picture, value));
}

QStandardItem* makeDateItem(QAbstractItemView* view, int row, int column, const QDate& date,
                            const QVariant& value)
{
    QStandardItem* item = newItem(value);
    item->setText(date.toString(QStringLiteral("MM/dd/yyyy")));
    item->setData(date, SortRole);
    return placed(view, row, column, item);
}

QStandardItem* makeReadOnlyDateItem(QAbstractItemView* view, int row, int column, const QDate& date,
                                    const QVariant& value)
{
    return readOnly(makeDateItem(view, row, column, date, value));
}

QStandardItem* makeNumberItem(QAbstractItemView* view, int row, int column, double number,
                              const QVariant& value)
{
    QStandardItem* item = newItem(value);
    item->setText(QString::number(number, 'g', 6));
    item->setData(number, SortRole);
    return placed(view, row, column, item);
}

QStandardItem* makeReadOnlyNumberItem(QAbstractItemView* view, int row, int column, double number,
                                      const QVariant& value)
{
    return readOnly(makeNumberItem(view, row, column, number, value));
}
