// The reports end to end on the kitchen stored in a copy of the default database and shown in the
// design panel: the parts list and the purchase list through the wizard and the preview to PDF and
// CSV, the picture reports and the optimised-layouts report to PDF, each leaving the undo history as
// it was. The PDF pages are turned into PNGs to look at.
#include "CutFixtures.h"
#include "ReportPdf.h"
#include "ViewsTestSupport.h"

#include "reporting/data/CReportSettings.h"
#include "reporting/ui/ReportCommands.h"
#include "reporting/ui/ReportDialogs.h"
#include "reporting/ui/images_report_dialog_views.h"
#include "reporting/ui/optimized_layouts_report_widget.h"
#include "reporting/ui/report_visualizer.h"
#include "reporting/ui/reporting_table_widget.h"
#include "reporting/ui/reporting_wizard.h"

#include "appcore/CApplicationSettings.h"
#include "appcore/CCommandDB.h"
#include "appcore/IDatabase.h"
#include "commands/CToggleExplodeModeCommand.h"
#include "commands/IController.h"
#include "common/TestSupport.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CStatementCache.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CEntityFactory.h"
#include "model/CModel.h"
#include "model/CProject.h"
#include "platform/UserMessages.h"
#include "renderwindow/designpanel/OrgeForm.h"
#include "renderwindow/scene/SceneHooks.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace
{
// SetUp writes both names into the copied database and expectBandsOnEveryPage looks for them in
// the PDFs. They are placed between single quotes in an SQL text, so neither may hold an
// apostrophe.
const char* const kCompany = "Tarnwick Joinery";
const char* const kContact = "Ann Example";

// Runs the action on the first modal window the predicate accepts, once it shows.
void whenModal(std::function<bool(QWidget*)> accept, std::function<void(QWidget*)> action)
{
    // The timer fires only in a running event loop, the dialog's own one included, so a wait has
    // to be armed before the call that opens the window. Predicate and action are captured by
    // value because this function has returned by then. What the action itself captures by
    // reference must still be alive.
    QTimer::singleShot(10,
                       [accept, action]
                       {
                           QWidget* modal = QApplication::activeModalWidget();
                           // With no modal window yet, or one the predicate rejects, nothing is
                           // touched and the same wait starts again for another 10 ms.
                           if (modal && accept(modal))
                               action(modal);
                           else
                               whenModal(accept, action);
                       });
}

template <class T> std::function<bool(QWidget*)> isA()
{
    // A modal window of another class makes the cast null, so whenModal goes on waiting instead of
    // acting on the wrong dialog.
    return [](QWidget* w) { return qobject_cast<T*>(w) != nullptr; };
}

QPushButton* button(QWidget* parent, const QString& text)
{
    // The whole caption is compared, so ">" never picks the ">>" button. The search covers nested
    // children too, and the first match wins.
    for (QPushButton* b : parent->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Splits one CSV line as a spreadsheet program reads it, taking the apostrophe that keeps a formula
// as text.
QStringList csvFields(const QString& line)
{
    // A small state machine over the characters. The line "a ""b"", c",2 gives two fields: the
    // quoted comma stays text, each doubled quote becomes one, and the comma after the closing
    // quote ends the first field, leaving 2 as the second.
    QStringList fields;
    QString field;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i)
    {
        const QChar c = line.at(i);
        if (quoted)
        {
            // The doubled quote has to be tested before the closing one, or the first quote of a
            // pair would end the field. The extra ++i steps over the second quote, and the size
            // test keeps the look-ahead inside the line.
            if (c == '"' && i + 1 < line.size() && line.at(i + 1) == '"')
                field += c, ++i;
            else if (c == '"')
                quoted = false;
            else
                field += c;
        }
        else if (c == '"')
            quoted = true;
        else if (c == ',')
            fields << field, field.clear();
        else
            field += c;
    }
    // No comma follows the last field, so it is added here. An empty line therefore gives one
    // empty field.
    fields << field;
    // Only an apostrophe in front of =, +, - or @ is taken off: '-5 becomes -5, while 'abc keeps
    // its apostrophe. The size test lets a lone apostrophe through without reading past its end.
    for (QString& f : fields)
        if (f.startsWith('\'') && f.size() > 1 && QStringLiteral("=+-@").contains(f.at(1)))
            f.remove(0, 1);
    return fields;
}

QList<QStringList> tableRows(const reporting::reporting_table_widget& table)
{
    // Row 0 holds the captions, so the result has one row more than the report has data rows.
    // Cells without an item are skipped, which can make a row shorter than the column count.
    QList<QStringList> rows;
    for (int r = 0; r < table.rowCount(); ++r)
    {
        QStringList row;
        for (int c = 0; c < table.columnCount(); ++c)
            if (const QTableWidgetItem* item = table.item(r, c))
                row << item->text();
        rows << row;
    }
    return rows;
}

// Each test gets a fresh copy of the database, a shown form and the kitchen saved as the open
// project. The helpers then drive the modal dialogs through armed timers and scripted answers, and
// check the files written. Report settings, controller and database manager are shared by the
// whole process, so TearDown puts back or clears what SetUp changed in them.
class ReportsEndToEnd : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_NE(m_engine.engine(), nullptr);
        installControllerHooks();
        installSceneHooks();
        getController()->newModel();
        const QString databaseFile = getDatabaseFilePath();
        QDir().mkpath(QFileInfo(databaseFile).absolutePath());
        // QFile::copy does not overwrite, so a database left by an earlier run has to go first,
        // and mkpath has made the folder because copy does not create one.
        QFile::remove(databaseFile);
        ASSERT_TRUE(QFile::copy(QStringLiteral(TW_DEFAULT_DATABASE_FILE), databaseFile));
        // The copy takes over the permissions of its source. From a read-only default database the
        // updates below could not be written.
        QFile::setPermissions(databaseFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // The kitchen's four materials under the ids its boards use, and the shop's information.
        exec("UPDATE material SET material_material_name='Birch', material_material_type=1, "
             "material_material_grain_direction=2, material_metrics=0, texture_id=NULL, "
             "material_thickness=18, material_width=1220, "
             "material_length=2440, material_cost_per_units=40, material_units=2 WHERE material_id=10");
        // Only this update sets a currency, which is what gives the purchase list its second
        // total. The cost of 20 here and the 40 of Birch come back in the layouts report as unit
        // costs with their currencies.
        exec("UPDATE material SET material_material_name='MDF', material_material_type=1, "
             "material_material_grain_direction=0, material_metrics=0, texture_id=NULL, "
             "material_thickness=8, material_width=1220, "
             "material_length=2440, material_cost_per_units=20, material_units=2, material_currency_units=3 "
             "WHERE material_id=11");
        exec("UPDATE material SET material_material_name='Oak veneer', material_material_type=3, "
             "material_material_grain_direction=2, material_metrics=0, texture_id=NULL, "
             "material_thickness=1, material_width=1250, "
             "material_length=2500, material_cost_per_units=5, material_units=2 WHERE material_id=12");
        exec("UPDATE material SET material_material_name='Pine', material_material_type=0, "
             "material_material_grain_direction=2, material_metrics=0, texture_id=NULL, "
             "material_thickness=20, material_width=200, "
             "material_length=3000, material_cost_per_units=3, material_units=0 WHERE material_id=13");
        // There is no WHERE, so every row takes the names. An update adds no row, so the default
        // database has to bring one.
        exec(QStringLiteral("UPDATE software_user SET software_user_company='%1', software_user_name='%2'")
                 .arg(kCompany, kContact));
        IDatabase* db = currentDatabase();
        ASSERT_NE(db, nullptr);
        CDatabaseServiceManager::init(db, &m_factory);
        ASSERT_TRUE(db->open());
        getController()->getModel()->loadMaterials(db);
        CStatementCache::release(db);
        db->close();

        // The form is shown and has handled its pending events before the first notification
        // below, so the model changes are announced to a live window.
        m_form = std::make_unique<OrgeForm>(nullptr);
        m_form->resize(1200, 800);
        m_form->show();
        QApplication::processEvents();
        IController* controller = getController();
        controller->notifyModelChanged(eElementChangeSource::ecsModelReplaced, nullptr);
        controller->getModel()->setProject(cutfixtures::makeKitchen());
        // The project is saved before the notifications, so the reports run on a kitchen that is
        // stored and not only held in memory.
        ASSERT_TRUE(controller->saveModel());
        controller->notifyModelChanged(eElementChangeSource::ecsProject, nullptr);
        controller->notifyModelChanged(eElementChangeSource::ecsProjectLoaded, nullptr);
        QApplication::processEvents();

        CReportSettings* settings = CReportSettings::getInstance();
        // These are copies. The accessors return references into the shared settings, which the
        // next lines overwrite.
        m_header = settings->headerTexts();
        m_footer = settings->footerTexts();
        settings->headerTexts() = {"Project: %PROJECT%", "Company: %COMPANY%", "Date: %DATE%"};
        settings->footerTexts() = {"Customer: %CUSTOMER%", "Page: %PAGE%", "Name: %NAME%"};
        // This comes last so that no other step of the set-up can add to or clear the history it
        // builds.
        makeHistory();
    }

    void TearDown() override
    {
        CReportSettings::getInstance()->headerTexts() = m_header;
        CReportSettings::getInstance()->footerTexts() = m_footer;
        // The model is emptied while the form still exists, and the form goes before the database
        // connection is closed.
        getController()->newModel();
        m_form.reset();
        // Cached statements are released while their connection is still open, the same order
        // SetUp keeps before its own close.
        CStatementCache::releaseAll();
        if (IDatabase* db = currentDatabase())
            db->close();
        // The manager was given the address of m_factory, which dies with the fixture, so that
        // pointer is cleared here.
        CDatabaseServiceManager::init(nullptr, nullptr);
    }

    // Runs a statement on the database file through a connection of its own, before the program's
    // connection first opens it.
    static void exec(const QString& sql)
    {
        {
            // The connection has its own name because addDatabase replaces an existing connection
            // of the same name.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "e2e-setup");
            db.setDatabaseName(getDatabaseFilePath());
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
        }
        // Qt wants no QSqlDatabase or QSqlQuery using the connection to be alive when it is
        // removed. The inner block ends both first.
        QSqlDatabase::removeDatabase("e2e-setup");
    }

    // One undo step and one redo step, compared after every report.
    void makeHistory()
    {
        IController* controller = getController();
        // Running true and then false gives two steps to undo. Undo takes back the second, leaving
        // true to undo and false to redo.
        for (bool exploded : {true, false})
        {
            std::list<std::string> messages;
            ASSERT_TRUE(controller->executeCommand(new CToggleExplodeModeCommand(exploded), &messages))
                << (messages.empty() ? std::string() : messages.front());
        }
        controller->Undo();
    }

    void expectHistoryAsBefore(const char* step)
    {
        // A report that clears the history, or runs a command that drops the redo step, shows up
        // here. The step text names the report in the failure message.
        EXPECT_TRUE(getController()->canUndo()) << step;
        EXPECT_TRUE(getController()->canRedo()) << step;
    }

    // Runs a table report's wizard: the columns (all when empty), Generate, the shrink step's Ok when
    // it shows, then PDF and CSV from the preview. The preview's rows come back.
    QList<QStringList> runTableReport(const std::function<void()>& open, const QStringList& columns,
                                      const QString& pdf, const QString& csv)
    {
        // The handler and the file answers are set up first, then open() runs the wizard, in whose
        // event loop the handler works. The handlers write to previewRows by reference, so they
        // must have finished when open() returns.
        QList<QStringList> previewRows;
        whenModal(isA<reporting::reporting_wizard>(),
                  [&](QWidget* wizard)
                  {
                      // The first list found in the wizard is taken as the one with the available
                      // columns, so the order of the wizard's child widgets matters here.
                      auto* available = wizard->findChildren<QListWidget*>().at(0);
                      if (columns.isEmpty())
                          button(wizard, ">>")->click();
                      else
                      {
                          // Each caption must match an entry exactly, since the first match is
                          // used directly. The selections add up and one click on ">" moves them
                          // together.
                          for (const QString& caption : columns)
                              available->findItems(caption, Qt::MatchExactly).front()->setSelected(true);
                          button(wizard, ">")->click();
                      }
                      auto onPreview = [&, wizard](QWidget* w)
                      {
                          auto* preview = qobject_cast<reporting::report_visualizer*>(w);
                          // The rows are read while the preview is still open, then both files are
                          // written from that same preview, so screen, PDF and CSV can be
                          // compared.
                          previewRows = tableRows(*preview->table());
                          preview->on_save_action();
                          preview->on_export_action();
                          preview->close();
                      };
                      // The wizard may go straight to the preview or ask about shrinking rows
                      // first. One wait accepts both windows, and the action finds out which one
                      // came.
                      whenModal(
                          [](QWidget* w)
                          {
                              return qobject_cast<reporting::report_visualizer*>(w) ||
                                     w->windowTitle() == "Shrink/expand rows before generating a preview";
                          },
                          [&, onPreview](QWidget* w)
                          {
                              if (qobject_cast<reporting::report_visualizer*>(w))
                              {
                                  onPreview(w);
                                  return;
                              }
                              // The wait for the preview is armed before Ok is clicked, because
                              // the click may not return until the preview has closed.
                              whenModal(isA<reporting::report_visualizer>(), onPreview);
                              button(w, "Ok")->click();
                          });
                      // The wait above is already armed for the same reason. Once this click
                      // returns, closing the wizard lets open() return.
                      button(wizard, "Generate")->click();
                      wizard->close();
                  });
        // The first answer takes the place of the file dialog and picks the path by kind: the PDF
        // path for Pdf, the CSV path for anything else. The object has to live until open() is
        // done.
        reporting::ScopedReportDialogAnswers answers(
            {[&](QWidget*, reporting::SaveFileKind kind, const QString&)
             { return kind == reporting::SaveFileKind::Pdf ? pdf : csv; },
             {},
             {}});
        open();
        return previewRows;
    }

    void expectCsvMatches(const QString& csv, const QList<QStringList>& rows)
    {
        // The empty part after the final line break is dropped. The split comes before quotes are
        // read, so a cell with a line break inside would count as two lines.
        const QStringList lines =
            QString::fromUtf8(testsupport::readFile(csv)).split('\n', Qt::SkipEmptyParts);
        // This has to stop the check on a mismatch, because the loop indexes the lines by the
        // number of rows.
        ASSERT_EQ(lines.size(), rows.size());
        for (int r = 0; r < rows.size(); ++r)
            EXPECT_EQ(csvFields(lines[r]), rows[r]) << r;
    }

    void expectBandsOnEveryPage(const QString& pdf)
    {
        const QStringList pages = reporttest::pdfPageTexts(pdf);
        // Comparing with the page count makes sure that no page is missing from the texts the loop
        // goes through.
        ASSERT_EQ(pages.size(), reporttest::pdfPageCount(pdf));
        for (int page = 1; page <= pages.size(); ++page)
        {
            const QString& text = pages[page - 1];
            EXPECT_TRUE(text.contains("Project: Kitchen")) << page;
            EXPECT_TRUE(text.contains(QStringLiteral("Company: %1").arg(kCompany))) << page;
            EXPECT_TRUE(text.contains(QStringLiteral("Name: %1").arg(kContact))) << page;
            // The kitchen names no customer, so the placeholder turns into N/A instead of staying
            // or leaving a gap.
            EXPECT_TRUE(text.contains("Customer: N/A")) << page;
            EXPECT_TRUE(text.contains(QStringLiteral("Page: %1").arg(page))) << page;
            // The date changes from day to day, so only the disappearance of its placeholder is
            // checked.
            EXPECT_FALSE(text.contains("%DATE%")) << page;
        }
    }

    // The PDF and CSV files live here and are deleted with the fixture. The PNGs go to
    // reporttest::pictureFolder() instead.
    QTemporaryDir m_dir;
    viewstest::ViewsEngine m_engine;
    CEntityFactory m_factory;
    std::unique_ptr<OrgeForm> m_form;
    QStringList m_header, m_footer;
    // Declared before the presenter, whose callback appends to it, so it is built first and
    // destroyed last.
    std::vector<platform::MessageRequest> boxes;
    // Every message is recorded and answered with Ok, so no message box stops the test to wait for
    // a user.
    platform::ScopedMessagePresenter presenter{[this](const platform::MessageRequest& request)
                                               {
                                                   boxes.push_back(request);
                                                   return platform::Ok;
                                               }};
};
} // namespace

// All reports run in one test on one fixture, so each starts from the history the previous one
// left. Checking after each report shows which one changed it.
TEST_F(ReportsEndToEnd, KitchenReportsToPdfAndCsvLeaveTheHistoryAsItWas)
{
    const QString folder = reporttest::pictureFolder();

    // Parts list.
    const QString partsPdf = m_dir.filePath("parts.pdf");
    const QString partsCsv = m_dir.filePath("parts.csv");
    const QList<QStringList> parts = runTableReport(
        [] { reporting::openPartsListReport(nullptr); },
        {"#", "Assembly", "Part Name", "Cut Length", "Cut Width", "Material Name"}, partsPdf, partsCsv);
    // The caption row and at least one row per board of the kitchen's 26 a carcass.
    ASSERT_GE(parts.size(), 1 + cutfixtures::KitchenAssemblies * 26);
    EXPECT_EQ(parts.front(),
              QStringList({"#", "Assembly", "Part Name", "Cut Length", "Cut Width", "Material Name"}));
    expectBandsOnEveryPage(partsPdf);
    expectCsvMatches(partsCsv, parts);
    const int partsPages = reporttest::pdfPageCount(partsPdf);
    // The last row's number stands whole, not cut to "1...".
    EXPECT_TRUE(reporttest::pdfText(partsPdf, partsPages).contains(QRegularExpression(
        QStringLiteral("\\b%1\\b").arg(parts.size() - 1))))
        << reporttest::pdfText(partsPdf, partsPages).toStdString();
    EXPECT_FALSE(reporttest::pdfPageToPng(partsPdf, 1, folder + "/e2e-parts").isEmpty());
    EXPECT_FALSE(reporttest::pdfPageToPng(partsPdf, partsPages, folder + "/e2e-parts").isEmpty());
    expectHistoryAsBefore("parts list");

    // Purchase list with its total.
    const QString purchasePdf = m_dir.filePath("purchase.pdf");
    const QString purchaseCsv = m_dir.filePath("purchase.csv");
    const QList<QStringList> purchase =
        runTableReport([] { reporting::openPurchaseListReport(nullptr); }, {}, purchasePdf, purchaseCsv);
    // Four rows are the captions, one material at least and the two totals. The lines below index
    // the last two rows and rely on this.
    ASSERT_GE(purchase.size(), 4);
    // The MDF is priced in euros, the rest in US dollars: a total for each, never one sum of both.
    const QString euro = QString(QChar(0x20AC));
    // Joining the cells and trimming finds the total's text whichever column holds it and however
    // many blank cells surround it.
    const QStringList totals = {purchase[purchase.size() - 2].join(" ").trimmed(),
                                purchase.back().join(" ").trimmed()};
    // The order of the two currencies is left open. Each comparison adds 0 or 1, so one total of
    // each kind is needed; two dollar totals would give 2 and 0.
    int dollarTotals = 0, euroTotals = 0;
    for (const QString& total : totals)
    {
        EXPECT_TRUE(total.startsWith("Total project material cost: ")) << total.toStdString();
        dollarTotals += total.endsWith(" US$");
        euroTotals += total.endsWith(" " + euro);
    }
    EXPECT_EQ(dollarTotals, 1) << totals.join(" | ").toStdString();
    EXPECT_EQ(euroTotals, 1) << totals.join(" | ").toStdString();
    expectBandsOnEveryPage(purchasePdf);
    expectCsvMatches(purchaseCsv, purchase);
    const QString purchaseText = reporttest::pdfText(purchasePdf);
    for (const char* material : {"Birch", "MDF", "Pine", "Total project material cost:"})
        EXPECT_TRUE(purchaseText.contains(material)) << material;
    EXPECT_EQ(purchaseText.count("Total project material cost:"), 2);
    EXPECT_FALSE(reporttest::pdfPageToPng(purchasePdf, 1, folder + "/e2e-purchase").isEmpty());
    expectHistoryAsBefore("purchase list");

    // 2D views of the first carcass.
    {
        reporting::images_report_dialog_views views;
        // Every check box is set one way or the other, so the dialog's own defaults do not
        // influence which views are printed.
        for (QCheckBox* box : views.findChildren<QCheckBox*>())
            box->setChecked(box->text() == "Front" || box->text() == "Top" || box->text() == "Left" ||
                            box->text() == "Right");
        const QString pdf = m_dir.filePath("views.pdf");
        reporting::ScopedReportDialogAnswers answers(
            {[&](QWidget*, reporting::SaveFileKind, const QString&) { return pdf; }, {}, {}});
        views.on_generate_click();
        // The outcome is reported in a message, and the presenter has recorded it as the latest
        // entry.
        EXPECT_EQ(boxes.back().title, "Save succeeded");
        EXPECT_GE(reporttest::pdfPageCount(pdf), 1);
        expectBandsOnEveryPage(pdf);
        EXPECT_FALSE(reporttest::pdfPageToPng(pdf, 1, folder + "/e2e-views").isEmpty());
    }
    expectHistoryAsBefore("2D views");

    // The 3D view.
    {
        const QString pdf = m_dir.filePath("view.pdf");
        // The second answer stands in for the print dialog. It turns the printer into a PDF writer
        // and returns true as an accepted dialog would, so no real printer is needed.
        reporting::ScopedReportDialogAnswers answers({{},
                                                      [&](QPrinter* printer, QWidget*)
                                                      {
                                                          printer->setOutputFormat(QPrinter::PdfFormat);
                                                          printer->setOutputFileName(pdf);
                                                          return true;
                                                      },
                                                      {}});
        reporting::printViewScreenshot(1);
        EXPECT_EQ(reporttest::pdfPageCount(pdf), 1);
        EXPECT_FALSE(reporttest::pdfPageToPng(pdf, 1, folder + "/e2e-3dview").isEmpty());
    }
    expectHistoryAsBefore("3D view");

    // Optimised layouts: one page per sheet at least.
    {
        const QString pdf = m_dir.filePath("layouts.pdf");
        int sheets = 0;
        whenModal(isA<reporting::optimized_layouts_report_widget>(),
                  [&](QWidget* w)
                  {
                      auto* report = qobject_cast<reporting::optimized_layouts_report_widget*>(w);
                      // The count is read before the window closes and kept outside the handler
                      // for the comparison with the PDF.
                      sheets = report->pageCount();
                      report->on_save_click();
                      report->close();
                  });
        reporting::ScopedReportDialogAnswers answers(
            {[&](QWidget*, reporting::SaveFileKind, const QString&) { return pdf; }, {}, {}});
        reporting::openOptimizedLayoutsReport();
        // Zero would mean that the handler never ran. More than one sheet is needed for the report
        // to cover several pages.
        ASSERT_GT(sheets, 1);
        EXPECT_GE(reporttest::pdfPageCount(pdf), sheets);
        EXPECT_TRUE(reporttest::pdfText(pdf).contains("Carcass 1"));
        // Each sheet's cost per unit names its currency.
        EXPECT_TRUE(reporttest::pdfText(pdf).contains("40.00 US$"));
        // This is the MDF cost set in SetUp, printed with two decimals and its own currency sign.
        EXPECT_TRUE(reporttest::pdfText(pdf).contains("20.00 " + QString(QChar(0x20AC))));
        EXPECT_FALSE(reporttest::pdfPageToPng(pdf, 1, folder + "/e2e-layouts").isEmpty());
    }
    expectHistoryAsBefore("optimised layouts");
}
