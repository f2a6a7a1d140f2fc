/*
 * Tests the material table and the dialog around it: how rows are listed and sorted, what may be
 * edited or deleted, how typed values are read, and how the result is saved. A cell holds the text
 * it shows and, under SortRole, the value behind it; the group cell also holds the material's
 * database id. Edits, new rows and deletions stay in the table until saveChanges(), which the
 * dialog's onOK() leads to, validates them and writes them to the database. The tests then read
 * the database directly to see what was stored. One test fills the table from the model instead,
 * as a read-only list to choose from.
 */
#include "MaterialsFixture.h"

#include "dialogs/materials/CSpreadSheetMaterial.h"
#include "dialogs/materials/MaterialTableWidget.h"
#include "materialtables/TextureSwatch.h"

#include "appcore/CCommandDB.h"
#include "commands/IController.h"
#include "dataaccess/CConnectionScope.h"
#include "lengthinputs/FractionSpinBox.h"
#include "lengthinputs/LengthFormat.h"
#include "model/CMaterial.h"
#include "model/CProject.h"
#include "model/IModel.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QToolTip>

namespace
{
using Table = MaterialTableWidget;

// Short ways to read and write cells by row and column, plus helpers for selection and open
// editors.
class MaterialTableTest : public MaterialsFixture
{
  protected:
    // Goes through the model's items, so the row is the table's current row and can change when
    // rows are sorted, added or removed. Null where the model has no item.
    QStandardItem* cell(Table& table, int row, int column)
    {
        return table.standardModel()->item(row, column);
    }
    QString text(Table& table, int row, int column) { return cell(table, row, column)->text(); }
    // 0 for a row that has not been stored yet.
    int idOf(Table& table, int row) { return cell(table, row, Table::ColGroup)->data(Qt::UserRole).toInt(); }
    void setText(Table& table, int row, int column, const QString& shown, const QVariant& key)
    {
        // Writes both halves of a cell. Sorting and the saved record go by the value, so a text
        // without its key, such as "10" without 10.0, would show one thing and mean another.
        cell(table, row, column)->setData(shown, Qt::DisplayRole);
        cell(table, row, column)->setData(key, Table::SortRole);
    }
    // Fills a new row so that it passes validation.
    void completeRow(Table& table, int row, const QString& name)
    {
        // The sort key of a name is its lower-case form, which makes the order ignore case.
        setText(table, row, Table::ColName, name, name.toLower());
        // A texture cell shows no text; the id in the key is what counts as a texture.
        setText(table, row, Table::ColTexture, QString(), firstTexture());
        for (int column : {Table::ColThickness, Table::ColWidth, Table::ColLength})
            setText(table, row, column, QStringLiteral("10"), 10.0);
    }
    int firstTexture() { return value(QStringLiteral("SELECT MIN(texture_id) FROM texture")).toInt(); }
    // A cell editor of the table has the focus.
    static bool editorOpen(Table& table)
    {
        // The table and its viewport can have the focus without an editor, so they are ruled out
        // before looking for a widget inside the table.
        QWidget* focus = QApplication::focusWidget();
        return focus && focus != &table && focus != table.viewport() && table.isAncestorOf(focus);
    }
    void selectRows(Table& table, std::initializer_list<int> rows)
    {
        // The selection calls below add to what is selected, so the old selection has to go first.
        // The Rows flag widens the index in column 0 to its whole row.
        table.clearSelection();
        for (int row : rows)
            table.selectionModel()->select(table.standardModel()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
};

TEST_F(MaterialTableTest, DatabaseModeListsEveryMaterialSortedByGroupUpTypeDownNameDown)
{
    Table table;
    table.loadMaterials();
    ASSERT_EQ(table.rowCount(), count(QStringLiteral("SELECT COUNT(*) FROM material")));
    EXPECT_EQ(table.mode(), Table::ModeDatabase);
    EXPECT_TRUE(table.isColumnHidden(Table::ColUsed));
    EXPECT_TRUE(table.isColumnHidden(Table::ColChoiceTime));
    // Compares neighbours level by level: the type counts inside one group, the name inside one
    // type.
    for (int row = 1; row < table.rowCount(); ++row)
    {
        const QString groupBefore = text(table, row - 1, Table::ColGroup);
        const QString group = text(table, row, Table::ColGroup);
        ASSERT_LE(groupBefore, group);
        // In a new group the types start again from the top, so there is nothing to compare with
        // the row before.
        if (groupBefore != group)
            continue;
        const QString typeBefore = text(table, row - 1, Table::ColType);
        const QString type = text(table, row, Table::ColType);
        ASSERT_GE(typeBefore, type);
        if (typeBefore == type)
        {
            ASSERT_GE(text(table, row - 1, Table::ColName).toLower(),
                      text(table, row, Table::ColName).toLower());
        }
    }
    // A header click sorts the choice columns by their text and the others by their value, both ways.
    table.sortByColumn(Table::ColThickness, Qt::AscendingOrder);
    // Compared by value, not text: as text, "10" would come before "9".
    EXPECT_LE(cell(table, 0, Table::ColThickness)->data(Table::SortRole).toDouble(),
              cell(table, table.rowCount() - 1, Table::ColThickness)->data(Table::SortRole).toDouble());
    table.sortByColumn(Table::ColThickness, Qt::DescendingOrder);
    EXPECT_GE(cell(table, 0, Table::ColThickness)->data(Table::SortRole).toDouble(),
              cell(table, table.rowCount() - 1, Table::ColThickness)->data(Table::SortRole).toDouble());
}

TEST_F(MaterialTableTest, ValidationListsEveryProblemInRowOrder)
{
    // Starts from an empty table so that the row numbers in the messages are known.
    exec(QStringLiteral("DELETE FROM material"));
    Table table;
    table.loadMaterials();
    table.addNewRow();
    table.addNewRow();
    table.addNewRow();
    // The two names differ in case alone and still count as the same. The later row is the one
    // reported, with its name as typed.
    completeRow(table, 0, QStringLiteral("Oak"));
    completeRow(table, 1, QStringLiteral("oak"));
    // Row 2 is left as addNewRow() made it. The defaults it comes with are not reported; the
    // fields without one are.
    EXPECT_EQ(text(table, 2, Table::ColSystem), QStringLiteral("Imperial"));
    EXPECT_FALSE(table.validate());
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].title, QStringLiteral("Error"));
    // Rows are counted from 1 in the messages, so index 1 is "Row 2". The problems are joined into
    // one box instead of one box each.
    EXPECT_EQ(boxes()[0].text, QStringLiteral("Row 2: Material with name 'oak' already exists.<br>"
                                              "Row 3: Material name is required.<br>"
                                              "Row 3: Texture is required.<br>"
                                              "Row 3: Thickness is required.<br>"
                                              "Row 3: Width is required.<br>"
                                              "Row 3: Length is required."));
    // Saving refuses the same rows on its own, without relying on validate() having been called,
    // and writes none of them.
    EXPECT_FALSE(table.saveChanges());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM material")), 0);
}

TEST_F(MaterialTableTest, UsedMaterialsAreLockedAndCannotBeDeletedWithOtherRows)
{
    // A material that no standard item of the library uses: the two projects are its only users.
    const int used = value(QStringLiteral("SELECT MIN(material_id) FROM material WHERE material_id NOT IN "
                                          "(SELECT material_id FROM board WHERE material_id IS NOT NULL "
                                          "UNION SELECT material_id FROM edging WHERE material_id IS NOT NULL)"))
                         .toInt();
    addProjectUsing(QStringLiteral("Kitchen"), used);
    addProjectUsing(QStringLiteral("Bath"), used);
    CSpreadSheetMaterial dialog;
    Table& table = *dialog.table();
    // The row is looked up by id, since its place depends on the sort order.
    const int row = table.rowOfMaterial(used);
    ASSERT_GE(row, 0);
    for (int column = 0; column <= Table::ColNotes; ++column)
    {
        if (column == Table::ColUsed)
            continue;
        // What a project depends on is locked for a used material. The range test goes by column
        // order, so a column placed between ColTransparency and ColSaleUnit counts as locked here.
        const bool locked = column == Table::ColGroup || column == Table::ColGrain ||
                            column == Table::ColTexture ||
                            (column >= Table::ColTransparency && column <= Table::ColSaleUnit);
        EXPECT_EQ(bool(cell(table, row, column)->flags() & Qt::ItemIsEditable), !locked) << column;
    }
    // A neighbouring row, whose material is expected to be in no project, shows that the lock is
    // set by row.
    const int other = row == 0 ? 1 : 0;
    EXPECT_TRUE(cell(table, other, Table::ColGroup)->flags() & Qt::ItemIsEditable);
    // The tooltip starts with the material's name, so just its end is compared.
    EXPECT_TRUE(cell(table, row, Table::ColName)
                    ->toolTip()
                    .endsWith(QStringLiteral(" is used in projects:\r\nKitchen\r\nBath")));
    EXPECT_TRUE(cell(table, other, Table::ColName)
                    ->toolTip()
                    .endsWith(QStringLiteral(" is not used in any project")));

    // The used row second in the selection still stops the deletion.
    selectRows(table, {other, row});
    dialog.DeleteItem();
    ASSERT_FALSE(boxes().empty());
    EXPECT_EQ(boxes().back().title, QStringLiteral("Delete Material"));
    EXPECT_EQ(boxes().back().text,
              QStringLiteral("Selected material cannot be deleted because it is used in a project."));
    // Neither row is gone, the unused one included: one used material stops the whole deletion.
    EXPECT_EQ(table.rowCount(), count(QStringLiteral("SELECT COUNT(*) FROM material")));
    EXPECT_TRUE(table.removedIds().empty());
}

// The user's steps: a used material's Width cell double-clicked and "48" typed. Nothing changes, neither
// in that row nor in the row the keyboard search would have jumped to, and the cell says why; OK stores
// nothing new. The unlocked cells of the same row still take typing.
TEST_F(MaterialTableTest, KeystrokesInALockedCellChangeNothingAndTheCellSaysWhy)
{
    // The pair is chosen by width: the used material is 49 wide and the other 48, so typing "48"
    // could match the other row in a keyboard search.
    const QString usedName = QStringLiteral("White Melamine 3/4\" 49 x 97");
    const QString otherName = QStringLiteral("Walnut Plywood 3/4\" 48 x 96");
    const QString byName = QStringLiteral("SELECT material_id FROM material WHERE material_material_name = ?");
    const int used = value(byName, {usedName}).toInt();
    const int other = value(byName, {otherName}).toInt();
    ASSERT_GT(used, 0);
    ASSERT_GT(other, 0);
    addProjectUsing(QStringLiteral("Kitchen"), used);
    CSpreadSheetMaterial dialog;
    dialog.resize(1500, 700);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    Table& table = *dialog.table();
    const int row = table.rowOfMaterial(used);
    // Both rows are looked up after the project was added and the dialog filled.
    const int otherRow = table.rowOfMaterial(other);
    ASSERT_GE(row, 0);
    const QString widthBefore = text(table, otherRow, Table::ColWidth);
    // If this width were shown differently, the search could not jump there and the test would
    // prove nothing.
    ASSERT_EQ(QStringLiteral("48"), widthBefore);

    // The reason is the name cell's: the projects that use the material (the library's standard items
    // count as a project without a name).
    const std::string why = cell(table, row, Table::ColName)->toolTip().toStdString();
    // rfind with position 0 tests whether the text starts with the given words.
    EXPECT_EQ(0u, why.rfind((usedName + QStringLiteral(" is used in projects:\r\n")).toStdString(), 0)) << why;
    EXPECT_NE(std::string::npos, why.find("\r\nKitchen")) << why;
    for (int column : {Table::ColWidth, Table::ColLength, Table::ColThickness, Table::ColSystem})
    {
        const QModelIndex index = table.model()->index(row, column);
        // Tooltip and status tip both give the reason, word for word the one of the name cell.
        EXPECT_EQ(why, index.data(Qt::ToolTipRole).toString().toStdString()) << column;
        EXPECT_EQ(why, index.data(Qt::StatusTipRole).toString().toStdString()) << column;
        // The cell has to be scrolled into view before its rectangle is taken, as the clicks go to
        // viewport positions.
        table.scrollTo(index);
        const QPoint centre = table.visualRect(index).center();
        // A user's double click begins with a single one, so both are sent, to the viewport where
        // an item view receives its mouse events.
        QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseDClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        EXPECT_FALSE(editorOpen(table)) << "no editor on a locked cell";
        EXPECT_TRUE(QToolTip::isVisible()) << column;
        EXPECT_EQ(why, QToolTip::text().toStdString()) << column;
        QTest::keyClicks(table.viewport(), QStringLiteral("48"));
        // A keyboard search would have moved the current index and the selection to another row.
        EXPECT_EQ(index, table.currentIndex()) << "the selection stays on the locked cell";
        // Collects the selected rows on the spot; the list must hold the locked row and nothing
        // else.
        EXPECT_EQ(QList<int>{row}, [&] {
            QList<int> rows;
            for (const QModelIndex& selected : table.selectionModel()->selectedRows())
                rows << selected.row();
            return rows;
        }()) << column;
        EXPECT_FALSE(editorOpen(table)) << column;
    }
    EXPECT_EQ(QStringLiteral("49"), text(table, row, Table::ColWidth));
    EXPECT_EQ(widthBefore, text(table, otherRow, Table::ColWidth));
    // The value is checked beside the text, since a change could reach one and not the other.
    EXPECT_DOUBLE_EQ(48.0, cell(table, otherRow, Table::ColWidth)->data(Table::SortRole).toDouble());

    // The notes of the used material are not locked: typing there starts an editor as before.
    const QModelIndex notes = table.model()->index(row, Table::ColNotes);
    table.scrollTo(notes);
    table.setCurrentIndex(notes);
    // The first key opens the editor and is also its first character. The rest goes to the editor
    // that now has the focus, which makes "Edge".
    QTest::keyClicks(table.viewport(), QStringLiteral("E"));
    ASSERT_TRUE(editorOpen(table));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("dge"));
    shoot(&dialog, QStringLiteral("material-locked-cell"));

    // Called with the notes editor still open, so its text has to be committed before the save.
    dialog.onOK();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const QString widthOf = QStringLiteral("SELECT material_width FROM material WHERE material_id = ?");
    // Both widths are read back from the database, so a change that the table did not show would
    // be found here.
    EXPECT_DOUBLE_EQ(49.0, value(widthOf, {used}).toDouble());
    EXPECT_DOUBLE_EQ(48.0, value(widthOf, {other}).toDouble());
    EXPECT_EQ(QStringLiteral("Edge"),
              value(QStringLiteral("SELECT material_material_notes FROM material WHERE material_id = ?"), {used})
                  .toString());
}

TEST_F(MaterialTableTest, DeleteDuplicateAndSaveWriteOneTransaction)
{
    CSpreadSheetMaterial dialog;
    Table& table = *dialog.table();
    const int before = table.rowCount();
    // The ids are read first, because the row numbers no longer fit once rows are removed.
    const int id3 = idOf(table, 3);
    const int id7 = idOf(table, 7);
    // Rows that are not neighbours: when row 3 goes first, the old row 7 becomes row 6, and the
    // wrong material would be removed if that shift were missed.
    selectRows(table, {3, 7});
    dialog.DeleteItem();
    EXPECT_EQ(table.rowCount(), before - 2);
    EXPECT_EQ(table.removedIds(), (std::set<int>{id3, id7}));
    // A removed material is no longer found, which reads as -1.
    EXPECT_EQ(table.rowOfMaterial(id3), -1);

    selectRows(table, {0});
    const QString source = text(table, 0, Table::ColName);
    // The copy is placed right below its source, at row 1, and has id 0 so that it is inserted and
    // does not overwrite the source.
    dialog.DublicateItem();
    EXPECT_EQ(text(table, 1, Table::ColName), source + QStringLiteral("(duplicate)"));
    EXPECT_EQ(idOf(table, 1), 0);
    // Two new rows, one of which is deleted again before it was stored.
    table.addNewRow();
    table.addNewRow();
    selectRows(table, {table.rowCount() - 1});
    dialog.DeleteItem(); // never stored: no removed id
    // Still the two ids from the first deletion. The row just deleted has no record in the
    // database that would need removing.
    EXPECT_EQ(table.removedIds().size(), 2u);
    completeRow(table, table.rowCount() - 1, QStringLiteral("Walnut"));
    dialog.onOK();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Two materials removed, two added: the duplicate and "Walnut".
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM material")), before - 2 + 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM material WHERE material_id IN (?, ?)"), {id3, id7}),
              0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM material WHERE material_material_name = ?"),
                    {source + QStringLiteral("(duplicate)")}),
              1);
    // count() returns the number the query yields; here that is the value of the column, 1 for
    // Imperial, and not a number of rows.
    EXPECT_EQ(count(QStringLiteral(
                  "SELECT material_metrics FROM material WHERE material_material_name = 'Walnut'")),
              1);
}

TEST_F(MaterialTableTest, AFailedSaveMidwayLeavesTheDatabaseAndTheDialogAsTheyWere)
{
    CSpreadSheetMaterial dialog;
    Table& table = *dialog.table();
    const int before = table.rowCount();
    // Noted for the end of the test: after the failed save this id must still be waiting for its
    // deletion.
    const int removed = idOf(table, 0);
    selectRows(table, {0});
    dialog.DeleteItem();
    const int last = table.rowCount() - 1;
    // The trigger refuses an update of the last row, so changes to other rows can already have
    // been made when it fires. That row is not edited, so the test counts on the save updating
    // unchanged rows too.
    ASSERT_TRUE(
        exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON material WHEN NEW.material_id = ? "
                            "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                 .replace(QStringLiteral("?"), QString::number(idOf(table, last)))));
    setText(table, 1, Table::ColNotes, QStringLiteral("changed"), QStringLiteral("changed"));
    dialog.onOK();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // The count is back at its first value, so the deletion of row 0 was undone together with the
    // changed notes.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM material")), before);
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM material WHERE material_material_notes = 'changed'")), 0);
    // The table keeps its pending deletion and its shorter list, so the user can try OK again.
    EXPECT_EQ(table.removedIds(), (std::set<int>{removed}));
    EXPECT_EQ(table.rowCount(), before - 1);
}

TEST_F(MaterialTableTest, SwitchingTheSystemChangesOnlyTheShownLengths)
{
    Table table;
    table.loadMaterials();
    table.resize(1200, 400);
    table.show();
    int row = 0;
    // Finds the first metric row, whose key is 0. The loop has no other end, so the database must
    // hold a metric material.
    while (cell(table, row, Table::ColSystem)->data(Table::SortRole).toInt() != 0)
        ++row;
    CMaterial before;
    table.readRowRecord(row, before);
    // The text of a neighbouring row, to show later that the switch did not reach it.
    const QString otherRowText = text(table, row == 0 ? 1 : 0, Table::ColThickness);
    const QModelIndex index = table.standardModel()->index(row, Table::ColSystem);
    QAbstractItemDelegate* delegate = table.itemDelegate();
    std::unique_ptr<QWidget> editor(delegate->createEditor(table.viewport(), QStyleOptionViewItem(), index));
    // With an editor open, sorting has to be off: a changed value could otherwise move the row
    // away while it is being edited.
    EXPECT_FALSE(table.isSortingOn());
    delegate->setEditorData(editor.get(), index);
    // The editor is a widget whose layout holds the box as its first item, so the box cannot be
    // had by casting the editor itself.
    auto* combo = qobject_cast<QComboBox*>(editor->layout()->itemAt(0)->widget());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentIndex(), 0);
    // The box's indexes match the keys: 0 is Metric, 1 is Imperial.
    combo->setCurrentIndex(1);
    delegate->setModelData(editor.get(), table.standardModel(), index);
    CMaterial after;
    table.readRowRecord(row, after);
    EXPECT_EQ(after.getMetrics(), 1);
    EXPECT_EQ(text(table, row, Table::ColSystem), QStringLiteral("Imperial"));
    // The record keeps its three numbers; what changes is how the cells write them, as
    // formatLength does with its second argument true.
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(after.getSize()[i], before.getSize()[i]);
    EXPECT_EQ(text(table, row, Table::ColThickness), formatLength(before.getSize()[0], true));
    EXPECT_EQ(text(table, row, Table::ColLength), formatLength(before.getSize()[2], true));
    EXPECT_EQ(text(table, row == 0 ? 1 : 0, Table::ColThickness), otherRowText);
}

// A new row read typed sizes in inches in a metric project. Its measurement system now follows the
// open project (Imperial without one); the currency and sale unit keep their fixed defaults.
TEST_F(MaterialTableTest, NewRowTakesTheOpenProjectsMeasurementSystem)
{
    // The table of cases starts without a project, and 0 and 1 are the project's metric and
    // imperial units.
    const struct
    {
        int projectUnits; // -1: no project open
        const char* system;
    } cases[] = {{-1, "Imperial"}, {0, "Metric"}, {1, "Imperial"}};
    for (const auto& c : cases)
    {
        // With -1 no project is set, and the row has to fall back on Imperial.
        if (c.projectUnits >= 0)
        {
            auto* project = new CProject;
            project->setUnits(c.projectUnits);
            getController()->getModel()->setProject(project);
        }
        Table table;
        // Made after the project is set, since the default comes from the project open at that
        // moment.
        table.loadMaterials();
        table.addNewRow();
        const int row = table.rowCount() - 1;
        EXPECT_EQ(text(table, row, Table::ColSystem), QString::fromLatin1(c.system)) << c.projectUnits;
        EXPECT_EQ(text(table, row, Table::ColCurrency), QStringLiteral("US$"));
        EXPECT_EQ(text(table, row, Table::ColSaleUnit), QStringLiteral("Pieces"));
        // A new model for the next case, so the project of this one does not decide its default.
        getController()->newModel();
    }
}

// A 10 mil veneer showed thickness 0 (rounded down to 64ths) and was stored back so; an entered cost left
// "Cost Last Update Date" blank.
TEST_F(MaterialTableTest, ThinImperialSizesShowTheirValueAndACostIsDated)
{
    CSpreadSheetMaterial dialog;
    Table& table = *dialog.table();
    table.addNewRow();
    const int row = table.rowCount() - 1;
    completeRow(table, row, QStringLiteral("Cherry veneer"));
    QAbstractItemDelegate* delegate = table.itemDelegate();
    // Opens an editor on the cell, types if there is text, commits, and returns what the editor
    // showed before typing. A null string means open and close without typing.
    const auto edit = [&](int column, const QString& typed)
    {
        const QModelIndex index = table.standardModel()->index(row, column);
        std::unique_ptr<QWidget> editor(delegate->createEditor(table.viewport(), QStyleOptionViewItem(), index));
        delegate->setEditorData(editor.get(), index);
        auto* spin = qobject_cast<FractionSpinBox*>(editor.get());
        // Not a fatal assertion, because those need a function that returns nothing and this
        // lambda returns a string.
        EXPECT_NE(spin, nullptr);
        if (!spin)
            return QString();
        const QString loaded = spin->text();
        if (!typed.isNull())
        {
            spin->findChild<QLineEdit*>()->selectAll();
            QTest::keyClicks(spin, typed);
            // Makes the box turn its text into a value before the delegate reads it.
            spin->interpretText();
        }
        delegate->setModelData(editor.get(), table.standardModel(), index);
        return loaded;
    };
    ASSERT_EQ(text(table, row, Table::ColSystem), QStringLiteral("Imperial"));
    // 0.01 lies below the first step of the grid: 0.01 x 64 is 0.64, which rounds down to 0/64.
    // The cell has to show the decimal instead.
    edit(Table::ColThickness, QStringLiteral("0.01"));
    EXPECT_EQ(text(table, row, Table::ColThickness), QStringLiteral("0.01"));
    // Opened and closed again, the editor shows and keeps the value.
    EXPECT_EQ(edit(Table::ColThickness, QString()), QStringLiteral("0.01"));
    // Compared for exact equality: a round trip through the editor may not change the value at
    // all.
    EXPECT_EQ(cell(table, row, Table::ColThickness)->data(Table::SortRole).toDouble(), 0.01);
    // Sizes on the 64ths grid still show as fractions.
    edit(Table::ColWidth, QStringLiteral("24 1/2"));
    // 24 1/2 is 24 32/64, on the grid, so it keeps its fraction.
    EXPECT_EQ(text(table, row, Table::ColWidth), QStringLiteral("24 1/2"));

    // The date is empty until a cost is entered, so the date below must come from that edit.
    EXPECT_TRUE(text(table, row, Table::ColCostDate).isEmpty());
    edit(Table::ColCost, QStringLiteral("12.99"));
    const QDate today = QDate::currentDate();
    EXPECT_EQ(text(table, row, Table::ColCostDate), today.toString(QStringLiteral("MM/dd/yyyy")));
    // On failure the text of the last message box is added, which tells why the save was refused.
    ASSERT_TRUE(table.saveChanges()) << (boxes().empty() ? std::string() : boxes().back().text.toStdString());
    EXPECT_EQ(value(QStringLiteral("SELECT material_thickness FROM material WHERE material_material_name = "
                                   "'Cherry veneer'"))
                  .toDouble(),
              0.01);
    EXPECT_EQ(value(QStringLiteral("SELECT material_cost_per_units FROM material WHERE material_material_name = "
                                   "'Cherry veneer'"))
                  .toDouble(),
              12.99);
    CMaterial stored;
    // The record read from the row has to carry the date as a date, not just as text in the cell.
    table.readRowRecord(row, stored);
    EXPECT_EQ(stored.getCostUpdateDate(), today);
    // Opening and closing the cost editor without a change keeps the date as it is.
    setText(table, row, Table::ColCostDate, QStringLiteral("01/02/2020"), QDate(2020, 1, 2));
    edit(Table::ColCost, QString());
    EXPECT_EQ(text(table, row, Table::ColCostDate), QStringLiteral("01/02/2020"));
}

// A price typed with a decimal comma was stored as 7290 for "72,90": the comma was dropped. Where the
// locale writes a decimal comma it is read as one; elsewhere the text is refused with a message and
// the cell keeps its price. Machines' and personnel's hourly costs read them alike.
TEST_F(MaterialTableTest, ACommaPriceIsReadAsTheLocalesDecimalSignOrRefused)
{
    // One typed price with its locale, the way it is committed, and what must come of it.
    struct Case
    {
        QLocale locale;
        const char* typed;
        bool enter; // committed with Enter, else by clicking another cell
        double stored;
        bool refused;
    };
    // Either way of committing is tried with an accepted and a refused comma. The last case shows
    // that a point is taken as the decimal sign in German too, not as a group separator.
    const Case cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), "72,90", true, 72.90, false},
        {QLocale(QLocale::French, QLocale::France), "12,5", false, 12.5, false},
        {QLocale(QLocale::English, QLocale::UnitedStates), "72,90", true, 30.0, true},
        {QLocale(QLocale::English, QLocale::UnitedStates), "12,5", false, 30.0, true},
        {QLocale(QLocale::English, QLocale::UnitedStates), "72.90", true, 72.90, false},
        {QLocale(QLocale::German, QLocale::Germany), "72.90", false, 72.90, false},
    };
    // Holds the default locale from before the test for the last line.
    const QLocale before;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.locale.name().toStdString() + " " + c.typed + (c.enter ? " Enter" : " click away"));
        QLocale::setDefault(c.locale);
        // Built after the default locale is set, so its editors start with that locale.
        CSpreadSheetMaterial dialog;
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        Table& table = *dialog.table();
        table.addNewRow();
        const int row = table.rowCount() - 1;
        // Gives the row valid values in its other required fields, so the price is all that is in
        // question.
        completeRow(table, row, QStringLiteral("Walnut ply"));
        // The price that a refused text has to leave in place.
        setText(table, row, Table::ColCost, QStringLiteral("30"), 30.0);
        const QModelIndex index = table.standardModel()->index(row, Table::ColCost);
        table.scrollTo(index);
        table.setCurrentIndex(index);
        table.edit(index);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        // Selects the text already in the editor, so the typed price replaces it.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QLatin1String(c.typed));
        // Nothing typed is dropped: the text stands as typed, or with the comma read as the point.
        auto* spin = qobject_cast<QAbstractSpinBox*>(editor) ? qobject_cast<QAbstractSpinBox*>(editor)
                                                             : qobject_cast<QAbstractSpinBox*>(editor->parent());
        ASSERT_NE(spin, nullptr);
        // "72,90" must still be five characters long; a dropped comma would leave four.
        EXPECT_EQ(spin->text().size(), int(qstrlen(c.typed)));
        const size_t shown = boxes().size();
        if (c.enter)
            QTest::keyClick(editor, Qt::Key_Return);
        else
            table.setFocus();
        // Lets the event loop run, so that a message shown a little later is there to be counted.
        QTest::qWait(20);
        EXPECT_DOUBLE_EQ(cell(table, row, Table::ColCost)->data(Table::SortRole).toDouble(), c.stored);
        if (c.refused)
        {
            // Exactly one message, and asserted because the next line reads the last box.
            ASSERT_EQ(boxes().size(), shown + 1);
            EXPECT_EQ(boxes().back().text, QStringLiteral("Type the decimal sign as a point, for example 72.90."));
        }
        else
            EXPECT_EQ(boxes().size(), shown);
        // A refused price leaves the cell's text as it was, "30". An accepted one is written with
        // two decimals, so 12.5 shows as "12.50".
        EXPECT_EQ(text(table, row, Table::ColCost), c.refused ? QStringLiteral("30") : QString::number(c.stored, 'f', 2));
    }
    // The default locale applies to the whole process, so it is put back for the tests that
    // follow.
    QLocale::setDefault(before);
}

TEST_F(MaterialTableTest, ColumnAndRowSizesSetTheSharedSwatch)
{
    Table table;
    table.loadMaterials();
    // The swatch size is kept in static functions and not in the table, so resizing a column or
    // row here changes it for other users of the swatch as well.
    table.setColumnWidth(Table::ColTexture, 60);
    EXPECT_EQ(TextureSwatch::width(), 30);
    // The width is set to 80 first, and the swatch then follows the row height at 40 as well as at
    // 80.
    TextureSwatch::setWidth(80);
    table.verticalHeader()->resizeSection(0, 40);
    EXPECT_EQ(TextureSwatch::height(), 40);
    table.verticalHeader()->resizeSection(0, 80);
    EXPECT_EQ(TextureSwatch::height(), 80);
}

TEST_F(MaterialTableTest, SelectionModeListsTheChosenGroupsReadOnly)
{
    {
        // This mode takes its rows from the model, not from the database, so the model has to be
        // loaded first.
        CConnectionScope scope(currentDatabase());
        getController()->getModel()->loadMaterials(scope.database());
    }
    Table table;
    // The argument is a set of bits, one for each group: 9 is 1 + 8, bits 0 and 3, so groups 0 and
    // 3 are listed.
    table.collectUsedMaterials(9);
    EXPECT_EQ(table.rowCount(),
              count(QStringLiteral("SELECT COUNT(*) FROM material WHERE material_material_group IN (0, 3)")));
    // With no rows the loop below would check nothing and still pass.
    EXPECT_GT(table.rowCount(), 0);
    for (int row = 0; row < table.rowCount(); ++row)
    {
        const int group = cell(table, row, Table::ColGroup)->data(Table::SortRole).toInt();
        EXPECT_TRUE(group == 0 || group == 3);
        for (int column = 0; column < Table::ColumnCount; ++column)
        {
            // Some cells may have no item, and those have no flags to check.
            if (QStandardItem* item = cell(table, row, column))
            {
                EXPECT_FALSE(item->flags() & Qt::ItemIsEditable);
            }
        }
    }
    EXPECT_TRUE(table.isColumnHidden(Table::ColGroup));
    EXPECT_EQ(table.selectionMode(), QAbstractItemView::SingleSelection);
}

TEST_F(MaterialTableTest, OkSavesTheTextStillBeingTyped)
{
    CSpreadSheetMaterial dialog;
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    Table& table = *dialog.table();
    // The id identifies the material in the database, whatever row it has after the save.
    const int id = idOf(table, 0);
    const QModelIndex notes = table.standardModel()->index(0, Table::ColNotes);
    table.setCurrentIndex(notes);
    // Opened through the view and not through the delegate, so the editor is one the table itself
    // has to close.
    table.edit(notes);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QStringLiteral("Kept Dry"));
    // Called while the editor is open. The text has to reach the cell before the save, or the old
    // notes would be stored.
    dialog.onOK();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(
        value(QStringLiteral("SELECT material_material_notes FROM material WHERE material_id = ?"), {id})
            .toString(),
        QStringLiteral("Kept Dry"));
}

TEST_F(MaterialTableTest, Screenshot)
{
    CSpreadSheetMaterial dialog;
    dialog.show();
    dialog.table()->selectRow(1);
    shoot(&dialog, QStringLiteral("material-database"));
}
} // namespace

// The dialog opens with more than the form's three rows, within the screen; every caption fits its
// column; the "Used" check box has the style's size in the tall rows, not the cell's.
TEST_F(MaterialTableTest, OpensWithRoomForRowsCaptionsAndCheckBoxes)
{
    CSpreadSheetMaterial dialog;
    dialog.show();
    // The sizes are measured once the window is on the screen and its layout is done.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QRect screen = dialog.screen()->availableGeometry();
    EXPECT_LE(dialog.width(), screen.width());
    EXPECT_LE(dialog.height(), screen.height());
    Table& table = *dialog.table();
    // Whole rows that fit in the visible part of the table, at the default row height.
    EXPECT_GE(table.viewport()->height() / table.verticalHeader()->defaultSectionSize(), 5);

    const QHeaderView* header = table.horizontalHeader();
    for (int column = 0; column < header->count(); ++column)
    {
        if (header->isSectionHidden(column))
            continue;
        // The captions are measured with the font the model gives for the header, or with the
        // header's own where the model gives none, since a bold caption needs more room.
        const QString caption = table.standardModel()->headerData(column, Qt::Horizontal).toString();
        const QVariant font = table.standardModel()->headerData(column, Qt::Horizontal, Qt::FontRole);
        const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : header->font());
        EXPECT_GE(header->sectionSize(column), metrics.horizontalAdvance(caption)) << caption.toStdString();
    }

    // The Used cell (60 pixels wide) painted alone on white in its row: its drawn part is a check box.
    ASSERT_GT(table.rowCount(), 0);
    const QModelIndex used = table.standardModel()->index(0, Table::ColUsed);
    // As high as a table row, so a check box stretched to the cell would show as too tall.
    QImage image(60, table.verticalHeader()->defaultSectionSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The block ends the painter before the image is read.
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.initFrom(&table);
        option.rect = image.rect();
        // A selected cell would be filled with the highlight colour, and that would count as
        // drawn.
        option.state &= ~QStyle::State_Selected;
        table.itemDelegate()->paint(&painter, option, used);
    }
    // Grows from an empty rectangle to the smallest one around the pixels that are clearly darker
    // than the white ground.
    QRect drawn;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 200)
                drawn |= QRect(x, y, 1, 1);
    ASSERT_FALSE(drawn.isEmpty());
    // The row is much taller than a check box in a usual style, so 24 pixels tell a box of normal
    // size from one that fills the cell.
    EXPECT_LE(drawn.height(), 24);
    EXPECT_LE(drawn.width(), 24);
    // The box must also sit in the middle: its distance across plus its distance down from the
    // centre stays below 6 pixels.
    EXPECT_LT((drawn.center() - image.rect().center()).manhattanLength(), 6);
}
