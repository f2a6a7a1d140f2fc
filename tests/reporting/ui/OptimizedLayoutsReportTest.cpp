// The optimised-layouts report on a small project: pages per sheet, navigation, material filters,
// the page tables, PDF output with a print range, and the split of a parts table over pages.
#include "CutFixtures.h"
#include "ReportPdf.h"

#include "reporting/data/CReportSettings.h"
#include "reporting/ui/ReportDialogs.h"
#include "reporting/ui/ReportPrinting.h"
#include "reporting/ui/optimized_layouts_report_widget.h"
#include "reporting/ui/report_page_viewer_widget.h"
#include "reporting/ui/reporting_table_widget.h"
#include "reporting/ui/table_print_view.h"

#include "commands/IController.h"
#include "cutting/layouts/CCuttingLayoutDialog.h"
#include "cutting/run/CuttingLayoutRun.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CMaterial.h"
#include "model/CModel.h"
#include "model/CProject.h"
#include "platform/UserMessages.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace cutfixtures;
using reporting::optimized_layouts_report_widget;

namespace
{
// Builds a small project in the program's model, opens the optimised-layouts report on it, and
// checks its pages, tables, navigation and PDF output. SetUp() fills a new model before each test,
// and the report widget lays out the sheets when it is built, so a test that needs other parts or
// materials changes the model first. Messages are collected in boxes and file names are answered
// by a lambda, so no test waits for a user. The split of a parts table over pages is checked apart
// from this, on a table filled by hand.
class OptimizedLayoutsReport : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The model is fetched only after newModel(), so the pointer refers to the new one.
        getController()->newModel();
        model = dynamic_cast<CModel*>(getController()->getModel());
        ASSERT_NE(model, nullptr);
        auto* project = new CProject;
        project->setName("Bench");
        // 0 is the metric setting, so the blade and trim widths that follow and the board sizes
        // are in millimetres.
        project->setUnits(0);
        project->setBladeWidth(4);
        project->setTrimWidth(10);
        auto* assembly = new CAssembly;
        assembly->setName("Carcass");
        project->CAssemblyMixinCollection::add(assembly);
        model->getMaterials().add(makeMaterial(10, "Birch", SheetGoods, GrainLength, 18, 1220, 2440), -1);
        model->getMaterials().add(makeMaterial(11, "MDF", SheetGoods, GrainNone, 8, 1220, 2440), -1);
        // Each large panel takes a sheet of its own.
        for (const char* name : {"Panel A", "Panel B", "Panel C"})
            assembly->CBoardMixinCollection::add(makeBoard(name, 10, 2000, 1000, 18));
        // The only MDF part, and a sheet has one material, so it opens a fourth sheet after the
        // three for the Birch panels. The tests count on these 4 pages.
        assembly->CBoardMixinCollection::add(makeBoard("Back", 11, 500, 400, 8));
        model->setProject(project);
    }
    // Replaces the filled model, so later tests do not start with this project.
    void TearDown() override { getController()->newModel(); }

    // Searches all descendants for the exact text and gives null when no button has it.
    QPushButton* button(QWidget& w, const QString& text)
    {
        for (QPushButton* b : w.findChildren<QPushButton*>())
            if (b->text() == text)
                return b;
        return nullptr;
    }

    CModel* model = nullptr;
    std::vector<platform::MessageRequest> boxes;
    // Declared after boxes, so it is destroyed first and its lambda cannot write to a vector that
    // is already gone.
    platform::ScopedMessagePresenter presenter{[this](const platform::MessageRequest& request)
                                               {
                                                   boxes.push_back(request);
                                                   return platform::Ok;
                                               }};
};
} // namespace

// Walks from the first page to the last and one back, then filters. The button that points past an
// end is disabled there, and with no pages both are.
TEST_F(OptimizedLayoutsReport, OnePagePerSheetWithNavigationAndFilters)
{
    optimized_layouts_report_widget report;
    EXPECT_EQ(report.windowTitle(), "Optimized Layouts Report");
    ASSERT_EQ(report.pageCount(), 4);
    EXPECT_EQ(report.pageLabelText(), "1 of 4");
    QPushButton* next = button(report, ">>");
    QPushButton* previous = button(report, "<<");
    EXPECT_FALSE(previous->isEnabled());
    next->click();
    next->click();
    next->click();
    EXPECT_EQ(report.pageLabelText(), "4 of 4");
    EXPECT_FALSE(next->isEnabled());
    previous->click();
    EXPECT_EQ(report.pageLabelText(), "3 of 4");
    EXPECT_TRUE(next->isEnabled());

    // Material type "Miscellaneous Type" keeps nothing.
    QComboBox* types = report.findChildren<QComboBox*>().at(1);
    // With every sheet filtered out the label has to read "0 of 0" and not keep an old page
    // number.
    types->setCurrentIndex(3);
    EXPECT_EQ(report.pageCount(), 0);
    EXPECT_EQ(report.pageLabelText(), "0 of 0");
    EXPECT_FALSE(next->isEnabled());
    EXPECT_FALSE(previous->isEnabled());
    // All four sheets are sheet goods, so this type brings them back: the filter hides pages
    // without losing them.
    types->setCurrentIndex(1);
    EXPECT_EQ(report.pageCount(), 4);
}

TEST_F(OptimizedLayoutsReport, PartsThatFitNoSheetAreToldWhenTheReportShows)
{
    // At 3000 mm the worktop is longer than the sheet's 2440 mm side and cannot be placed either
    // way round. It has to be added before the report is built.
    model->getProject()->CAssemblyMixinCollection::getAt(0, nullptr)->CBoardMixinCollection::add(
        makeBoard("Worktop", 10, 3000, 600, 18));
    optimized_layouts_report_widget report;
    EXPECT_EQ(report.pageCount(), 4) << "the rest is placed";
    // Building the widget must stay silent, even though the part has already been left out.
    EXPECT_TRUE(boxes.empty());
    report.show();
    // Lets the event loop run, so a message that comes after show() has returned is counted too.
    QTest::qWait(20);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, platform::MessageKind::Warning);
    EXPECT_TRUE(boxes[0].text.contains("Worktop (Carcass): 3000mmx600mm on Birch")) << boxes[0].text.toStdString();
    // Showing the same widget a second time must not repeat the message.
    report.hide();
    report.show();
    QTest::qWait(20);
    EXPECT_EQ(boxes.size(), 1u) << "told once";
}

TEST_F(OptimizedLayoutsReport, PageTablesDescribeTheSheetAndItsParts)
{
    optimized_layouts_report_widget report;
    const reporting::ReportRows header = report.buildHeaderTable();
    // One caption row and one row for the sheet on view.
    ASSERT_EQ(header.size(), 2);
    EXPECT_EQ(header[0], QStringList({"Material type", "Material", "Supplier", "Dimensions", "Cost per unit",
                                      "Used (%)", "Scrap (%)"}));
    EXPECT_EQ(header[1][0], "Sheet Goods");
    EXPECT_EQ(header[1][1], "Birch");
    // Thickness, length, width: the material was made with 18, 1220, 2440, and the longer side is
    // written before the shorter.
    EXPECT_EQ(header[1][3], "18 x 2440 x 1220");
    EXPECT_EQ(header[1][4], "0.00 US$") << "money with two decimals and its currency";
    const double used = header[1][5].toDouble();
    // A panel of 2000 x 1000 covers about 67 % of a 1220 x 2440 sheet, so half is a bound that
    // holds without fixing the exact way of counting.
    EXPECT_GT(used, 50.0);
    EXPECT_NEAR(used + header[1][6].toDouble(), 100.0, 1e-6);
    const reporting::ReportRows parts = report.buildPartsTable();
    ASSERT_GE(parts.size(), 2);
    EXPECT_EQ(parts[0], QStringList({"Part #", "Part name", "Assembly", "Cut size", "Nominal size"}));
    // The three panels are the same size, so the check leaves open which of them comes first.
    EXPECT_TRUE(parts[1][1].startsWith("Panel"));
    EXPECT_EQ(parts[1][2], "Carcass");
    EXPECT_EQ(parts[1][4], "2000 x 1000");
    ASSERT_NE(report.pageWidget(), nullptr);
    EXPECT_EQ(report.pageWidget()->width(), 600);
}

// The sheet's dimensions are written as the project's lengths are: an inch sheet in the metric project
// in millimetres (it used to read 0.75 x 96 x 48 beside parts in millimetres).
TEST_F(OptimizedLayoutsReport, TheSheetsDimensionsAreInTheProjectsUnits)
{
    auto* birch = dynamic_cast<CMaterial*>(model->getMaterials().getAt(0, nullptr));
    ASSERT_NE(birch, nullptr);
    // Marks the material's own sizes as inches while the project stays metric, which forces a
    // conversion in the header table.
    birch->setMetrics(1);
    // Thickness, width, length. Times 25.4 they give 19.05, 1219.2 and 2438.4, and the table
    // writes the length before the width.
    const double inches[3] = {0.75, 48, 96};
    birch->setSize(inches);
    optimized_layouts_report_widget report;
    const reporting::ReportRows header = report.buildHeaderTable();
    ASSERT_EQ(header.size(), 2);
    EXPECT_EQ(header[1][1], "Birch");
    EXPECT_EQ(header[1][3], "19.05 x 2438.4 x 1219.2");
}

TEST_F(OptimizedLayoutsReport, SavesEverySheetAndPrintsARange)
{
    QTemporaryDir dir;
    optimized_layouts_report_widget report;
    const QString pdf = dir.filePath("layouts.pdf");
    // Answers the request for a file name while this object lives, so it has to be in place before
    // on_save_click().
    reporting::ScopedReportDialogAnswers answers(
        {[&](QWidget*, reporting::SaveFileKind, const QString&) { return pdf; }, {}, {}});
    report.on_save_click();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().title, "Save succeeded");
    EXPECT_EQ(reporttest::pdfPageCount(pdf), 4);
    const QString text = reporttest::pdfText(pdf);
    for (const char* word : {"Birch", "MDF", "Panel A", "Panel C", "Back", "Carcass"})
        EXPECT_TRUE(text.contains(word)) << word;
    EXPECT_FALSE(reporttest::pdfPageToPng(pdf, 1, reporttest::pictureFolder() + "/layouts").isEmpty());
    // Saving paints all four sheets, yet the page on view stays the first.
    EXPECT_EQ(report.pageLabelText(), "1 of 4");

    // Pages 2-3 of 4, and a range past the end stops at the last page.
    for (auto [from, to, pages] : {std::tuple{2, 3, 2}, std::tuple{3, 9, 2}})
    {
        QPrinter printer(QPrinter::ScreenResolution);
        reporting::setReportPage(&printer, QPageSize::Letter, 1);
        reporting::setReportPageMargins(&printer);
        // Output format, file name and page range are set before painting starts, since QPrinter
        // does not accept such changes while it is active.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("range.pdf"));
        // With 4 pages, 2 to 3 gives two pages, and 3 to 9 is cut to 3 and 4, again two.
        printer.setFromTo(from, to);
        ASSERT_TRUE(reporting::paintToPrinter(&printer, [&](QPrinter* p) { report.print(p); }));
        EXPECT_EQ(reporttest::pdfPageCount(dir.filePath("range.pdf")), pages) << from << "-" << to;
    }
}

// Splits 25 rows under four pairs of page heights and gathers the rows from the pieces. Finding 25
// different rows, from Part 1 to Part 25, means that none was lost or repeated.
TEST(ReportPageSplit, EveryPieceRepeatsTheCaptionAndTheSplitAlwaysEnds)
{
    reporting::reporting_table_widget table;
    table.setColumnCount(2);
    table.setHeaderColumns({"Part #", "Part name"});
    // Row 0 holds the caption, so the data starts at row 1 and the table has 26 rows in all.
    for (int r = 1; r <= 25; ++r)
    {
        table.setCell(r, 0, QString::number(r), Qt::white);
        table.setCell(r, 1, QStringLiteral("Part %1").arg(r), Qt::white);
    }
    reporting::table_print_view view;
    view.setModel(table.model());
    // Fixed heights make the cases countable: at 20 a row, a height of 100 has room for the
    // caption and four rows, 30 or 25 for one row only, and 10 or less for none.
    for (int r = 0; r <= 25; ++r)
        view.setRowHeight(r, 20);
    struct Case
    {
        int first, next;
    };
    // Pages of several rows, pages that hold the caption only, and pages that hold nothing at all.
    for (const Case c : {Case{100, 100}, Case{30, 25}, Case{10, 5}, Case{0, 0}})
    {
        // When a height has no room for a data row, the split must still place one and move on, or
        // it would never come to an end.
        QList<reporting::table_print_view*> pieces =
            reporting::report_page_viewer_widget::splitTable(&view, c.first, c.next);
        QStringList placed;
        for (int p = 0; p < pieces.size(); ++p)
        {
            QAbstractItemModel* piece = pieces[p]->model();
            // The first piece may be empty, since the table can start on the next page. Later
            // pieces must have rows, and their row 0 must be the caption.
            if (p > 0 || piece->rowCount() > 0)
            {
                EXPECT_EQ(piece->index(0, 1).data().toString(), "Part name") << c.first << "/" << c.next;
            }
            for (int r = 1; r < piece->rowCount(); ++r)
                placed << piece->index(r, 1).data().toString();
        }
        // The caller owns the pieces. They are deleted once their texts are copied and before the
        // next fatal assertion, which could leave the test early.
        qDeleteAll(pieces);
        ASSERT_EQ(placed.size(), 25) << c.first << "/" << c.next;
        EXPECT_EQ(placed.front(), "Part 1");
        EXPECT_EQ(placed.back(), "Part 25");
        // removeDuplicates() returns how many texts it took out, so 0 means that no row was placed
        // twice.
        EXPECT_EQ(placed.removeDuplicates(), 0);
    }
}

namespace
{
// Sets the store's band texts for the test and puts the old ones back.
struct LayoutBands
{
    // Hold the old texts as copies. The initialiser list takes them before the constructor's body
    // overwrites the store.
    QStringList header, footer;
    LayoutBands(const QStringList& h, const QStringList& f)
        : header(CReportSettings::getInstance()->headerTexts()),
          footer(CReportSettings::getInstance()->footerTexts())
    {
        CReportSettings::getInstance()->headerTexts() = h;
        CReportSettings::getInstance()->footerTexts() = f;
    }
    // Runs even when a fatal assertion leaves the test early, so the instance shared by the whole
    // process does not carry these texts into other tests.
    ~LayoutBands()
    {
        CReportSettings::getInstance()->headerTexts() = header;
        CReportSettings::getInstance()->footerTexts() = footer;
    }
};
} // namespace

// Opening the report optimises once; its pages are numbered 1..N through the document, a sheet whose
// parts table runs on keeps at least its first rows with the sheet, and no page holds one row alone.
TEST_F(OptimizedLayoutsReport, OptimisesOnceAndNumbersPagesThroughTheDocument)
{
    // Stands before the report, so the texts are in place when it is built and are put back only
    // after it is destroyed.
    LayoutBands bands({"Layouts", "", ""}, {"", "Page %PAGE%", ""});
    // Forty small parts fill most of one MDF sheet, so its table does not fit below the picture.
    CAssembly* assembly = model->getProject()->CAssemblyMixinCollection::getAt(0, nullptr);
    // The fronts take 40 x 280 x 180 = 2,016,000 mm², which with the 500 x 400 back is about 74 %
    // of the MDF sheet before blade and trim.
    for (int i = 1; i <= 40; ++i)
        assembly->CBoardMixinCollection::add(makeBoard("Drawer front " + std::to_string(i), 11, 280, 180, 8));
    optimized_layouts_report_widget report;
    ASSERT_NE(report.layoutDialog(), nullptr);
    // Counted here and once more after the save: painting the document has to reuse this layout
    // and not start a second run.
    EXPECT_EQ(report.layoutDialog()->getRun().runCount(), 1);
    const int sheets = report.pageCount();
    ASSERT_GE(sheets, 4);

    QTemporaryDir dir;
    // Given without an extension. The save adds ".pdf", and so the file is read back under that
    // name.
    const QString pdf = dir.filePath("layouts");
    reporting::ScopedReportDialogAnswers answers(
        {[&](QWidget*, reporting::SaveFileKind, const QString&) { return pdf; }, {}, {}});
    report.on_save_click();
    ASSERT_EQ(boxes.back().title, "Save succeeded");
    const QStringList pages = reporttest::pdfPageTexts(pdf + ".pdf");
    // More pages than sheets shows that a parts table did run on, without which the continuation
    // checks below would have nothing to look at.
    ASSERT_GT(pages.size(), sheets) << "the long table runs on";
    QStringList fronts;
    for (int p = 0; p < pages.size(); ++p)
    {
        const QString& text = pages.at(p);
        EXPECT_TRUE(text.contains(QStringLiteral("Page %1").arg(p + 1))) << "page " << p + 1;
        EXPECT_FALSE(text.contains(QStringLiteral("Page %1").arg(p + 2))) << "page " << p + 1;
        const int rowsHere = int(text.count(QRegularExpression("Drawer front \\d+")));
        // A page with the parts caption but without the header table continues the sheet before
        // it.
        if (text.contains("Part #") && !text.contains("Material type"))
        {
            EXPECT_GE(rowsHere, 2) << "continuation page " << p + 1 << " holds one row alone";
        }
        if (text.contains("Material type") && rowsHere > 0)
        {
            EXPECT_GE(rowsHere, 3) << "the sheet on page " << p + 1 << " keeps its first rows";
        }
        // Collects the number of each drawer front. A name may be found more than once, so
        // duplicates are removed before the count, and 40 must be left for no part to be missing
        // from the document.
        for (const QRegularExpressionMatch& match : QRegularExpression("Drawer front (\\d+)\\b").globalMatch(text))
            fronts << match.captured(1);
    }
    fronts.removeDuplicates();
    EXPECT_EQ(fronts.size(), 40);
    EXPECT_EQ(report.layoutDialog()->getRun().runCount(), 1);
    // QFile::copy() does not overwrite an existing file, so the one from an earlier run has to go
    // first.
    QFile::remove(reporttest::pictureFolder() + "/layouts-long.pdf");
    QFile::copy(pdf + ".pdf", reporttest::pictureFolder() + "/layouts-long.pdf");
    for (int p = 1; p <= pages.size(); ++p)
        reporttest::pdfPageToPng(pdf + ".pdf", p, reporttest::pictureFolder() + "/layouts-long");
}

// An imperial kitchen: the report lists a 29 3/4" part as 29 3/4 (it read 29 47/64), the sheet in
// inches and its cost with two decimals.
TEST_F(OptimizedLayoutsReport, AnImperialReportListsPartsOnTheNearest64th)
{
    LayoutBands bands({"Layouts", "", ""}, {"", "Page %PAGE%", ""});
    // Drops the metric project from SetUp(). The member has to be fetched again, because the old
    // pointer refers to the model that was replaced.
    getController()->newModel();
    model = dynamic_cast<CModel*>(getController()->getModel());
    auto* project = new CProject;
    project->setName("Imperial kitchen");
    // 1 is the imperial setting, so the blade of 0.125 and the trim of 0.5 are inches.
    project->setUnits(1);
    project->setBladeWidth(0.125);
    project->setTrimWidth(0.5);
    auto* assembly = new CAssembly;
    assembly->setName("Base 30");
    project->CAssemblyMixinCollection::add(assembly);
    CMaterial* ply = makeMaterial(10, "Maple Ply 3/4", SheetGoods, GrainLength, 0.75, 48, 96, true);
    ply->setCostPerUnits(68.5);
    model->getMaterials().add(ply, -1);
    // Sizes as boards keep them: single precision, a hair off.
    for (const char* name : {"Side L", "Side R"})
        assembly->CBoardMixinCollection::add(
            makeBoard(name, 10, double(float(29.75 * 25.4) / 25.4f), double(float(23.25 * 25.4) / 25.4f), 0.75));
    assembly->CBoardMixinCollection::add(makeBoard("Bottom", 10, 28.5, 23.25, 0.75));
    model->setProject(project);

    optimized_layouts_report_widget report;
    // The three parts take about 2046 of the sheet's 4608 square inches, and they fit on one
    // sheet.
    ASSERT_EQ(report.pageCount(), 1);
    const reporting::ReportRows parts = report.buildPartsTable();
    QStringList cuts;
    // Starts at 1 to skip the caption row, then joins the cut size and the nominal size so that
    // both are checked.
    for (int row = 1; row < parts.size(); ++row)
        cuts << parts[row][3] + " / " + parts[row][4];
    EXPECT_TRUE(cuts.join("\n").contains("29 3/4")) << cuts.join("\n").toStdString();
    // The sizes 29.75, 23.25 and 28.5 are whole quarters or halves. A result in 64ths would mean
    // that the small single-precision error had tipped the rounding to a neighbouring fraction.
    EXPECT_FALSE(cuts.join("\n").contains("/64")) << cuts.join("\n").toStdString();
    EXPECT_EQ(report.buildHeaderTable()[1][4], "68.50 US$");

    QTemporaryDir dir;
    const QString pdf = dir.filePath("imperial.pdf");
    reporting::ScopedReportDialogAnswers answers(
        {[&](QWidget*, reporting::SaveFileKind, const QString&) { return pdf; }, {}, {}});
    report.on_save_click();
    ASSERT_EQ(boxes.back().title, "Save succeeded");
    const QString text = reporttest::pdfText(pdf);
    // The fraction must also reach the painted page, not just the table built in memory.
    EXPECT_TRUE(text.contains("29 3/4")) << text.toStdString();
    EXPECT_TRUE(text.contains("Page 1"));
    reporttest::pdfPageToPng(pdf, 1, reporttest::pictureFolder() + "/layouts-imperial");
}
