// What the table and the tree view share: gathering rows for the row actions, the context menu,
// highlighting, sorting and hiding rows, selection counts, edit admission and commit, silent
// selection and header clicks. Templates over the view class, which declares the signals.
#pragma once

#include "spreadsheets/SHItem.h"
#include "spreadsheets/SHModel.h"

#include <QAbstractItemView>
#include <QAction>
#include <QContextMenuEvent>
#include <QItemSelection>

#include <functional>
#include <vector>

class QMenu;
class SpreadsheetForm;

namespace shview
{
// The rows of the selected indexes that take part in a row action (rows hidden one by one are
// unhidden first; rows hidden by a column filter are left out), each once.
std::vector<SHItem*> collectActionRows(QAbstractItemView& view, SHModel& model);
// The rows whose direct parent row is not among the rows.
std::vector<SHItem*> keepTopmostRows(const std::vector<SHItem*>& rows);
// The distinct rows of the selected indexes.
std::vector<SHItem*> selectedRows(QAbstractItemView& view, SHModel& model);

// What the context menu's entries call; receiver is the context of the connections.
struct MenuSlots
{
    using Entry = std::function<void()>;
    using ActionEntry = std::function<void(QAction*)>;
    QObject* receiver;
    Entry clone;
    Entry cloneAndMirror;
    Entry merge;
    Entry rotate90;
    Entry rotate180;
    Entry rotate270;
    Entry vertical;
    Entry horizontal;
    Entry flat;
    ActionEntry insert;
    Entry highlight;
    Entry unhighlight;
    Entry sortHighlighted;
    Entry unsortHighlighted;
    Entry unhideAll;
    Entry hideRow;
    // Shows the hidden child row whose number is the entry's data.
    ActionEntry unhideRow;
    Entry remove;
};
// Builds the context menu for a right click at pos (view coordinates); null when none is shown.
// With tree, the row-hiding entries of the tree are added.
QMenu* buildContextMenu(QAbstractItemView& view, SHModel& model, const QPoint& pos, bool tree,
                        const MenuSlots& slots);

// Counts over the selected indexes.
int selectedBoardCount(QAbstractItemView& view, SHModel& model);
int selectedHiddenBoardCount(QAbstractItemView& view, SHModel& model);
int selectedContainerCount(QAbstractItemView& view, SHModel& model);
int selectedOriginContainerCount(QAbstractItemView& view, SHModel& model);

// Inserting from a menu entry (the entry's data is the kind).
void insertFromAction(QAbstractItemView& view, QAction* action);
void highlightRows(QAbstractItemView& view, SHModel& model, bool highlight);
void sortRows(QAbstractItemView& view, SHModel& model, int role);
void hideSelectedRows(QAbstractItemView& view, SHModel& model);
void unhideChildRow(QAbstractItemView& view, SHModel& model, QAction* action);
void unhideAllRows(SHModel& model);

// Edit admission: false refuses; a selected-clicked check cell is toggled.
bool admitEdit(QAbstractItemView& view, SHModel& model, const QModelIndex& index,
               QAbstractItemView::EditTrigger trigger);
// Reads the editor into the cell it was opened on (the current cell for an editor without one); an
// editor left as loaded changes nothing.
void commitEditor(QAbstractItemView& view, SHModel& model, QWidget* editor);
// Marks rows highlighted from the selection change; returns the identifiers of the selected
// indexes' rows, one per index.
QList<ItemIdentifier> markSelection(QAbstractItemView& view, SHModel& model, const QItemSelection& selected,
                                    const QItemSelection& deselected);
// Selects the rows of the identifiers (ClearAndSelect); false when none was found in a non-empty list.
bool selectIdentifiers(QAbstractItemView& view, SHModel& model, const QList<ItemIdentifier>& identifiers,
                       QItemSelection& selection);
// The header-click selection of a whole level; true when the level has more than one row.
bool selectLevel(QAbstractItemView& view, SHModel& model, int section, bool tree);

SpreadsheetForm* hostOf(QAbstractItemView& view);
} // namespace shview
