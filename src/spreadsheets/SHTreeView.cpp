// The tree view.
#include "spreadsheets/SHTreeView.h"

#include "spreadsheets/SHEditDelegate.h"
#include "spreadsheets/SHFilter.h"
#include "spreadsheets/SHHeaderView.h"
#include "spreadsheets/SHItem.h"
#include "spreadsheets/SHKinds.h"
#include "spreadsheets/SHModel.h"
#include "spreadsheets/SHViewActions.h"
#include "spreadsheets/SpreadsheetForm.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QVBoxLayout>

namespace
{
const shview::MenuSlots& treeSlots(QObject* receiver)
{
    static shview::MenuSlots s;
    s = {receiver,
         SLOT(onItemCloneSlot()),
         SLOT(onItemCloneAndMirrorSlot()),
         SLOT(onItemAssemblyMergeSlot()),
         SLOT(onItemRotate_90()),
         SLOT(onItemRotate_180()),
         SLOT(onItemRotate_270()),
         SLOT(onItemOrientationVertical()),
         SLOT(onItemOrientationHorizontal()),
         SLOT(onItemOrientationFlat()),
         SLOT(onInsertItem(QAction*)),
         SLOT(onHighlightRow()),
         SLOT(onUnhighlightRow()),
         SLOT(onSortHighlighted()),
         SLOT(onUnsortHighlighted()),
         SLOT(onUnhideAllRows()),
         SLOT(onHideRow()),
         SLOT(onUnhideRowTriggered()),
         SLOT(onItemDeleteSlot())};
    return s;
}
} // namespace

SHTreeView::SHTreeView(SHModel* model, QWidget* parent) : QTreeView(parent), m_model(model)
{
    setUniformRowHeights(true);
    setModel(model);
    m_header = new SHHeaderView(Qt::Horizontal, this, model);
    setHeader(m_header);
    m_header->setSectionsMovable(false);
    m_header->setSectionsClickable(true);
    m_header->setStretchLastSection(true);
    connect(m_header, &QHeaderView::sectionClicked, this, &SHTreeView::onSectionClicked);
    connect(m_header, &SHHeaderView::filtersChanged, this, [this] { applyFilters(); });
    setSelectionMode(ExtendedSelection);
    setSelectionBehavior(SelectItems);
    // Filtered rows take no height, so rows cannot share one height.
    setUniformRowHeights(false);
    m_delegate = new SHEditDelegate(this);
    setItemDelegate(m_delegate);
    setEditTriggers(DoubleClicked | SelectedClicked | EditKeyPressed | AnyKeyPressed);
    hookModelSignals(true);
}

SHTreeView::~SHTreeView() = default;

void SHTreeView::closeCurrentEditor()
{
    if (currentIndex().isValid())
        closePersistentEditor(currentIndex());
    if (QWidget* editor = indexWidget(currentIndex()))
        closeEditor(editor, QAbstractItemDelegate::NoHint);
}

std::vector<SHItem*> SHTreeView::topmostRows()
{
    return shview::keepTopmostRows(shview::collectActionRows(*this, *m_model));
}

void SHTreeView::onItemDeleteAction()
{
    emit onItemsDelete(shview::collectActionRows(*this, *m_model));
}

void SHTreeView::onItemCloneAction()
{
    emit onItemsClone(topmostRows());
}

void SHTreeView::onItemCloneAndMirrorAction()
{
    emit onItemsCloneAndMirror(topmostRows());
}

void SHTreeView::onItemAssemblyMergeAction()
{
    emit onItemsAssemblyMerge(topmostRows());
}

void SHTreeView::onItemRotateAction(eRotationAngles angle)
{
    emit onItemsRotate(topmostRows(), angle);
}

void SHTreeView::onItemOrientationAction(eDimensionNames orientation)
{
    emit onItemsOrientation(topmostRows(), orientation);
}

void SHTreeView::onItemShrinkStretchAssemblyAction()
{
    const std::vector<SHItem*> rows = topmostRows();
    if (!rows.empty())
        emit onShrinkStretchAssemblyItem(rows.front());
}

void SHTreeView::onItemHideAction()
{
    emit onItemsHide(topmostRows());
}

void SHTreeView::onItemShowOriginAction()
{
    emit onItemsShowOriginToggled(topmostRows());
}

void SHTreeView::onItemUnHideAction()
{
    emit onItemsUnHide(topmostRows());
}

void SHTreeView::onColorBoardAction(QColor colour)
{
    emit onColorBoard(topmostRows(), colour);
}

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

int SHTreeView::selectedIndexCount()
{
    return static_cast<int>(selectedIndexes().size());
}

int SHTreeView::selectedBoardCount()
{
    return shview::selectedBoardCount(*this, *m_model);
}

int SHTreeView::selectedHiddenBoardCount()
{
    return shview::selectedHiddenBoardCount(*this, *m_model);
}

int SHTreeView::selectedContainerCount()
{
    return shview::selectedContainerCount(*this, *m_model);
}

int SHTreeView::selectedOriginContainerCount()
{
    return shview::selectedOriginContainerCount(*this, *m_model);
}

void SHTreeView::refreshViewport()
{
    viewport()->update();
}

void SHTreeView::relayout()
{
    doItemsLayout();
}

void SHTreeView::clearSelectionSilently()
{
    const bool blocked = blockSignals(true);
    clearSelection();
    blockSignals(blocked);
}

void SHTreeView::selectItems(QList<ItemIdentifier> identifiers)
{
    m_silentSelection = true;
    QItemSelection selection;
    if (shview::selectIdentifiers(*this, *m_model, identifiers, selection))
        selectionChanged(selection, QItemSelection());
    m_silentSelection = false;
}

void SHTreeView::attachTo(QObject* panel)
{
    m_hostForm = panel;
    setItemsExpandable(true);
    auto* form = qobject_cast<SpreadsheetForm*>(panel);
    if (!form)
        return;
    connect(this, &SHTreeView::SHdataChanged, form, &SpreadsheetForm::dataChanged);
    connect(this, &SHTreeView::checkCell, form, &SpreadsheetForm::checkCell);
    connect(this, &SHTreeView::itemChanged, form, &SpreadsheetForm::SelectedItemChanged);
    connect(this, &SHTreeView::onItemsDelete, form, &SpreadsheetForm::onDeleteItems);
    connect(this, &SHTreeView::onItemsClone, form, &SpreadsheetForm::onCloneItems);
    connect(this, &SHTreeView::onItemsCloneAndMirror, form, &SpreadsheetForm::onCloneAndMirrorItems);
    connect(this, &SHTreeView::onItemsAssemblyMerge, form, &SpreadsheetForm::onAssemblyMergeItems);
    connect(this, &SHTreeView::onShrinkStretchAssemblyItem, form,
            &SpreadsheetForm::onShrinkStretchAssemblyItem);
    connect(this, &SHTreeView::onItemsRotate, form, &SpreadsheetForm::onRotateItems);
    connect(this, &SHTreeView::onItemsOrientation, form, &SpreadsheetForm::onOrientationItems);
    connect(this, &SHTreeView::onItemsHide, form, &SpreadsheetForm::onHideItems);
    connect(this, &SHTreeView::onItemsUnHide, form, &SpreadsheetForm::onUnHideItems);
    connect(this, &SHTreeView::onColorBoard, form, &SpreadsheetForm::onColorBoard);
    connect(this, &SHTreeView::onItemsShowOriginToggled, form, &SpreadsheetForm::onToggleItemsOrigin);
    connect(this, &SHTreeView::onMultipleSelectionChanged, form, &SpreadsheetForm::multipleSelectionChanged);
    connect(this, &SHTreeView::deselectAll, form, &SpreadsheetForm::deselectAll);
    connect(this, &SHTreeView::multipleSelect, form, &SpreadsheetForm::multipleSelect);
    setStyleSheet(
        "QTreeView {  show-decoration-selected: 1; }"
        "QTreeView::item {border-bottom: 1px solid lightgray; border-right: 1px solid lightgray; }");
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(this);
}

void SHTreeView::hookModelSignals(bool hook)
{
    if (hook)
    {
        connect(m_model, &QAbstractItemModel::dataChanged, this, &SHTreeView::HookDataChanged,
                Qt::UniqueConnection);
        connect(m_model, &QAbstractItemModel::rowsInserted, this, &SHTreeView::onRowInserted,
                Qt::UniqueConnection);
    }
    else
    {
        disconnect(m_model, &QAbstractItemModel::dataChanged, this, &SHTreeView::HookDataChanged);
        disconnect(m_model, &QAbstractItemModel::rowsInserted, this, &SHTreeView::onRowInserted);
    }
}

void SHTreeView::blockViewSignals(bool block)
{
    blockSignals(block);
}

void SHTreeView::setCurrent(QModelIndex index)
{
    setCurrentIndex(index);
}

void SHTreeView::resizeColumns()
{
    for (int section = 0; section < m_header->count(); ++section)
        resizeColumnToContents(section);
}

void SHTreeView::HookDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    emit SHdataChanged(m_model->itemAt(topLeft), m_model->itemAt(bottomRight));
}

void SHTreeView::onRowInserted(const QModelIndex& parent, int /*first*/, int /*last*/)
{
    setCurrentIndex(parent.isValid() ? m_model->index(parent.row(), 0, parent.parent()) : QModelIndex());
}

void SHTreeView::onSectionClicked(int section)
{
    if (section >= shcolumn::FirstValue && section <= shcolumn::LastValue)
    {
        emit checkCell(static_cast<SHCell::eCellType>(section + 99));
        return;
    }
    if (shview::selectLevel(*this, *m_model, section, true))
        emit onMultipleSelectionChanged(true);
}

void SHTreeView::onItemRotate_90()
{
    onItemRotateAction(raLeft90);
}

void SHTreeView::onItemRotate_180()
{
    onItemRotateAction(ra180);
}

void SHTreeView::onItemRotate_270()
{
    onItemRotateAction(raRight90);
}

void SHTreeView::onItemOrientationVertical()
{
    onItemOrientationAction(dnVertical);
}

void SHTreeView::onItemOrientationHorizontal()
{
    onItemOrientationAction(dnHorizontal);
}

void SHTreeView::onItemOrientationFlat()
{
    onItemOrientationAction(dnFlat);
}

void SHTreeView::onHighlightRow()
{
    onHighlightRow(true);
}

void SHTreeView::onUnhighlightRow()
{
    onHighlightRow(false);
}

void SHTreeView::onHighlightRow(bool highlight)
{
    shview::highlightRows(*this, *m_model, highlight);
}

void SHTreeView::onSortHighlighted()
{
    shview::sortRows(*this, *m_model, Qt::BackgroundRole);
}

void SHTreeView::onUnsortHighlighted()
{
    shview::sortRows(*this, *m_model, ISHItem::CreationRole);
}

void SHTreeView::onUnhideAllRows()
{
    shview::unhideAllRows(*m_model);
    applyFilters();
    relayout();
}

void SHTreeView::onHideRow()
{
    shview::hideSelectedRows(*this, *m_model);
    applyFilters();
    relayout();
}

void SHTreeView::onUnhideRow(QAction* action)
{
    shview::unhideChildRow(*this, *m_model, action);
    applyFilters();
    relayout();
}

void SHTreeView::onUnhideRowTriggered()
{
    onUnhideRow(qobject_cast<QAction*>(sender()));
}

bool SHTreeView::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab)
    {
        const QModelIndex next = moveCursor(MoveRight, Qt::NoModifier);
        if (next.isValid())
            setCurrentIndex(next);
        return true;
    }
    return QTreeView::event(event);
}

void SHTreeView::mouseReleaseEvent(QMouseEvent* event)
{
    shview::syncSceneSelection(selectedIndexCount());
    QTreeView::mouseReleaseEvent(event);
}

QMenu* SHTreeView::createContextMenu(const QPoint& pos)
{
    return shview::buildContextMenu(*this, *m_model, pos, true, treeSlots(this));
}

void SHTreeView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createContextMenu(event->pos());
    if (!menu)
        return;
    menu->exec(event->globalPos());
    menu->deleteLater();
}

bool SHTreeView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (!shview::admitEdit(*this, *m_model, index, trigger))
        return false;
    return QTreeView::edit(currentIndex(), trigger, event);
}

void SHTreeView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    const QModelIndexList indexes = selectedIndexes();
    shview::markSelection(*this, *m_model, selected, deselected);
    refreshViewport();
    if (!m_silentSelection)
    {
        if (indexes.isEmpty())
            emit deselectAll();
        else
        {
            QList<ItemIdentifier> identifiers;
            for (const QModelIndex& index : indexes)
                if (ISHItem* item = m_model->itemAt(index); item && item->getOwnerRow())
                    identifiers << item->getOwnerRow()->getIdentifier();
            emit multipleSelect(identifiers);
        }
    }
    QTreeView::selectionChanged(selected, deselected);
    emit onMultipleSelectionChanged(false);
    shview::syncSceneSelection(static_cast<int>(indexes.size()));
}

void SHTreeView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (!m_silentSelection)
        emit itemChanged(m_model->itemAt(current), m_model->itemAt(previous));
}

void SHTreeView::commitData(QWidget* editor)
{
    if (!currentIndex().isValid())
        return;
    closePersistentEditor(currentIndex());
    shview::commitEditor(*this, *m_model, editor);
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
