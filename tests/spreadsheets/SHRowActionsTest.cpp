// Row actions of the project spreadsheet: which rows each passes, the one command each runs, and the
// messages when there is nothing to act on.
#include "SpreadsheetFixture.h"

#include "model/CDoor.h"
#include "model/ModelHooks.h"

#include "spreadsheets/SHFilter.h"
#include "spreadsheets/SHTableView.h"
#include "spreadsheets/SHTreeView.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <set>

// Runs the row actions of the tree and the level table and checks the signal, the command and the
// messages that result. An action on a view collects the selected rows and emits them, and the
// spreadsheet's slot turns them into one undoable step; some tests call that slot directly to
// choose the rows themselves. Message boxes are recorded in boxes and answered from answer, which
// must therefore be set before the action runs. The merge question is a real modal box and is
// answered from a timer queued beforehand.
class SHRowActionsTest : public SpreadsheetTest
{
  protected:
    SHTreeView& tree() { return *qobject_cast<SHTreeView*>(general().viewWidget()); }
    // Clears first, then adds one index per row, so the selection is exactly the given rows and
    // nothing is left from an earlier step.
    void select(std::initializer_list<SHItem*> rows)
    {
        tree().selectionModel()->clearSelection();
        for (SHItem* row : rows)
            tree().selectionModel()->select(row->index(), QItemSelectionModel::Select);
    }
    // The base is named because a project or assembly inherits its collections, and several of
    // them can offer the same method names.
    int assemblyCount() { return project()->CAssemblyMixinCollection::getCount(); }
};

TEST_F(SHRowActionsTest, DeleteTakesAssemblyAndItsBoardsInOneStep)
{
    SHItem* first = rowOf(general(), *assembly());
    // The assembly is selected along with two of its own children, so deleting the parent already
    // takes the other two rows away.
    select({first, dynamic_cast<SHItem*>(first->child(0, 0)), dynamic_cast<SHItem*>(first->child(1, 0))});
    // The spy has to exist before the action, since it records only what is emitted after it is
    // connected.
    QSignalSpy deleted(&tree(), &SHTreeView::onItemsDelete);
    answer = platform::Yes;
    tree().onItemDeleteAction();
    ASSERT_EQ(deleted.count(), 1);
    // Unlike clone, delete passes nested rows on too. Only the number of pointers is read, because
    // the rows themselves have left the model by now.
    EXPECT_EQ(deleted.at(0).at(0).value<std::vector<SHItem*>>().size(), 3u);
    EXPECT_EQ(assemblyCount(), 1);
    EXPECT_EQ(general().model()->rowCount(), 1);
    // One undo restores the assembly, which shows that three rows made one step.
    controller->Undo();
    EXPECT_EQ(assemblyCount(), 2);
    EXPECT_EQ(general().model()->rowCount(), 2);
}

// A header click selects a whole level; Delete then removed every row of it without a word. Several rows,
// or one assembly, go only after a question that names them; one other row goes at once.
TEST_F(SHRowActionsTest, DeletingSeveralRowsAsksFirst)
{
    auto& table = *qobject_cast<SHTableView*>(level().viewWidget());
    // A header click selects one cell per row of the column, so two assemblies give two selected
    // indexes.
    table.onSectionClicked(shcolumn::Name);
    ASSERT_EQ(table.selectionModel()->selectedIndexes().size(), assemblyCount());
    answer = platform::No;
    table.onItemDeleteAction();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Delete");
    EXPECT_TRUE(boxes[0].text.startsWith("Delete these 2 items?")) << boxes[0].text.toStdString();
    EXPECT_TRUE(boxes[0].text.contains(QString::fromStdString(assembly(1)->getName())));
    // No is the default, so pressing Enter by habit deletes nothing.
    EXPECT_EQ(boxes[0].defaultButton, platform::No);
    EXPECT_EQ(assemblyCount(), 2);
    // A refused question must not leave even an empty step in the history.
    EXPECT_EQ(historySize(), 0);

    answer = platform::Yes;
    // Works on the same selection again, as the refusal did not clear it.
    table.onItemDeleteAction();
    EXPECT_EQ(assemblyCount(), 0);
    controller->Undo();
    EXPECT_EQ(assemblyCount(), 2) << "one undo step brings them all back";

    // One board: no question. One assembly takes all it holds: the question names it.
    boxes.clear();
    // Counted before the deletion so that the check below can expect exactly one board fewer.
    const int boards = assembly(1)->CBoardMixinCollection::getCount();
    ASSERT_GT(boards, 0);
    // Looked up after the undo, because the deletion took the earlier rows out of the model.
    SHItem* boardRow = rowOf(general(), *assembly(1)->CBoardMixinCollection::getAt(0, nullptr));
    ASSERT_NE(boardRow, nullptr);
    select({boardRow});
    tree().onItemDeleteAction();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(assembly(1)->CBoardMixinCollection::getCount(), boards - 1);
    // Copied now, since the assembly is gone by the time the question's text is compared. The
    // answer is still Yes from above.
    const QString name = QString::fromStdString(assembly(1)->getName());
    select({rowOf(general(), *assembly(1))});
    tree().onItemDeleteAction();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.startsWith("Delete this assembly and everything in it?")) << boxes[0].text.toStdString();
    EXPECT_TRUE(boxes[0].text.contains(name));
    EXPECT_EQ(assemblyCount(), 1);
}

TEST_F(SHRowActionsTest, CloneTakesTopmostRowsOnly)
{
    SHItem* first = rowOf(general(), *assembly());
    // Three levels below the assembly row: its fourth child, that row's second child, and the
    // first child of that.
    SHItem* knobBoard = dynamic_cast<SHItem*>(first->child(3, 0)->child(1, 0)->child(0, 0));
    // Three rows are selected but two are passed on. The assembly's first child is dropped because
    // its parent is selected; the knob board is kept although the assembly further up is selected,
    // so the immediate parent decides.
    select({first, dynamic_cast<SHItem*>(first->child(0, 0)), knobBoard});
    QSignalSpy cloned(&tree(), &SHTreeView::onItemsClone);
    tree().onItemCloneAction();
    ASSERT_EQ(cloned.count(), 1);
    // The knob board's parent (the knob) is not selected, so it stays.
    EXPECT_EQ(cloned.at(0).at(0).value<std::vector<SHItem*>>().size(), 2u);
    // Two assemblies and one clone make three; the cloned board adds no row at the top level.
    EXPECT_EQ(assemblyCount(), 3);
    EXPECT_EQ(historySize(), 1) << "one step for every clone";
    EXPECT_EQ(general().model()->rowCount(), 3);
}

TEST_F(SHRowActionsTest, EmptySelectionsWarnAndShrinkStretchNeedsAnAssembly)
{
    // Calls the slot with an empty list, as the message comes from there and not from the view's
    // action.
    general().onDeleteItems({});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Delete");
    EXPECT_EQ(boxes[0].text, "Nothing is selected.");
    QSignalSpy shrink(&tree(), &SHTreeView::onShrinkStretchAssemblyItem);
    tree().selectionModel()->clearSelection();
    tree().onItemShrinkStretchAssemblyAction();
    // With nothing selected the view does not emit at all, so the slot is not reached.
    EXPECT_EQ(shrink.count(), 0);

    // A board row is refused even though it belongs to an assembly; the slot does not climb to the
    // parent.
    general().onShrinkStretchAssemblyItem(
        rowOf(general(), *assembly()->CBoardMixinCollection::getAt(0, nullptr)));
    EXPECT_EQ(boxes.back().text, "Assembly is not selected.");
    general().onShrinkStretchAssemblyItem(rowOf(general(), *assembly()));
    // The mode is switched by a command, so the undo below switches it off again.
    EXPECT_TRUE(project()->isShrinkStretchMode());
    controller->Undo();
    EXPECT_FALSE(project()->isShrinkStretchMode());
}

TEST_F(SHRowActionsTest, ColourIsOneStepForTheRowsOwnBoardsAndRefusedWithoutBoards)
{
    CBoard* board0 = assembly()->CBoardMixinCollection::getAt(0, nullptr);
    CDoor* door = assembly()->CDoorMixinCollection::getAt(0, nullptr);
    // This board belongs to the hardware on the door, two levels below the assembly, so its row
    // must be given explicitly to be coloured.
    CBoard* knobBoard =
        door->CHardwareMixinCollection::getAt(0, nullptr)->CBoardMixinCollection::getAt(0, nullptr);
    // Makes a board current that is not among the rows. It must keep its colour, which proves that
    // the action follows the rows it is given and not the current item.
    model()->setCurrentItem(identifierOf(*assembly()->CBoardMixinCollection::getAt(1, nullptr)));
    // The door has no boards of its own and is passed over here without stopping the two boards;
    // given alone, further down, it brings the message.
    general().onColorBoard({rowOf(general(), *board0), rowOf(general(), *door), rowOf(general(), *knobBoard)},
                           QColor(255, 0, 0, 255));
    EXPECT_EQ(historySize(), 1);
    EXPECT_EQ(board0->getColor(), QColor(255, 0, 0, 255));
    EXPECT_EQ(knobBoard->getColor(), QColor(255, 0, 0, 255));
    EXPECT_NE(assembly()->CBoardMixinCollection::getAt(1, nullptr)->getColor(), QColor(255, 0, 0, 255));
    controller->Undo();
    EXPECT_NE(board0->getColor(), QColor(255, 0, 0, 255));
    EXPECT_NE(knobBoard->getColor(), QColor(255, 0, 0, 255));

    // The position is compared rather than the number of steps, because the undo above has just
    // moved it.
    const int position = controller->getPosition();
    general().onColorBoard({rowOf(general(), *door)}, Qt::blue);
    EXPECT_EQ(boxes.back().title, "Color");
    EXPECT_EQ(controller->getPosition(), position) << "nothing to colour, nothing done";
}

TEST_F(SHRowActionsTest, OrientationSwapsTheThicknessIntoItsNewComponent)
{
    CBoard* board = assembly()->CBoardMixinCollection::getAt(1, nullptr);
    general().onOrientationItems({rowOf(general(), *board)}, ThicknessAxis::Horizontal);
    EXPECT_EQ(board->thicknessAxis(), ThicknessAxis::Horizontal);
    // The thickness of 19 now sits in component 0 and 700 in component 1, so the sizes change
    // places and the board is not resized.
    EXPECT_DOUBLE_EQ(board->getDimensions()[0], 19.0);
    EXPECT_DOUBLE_EQ(board->getDimensions()[1], 700.0);
    EXPECT_TRUE(boxes.empty());
    // A board with holes is warned about first.
    general().onOrientationItems({rowOf(general(), *assembly()->CBoardMixinCollection::getAt(0, nullptr))},
                                 ThicknessAxis::Flat);
    // Stops the test here if there is no message, since front() on an empty list is undefined.
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.front().title, "Warning");
}

// "Show Origin" and the Origin column drive the marker of the element's scene object through an update
// command; the scene's markers stand in as a set of shown elements.
TEST_F(SHRowActionsTest, OriginTogglesShowTheMarkerThroughAnUndoableUpdate)
{
    // Two sets replace the scene: shown holds the elements whose marker is on, scene those that
    // have an object to carry a marker.
    std::set<ItemIdentifier> shown;
    std::set<ItemIdentifier> scene;
    // The first function reads a marker, the second sets it and returns false for an element that
    // is not in the scene. Both hold references to the local sets.
    modelhooks::installOriginMarkers([&](const ItemIdentifier& id) { return shown.count(id) > 0; },
                                     [&](const ItemIdentifier& id, bool show)
                                     {
                                         if (!scene.count(id))
                                             return false;
                                         if (show)
                                             shown.insert(id);
                                         else
                                             shown.erase(id);
                                         return true;
                                     });
    CDoor* door = assembly()->CDoorMixinCollection::getAt(0, nullptr);
    scene.insert(identifierOf(*door));
    scene.insert(identifierOf(*assembly()));
    SHItem* doorRow = rowOf(general(), *door);
    general().onToggleItemsOrigin({doorRow});
    EXPECT_TRUE(door->isOriginShown());
    // The row is fetched again instead of using doorRow, so the check does not depend on the
    // update keeping the same row object.
    EXPECT_TRUE(rowOf(general(), *door)->isOriginChecked());
    EXPECT_EQ(historySize(), 1);
    controller->Undo();
    EXPECT_FALSE(door->isOriginShown());
    EXPECT_FALSE(rowOf(general(), *door)->isOriginChecked());

    // The Origin cell itself, checked in the row: the assembly shows its origin and remembers it.
    SHItem* assemblyRow = rowOf(general(), *assembly());
    // Setting the check on the row runs the same kind of undoable update as the action, so the
    // undo and redo below move the marker.
    assemblyRow->setOriginChecked(true);
    EXPECT_TRUE(assembly()->isOriginShown());
    EXPECT_TRUE(rowOf(general(), *assembly())->isOriginChecked());
    controller->Undo();
    EXPECT_FALSE(assembly()->isOriginShown());
    controller->Redo();
    EXPECT_TRUE(assembly()->isOriginShown());
    // The argument is not the state to reach: with the marker shown, true leaves it hidden, and
    // false then shows it again.
    assembly()->applyShowOrigin(true);
    EXPECT_FALSE(assembly()->isOriginShown());
    assembly()->applyShowOrigin(false);
    EXPECT_TRUE(assembly()->isOriginShown());
    // Takes the hooks out before the two sets go out of scope; a later call would otherwise reach
    // destroyed locals.
    modelhooks::installOriginMarkers(nullptr, nullptr);
}

TEST_F(SHRowActionsTest, HidingAContainerRowChangesNothingAndRowsHiddenByHandAreUnhiddenForActions)
{
    SHItem* door = rowOf(general(), *assembly()->CDoorMixinCollection::getAt(0, nullptr));
    // A door is a container with no hidden state of its own to change here, so no command is made.
    general().onHideItems({door});
    EXPECT_EQ(historySize(), 0);
    SHItem* board = rowOf(general(), *assembly()->CBoardMixinCollection::getAt(1, nullptr));
    // Hides the row in the filter alone; the board itself and the history are untouched.
    model()->getFilter(0)->hideRow(board);
    select({board});
    QSignalSpy cloned(&tree(), &SHTreeView::onItemsClone);
    tree().onItemCloneAction();
    // Running an action on the row brings it back into view, so its result is not left out of
    // sight.
    EXPECT_FALSE(model()->getFilter(0)->isRowHidden(board));
}

// Each board's hide is one checked update: a board that fails its check stays shown and the refusal
// is shown with its reason, also when the row's check was left on by an earlier refused edit.
TEST_F(SHRowActionsTest, AHideRefusedByTheBoardCheckSaysWhyAndTheOthersAreHidden)
{
    CBoard* fits = assembly()->CBoardMixinCollection::getAt(0, nullptr);
    CBoard* outside = assembly()->CBoardMixinCollection::getAt(1, nullptr);
    const double far[3] = {5000.0, 0.0, 0.0};
    // Moved directly, without a command, so the history counts nothing but the hide steps.
    outside->setLocation(far);
    // The board that fails comes first, which shows that a refusal does not stop the rows after
    // it.
    general().onHideItems({rowOf(general(), *outside), rowOf(general(), *fits)});
    // Without a scene the hidden state is seen in the rows.
    EXPECT_TRUE(rowOf(general(), *fits)->isHiddenChecked());
    EXPECT_FALSE(rowOf(general(), *outside)->isHiddenChecked()) << "the row shows the board as it is";
    // Two boards were tried and one was hidden: the refused update leaves no step behind.
    EXPECT_EQ(historySize(), 1);
    ASSERT_EQ(boxes.size(), 1u);
    const QString reason =
        QString::fromStdString("Board \"" + outside->getName() + "\" does not fit into the boundary");
    EXPECT_TRUE(boxes[0].text.contains(reason)) << boxes[0].text.toStdString();

    // A check typed into the cell and refused stays on; the hide action still tries and says why.
    rowOf(general(), *outside)->setHiddenChecked(true);
    ASSERT_TRUE(rowOf(general(), *outside)->isHiddenChecked());
    // The refused cell edit adds no message of its own, so the count is still the one from the
    // first hide.
    ASSERT_EQ(boxes.size(), 1u);
    // The row already reads as hidden, but the board is not. The action must not skip it on the
    // strength of that check, so a second message appears and the history stays at 1.
    general().onHideItems({rowOf(general(), *outside)});
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(boxes[1].text.contains(reason));
    EXPECT_EQ(historySize(), 1);
}

TEST_F(SHRowActionsTest, MergingOneAssemblyAsksForTheSecond)
{
    // Queued before the merge starts, because the slot does not return until its question is
    // closed; the timer fires while the box is waiting.
    QTimer::singleShot(0,
                       []
                       {
                           auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                           ASSERT_NE(box, nullptr);
                           EXPECT_EQ(box->windowTitle(), "Pick second assembly to merge");
                           // The button is found by its text, and the second assembly already
                           // offered in the box is accepted as it stands.
                           for (QAbstractButton* button : box->buttons())
                               if (button->text() == "Ok")
                                   button->click();
                       });
    // One row is too few for a merge, which is what brings up the question. Afterwards two
    // assemblies have become one in a single step, and one undo separates them again.
    general().onAssemblyMergeItems({rowOf(general(), *assembly())});
    EXPECT_EQ(assemblyCount(), 1);
    EXPECT_EQ(historySize(), 1);
    controller->Undo();
    EXPECT_EQ(assemblyCount(), 2);
}
