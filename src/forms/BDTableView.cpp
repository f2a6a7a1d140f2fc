// The board attributes table's view.
#include "forms/BDTableView.h"

#include "forms/BDModel.h"

#include <QHeaderView>

BDTableView::BDTableView(QWidget* parent) : QTableView(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    verticalHeader()->hide();
}

void BDTableView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    auto* bdModel = qobject_cast<BDModel*>(model());
    if (!bdModel)
        return;
    emit onItemSelectionChanged(bdModel->rowItem(current), bdModel->rowItem(previous));
}
