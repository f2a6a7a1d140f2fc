// Centres the old material's icon and keeps a margin round the "Show Boards" buttons.
#pragma once

#include <QItemDelegate>

class ChangeMaterialsDelegate : public QItemDelegate
{
  public:
    using QItemDelegate::QItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
};
