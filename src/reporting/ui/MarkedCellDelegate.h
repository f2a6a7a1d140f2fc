// Paints report cells; a cell that flags a collapsed group gets the marker pixmap at its left edge
// and its text to the right of it.
#pragma once

#include <QStyledItemDelegate>

namespace reporting
{
class table_print_view;

class MarkedCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

  public:
    explicit MarkedCellDelegate(table_print_view* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  private:
    table_print_view* m_view;
};
} // namespace reporting
