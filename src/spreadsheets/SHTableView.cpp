// The table view.
#include "spreadsheets/SHTableView.h"

#include "spreadsheets/SHEditDelegate.h"
#include "spreadsheets/SHFilter.h"
#include "spreadsheets/SHHeaderView.h"
#include "spreadsheets/SHItem.h"
#include "spreadsheets/SHKinds.h"
#include "spreadsheets/SHModel.h"
#include "spreadsheets/SHViewActions.h"
#include "spreadsheets/SpreadsheetForm.h"

#include <QKeyEvent>
#include <QMenu>
#include <QVBoxLayout>

namespace
{
const shview::MenuSlots& tableSlots(QObject* receiver)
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

SHTableView::SHTableView(SHModel* model, QWidget* parent) : QTableView(parent), m_model(model)
{
    setModel(model);
    verticalHeader()->setDefaultSectionSize(20);
    m_header = new SHHeaderView(Qt::Horizontal, this, model);
    setHorizontalHeader(m_header);
    disconnect(m_header, &QHeaderView::sectionPressed, this, &QTableView::selectColumn);
    verticalHeader()->hide();
    m_header->setSectionsMovable(false);
    m_header->setSectionsClickable(true);
    m_header->setStretchLastSection(true);
    connect(m_header, &QHeaderView::sectionClicked, this, &SHTableView::onSectionClicked);
    connect(m_header, &SHHeaderView::filtersChanged, this, [this] { applyFilters(); });
    setSelectionMode(ExtendedSelection);
    setSelectionBehavior(SelectItems);
    m_delegate = new SHEditDelegate(this);
    setItemDelegate(m_delegate);
    setEditTriggers(DoubleClicked | SelectedClicked | EditKeyPressed | AnyKeyPressed);
    hookModelSignals(true);
}

SHTableView::~SHTableView() = default;

void SHTableView::closeCurrentEditor()
{
    if (currentIndex().isValid())
        closePersistentEditor(currentIndex());
    if (QWidget* editor = indexWidget(currentIndex()))
        closeEditor(editor, QAbstractItemDelegate::NoHint);
}

std::vector<SHItem*> SHTableView::topmostRows()
{
    return shview::keepTopmostRows(shview::collectActionRows(*this, *m_model));
}

void SHTableView::onItemDeleteAction()
{
    emit onItemsDelete(shview::collectActionRows(*this, *m_model));
}

void SHTableView::onItemCloneAction()
{
    emit onItemsClone(topmostRows());
}

void SHTableView::onItemCloneAndMirrorAction()
{
    emit onItemsCloneAndMirror(topmostRows());
}

void SHTableView::onItemAssemblyMergeAction()
{
    emit onItemsAssemblyMerge(topmostRows());
}

void SHTableView::onItemRotateAction(eRotationAngles angle)
{
    emit onItemsRotate(topmostRows(), angle);
}

void SHTableView::onItemOrientationAction(eDimensionNames orientation)
{
    emit onItemsOrientation(topmostRows(), orientation);
}

void SHTableView::onItemShrinkStretchAssemblyAction()
{
    const std::vector<SHItem*> rows = topmostRows();
    if (!rows.empty())
        emit onShrinkStretchAssemblyItem(rows.front());
}

void SHTableView::onItemHideAction()
{
    emit onItemsHide(topmostRows());
}

void SHTableView::onItemShowOriginAction()
{
    emit onItemsShowOriginToggled(topmostRows());
}

void SHTableView::onItemUnHideAction()
{
    emit onItemsUnHide(topmostRows());
}

void SHTableView::onColorBoardAction(QColor colour)
{
    emit onColorBoard(topmostRows(), colour);
}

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

int SHTableView::selectedIndexCount()
{
    return static_cast<int>(selectedIndexes().size());
}

int SHTableView::selectedBoardCount()
{
    return shview::selectedBoardCount(*this, *m_model);
}

int SHTableView::selectedHiddenBoardCount()
{
    return shview::selectedHiddenBoardCount(*this, *m_model);
}

int SHTableView::selectedContainerCount()
{
    return shview::selectedContainerCount(*this, *m_model);
}

int SHTableView::selectedOriginContainerCount()
{
    return shview::selectedOriginContainerCount(*this, *m_model);
}

void SHTableView::refreshViewport()
{
    viewport()->update();
}

void SHTableView::relayout()
{
    doItemsLayout();
}

void SHTableView::clearSelectionSilently()
{
    const bool blocked = blockSignals(true);
    clearSelection();
    blockSignals(blocked);
}

void SHTableView::selectItems(QList<ItemIdentifier> identifiers)
{
    m_silentSelection = true;
    QItemSelection selection;
    if (shview::selectIdentifiers(*this, *m_model, identifiers, selection))
        selectionChanged(selection, QItemSelection());
    m_silentSelection = false;
}

void SHTableView::attachTo(QObject* panel)
{
    m_hostForm = panel;
    auto* form = qobject_cast<SpreadsheetForm*>(panel);
    if (!form)
        return;
    connect(this, &SHTableView::SHdataChanged, form, &SpreadsheetForm::dataChanged);
    connect(this, &SHTableView::checkCell, form, &SpreadsheetForm::checkCell);
    connect(this, &SHTableView::itemChanged, form, &SpreadsheetForm::SelectedItemChanged);
    connect(this, &SHTableView::onItemsDelete, form, &SpreadsheetForm::onDeleteItems);
    connect(this, &SHTableView::onItemsClone, form, &SpreadsheetForm::onCloneItems);
    connect(this, &SHTableView::onItemsCloneAndMirror, form, &SpreadsheetForm::onCloneAndMirrorItems);
    connect(this, &SHTableView::onItemsAssemblyMerge, form, &SpreadsheetForm::onAssemblyMergeItems);
    connect(this, &SHTableView::onShrinkStretchAssemblyItem, form,
            &SpreadsheetForm::onShrinkStretchAssemblyItem);
    connect(this, &SHTableView::onItemsRotate, form, &SpreadsheetForm::onRotateItems);
    connect(this, &SHTableView::onItemsOrientation, form, &SpreadsheetForm::onOrientationItems);
    connect(this, &SHTableView::onItemsHide, form, &SpreadsheetForm::onHideItems);
    connect(this, &SHTableView::onItemsUnHide, form, &SpreadsheetForm::onUnHideItems);
    connect(this, &SHTableView::onColorBoard, form, &SpreadsheetForm::onColorBoard);
    connect(this, &SHTableView::onItemsShowOriginToggled, form, &SpreadsheetForm::onToggleItemsOrigin);
    connect(this, &SHTableView::onMultipleSelectionChanged, form, &SpreadsheetForm::multipleSelectionChanged);
    connect(this, &SHTableView::deselectAll, form, &SpreadsheetForm::deselectAll);
    connect(this, &SHTableView::multipleSelect, form, &SpreadsheetForm::multipleSelect);
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(this);
}

void SHTableView::hookModelSignals(bool hook)
{
    if (hook)
    {
        connect(m_model, &QAbstractItemModel::dataChanged, this, &SHTableView::HookDataChanged,
                Qt::UniqueConnection);
        connect(m_model, &QAbstractItemModel::rowsInserted, this, &SHTableView::onRowInserted,
                Qt::UniqueConnection);
    }
    else
    {
        disconnect(m_model, &QAbstractItemModel::dataChanged, this, &SHTableView::HookDataChanged);
        disconnect(m_model, &QAbstractItemModel::rowsInserted, this, &SHTableView::onRowInserted);
    }
}

void SHTableView::blockViewSignals(bool block)
{
    blockSignals(block);
}

void SHTableView::setCurrent(QModelIndex index)
{
    setCurrentIndex(index);
}

void SHTableView::resizeColumns()
{
    resizeColumnsToContents();
}

void SHTableView::HookDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    emit SHdataChanged(m_model->itemAt(topLeft), m_model->itemAt(bottomRight));
}

void SHTableView::onRowInserted(const QModelIndex& parent, int /*first*/, int /*last*/)
{
    setCurrentIndex(parent.isValid() ? m_model->index(parent.row(), 0, parent.parent()) : QModelIndex());
}

void SHTableView::onSectionClicked(int section)
{
    if (section >= shcolumn::FirstValue && section <= shcolumn::LastValue)
    {
        emit checkCell(static_cast<SHCell::eCellType>(section + 99));
        return;
    }
    if (shview::selectLevel(*this, *m_model, section, false))
        emit onMultipleSelectionChanged(true);
}

void SHTableView::onItemRotate_90()
{
    onItemRotateAction(raLeft90);
}

void SHTableView::onItemRotate_180()
{
    onItemRotateAction(ra180);
}

void SHTableView::onItemRotate_270()
{
    onItemRotateAction(raRight90);
}

void SHTableView::onItemOrientationVertical()
{
    onItemOrientationAction(dnVertical);
}

void SHTableView::onItemOrientationHorizontal()
{
    onItemOrientationAction(dnHorizontal);
}

void SHTableView::onItemOrientationFlat()
{
    onItemOrientationAction(dnFlat);
}

void SHTableView::onHighlightRow()
{
    onHighlightRow(true);
}

void SHTableView::onUnhighlightRow()
{
    onHighlightRow(false);
}

void SHTableView::onHighlightRow(bool highlight)
{
    shview::highlightRows(*this, *m_model, highlight);
}

void SHTableView::onSortHighlighted()
{
    shview::sortRows(*this, *m_model, Qt::BackgroundRole);
}

void SHTableView::onUnsortHighlighted()
{
    shview::sortRows(*this, *m_model, ISHItem::CreationRole);
}

void SHTableView::onUnhideAllRows()
{
    shview::unhideAllRows(*m_model);
    applyFilters();
    relayout();
}

void SHTableView::onHideRow()
{
    shview::hideSelectedRows(*this, *m_model);
    applyFilters();
    relayout();
}

void SHTableView::onUnhideRow(QAction* action)
{
    shview::unhideChildRow(*this, *m_model, action);
    applyFilters();
    relayout();
}

void SHTableView::onUnhideRowTriggered()
{
    onUnhideRow(qobject_cast<QAction*>(sender()));
}

bool SHTableView::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab)
    {
        const QModelIndex next = moveCursor(MoveRight, Qt::NoModifier);
        if (next.isValid())
            setCurrentIndex(next);
        return true;
    }
    return QTableView::event(event);
}

void SHTableView::mouseReleaseEvent(QMouseEvent* event)
{
    shview::syncSceneSelection(selectedIndexCount());
    QTableView::mouseReleaseEvent(event);
}

QMenu* SHTableView::createContextMenu(const QPoint& pos)
{
    return shview::buildContextMenu(*this, *m_model, pos, false, tableSlots(this));
}

void SHTableView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createContextMenu(event->pos());
    if (!menu)
        return;
    menu->exec(event->globalPos());
    menu->deleteLater();
}

bool SHTableView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (!shview::admitEdit(*this, *m_model, index, trigger))
        return false;
    return QTableView::edit(currentIndex(), trigger, event);
}

void SHTableView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    const QModelIndexList indexes = selectedIndexes();
    shview::markSelection(*this, *m_model, selected, deselected);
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
    QTableView::selectionChanged(selected, deselected);
    relayout();
    emit onMultipleSelectionChanged(false);
    shview::syncSceneSelection(static_cast<int>(indexes.size()));
}

void SHTableView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (!m_silentSelection)
        emit itemChanged(m_model->itemAt(current), m_model->itemAt(previous));
}

void SHTableView::commitData(QWidget* editor)
{
    if (!currentIndex().isValid())
        return;
    closePersistentEditor(currentIndex());
    shview::commitEditor(*this, *m_model, editor);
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
