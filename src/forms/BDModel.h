// The model of the board attributes table: one row per edge and surface, one column per attribute.
#pragma once

#include <QStandardItemModel>

class BDItem;

class BDModel : public QStandardItemModel
{
    Q_OBJECT

  public:
    enum Column
    {
        ItemsColumn = 0,
        JoineryColumn = 1,
        EdgingColumn = 2,
        ContourColumn = 3,
        RailColumn = 4,
        StileColumn = 5,
        SurfacingColumn = 6,
        NonRoundColumn = 7,
        HolesColumn = 8
    };

    explicit BDModel(QObject* parent = nullptr);

    // "Edge" + (position + 1).
    BDItem* addEdgeRow(int key, int position);
    // "Surface" + (2 - key).
    BDItem* addSurfaceRow(int key);
    // The row item of the item at the index; null for an invalid index.
    BDItem* rowItem(const QModelIndex& index) const;
    QList<BDItem*> rowItems() const;
};
