// The board attributes table's model.
#include "forms/BDModel.h"

#include "forms/BDItem.h"

BDModel::BDModel(QObject* parent) : QStandardItemModel(parent)
{
    setHorizontalHeaderLabels({QStringLiteral("Items"), QStringLiteral("Joinery"), QStringLiteral("Edging"),
                               QStringLiteral("Contour edge"), QStringLiteral("Rail"),
                               QStringLiteral("Stile"), QStringLiteral("Surfacing"),
                               QStringLiteral("None-Round"), QStringLiteral("Holes")});
}

BDItem* BDModel::addEdgeRow(int key, int position)
{
    auto* row = new BDItem(invisibleRootItem(), BDItem::EdgeRow, key);
    row->setText(QStringLiteral("Edge%1").arg(position + 1));
    return row;
}

BDItem* BDModel::addSurfaceRow(int key)
{
    auto* row = new BDItem(invisibleRootItem(), BDItem::SurfaceRow, key);
    row->setText(QStringLiteral("Surface%1").arg(2 - key));
    return row;
}

BDItem* BDModel::rowItem(const QModelIndex& index) const
{
    if (!index.isValid())
        return nullptr;
    auto* item = dynamic_cast<IBDItem*>(itemFromIndex(index));
    return item ? item->owner() : nullptr;
}

QList<BDItem*> BDModel::rowItems() const
{
    QList<BDItem*> rows;
    for (int r = 0; r < rowCount(); ++r)
        if (auto* row = dynamic_cast<BDItem*>(item(r, 0)))
            rows.append(row);
    return rows;
}
