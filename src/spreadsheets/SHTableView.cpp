// The table view.
#include "spreadsheets/SHTableView.h"

#include "spreadsheets/SHFilter.h"

SHTableView::SHTableView(SHModel* model, QWidget* parent) : SHViewBase(model, parent)
{
    setModel(model);
    verticalHeader()->setDefaultSectionSize(20);
    m_header = new SHHeaderView(Qt::Horizontal, this, model);
    setHorizontalHeader(m_header);
    disconnect(m_header, &QHeaderView::sectionPressed, this, &QTableView::selectColumn);
    verticalHeader()->hide();
    setUpHeaderAndEditing();
}

SHTableView::~SHTableView() = default;

void SHTableView::onInsertItem(QAction* action)
{
    shview::insertFromAction(*this, action);
    if (action && action->data().isValid())
        resizeColumnsToContents();
}

void SHTableView::applyFilters()
{
    SHFilter* filter = m_model->getFilter();
    QStandardItem* root = m_model->invisibleRootItem();
    for (int i = 0; i < root->rowCount(); ++i)
    {
        auto* item = dynamic_cast<ISHItem*>(root->child(i, 0));
        if (!item || !filter)
            return;
        setRowHidden(i, filter->isRowFiltered(item, m_model->getMode(), SHFilter::RowsAndColumns));
    }
    for (int section = 0; section < m_header->count(); ++section)
        resizeColumnToContents(section);
}

void SHTableView::applyFilterToRow(ISHItem* row, bool /*withChildren*/)
{
    SHFilter* filter = m_model->getFilter();
    if (filter && row)
        setRowHidden(row->index().row(),
                     filter->isRowFiltered(row, m_model->getMode(), SHFilter::RowsAndColumns));
}

void SHTableView::resizeColumns()
{
    resizeColumnsToContents();
}

QModelIndex SHTableView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return QTableView::moveCursor(action, modifiers);
    if (action != MoveRight && action != MoveNext && action != MoveLeft)
        return QTableView::moveCursor(action, modifiers);
    const int step = action == MoveLeft ? -1 : 1;
    const QModelIndex neighbour = m_model->index(current.row(), current.column() + step);
    if (neighbour.isValid())
        return neighbour;
    if (step < 0 && current.row() == 0)
        return current;
    const int wrapColumn = step > 0 ? 0 : m_model->columnCount() - 1;
    if (!m_model->item(current.row(), wrapColumn))
        return current;
    for (int row = current.row() + step; row >= 0 && row < m_model->rowCount(); row += step)
        if (!isRowHidden(row))
            return m_model->index(row, wrapColumn);
    return current;
}
