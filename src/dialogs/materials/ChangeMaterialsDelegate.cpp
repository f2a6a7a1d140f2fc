#include "ChangeMaterialsDelegate.h"

#include "ChangeMaterialsDialog.h"

#include <cmath>

void ChangeMaterialsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    if (index.column() != ChangeMaterialsDialog::ColOldMaterial)
    {
        QItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem centred(option);
    centred.displayAlignment = Qt::AlignCenter;
    centred.decorationAlignment = Qt::AlignCenter;
    centred.decorationPosition = QStyleOptionViewItem::Top;
    QItemDelegate::paint(painter, centred, index);
}

void ChangeMaterialsDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                   const QModelIndex& index) const
{
    if (index.column() != ChangeMaterialsDialog::ColBoards)
    {
        QItemDelegate::updateEditorGeometry(editor, option, index);
        return;
    }
    const int dx = static_cast<int>(std::lround(option.rect.width() * 0.05));
    const int dy = static_cast<int>(std::lround(option.rect.height() * 0.05));
    editor->setGeometry(option.rect.adjusted(dx, dy, -dx, -dy));
}
