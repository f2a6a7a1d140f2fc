// Paged printing of a report table: bands with their placeholders, page breaks, wide tables split
// over pages, multi-line texts fitted in a PDF, and output that fails without damaging the file.
#include "ReportPdf.h"

#include "appcore/WorkFiles.h"

#include "reporting/data/CReportPreviewOptions.h"
#include "reporting/data/CReportSettings.h"
#include "reporting/data/CTableReportSettings.h"
#include "reporting/ui/ReportPrinting.h"
#include "reporting/ui/reporting_table_widget.h"
#include "reporting/ui/table_print_view.h"

#include "common/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using reporting::reporting_table_widget;
using reporting::table_print_view;

namespace
{
// Sets the store's band texts for the test and puts the old ones back.
struct BandTexts
{
    QStringList header, footer;
    BandTexts(const QStringList& h, const QStringList& f)
        : header(CReportSettings::getInstance()->headerTexts()),
          footer(CReportSettings::getInstance()->footerTexts())
    {
        CReportSettings::getInstance()->headerTexts() = h;
        CReportSettings::getInstance()->footerTexts() = f;
    }
    ~BandTexts()
    {
        CReportSettings::getInstance()->headerTexts() = header;
        CReportSettings::getInstance()->footerTexts() = footer;
    }
};

void fillRows(reporting_table_widget& table, int rows, int columns, int columnWidth)
{
    table.setColumnCount(columns);
    QStringList captions;
    for (int c = 0; c < columns; ++c)
        captions << QStringLiteral("Col%1").arg(c + 1);
    table.setHeaderColumns(captions);
    for (int r = 1; r <= rows; ++r)
        for (int c = 0; c < columns; ++c)
            table.setCell(r, c, QStringLiteral("R%1C%2").arg(r).arg(c + 1), Qt::white);
    for (int c = 0; c < columns; ++c)
        table.setColumnWidth(c, columnWidth);
}

void printerFor(QPrinter& printer, const QString& file)
{
    reporting::setReportPage(&printer, QPageSize::Letter, 1);
    reporting::setReportPageMargins(&printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
}
} // namespace

TEST(TablePrintView, PlaceholdersOfTableAndPictureReports)
{
    struct Case
    {
        const char* text;
        bool picture;
        const char* expanded;
    };
    // No project is open in these tests and the database holds no shop information.
    const Case cases[] = {
        {"Project: %PROJECT%", false, "Project: N/A"},
        {"Page %PAGE% of it", false, "Page 7 of it"},
        {"Assembly: %ASSEMBLY%", false, ""},
        {"Views: %VIEWS%", false, ""},
        {"Assembly: %ASSEMBLY%", true, "Assembly: N/A"},
        // The blanking test is case-sensitive, the replacement is not.
        {"%assembly% / %page%", false, "N/A / 7"},
        {"%CUSTOMER%, %COMPANY%, %NAME%", false, "N/A, N/A, N/A"},
    };
    for (const Case& c : cases)
    {
        QString text = QString::fromLatin1(c.text);
        table_print_view::expandPlaceholders(text, 7, c.picture);
        EXPECT_EQ(text, QString::fromLatin1(c.expanded)) << c.text;
    }
    QString date = QStringLiteral("%DATE%");
    table_print_view::expandPlaceholders(date, 1, false);
    EXPECT_FALSE(date.contains('%'));
}

TEST(TablePrintView, PlanScalesToTheWidthBeforeItSplitsAndRepeatsTheKeyColumns)
{
    using Pages = std::vector<std::vector<int>>;
    using reporting::table_print_view;
    struct Case
    {
        const char* name;
        QList<int> widths;
        QList<int> keys;
        double minScale;
        double scale;
        Pages columns;
    };
    const Case cases[] = {
        {"fits", {100, 100}, {}, 0.5, 1.0, {{0, 1}}},
        // 400 wide on a page of 300: scaled to 3/4, every column on one page.
        {"scaled", {100, 100, 100, 100}, {0}, 0.5, 0.75, {{0, 1, 2, 3}}},
        // 800 wide at 1/2 at least: pages of 600 table pixels, the key columns on each.
        {"split", {50, 100, 200, 200, 200, 50}, {0, 1}, 0.5, 0.5, {{0, 1, 2, 3}, {0, 1, 4, 5}}},
        // A column wider than the rest of the page gets a page of its own, beside the keys.
        {"wide", {50, 100, 2000, 100}, {0}, 0.5, 0.5, {{0, 1}, {0, 2}, {0, 3}}},
        // Keys wider than half a page are not repeated.
        {"wide keys", {400, 400, 400}, {0}, 0.5, 0.5, {{0}, {1}, {2}}},
    };
    for (const Case& c : cases)
    {
        QList<int> heights(5, 20);
        const auto plan =
            table_print_view::planPages(c.widths, heights, {}, c.keys, QSizeF(300, 1000), c.minScale);
        EXPECT_DOUBLE_EQ(plan.scale, c.scale) << c.name;
        EXPECT_EQ(plan.columnPages, c.columns) << c.name;
    }
    // Rows: the caption heads every page, a row that ends on the page's edge stays, unprinted rows
    // are left out, and a row taller than a page has a page of its own.
    const QList<int> heights = {10, 30, 30, 30, 500, 30};
    const QList<bool> printed = {true, true, false, true, true, true};
    const auto plan = table_print_view::planPages({100}, heights, printed, {}, QSizeF(300, 70), 0.5);
    EXPECT_EQ(plan.rowPages, (Pages{{0, 1, 3}, {0, 4}, {0, 5}}));
    EXPECT_EQ(plan.pageCount(), 3);
    // No rows at all: one page for the bands.
    EXPECT_EQ(table_print_view::planPages({}, {}, {}, {}, QSizeF(300, 70), 0.5).pageCount(), 1);
}

TEST(TablePrintView, RowsThatFitAndContentSize)
{
    reporting_table_widget table;
    fillRows(table, 4, 2, 80);
    table_print_view view;
    view.setModel(table.model());
    for (int r = 0; r < 5; ++r)
        view.setRowHeight(r, 20);
    view.setColumnWidth(0, 80);
    view.setColumnWidth(1, 70);
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(view.rowHeight(r), 20) << r;
    EXPECT_EQ(view.columnWidth(1), 70);
    EXPECT_EQ(view.contentSize(), QSize(150, 100));
    EXPECT_EQ(view.rowsThatFit(0, 60), 3);
    EXPECT_EQ(view.rowsThatFit(0, 59), 2);
    EXPECT_EQ(view.rowsThatFit(3, 1000), 2);
    view.setRowHeight(1, 500);
    EXPECT_EQ(view.rowsThatFit(1, 100), 0);
}

TEST(TablePrintView, PrintsEveryRowAndColumnOnNumberedPagesWithBands)
{
    BandTexts bands({"Project: %PROJECT%", "", "Report header"}, {"", "Page: %PAGE%", ""});
    QTemporaryDir dir;
    reporting_table_widget table;
    // Twelve columns of 150 pixels are wider than a landscape Letter page.
    fillRows(table, 80, 12, 150);
    table_print_view view;
    view.setModel(table.model());
    for (int c = 0; c < 12; ++c)
        view.setColumnWidth(c, 150);
    // One column wider than the page.
    view.setColumnWidth(5, 2000);
    const QString pdf = dir.filePath("table.pdf");
    QPrinter printer(QPrinter::ScreenResolution);
    printerFor(printer, pdf);
    ASSERT_TRUE(reporting::paintToPrinter(&printer, [&](QPrinter* p) { view.print(p); }));

    const int pages = reporttest::pdfPageCount(pdf);
    ASSERT_GT(pages, 3);
    const QString all = reporttest::pdfText(pdf);
    for (const char* cell : {"R1C1", "R80C1", "R80C5", "R80C6", "R80C12", "Col12"})
        EXPECT_TRUE(all.contains(cell)) << cell;
    for (int page = 1; page <= pages; ++page)
    {
        const QString text = reporttest::pdfText(pdf, page);
        EXPECT_TRUE(text.contains(QStringLiteral("Page: %1").arg(page))) << page;
        EXPECT_TRUE(text.contains("Project: N/A")) << page;
        EXPECT_TRUE(text.contains("Report header")) << page;
    }
    EXPECT_FALSE(reporttest::pdfPageToPng(pdf, 1, reporttest::pictureFolder() + "/table").isEmpty());
}

TEST(TablePrintView, EmptyModelPrintsOnePageWithItsBands)
{
    BandTexts bands({"Top"}, {"Page: %PAGE%"});
    QTemporaryDir dir;
    reporting_table_widget table;
    table_print_view view;
    view.setModel(table.model());
    const QString pdf = dir.filePath("empty.pdf");
    QPrinter printer(QPrinter::ScreenResolution);
    printerFor(printer, pdf);
    ASSERT_TRUE(reporting::paintToPrinter(&printer, [&](QPrinter* p) { view.print(p); }));
    EXPECT_EQ(reporttest::pdfPageCount(pdf), 1);
    EXPECT_TRUE(reporttest::pdfText(pdf).contains("Page: 1"));
    EXPECT_GT(view.getHeaderBandHeight(), 0);
    EXPECT_GT(view.getFooterBandHeight(), 30);
}

TEST(TablePrintView, PdfFitsMultiLineTextsAndPutsThemBack)
{
    BandTexts bands({}, {});
    QTemporaryDir dir;
    reporting_table_widget table;
    fillRows(table, 2, 1, 400);
    table.item(1, 0)->setText("alpha\nbeta");
    table.item(2, 0)->setText("one\ntwo\nthree\nfour\nfive");
    table_print_view view;
    view.setModel(table.model());
    view.setColumnWidth(0, 400);
    // Lines are counted in the stored preview font; the view draws in its own.
    CReportPreviewOptions* options =
        CReportSettings::getInstance()->getPartsListSettings()->getPreviewOptions();
    ASSERT_NE(options, nullptr);
    options->setFace(view.font().family());
    options->setFontSize(view.font().pointSize());
    const int line = QFontMetrics(view.font()).height();
    view.setRowHeight(1, line + 2);
    view.setRowHeight(2, 3 * line + 2);
    const QString pdf = dir.filePath("fit.pdf");
    QPrinter printer(QPrinter::ScreenResolution);
    printerFor(printer, pdf);
    ASSERT_TRUE(reporting::paintToPrinter(&printer, [&](QPrinter* p) { view.saveToPdf(p, 0); }));
    const QString text = reporttest::pdfText(pdf);
    EXPECT_TRUE(text.contains("alpha beta")) << text.toStdString();
    EXPECT_TRUE(text.contains("three four")) << text.toStdString();
    EXPECT_FALSE(text.contains("five")) << text.toStdString();
    EXPECT_EQ(table.item(1, 0)->text(), "alpha\nbeta");
    EXPECT_EQ(table.item(2, 0)->text(), "one\ntwo\nthree\nfour\nfive");
}

TEST(TablePrintView, FailedOutputLeavesTheChosenFileAsItWas)
{
    QTemporaryDir dir;
    reporting_table_widget table;
    fillRows(table, 3, 2, 80);
    table_print_view view;
    view.setModel(table.model());
    auto print = [&](const QString& file)
    {
        QPrinter printer(QPrinter::ScreenResolution);
        printerFor(printer, file);
        return reporting::paintToPrinter(&printer, [&](QPrinter* p) { view.print(p); });
    };
    // A folder that does not exist.
    EXPECT_FALSE(print(dir.filePath("missing/report.pdf")));
    // A name that a folder holds cannot be replaced; the folder stays and nothing is left beside it.
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken.pdf"));
    EXPECT_FALSE(print(dir.filePath("taken.pdf")));
    EXPECT_TRUE(QFileInfo(dir.filePath("taken.pdf")).isDir());
    // Painting that writes nothing keeps the old file's bytes.
    const QString old = dir.filePath("old.pdf");
    ASSERT_TRUE(testsupport::writeFile(old, "old bytes"));
    QPrinter printer(QPrinter::ScreenResolution);
    printerFor(printer, old);
    EXPECT_FALSE(reporting::paintToPrinter(&printer, [](QPrinter*) {}));
    EXPECT_EQ(testsupport::readFile(old), QByteArray("old bytes"));
    // A good print replaces it whole.
    EXPECT_TRUE(print(old));
    EXPECT_TRUE(testsupport::readFile(old).startsWith("%PDF"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(TablePrintView, APrintToFileReplacesTheOldFileOnlyWhenItSucceeds)
{
    BandTexts bands({}, {});
    QTemporaryDir dir;
    reporting_table_widget table;
    fillRows(table, 2, 1, 100);
    table_print_view view;
    view.setModel(table.model());
    const QString pdf = dir.filePath("old.pdf");
    QFile old(pdf);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("older report");
    old.close();
    auto contents = [&]
    {
        QFile file(pdf);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };

    QPrinter printer(QPrinter::ScreenResolution);
    printerFor(printer, pdf);
    // Nothing painted: the old file stays and no part file is left beside it.
    EXPECT_FALSE(reporting::paintToPrinter(&printer, [](QPrinter*) {}));
    EXPECT_EQ(contents(), QByteArray("older report"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"old.pdf"}));

    // The replaced file keeps its mode; while the part file exists it is recorded for a later start
    // to remove after a kill, and forgotten once it is gone.
    const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                      QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(pdf, mode));
    QStringList recordedWhilePainting;
    ASSERT_TRUE(reporting::paintToPrinter(&printer,
                                          [&](QPrinter* p)
                                          {
                                              recordedWhilePainting =
                                                  QDir(workfiles::partFileRecords()).entryList(QDir::Files);
                                              view.print(p);
                                          }));
    EXPECT_EQ(recordedWhilePainting.size(), 1);
    EXPECT_TRUE(QDir(workfiles::partFileRecords()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(contents().startsWith("%PDF"));
    EXPECT_EQ(QFile::permissions(pdf), mode);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"old.pdf"}));

    // A folder of the target's name is never replaced.
    const QString folder = dir.filePath("folder.pdf");
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_TRUE(QFile(folder + "/inside").open(QIODevice::WriteOnly));
    printerFor(printer, folder);
    EXPECT_FALSE(reporting::paintToPrinter(&printer, [&](QPrinter* p) { view.print(p); }));
    EXPECT_TRUE(QFile::exists(folder + "/inside"));
}
