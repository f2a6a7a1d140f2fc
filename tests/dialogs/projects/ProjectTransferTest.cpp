// Import, export and backup restore from the project manager.
#include "ProjectDialogsFixture.h"

#include "appcore/CApplicationSettings.h"
#include "commands/IController.h"
#include "common/TestSupport.h"
#include "dialogs/projects/CConfigurationWizard.h"
#include "dialogs/projects/CCustomerInfoDialog.h"
#include "materialtables/TWTableWidget.h"
#include "model/IModel.h"
#include "projectexchange/ProjectExchange.h"
#include "storage/CBackupManager.h"
#include "storage/StorageDialogs.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace
{
class ListAnswers : public storage::IStorageDialogs
{
  public:
    int shown = 0;
    storage::ListChoice chooseFromList(const storage::ListChoiceRequest&) override
    {
        ++shown;
        return {true, 0};
    }
    void setBusy(bool) override {}
    void beginProgress(const QString&, const QString&, int) override {}
    void setProgress(int) override {}
    void endProgress() override {}
};

// Picks the file in the next file dialog.
void chooseFile(const QString& path)
{
    ProjectDialogsFixture::whenModalShown(
        [path](QWidget* widget)
        {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            ASSERT_NE(dialog, nullptr);
            // Typed as a whole path, as a user would.
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(edit, nullptr);
            edit->setText(path);
            static_cast<QDialog*>(dialog)->accept();
            // An open dialog refuses a missing file; the test then fails instead of waiting.
            if (dialog->isVisible())
                static_cast<QDialog*>(dialog)->reject();
        });
}

QPushButton* button(QWidget* page, const char* name)
{
    return page->findChild<QPushButton*>(QLatin1String(name));
}
} // namespace

class ProjectTransferTest : public ProjectDialogsFixture
{
  protected:
    void SetUp() override
    {
        ProjectDialogsFixture::SetUp();
        anna = addCustomer(QStringLiteral("Anna"));
        bert = addCustomer(QStringLiteral("Bert"));
        ProjectRow row{QStringLiteral("Kitchen"),
                       40,
                       1,
                       0,
                       QDate(2026, 5, 1),
                       QDate(2026, 6, 2),
                       QDate(2026, 7, 3),
                       900,
                       3000.5,
                       800,
                       QStringLiteral("Oak; \"matt\"")};
        kitchen = addProject(anna, row);
        addWall(kitchen, 0, 0, 3000, 0);
        addWall(kitchen, 3000, 0, 3000, 700);
        addAssembly(kitchen, QStringLiteral("Base"), 700, 600, 560);
    }
    // The fields that travel with a project, as stored.
    QVariantList projectFields(int id)
    {
        QVariantList fields;
        for (const char* column :
             {"project_project_name", "project_start_date", "project_delivery_date", "project_due_date",
              "project_height", "project_width", "project_length", "project_acceptance_status",
              "project_completeness", "project_units", "project_project_notes"})
            fields << value(
                QStringLiteral("SELECT %1 FROM project WHERE project_id = ?").arg(QLatin1String(column)),
                {id});
        fields << value(
            QStringLiteral("SELECT group_concat(wall_start_width || ',' || wall_start_depth || ',' || "
                           "wall_end_width || ',' || wall_end_depth, ';') FROM wall WHERE project_id = ?"),
            {id});
        fields << value(
            QStringLiteral("SELECT group_concat(assembly_assembly_name || ':' || assembly_width) FROM "
                           "assembly WHERE project_id = ?"),
            {id});
        return fields;
    }
    QTemporaryDir folder;
    int anna = 0;
    int bert = 0;
    int kitchen = 0;
};

TEST_F(ProjectTransferTest, ExportThenImportRoundTripsTheProject)
{
    const QString path = folder.filePath(QStringLiteral("kitchen.db3"));
    CConfigurationWizard wizard(nullptr, -1);
    CCustomerInfoDialog* page = wizard.page();
    page->selectProjectById(kitchen);
    chooseFile(path);
    button(page, "exportProjectButton")->click();
    EXPECT_EQ(lastBoxText(), QStringLiteral("Project successfully exported"));
    ASSERT_TRUE(QFileInfo::exists(path));
    const QByteArray exported = testsupport::readFile(path);

    // Into Bert's list.
    page->findChild<QComboBox*>(QStringLiteral("customerInfoCombo"))->setCurrentIndex(1);
    page->onSelectedCustomerInfoChanged(1);
    ASSERT_EQ(page->currentCustomerId(), bert);
    chooseFile(path);
    button(page, "importProjectButton")->click();
    EXPECT_EQ(boxes().back().title, QStringLiteral("Import Project"));
    EXPECT_EQ(lastBoxText(), QStringLiteral("Project \"Kitchen\" was successfully imported."));

    const int imported =
        value(QStringLiteral("SELECT project_id FROM project WHERE customer_info_id = ?"), {bert}).toInt();
    ASSERT_GT(imported, 0);
    EXPECT_EQ(projectFields(imported), projectFields(kitchen));
    // The new row is selected, so Finish loads it; the chosen file is as it was.
    EXPECT_EQ(page->getSelectedProjectId(), imported);
    EXPECT_EQ(testsupport::readFile(path), exported);
}

TEST_F(ProjectTransferTest, ExportNamesTheFileWithTheExtensionImportLists)
{
    struct Case
    {
        const char* typed;
        const char* written;
    };
    // A bare name, a name with a dot of its own, and a name that already has the extension.
    for (const Case& c : {Case{"kitchen", "kitchen.db3"}, Case{"Kitchen 2.1", "Kitchen 2.1.db3"},
                          Case{"galley.DB3", "galley.DB3"}})
    {
        CConfigurationWizard wizard(nullptr, -1);
        wizard.page()->selectProjectById(kitchen);
        chooseFile(folder.filePath(QLatin1String(c.typed)));
        button(wizard.page(), "exportProjectButton")->click();
        EXPECT_EQ(lastBoxText(), QStringLiteral("Project successfully exported")) << c.typed;
        EXPECT_TRUE(QFileInfo::exists(folder.filePath(QLatin1String(c.written)))) << c.typed;
    }
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("kitchen"))));

    // The extension added after the dialog still asks before a file is replaced; No keeps it.
    const QString existing = folder.filePath(QStringLiteral("Kitchen 3.0.db3"));
    ASSERT_TRUE(createEmptyDatabaseFile(existing));
    const QByteArray before = testsupport::readFile(existing);
    const size_t shown = boxes().size();
    CConfigurationWizard wizard(nullptr, -1);
    wizard.page()->selectProjectById(kitchen);
    answer(platform::No);
    chooseFile(folder.filePath(QStringLiteral("Kitchen 3.0")));
    button(wizard.page(), "exportProjectButton")->click();
    ASSERT_EQ(boxes().size(), shown + 1);
    EXPECT_EQ(lastBoxText(), QStringLiteral("Kitchen 3.0.db3 already exists.\nDo you want to replace it?"));
    EXPECT_EQ(testsupport::readFile(existing), before);
}

TEST_F(ProjectTransferTest, FileWithoutProjectIsRefusedAndLeftAlone)
{
    const QString path = folder.filePath(QStringLiteral("empty.db3"));
    ASSERT_TRUE(createEmptyDatabaseFile(path));
    const QByteArray before = testsupport::readFile(path);
    CConfigurationWizard wizard(nullptr, -1);
    chooseFile(path);
    button(wizard.page(), "importProjectButton")->click();
    EXPECT_EQ(lastBoxText(),
              QStringLiteral("Import failed due to the following reason:\r\nImported project is empty."));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM project")), 1);
    EXPECT_EQ(testsupport::readFile(path), before);
}

TEST_F(ProjectTransferTest, CancelledFileDialogsDoNothing)
{
    CConfigurationWizard wizard(nullptr, -1);
    whenShown<QFileDialog>([](QFileDialog* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    button(wizard.page(), "importProjectButton")->click();
    wizard.page()->selectProjectById(kitchen);
    whenShown<QFileDialog>([](QFileDialog* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    button(wizard.page(), "exportProjectButton")->click();
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM project")), 1);
}

TEST_F(ProjectTransferTest, RestoreBringsBackTheBackedUpCustomers)
{
    CBackupManager backups(getDatabaseFilePath());
    ASSERT_TRUE(backups.createBackup());
    ListAnswers lists;
    storage::ScopedStorageDialogs scoped(&lists);

    // With an open project, No ends the restore before any backup is listed.
    ASSERT_TRUE(getController()->loadModel(0, kitchen));
    CConfigurationWizard wizard(nullptr, -1);
    exec(QStringLiteral("DELETE FROM customer_info WHERE customer_info_id = ?"), {bert});
    answer(platform::No);
    wizard.restoreBackup();
    EXPECT_EQ(
        boxes().back().text,
        QStringLiteral(
            "Backup cannot be restored as there is a project opened.\nDo you want to close this project?"));
    EXPECT_EQ(lists.shown, 0);
    EXPECT_NE(getController()->getModel()->getProject(), nullptr);

    // Yes closes it and restores the backup; the page shows the restored customers.
    answer(platform::Yes);
    wizard.restoreBackup();
    EXPECT_EQ(lists.shown, 1);
    EXPECT_EQ(getController()->getModel()->getProject(), nullptr);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM customer_info")), 2);
    EXPECT_EQ(wizard.page()->findChild<QComboBox*>(QStringLiteral("customerInfoCombo"))->count(), 2);
}
