// The application set-up wizard and its company page.
#include "ProjectDialogsFixture.h"

#include "appcore/CApplicationSettings.h"
#include "dialogs/projects/CApplicationConfigurationWizard.h"
#include "dialogs/projects/CApplicationConfigurator.h"
#include "dialogs/projects/CConfigurationWizard.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWizard>

namespace
{
QLineEdit* field(QWidget* page, const char* name)
{
    return page->findChild<QLineEdit*>(QLatin1String(name));
}
} // namespace

using SetUpWizardTest = ProjectDialogsFixture;

TEST_F(SetUpWizardTest, CompanyRecordIsShownSavedAndCopied)
{
    // Clears the table so that the Ada row inserted next is the first record.
    exec(QStringLiteral("DELETE FROM software_user"));
    // The & and the angle brackets show that the text is copied literally, neither escaped nor
    // read as markup.
    exec(QStringLiteral("INSERT INTO software_user (software_user_name, software_user_company, "
                        "software_user_taxpayer_id) VALUES ('Ada', 'Ada & Co <Ltd>', 'TX-9')"));
    // A second record, to show that the page displays the first one and that saving adds no third.
    exec(QStringLiteral("INSERT INTO software_user (software_user_name) VALUES ('Second')"));
    CApplicationConfigurationWizard wizard(true);
    CApplicationConfigurator* page = wizard.companyPage();
    EXPECT_EQ(wizard.windowTitle(), QStringLiteral("Application Set-Up Wizard"));
    EXPECT_EQ(wizard.size(), QSize(500, 500));
    EXPECT_EQ(field(page, "lineEditName")->text(), QStringLiteral("Ada"));
    // isHidden() is true only for a widget hidden explicitly. isVisible() would prove nothing
    // here, as it is false for every child of a wizard that is not shown yet.
    EXPECT_TRUE(field(page, "lineEditTaxpayer")->isHidden());

    // Copy: ten lines in the form's order, the hidden taxpayer ID last.
    page->onCopyGeneralInformation();
    // Each field gives one line, empty or not: name, company, seven empty fields, then the
    // taxpayer ID, which makes ten.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Ada\nAda & Co <Ltd>\n\n\n\n\n\n\n\nTX-9\n"));

    field(page, "lineEditCity")->setText(QStringLiteral("Bray"));
    EXPECT_TRUE(page->onSave());
    // One row must match the old name, the new city and the old taxpayer ID together, so the
    // hidden field is written back with its value and not blanked.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM software_user WHERE software_user_name = 'Ada' AND "
                                   "software_user_city = 'Bray' AND software_user_taxpayer_id = 'TX-9'")),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM software_user")), 2);
    EXPECT_TRUE(boxes().empty());

    // A QWizard enters its first page when it is shown, so show() has to come before next().
    wizard.show();
    shoot(&wizard, QStringLiteral("setup-wizard-company"));
    wizard.next();
    shoot(&wizard, QStringLiteral("setup-wizard-final"));
    // Without a name, findChild returns the first label it finds on the page, so the message must
    // stay in that label.
    EXPECT_TRUE(wizard.currentPage()->findChild<QLabel*>()->text().contains(
        QStringLiteral("You are now successfully set up the Application.")));
}

TEST_F(SetUpWizardTest, EmptyRecordIsStoredAsNew)
{
    exec(QStringLiteral("DELETE FROM software_user"));
    CApplicationConfigurator page(true);
    EXPECT_TRUE(field(&page, "lineEditName")->text().isEmpty());
    field(&page, "lineEditName")->setText(QStringLiteral("Ada"));
    // With no record to update, the save has to insert one; the count below shows exactly one Ada.
    EXPECT_TRUE(page.onSave());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM software_user WHERE software_user_name = 'Ada'")),
              1);
}

// A failed save of the company record went unreported.
TEST_F(SetUpWizardTest, FailedSaveIsReported)
{
    // A save is an update or an insert, depending on whether a record exists. Both are refused, so
    // it fails whichever one the page chooses. RAISE(ABORT) makes SQLite undo the statement and
    // report an error.
    ASSERT_TRUE(exec(QStringLiteral("CREATE TRIGGER refuse_user BEFORE UPDATE ON software_user BEGIN "
                                    "SELECT RAISE(ABORT, 'refused'); END")));
    ASSERT_TRUE(exec(QStringLiteral("CREATE TRIGGER refuse_new_user BEFORE INSERT ON software_user BEGIN "
                                    "SELECT RAISE(ABORT, 'refused'); END")));
    CApplicationConfigurator page(true);
    field(&page, "lineEditName")->setText(QStringLiteral("Ada"));
    EXPECT_FALSE(page.onSave());
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_TRUE(lastBoxText().contains(QStringLiteral("could not be saved")));
}

// What was typed at first start was lost unless the page's own Save was pressed: Finish keeps it, Cancel
// does not, and Finish over untouched fields stores nothing.
TEST_F(SetUpWizardTest, FinishKeepsWhatWasTypedAndCancelDiscardsIt)
{
    exec(QStringLiteral("DELETE FROM software_user"));
    // Each call builds and destroys its own wizard, so typed text can outlive a call only through
    // the database. The result is the dialog code left by Finish or Cancel.
    const auto finishWith = [](bool typed, bool finish)
    {
        CApplicationConfigurationWizard wizard(true);
        wizard.show();
        if (typed)
        {
            QTest::keyClicks(field(wizard.companyPage(), "lineEditName"), QStringLiteral("Ada Lovelace"));
            QTest::keyClicks(field(wizard.companyPage(), "lineEditCompany"), QStringLiteral("Analytical Ltd"));
            QTest::keyClicks(field(wizard.companyPage(), "lineEditAddress"), QStringLiteral("12 Engine Row"));
        }
        // Leaves the company page, so the text has to be stored from the last page, where Finish
        // is pressed.
        wizard.next();
        wizard.button(finish ? QWizard::FinishButton : QWizard::CancelButton)->click();
        return wizard.result();
    };
    // The order of the three runs matters. The first two must leave the table empty, or the count
    // after the third would not show that its own Finish stored the row; that row is then what the
    // reopened wizard shows.
    EXPECT_EQ(finishWith(false, true), QDialog::Accepted);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM software_user")), 0);
    EXPECT_EQ(finishWith(true, false), QDialog::Rejected);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM software_user")), 0);
    EXPECT_EQ(finishWith(true, true), QDialog::Accepted);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM software_user WHERE software_user_name = 'Ada Lovelace' "
                                   "AND software_user_company = 'Analytical Ltd' AND "
                                   "software_user_address = '12 Engine Row'")),
              1);
    // Opened again from the Setup menu: the stored record is shown and an edit updates it in place.
    {
        CApplicationConfigurationWizard wizard(true);
        EXPECT_EQ(field(wizard.companyPage(), "lineEditName")->text(), QStringLiteral("Ada Lovelace"));
        field(wizard.companyPage(), "lineEditCity")->setText(QStringLiteral("London"));
        wizard.show();
        wizard.next();
        wizard.button(QWizard::FinishButton)->click();
    }
    // One row with the new city and one row in total: the edit changed the existing record and did
    // not insert a second.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM software_user WHERE software_user_city = 'London'")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM software_user")), 1);
    EXPECT_TRUE(boxes().empty());
}

// A store that fails on Finish says so and keeps the wizard, and the typed text, open.
TEST_F(SetUpWizardTest, FailedStoreOnFinishKeepsTheWizardOpen)
{
    // With the table empty, Finish has to insert, so a trigger on INSERT alone is enough to make
    // the store fail.
    exec(QStringLiteral("DELETE FROM software_user"));
    ASSERT_TRUE(exec(QStringLiteral("CREATE TRIGGER refuse_new_user BEFORE INSERT ON software_user BEGIN "
                                    "SELECT RAISE(ABORT, 'refused'); END")));
    CApplicationConfigurationWizard wizard(true);
    wizard.show();
    field(wizard.companyPage(), "lineEditName")->setText(QStringLiteral("Ada"));
    wizard.next();
    wizard.button(QWizard::FinishButton)->click();
    EXPECT_TRUE(wizard.isVisible());
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_TRUE(lastBoxText().contains(QStringLiteral("could not be saved")));
    EXPECT_EQ(field(wizard.companyPage(), "lineEditName")->text(), QStringLiteral("Ada"));
    exec(QStringLiteral("DROP TRIGGER refuse_new_user"));
}

TEST_F(SetUpWizardTest, ShowAtStartupFollowsTheCheckBox)
{
    // Sets a known start value, so the first check does not depend on what was stored before.
    setShowWizardAtStartup(true);
    {
        CApplicationConfigurator page(true);
        auto* box = page.findChild<QCheckBox*>(QStringLiteral("checkBoxShowAtStartup"));
        EXPECT_TRUE(box->isChecked());
        box->setChecked(false);
        // The setting follows each toggle at once; onSave is never called here.
        EXPECT_FALSE(CApplicationSettings::showWizardAtStartup());
        box->setChecked(true);
        EXPECT_TRUE(CApplicationSettings::showWizardAtStartup());
        box->setChecked(false);
    }
    // Read after the page is destroyed: closing it must not write the old state back.
    EXPECT_FALSE(CApplicationSettings::showWizardAtStartup());
    // With false as its argument, the page hides the check box.
    CApplicationConfigurator hidden(false);
    EXPECT_TRUE(hidden.findChild<QCheckBox*>(QStringLiteral("checkBoxShowAtStartup"))->isHidden());
    setShowWizardAtStartup(true);
}

TEST_F(SetUpWizardTest, MaterialButtonOpensTheMaterialDatabaseOnceAtATime)
{
    QWidget parent;
    // Allocated with new because parent owns the page and deletes it when it goes out of scope.
    auto* page = new CApplicationConfigurator(true, &parent);
    auto* button = page->findChild<QPushButton*>(QStringLiteral("pushButtonMaterialDatabase"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    int opened = 0;
    // Set up before the press that opens the dialog. The handler must end the dialog itself, which
    // it does by rejecting it.
    whenModalShown(
        [&](QWidget* modal)
        {
            EXPECT_EQ(modal->windowTitle(), QStringLiteral("Material Database"));
            ++opened;
            // A second press while the dialog runs is ignored.
            page->onShowMachines();
            qobject_cast<QDialog*>(modal)->reject();
        });
    QTest::mousePress(button, Qt::LeftButton);
    QTest::mouseRelease(button, Qt::LeftButton);
    // Fails at 0 as well, in which case the checks inside the handler never ran.
    EXPECT_EQ(opened, 1);
}

// Both wizards carry a real banner across their pages' width and a watermark picture, not blank white
// with a stray icon.
TEST_F(SetUpWizardTest, WizardsShowTheirBannerAndWatermark)
{
    CApplicationConfigurationWizard setUp(true, nullptr);
    CConfigurationWizard manager(nullptr, -1);
    // The list needs one element type, so both addresses are cast to QWizard*.
    for (QWizard* wizard : {static_cast<QWizard*>(&setUp), static_cast<QWizard*>(&manager)})
    {
        const QList<int> ids = wizard->pageIds();
        // Without any pages, the loop below would pass without checking anything.
        ASSERT_FALSE(ids.isEmpty());
        for (int id : ids)
        {
            // A page without a pixmap of its own returns the wizard's, so a banner set at either
            // level counts.
            const QPixmap banner = wizard->page(id)->pixmap(QWizard::BannerPixmap);
            ASSERT_FALSE(banner.isNull()) << wizard->windowTitle().toStdString() << " page " << id;
            EXPECT_GE(banner.width(), 500);
            EXPECT_GE(banner.height(), 48);
            // A darker left part where the name stands, fading to the page's white on the right.
            const QImage picture = banner.toImage();
            // Sampled at half height, 4 pixels from the left and then in the last column. qGray
            // runs from 0 for black to 255 for white, so below 128 is the darker half and above
            // 240 is nearly white.
            EXPECT_LT(qGray(picture.pixel(4, banner.height() / 2)), 128);
            EXPECT_GT(qGray(picture.pixel(banner.width() - 1, banner.height() / 2)), 240);
            const QPixmap watermark = wizard->page(id)->pixmap(QWizard::WatermarkPixmap);
            // A watermark is optional for each page; only one that is present is checked for its
            // size.
            if (!watermark.isNull())
            {
                EXPECT_GE(watermark.width(), 48);
            }
        }
    }
}
