// Walls editing from the project information dialog: of a stored project, of a new one and of the open
// project, with the walls that cross an assembly left out.
#include "ProjectDialogsFixture.h"

#include "commands/IController.h"
#include "dialogs/projects/CInsertWallsDialog.h"
#include "dialogs/projects/CProjectDialog.h"
#include "lengthinputs/FractionSpinBox.h"
#include "model/CProject.h"
#include "model/CWall.h"
#include "model/IModel.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace
{
// Looks the widget up by object name through the whole tree below parent. The result is null when
// the name or the type T does not match, and the tests dereference it directly, so a widget
// renamed in a dialog has to be renamed in these calls too.
template <class T> T* child(QWidget* parent, const char* name)
{
    return parent->findChild<T*>(QLatin1String(name));
}

// Runs Insert Walls and, in the walls dialog, the edit, then OK (or Cancel).
void editWalls(CProjectDialog& dialog, std::function<void(CInsertWallsDialog*)> edit, bool accept = true)
{
    // Registered before the click, because the click is what brings the walls dialog up. The
    // handler holds its own copies of edit and accept, but an edit that captures by reference,
    // like the one reading shownWidth, still needs its caller's variables alive when it runs.
    ProjectDialogsFixture::whenShown<CInsertWallsDialog>(
        [edit, accept](CInsertWallsDialog* walls)
        {
            edit(walls);
            if (accept)
                walls->accept();
            else
                walls->reject();
        });
    child<QPushButton>(&dialog, "pushButtonWall")->click();
}

QTableWidget* tableOf(CInsertWallsDialog* walls)
{
    return child<QTableWidget>(walls, "wallsTableWidget");
}

// Copies each wall as start width, start depth, end width, end depth, so a snapshot stays
// comparable after the project's walls change. Names are left out: two snapshots are equal when
// the same coordinates come in the same order.
std::vector<std::array<double, 4>> wallsOf(const CProject& project)
{
    std::vector<std::array<double, 4>> walls;
    for (const auto& entry : project.CWallMixinCollection::getCollection().items())
        walls.push_back({entry.second->getStartWidth(), entry.second->getStartDepth(),
                         entry.second->getEndWidth(), entry.second->getEndDepth()});
    return walls;
}
} // namespace

// Each test starts from its own stored kitchen, 1000 wide, 800 deep and 900 high, with two walls
// and one assembly. The tests count on exactly these two walls, so another wall in SetUp would
// shift nearly every expected row count.
class ProjectWallsTest : public ProjectDialogsFixture
{
  protected:
    void SetUp() override
    {
        // Runs first, since the customer, project, walls and assembly below are added through
        // helpers of the base fixture.
        ProjectDialogsFixture::SetUp();
        anna = addCustomer(QStringLiteral("Anna"));
        ProjectRow row = named(QStringLiteral("Kitchen"));
        row.height = 900;
        row.width = 1000;
        row.depth = 800;
        kitchen = addProject(anna, row);
        // The arguments are start width, start depth, end width, end depth. The 12.9 is there to
        // show up any rounding on the way through the dialogs. Both walls lie at depth 700 or
        // more, beyond the assembly's floor, which ends at 560, so neither crosses it.
        addWall(kitchen, 12.9, 700, 400, 700);
        addWall(kitchen, 400, 700, 400, 790);
        // Its floor runs from width 0 to 600 and depth 0 to 560.
        addAssembly(kitchen, QStringLiteral("Base"), 700, 600, 560);
    }
    // Counts rows in the database, so walls that exist only in a dialog or in the open model are
    // not seen here until they are saved.
    int wallRows()
    {
        return count(QStringLiteral("SELECT COUNT(*) FROM wall WHERE project_id = ?"), {kitchen});
    }

    int anna = 0;
    int kitchen = 0;
};

TEST_F(ProjectWallsTest, ASizeBelowOneOpensNoWallsDialog)
{
    // The last argument is false for a project that is merely stored; the tests that first load
    // the project into the controller pass true.
    CProjectDialog dialog(anna, "Anna", kitchen, false);
    child<FractionSpinBox>(&dialog, "fractionSpinBoxLength")->setValue(0.5);
    child<QPushButton>(&dialog, "pushButtonWall")->click();
    ASSERT_EQ(1u, boxes().size());
    EXPECT_EQ(QStringLiteral("Invalid values"), boxes().back().title);
    EXPECT_EQ(QStringLiteral("Please, set valid height, width and depth values"), lastBoxText());

    // Exactly 1 is accepted where 0.5 was refused. The width 3000.5 is typed but not saved, while
    // the stored width is 1000, so the text read below shows that the walls dialog gets the
    // current spin box values with their fraction.
    child<FractionSpinBox>(&dialog, "fractionSpinBoxLength")->setValue(1);
    child<FractionSpinBox>(&dialog, "fractionSpinBoxWidth")->setValue(3000.5);
    QString shownWidth;
    editWalls(
        dialog,
        [&](CInsertWallsDialog* walls) { shownWidth = child<QLineEdit>(walls, "widthLineEdit")->text(); },
        false);
    EXPECT_EQ(QStringLiteral("3000.5"), shownWidth);
}

TEST_F(ProjectWallsTest, WallsCrossingAStoredAssemblyAreLeftOutWithOneBox)
{
    CProjectDialog dialog(anna, "Anna", kitchen, false);
    editWalls(dialog,
              [](CInsertWallsDialog* walls)
              {
                  // Runs at depth 300 across the whole width and so through the floor of 600 by
                  // 560. The wall at depth 600 passes 40 behind it and is kept, and the one at
                  // width 100 crosses it from front to back.
                  walls->addWallRow(QStringLiteral("Through"), QString(), 0, 300, 1000, 300);
                  walls->addWallRow(QStringLiteral("Behind"), QString(), 0, 600, 1000, 600);
                  walls->addWallRow(QStringLiteral("Also through"), QString(), 100, 0, 100, 800);
                  shoot(walls, QStringLiteral("insert-walls"));
              });
    // Two walls were dropped but one box covers both. It is already there before OK is pressed in
    // the project dialog, so the crossing check belongs to accepting the walls dialog, not to
    // saving.
    ASSERT_EQ(1u, boxes().size());
    EXPECT_EQ(QStringLiteral("Information"), boxes().back().title);
    EXPECT_EQ(QStringLiteral("Some of the added walls intersect existing assemblies in the project.\n"
                             "These walls are removed from the project."),
              lastBoxText());
    // The stored walls and the wall behind the cabinet stay.
    child<QPushButton>(&dialog, "buttonOK")->click();
    ASSERT_EQ(QDialog::Accepted, dialog.result());
    EXPECT_EQ(3, wallRows());
    // Picks out the surviving new wall: no other wall in this test starts at depth 600.
    EXPECT_EQ(
        1, count(QStringLiteral("SELECT COUNT(*) FROM wall WHERE project_id = ? AND wall_start_depth = 600"),
                 {kitchen}));
}

TEST_F(ProjectWallsTest, OnlyMovedWallsCountAsAChangeAndCancelAsksThen)
{
    {
        // Accepted unchanged: the wall at 12.9 keeps its fraction, nothing changed, Cancel closes at once.
        CProjectDialog dialog(anna, "Anna", kitchen, false);
        editWalls(dialog, [](CInsertWallsDialog*) {});
        // Column 0 holds the name. A new name alone does not count as a change, so the Cancel that
        // follows must raise no question.
        editWalls(dialog, [](CInsertWallsDialog* walls) { tableOf(walls)->item(0, 0)->setText("Renamed"); });
        child<QPushButton>(&dialog, "buttonCancel")->click();
        EXPECT_EQ(QDialog::Rejected, dialog.result());
        EXPECT_TRUE(boxes().empty());
    }
    {
        CProjectDialog dialog(anna, "Anna", kitchen, false);
        // Column 2 is the end point. Moving the second wall's end from depth 790 to 791 is enough
        // to make Cancel ask.
        editWalls(dialog,
                  [](CInsertWallsDialog* walls) { tableOf(walls)->item(1, 2)->setText("400 / 791"); });
        // The reply has to be in place before Cancel is clicked. No means the changes are not
        // given up, so the dialog stays open.
        answer(platform::No);
        // Shown explicitly, because isVisible() is false for a dialog that was never shown,
        // whatever Cancel did.
        dialog.show();
        child<QPushButton>(&dialog, "buttonCancel")->click();
        ASSERT_EQ(1u, boxes().size());
        EXPECT_EQ(QStringLiteral("My Application"), boxes().back().title);
        EXPECT_TRUE(dialog.isVisible());
        dialog.hide();
    }
    EXPECT_EQ(2, wallRows());
    // The smaller of the start widths 12.9 and 400 belongs to the first wall, so this reads that
    // wall's stored fraction.
    EXPECT_DOUBLE_EQ(
        12.9, value(QStringLiteral("SELECT MIN(wall_start_width) FROM wall WHERE project_id = ?"), {kitchen})
                  .toDouble());
}

TEST_F(ProjectWallsTest, ANewProjectKeepsEveryWall)
{
    // Project id 0 makes the dialog work on a new project.
    CProjectDialog dialog(anna, "Anna", 0, false);
    child<QLineEdit>(&dialog, "lineEditProjectName")->setText(QStringLiteral("Hall"));
    child<FractionSpinBox>(&dialog, "fractionSpinBoxHeight")->setValue(900);
    child<FractionSpinBox>(&dialog, "fractionSpinBoxWidth")->setValue(1000);
    child<FractionSpinBox>(&dialog, "fractionSpinBoxLength")->setValue(800);
    editWalls(dialog,
              [](CInsertWallsDialog* walls)
              {
                  // The same line as the wall "Through" that the kitchen loses, but a new project
                  // has no assembly to cross. The second wall, at depth 0.5, shows that the lower
                  // limit of 1 on the project's size does not apply to wall coordinates.
                  walls->addWallRow(QStringLiteral("A"), QString(), 0, 300, 1000, 300);
                  walls->addWallRow(QStringLiteral("B"), QString(), 0, 0.5, 1000, 0.5);
              });
    EXPECT_TRUE(boxes().empty());
    child<QPushButton>(&dialog, "buttonOK")->click();
    ASSERT_EQ(QDialog::Accepted, dialog.result());
    const int hall =
        value(QStringLiteral("SELECT project_id FROM project WHERE project_project_name = 'Hall'")).toInt();
    EXPECT_EQ(2, count(QStringLiteral("SELECT COUNT(*) FROM wall WHERE project_id = ?"), {hall}));
}

// Mended: the open project's walls changed at once, outside the history, and Cancel said the changes
// would be lost while they were kept.
TEST_F(ProjectWallsTest, OpenProjectWallsChangeWithOkAsOneUndoableStep)
{
    ASSERT_TRUE(getController()->loadModel(0, kitchen));
    // Borrowed from the controller's model and used through both dialogs, Undo and Redo, so the
    // walls are expected to change inside this same object.
    CProject* open = getController()->getModel()->getProject();
    const auto before = wallsOf(*open);
    ASSERT_EQ(2u, before.size());
    {
        // Cancelled: the open project keeps its walls.
        CProjectDialog dialog(anna, "Anna", kitchen, true);
        editWalls(dialog,
                  [](CInsertWallsDialog* walls) { tableOf(walls)->item(1, 2)->setText("400 / 750"); });
        // Checked between accepting the walls dialog and leaving the project dialog: an accepted
        // walls edit stays pending and reaches the open project only with OK.
        EXPECT_EQ(before, wallsOf(*open));
        answer(platform::Yes);
        child<QPushButton>(&dialog, "buttonCancel")->click();
        EXPECT_EQ(QDialog::Rejected, dialog.result());
        EXPECT_EQ(before, wallsOf(*open));
    }
    CProjectDialog dialog(anna, "Anna", kitchen, true);
    editWalls(dialog,
              [](CInsertWallsDialog* walls)
              {
                  tableOf(walls)->item(1, 2)->setText("400 / 750");
                  walls->addWallRow(QStringLiteral("Back"), QString(), 0, 700, 900, 700);
              });
    child<QPushButton>(&dialog, "buttonOK")->click();
    ASSERT_EQ(QDialog::Accepted, dialog.result());
    const auto after = wallsOf(*open);
    ASSERT_EQ(3u, after.size());
    // The moved wall keeps its place as the second entry, and the untouched first one keeps its
    // 12.9.
    EXPECT_EQ((std::array<double, 4>{400, 700, 400, 750}), after[1]);
    EXPECT_EQ((std::array<double, 4>{12.9, 700, 400, 700}), after[0]);

    // One Undo takes back both the moved end point and the added wall, so the two edits form a
    // single history step; one Redo brings both back in the same order.
    getController()->Undo();
    EXPECT_EQ(before, wallsOf(*open));
    getController()->Redo();
    EXPECT_EQ(after, wallsOf(*open));
}

// Mended: saving after a walls edit added the new walls beside the old rows.
TEST_F(ProjectWallsTest, EveryOpenAndSaveKeepsTheWallRowsOfTheProject)
{
    ASSERT_TRUE(getController()->loadModel(0, kitchen));
    ASSERT_TRUE(getController()->saveModel());
    // Saving an unchanged project must replace or keep its rows: two rows, not the four that
    // adding them again would give.
    EXPECT_EQ(2, wallRows());
    {
        CProjectDialog dialog(anna, "Anna", kitchen, true);
        editWalls(dialog,
                  [](CInsertWallsDialog* walls) { walls->addWallRow("Back", QString(), 0, 700, 900, 700); });
        child<QPushButton>(&dialog, "buttonOK")->click();
    }
    ASSERT_TRUE(getController()->saveModel());
    // Two old walls and one new. Had the old rows stayed beside the three saved ones, there would
    // be five.
    EXPECT_EQ(3, wallRows());
    // Undone after the save, saved again: back to the two walls.
    getController()->Undo();
    // The save follows the walls in memory, so a wall undone after it was stored also loses its
    // row.
    ASSERT_TRUE(getController()->saveModel());
    EXPECT_EQ(2, wallRows());
    ASSERT_TRUE(getController()->loadModel(0, kitchen));
    ASSERT_TRUE(getController()->saveModel());
    ASSERT_TRUE(getController()->loadModel(0, kitchen));
    // After another load, save and load, the model and the table are counted separately, so growth
    // on either side shows.
    EXPECT_EQ(2, getController()->getModel()->getProject()->CWallMixinCollection::getCount());
    EXPECT_EQ(2, wallRows());
}
