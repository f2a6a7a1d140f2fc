// The table and tree views: keyboard navigation, header clicks, silent selection from the 3D views,
// and the context menu's entries per level, kind and mode.
#include "SpreadsheetFixture.h"

#include "model/CBoard.h"
#include "spreadsheets/SHFilter.h"
#include "spreadsheets/SHTableView.h"
#include "spreadsheets/SHTreeView.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTest>

namespace
{
// Separators are left out and a submenu is listed by its title only, so a result names the entries
// of one menu in their order, without those of its submenus.
QStringList texts(const QMenu& menu)
{
    QStringList result;
    for (QAction* action : menu.actions())
        if (!action->isSeparator())
            result << (action->menu() ? action->menu()->title() : action->text());
    return result;
}

// Only direct entries are searched. Null means that there is no such submenu, which one test below
// uses to check that an entry is absent.
QMenu* submenu(const QMenu& menu, const QString& title)
{
    for (QAction* action : menu.actions())
        if (action->menu() && action->menu()->title() == title)
            return action->menu();
    return nullptr;
}

QAction* entry(const QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions())
        if (action->text() == text)
            return action;
    return nullptr;
}
} // namespace

class SHViewsTest : public SpreadsheetTest
{
  protected:
    // The level panel holds a table and the general panel a tree. Each cast gives null for any
    // other view, so these accessors are bound to the modes set up by the fixture.
    SHTableView& table() { return *qobject_cast<SHTableView*>(level().viewWidget()); }
    SHTreeView& tree() { return *qobject_cast<SHTreeView*>(general().viewWidget()); }
};

TEST_F(SHViewsTest, TabWrapsOverVisibleRowsInTheTable)
{
    level().show();
    const std::vector<SHItem*> rows = level().model()->topRows();
    // Notes is the last column. Tab there goes on to column 0 of the next row, which is the index
    // that an SHItem itself has.
    table().setCurrentIndex(rows[0]->index().sibling(0, shcolumn::Notes));
    QTest::keyClick(&table(), Qt::Key_Tab);
    EXPECT_EQ(table().currentIndex(), rows[1]->index());
    // Row 1 is the last of the two assemblies, so there is no next row to go to.
    table().setCurrentIndex(rows[1]->index().sibling(1, shcolumn::Notes));
    QTest::keyClick(&table(), Qt::Key_Tab);
    EXPECT_EQ(table().currentIndex().row(), 1) << "the last visible row keeps its cell";
    table().setCurrentIndex(rows[0]->index());
    // Column 0 of the first row has nothing before it, so Left leaves the current cell where it
    // is.
    QTest::keyClick(&table(), Qt::Key_Left);
    EXPECT_EQ(table().currentIndex(), rows[0]->index());
}

TEST_F(SHViewsTest, TreeNavigationWalksShownRowsWhateverTheirExpansion)
{
    general().show();
    SHItem* first = general().model()->topRows()[0];
    SHItem* door = dynamic_cast<SHItem*>(first->child(3, 0));
    SHItem* doorPanel = dynamic_cast<SHItem*>(door->child(0, 0));
    SHItem* drawer = dynamic_cast<SHItem*>(first->child(4, 0));
    // Down from the handle skips nothing; with the door filtered it lands on the drawer.
    tree().setCurrentIndex(first->child(2, 0)->child(0, 0)->index());
    QTest::keyClick(&tree(), Qt::Key_Down);
    EXPECT_EQ(tree().currentIndex(), door->index());
    model()->getFilter(0)->hideRow(door);
    // The filter is changed in the model, and the tree is told to apply it before the next key.
    tree().applyFilters();
    // The first key moved the current cell, so it is put back. Hiding the door takes its children
    // out of the walk too: the next row is Drawer and not DoorPanel.
    tree().setCurrentIndex(first->child(2, 0)->child(0, 0)->index());
    QTest::keyClick(&tree(), Qt::Key_Down);
    EXPECT_EQ(tree().currentIndex(), drawer->index());
    model()->getFilter(0)->clearHiddenRows();
    tree().applyFilters();
    // Up from the first board of the door lands on the door; up from the drawer on the door's last board.
    tree().setCurrentIndex(doorPanel->index());
    QTest::keyClick(&tree(), Qt::Key_Up);
    EXPECT_EQ(tree().currentIndex(), door->index());
    // The row before Drawer is the deepest last one below Door: Door, then Knob, then KnobBoard.
    tree().setCurrentIndex(drawer->index());
    QTest::keyClick(&tree(), Qt::Key_Up);
    EXPECT_EQ(tree().currentIndex().data().toString(), "KnobBoard");
    // Tab at the end of a row with children goes to its first child; Left in column 0 of a first
    // child goes to the parent's last column.
    tree().setCurrentIndex(door->index().sibling(door->index().row(), shcolumn::Notes));
    QTest::keyClick(&tree(), Qt::Key_Tab);
    EXPECT_EQ(tree().currentIndex(), doorPanel->index());
    // Board0 is the first child of Assembly0, so Left from its column 0 ends in the Notes cell of
    // the assembly's row.
    tree().setCurrentIndex(first->child(0, 0)->index());
    QTest::keyClick(&tree(), Qt::Key_Left);
    EXPECT_EQ(tree().currentIndex(), first->index().sibling(0, shcolumn::Notes));
}

TEST_F(SHViewsTest, HeaderClicksRecalculateValuesOrSelectALevel)
{
    QSignalSpy check(&table(), &SHTableView::checkCell);
    // A click on a value column asks for a recalculation of that value and selects nothing.
    // Section 4 stands for Bottom, sent as the first argument of the signal.
    table().onSectionClicked(4);
    ASSERT_EQ(check.count(), 1);
    EXPECT_EQ(check.at(0).at(0).value<SHCell::eCellType>(), SHCell::Bottom);
    EXPECT_TRUE(table().selectionModel()->selectedIndexes().isEmpty());
    QSignalSpy multiple(&table(), &SHTableView::onMultipleSelectionChanged);
    // Section 0 selects the whole level instead: one index for each of the two assemblies. With
    // more than one row selected, the last signal carries true.
    table().onSectionClicked(0);
    EXPECT_EQ(table().selectionModel()->selectedIndexes().size(), 2);
    EXPECT_TRUE(multiple.count() > 0 && multiple.last().at(0).toBool());
}

TEST_F(SHViewsTest, EverySpreadsheetDrawsTheProjectSelectionSilently)
{
    // The tree sends this signal for a selection made by the user. A selection drawn from the
    // project's picks must not send it, or the pick would come back to where it started.
    QSignalSpy echoed(&tree(), &SHTreeView::multipleSelect);
    CBoard* board = assembly()->CBoardMixinCollection::getAt(0, nullptr);
    controller->selection().setPicked({identifierOf(*board)});
    EXPECT_EQ(tree().selectionModel()->selectedIndexes().size(), 1);
    EXPECT_EQ(echoed.count(), 0);
    EXPECT_TRUE(rowOf(general(), *board)->isHighlighted());

    // A user selection of three cells of one row: three identical identifiers, one picked item.
    QSignalSpy selected(&table(), &SHTableView::multipleSelect);
    SHItem* row = level().model()->topRows()[0];
    // The first call clears the selection and the next two add to it, so three cells of one row
    // end up selected.
    selectCell(level(), row, 1);
    selectCell(level(), row, 2, true);
    selectCell(level(), row, 3, true);
    ASSERT_FALSE(selected.isEmpty());
    // The signal carries one identifier per cell, so the same one comes three times. The project
    // selection keeps it once.
    EXPECT_EQ(selected.last().at(0).value<QList<ItemIdentifier>>().size(), 3);
    EXPECT_EQ(level().selectedRows().size(), 1u);
    ASSERT_EQ(controller->selection().picked().size(), 1);
    EXPECT_EQ(controller->selection().picked().front(), row->getIdentifier());
    EXPECT_EQ(general().selectedRows().size(), 1u) << "the General spreadsheet shows the same pick";
}

TEST_F(SHViewsTest, TheMenuOffersWhatTheLevelKindAndModeAllow)
{
    // Level 0: the assembly entries whatever row is clicked.
    model()->setLevel(EditingLevel::Project);
    table().setCurrentIndex(level().model()->topRows()[0]->index());
    // The row stays current but is no longer selected; the entries for the level must appear all
    // the same.
    table().selectionModel()->clearSelection();
    std::unique_ptr<QMenu> menu(table().createContextMenu(QPoint(1, 1)));
    ASSERT_TRUE(menu);
    EXPECT_TRUE(texts(*menu).contains("Rotate Assembly"));
    EXPECT_TRUE(texts(*menu).contains("Merge this assembly with another"));
    EXPECT_EQ(texts(*submenu(*menu, "Insert on this level")), QStringList{"Insert Assembly"});
    EXPECT_EQ(texts(*submenu(*menu, "Insert into selected Assembly")),
              (QStringList{"Insert Board", "Insert Hardware", "Insert Door", "Insert Drawer"}));
    EXPECT_EQ(texts(*submenu(*menu, "Highlight")),
              (QStringList{"Sort highlighted rows", "Unsort highlighted rows"}));

    // A door row at level 1 in the tree.
    model()->setLevel(EditingLevel::Assembly);
    SHItem* door = rowOf(general(), *assembly()->CDoorMixinCollection::getAt(0, nullptr));
    tree().setCurrentIndex(door->index());
    // The point lies outside every row, so entries that act on a clicked row are missing. The
    // current row still decides the kind, here a door, for the insert entries.
    menu.reset(tree().createContextMenu(QPoint(-5, -5)));
    EXPECT_FALSE(texts(*menu).contains("Rotate Assembly"));
    EXPECT_FALSE(texts(*menu).contains("Hide row")) << "not on an item";
    EXPECT_EQ(texts(*submenu(*menu, "Insert into selected Door")),
              (QStringList{"Insert Door Board", "Insert Door Hardware"}));
    EXPECT_EQ(texts(*submenu(*menu, "Insert on this level")).size(), 4);

    // A board row with a current board of thickness axis 1: "Vertical" disabled.
    CBoard* board = assembly()->CBoardMixinCollection::getAt(0, nullptr);
    // The board is made current in the model as well as in the tree, since the orientation entries
    // depend on the current board.
    model()->setCurrentItem(identifierOf(*board));
    tree().setCurrentIndex(rowOf(general(), *board)->index());
    menu.reset(tree().createContextMenu(QPoint(-5, -5)));
    QMenu* orientation = submenu(*menu, "Orientation");
    ASSERT_NE(orientation, nullptr);
    EXPECT_FALSE(orientation->actions()[0]->isEnabled());
    EXPECT_TRUE(orientation->actions()[1]->isEnabled());
    // The title ends with the name of the kind that can take elements. A board takes none, so a
    // submenu with an empty name must not appear.
    EXPECT_EQ(submenu(*menu, "Insert into selected "), nullptr);

    // Shrink/stretch mode: no menu at all.
    project()->setShrinkStretchMode(true);
    // The same call on the same point gave a full menu at the start of this test; only the mode
    // differs.
    EXPECT_EQ(table().createContextMenu(QPoint(1, 1)), nullptr);
}

TEST_F(SHViewsTest, TreeMenuListsHiddenChildrenAndHighlightEntries)
{
    general().show();
    SHItem* door = rowOf(general(), *assembly()->CDoorMixinCollection::getAt(0, nullptr));
    SHFilter* filter = model()->getFilter(0);
    filter->hideRow(door->child(0, 0));
    filter->hideRow(door->child(1, 0));
    // The door lies below Assembly0, and visualRect gives a usable rectangle only when the parents
    // of a row are open.
    tree().expandAll();
    tree().setCurrentIndex(door->index());
    tree().selectionModel()->select(door->index(), QItemSelectionModel::Select);
    const QPoint onItem = tree().visualRect(door->index()).center();
    std::unique_ptr<QMenu> menu(tree().createContextMenu(onItem));
    const QStringList entries = texts(*menu);
    EXPECT_TRUE(entries.contains("Hide row"));
    EXPECT_TRUE(entries.contains("Show 'DoorPanel'"));
    EXPECT_TRUE(entries.contains("Show 'Knob'"));
    EXPECT_TRUE(entries.contains("Show all hidden rows"));
    // On a selected row the submenu gains "Highlight rows"; without one it has just the two sort
    // entries.
    EXPECT_EQ(texts(*submenu(*menu, "Highlight")),
              (QStringList{"Highlight rows", "Sort highlighted rows", "Unsort highlighted rows"}));
    tree().onHighlightRow(true);
    // The qualified call reads the brush stored in the item, whatever SHItem itself returns for
    // this role.
    EXPECT_EQ(door->QStandardItem::data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::yellow));
    tree().onHighlightRow(false);
    // Taking the highlight away stores a transparent brush; a missing brush would read as black.
    EXPECT_EQ(door->QStandardItem::data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::transparent));
}

TEST_F(SHViewsTest, MenuEntriesReachTheView)
{
    general().show();
    SHItem* door = rowOf(general(), *assembly()->CDoorMixinCollection::getAt(0, nullptr));
    SHFilter* filter = model()->getFilter(0);
    filter->hideRow(door->child(0, 0));
    tree().expandAll();
    tree().setCurrentIndex(door->index());
    tree().selectionModel()->select(door->index(), QItemSelectionModel::Select);
    const QPoint onItem = tree().visualRect(door->index()).center();

    std::unique_ptr<QMenu> menu(tree().createContextMenu(onItem));
    ASSERT_NE(entry(*menu, "Show 'DoorPanel'"), nullptr);
    entry(*menu, "Show 'DoorPanel'")->trigger();
    EXPECT_FALSE(filter->isRowHidden(door->child(0, 0)));

    // The entries are made for the state at the time of the call, so a new menu is created after
    // every trigger.
    menu.reset(tree().createContextMenu(onItem));
    QAction* highlight = entry(*submenu(*menu, "Highlight"), "Highlight rows");
    ASSERT_NE(highlight, nullptr);
    highlight->trigger();
    EXPECT_EQ(door->QStandardItem::data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::yellow));

    menu.reset(tree().createContextMenu(onItem));
    entry(*menu, "Hide row")->trigger();
    EXPECT_TRUE(filter->isRowHidden(door));
    // The point was computed while the door was still shown, so only an entry that does not depend
    // on the door's own row is looked for now.
    menu.reset(tree().createContextMenu(onItem));
    ASSERT_NE(entry(*menu, "Show all hidden rows"), nullptr);
    entry(*menu, "Show all hidden rows")->trigger();
    EXPECT_FALSE(filter->isRowHidden(door));
}
