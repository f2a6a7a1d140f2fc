// Behaviour shared by the spreadsheet views.
#include "spreadsheets/SHViewActions.h"

#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/IController.h"
#include "model/CBoard.h"
#include "model/CProject.h"
#include "model/IModel.h"
#include "spreadsheets/InsertObjectOfKind.h"
#include "spreadsheets/SHCheckCells.h"
#include "spreadsheets/SHFilter.h"
#include "spreadsheets/SHKinds.h"
#include "spreadsheets/SpreadsheetForm.h"

#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QTextEdit>

#include "lengthinputs/FractionSpinBox.h"
#include "spreadsheets/SHEditDelegate.h"

#include <algorithm>
#include <functional>

namespace shview
{
namespace
{
// Works on the selection and the current cell of a spreadsheet view, turning cells into their
// rows, and serves the table and the tree alike. The base view calls in here, hands over the
// model, and emits the resulting rows itself. Menu entries carry a number in their action data, a
// kind or a child row, which insertFromAction and unhideChildRow read back. Hand-hidden rows are
// kept by the model's filter; the functions that change that record do not apply it, which is left
// to the caller.
SHItem* rowAt(SHModel& model, const QModelIndex& index)
{
    ISHItem* item = model.itemAt(index);
    return item ? item->getOwnerRow() : nullptr;
}

// Drops null and repeated rows and keeps the order in which they were first met: three selected
// cells of one row add it once.
void addUnique(std::vector<SHItem*>& rows, SHItem* row)
{
    if (row && std::find(rows.begin(), rows.end(), row) == rows.end())
        rows.push_back(row);
}

// The sign is added after translation, so the translated strings are the plain "Rotate left 90"
// and the like.
QString degrees(const QString& text)
{
    return text + QChar(0x00B0);
}

// The prefix is completed to an icon path: ":/TW_V21/Resources/board" gives
// ":/TW_V21/Resources/board-90CCW.png". The slots count the turn to the left, so "right 90" goes
// to rotate270.
void addRotateMenu(QMenu& menu, const QString& title, const QString& prefix, const MenuSlots& s)
{
    QMenu* rotate = menu.addMenu(title);
    rotate->addAction(QIcon(prefix + "-90CCW.png"), degrees(QObject::tr("Rotate left 90")), s.receiver,
                      s.rotate90);
    rotate->addAction(QIcon(prefix + "-180.png"), degrees(QObject::tr("Rotate 180")), s.receiver,
                      s.rotate180);
    rotate->addAction(QIcon(prefix + "-90CW.png"), degrees(QObject::tr("Rotate right 90")), s.receiver,
                      s.rotate270);
}

void addInsertEntries(QMenu& menu, EditingLevel level)
{
    // The kind travels in the entry's data, so one handler on the whole menu serves all its
    // entries.
    const auto add = [&menu](const QString& text, ItemKind kind)
    { menu.addAction(text)->setData(kindValue(kind)); };
    switch (level)
    {
    case EditingLevel::Project:
        add(QObject::tr("Insert Assembly"), ItemKind::Assembly);
        break;
    case EditingLevel::Assembly:
        add(QObject::tr("Insert Board"), ItemKind::BoardInAssembly);
        add(QObject::tr("Insert Hardware"), ItemKind::HardwareInAssembly);
        add(QObject::tr("Insert Door"), ItemKind::DoorInAssembly);
        add(QObject::tr("Insert Drawer"), ItemKind::DrawerInAssembly);
        break;
    case EditingLevel::Door:
        add(QObject::tr("Insert Door Board"), ItemKind::BoardInDoor);
        add(QObject::tr("Insert Door Hardware"), ItemKind::HardwareInDoor);
        break;
    case EditingLevel::Drawer:
        add(QObject::tr("Insert Drawer Board"), ItemKind::BoardInDrawer);
        add(QObject::tr("Insert Drawer Hardware"), ItemKind::HardwareInDrawer);
        break;
    case EditingLevel::HardwareInAssembly:
        add(QObject::tr("Insert Hardware Board"), ItemKind::BoardInHardware);
        break;
    case EditingLevel::HardwareInDoor:
        add(QObject::tr("Insert Hardware Board"), ItemKind::BoardInHardwareInDoor);
        break;
    case EditingLevel::HardwareInDrawer:
        add(QObject::tr("Insert Hardware Board"), ItemKind::BoardInHardwareInDrawer);
        break;
    // A level without insertable kinds adds nothing; buildContextMenu relies on that to leave out
    // an empty submenu.
    default:
        break;
    }
}

QString kindName(ItemKind kind)
{
    switch (kind)
    {
    case ItemKind::Assembly:
        return QObject::tr("Assembly");
    case ItemKind::HardwareInAssembly:
    case ItemKind::HardwareInDoor:
    case ItemKind::HardwareInDrawer:
        return QObject::tr("Hardware");
    case ItemKind::DoorInAssembly:
        return QObject::tr("Door");
    case ItemKind::DrawerInAssembly:
        return QObject::tr("Drawer");
    default:
        return QString();
    }
}

// The qualified call goes past any override of data() and reads the brush stored by highlightRows.
// A row that was never highlighted has no stored value and counts as plain, and so does one that
// was unhighlighted, whose brush is transparent.
bool isYellow(const QStandardItem& item)
{
    const QVariant stored = item.QStandardItem::data(Qt::BackgroundRole);
    return stored.isValid() && stored.value<QBrush>().color() == QColor(Qt::yellow);
}

// Counts cells, not rows: a board with three selected cells adds 3. Cells without a row are passed
// over.
template <class Predicate> int countSelected(QAbstractItemView& view, SHModel& model, Predicate predicate)
{
    int count = 0;
    for (const QModelIndex& index : view.selectionModel()->selectedIndexes())
        if (SHItem* row = rowAt(model, index); row && predicate(*row))
            ++count;
    return count;
}

// Searches the whole subtree and stops at the first hidden row. A hidden grandchild is enough for
// true, and a null item has nothing below it.
bool hasHiddenBelow(SHFilter& filter, QStandardItem* item)
{
    for (int i = 0; item && i < item->rowCount(); ++i)
    {
        QStandardItem* child = item->child(i, 0);
        if (filter.isRowHidden(child) || hasHiddenBelow(filter, child))
            return true;
    }
    return false;
}
} // namespace

// Looks at the direct parent only, which is the form once attachTo has put the view in the form's
// layout. Otherwise the result is null, and the callers check for it.
SpreadsheetForm* hostOf(QAbstractItemView& view)
{
    return qobject_cast<SpreadsheetForm*>(view.parentWidget());
}

// Leaves the filter out of account, unlike collectActionRows: nothing is skipped and nothing is
// unhidden.
std::vector<SHItem*> selectedRows(QAbstractItemView& view, SHModel& model)
{
    std::vector<SHItem*> rows;
    for (const QModelIndex& index : view.selectionModel()->selectedIndexes())
        addUnique(rows, rowAt(model, index));
    return rows;
}

std::vector<SHItem*> collectActionRows(QAbstractItemView& view, SHModel& model)
{
    std::vector<SHItem*> rows;
    SHFilter* filter = model.getFilter();
    for (const QModelIndex& index : view.selectionModel()->selectedIndexes())
    {
        ISHItem* item = model.itemAt(index);
        if (!item)
            continue;
        // A filtered row is either hidden by hand or shut out by a column filter. Only the first
        // sort goes on to the action.
        if (filter && filter->isRowFiltered(item, model.getMode(), SHFilter::RowsAndColumns))
        {
            if (!filter->isRowHidden(item->getOwnerRow()))
                continue;
            // Gathering rows therefore changes the filter. If a column filter refuses the same row
            // too, its next selected cell is skipped above, but the row is already in the list
            // from the first cell.
            filter->unhideRow(item->getOwnerRow());
        }
        addUnique(rows, item->getOwnerRow());
    }
    return rows;
}

std::vector<SHItem*> keepTopmostRows(const std::vector<SHItem*>& rows)
{
    std::vector<SHItem*> topmost;
    for (SHItem* row : rows)
    {
        // Only the direct parent counts. With an assembly and its own board picked, the board is
        // dropped; with an assembly and a board two levels down picked, but not the row between
        // them, both stay. A row without a parent row is kept.
        auto* parent = dynamic_cast<SHItem*>(row->parentRow());
        if (!parent || std::find(rows.begin(), rows.end(), parent) == rows.end())
            topmost.push_back(row);
    }
    return topmost;
}

QMenu* buildContextMenu(QAbstractItemView& view, SHModel& model, const QPoint& pos, bool tree,
                        const MenuSlots& s)
{
    IModel* designModel = getController()->getModel();
    CProject* project = designModel ? designModel->getProject() : nullptr;
    // Without a project, or while shrink-stretch mode is on, there is no menu, and the caller has
    // to cope with null.
    if (!project || project->isShrinkStretchMode())
        return nullptr;
    // The view is the parent, so a menu that nobody deletes lives as long as the view does.
    auto* menu = new QMenu(&view);
    menu->addAction(QObject::tr("Clone"), s.receiver, s.clone);
    const EditingLevel level = designModel->getLevel();
    if (level == EditingLevel::Project)
    {
        addRotateMenu(*menu, QObject::tr("Rotate Assembly"), ":/TW_V21/Resources/assembly", s);
        menu->addAction(QObject::tr("Clone and mirror Assembly"), s.receiver, s.cloneAndMirror);
        menu->addAction(QObject::tr("Merge this assembly with another"), s.receiver, s.merge);
    }
    SHFilter* filter = model.getFilter();
    // The click position only decides whether a row was hit; the entries below work on the
    // selection and the current cell.
    if (tree && view.indexAt(pos).isValid())
    {
        menu->addAction(QObject::tr("Hide row"), s.receiver, s.hideRow);
        QStandardItem* current = model.itemFromIndex(view.currentIndex());
        // Only direct children get a "Show" entry. When the hidden row lies deeper, the test
        // passes but the loop may add nothing.
        if (filter && current && hasHiddenBelow(*filter, current))
            for (int i = 0; i < current->rowCount(); ++i)
            {
                QStandardItem* child = current->child(i, 0);
                if (!filter->isRowHidden(child))
                    continue;
                QAction* unhide = menu->addAction(QObject::tr("Show '") + child->text() + "'");
                // The child's row number, which unhideChildRow looks up under the current item
                // again. The current cell must therefore still be the same when the entry is
                // picked.
                unhide->setData(i);
                // The callback is copied into the lambda because s is only borrowed: the base
                // passes a temporary that is gone by the time the user picks an entry.
                QObject::connect(unhide, &QAction::triggered, s.receiver,
                                 [unhideRow = s.unhideRow, unhide] { unhideRow(unhide); });
            }
    }
    // Offered in the table too, and for a click beside the rows, so hidden rows can be brought
    // back when no row is under the mouse.
    if (filter && filter->hasHiddenRows())
        menu->addAction(QObject::tr("Show all hidden rows"), s.receiver, s.unhideAll);
    menu->addAction(QObject::tr("Delete"), s.receiver, s.remove);

    SHItem* currentRow = rowAt(model, view.currentIndex());
    // From here on the current row decides which entries appear, not the whole selection; without
    // one the kind is None and the board entries are left out.
    const ItemKind currentKind = currentRow ? currentRow->getKind() : ItemKind::None;
    if (currentRow && isBoardKind(currentKind))
    {
        addRotateMenu(*menu, QObject::tr("Rotate board"), ":/TW_V21/Resources/board", s);
        QMenu* orientation = menu->addMenu(QObject::tr("Orientation"));
        QAction* vertical = orientation->addAction(QIcon(":/TW_V21/Resources/vert.png"),
                                                   QObject::tr("Vertical"), s.receiver, s.vertical);
        QAction* horizontal = orientation->addAction(QIcon(":/TW_V21/Resources/horiz.png"),
                                                     QObject::tr("Horizontal"), s.receiver, s.horizontal);
        QAction* flat = orientation->addAction(QIcon(":/TW_V21/Resources/flat.png"), QObject::tr("Flat"),
                                               s.receiver, s.flat);
        // The orientation the board already has is disabled: for a vertical board, Horizontal and
        // Flat stay open. The board comes from the design model, not from the row, and without one
        // all three stay enabled.
        if (CBoard* board = designModel->getCurrentBoard())
        {
            const ThicknessAxis axis = board->thicknessAxis();
            horizontal->setEnabled(axis != ThicknessAxis::Horizontal);
            vertical->setEnabled(axis != ThicknessAxis::Vertical);
            flat->setEnabled(axis != ThicknessAxis::Flat);
        }
    }
    // In the object-dependent mode, inserting on this level needs a current assembly; the other
    // modes do without.
    if (!(model.getMode() == shmode::ObjectDependent && !designModel->getCurrentAssembly()))
    {
        // A throwaway menu is filled first to learn whether this level has any entries, so that
        // neither a separator nor an empty submenu appears when it has none.
        QMenu probe;
        addInsertEntries(probe, level);
        if (!probe.actions().isEmpty())
        {
            menu->addSeparator();
            QMenu* insert = menu->addMenu(QObject::tr("Insert on this level"));
            addInsertEntries(*insert, level);
            // The submenu's triggered signal passes the picked action, and with it the kind in its
            // data.
            QObject::connect(insert, &QMenu::triggered, s.receiver, s.insert);
        }
    }
    // A row whose kind opens a level of its own gets a second submenu with that level's kinds.
    // Picking one may mean a change of level first, which insertFromAction takes care of.
    const EditingLevel opened = currentRow ? shlevel::openedByKind(currentKind) : shlevel::None;
    if (opened != shlevel::None)
    {
        QMenu* insert = menu->addMenu(QObject::tr("Insert into selected ") + kindName(currentKind));
        addInsertEntries(*insert, opened);
        QObject::connect(insert, &QMenu::triggered, s.receiver, s.insert);
    }
    menu->addSeparator();
    QMenu* highlight = menu->addMenu(QObject::tr("Highlight"));
    bool anyPlain = false;
    bool anyHighlighted = false;
    for (const QModelIndex& index : view.selectionModel()->selectedIndexes())
    {
        // The conditional picks which of the two flags to set. A mixed selection sets both and so
        // gets both entries, and the loop can stop as soon as that is the case.
        if (SHItem* row = rowAt(model, index))
            (isYellow(*row) ? anyHighlighted : anyPlain) = true;
        if (anyPlain && anyHighlighted)
            break;
    }
    if (anyPlain)
        highlight->addAction(QObject::tr("Highlight rows"), s.receiver, s.highlight);
    if (anyHighlighted)
        highlight->addAction(QObject::tr("Unhighlight rows"), s.receiver, s.unhighlight);
    if (anyPlain || anyHighlighted)
        highlight->addSeparator();
    highlight->addAction(QObject::tr("Sort highlighted rows"), s.receiver, s.sortHighlighted);
    highlight->addAction(QObject::tr("Unsort highlighted rows"), s.receiver, s.unsortHighlighted);
    // The entries that act on the picked rows do nothing without one: they are shown disabled.
    if (view.selectionModel()->selectedIndexes().isEmpty())
    {
        // Entries are recognised by their translated text, so a label changed above has to be
        // changed here too, or the entry stays enabled with nothing picked.
        const QStringList needPick = {QObject::tr("Clone"),
                                      QObject::tr("Clone and mirror Assembly"),
                                      QObject::tr("Merge this assembly with another"),
                                      QObject::tr("Hide row"),
                                      QObject::tr("Delete"),
                                      QObject::tr("Rotate Assembly"),
                                      QObject::tr("Rotate board"),
                                      QObject::tr("Orientation")};
        // Submenus are matched by title. The "Insert into selected " title ends with the kind's
        // name, hence the test on its beginning only.
        for (QAction* action : menu->actions())
            if (needPick.contains(action->text()) ||
                (action->menu() && (needPick.contains(action->menu()->title()) ||
                                    action->menu()->title().startsWith(QObject::tr("Insert into selected ")))))
                action->setEnabled(false);
    }
    return menu;
}

int selectedBoardCount(QAbstractItemView& view, SHModel& model)
{
    return countSelected(view, model, [](SHItem& row) { return isBoardKind(row.getKind()); });
}

// Counts cells in the same way as selectedBoardCount, so the two can be compared: two cells on a
// hidden board and one on a shown board give 2 against 3, and equal numbers mean that all picked
// boards are hidden.
int selectedHiddenBoardCount(QAbstractItemView& view, SHModel& model)
{
    return countSelected(view, model,
                         [](SHItem& row) { return isBoardKind(row.getKind()) && row.isHiddenChecked(); });
}

int selectedContainerCount(QAbstractItemView& view, SHModel& model)
{
    return countSelected(view, model, [](SHItem& row) { return shkind::isOriginKind(row.getKind()); });
}

// The partner of selectedContainerCount in the same sense: the numbers are equal when the origin
// is checked on all picked containers.
int selectedOriginContainerCount(QAbstractItemView& view, SHModel& model)
{
    return countSelected(view, model,
                         [](SHItem& row)
                         { return shkind::isOriginKind(row.getKind()) && row.isOriginChecked(); });
}

void insertFromAction(QAbstractItemView& view, QAction* action)
{
    // An entry without data names no kind; it is ignored, as is a null action.
    if (!action || !action->data().isValid())
        return;
    const ItemKind kind = kindFromValue<ItemKind>(action->data().toInt());
    const EditingLevel level = shlevel::ofKind(kind);
    IModel* model = getController()->getModel();
    // The design is moved to the level the kind belongs to before anything is inserted, since the
    // insert call itself is given only the kind. No command is run when that level is already open
    // or the kind has none.
    if (level != shlevel::None && model && level != model->getLevel())
    {
        SpreadsheetForm* host = hostOf(view);
        // The form is marked busy just for the change of level, and the mark is taken off before
        // the insert. A view without a form skips both.
        if (host)
            host->setBusy(true);
        getController()->executeCommand(createChangeLevelCommand(level), nullptr);
        if (host)
            host->setBusy(false);
    }
    insertItemOfKind(kind, nullptr);
}

void highlightRows(QAbstractItemView& view, SHModel& model, bool highlight)
{
    // Unhighlighting stores a transparent brush instead of removing the value; isYellow compares
    // the colour and so reads it as plain.
    const QBrush brush(highlight ? Qt::yellow : Qt::transparent, Qt::SolidPattern);
    SpreadsheetForm* host = hostOf(view);
    // Painting all cells of a row can raise a data change for each cell, so the form is kept busy
    // until the whole selection is done.
    if (host)
        host->setBusy(true);
    for (const QModelIndex& index : view.selectionModel()->selectedIndexes())
        if (SHItem* row = rowAt(model, index))
            for (QStandardItem* item : row->rowItems())
                item->setData(brush, Qt::BackgroundRole);
    if (host)
        host->setBusy(false);
}

void sortRows(QAbstractItemView& /*view*/, SHModel& model, int role)
{
    // The role stays set in the model after the sort. The base passes the background role to sort
    // by highlight and the creation role to undo that.
    model.setSortRole(role);
    model.sort(shcolumn::Name, Qt::AscendingOrder);
}

void hideSelectedRows(QAbstractItemView& view, SHModel& model)
{
    SHFilter* filter = model.getFilter();
    if (!filter)
        return;
    // Goes by cell, so a row with several selected cells is handed to the filter several times.
    // The base applies the filters afterwards.
    for (const QModelIndex& index : view.selectionModel()->selectedIndexes())
        filter->hideRow(model.itemFromIndex(index));
}

void unhideChildRow(QAbstractItemView& view, SHModel& model, QAction* action)
{
    SHFilter* filter = model.getFilter();
    QStandardItem* current = model.itemFromIndex(view.currentIndex());
    // The entry holds only a child number, which means nothing without the current item as the
    // parent.
    if (!filter || !action || !action->data().isValid() || !current)
        return;
    // With 2 in the entry's data, the third child of the current item is shown again.
    filter->unhideRow(current->child(action->data().toInt(), 0));
}

void unhideAllRows(SHModel& model)
{
    if (SHFilter* filter = model.getFilter())
        filter->clearHiddenRows();
}

bool admitEdit(QAbstractItemView& view, SHModel& model, const QModelIndex& index,
               QAbstractItemView::EditTrigger trigger)
{
    // Only the current cell may be edited; the base relies on this when it passes its current
    // index on to Qt.
    if (index != view.currentIndex())
        return false;
    int names = 0;
    int others = 0;
    ISHItem* last = nullptr;
    for (const QModelIndex& selected : view.selectionModel()->selectedIndexes())
    {
        last = model.itemAt(selected);
        if (last && last->getItemClass() == ISHItem::RowItem)
            ++names;
        else
            ++others;
        // Names are edited one at a time and not together with other cells: two names, or a name
        // and a value, refuse the edit, while three value cells let it through. A cell without an
        // item counts among the others.
        if ((names && others) || names > 1)
            return false;
    }
    // Qt also calls edit() with NoEditTriggers, to pass plain mouse and key events to the
    // delegate. Those calls must neither toggle a cell nor be refused here.
    if (last && trigger != QAbstractItemView::NoEditTriggers)
    {
        const int itemClass = last->getItemClass();
        // These cells open no editor, so the answer is false for every trigger, also after a
        // toggle. The cast below is unchecked: a class added to this condition has to be an
        // SHCheckCell.
        if (itemClass == ISHItem::HiddenCell || itemClass == ISHItem::OriginCell ||
            itemClass == ISHItem::ColorCell)
        {
            if (trigger == QAbstractItemView::SelectedClicked)
                static_cast<SHCheckCell*>(last)->toggle();
            return false;
        }
    }
    return true;
}

void commitEditor(QAbstractItemView& view, SHModel& model, QWidget* editor)
{
    // The cell is taken from the editor first, because the current cell may have moved on by the
    // time the editor is committed.
    const QModelIndex edited = SHEditDelegate::editedCell(editor);
    const QModelIndex current = edited.isValid() ? edited : view.currentIndex();
    ISHItem* item = current.isValid() ? model.itemAt(current) : nullptr;
    if (!item || !editor)
        return;
    // The text the editor started with, compared below with what it holds now. An editor without
    // this property is committed in any case.
    const QVariant loaded = editor->property(SHEditDelegate::LoadedTextProperty);
    QString text;
    double value = 0.0;
    const int itemClass = item->getItemClass();
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        text = line->text();
    else if (auto* notes = qobject_cast<QTextEdit*>(editor))
        text = notes->toPlainText();
    else if (auto* spin = qobject_cast<FractionSpinBox*>(editor))
    {
        // Takes in typed text the spin box has not parsed yet, so that the text and the value read
        // next belong together.
        spin->interpretText();
        text = spin->text();
        value = spin->value();
    }
    else
        return;
    // An editor closed as it was opened leaves the cell, its value and the element untouched.
    if (loaded.isValid() && loaded.toString() == text)
        return;
    switch (itemClass)
    {
    case ISHItem::RowItem:
        static_cast<SHItem*>(item)->setName(text);
        break;
    case ISHItem::NotesCell:
        item->setText(text);
        break;
    case ISHItem::ValueCell:
    {
        auto* cell = static_cast<SHCell*>(item);
        // The value goes in first, because the cell's text is then made from it.
        cell->setAbsoluteValue(value);
        cell->updateText();
        // The text may read the same after rounding: the value changed all the same.
        if (cell->model())
            emit cell->model()->dataChanged(cell->index(), cell->index());
        break;
    }
    // Cells of other classes take nothing from an editor.
    default:
        break;
    }
}

QList<ItemIdentifier> markSelection(QAbstractItemView& /*view*/, SHModel& model,
                                    const QItemSelection& selected, const QItemSelection& deselected)
{
    // Deselected cells go first. When the selection moves from one cell to another in the same
    // row, the row is in both lists; the other order would leave it unmarked although it is
    // selected.
    for (const QModelIndex& index : deselected.indexes())
        if (SHItem* row = rowAt(model, index))
            row->setHighlighted(false);
    for (const QModelIndex& index : selected.indexes())
        if (SHItem* row = rowAt(model, index))
            row->setHighlighted(true);
    // The list is empty in every case; the base's selectionChanged gathers the identifiers itself.
    return {};
}

bool selectIdentifiers(QAbstractItemView& view, SHModel& model, const QList<ItemIdentifier>& identifiers,
                       QItemSelection& selection)
{
    // Identifiers without a row in this model are passed over: of three, one found is enough to go
    // on with.
    for (const ItemIdentifier& identifier : identifiers)
        if (SHItem* row = model.findRow(identifier))
            selection.select(row->index(), row->index());
    // When none is found, the view keeps the selection it had. An empty list is different: it goes
    // on and clears the selection.
    if (!identifiers.isEmpty() && selection.isEmpty())
        return false;
    view.selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    return true;
}

bool selectLevel(QAbstractItemView& view, SHModel& model, int section, bool tree)
{
    SHFilter* filter = model.getFilter();
    const auto excluded = [&](QStandardItem* item, int kind)
    { return filter && filter->isRowFiltered(item, model.getMode(), kind); };
    QStandardItem* current = model.itemFromIndex(view.currentIndex());
    // Climbs from the current item and ends at the topmost ancestor that is not excluded. With a
    // board in a door in an assembly and nothing excluded, the anchor is the assembly; with the
    // assembly excluded, it is the door.
    QStandardItem* anchor = current;
    for (QStandardItem* up = current ? current->parent() : nullptr; up; up = up->parent())
        if (!excluded(up, SHFilter::RowsAndColumns))
            anchor = up;
    // Qt returns no parent for a top-level item, so the invisible root stands in. It does so too
    // when there is no current cell, and the level is then the top one.
    QStandardItem* levelParent = anchor && anchor->parent() ? anchor->parent() : model.invisibleRootItem();
    QItemSelection selection;
    if (tree)
    {
        std::function<void(QStandardItem*)> visit = [&](QStandardItem* parent)
        {
            for (int i = 0; i < parent->rowCount(); ++i)
            {
                QStandardItem* row = parent->child(i, 0);
                if (!row)
                    continue;
                // Children are visited before their row is tested, so the rows below an excluded
                // row can still be selected.
                visit(row);
                if (!excluded(row, SHFilter::ColumnsOnly))
                    if (QStandardItem* cell = parent->child(i, section))
                        selection.select(cell->index(), cell->index());
            }
        };
        visit(levelParent);
    }
    // In the tree and the table alike, the row items directly on the level are added, whichever
    // column was clicked.
    for (int i = 0; i < levelParent->rowCount(); ++i)
    {
        QStandardItem* row = levelParent->child(i, 0);
        if (row && !excluded(row, SHFilter::RowsAndColumns))
            selection.select(row->index(), row->index());
    }
    // Adds to what is selected already; nothing is cleared first.
    view.selectionModel()->select(selection, QItemSelectionModel::Select | QItemSelectionModel::Current);
    // Excluded rows count too: two rows with one filtered out still give true.
    return levelParent->rowCount() > 1;
}
} // namespace shview

std::string itemTextToStd(QStandardItem* item)
{
    // A null item gives an empty string; the text comes out as UTF-8.
    return item ? item->text().toStdString() : std::string();
}
