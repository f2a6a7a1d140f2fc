// The project information dialog in stored-project and open-project mode.
#include "ProjectDialogsFixture.h"

#include "commands/CUpdateProjectInfoCommand.h"
#include "commands/IController.h"
#include "dialogs/projects/CProjectDialog.h"
#include "dialogs/projects/StartupDialogs.h"
#include "lengthinputs/FractionSpinBox.h"
#include "model/CProject.h"
#include "model/EditingLevel.h"
#include "model/IModel.h"

#include <QDateEdit>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

namespace
{
template <class T> T* child(QWidget* dialog, const char* name)
{
    return dialog->findChild<T*>(QLatin1String(name));
}

void setSize(QWidget* dialog, double height, double width, double depth)
{
    child<FractionSpinBox>(dialog, "fractionSpinBoxHeight")->setValue(height);
    child<FractionSpinBox>(dialog, "fractionSpinBoxWidth")->setValue(width);
    child<FractionSpinBox>(dialog, "fractionSpinBoxLength")->setValue(depth);
}

void pressOk(QWidget* dialog)
{
    child<QPushButton>(dialog, "buttonOK")->click();
}
} // namespace

class ProjectDialogTest : public ProjectDialogsFixture
{
  protected:
    void SetUp() override
    {
        ProjectDialogsFixture::SetUp();
        anna = addCustomer(QStringLiteral("Anna"));
        ProjectRow row = named(QStringLiteral("Kitchen"));
        row.start = QDate(2026, 5, 1);
        row.delivery = QDate(2026, 6, 1);
        row.due = QDate(2026, 7, 1);
        row.height = 900;
        row.width = 1000;
        row.depth = 800;
        kitchen = addProject(anna, row);
        addWall(kitchen, 0, 0, 400, 0);
        addWall(kitchen, 400, 0, 400, 300);
        addAssembly(kitchen, QStringLiteral("Base"), 700, 600, 560);
    }
    int anna = 0;
    int kitchen = 0;
};

TEST_F(ProjectDialogTest, NewProjectWithoutInputListsEveryMissingField)
{
    CProjectDialog dialog(anna, "Anna", 0, false);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Project Information"));
    EXPECT_TRUE(child<QRadioButton>(&dialog, "radioButtonProposed")->isChecked());
    EXPECT_EQ(child<QDateEdit>(&dialog, "dateEditDueDate")->date(), QDate::currentDate());
    pressOk(&dialog);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(lastBoxText(),
              QStringLiteral("Field 'Project Name' is required.<br>Field 'Height' is required.<br>"
                             "Field 'Width' is required.<br>Field 'Depth' is required."));
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.getProjectName().empty());
    dialog.show();
    shoot(&dialog, QStringLiteral("project-information-new"));
}

TEST_F(ProjectDialogTest, NewProjectIsStoredWithItsValues)
{
    CProjectDialog dialog(anna, "Anna", 0, false);
    child<QLineEdit>(&dialog, "lineEditProjectName")->setText(QStringLiteral("Loft"));
    child<QRadioButton>(&dialog, "radioButtonMetric")->click();
    setSize(&dialog, 1000, 2000, 500);
    child<QSpinBox>(&dialog, "spinBoxCompleteness")->setValue(30);
    child<QPlainTextEdit>(&dialog, "textEditNotes")->setPlainText(QStringLiteral("it's \"done\""));
    child<QDateEdit>(&dialog, "dateEditDueDate")->setDate(QDate(2027, 1, 2));
    pressOk(&dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.getProjectName(), "Loft");
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM project WHERE customer_info_id = ? AND "
                             "project_project_name = 'Loft' AND project_units = 0 AND project_height = 1000 "
                             "AND project_width = 2000 AND project_length = 500 AND "
                             "project_completeness = 30 AND project_acceptance_status = 0 AND "
                             "project_project_notes = ? AND project_due_date = '2027-01-02'"),
              {anna, QStringLiteral("it's \"done\"")}),
        1);
}

TEST_F(ProjectDialogTest, StoredProjectChecksNameDatesAndWalls)
{
    addProject(anna, named(QStringLiteral("Bath")));
    CProjectDialog dialog(anna, "Anna", kitchen, false);
    EXPECT_EQ(child<QLineEdit>(&dialog, "lineEditProjectName")->text(), QStringLiteral("Kitchen"));
    EXPECT_EQ(child<FractionSpinBox>(&dialog, "fractionSpinBoxWidth")->value(), 1000);
    dialog.show();
    shoot(&dialog, QStringLiteral("project-information-stored"));

    child<QLineEdit>(&dialog, "lineEditProjectName")->setText(QStringLiteral("Bath"));
    child<FractionSpinBox>(&dialog, "fractionSpinBoxWidth")->setValue(399);
    child<QDateEdit>(&dialog, "dateEditStartDate")->setDate(QDate(2026, 8, 1));
    pressOk(&dialog);
    EXPECT_EQ(lastBoxText(),
              QStringLiteral("At least one of the walls is out of the Project's boundaries.<br>"
                             "Customer 'Anna' already contains a project with name 'Bath'.<br>"
                             "Start Date must be less or equal Delivery Date.<br>"
                             "Start Date must be less or equal Due Date."));
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    // Its own name, a width on the walls' end and equal dates pass.
    child<QLineEdit>(&dialog, "lineEditProjectName")->setText(QStringLiteral("Kitchen"));
    child<FractionSpinBox>(&dialog, "fractionSpinBoxWidth")->setValue(700);
    child<QDateEdit>(&dialog, "dateEditStartDate")->setDate(QDate(2026, 6, 1));
    pressOk(&dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM wall WHERE project_id = ?"), {kitchen}), 2);
    EXPECT_EQ(
        value(QStringLiteral("SELECT project_width FROM project WHERE project_id = ?"), {kitchen}).toDouble(),
        700);
}

TEST_F(ProjectDialogTest, RefusedVerificationWritesNothing)
{
    CProjectDialog dialog(anna, "Anna", kitchen, false);
    setSize(&dialog, 900, 500, 800);
    child<QLineEdit>(&dialog, "lineEditProjectName")->setText(QStringLiteral("Smaller"));
    pressOk(&dialog);
    EXPECT_EQ(boxes().back().title, QStringLiteral("Error"));
    EXPECT_EQ(lastBoxText(),
              QStringLiteral("Project \"Smaller\" dimensions can't be less than its contents."));
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(child<FractionSpinBox>(&dialog, "fractionSpinBoxWidth")->value(), 500);
    EXPECT_EQ(
        value(QStringLiteral("SELECT project_project_name FROM project WHERE project_id = ?"), {kitchen})
            .toString(),
        QStringLiteral("Kitchen"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM wall WHERE project_id = ?"), {kitchen}), 2);
}

// The walls were deleted and the project written before a failure could stop the rest.
TEST_F(ProjectDialogTest, FailedSaveIsReportedAndLeavesProjectAndWalls)
{
    ASSERT_TRUE(exec(QStringLiteral("CREATE TRIGGER refuse_wall BEFORE INSERT ON wall BEGIN "
                                    "SELECT RAISE(ABORT, 'refused'); END")));
    CProjectDialog dialog(anna, "Anna", kitchen, false);
    child<QLineEdit>(&dialog, "lineEditProjectName")->setText(QStringLiteral("Renamed"));
    pressOk(&dialog);
    EXPECT_TRUE(lastBoxText().contains(QStringLiteral("could not be saved"))) << lastBoxText().toStdString();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.getProjectName().empty());
    EXPECT_EQ(
        value(QStringLiteral("SELECT project_project_name FROM project WHERE project_id = ?"), {kitchen})
            .toString(),
        QStringLiteral("Kitchen"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM wall WHERE project_id = ?"), {kitchen}), 2);

    // Once the database takes it, the same dialog stores it.
    ASSERT_TRUE(exec(QStringLiteral("DROP TRIGGER refuse_wall")));
    pressOk(&dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM wall WHERE project_id = ?"), {kitchen}), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM project WHERE project_project_name = 'Renamed'")),
              1);
}

TEST_F(ProjectDialogTest, OpenProjectChangesThroughOneUndoableCommand)
{
    ASSERT_TRUE(getController()->loadModel(0, kitchen));
    IModel* model = getController()->getModel();
    model->setLevel(EditingLevel::Assembly);
    CProjectDialog dialog(anna, "Anna", kitchen, true);
    child<QLineEdit>(&dialog, "lineEditProjectName")->setText(QStringLiteral("Kitchen 2"));
    child<QRadioButton>(&dialog, "radioButtonMetric")->click();
    pressOk(&dialog);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.getProjectName(), "Kitchen 2");
    EXPECT_EQ(model->getProject()->getUnits(), 0);
    EXPECT_EQ(model->getLevel(), EditingLevel::Project);
    EXPECT_EQ(model->getProject()->CWallMixinCollection::getCount(), 2);
    // Nothing is written until the project is saved; undo takes it back.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM project WHERE project_project_name = 'Kitchen'")),
              1);
    ASSERT_TRUE(getController()->canUndo());
    getController()->Undo();
    EXPECT_EQ(getController()->getModel()->getProject()->getName(), "Kitchen");
}

TEST_F(ProjectDialogTest, CancelLeavesNoName)
{
    CProjectDialog dialog(anna, "Anna", kitchen, false);
    child<QLineEdit>(&dialog, "lineEditProjectName")->setText(QStringLiteral("Other"));
    child<QPushButton>(&dialog, "buttonCancel")->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(dialog.getProjectName().empty());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM project WHERE project_project_name = 'Other'")), 0);
}

TEST_F(ProjectDialogTest, OpenProjectInformationNeedsASavedProject)
{
    ASSERT_TRUE(getController()->loadModel(0, kitchen));
    auto* rename = new CUpdateProjectInfoCommand();
    const CProject* open = getController()->getModel()->getProject();
    rename->name = "Kitchen 2";
    rename->size = {open->getSize()[0], open->getSize()[1], open->getSize()[2]};
    rename->units = open->getUnits();
    ASSERT_TRUE(getController()->executeCommand(rename, nullptr));

    answer(platform::No);
    EXPECT_FALSE(editOpenProjectInformation(nullptr));
    EXPECT_EQ(lastBoxText(), QStringLiteral("You must save your project before editing its properties."));

    // Saved first, the dialog opens on the open project.
    answer(platform::Yes);
    bool shown = false;
    whenShown<CProjectDialog>(
        [&](CProjectDialog* dialog)
        {
            shown = true;
            EXPECT_EQ(child<QLineEdit>(dialog, "lineEditProjectName")->text(), QStringLiteral("Kitchen 2"));
            pressOk(dialog);
        });
    EXPECT_TRUE(editOpenProjectInformation(nullptr));
    EXPECT_TRUE(shown);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM project WHERE project_project_name = 'Kitchen 2'")),
              1);
}

TEST_F(ProjectDialogTest, PreviewPictureIsScaledIntoItsBox)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("wide.png"));
    QPixmap wide(400, 200);
    wide.fill(Qt::darkGreen);
    ASSERT_TRUE(wide.save(file));
    CProjectDialog dialog(anna, "Anna", kitchen, false);
    whenShown<QFileDialog>(
        [file](QFileDialog* files)
        {
            files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file);
            static_cast<QDialog*>(files)->accept();
        });
    child<QPushButton>(&dialog, "buttonLoadPreviewImage")->click();
    EXPECT_EQ(child<QLabel>(&dialog, "labelPreviewImage")->pixmap().size(), QSize(100, 50));
    pressOk(&dialog);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    QPixmap stored;
    stored.loadFromData(
        value(QStringLiteral("SELECT project_preview_image FROM project WHERE project_id = ?"), {kitchen})
            .toByteArray());
    EXPECT_EQ(stored.size(), QSize(100, 50));
}
