// The item delegate of the machine and personnel tables: a frameless line edit for the name and a
// spin box for the hourly cost; values go to the cell as display text and role 33.
#pragma once

#include <QItemDelegate>

class NameCostRowDelegate : public QItemDelegate
{
  public:
    using QItemDelegate::QItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};
