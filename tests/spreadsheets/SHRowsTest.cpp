// Rows of the project spreadsheet: what each mode lists, the cells of each kind, project coordinates,
// sorting, and the rows following inserts, removals, level and selection changes.
#include "SpreadsheetFixture.h"

#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CDeleteObjectCommand.h"
#include "commands/CInsertObjectCommand.h"
#include "commands/CNestedCommands.h"
#include "spreadsheets/SHCheckCells.h"

#include <QSignalSpy>
#include <QStandardItem>
#include <QTreeView>

namespace
{
// Only the direct children are read, from column 0 and in row order, so a comparison with the
// result checks the order of the rows as well as their names. An item without children gives an
// empty list.
QStringList childNames(QStandardItem* parent)
{
    QStringList names;
    for (int i = 0; i < parent->rowCount(); ++i)
        names << parent->child(i, 0)->text();
    return names;
}
} // namespace

class SHRowsTest : public SpreadsheetTest
{
};

TEST_F(SHRowsTest, EachModeListsItsRowsAfterALoad)
{
    // The invisible root is the parent of the top rows, so childNames serves the top level in the
    // same way as any row below it.
    QStandardItem* root = general().model()->invisibleRootItem();
    EXPECT_EQ(childNames(root), (QStringList{"Assembly0", "Assembly1"}));
    QStandardItem* first = root->child(0, 0);
    // The children come grouped by kind: boards, hardware, doors, drawers. The fixed indexes used
    // from here on rest on that order: child 2 is Handle, child 3 is Door and child 4 is Drawer.
    EXPECT_EQ(childNames(first), (QStringList{"Board0", "Board1", "Handle", "Door", "Drawer"}));
    EXPECT_EQ(childNames(first->child(2, 0)), QStringList{"HandleBoard"});
    EXPECT_EQ(childNames(first->child(3, 0)), (QStringList{"DoorPanel", "Knob"}));
    EXPECT_EQ(childNames(first->child(3, 0)->child(1, 0)), QStringList{"KnobBoard"});
    EXPECT_EQ(childNames(first->child(4, 0)), (QStringList{"DrawerFront", "Rail"}));

    EXPECT_EQ(childNames(level().model()->invisibleRootItem()), (QStringList{"Assembly0", "Assembly1"}));
    // No element has been made current and no content kind chosen yet, so the third panel has no
    // rows after a load.
    EXPECT_EQ(dependent().model()->rowCount(), 0);

    // Levels and kinds of the rows.
    struct Case
    {
        // The paths below go through QStandardItem::child, which returns the base type; the loop
        // casts each row to SHItem.
        QStandardItem* row;
        ItemKind kind;
        EditingLevel level;
    };
    QStandardItem* door = first->child(3, 0);
    // The kind and level of a board depend on the whole chain above it. HandleBoard, KnobBoard and
    // the board of Rail all belong to hardware, yet they give three kinds and three levels,
    // because that hardware sits in the assembly, in a door and in a drawer.
    const Case cases[] = {
        {first, ItemKind::Assembly, EditingLevel::Project},
        {first->child(0, 0), ItemKind::BoardInAssembly, EditingLevel::Assembly},
        {door, ItemKind::DoorInAssembly, EditingLevel::Assembly},
        {door->child(0, 0), ItemKind::BoardInDoor, EditingLevel::Door},
        {door->child(1, 0)->child(0, 0), ItemKind::BoardInHardwareInDoor, EditingLevel::HardwareInDoor},
        {first->child(4, 0)->child(1, 0)->child(0, 0), ItemKind::BoardInHardwareInDrawer,
         EditingLevel::HardwareInDrawer},
        {first->child(2, 0)->child(0, 0), ItemKind::BoardInHardware, EditingLevel::HardwareInAssembly}};
    for (const Case& c : cases)
    {
        // The cast gives null for an item that is not an SHItem. The assertion then ends the test
        // before the pointer is used, and the remaining cases are not run.
        auto* row = dynamic_cast<SHItem*>(c.row);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getKind(), c.kind) << row->text().toStdString();
        EXPECT_EQ(row->getLevel(), c.level) << row->text().toStdString();
    }
}

TEST_F(SHRowsTest, RowsShowValuesAndTheCellsOfTheirKind)
{
    // The assembly has one collection base per kind of element, each with its own getAt, so the
    // call names the base whose elements are meant.
    SHItem* board = rowOf(general(), *assembly()->CBoardMixinCollection::getAt(0, nullptr));
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getCell(SHCell::Height)->text(), "700");
    EXPECT_EQ(board->getCell(SHCell::Width)->text(), "19");
    EXPECT_EQ(board->getCell(SHCell::Back)->text(), "500");
    // Thickness direction 1: Width disabled, Height and Depth enabled.
    EXPECT_FALSE(board->getCell(SHCell::Width)->isEnabled());
    EXPECT_TRUE(board->getCell(SHCell::Height)->isEnabled());
    EXPECT_TRUE(board->getHiddenCell()->isCheckable());
    EXPECT_TRUE(board->getColorCell()->isCheckable());
    EXPECT_FALSE(board->getColorCell()->isEnabled());
    EXPECT_FALSE(board->getOriginCell()->isEnabled());

    SHItem* door = rowOf(general(), *assembly()->CDoorMixinCollection::getAt(0, nullptr));
    EXPECT_TRUE(door->getOriginCell()->isCheckable());
    EXPECT_FALSE(door->getHiddenCell()->isEnabled());
    EXPECT_EQ(door->getCell(SHCell::Right)->text(), "400");

    // A colour enables and checks the cell; the transparent colour unchecks and disables it again.
    board->setColor(QColor(0, 0, 0, 0));
    // The colour cell was already disabled before this call, so transparent on an uncoloured board
    // leaves it disabled.
    EXPECT_FALSE(board->getColorCell()->isEnabled());
    board->setColor(Qt::red);
    EXPECT_TRUE(board->getColorCell()->isEnabled());
    EXPECT_EQ(board->getColorCell()->checkState(), Qt::Checked);
    board->setColor(QColor(0, 0, 0, 0));
    EXPECT_EQ(board->getColorCell()->checkState(), Qt::Unchecked);
    EXPECT_FALSE(board->getColorCell()->isEnabled());

    // An empty name is refused with a box; a blank is a name.
    EXPECT_FALSE(board->setName(""));
    // The fixture's presenter records the request in boxes and answers Ok, so no dialog waits for
    // a user. The size is asserted first because the next line reads element 0.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Name Error");
    EXPECT_EQ(board->text(), "Board0");
    EXPECT_TRUE(board->setName(" "));
}

TEST_F(SHRowsTest, ProjectCoordinatesShiftTheShownValuesOnly)
{
    // This panel lies two levels deep, so the shift is the sum of two positions: 1000 for the
    // assembly and 100 for the door.
    CDoor* door = assembly(1)->CDoorMixinCollection::getAt(0, nullptr);
    SHItem* panelRow = rowOf(general(), *door->CBoardMixinCollection::getAt(0, nullptr));
    general().onAbsoluteCoordSysChanged(true);
    // Assembly 1 at Left 1000, its door at Left 100.
    EXPECT_EQ(panelRow->getCell(SHCell::Left)->text(), "1100");
    // The panel's own Right is 19, shown as 1100 + 19 = 1119. Width is a length, not a position,
    // and stays 19.
    EXPECT_EQ(panelRow->getCell(SHCell::Right)->text(), "1119");
    EXPECT_EQ(panelRow->getCell(SHCell::Width)->text(), "19");
    // The text is shifted, but the value behind the cell stays relative to the door: Left is still
    // 0.
    EXPECT_DOUBLE_EQ(panelRow->getCellValue(SHCell::Left), 0.0);
    // A value entered in project coordinates is converted back before it is stored: 1110 - 1100 =
    // 10.
    panelRow->getCell(SHCell::Left)->setAbsoluteValue(1110.0);
    EXPECT_DOUBLE_EQ(panelRow->getCellValue(SHCell::Left), 10.0);
    // With the mode off the same cell shows its stored value again. The row pointer taken at the
    // start is still used here, so the switch must refresh the cells and not replace the row.
    general().onAbsoluteCoordSysChanged(false);
    EXPECT_EQ(panelRow->getCell(SHCell::Left)->text(), "10");
}

TEST_F(SHRowsTest, SortingByHighlightAndBackToCreationOrder)
{
    SHModel* rows = level().model();
    SHItem* second = rows->topRows()[1];
    // The highlight is a background brush on every cell of the row. The sort below reads the one
    // in column 0.
    for (QStandardItem* item : second->rowItems())
        item->setData(QBrush(Qt::yellow), Qt::BackgroundRole);
    // The role is set before each sort call because it selects the data that the call compares. By
    // background the yellow row comes first; by creation role Assembly0 is first again.
    rows->setSortRole(Qt::BackgroundRole);
    rows->sort(0);
    EXPECT_EQ(rows->topRows()[0]->text(), "Assembly1");
    rows->setSortRole(ISHItem::CreationRole);
    rows->sort(0);
    EXPECT_EQ(rows->topRows()[0]->text(), "Assembly0");
}

TEST_F(SHRowsTest, LevelChangeListsTheDoorsChildrenInTheLevelSpreadsheet)
{
    CDoor* door = assembly()->CDoorMixinCollection::getAt(0, nullptr);
    model()->setCurrentItem(identifierOf(*door));
    ASSERT_TRUE(controller->executeCommand(createChangeLevelCommand(EditingLevel::Door), nullptr));
    // The level command clears the current element first; the row list follows the door chosen.
    model()->setCurrentItem(identifierOf(*door));
    // The test changed the model directly, so it announces the change itself: first the level
    // alone, then, with details, the change of the current element.
    controller->notifyModelChanged(eElementChangeSource::ecsCurrentLevel, nullptr);
    ActionDetails details(ActionDetails::CurrentChanged, nullptr);
    controller->notifyModelChanged(eElementChangeSource::ecsCurrentLevel, &details);
    // The level panel now holds the door's own children as its top rows, the same two names that
    // the general tree shows below Door.
    EXPECT_EQ(childNames(level().model()->invisibleRootItem()), (QStringList{"DoorPanel", "Knob"}));
}

// Assembly's Content > Doors was blank at Project level and went blank again after a click on
// anything that was not the assembly: it lists the current assembly's doors at every level.
TEST_F(SHRowsTest, AssemblyContentListsTheCurrentAssemblysItemsOfItsKindAtEveryLevel)
{
    // The kind is set before the content is shown. A second call with another kind replaces the
    // listed rows, as the board case further down relies on.
    const auto show = [this](ItemKind kind)
    {
        dependent().setContentKind(kind);
        dependent().showAssemblyContent(true);
    };
    // This does what a selection elsewhere would do: the model is changed first, then the panels
    // are told, with a source that matches the kind of the element. The details hold the address
    // of the local identifier, which must therefore live until the notification returns.
    const auto changeCurrent = [this](const IEntity& entity)
    {
        const ItemIdentifier identifier = identifierOf(entity);
        model()->setCurrentItem(identifier);
        ActionDetails details(ActionDetails::CurrentChanged, &identifier);
        controller->notifyModelChanged(changeSourceOf(entity.getItemKind()), &details);
    };
    ASSERT_EQ(model()->getLevel(), EditingLevel::Project);
    changeCurrent(*assembly(0));
    show(ItemKind::DoorInAssembly);
    EXPECT_EQ(childNames(dependent().model()->invisibleRootItem()), QStringList{"Door"});

    // A board, the door itself and the door's panel are current in turn: the doors stay listed.
    CDoor* door = assembly(0)->CDoorMixinCollection::getAt(0, nullptr);
    // The casts give the three elements one common type; a braced list of unlike pointers would
    // not compile in this loop.
    for (const IEntity* current : {static_cast<const IEntity*>(assembly(0)->CBoardMixinCollection::getAt(0, nullptr)),
                                   static_cast<const IEntity*>(door),
                                   static_cast<const IEntity*>(door->CBoardMixinCollection::getAt(0, nullptr))})
    {
        changeCurrent(*current);
        EXPECT_EQ(childNames(dependent().model()->invisibleRootItem()), QStringList{"Door"});
    }
    // The panel of the door was made current last and has no row in this list, so the row of the
    // door that contains it is the current one.
    EXPECT_EQ(dependent().getCurrentRow(), rowOf(dependent(), *door));

    show(ItemKind::BoardInAssembly);
    EXPECT_EQ(childNames(dependent().model()->invisibleRootItem()), (QStringList{"Board0", "Board1"}));
    // Another assembly becomes current: its boards are listed.
    assembly(1)->CBoardMixinCollection::getAt(0, nullptr)->setName("OtherBoard");
    // Both assemblies name their boards alike, so the new name is what tells the second assembly's
    // list from the first one's. The check uses value(0), which yields an empty string for an
    // empty list instead of failing on the index.
    changeCurrent(*assembly(1)->CBoardMixinCollection::getAt(0, nullptr));
    EXPECT_EQ(childNames(dependent().model()->invisibleRootItem()).value(0), "OtherBoard");
}

TEST_F(SHRowsTest, SelectingARowMakesItsElementCurrentAndSwitchesLevelAcrossParents)
{
    CBoard* board = assembly()->CBoardMixinCollection::getAt(1, nullptr);
    // Only the view's selection is changed; the current element and the level must follow from
    // that. The level goes from Project to Assembly, the level at which this board is edited.
    selectCell(general(), rowOf(general(), *board));
    EXPECT_EQ(model()->getCurrentIdentifier(), identifierOf(*board));
    EXPECT_EQ(model()->getLevel(), EditingLevel::Assembly);
    EXPECT_EQ(historySize(), 0) << "selection stays out of the history";

    CBoard* doorPanel =
        assembly()->CDoorMixinCollection::getAt(0, nullptr)->CBoardMixinCollection::getAt(0, nullptr);
    // The parent of this board is a door and not the assembly, so the same kind of click moves the
    // level on to Door.
    selectCell(general(), rowOf(general(), *doorPanel));
    EXPECT_EQ(model()->getLevel(), EditingLevel::Door);
}

TEST_F(SHRowsTest, InsertedAndRemovedElementsFollowInEveryPanel)
{
    auto* door = assembly()->CDoorMixinCollection::getAt(0, nullptr);
    model()->setCurrentItem(identifierOf(*door));
    // The level is set on the model and not by a command, so the insertion is the only step for
    // the Undo below to take back.
    model()->setLevel(EditingLevel::Door);
    ASSERT_TRUE(controller->executeCommand(createInsertObjectCommands<ItemKind::HardwareInDoor>("", nullptr),
                                           nullptr));
    SHItem* doorRow = rowOf(general(), *door);
    // DoorPanel and Knob were there before, so the new hardware is the third row, at index 2.
    ASSERT_EQ(doorRow->rowCount(), 3);
    // The new row stands for the new element: its identifier resolves to the hardware inserted.
    auto* inserted = dynamic_cast<SHItem*>(doorRow->child(2, 0));
    ASSERT_NE(inserted, nullptr);
    const ItemIdentifier id = inserted->getIdentifier();
    // This fails both when the identifier finds nothing and when it finds an element of another
    // type.
    EXPECT_NE(dynamic_cast<CHardware*>(model()->getEntityFromId(&id)), nullptr);

    controller->Undo();
    EXPECT_EQ(doorRow->rowCount(), 2);

    // A removed board's row goes; undo brings it back.
    CBoard* panelBoard = door->CBoardMixinCollection::getAt(0, nullptr);
    // The row of the door is kept across the deletion and its undo; only its children may change.
    ASSERT_TRUE(controller->executeCommand(createDeleteObjectCommand(identifierOf(*panelBoard)), nullptr));
    EXPECT_EQ(childNames(doorRow), QStringList{"Knob"});
    controller->Undo();
    EXPECT_EQ(doorRow->rowCount(), 2);
    EXPECT_TRUE(childNames(doorRow).contains("DoorPanel"));
}

// Undo of one step that deleted elements here and there (whole assemblies, a board and a door of
// another) brings every row back at its former place in each panel, in one change of the views'
// layout: the tree keeps its expanded rows.
class SHRestoredRowsTest : public SpreadsheetTest
{
  protected:
    // GoogleTest constructs the fixture before it calls SetUp, which passes this number to the
    // kitchen, so a value set in the test body would come too late. With five assemblies, 1 and 3
    // can go while 0, 2 and 4 stay around them.
    SHRestoredRowsTest() { assemblies = 5; }
};

TEST_F(SHRestoredRowsTest, UndoOfADeletionPutsTheRowsBackAtTheirPlaces)
{
    // The level panel at the assembly level lists the first assembly's elements; Assembly's Content
    // lists its boards.
    model()->setCurrentItem(identifierOf(*assembly(0)));
    model()->setLevel(EditingLevel::Assembly);
    ActionDetails current(ActionDetails::CurrentChanged, nullptr);
    controller->notifyModelChanged(eElementChangeSource::ecsCurrentLevel, &current);
    dependent().setContentKind(ItemKind::BoardInAssembly);
    dependent().showAssemblyContent(true);

    // The root items are fetched once and read again after every step, so the updates must work
    // within the same models.
    QStandardItem* generalRoot = general().model()->invisibleRootItem();
    QStandardItem* levelRoot = level().model()->invisibleRootItem();
    QStandardItem* dependentRoot = dependent().model()->invisibleRootItem();
    // These names are the reference for the later comparisons: after each undo the rows must match
    // the state before the deletion, in order.
    const QStringList assemblies = childNames(generalRoot);
    const QStringList firstElements = childNames(generalRoot->child(0, 0));
    ASSERT_EQ(assemblies.size(), 5);
    ASSERT_EQ(childNames(levelRoot), firstElements);
    ASSERT_EQ(childNames(dependentRoot), (QStringList{"Board0", "Board1"}));

    auto& tree = static_cast<QTreeView&>(viewOf(general()));
    // Assembly4 is not deleted, but its row moves: from 4 to 2 when two assemblies go, and back to
    // 4 on undo. The expansion has to travel with it.
    tree.expand(generalRoot->child(4, 0)->index());

    // The nested command makes the four deletions one step of the history, so a single Undo has to
    // restore rows under two different parents.
    auto* step = new CNestedCommands;
    for (const IEntity* gone : {static_cast<const IEntity*>(assembly(0)->CBoardMixinCollection::getAt(0, nullptr)),
                                static_cast<const IEntity*>(assembly(0)->CDoorMixinCollection::getAt(0, nullptr)),
                                static_cast<const IEntity*>(assembly(1)), static_cast<const IEntity*>(assembly(3))})
        step->addCommand(createDeleteObjectCommand(identifierOf(*gone)));
    ASSERT_TRUE(controller->executeCommand(step, nullptr));
    ASSERT_EQ(childNames(generalRoot), (QStringList{"Assembly0", "Assembly2", "Assembly4"}));
    ASSERT_EQ(childNames(levelRoot), (QStringList{"Board1", "Handle", "Drawer"}));
    ASSERT_EQ(childNames(dependentRoot), QStringList{"Board1"});

    // The spies are created after the deletion, so they count the signals of the Undo alone.
    QSignalSpy inserted(general().model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy layouts(general().model(), &QAbstractItemModel::layoutChanged);
    controller->Undo();
    EXPECT_EQ(childNames(generalRoot), assemblies);
    EXPECT_EQ(childNames(generalRoot->child(0, 0)), firstElements);
    EXPECT_EQ(childNames(generalRoot->child(1, 0)), firstElements) << "a restored assembly has all its rows";
    EXPECT_EQ(childNames(generalRoot->child(0, 0)->child(3, 0)), (QStringList{"DoorPanel", "Knob"}));
    EXPECT_EQ(childNames(levelRoot), firstElements);
    EXPECT_EQ(childNames(dependentRoot), (QStringList{"Board0", "Board1"}));
    // One row of each sort is taken: a restored assembly, the Handle inside another restored
    // assembly, and Board0 in the level panel.
    for (QStandardItem* row : {generalRoot->child(1, 0), generalRoot->child(3, 0)->child(2, 0), levelRoot->child(0, 0)})
    {
        auto* restored = static_cast<SHItem*>(row);
        const ItemIdentifier id = restored->getIdentifier();
        IEntity* entity = model()->getEntityFromId(&id);
        ASSERT_NE(entity, nullptr) << "the restored row stands for its element";
        // The key held by the row must be that of the element now in the model, or the row would
        // show the right name but stand for something else.
        EXPECT_EQ(restored->getElementKey(), entity->getCollectionKey());
    }

    // The counts are read before the Redo below, which would add signals of its own.
    EXPECT_EQ(inserted.count(), 0) << "the views are told once, not per row";
    EXPECT_EQ(layouts.count(), 1);
    EXPECT_TRUE(tree.isExpanded(generalRoot->child(4, 0)->index())) << "the expanded assembly stays open";

    // Redo and undo once more: the same rows, the same order.
    controller->Redo();
    EXPECT_EQ(childNames(generalRoot), (QStringList{"Assembly0", "Assembly2", "Assembly4"}));
    controller->Undo();
    EXPECT_EQ(childNames(generalRoot), assemblies);
    EXPECT_EQ(childNames(levelRoot), firstElements);
}
