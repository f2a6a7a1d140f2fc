// The report cell delegate.
#include "reporting/ui/MarkedCellDelegate.h"

#include "reporting/ui/table_print_view.h"

#include <QPainter>
#include <QPixmap>
#include <QStyle>

namespace reporting
{
// Draws the marker first for a cell the view reports as marked, then leaves the rest to the
// standard delegate with a narrowed rectangle.
MarkedCellDelegate::MarkedCellDelegate(table_print_view* view) : QStyledItemDelegate(view), m_view(view) {}

void MarkedCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    if (m_view->isMarked(index))
    {
        const QPixmap marker = m_view->style()->standardPixmap(QStyle::SP_TitleBarUnshadeButton);
        // Centres the marker vertically: top 10, height 20 and a marker 16 high give 10 + 10 - 8 =
        // 12.
        const int y = cell.rect.top() + cell.rect.height() / 2 - marker.height() / 2;
        painter->drawPixmap(cell.rect.left(), y, marker);
        // setLeft keeps the right edge, so the cell narrows by the marker's width.
        cell.rect.setLeft(cell.rect.left() + marker.width());
    }
    QStyledItemDelegate::paint(painter, cell, index);
}
} // namespace reporting
