// What the table and the tree view share over their Qt view class: the row actions, selection
// counts and silent selection, the panel and model hooks, Tab wrapping, the context menu, edit
// admission and commit. Derived is the view class (table or tree), which declares the signals.
#pragma once

#include "spreadsheets/ISHView.h"
#include "spreadsheets/SHEditDelegate.h"
#include "spreadsheets/SHHeaderView.h"
#include "spreadsheets/SHItem.h"
#include "spreadsheets/SHModel.h"
#include "spreadsheets/SHViewActions.h"
#include "spreadsheets/SpreadsheetForm.h"

#include <QKeyEvent>
#include <QMenu>
#include <QTreeView>
#include <QVBoxLayout>

#include <type_traits>
#include <vector>

// Adds the shared spreadsheet behaviour on top of a Qt view class, with the derived view as a
// template parameter so that its signals can be emitted from here. A menu entry runs a slot, which
// gathers rows through the shview functions and emits them; attachTo connects those signals to the
// form. Selection changes take the same way out, unless m_silentSelection says that they came from
// the program. The derived view has to install m_header before it calls setUpHeaderAndEditing,
// which also hooks the model.
template <class Derived, class QtView> class SHViewBase : public QtView, public ISHView
{
  public:
    // Only keeps the pointer; the view's setModel is not called here.
    SHViewBase(SHModel* model, QWidget* parent) : QtView(parent), m_model(model) {}

    void closeCurrentEditor() override
    {
        if (this->currentIndex().isValid())
            this->closePersistentEditor(this->currentIndex());
        // Covers an editor opened in the normal way. NoHint keeps Qt from going on to edit a
        // neighbouring cell.
        if (QWidget* editor = this->indexWidget(this->currentIndex()))
            this->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }

    void onItemDeleteAction() override
    {
        // Delete gets all the collected rows, including a child picked together with its parent;
        // most other actions get only the topmost rows.
        emit view().onItemsDelete(shview::collectActionRows(*this, *m_model));
    }
    // With an assembly and its board picked, only the assembly is sent, so the board is not
    // handled a second time on its own.
    void onItemCloneAction() override { emit view().onItemsClone(topmostRows()); }
    void onItemCloneAndMirrorAction() override { emit view().onItemsCloneAndMirror(topmostRows()); }
    void onItemAssemblyMergeAction() override { emit view().onItemsAssemblyMerge(topmostRows()); }
    void onItemRotateAction(eRotationAngles angle) override
    {
        emit view().onItemsRotate(topmostRows(), angle);
    }
    void onItemOrientationAction(ThicknessAxis orientation) override
    {
        emit view().onItemsOrientation(topmostRows(), orientation);
    }
    void onItemShrinkStretchAssemblyAction() override
    {
        const std::vector<SHItem*> rows = topmostRows();
        // Takes one row, the first of the topmost, and emits nothing when there is none. The
        // actions that send a list emit an empty one instead.
        if (!rows.empty())
            emit view().onShrinkStretchAssemblyItem(rows.front());
    }
    // Goes out to the form. Hiding a row in the spreadsheet itself is onHideRow, which works on
    // the filter.
    void onItemHideAction() override { emit view().onItemsHide(topmostRows()); }
    void onItemShowOriginAction() override { emit view().onItemsShowOriginToggled(topmostRows()); }
    void onItemUnHideAction() override { emit view().onItemsUnHide(topmostRows()); }
    void onColorBoardAction(QColor colour) override { emit view().onColorBoard(topmostRows(), colour); }

    // Counts cells, so one row with three selected cells gives 3.
    int selectedIndexCount() override { return static_cast<int>(this->selectedIndexes().size()); }
    int selectedBoardCount() override { return shview::selectedBoardCount(*this, *m_model); }
    int selectedHiddenBoardCount() override { return shview::selectedHiddenBoardCount(*this, *m_model); }
    int selectedContainerCount() override { return shview::selectedContainerCount(*this, *m_model); }
    int selectedOriginContainerCount() override
    {
        return shview::selectedOriginContainerCount(*this, *m_model);
    }
    void refreshViewport() override { this->viewport()->update(); }
    void relayout() override { this->doItemsLayout(); }

    void clearSelectionSilently() override
    {
        // Blocks the signals of the view only. The selection model still reports the change, so
        // selectionChanged runs and takes the highlight marks off the rows. The earlier state is
        // put back, which keeps an outer block in force.
        const bool blocked = this->blockSignals(true);
        this->clearSelection();
        this->blockSignals(blocked);
    }

    void selectItems(QList<ItemIdentifier> identifiers) override
    {
        // Held during the whole change, so that a selection coming from the project is not sent
        // back to it as a pick by the user.
        m_silentSelection = true;
        QItemSelection selection;
        if (shview::selectIdentifiers(*this, *m_model, identifiers, selection))
            selectionChanged(selection, QItemSelection());
        m_silentSelection = false;
    }

    void attachTo(QObject* panel) override
    {
        m_hostForm = panel;
        if constexpr (isTree)
            this->setItemsExpandable(true);
        // Another kind of panel is only remembered: no signals are connected and no layout is
        // made.
        auto* form = qobject_cast<SpreadsheetForm*>(panel);
        if (!form)
            return;
        // Meant to run once for each form: these connections are not unique, so a second run would
        // deliver each signal twice.
        Derived* self = &view();
        QObject::connect(self, &Derived::SHdataChanged, form, &SpreadsheetForm::dataChanged);
        QObject::connect(self, &Derived::checkCell, form, &SpreadsheetForm::checkCell);
        QObject::connect(self, &Derived::itemChanged, form, &SpreadsheetForm::SelectedItemChanged);
        QObject::connect(self, &Derived::onItemsDelete, form, &SpreadsheetForm::onDeleteItems);
        QObject::connect(self, &Derived::onItemsClone, form, &SpreadsheetForm::onCloneItems);
        QObject::connect(self, &Derived::onItemsCloneAndMirror, form,
                         &SpreadsheetForm::onCloneAndMirrorItems);
        QObject::connect(self, &Derived::onItemsAssemblyMerge, form, &SpreadsheetForm::onAssemblyMergeItems);
        QObject::connect(self, &Derived::onShrinkStretchAssemblyItem, form,
                         &SpreadsheetForm::onShrinkStretchAssemblyItem);
        QObject::connect(self, &Derived::onItemsRotate, form, &SpreadsheetForm::onRotateItems);
        QObject::connect(self, &Derived::onItemsOrientation, form, &SpreadsheetForm::onOrientationItems);
        QObject::connect(self, &Derived::onItemsHide, form, &SpreadsheetForm::onHideItems);
        QObject::connect(self, &Derived::onItemsUnHide, form, &SpreadsheetForm::onUnHideItems);
        QObject::connect(self, &Derived::onColorBoard, form, &SpreadsheetForm::onColorBoard);
        QObject::connect(self, &Derived::onItemsShowOriginToggled, form,
                         &SpreadsheetForm::onToggleItemsOrigin);
        // What the user picks in the view goes to the project's selection, which every view draws.
        QObject::connect(self, &Derived::deselectAll, form, &SpreadsheetForm::onViewDeselectedAll);
        QObject::connect(self, &Derived::multipleSelect, form, &SpreadsheetForm::onViewPicked);
        if constexpr (isTree)
            this->setStyleSheet(
                "QTreeView {  show-decoration-selected: 1; }"
                "QTreeView::item {border-bottom: 1px solid lightgray; border-right: 1px solid lightgray; }");
        // Adding the view to the layout makes the form its parent widget, which shview::hostOf
        // depends on to find the form.
        auto* layout = new QVBoxLayout(form);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(this);
    }

    void hookModelSignals(bool hook) override
    {
        Derived* self = &view();
        if (hook)
        {
            // UniqueConnection makes a repeated hook harmless: setUpHeaderAndEditing has hooked
            // the model already, and a second connection would report each change twice. It needs
            // member functions, as Qt cannot recognise a lambda as the same connection.
            QObject::connect(m_model, &QAbstractItemModel::dataChanged, self, &Derived::HookDataChanged,
                             Qt::UniqueConnection);
            QObject::connect(m_model, &QAbstractItemModel::rowsInserted, self, &Derived::onRowInserted,
                             Qt::UniqueConnection);
        }
        else
        {
            QObject::disconnect(m_model, &QAbstractItemModel::dataChanged, self, &Derived::HookDataChanged);
            QObject::disconnect(m_model, &QAbstractItemModel::rowsInserted, self, &Derived::onRowInserted);
        }
    }

    // Only what the view emits is held back. The model hooks keep running, and onRowInserted still
    // moves the current cell.
    void blockViewSignals(bool block) override { this->blockSignals(block); }
    void setCurrent(QModelIndex index) override { makeCurrentAlone(index); }

    SHModel* shModel() const { return m_model; }
    // The context menu for a right click at pos; null when none is shown. The caller owns it.
    QMenu* createContextMenu(const QPoint& pos)
    {
        // The callbacks are a temporary that ends with this call, so the menu has to keep copies
        // of them.
        return shview::buildContextMenu(*this, *m_model, pos, isTree, menuSlots());
    }
    SHHeaderView* filterHeader() const { return m_header; }

    // Connected to the model, the header and the context menu.
    void HookDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
    {
        emit view().SHdataChanged(m_model->itemAt(topLeft), m_model->itemAt(bottomRight));
    }
    void onRowInserted(const QModelIndex& parent, int /*first*/, int /*last*/)
    {
        // Makes the first cell of the parent row current, not the new row. For a row inserted at
        // the top level the parent is invalid, and no cell is left current.
        makeCurrentAlone(parent.isValid() ? m_model->index(parent.row(), 0, parent.parent()) : QModelIndex());
    }
    // A current cell set for the program (a change elsewhere, an undo) is the whole selection, unless its
    // row is already among the selected rows (a selection mirrored from another spreadsheet). The view's
    // own setCurrentIndex reads the keyboard: with Ctrl still held from Ctrl+Z it would toggle the cell
    // into the old selection, and a later Delete would take rows the user never picked.
    void makeCurrentAlone(const QModelIndex& index)
    {
        QItemSelectionModel* selection = this->selectionModel();
        if (!selection)
            return;
        bool rowSelected = false;
        // Compares row number and parent and leaves the column out: with column 0 of a row
        // selected, making column 3 of that row current keeps the selection. An invalid index
        // matches no row.
        for (const QModelIndex& selected : selection->selectedIndexes())
            rowSelected = rowSelected || (index.isValid() && selected.row() == index.row() &&
                                          selected.parent() == index.parent());
        selection->setCurrentIndex(index, rowSelected ? QItemSelectionModel::NoUpdate
                                                      : QItemSelectionModel::ClearAndSelect);
    }
    void onSectionClicked(int section)
    {
        if (section >= shcolumn::FirstValue && section <= shcolumn::LastValue)
        {
            // The cell type is worked out from the column by a fixed offset, so the order of the
            // value columns and that of the enum have to stay in step.
            emit view().checkCell(static_cast<SHCell::eCellType>(section + 99));
            return;
        }
        // Selecting the level runs selectionChanged, which ends by emitting false. The true has to
        // come after it to be the last word.
        if (shview::selectLevel(*this, *m_model, section, isTree))
            emit view().onMultipleSelectionChanged(true);
    }
    // The numbers count to the left, so 270 is a quarter turn to the right.
    void onItemRotate_90() { onItemRotateAction(raLeft90); }
    void onItemRotate_180() { onItemRotateAction(ra180); }
    void onItemRotate_270() { onItemRotateAction(raRight90); }
    void onItemOrientationVertical() { onItemOrientationAction(ThicknessAxis::Vertical); }
    void onItemOrientationHorizontal() { onItemOrientationAction(ThicknessAxis::Horizontal); }
    void onItemOrientationFlat() { onItemOrientationAction(ThicknessAxis::Flat); }
    // The menu's call helper accepts only members without parameters, which is how it picks this
    // overload over the one taking a bool.
    void onHighlightRow() { onHighlightRow(true); }
    void onUnhighlightRow() { onHighlightRow(false); }
    void onHighlightRow(bool highlight) { shview::highlightRows(*this, *m_model, highlight); }
    void onSortHighlighted() { shview::sortRows(*this, *m_model, Qt::BackgroundRole); }
    void onUnsortHighlighted() { shview::sortRows(*this, *m_model, ISHItem::CreationRole); }
    void onUnhideAllRows()
    {
        shview::unhideAllRows(*m_model);
        // The filter has only changed its record so far; the view shows the rows after this.
        reapplyFilters();
    }
    void onHideRow()
    {
        shview::hideSelectedRows(*this, *m_model);
        reapplyFilters();
    }
    void onUnhideRow(QAction* action)
    {
        shview::unhideChildRow(*this, *m_model, action);
        reapplyFilters();
    }
    // sender() is set only while a signal is being delivered. Called directly, the action is null
    // and no row is shown.
    void onUnhideRowTriggered() { onUnhideRow(qobject_cast<QAction*>(this->sender())); }
    // Non-virtual wrappers for the menu entries.
    void onItemCloneSlot() { onItemCloneAction(); }
    void onItemDeleteSlot() { onItemDeleteAction(); }
    void onItemCloneAndMirrorSlot() { onItemCloneAndMirrorAction(); }
    void onItemAssemblyMergeSlot() { onItemAssemblyMergeAction(); }

  protected:
    // Known at compile time, so code for one kind of view is left out of the other through if
    // constexpr.
    static constexpr bool isTree = std::is_base_of_v<QTreeView, QtView>;

    Derived& view() { return static_cast<Derived&>(*this); }

    // After the filter header is installed: header clicks and filters, item-wise selection, the
    // editing delegate and the model hook.
    void setUpHeaderAndEditing()
    {
        m_header->setSectionsMovable(false);
        m_header->setSectionsClickable(true);
        m_header->setStretchLastSection(true);
        QObject::connect(m_header, &QHeaderView::sectionClicked, this, &SHViewBase::onSectionClicked);
        // The call is virtual and reaches the table's or the tree's own filtering.
        QObject::connect(m_header, &SHHeaderView::filtersChanged, this, [this] { applyFilters(); });
        this->setSelectionMode(QAbstractItemView::ExtendedSelection);
        this->setSelectionBehavior(QAbstractItemView::SelectItems);
        // The view is the parent and so deletes the delegate; setItemDelegate takes no ownership.
        m_delegate = new SHEditDelegate(this);
        this->setItemDelegate(m_delegate);
        // These only start an attempt: edit() still asks admitEdit, which may refuse it or toggle
        // a check cell instead.
        this->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                              QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
        hookModelSignals(true);
    }
    std::vector<SHItem*> topmostRows()
    {
        // Collecting comes first and may unhide rows in the filter, so this is more than a query.
        return shview::keepTopmostRows(shview::collectActionRows(*this, *m_model));
    }

    void reapplyFilters()
    {
        // Filters first, then the layout, so that the rows are laid out in their new state.
        applyFilters();
        relayout();
    }

    bool event(QEvent* event) override
    {
        // Caught here because QWidget's event handling would use Tab to move the focus before
        // keyPressEvent saw it. The key is used up even when there is no next cell, so the focus
        // stays in the view.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab)
        {
            const QModelIndex next = moveCursor(QAbstractItemView::MoveRight, Qt::NoModifier);
            if (next.isValid())
                this->setCurrentIndex(next);
            return true;
        }
        return QtView::event(event);
    }

    void contextMenuEvent(QContextMenuEvent* event) override
    {
        QMenu* menu = createContextMenu(event->pos());
        if (!menu)
            return;
        // Returns when the menu has closed, after which it is given up for deletion; otherwise
        // each right click would leave a menu behind for the life of the view.
        menu->exec(event->globalPos());
        menu->deleteLater();
    }

    // A press on the header selects no column (the table's own header handling would).
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override
    {
        // The header is null until the derived view has installed it, and Qt may ask before that.
        if (m_header && m_header->isSelectingSections())
            return QItemSelectionModel::NoUpdate;
        return QtView::selectionCommand(index, event);
    }

    bool edit(const QModelIndex& index, QAbstractItemView::EditTrigger trigger, QEvent* event) override
    {
        if (!shview::admitEdit(*this, *m_model, index, trigger))
            return false;
        // admitEdit lets only the current cell through, so the current index and the given one are
        // the same here.
        return QtView::edit(this->currentIndex(), trigger, event);
    }

    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override
    {
        const QModelIndexList indexes = this->selectedIndexes();
        // Rows are marked before the repaint below, so the tree is drawn with the new marks.
        shview::markSelection(*this, *m_model, selected, deselected);
        if constexpr (isTree)
            refreshViewport();
        if (!m_silentSelection)
        {
            if (indexes.isEmpty())
                emit view().deselectAll();
            else
            {
                QList<ItemIdentifier> identifiers;
                // One identifier for each selected cell: a row picked by three cells is in the
                // list three times. Cells without an owner row are left out.
                for (const QModelIndex& index : indexes)
                    if (ISHItem* item = m_model->itemAt(index); item && item->getOwnerRow())
                        identifiers << item->getOwnerRow()->getIdentifier();
                emit view().multipleSelect(identifiers);
            }
        }
        QtView::selectionChanged(selected, deselected);
        if constexpr (!isTree)
            relayout();
        // Sent for silent changes too; only the two signals above depend on the flag.
        emit view().onMultipleSelectionChanged(false);
    }

    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override
    {
        // As with the selection, a current cell set during selectItems is not reported.
        if (!m_silentSelection)
            emit view().itemChanged(m_model->itemAt(current), m_model->itemAt(previous));
    }

    void commitData(QWidget* editor) override
    {
        const QModelIndex edited = SHEditDelegate::editedCell(editor);
        const QModelIndex cell = edited.isValid() ? edited : this->currentIndex();
        if (!cell.isValid())
            return;
        // The editor is closed before it is read. Qt by default deletes editors later, not at
        // once, so commitEditor can still take the text from it.
        this->closePersistentEditor(cell);
        // The value is written here and not by the delegate: Qt's own commitData, which would call
        // setModelData, is not run.
        shview::commitEditor(*this, *m_model, editor);
    }

    using QtView::moveCursor;

    // Set by the derived view, and used without a check in setUpHeaderAndEditing.
    SHHeaderView* m_header = nullptr;
    SHEditDelegate* m_delegate = nullptr;
    // True only while selectItems runs.
    bool m_silentSelection = false;
    QObject* m_hostForm = nullptr;
    // Not deleted here and used without null checks, so it has to be valid from the start and
    // outlive the view's use of it.
    SHModel* m_model;

  private:
    // What the context menu's entries call.
    shview::MenuSlots menuSlots()
    {
        // Wraps a member function together with this view into a callback, so the callbacks must
        // not be used after the view is gone. The view is also the receiver of the menu's
        // connections, and Qt drops those when it is destroyed.
        const auto call = [this](void (SHViewBase::*member)())
        { return [this, member] { (this->*member)(); }; };
        // Filled by position: the order has to follow the fields of MenuSlots. Nearly all of them
        // have the same type, so two swapped lines would still compile and run the wrong action.
        return {this,
                call(&SHViewBase::onItemCloneSlot),
                call(&SHViewBase::onItemCloneAndMirrorSlot),
                call(&SHViewBase::onItemAssemblyMergeSlot),
                call(&SHViewBase::onItemRotate_90),
                call(&SHViewBase::onItemRotate_180),
                call(&SHViewBase::onItemRotate_270),
                call(&SHViewBase::onItemOrientationVertical),
                call(&SHViewBase::onItemOrientationHorizontal),
                call(&SHViewBase::onItemOrientationFlat),
                [this](QAction* action) { onInsertItem(action); },
                call(&SHViewBase::onHighlightRow),
                call(&SHViewBase::onUnhighlightRow),
                call(&SHViewBase::onSortHighlighted),
                call(&SHViewBase::onUnsortHighlighted),
                call(&SHViewBase::onUnhideAllRows),
                call(&SHViewBase::onHideRow),
                [this](QAction* action) { onUnhideRow(action); },
                call(&SHViewBase::onItemDeleteSlot)};
    }
};
