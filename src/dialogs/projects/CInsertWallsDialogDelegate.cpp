// The wall point cells' painting and editing.
#include "dialogs/projects/CInsertWallsDialogDelegate.h"

#include "dialogs/projects/WallPointText.h"
#include "dialogs/projects/WallTableEditWidget.h"

#include <QPainter>

namespace
{
// Gives columns 1 and 2 of the walls table their two-number look and editor; the other columns
// fall through to QItemDelegate. A point lives in its cell as one text with its numbers on either
// side of a slash: paint and setEditorData split it, and setModelData writes both spin box values
// back as one text. The editor's type, not the column, tells setEditorData and setModelData which
// way to go.
bool isPointColumn(const QModelIndex& index)
{
    return index.column() == 1 || index.column() == 2;
}
} // namespace

CInsertWallsDialogDelegate::CInsertWallsDialogDelegate(double width, double depth, QObject* parent)
    : QItemDelegate(parent), maxWidth(width), maxDepth(depth)
{
}

void CInsertWallsDialogDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    if (!isPointColumn(index))
    {
        QItemDelegate::paint(painter, option, index);
        return;
    }
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, option.palette.highlight());
    double width = 0.0;
    double depth = 0.0;
    splitWallPoint(index.data(Qt::DisplayRole).toString(), width, depth);
    const QRect& r = option.rect;
    // Twelve pixels go to the margins and the gap, and the rest is halved. In a cell 112 wide
    // starting at 0 each frame is 50 wide, the left one from 3 and the right one from 58.
    const int half = (r.width() - 12) / 2;
    const QRect left(r.left() + 3, r.top() + 2, half, r.height() - 4);
    const QRect right(r.right() - 3 - half, r.top() + 2, half, r.height() - 4);
    painter->drawRect(left);
    painter->drawText(left, Qt::AlignCenter, QString::number(width, 'g', 12));
    painter->drawRect(right);
    painter->drawText(right, Qt::AlignCenter, QString::number(depth, 'g', 12));
}

QWidget* CInsertWallsDialogDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                                  const QModelIndex& index) const
{
    if (!isPointColumn(index))
        return QItemDelegate::createEditor(parent, option, index);
    auto* editor = new WallTableEditWidget(parent);
    // The limits are in place before the view calls setEditorData, so the values are entered under
    // them.
    editor->setWidthMaximum(maxWidth);
    editor->setDepthMaximum(maxDepth);
    return editor;
}

void CInsertWallsDialogDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* point = qobject_cast<WallTableEditWidget*>(editor);
    if (!point)
    {
        QItemDelegate::setEditorData(editor, index);
        return;
    }
    double width = 0.0;
    double depth = 0.0;
    const QString text = index.data(Qt::DisplayRole).toString();
    // A text without exactly two parts, such as an empty one, leaves the spin boxes at the values
    // they were created with.
    if (text.split(QLatin1Char('/')).size() != 2)
        return;
    splitWallPoint(text, width, depth);
    point->setWidthValue(width);
    point->setDepthValue(depth);
}

void CInsertWallsDialogDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                              const QModelIndex& index) const
{
    auto* point = qobject_cast<WallTableEditWidget*>(editor);
    if (!point)
    {
        QItemDelegate::setModelData(editor, model, index);
        return;
    }
    model->setData(index, wallPointText(point->widthValue(), point->depthValue()), Qt::EditRole);
}

void CInsertWallsDialogDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                      const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}
