/*
 * Checks the two spreadsheet dialogs that edit names with an hourly cost, machines and personnel,
 * against their database tables. Deletions, new rows and edits are made in the table first and
 * reach the database when onOK() succeeds; Cancel or a failed save leaves it as it was. A cell
 * keeps its value under Qt::UserRole + 1 next to the shown text, and a name cell keeps the
 * record's id under Qt::UserRole. Some tests call the cell delegate directly, others type into an
 * editor that has the keyboard focus and so need an active window.
 */
#include "MaterialsFixture.h"

#include "dialogs/materials/CSpreadSheetMachines.h"
#include "dialogs/materials/CSpreadSheetPersonnel.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace
{
// Helpers for both dialogs, which have the same two columns: name in 0 and cost in 1.
class NameCostDialogsTest : public MaterialsFixture
{
  protected:
    int machines() { return count(QStringLiteral("SELECT COUNT(*) FROM machines")); }
    void press(QDialog& dialog, const char* name)
    {
        auto* button = dialog.findChild<QPushButton*>(QString::fromLatin1(name));
        // A fatal assertion leaves just this helper; the calling test goes on.
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void selectRows(QTableWidget* table, std::initializer_list<int> rows)
    {
        table->clearSelection();
        // Ranges add up, so several rows can be selected; each range covers both columns of its
        // row.
        for (int row : rows)
            table->setRangeSelected(QTableWidgetSelectionRange(row, 0, row, 1), true);
    }
};

TEST_F(NameCostDialogsTest, LoadsRowsWithIdsAndDeletesOnlyOnOk)
{
    const int stored = machines();
    // Rows 0 and 2 are deleted below, which takes at least three.
    ASSERT_GE(stored, 3);
    {
        CSpreadSheetMachines dialog;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Machines Database"));
        QTableWidget* table = dialog.table();
        ASSERT_EQ(table->rowCount(), stored);
        EXPECT_EQ(table->horizontalHeaderItem(1)->text(), QStringLiteral("Hourly Cost"));
        // Two rows with a gap between them: removing one shifts the other, and both must still be
        // the ones that go.
        selectRows(table, {0, 2});
        dialog.DeleteItem();
        EXPECT_EQ(table->rowCount(), stored - 2);
        // The ids are noted for deletion while the records are still stored.
        EXPECT_EQ(dialog.idsToDelete().size(), 2u);
        press(dialog, "cancelButton");
    }
    EXPECT_EQ(machines(), stored);
    CSpreadSheetMachines dialog;
    // Read before the deletion, as row 0 is another machine afterwards.
    const int firstId = dialog.table()->item(0, 0)->data(Qt::UserRole).toInt();
    selectRows(dialog.table(), {0});
    dialog.DeleteItem();
    EXPECT_TRUE(dialog.onOK());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(machines(), stored - 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM machines WHERE machines_id = ?"), {firstId}), 0);
}

TEST_F(NameCostDialogsTest, EmptyNewRowsAreNotSavedAndNamedOnesAreWithTheirCost)
{
    const int stored = count(QStringLiteral("SELECT COUNT(*) FROM personnel"));
    CSpreadSheetPersonnel dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Personnel Database"));
    QTableWidget* table = dialog.table();
    press(dialog, "pushButtonNew");
    press(dialog, "pushButtonNew");
    // Two new rows, of which one will be named and the other stays empty.
    ASSERT_EQ(table->rowCount(), stored + 2);
    // An empty new row has no items: Delete leaves it.
    selectRows(table, {stored + 1});
    dialog.DeleteItem();
    EXPECT_EQ(table->rowCount(), stored + 2);
    // A new row has no items, so the test puts one in and writes both the shown text and the
    // value.
    table->setItem(stored, 0, new QTableWidgetItem);
    table->item(stored, 0)->setData(Qt::DisplayRole, QStringLiteral("Sanding"));
    table->item(stored, 0)->setData(Qt::UserRole + 1, QStringLiteral("Sanding"));

    // The cost editor works, and leaving it untouched keeps the stored value exactly.
    const QModelIndex cost = table->model()->index(stored, 1);
    QAbstractItemDelegate* delegate = table->itemDelegate();
    // The editor is made through the delegate and owned by the test, so no focus or open window is
    // needed.
    std::unique_ptr<QWidget> editor(delegate->createEditor(table->viewport(), QStyleOptionViewItem(), cost));
    auto* spin = qobject_cast<QDoubleSpinBox*>(editor.get());
    ASSERT_NE(spin, nullptr);
    EXPECT_TRUE(spin->isEnabled());
    spin->setValue(42.5);
    delegate->setModelData(editor.get(), table->model(), cost);
    const QModelIndex firstCost = table->model()->index(0, 1);
    // A double spin box rounds to its number of decimals, so writing its value back could shorten
    // 123.4567.
    table->model()->setData(firstCost, 123.4567, Qt::UserRole + 1);
    // The editor that still holds 42.5 is reused for another cell, so loading has to replace that
    // value as well.
    delegate->setEditorData(editor.get(), firstCost);
    delegate->setModelData(editor.get(), table->model(), firstCost);
    EXPECT_DOUBLE_EQ(firstCost.data(Qt::UserRole + 1).toDouble(), 123.4567);

    EXPECT_TRUE(dialog.onOK());
    // Of the two new rows the named one is stored; the empty one is skipped without an error.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM personnel")), stored + 1);
    EXPECT_DOUBLE_EQ(
        value(QStringLiteral(
                  "SELECT personnel_hourly_cost FROM personnel WHERE personnel_personnel_name = 'Sanding'"))
            .toDouble(),
        42.5);
}

TEST_F(NameCostDialogsTest, AFailedSaveSaysSoKeepsTheDialogOpenAndChangesNothing)
{
    const int stored = machines();
    // Lets the database refuse an insert into machines, so the save fails although the input is
    // good.
    ASSERT_TRUE(exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON machines "
                                    "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    CSpreadSheetMachines dialog;
    dialog.show();
    selectRows(dialog.table(), {0});
    dialog.DeleteItem();
    // The row count before adding is the index of the new row, which is put at the end.
    const int row = dialog.table()->rowCount();
    dialog.AddNewItem();
    dialog.table()->setItem(row, 0, new QTableWidgetItem(QStringLiteral("Planer")));
    dialog.table()->item(row, 0)->setData(Qt::UserRole + 1, QStringLiteral("Planer"));
    EXPECT_FALSE(dialog.onOK());
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_FALSE(boxes().empty());
    EXPECT_EQ(boxes().back().title, QStringLiteral("Error"));
    // The save had a deletion and an insert to do. A deletion kept in spite of the refused insert
    // would leave one machine fewer.
    EXPECT_EQ(machines(), stored);
    dialog.reject();
}

TEST_F(NameCostDialogsTest, Screenshots)
{
    CSpreadSheetMachines machinesDialog;
    machinesDialog.show();
    shoot(&machinesDialog, QStringLiteral("machines-database"));
    CSpreadSheetPersonnel personnelDialog;
    personnelDialog.show();
    shoot(&personnelDialog, QStringLiteral("personnel-database"));
}
} // namespace

namespace
{
TEST_F(NameCostDialogsTest, OkSavesTheNameStillBeingTyped)
{
    CSpreadSheetMachines dialog;
    dialog.show();
    dialog.activateWindow();
    // The focus widget asked for below exists only in an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTableWidget* table = dialog.table();
    const int id = table->item(0, 0)->data(Qt::UserRole).toInt();
    table->setCurrentCell(0, 0);
    table->editItem(table->item(0, 0));
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    // Selects the old name, so the typed one replaces it instead of being added to it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QStringLiteral("Edge bander"));
    // The editor is still open here. onOK() has to commit its text before it saves, or the old
    // name would be stored.
    EXPECT_TRUE(dialog.onOK());
    EXPECT_EQ(table->item(0, 0)->data(Qt::UserRole + 1).toString(), QStringLiteral("Edge bander"));
    EXPECT_EQ(value(QStringLiteral("SELECT machines_machines_name FROM machines WHERE machines_id = ?"), {id})
                  .toString(),
              QStringLiteral("Edge bander"));
}
} // namespace

// An hourly cost typed with a decimal comma is read as the locale's decimal or refused; the English
// box once read "72,90" as 7290 (the comma as a group separator), a German one "72.90" as 7290.
TEST_F(NameCostDialogsTest, ACommaCostIsReadAsTheLocalesDecimalSignOrRefused)
{
    // A stored value of 30.0 marks a refused text: it is the cost the cell starts with.
    struct Case
    {
        QLocale locale;
        const char* typed;
        double stored;
    };
    const Case cases[] = {{QLocale(QLocale::German, QLocale::Germany), "72,90", 72.90},
                          {QLocale(QLocale::German, QLocale::Germany), "72.90", 72.90},
                          {QLocale(QLocale::English, QLocale::UnitedStates), "72,90", 30.0},
                          {QLocale(QLocale::English, QLocale::UnitedStates), "72.90", 72.90}};
    // A default-constructed QLocale takes the current default, which is put back at the end of the
    // test.
    const QLocale before;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.locale.name().toStdString() + " " + c.typed);
        // Set before the dialog is built, so that its widgets start with this locale.
        QLocale::setDefault(c.locale);
        CSpreadSheetPersonnel dialog;
        QTableWidget* table = dialog.table();
        press(dialog, "pushButtonNew");
        const int row = table->rowCount() - 1;
        table->setItem(row, 1, new QTableWidgetItem);
        const QModelIndex cost = table->model()->index(row, 1);
        table->model()->setData(cost, 30.0, Qt::UserRole + 1);
        QAbstractItemDelegate* delegate = table->itemDelegate();
        std::unique_ptr<QWidget> editor(delegate->createEditor(table->viewport(), QStyleOptionViewItem(), cost));
        delegate->setEditorData(editor.get(), cost);
        auto* spin = qobject_cast<QDoubleSpinBox*>(editor.get());
        ASSERT_NE(spin, nullptr);
        spin->findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(spin, QLatin1String(c.typed));
        // Five characters typed must be five characters shown. A box that swallows the comma would
        // show "7290", four.
        EXPECT_EQ(spin->text().size(), int(qstrlen(c.typed)));
        const size_t shown = boxes().size();
        delegate->setModelData(editor.get(), table->model(), cost);
        EXPECT_DOUBLE_EQ(cost.data(Qt::UserRole + 1).toDouble(), c.stored);
        // Runs the event loop, so that a message queued for later is counted too.
        QTest::qWait(10);
        // One message for a refused text, none for an accepted one.
        EXPECT_EQ(boxes().size(), shown + (c.stored == 30.0 ? 1 : 0));
    }

    // Committed with Enter in the table, after the box has put its last value back: still refused.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    CSpreadSheetMachines dialog;
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTableWidget* table = dialog.table();
    ASSERT_GT(table->rowCount(), 0);
    const QModelIndex cost = table->model()->index(0, 1);
    // This row comes from the database, so its cost is read here instead of assumed.
    const double stored = cost.data(Qt::UserRole + 1).toDouble();
    table->setCurrentIndex(cost);
    table->edit(cost);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, "72,90");
    const size_t shown = boxes().size();
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::qWait(20);
    EXPECT_DOUBLE_EQ(cost.data(Qt::UserRole + 1).toDouble(), stored);
    // Exactly one message, although both Enter and the closing of the editor can commit the text.
    EXPECT_EQ(boxes().size(), shown + 1);
    // The default locale belongs to the whole process and would otherwise stay set for later
    // tests.
    QLocale::setDefault(before);
}
