// The view of the board attributes table: single selection; a new current index is reported as the
// row items of the new and the previous index.
#pragma once

#include <QTableView>

class BDItem;

class BDTableView : public QTableView
{
    Q_OBJECT

  public:
    explicit BDTableView(QWidget* parent = nullptr);

  signals:
    void onItemSelectionChanged(BDItem* current, BDItem* previous);

  protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
};
