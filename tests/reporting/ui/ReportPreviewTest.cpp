// The report preview: filling from a query with its total, the shrink and expand step, page choices
// kept in the settings store, and the PDF and CSV output with their messages.
#include "ReportPdf.h"

#include "reporting/data/CReportPreviewOptions.h"
#include "reporting/data/CReportSettings.h"
#include "reporting/data/CTableReportSettings.h"
#include "reporting/ui/ReportDialogs.h"
#include "reporting/ui/ReportingTreeWidget.h"
#include "reporting/ui/report_visualizer.h"
#include "reporting/ui/reporting_table_widget.h"
#include "reporting/ui/table_print_view.h"

#include "common/TestSupport.h"
#include "platform/UserMessages.h"

#include "appcore/CApplicationSettings.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QPageSize>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using reporting::report_visualizer;

namespace
{
// Gives each test its own in-memory table under the connection name "preview" and catches the
// message boxes, so that no test waits for a user.
class ReportPreview : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The connection is named, not the default one, so query() and TearDown() have to use the
        // same name.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "preview");
        db.setDatabaseName(":memory:");
        ASSERT_TRUE(db.open());
        QSqlQuery create(db);
        ASSERT_TRUE(create.exec("create table rows (a text, b text, c text, cost real)"));
        // "Base" comes three times and "Wall" once, for the grouping tests. The third column holds
        // a formula, a comma, a quote and an empty text for the CSV test, and the costs add up to
        // 60.50.
        const char* rows[][4] = {{"Base", "Side", "=cmd()", "10.5"},
                                 {"Base", "Top", "x, y", "20"},
                                 {"Wall", "Door", "12\"", "30"},
                                 {"Base", "Back", "", ""}};
        for (const auto& row : rows)
        {
            QSqlQuery insert(db);
            insert.prepare("insert into rows values (?, ?, ?, ?)");
            // Only the fourth column turns an empty text into a null: the "Back" row has no cost
            // at all, while its empty note stays an empty text.
            for (int i = 0; i < 4; ++i)
                insert.addBindValue(QString::fromLatin1(row[i]).isEmpty() && i == 3 ? QVariant()
                                                                                    : QVariant(row[i]));
            ASSERT_TRUE(insert.exec());
        }
    }
    // Runs after the locals of the test body are gone. Queries and previews on the connection have
    // to be destroyed before it is removed, so they belong in the body and not in the fixture.
    void TearDown() override { QSqlDatabase::removeDatabase("preview"); }

    QSqlQuery query(const QString& sql)
    {
        // Failing SQL is reported, but the query is returned all the same. ASSERT_TRUE cannot be
        // used here because it needs a function that returns void.
        QSqlQuery q(QSqlDatabase::database("preview"));
        EXPECT_TRUE(q.exec(sql));
        return q;
    }

    // Records every message box and answers it with its default.
    std::vector<platform::MessageRequest> boxes;
    // Declared after boxes, so it is destroyed first and cannot record into a vector that is
    // already gone.
    platform::ScopedMessagePresenter presenter{[this](const platform::MessageRequest& request)
                                               {
                                                   boxes.push_back(request);
                                                   return platform::Ok;
                                               }};
};

// Runs the action once the next modal window shows.
void whenModal(std::function<void(QWidget*)> action)
{
    // Call this before the code that opens the dialog. A modal dialog blocks its caller, so the
    // action can run only from a timer that fires inside the dialog's own event loop.
    QTimer::singleShot(0,
                       [action]
                       {
                           QWidget* modal = QApplication::activeModalWidget();
                           if (!modal)
                           {
                               // No modal window yet, so the timer is set again; this repeats on
                               // each turn of the event loop until one shows.
                               whenModal(action);
                               return;
                           }
                           action(modal);
                       });
}

// The text must match exactly and the first match wins. Null means no such button, and most
// callers use the result unchecked, so a renamed button crashes the test instead of failing an
// expectation.
QPushButton* button(QWidget* parent, const QString& text)
{
    for (QPushButton* b : parent->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Finds an action by the text it has now. The page marker action changes its text when triggered,
// so it has to be looked up again under the new one. Null is also used to prove that an action is
// absent.
QAction* action(QWidget* dialog, const QString& text)
{
    for (QAction* a : dialog->findChildren<QAction*>())
        if (a->text() == text)
            return a;
    return nullptr;
}
} // namespace

TEST_F(ReportPreview, PurchaseListShowsItsTotalAndOffersNoHierarchy)
{
    // The column aliases become the captions of the table, and the total is asked for by the alias
    // "Total cost".
    QSqlQuery q = query(R"(select a as "Material name", cost as "Total cost" from rows)");
    // With true as the third argument the table starts with a "#" column, which moves the query's
    // columns one to the right: the cost is in column 2 here, but in column 1 where false is
    // passed.
    report_visualizer preview(report_visualizer::PurchaseList, &q, true, "Total cost",
                              "Total project material cost: ", nullptr, {});
    EXPECT_FALSE(preview.isCancelled());
    EXPECT_EQ(preview.windowTitle(), "Report Preview");
    EXPECT_EQ(action(&preview, "Hierarchical view"), nullptr);
    reporting::reporting_table_widget* table = preview.table();
    // Caption row, four records and the total row.
    ASSERT_EQ(table->rowCount(), 6);
    EXPECT_EQ(table->item(0, 0)->text(), "#");
    EXPECT_EQ(table->item(4, 0)->text(), "4");
    // 10.5 + 20 + 30 gives 60.50; the record without a cost adds nothing.
    EXPECT_EQ(table->item(5, 2)->text(), "Total project material cost: 60.50");
    EXPECT_EQ(table->item(5, 2)->background().color(), QColor(Qt::lightGray));
}

// Money of two currencies is never added up: one total row per currency, in the order the currencies
// first appear, each naming its currency; an imperial project with one metric material priced in euros.
TEST_F(ReportPreview, PurchaseListTotalsEachCurrencyOnItsOwn)
{
    // Only the "Top" record, with cost 20, is in euros. The other three are in US$, the one
    // without a cost among them.
    QSqlQuery q = query(QString::fromUtf8(R"(select a as "Material name", cost as "Total cost",
        case b when 'Top' then '€' else 'US$' end as "Currency" from rows)"));
    report_visualizer preview(report_visualizer::PurchaseList, &q, false, "Total cost",
                              "Total project material cost: ", nullptr, {});
    reporting::reporting_table_widget* table = preview.table();
    // Caption row, four records and two total rows.
    ASSERT_EQ(table->rowCount(), 7);
    EXPECT_EQ(table->item(2, 1)->text(), "20.00");
    EXPECT_EQ(table->item(2, 2)->text(), QString::fromUtf8("€"));
    // US$ comes first because the "Side" record opens the result: 10.5 + 30 gives 40.50, and the
    // 20.00 in euros gets the row below.
    EXPECT_EQ(table->item(5, 1)->text(), "Total project material cost: 40.50 US$");
    EXPECT_EQ(table->item(6, 1)->text(), QString::fromUtf8("Total project material cost: 20.00 €"));
    EXPECT_EQ(table->item(6, 1)->background().color(), QColor(Qt::lightGray));
}

TEST_F(ReportPreview, PageChoicesAreKeptInTheStore)
{
    QSqlQuery q = query(R"(select a as "Material name" from rows)");
    {
        // The inner scope destroys this preview before the options are read, so what the second
        // preview shows can only come from the store.
        report_visualizer preview(report_visualizer::PurchaseList, &q, false, "", "", nullptr, {});
        action(&preview, "A4")->trigger();
        action(&preview, "Portrait")->trigger();
        // Orientation 0 is portrait, as the stored value below confirms after "Portrait" was
        // triggered.
        EXPECT_EQ(preview.printView()->pageSize(), report_visualizer::previewPageSize(QPageSize::A4, 0));
        action(&preview, "Hide page markers")->trigger();
        EXPECT_FALSE(preview.printView()->showsPageMarkers());
    }
    const CReportPreviewOptions* options =
        CReportSettings::getInstance()->getPurchaseListSettings()->getPreviewOptions();
    EXPECT_EQ(options->getPageSize(), QPageSize::A4);
    EXPECT_EQ(options->getOrientation(), 0);
    EXPECT_FALSE(options->hasPageMarkers());
    report_visualizer again(report_visualizer::PurchaseList, &q, false, "", "", nullptr, {});
    EXPECT_TRUE(action(&again, "A4")->isChecked());
    EXPECT_TRUE(action(&again, "Portrait")->isChecked());
    // The action is named after what it will do next, so with the markers hidden it offers to show
    // them.
    EXPECT_NE(action(&again, "Show page markers"), nullptr);
    // The settings object is shared by the whole process. These three lines leave it with markers
    // on, Letter and Landscape, so that this test's choices do not carry over to later tests.
    action(&again, "Show page markers")->trigger();
    action(&again, "Letter")->trigger();
    action(&again, "Landscape")->trigger();
}

TEST_F(ReportPreview, CollapsedAssemblyKeepsItsHeadRowMarked)
{
    QSqlQuery q = query(R"(select a as "Assembly", b as "Part Name" from rows)");
    // Has to be set up before the preview is built, because the constructor itself runs the shrink
    // step and returns only when that is closed.
    whenModal(
        [](QWidget* step)
        {
            auto* tree = step->findChild<ReportingTreeWidget*>();
            // Base (three rows) sorts first and is grouped under its first row.
            tree->topLevelItem(0)->setExpanded(false);
            // Only Ok accepts the step; closing the window instead marks the preview as cancelled.
            button(step, "Ok")->click();
        });
    report_visualizer preview(report_visualizer::PartsList, &q, true, "", "", nullptr,
                              {"Assembly", "Part Name"});
    EXPECT_FALSE(preview.isCancelled());
    reporting::reporting_table_widget* table = preview.table();
    // The caption row, the one row left of the "Base" group, and "Wall".
    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->item(1, 1)->text(), "Base");
    EXPECT_EQ(table->item(2, 1)->text(), "Wall");
    // Rows are numbered after the shrinking: "Wall" is the third record of the query but the
    // second shown row.
    EXPECT_EQ(table->item(2, 0)->text(), "2");
    // Only a collapsed group is marked, by its head row. Row 1 is "Base", since row 0 holds the
    // captions.
    ASSERT_EQ(preview.printView()->markedIndexes().size(), 1u);
    EXPECT_EQ(preview.printView()->markedIndexes().front().row(), 1);

    // Closing the step from the menu later still rebuilds from the tree as it stands.
    whenModal(
        [](QWidget* step)
        {
            // Expands everything and then leaves without Ok, to tell the two effects of closing
            // apart: the preview counts as cancelled, yet the table is rebuilt.
            button(step, "Expand all")->click();
            step->close();
        });
    action(&preview, "Hierarchical view")->trigger();
    EXPECT_TRUE(preview.isCancelled());
    // The caption row and all four records, the two hidden "Base" rows being back.
    EXPECT_EQ(table->rowCount(), 5);
}

TEST_F(ReportPreview, ClosingTheFirstShrinkStepCancelsThePreview)
{
    QSqlQuery q = query(R"(select a as "Assembly", b as "Part Name" from rows)");
    // Here the step closes while the constructor is still running, so the preview is cancelled
    // from the start and the caller can tell by isCancelled().
    whenModal([](QWidget* step) { step->close(); });
    report_visualizer preview(report_visualizer::PartsList, &q, false, "", "", nullptr,
                              {"Assembly", "Part Name"});
    EXPECT_TRUE(preview.isCancelled());
}

TEST_F(ReportPreview, CsvHoldsTheCaptionRowAndEveryShownRowAsText)
{
    QTemporaryDir dir;
    QSqlQuery q = query(R"(select a as "Material name", c as "Notes" from rows)");
    report_visualizer preview(report_visualizer::PurchaseList, &q, true, "", "", nullptr, {});
    QString chosen = dir.filePath("report.CSV");
    // The answer holds chosen by reference, so assigning a new name to it further down changes
    // what the next export gets. Any kind of file other than CSV gets an empty name.
    reporting::ScopedReportDialogAnswers answers(
        {[&](QWidget*, reporting::SaveFileKind kind, const QString&)
         { return kind == reporting::SaveFileKind::Csv ? chosen : QString(); },
         {},
         {}});
    preview.on_export_action();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.back().title, "Save succeeded");
    EXPECT_EQ(boxes.back().text, "Report exported successfully");
    // The check for the ending is case-sensitive: "report.CSV" does not count as ending in ".csv"
    // and gets it added, while "folder.csv" below is used as it is.
    const QString csv = QString::fromUtf8(testsupport::readFile(dir.filePath("report.CSV.csv")));
    // One case per row: the formula gets an apostrophe, the comma puts its field in quotes, the
    // quote in 12" is doubled inside quotes, and the empty note leaves nothing after the last
    // comma.
    EXPECT_EQ(csv, "#,Material name,Notes\n"
                   "1,Base,'=cmd()\n"
                   "2,Base,\"x, y\"\n"
                   "3,Wall,\"12\"\"\"\n"
                   "4,Base,\n");

    // A name that cannot be written says so and leaves what is there.
    chosen = dir.filePath("folder.csv");
    // A folder of that name already stands there, so the file cannot be opened for writing.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.csv"));
    preview.on_export_action();
    // The vector keeps the box of the first export, so the count goes from one to two.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes.back().title, "Save failed");
    EXPECT_EQ(boxes.back().text, "Failed to open file: " + chosen);
}

TEST_F(ReportPreview, PdfSaveReportsSuccessAndFailure)
{
    QTemporaryDir dir;
    QSqlQuery q = query(R"(select a as "Material name", b as "Part" from rows)");
    report_visualizer preview(report_visualizer::PurchaseList, &q, false, "", "", nullptr, {});
    QString chosen = dir.filePath("report.pdf");
    QString folderSeen;
    // Records the folder that the preview offers and answers with the current value of chosen,
    // which is changed before the second save.
    reporting::ScopedReportDialogAnswers answers(
        {[&](QWidget*, reporting::SaveFileKind, const QString& folder)
         {
             folderSeen = folder;
             return chosen;
         },
         {},
         {}});
    preview.on_save_action();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.back().title, "Save succeeded");
    // Reads the PDF back through pdftotext, so the poppler tools must be installed; without them
    // the text is empty and this fails.
    EXPECT_TRUE(reporttest::pdfText(chosen).contains("Wall"));

    // The folder "missing" does not exist, so the PDF cannot be written there.
    chosen = dir.filePath("missing/report.pdf");
    preview.on_save_action();
    // The second save offers the folder of the first, successful one.
    EXPECT_EQ(folderSeen, dir.path());
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes.back().title, "Save failed");
    EXPECT_EQ(boxes.back().text,
              "Failed to save the report as PDF.  \nPlease make sure that the destination file is closed.");
    EXPECT_FALSE(QFileInfo::exists(chosen));
}

// The font chosen in the preview, family and size, is in the settings file for the next run, beside
// the page size.
TEST_F(ReportPreview, FontAndPageChoicesReachTheSettingsFile)
{
    const QString path = getReportSettingsFilePath();
    // The folder of the settings file must exist before the preview can write into it.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QSqlQuery q = query(R"(select a as "Material name" from rows)");
    report_visualizer preview(report_visualizer::PurchaseList, &q, false, "", "", nullptr, {});
    // Takes a family from the middle of the installed ones, since no particular font can be
    // counted on. With no fonts at all value() gives an empty string and the next line stops the
    // test.
    const QString family = QFontDatabase::families().value(QFontDatabase::families().size() / 2);
    ASSERT_FALSE(family.isEmpty());
    whenModal(
        [family](QWidget* chooser)
        {
            chooser->findChild<QFontComboBox*>()->setCurrentFont(QFont(family));
            // The search for QComboBox also finds the font box, which derives from it. The loop
            // therefore ends with the last box that is not a font box, the one with the sizes.
            auto* sizes = chooser->findChildren<QComboBox*>().last();
            for (QComboBox* box : chooser->findChildren<QComboBox*>())
                if (!qobject_cast<QFontComboBox*>(box))
                    sizes = box;
            // If 13 is not among the sizes, findText() gives -1 and the box loses its selection,
            // which shows up in the font size check below.
            sizes->setCurrentIndex(sizes->findText("13"));
            button(chooser, "Apply")->click();
        });
    // Returns only after the lambda above has clicked "Apply" in the modal chooser.
    preview.on_change_font_action();
    action(&preview, "A3")->trigger();

    // What the next run of the program reads.
    CReportSettings next(path);
    // A new object built from the path, not the shared instance, so the values below must really
    // have reached the file.
    ASSERT_NE(next.getPurchaseListSettings(), nullptr);
    const CReportPreviewOptions* options = next.getPurchaseListSettings()->getPreviewOptions();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->getFace(), family);
    EXPECT_EQ(options->getFontSize(), 13);
    EXPECT_EQ(options->getPageSize(), QPageSize::A3);
    // Takes A3 out of the shared settings again for the tests that follow.
    action(&preview, "Letter")->trigger();
}
