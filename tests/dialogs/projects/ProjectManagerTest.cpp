// The project manager: its states, customers, the projects table and Finish.
#include "ProjectDialogsFixture.h"

#include "appcore/CApplicationSettings.h"
#include "commands/IController.h"
#include "dialogs/projects/CApplicationConfigurationWizard.h"
#include "dialogs/projects/CConfigurationWizard.h"
#include "dialogs/projects/CCustomerInfoDialog.h"
#include "dialogs/projects/CProjectDialog.h"
#include "dialogs/projects/StartupDialogs.h"
#include "materialtables/TWTableWidget.h"
#include "model/CProject.h"
#include "model/IModel.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>

namespace
{
QPushButton* button(QWidget* page, const char* name)
{
    return page->findChild<QPushButton*>(QLatin1String(name));
}

QLineEdit* edit(QWidget* page, const char* name)
{
    return page->findChild<QLineEdit*>(QLatin1String(name));
}

QComboBox* combo(QWidget* page)
{
    return page->findChild<QComboBox*>(QStringLiteral("customerInfoCombo"));
}

QStringList column(CCustomerInfoDialog* page, int column)
{
    QStringList texts;
    const QStandardItemModel* model = page->projectsTable()->standardModel();
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->item(row, column)->text();
    return texts;
}

QStringList enabledButtons(QWidget* page)
{
    QStringList names;
    for (QPushButton* b : page->findChildren<QPushButton*>())
        if (b->isEnabled())
            names << b->objectName();
    names.sort();
    return names;
}
} // namespace

class ProjectManagerTest : public ProjectDialogsFixture
{
  protected:
    // Customer "Anna" with three projects of distinct values; "Bert" with none.
    void seed()
    {
        anna = addCustomer(QStringLiteral("Anna"));
        bert = addCustomer(QStringLiteral("Bert"));
        kitchen =
            addProject(anna, {QStringLiteral("Kitchen"), 100, 1, 0, QDate(2026, 5, 1), QDate(2026, 6, 1),
                              QDate(2026, 7, 1), 90, 2400, 60, QStringLiteral("oak")});
        bath = addProject(anna, {QStringLiteral("bath"), 20, 0, 1, QDate(2025, 11, 2), QDate(2026, 1, 3),
                                 QDate(2026, 2, 4), 80, 0.5, 1234567, QStringLiteral("Tiles")});
        hall = addProject(anna, {QStringLiteral("Hall"), 5, 0, 1, QDate(2026, 1, 15), QDate(2026, 2, 1),
                                 QDate(2026, 3, 1), 250, 100, 35, QString()});
    }
    int anna = 0;
    int bert = 0;
    int kitchen = 0;
    int bath = 0;
    int hall = 0;
};

TEST_F(ProjectManagerTest, EmptyDatabaseGivesAnEmptyManager)
{
    CConfigurationWizard wizard(nullptr, -1);
    CCustomerInfoDialog* page = wizard.page();
    EXPECT_EQ(combo(page)->count(), 0);
    EXPECT_FALSE(edit(page, "nameEdit")->isEnabled());
    EXPECT_TRUE(edit(page, "nameEdit")->text().isEmpty());
    EXPECT_EQ(enabledButtons(page), QStringList({QStringLiteral("createCustomerInfoButton"),
                                                 QStringLiteral("restoreBackupButton")}));
    EXPECT_EQ(wizard.windowTitle(), QStringLiteral("Project Set-Up Wizard"));
    EXPECT_EQ(wizard.buttonText(QWizard::FinishButton), QStringLiteral("Load selected project"));
    EXPECT_EQ(page->projectsTable()->standardModel()->columnCount(), 13);

    EXPECT_FALSE(page->validatePage());
    EXPECT_EQ(boxes().back().title, QStringLiteral("Unable to load"));
    EXPECT_EQ(lastBoxText(), QStringLiteral("No project selected"));
    wizard.show();
    shoot(&wizard, QStringLiteral("manager-empty"));
}

TEST_F(ProjectManagerTest, MissingDatabaseFileGivesAnEmptyManager)
{
    QFile::remove(databaseFile);
    CConfigurationWizard wizard(nullptr, -1);
    EXPECT_EQ(combo(wizard.page())->count(), 0);
    EXPECT_EQ(enabledButtons(wizard.page()), QStringList({QStringLiteral("createCustomerInfoButton"),
                                                          QStringLiteral("restoreBackupButton")}));
    EXPECT_FALSE(wizard.page()->validatePage());
}

TEST_F(ProjectManagerTest, ANewCustomersNameIsTypedStraightAway)
{
    CConfigurationWizard wizard(nullptr, -1);
    wizard.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&wizard));
    button(wizard.page(), "createCustomerInfoButton")->click();
    EXPECT_EQ(QApplication::focusWidget(), edit(wizard.page(), "nameEdit"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ada"));
    EXPECT_EQ(edit(wizard.page(), "nameEdit")->text(), QStringLiteral("Ada"));
}

TEST_F(ProjectManagerTest, CustomersAreCreatedRenamedAndDeletedWithTheirProjects)
{
    CConfigurationWizard wizard(nullptr, -1);
    CCustomerInfoDialog* page = wizard.page();
    button(page, "createCustomerInfoButton")->click();
    EXPECT_TRUE(edit(page, "nameEdit")->isEnabled());
    EXPECT_FALSE(combo(page)->isEnabled());
    EXPECT_FALSE(button(page, "createProjectButton")->isEnabled());

    // An empty name is refused with the validator's message; nothing is stored.
    button(page, "saveCustomerInfoButton")->click();
    EXPECT_EQ(lastBoxText(), QStringLiteral("Field 'Name' is required."));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM customer_info")), 0);

    QTest::keyClicks(edit(page, "nameEdit"), QStringLiteral("Zoe O'Hara"));
    QTest::keyClicks(edit(page, "cityEdit"), QStringLiteral("Cork"));
    button(page, "saveCustomerInfoButton")->click();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM customer_info WHERE customer_info_name = ? AND "
                                   "customer_info_city = 'Cork'"),
                    {QStringLiteral("Zoe O'Hara")}),
              1);
    EXPECT_EQ(combo(page)->currentText(), QStringLiteral("Zoe O'Hara"));
    EXPECT_FALSE(edit(page, "nameEdit")->isEnabled());
    EXPECT_TRUE(button(page, "createProjectButton")->isEnabled());
    const int zoe = page->currentCustomerId();

    // A second customer with the same name is refused.
    button(page, "createCustomerInfoButton")->click();
    QTest::keyClicks(edit(page, "nameEdit"), QStringLiteral("Zoe O'Hara"));
    button(page, "saveCustomerInfoButton")->click();
    EXPECT_EQ(lastBoxText(), QStringLiteral("Customer with name 'Zoe O'Hara' already exists."));
    button(page, "btnSelectCustomer")->click();
    EXPECT_EQ(page->currentCustomerId(), zoe);

    // Rename.
    button(page, "editCustomerInfoButton")->click();
    edit(page, "nameEdit")->setText(QStringLiteral("Zoe Walsh"));
    button(page, "saveCustomerInfoButton")->click();
    EXPECT_EQ(value(QStringLiteral("SELECT customer_info_name FROM customer_info WHERE customer_info_id = ?"),
                    {zoe})
                  .toString(),
              QStringLiteral("Zoe Walsh"));

    // Copy takes the shown texts in their order.
    button(page, "copyCustomerInfoButton")->click();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Zoe Walsh\n\nCork\n\n\n\n\n\n"));

    // Delete, with a project and its wall, after the question; No keeps everything.
    const int project = addProject(zoe, named(QStringLiteral("Loft")));
    addWall(project, 0, 0, 100, 0);
    addProject(zoe, named(QStringLiteral("Attic")));
    answer(platform::No);
    button(page, "deleteCustomerInfoButton")->click();
    EXPECT_EQ(boxes().back().title, QStringLiteral("Customer deleting confirmation"));
    // The question names the customer and every project that goes with her.
    EXPECT_EQ(boxes().back().text,
              QStringLiteral("Do you really want to delete the customer \"Zoe Walsh\"?\n\nThese 2 projects of "
                             "the customer are deleted with the customer and cannot be restored except from "
                             "a backup:\n    Loft\n    Attic"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM customer_info")), 1);
    answer(platform::Yes);
    button(page, "deleteCustomerInfoButton")->click();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM customer_info")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM project")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM wall")), 0);
    EXPECT_EQ(combo(page)->count(), 0);
    EXPECT_EQ(enabledButtons(page), QStringList({QStringLiteral("createCustomerInfoButton"),
                                                 QStringLiteral("restoreBackupButton")}));

    // A customer without projects is said to have none.
    button(page, "createCustomerInfoButton")->click();
    QTest::keyClicks(edit(page, "nameEdit"), QStringLiteral("Ida"));
    button(page, "saveCustomerInfoButton")->click();
    answer(platform::No);
    button(page, "deleteCustomerInfoButton")->click();
    EXPECT_EQ(boxes().back().text, QStringLiteral("Do you really want to delete the customer \"Ida\"?\n\nThe "
                                                  "customer has no projects."));
    addProject(page->currentCustomerId(), named(QStringLiteral("Den")));
    answer(platform::No);
    button(page, "deleteCustomerInfoButton")->click();
    EXPECT_EQ(boxes().back().text,
              QStringLiteral("Do you really want to delete the customer \"Ida\"?\n\nThis project of the customer "
                             "is deleted with the customer and cannot be restored except from a backup:\n    Den"));
}

// The open project's details edited in the manager go into the model, so that its next save (or
// autosave) writes them instead of putting the old ones back.
TEST_F(ProjectManagerTest, EditingTheOpenProjectInTheManagerSurvivesTheNextSave)
{
    seed();
    ASSERT_TRUE(getController()->loadModel(0, hall));
    CConfigurationWizard wizard(nullptr, hall);
    CCustomerInfoDialog* page = wizard.page();
    page->selectProjectById(hall);
    whenShown<CProjectDialog>(
        [](CProjectDialog* dialog)
        {
            dialog->findChild<QLineEdit*>(QStringLiteral("lineEditProjectName"))->setText(QStringLiteral("Foyer"));
            dialog->findChild<QPushButton*>(QStringLiteral("buttonOK"))->click();
        });
    button(page, "editSelectedProjectButton")->click();
    EXPECT_EQ(getController()->getModel()->getProject()->getName(), "Foyer");
    EXPECT_TRUE(column(page, 0).contains(QStringLiteral("Foyer"))) << column(page, 0).join(",").toStdString();
    ASSERT_TRUE(getController()->saveModel());
    EXPECT_EQ(value(QStringLiteral("SELECT project_project_name FROM project WHERE project_id = ?"), {hall})
                  .toString(),
              QStringLiteral("Foyer"));
    // Another project is still edited in the database.
    page->selectProjectById(kitchen);
    whenShown<CProjectDialog>(
        [](CProjectDialog* dialog)
        {
            dialog->findChild<QLineEdit*>(QStringLiteral("lineEditProjectName"))->setText(QStringLiteral("Galley"));
            dialog->findChild<QPushButton*>(QStringLiteral("buttonOK"))->click();
        });
    button(page, "editSelectedProjectButton")->click();
    EXPECT_EQ(value(QStringLiteral("SELECT project_project_name FROM project WHERE project_id = ?"), {kitchen})
                  .toString(),
              QStringLiteral("Galley"));
    ASSERT_TRUE(getController()->saveModel());
    EXPECT_EQ(value(QStringLiteral("SELECT project_project_name FROM project WHERE project_id = ?"), {hall})
                  .toString(),
              QStringLiteral("Foyer"));
}

TEST_F(ProjectManagerTest, ProjectColumnsShowAndSortByValue)
{
    seed();
    CConfigurationWizard wizard(nullptr, -1);
    CCustomerInfoDialog* page = wizard.page();
    // The customers are listed by name; the first loaded is current.
    EXPECT_EQ(combo(page)->itemText(0), QStringLiteral("Anna"));
    EXPECT_EQ(page->currentCustomerId(), anna);
    EXPECT_EQ(edit(page, "cityEdit")->text(), QStringLiteral("Anna Town"));

    using C = CCustomerInfoDialog;
    // Name descending at first.
    EXPECT_EQ(column(page, C::NameColumn), QStringList({"Kitchen", "Hall", "bath"}));
    EXPECT_EQ(column(page, C::StartDateColumn), QStringList({"05/01/2026", "01/15/2026", "11/02/2025"}));
    EXPECT_EQ(column(page, C::WidthColumn), QStringList({"2400", "100", "0.5"}));
    EXPECT_EQ(column(page, C::DepthColumn), QStringList({"60", "35", "1.23457e+06"}));
    EXPECT_EQ(column(page, C::CompleteColumn), QStringList({"100%", "5%", "20%"}));
    EXPECT_EQ(column(page, C::AcceptanceColumn), QStringList({"Accepted", "Proposed", "Proposed"}));
    EXPECT_EQ(column(page, C::UnitsColumn), QStringList({"Metric", "Imperial", "Imperial"}));
    EXPECT_EQ(column(page, C::NotesColumn), QStringList({"oak", "", "Tiles"}));

    QHeaderView* header = page->projectsTable()->horizontalHeader();
    header->setSortIndicator(C::CompleteColumn, Qt::AscendingOrder);
    EXPECT_EQ(column(page, C::CompleteColumn), QStringList({"5%", "20%", "100%"}));
    header->setSortIndicator(C::StartDateColumn, Qt::AscendingOrder);
    EXPECT_EQ(column(page, C::NameColumn), QStringList({"bath", "Hall", "Kitchen"}));
    header->setSortIndicator(C::DepthColumn, Qt::DescendingOrder);
    EXPECT_EQ(column(page, C::NameColumn), QStringList({"bath", "Kitchen", "Hall"}));
    header->setSortIndicator(C::NameColumn, Qt::AscendingOrder);
    EXPECT_EQ(column(page, C::NameColumn), QStringList({"bath", "Hall", "Kitchen"}));

    // A customer without projects: only creating and importing.
    combo(page)->setCurrentIndex(1);
    page->onSelectedCustomerInfoChanged(1);
    EXPECT_EQ(page->projectsTable()->rowCount(), 0);
    EXPECT_TRUE(button(page, "createProjectButton")->isEnabled());
    EXPECT_TRUE(button(page, "importProjectButton")->isEnabled());
    EXPECT_FALSE(button(page, "editSelectedProjectButton")->isEnabled());
    EXPECT_FALSE(button(page, "exportProjectButton")->isEnabled());
    EXPECT_FALSE(button(page, "deleteSelectedProjectsButton")->isEnabled());
}

TEST_F(ProjectManagerTest, FinishHandsOverTheSelectedProjectAndTheOpenOneLeads)
{
    seed();
    ASSERT_TRUE(getController()->loadModel(0, hall));
    CConfigurationWizard wizard(nullptr, kitchen);
    CCustomerInfoDialog* page = wizard.page();
    // The open project's row is selected, so Finish loads it again.
    EXPECT_EQ(page->getSelectedProjectId(), hall);
    EXPECT_TRUE(page->validatePage());
    EXPECT_EQ(wizard.getSelectedProjectId(), hall);
    wizard.resize(1000, 640);
    wizard.show();
    shoot(&wizard, QStringLiteral("manager-projects"));

    page->selectProjectById(bath);
    EXPECT_EQ(wizard.getSelectedProjectId(), bath);
    EXPECT_TRUE(button(page, "exportProjectButton")->isEnabled());

    // The open project and its customer cannot be deleted.
    page->selectProjectById(hall);
    button(page, "deleteSelectedProjectsButton")->click();
    EXPECT_EQ(lastBoxText(), QStringLiteral("You cannot delete project \"Hall\" as it is in use."));
    button(page, "deleteCustomerInfoButton")->click();
    EXPECT_EQ(boxes().back().title, QStringLiteral("Warning"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM project")), 3);

    // Another project goes after its question.
    page->selectProjectById(bath);
    answer(platform::Yes);
    button(page, "deleteSelectedProjectsButton")->click();
    EXPECT_EQ(boxes().back().title, QStringLiteral("Project deleting confirmation"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM project WHERE project_id = ?"), {bath}), 0);
    EXPECT_EQ(page->projectsTable()->rowCount(), 2);
}

TEST_F(ProjectManagerTest, LastLoadedProjectLeadsAmongEqualKeys)
{
    anna = addCustomer(QStringLiteral("Anna"));
    const int first = addProject(anna, named(QStringLiteral("Same")));
    const int second = addProject(anna, named(QStringLiteral("Same")));
    (void)first;
    CConfigurationWizard wizard(nullptr, second);
    const QStandardItemModel* model = wizard.page()->projectsTable()->standardModel();
    EXPECT_EQ(model->item(0, 0)->data(Qt::UserRole).toInt(), second);
}

// What the program runs at start: the set-up wizard (its option on), then the manager, whose
// chosen project the controller loads.
TEST_F(ProjectManagerTest, StartUpDialogsLoadTheChosenProjectIntoTheModel)
{
    seed();
    setShowWizardAtStartup(true);
    int lastProjectId = -1;
    bool setUpShown = false;
    whenShown<CApplicationConfigurationWizard>(
        [&](CApplicationConfigurationWizard* setUp)
        {
            setUpShown = true;
            whenShown<CConfigurationWizard>(
                [&](CConfigurationWizard* manager)
                {
                    manager->page()->selectProjectById(bath);
                    manager->button(QWizard::FinishButton)->click();
                });
            setUp->reject();
        });
    showStartupDialogs(nullptr, lastProjectId);
    EXPECT_TRUE(setUpShown);
    EXPECT_EQ(lastProjectId, bath);
    const CProject* open = getController()->getModel()->getProject();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->getDatabaseId(), bath);
    EXPECT_EQ(open->getName(), "bath");
}

TEST_F(ProjectManagerTest, ProjectsAreCreatedAndRenamedThroughTheInformationDialog)
{
    seed();
    CConfigurationWizard wizard(nullptr, -1);
    CCustomerInfoDialog* page = wizard.page();
    whenShown<CProjectDialog>(
        [](CProjectDialog* dialog)
        {
            EXPECT_TRUE(
                dialog->findChild<QLineEdit*>(QStringLiteral("lineEditProjectName"))->text().isEmpty());
            dialog->findChild<QLineEdit*>(QStringLiteral("lineEditProjectName"))
                ->setText(QStringLiteral("Attic"));
            for (const char* name :
                 {"fractionSpinBoxHeight", "fractionSpinBoxWidth", "fractionSpinBoxLength"})
                dialog->findChild<QDoubleSpinBox*>(QLatin1String(name))->setValue(250);
            dialog->findChild<QPushButton*>(QStringLiteral("buttonOK"))->click();
        });
    button(page, "createProjectButton")->click();
    const int attic =
        value(QStringLiteral("SELECT project_id FROM project WHERE project_project_name = 'Attic' AND "
                             "customer_info_id = ?"),
              {anna})
            .toInt();
    ASSERT_GT(attic, 0);
    EXPECT_EQ(page->projectsTable()->rowCount(), 4);
    EXPECT_EQ(page->getSelectedProjectId(), attic);

    whenShown<CProjectDialog>(
        [](CProjectDialog* dialog)
        {
            dialog->findChild<QLineEdit*>(QStringLiteral("lineEditProjectName"))
                ->setText(QStringLiteral("Loft"));
            dialog->findChild<QPushButton*>(QStringLiteral("buttonOK"))->click();
        });
    button(page, "editSelectedProjectButton")->click();
    EXPECT_EQ(value(QStringLiteral("SELECT project_project_name FROM project WHERE project_id = ?"), {attic})
                  .toString(),
              QStringLiteral("Loft"));
    EXPECT_TRUE(column(page, CCustomerInfoDialog::NameColumn).contains(QStringLiteral("Loft")));
    EXPECT_EQ(page->getSelectedProjectId(), attic);
}
