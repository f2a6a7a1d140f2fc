// Column filters and rows hidden one by one: the filter installed behind the model's factory, the
// filter command's column exchange, the header's pop-up, and what the views show.
#include "SpreadsheetFixture.h"

#include "commands/CApplyFilterCommand.h"
#include "commands/CDeleteObjectCommand.h"
#include "commands/CNestedCommands.h"
#include "spreadsheets/SHFilter.h"
#include "spreadsheets/SHFilterWidget.h"
#include "spreadsheets/SHHeaderView.h"
#include "spreadsheets/SHTableView.h"
#include "spreadsheets/SHTreeView.h"

#include <QListWidget>
#include <QPushButton>
#include <QTimer>

// Drives column filters and hand-hidden rows and checks what the views make of them. A column
// filter travels as a command through the controller into the model's filter for one mode, and the
// table or tree of that mode then reflects it, so undo and redo move the filter too. Hiding a row
// by hand goes straight to the filter, without a command. Where the pop-up is involved, its answer
// has to be queued on a timer before the pop-up opens, because the opening call returns only once
// the pop-up has closed.
class SHFilterTest : public SpreadsheetTest
{
  protected:
    SHFilter* filterOf(int mode) { return model()->getFilter(mode); }
    // Builds the command as a row filter change and runs it at once. The values are the ones to
    // hide, not the ones to keep, and the result says whether the controller accepted the command.
    bool applyFilter(int column, const QStringList& values, int mode)
    {
        auto* command = new CApplyFilterCommand(column, values, mode);
        command->setChangeSource(eElementChangeSource::ecsRowFilter);
        return controller->executeCommand(command, nullptr);
    }
};

TEST_F(SHFilterTest, TheModelMakesSpreadsheetFiltersThroughTheInstalledFactory)
{
    for (int mode = 0; mode < 3; ++mode)
        EXPECT_NE(dynamic_cast<SHFilter*>(filterOf(mode)), nullptr);
    // Kept for its address alone; it is compared after newModel() but not followed.
    SHFilter* before = filterOf(1);
    controller->newModel();
    EXPECT_NE(filterOf(1), before) << "a new model brings new filters";
    // The level view's model and mode 1 must share one filter object, otherwise a filter set by
    // command would not reach the rows on screen.
    EXPECT_EQ(level().model()->getFilter(), filterOf(1));
}

TEST_F(SHFilterTest, AFilterCommandHidesRowsAndUndoShowsThemAgain)
{
    auto& table = *qobject_cast<SHTableView*>(level().viewWidget());
    // The list names what disappears: with Assembly1 in it, row 1 is hidden and row 0, Assembly0,
    // stays.
    ASSERT_TRUE(applyFilter(shcolumn::Name, {"Assembly1"}, shmode::CurrentObject));
    EXPECT_TRUE(table.isRowHidden(1));
    EXPECT_FALSE(table.isRowHidden(0));
    EXPECT_TRUE(filterOf(1)->isColumnFiltered(shcolumn::Name));
    // A filtered column is marked by its header colour. Once the filter is undone the model
    // returns an invalid value for that role, so the view falls back to its normal colour.
    EXPECT_EQ(level().model()->headerData(0, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(),
              QColor(Qt::darkMagenta));
    controller->Undo();
    EXPECT_FALSE(table.isRowHidden(1));
    EXPECT_FALSE(filterOf(1)->isColumnFiltered(shcolumn::Name));
    EXPECT_FALSE(level().model()->headerData(0, Qt::Horizontal, Qt::ForegroundRole).isValid());
    controller->Redo();
    EXPECT_TRUE(table.isRowHidden(1));
}

TEST_F(SHFilterTest, ValuesAreComparedAsExactTexts)
{
    // A filter of its own, outside the model, so rows can be tested against it without commands or
    // views.
    SHFilter filter;
    // hideValue() takes no column, so the current column has to be set first.
    filter.currentColumn() = shcolumn::Name;
    // Differs from the row's Assembly0 by case alone, and therefore does not match.
    filter.hideValue("assembly0");
    SHItem* row = level().model()->topRows()[0];
    EXPECT_FALSE(filter.isRowFiltered(row, 1, SHFilter::RowsAndColumns));
    // The row's height reads "800". "800.0" is the same number but another text, so the row still
    // passes; the next exchange puts "800" in its place and the row is filtered.
    filter.exchangeColumn(SHCell::columnOf(SHCell::Height), {"800.0"});
    EXPECT_FALSE(filter.isRowFiltered(row, 1, SHFilter::RowsAndColumns));
    filter.exchangeColumn(SHCell::columnOf(SHCell::Height), {"800"});
    EXPECT_TRUE(filter.isRowFiltered(row, 1, SHFilter::RowsAndColumns));
    // RowsOnly leaves column values out, so the same row that fails on its height passes here.
    EXPECT_FALSE(filter.isRowFiltered(row, 1, SHFilter::RowsOnly));
}

TEST_F(SHFilterTest, TheTreeKeepsFilteredRowsButGivesThemNoHeight)
{
    auto& tree = *qobject_cast<SHTreeView*>(general().viewWidget());
    ASSERT_TRUE(applyFilter(shcolumn::Name, {"Door"}, shmode::General));
    SHItem* door = rowOf(general(), *assembly()->CDoorMixinCollection::getAt(0, nullptr));
    EXPECT_FALSE(door->isPassingFilter());
    // A height of -1 is what an unset QSize holds. The row stays in the model, so its index
    // remains valid while it is filtered.
    EXPECT_EQ(tree.itemDelegate()->sizeHint(QStyleOptionViewItem(), door->index()).height(), -1);
    // Filtering a child does not filter its parent: the door fails, its assembly still passes.
    EXPECT_TRUE(rowOf(general(), *assembly())->isPassingFilter());
}

TEST_F(SHFilterTest, RowsHiddenTwiceComeBackWithOneUnhideAndRemovedRowsAreForgotten)
{
    SHFilter* filter = filterOf(0);
    SHItem* door = rowOf(general(), *assembly()->CDoorMixinCollection::getAt(0, nullptr));
    // A cell and the row's first item both stand for the same row, so these two calls must leave a
    // single entry that one unhide removes.
    filter->hideRow(door->getCell(SHCell::Left));
    filter->hideRow(door);
    EXPECT_TRUE(filter->isRowHidden(door));
    // The child was never hidden itself; it counts as hidden because its parent is.
    EXPECT_TRUE(filter->isRowHidden(door->child(0, 0)));
    filter->unhideRow(door);
    EXPECT_FALSE(filter->hasHiddenRows());

    // A deleted element's rows leave the hidden list: no entry outlives its row.
    filter->hideRow(door);
    ASSERT_TRUE(controller->executeCommand(
        createDeleteObjectCommand(identifierOf(*assembly()->CDoorMixinCollection::getAt(0, nullptr))),
        nullptr));
    EXPECT_FALSE(filter->hasHiddenRows());
}

TEST_F(SHFilterTest, ThePopupListsValuesAndAppliesTheUncheckedOnes)
{
    auto& table = *qobject_cast<SHTableView*>(level().viewWidget());
    SHHeaderView* header = table.filterHeader();
    EXPECT_EQ(header->collectColumnValues(shcolumn::Name), (QStringList{"Assembly0", "Assembly1"}));
    // Two rows both read "Shown", yet the value is listed once.
    EXPECT_EQ(header->collectColumnValues(shcolumn::Hidden), QStringList{"Shown"});

    // The pop-up waits for the user: uncheck one value and apply.
    QTimer::singleShot(0,
                       [header]
                       {
                           QListWidget* list = header->popup()->list();
                           // Two fixed entries come before the values, so the four are "(Select
                           // All)", the heading, Assembly0 and Assembly1, and index 3 is
                           // Assembly1.
                           ASSERT_EQ(list->count(), 4);
                           EXPECT_EQ(list->item(0)->text(), "(Select All)");
                           EXPECT_EQ(list->item(1)->text(), "---  Values:");
                           list->setCurrentRow(3);
                           list->item(3)->setCheckState(Qt::Unchecked);
                           // "(Select All)" follows the values: with one unchecked it loses its
                           // own check.
                           EXPECT_EQ(list->item(0)->checkState(), Qt::Unchecked);
                           header->popup()->findChild<QPushButton*>("applyButton")->click();
                       });
    EXPECT_EQ(header->openFilter(shcolumn::Name, QPoint(10, 10)), SHFilterWidget::Applied);
    EXPECT_EQ(historySize(), 1);
    EXPECT_TRUE(table.isRowHidden(1));

    // A click elsewhere (the pop-up hidden) cancels without a command.
    QTimer::singleShot(0, [header] { header->popup()->hide(); });
    // Cancelling leaves the earlier filter and the history as they were, so the count stays at 1.
    EXPECT_EQ(header->openFilter(shcolumn::Name, QPoint(10, 10)), SHFilterWidget::Cancelled);
    EXPECT_EQ(historySize(), 1);

    // Checking everything again clears the column's filter.
    QTimer::singleShot(0,
                       [header]
                       {
                           QListWidget* list = header->popup()->list();
                           list->setCurrentRow(0);
                           // Checking "(Select All)" checks the values below it, which leaves no
                           // unchecked value to hide.
                           list->item(0)->setCheckState(Qt::Checked);
                           header->popup()->findChild<QPushButton*>("applyButton")->click();
                       });
    header->openFilter(shcolumn::Name, QPoint(10, 10));
    EXPECT_FALSE(table.isRowHidden(1));
    EXPECT_FALSE(filterOf(1)->isColumnFiltered(shcolumn::Name));
}

// Rows restored together by an undo are filtered as they come back: the table hides the filtered one.
TEST_F(SHFilterTest, RowsRestoredByAnUndoAreFiltered)
{
    auto& table = *qobject_cast<SHTableView*>(level().viewWidget());
    ASSERT_TRUE(applyFilter(shcolumn::Name, {"Assembly1"}, shmode::CurrentObject));
    ASSERT_TRUE(table.isRowHidden(1));
    // Both deletions go into one command so that a single undo brings both rows back together.
    auto* step = new CNestedCommands;
    for (int a = 0; a < 2; ++a)
    {
        ItemIdentifier id;
        // The identifiers are taken while both assemblies are still in place; nothing is deleted
        // until the nested command is executed.
        ASSERT_TRUE(assembly(a)->makeIdentifier(&id));
        step->addCommand(createDeleteObjectCommand(id));
    }
    ASSERT_TRUE(controller->executeCommand(step, nullptr));
    ASSERT_EQ(level().model()->rowCount(), 0);
    controller->Undo();
    ASSERT_EQ(level().model()->rowCount(), 2);
    // Makes sure row 1 is Assembly1 again before its hidden state is read, since the table is
    // asked by row number.
    EXPECT_EQ(level().model()->item(1, 0)->text(), "Assembly1");
    EXPECT_TRUE(table.isRowHidden(1));
    EXPECT_FALSE(table.isRowHidden(0));
}
