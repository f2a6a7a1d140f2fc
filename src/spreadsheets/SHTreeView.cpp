// The tree view.
#include "spreadsheets/SHTreeView.h"

#include "spreadsheets/SHFilter.h"

SHTreeView::SHTreeView(SHModel* model, QWidget* parent) : SHViewBase(model, parent)
{
    setUniformRowHeights(true);
    setModel(model);
    m_header = new SHHeaderView(Qt::Horizontal, this, model);
    setHeader(m_header);
    // Filtered rows take no height, so rows cannot share one height.
    setUniformRowHeights(false);
    setUpHeaderAndEditing();
}

SHTreeView::~SHTreeView() = default;

void SHTreeView::onInsertItem(QAction* action)
{
    shview::insertFromAction(*this, action);
}

void SHTreeView::applyFilters()
{
    markRows(m_model->invisibleRootItem());
    for (int section = 0; section < m_header->count(); ++section)
        resizeColumnToContents(section);
}

void SHTreeView::markRows(QStandardItem* parent)
{
    SHFilter* filter = m_model->getFilter();
    for (int i = 0; i < parent->rowCount(); ++i)
    {
        auto* item = dynamic_cast<ISHItem*>(parent->child(i, 0));
        if (!item || !filter)
            return;
        item->setPassesFilter(!filter->isRowFiltered(item, m_model->getMode(), SHFilter::RowsAndColumns));
        markRows(item);
    }
}

void SHTreeView::applyFilterToRow(ISHItem* row, bool withChildren)
{
    SHFilter* filter = m_model->getFilter();
    if (!filter || !row)
        return;
    row->setPassesFilter(!filter->isRowFiltered(row, m_model->getMode(), SHFilter::RowsAndColumns));
    if (withChildren)
        markRows(row);
}

bool SHTreeView::isExcluded(QStandardItem* item) const
{
    SHFilter* filter = m_model->getFilter();
    return filter && item && filter->isRowFiltered(item, m_model->getMode(), SHFilter::RowsAndColumns);
}

bool SHTreeView::hasHiddenRowsBelow(const QModelIndex& index) const
{
    SHFilter* filter = m_model->getFilter();
    QStandardItem* item = m_model->itemFromIndex(index);
    if (!filter || !item)
        return false;
    for (int i = 0; i < item->rowCount(); ++i)
    {
        QStandardItem* child = item->child(i, 0);
        if (filter->isRowHidden(child) || (child->hasChildren() && hasHiddenRowsBelow(child->index())))
            return true;
    }
    return false;
}

bool SHTreeView::hasVisibleChildren(const QModelIndex& index) const
{
    QStandardItem* item = m_model->itemFromIndex(index);
    if (!m_model->getFilter() || !item)
        return false;
    for (int i = 0; i < item->rowCount(); ++i)
    {
        QStandardItem* child = item->child(i, 0);
        if (!isExcluded(child) || (child->hasChildren() && hasVisibleChildren(child->index())))
            return true;
    }
    return false;
}

void SHTreeView::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    const QModelIndex rowIndex = index.sibling(index.row(), 0);
    if (m_model->getFilter() && !isExcluded(m_model->itemFromIndex(rowIndex)) && hasVisibleChildren(rowIndex))
        QTreeView::drawBranches(painter, rect, index);
}

void SHTreeView::resizeColumns()
{
    for (int section = 0; section < m_header->count(); ++section)
        resizeColumnToContents(section);
}

QModelIndex SHTreeView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return QTreeView::moveCursor(action, modifiers);
    QStandardItem* cell = m_model->itemFromIndex(current);
    QStandardItem* parent = cell->parent() ? cell->parent() : m_model->invisibleRootItem();
    QStandardItem* row = parent->child(current.row(), 0);
    int column = current.column();
    if (action == MoveRight || action == MoveNext || action == MoveLeft)
    {
        const int step = action == MoveLeft ? -1 : 1;
        if (QStandardItem* neighbour = parent->child(current.row(), column + step))
            return neighbour->index();
        if (step < 0 && !cell->parent() && current.row() == 0)
            return current;
        const int wrapColumn = step > 0 ? 0 : parent->columnCount() - 1;
        if (!parent->child(current.row(), wrapColumn))
            return current;
        column = wrapColumn;
        const QModelIndex found = step > 0 ? moveDown(row, column) : moveUp(row, column);
        if (found.isValid())
            return found;
        return step > 0 ? QTreeView::moveCursor(MoveDown, modifiers)
                        : QTreeView::moveCursor(MoveUp, modifiers);
    }
    if (action == MoveDown)
    {
        const QModelIndex found = moveDown(row, column);
        return found.isValid() ? found : QTreeView::moveCursor(action, modifiers);
    }
    if (action == MoveUp || action == MovePrevious)
    {
        const QModelIndex found = moveUp(row, column);
        return found.isValid() ? found : QTreeView::moveCursor(action, modifiers);
    }
    return QTreeView::moveCursor(action, modifiers);
}

namespace
{
QStandardItem* parentOrRoot(QStandardItem* item, QStandardItem* root)
{
    return item->parent() ? item->parent() : root;
}

QModelIndex cellOf(QStandardItem* row, int column, QStandardItem* root)
{
    QStandardItem* cell = parentOrRoot(row, root)->child(row->row(), column);
    return cell ? cell->index() : QModelIndex();
}
} // namespace

QModelIndex SHTreeView::moveDown(QStandardItem* row, int column) const
{
    QStandardItem* root = m_model->invisibleRootItem();
    const auto excludedAt = [&](QStandardItem* r)
    {
        QStandardItem* cell = parentOrRoot(r, root)->child(r->row(), column);
        return isExcluded(cell ? cell : r);
    };
    for (int i = 0; i < row->rowCount(); ++i)
        if (QStandardItem* child = row->child(i, 0); child && !excludedAt(child))
            return cellOf(child, column, root);
    for (QStandardItem* x = row; x && x != root; x = x->parent())
    {
        QStandardItem* siblings = parentOrRoot(x, root);
        for (int i = x->row() + 1; i < siblings->rowCount(); ++i)
            if (QStandardItem* next = siblings->child(i, 0); next && !excludedAt(next))
                return cellOf(next, column, root);
    }
    return QModelIndex();
}

QModelIndex SHTreeView::moveUp(QStandardItem* row, int column) const
{
    QStandardItem* root = m_model->invisibleRootItem();
    const auto excludedAt = [&](QStandardItem* r)
    {
        QStandardItem* cell = parentOrRoot(r, root)->child(r->row(), column);
        return isExcluded(cell ? cell : r);
    };
    QStandardItem* from = row;
    while (from)
    {
        QStandardItem* siblings = parentOrRoot(from, root);
        for (int i = from->row() - 1; i >= 0; --i)
        {
            QStandardItem* previous = siblings->child(i, 0);
            if (!previous || excludedAt(previous))
                continue;
            QStandardItem* reached = previous;
            for (bool descended = true; descended;)
            {
                descended = false;
                for (int c = reached->rowCount() - 1; c >= 0; --c)
                    if (QStandardItem* child = reached->child(c, 0); child && !excludedAt(child))
                    {
                        reached = child;
                        descended = true;
                        break;
                    }
            }
            return cellOf(reached, column, root);
        }
        QStandardItem* up = from->parent();
        if (!up)
            return QModelIndex();
        if (!excludedAt(up))
            return cellOf(up, column, root);
        from = up;
    }
    return QModelIndex();
}
