// The new-project wizard: its pages, the boards page's edits and Finish.
#include "ProjectDialogsFixture.h"

#include "commands/CUpdateProjectInfoCommand.h"
#include "commands/IController.h"
#include "dialogs/projects/CAlternativeProjectWizardPage3.h"
#include "dialogs/projects/ProjectWizard.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CProject.h"
#include "model/IModel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QWizard>

#include <array>

namespace
{
using Page3 = CAlternativeProjectWizardPage3;

std::array<double, 3> dimensionsOf(const CBoard* board)
{
    const double* d = board->getDimensions();
    return {d[0], d[1], d[2]};
}

// Runs the wizard with the steps done on it once it is shown; its result.
bool runWizard(const std::function<void(QWizard*)>& steps)
{
    ProjectDialogsFixture::whenShown<QWizard>(steps);
    return runAlternativeProjectWizard(nullptr);
}

Page3* boardsPage(QWizard* wizard)
{
    return qobject_cast<Page3*>(wizard->currentPage());
}
} // namespace

class NewProjectWizardTest : public ProjectDialogsFixture
{
  protected:
    void SetUp() override
    {
        ProjectDialogsFixture::SetUp();
        anna = addCustomer(QStringLiteral("Anna"));
        addCustomer(QStringLiteral("Bert"));
    }
    int materials() { return count(QStringLiteral("SELECT COUNT(*) FROM material")); }
    int anna = 0;
};

TEST_F(NewProjectWizardTest, FinishStoresAssembly0WithItsBoardsAndTheirMaterials)
{
    const int materialsBefore = materials();
    int materialsWhileEditing = -1;
    const bool stored = runWizard(
        [&](QWizard* wizard)
        {
            shoot(wizard, QStringLiteral("new-project-welcome"));
            wizard->next();
            shoot(wizard, QStringLiteral("new-project-project"));
            wizard->next();
            Page3* page = boardsPage(wizard);
            ASSERT_NE(page, nullptr);
            shoot(wizard, QStringLiteral("new-project-boards"));
            EXPECT_EQ(page->spinBox(Page3::HeightControl)->maximum(), 100);
            EXPECT_EQ(page->slider(Page3::WidthControl)->maximum(), 100);
            auto* textures = page->findChild<QComboBox*>(QStringLiteral("comboBox"));
            EXPECT_EQ(textures->currentIndex(), 1);

            // Several texture changes store nothing yet.
            textures->setCurrentIndex(2);
            textures->setCurrentIndex(1);
            materialsWhileEditing = materials();

            page->slider(Page3::WidthControl)->setValue(37);
            EXPECT_EQ(page->spinBox(Page3::WidthControl)->value(), 37);
            page->spinBox(Page3::WidthControl)->setValue(12.5);
            EXPECT_EQ(page->slider(Page3::WidthControl)->value(), 12);
            EXPECT_EQ(dimensionsOf(page->currentBoard())[1], 12.5);

            page->findChild<QLineEdit*>(QStringLiteral("lineEditBoardName"))->setText(QStringLiteral("Side"));
            page->findChild<QPushButton*>(QStringLiteral("pushButtonAddBoard"))->click();
            page->spinBox(Page3::LeftControl)->setValue(50);
            shoot(wizard, QStringLiteral("new-project-boards-two"));
            wizard->button(QWizard::FinishButton)->click();
        });
    EXPECT_TRUE(stored);
    EXPECT_EQ(materialsWhileEditing, materialsBefore);
    EXPECT_EQ(materials(), materialsBefore + 2);

    const int project =
        value(QStringLiteral("SELECT project_id FROM project WHERE project_project_name = 'Project' "
                             "AND customer_info_id = ?"),
              {anna})
            .toInt();
    ASSERT_GT(project, 0);
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM project WHERE project_id = ? AND project_units = 1 AND "
                             "project_height = 100"),
              {project}),
        1);
    // The model loads what the wizard stored.
    ASSERT_TRUE(getController()->loadModel(0, project));
    const CProject* loaded = getController()->getModel()->getProject();
    ASSERT_EQ(loaded->CAssemblyMixinCollection::getCount(), 1);
    const CAssembly* assembly = loaded->CAssemblyMixinCollection::getAt(0, nullptr);
    EXPECT_EQ(assembly->getName(), "Assembly0");
    ASSERT_EQ(assembly->CBoardMixinCollection::getCount(), 2);
    EXPECT_EQ(assembly->CBoardMixinCollection::getAt(0, nullptr)->getName(), "Side");
    EXPECT_EQ(assembly->CBoardMixinCollection::getAt(1, nullptr)->getLocation()[1], 50);
    // The second board took the name still in the line edit with its next edit.
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM material WHERE material_material_name = 'Side_material' "
                             "AND material_thickness = 12.5 AND material_width = 9000")),
        2);
}

// A later edit wrote the controls' old sizes back over a turned board.
TEST_F(NewProjectWizardTest, OrientationSurvivesLaterEditsAndRefusedEditsRollBack)
{
    runWizard(
        [&](QWizard* wizard)
        {
            wizard->next();
            wizard->next();
            Page3* page = boardsPage(wizard);
            ASSERT_NE(page, nullptr);
            page->findChild<QPushButton*>(QStringLiteral("pushButtonTB"))->click();
            EXPECT_EQ(page->currentBoard()->thicknessAxis(), ThicknessAxis::Horizontal);
            EXPECT_EQ(dimensionsOf(page->currentBoard()), (std::array<double, 3>{1, 10, 10}));
            page->spinBox(Page3::LeftControl)->setValue(5);
            EXPECT_EQ(page->currentBoard()->thicknessAxis(), ThicknessAxis::Horizontal);
            EXPECT_EQ(dimensionsOf(page->currentBoard()), (std::array<double, 3>{1, 10, 10}));
            EXPECT_EQ(page->currentBoard()->getLocation()[1], 5);

            // Outside the assembly: refused, board and controls back where they were.
            page->spinBox(Page3::LeftControl)->setValue(95);
            EXPECT_EQ(boxes().back().title, QStringLiteral("Error"));
            EXPECT_EQ(page->currentBoard()->getLocation()[1], 5);
            EXPECT_EQ(page->spinBox(Page3::LeftControl)->value(), 5);
            EXPECT_EQ(page->slider(Page3::LeftControl)->value(), 5);

            // Back and Next again: the assembly is held once, its board kept.
            wizard->back();
            wizard->next();
            const CProject* project = getController()->getModel()->getProject();
            EXPECT_EQ(project->CAssemblyMixinCollection::getCount(), 1);
            EXPECT_EQ(page->assembly()->CBoardMixinCollection::getCount(), 1);
            wizard->reject();
        });
    // Cancelled: the project stays open, unsaved.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM project")), 0);
    ASSERT_NE(getController()->getModel()->getProject(), nullptr);
    EXPECT_EQ(getController()->getModel()->getProject()->getCustomerInfoId(), anna);
}

TEST_F(NewProjectWizardTest, ProjectPageChecksItsInput)
{
    addProject(anna, named(QStringLiteral("Project")));
    runWizard(
        [&](QWizard* wizard)
        {
            wizard->next();
            QWidget* page = wizard->currentPage();
            page->findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBoxHeight"))->setValue(0);
            page->findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBoxDepth"))->setValue(0);
            wizard->next();
            EXPECT_EQ(wizard->currentPage(), page);
            EXPECT_EQ(lastBoxText(),
                      QStringLiteral("Customer 'Anna' already contains a project with name 'Project'."
                                     "<br>Field 'Height' is required.<br>Field 'Depth' is required."));
            // The size follows the boxes at once.
            EXPECT_EQ(getController()->getModel()->getProject()->getSize()[0], 0);
            wizard->reject();
        });
}

// A failed Finish kept the wizard open without a word.
TEST_F(NewProjectWizardTest, FailedFinishSaysWhyAndStoresNothing)
{
    ASSERT_TRUE(exec(QStringLiteral("CREATE TRIGGER refuse_project BEFORE INSERT ON project BEGIN "
                                    "SELECT RAISE(ABORT, 'refused'); END")));
    const int materialsBefore = materials();
    runWizard(
        [&](QWizard* wizard)
        {
            wizard->next();
            wizard->next();
            wizard->button(QWizard::FinishButton)->click();
            EXPECT_TRUE(wizard->isVisible());
            EXPECT_TRUE(lastBoxText().contains(QStringLiteral("could not be saved")))
                << lastBoxText().toStdString();
            wizard->reject();
        });
    EXPECT_EQ(materials(), materialsBefore);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM assembly WHERE assembly_standard = 0")), 0);
}

// Opening the wizard dropped the open project's unsaved work.
TEST_F(NewProjectWizardTest, CancelAtTheSavePromptKeepsTheOpenProject)
{
    const int kitchen = addProject(anna, named(QStringLiteral("Kitchen")));
    ASSERT_TRUE(getController()->loadModel(0, kitchen));
    auto* rename = new CUpdateProjectInfoCommand();
    const CProject* open = getController()->getModel()->getProject();
    rename->name = "Kitchen 2";
    rename->size = {open->getSize()[0], open->getSize()[1], open->getSize()[2]};
    rename->units = open->getUnits();
    ASSERT_TRUE(getController()->executeCommand(rename, nullptr));
    ASSERT_TRUE(getController()->isModified());

    answer(platform::Cancel);
    EXPECT_FALSE(runAlternativeProjectWizard(nullptr));
    EXPECT_EQ(boxes().back().title, QStringLiteral("Project closing confirmation"));
    EXPECT_EQ(getController()->getModel()->getProject()->getName(), "Kitchen 2");
    EXPECT_TRUE(getController()->canUndo());
}

TEST_F(NewProjectWizardTest, WithoutCustomersTheWizardExplainsWhy)
{
    exec(QStringLiteral("DELETE FROM customer_info"));
    EXPECT_FALSE(runAlternativeProjectWizard(nullptr));
    EXPECT_EQ(lastBoxText(), QStringLiteral("Please create a customer in the project manager first."));
}
