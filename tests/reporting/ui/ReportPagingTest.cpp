// Report previews saved as PDF and read back: a long and wide cut list on every paper and
// orientation keeps its column names and each part's name on every page, the markers split as the
// pages do, a purchase list keeps each material on one line with its cost, and Save adds ".pdf".
#include "ReportPdf.h"

#include "reporting/data/CReportSettings.h"
#include "reporting/ui/ReportDialogs.h"
#include "reporting/ui/report_visualizer.h"
#include "reporting/ui/reporting_table_widget.h"
#include "reporting/ui/table_print_view.h"

#include "platform/UserMessages.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using reporting::report_visualizer;
using reporting::table_print_view;

namespace
{
// The captions of a full cut list and a short tag per column, which makes every cell's text unique.
const std::vector<std::pair<const char*, const char*>> kCutListColumns = {
    {"Assembly", "As"},      {"Sub-assembly", "Sa"},   {"Part Name", "Part"},      {"Part Width", "PW"},
    {"Part Thickness", "PT"}, {"Part Length", "PL"},   {"Cut Thickness", "CT"},    {"Cut Width", "CW"},
    {"Cut Length", "CL"},     {"Grain", "Gr"},         {"Material Type", "MT"},    {"Material Size", "MS"},
    {"Material Name", "MN"},  {"Edge 1", "EA"},        {"Edge 2", "EB"},           {"Edge 3", "EC"},
    {"Edge 4", "ED"},         {"Surface A", "SA"},     {"Surface B", "SB"},        {"Notes", "No"}};

// The tag and a two-digit part number form the text: tag "PW" and part 7 give "PW07", while "MN"
// and part 7 give "MN07-Birch-Ply". The padding keeps part 1 from being found inside part 10, so
// the substring searches in the tests stay exact up to part 99. Some tags differ only in case,
// such as "Sa" and "SA", so those searches must stay case-sensitive.
QString cellText(const char* tag, int part)
{
    // Sized like real texts: materials and edges are long, sizes short.
    const QString base = QStringLiteral("%1%2").arg(QLatin1String(tag)).arg(part, 2, 10, QLatin1Char('0'));
    const QString t = QLatin1String(tag);
    if (t == "MN" || t == "EA" || t == "EB" || t == "EC" || t == "ED" || t == "SA" || t == "SB" || t == "No" ||
        t == "MT")
        return base + QStringLiteral("-Birch-Ply");
    return base;
}

// Sets the page header and footer texts for one scope. The settings are a shared singleton, so the
// destructor puts the former texts back even when a fatal assertion leaves the test early. An
// instance has to live until the PDF is saved.
struct BandTexts
{
    QStringList header, footer;
    BandTexts(const QStringList& h, const QStringList& f)
        : header(CReportSettings::getInstance()->headerTexts()),
          footer(CReportSettings::getInstance()->footerTexts())
    {
        // The initializer list has already copied the old texts by now; overwriting them any
        // earlier would lose what the destructor needs.
        CReportSettings::getInstance()->headerTexts() = h;
        CReportSettings::getInstance()->footerTexts() = f;
    }
    ~BandTexts()
    {
        CReportSettings::getInstance()->headerTexts() = header;
        CReportSettings::getInstance()->footerTexts() = footer;
    }
};

// Finds a menu or toolbar action by its exact text, so a mnemonic ampersand or a changed caption
// counts as a different text. The tests trigger the result directly, which makes an existing text
// a precondition.
QAction* action(QWidget* dialog, const QString& text)
{
    for (QAction* a : dialog->findChildren<QAction*>())
        if (a->text() == text)
            return a;
    return nullptr;
}

// Each test gets a fresh fixture with its own in-memory database and an empty message list.
// Previews read from the "paging" connection, save through a scripted file dialog, and report
// through the presenter, whose recorded messages tell the test whether the save worked.
class ReportPaging : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "paging");
        // An in-memory SQLite database belongs to its connection and vanishes with it. Later code
        // therefore has to fetch the connection named "paging"; opening a second one would give an
        // empty database.
        db.setDatabaseName(":memory:");
        ASSERT_TRUE(db.open());
        QStringList columns;
        // Columns are stored as c0 to c19, in the order of kCutListColumns. The captions appear
        // only as aliases in the select, so the index is what ties a column to its caption and
        // tag.
        for (size_t c = 0; c < kCutListColumns.size(); ++c)
            columns << QStringLiteral("c%1 text").arg(c);
        QSqlQuery create(db);
        ASSERT_TRUE(create.exec("create table parts (" + columns.join(", ") + ")"));
        // Sixty parts, and the container row of each of the two assemblies, which holds no part.
        for (int part = 1; part <= 62; ++part)
        {
            QStringList values;
            for (size_t c = 0; c < kCutListColumns.size(); ++c)
            {
                // Parts 61 and 62 become containers: "Container61" in the Assembly column and NULL
                // everywhere else. The cut list is expected to leave both rows out, which is why
                // the word "Container" must not turn up in the PDF.
                const bool container = part > 60;
                const QString tag = QLatin1String(kCutListColumns[c].second);
                if (container)
                    values << (tag == "As" ? QStringLiteral("'Container%1'").arg(part) : QStringLiteral("NULL"));
                else
                    values << "'" + cellText(kCutListColumns[c].second, part) + "'";
            }
            QSqlQuery insert(db);
            ASSERT_TRUE(insert.exec("insert into parts values (" + values.join(", ") + ")"));
        }
        ASSERT_TRUE(create.exec("create table materials (type text, name text, thickness real, width real, "
                                "length real, supplier text, units text, cost real, quantity int, "
                                "total real, currency text)"));
        // Costs are stored without padding, such as 68.5 and 70, so that "68.50" and "70.00" on
        // the page prove the formatting. The totals add up to 137 + 70 + 81.2 + 48 = 336.2, which
        // the purchase test expects as "336.20"; a change to any row here changes that figure.
        const char* materials[] = {
            "('Sheet Goods ', 'Baltic Birch 18mm', 18, 1220, 2440, 'Timber Yard North', 'Sheets', 68.5, 2, 137, "
            "'US$')",
            "('Sheet Goods ', 'Oak Veneer MDF 19mm', 19, 1220, 2440, 'Timber Yard North', 'Sheets', 70, 1, 70, "
            "'US$')",
            "('Sheet Goods ', 'Hardboard Back 6mm', 6, 1220, 2440, 'Board Supplies Ltd', 'Sheets', 81.2, 1, 81.2, "
            "'US$')",
            "('Boards ', 'Maple Edge Lumber', 25, 150, 2400, 'Board Supplies Ltd', 'Boards', 48, 1, 48, 'US$')"};
        for (const char* values : materials)
            ASSERT_TRUE(create.exec(QStringLiteral("insert into materials values ") + values));
    }
    // Runs after the test body has returned, when its queries and database handles are gone. Qt
    // wants no open handle on a connection being removed, and the name must be free before the
    // next SetUp adds it again.
    void TearDown() override { QSqlDatabase::removeDatabase("paging"); }

    // Runs the statement on the fixture's connection. A failing statement marks the test as failed
    // and prints the SQL, but the query is still returned and the test goes on. The loops ask for
    // a new query for every preview, so each one starts with an unread result.
    QSqlQuery query(const QString& sql)
    {
        QSqlQuery q(QSqlDatabase::database("paging"));
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        return q;
    }

    // Selects all 62 rows with the captions as field names, for example c3 as "Part Width". The
    // double quotes are needed because captions contain spaces and a hyphen.
    QString cutListSql()
    {
        QStringList select;
        for (size_t c = 0; c < kCutListColumns.size(); ++c)
            select << QStringLiteral("c%1 as \"%2\"").arg(c).arg(QLatin1String(kCutListColumns[c].first));
        return "select " + select.join(", ") + " from parts";
    }

    // Saves the preview as PDF through File > Save; the file written.
    QString save(report_visualizer& preview, const QString& chosen)
    {
        // Answers the file question with the chosen name and ignores what the dialog would
        // propose. The lambda holds the name by reference, which works because the answers end
        // with this function.
        reporting::ScopedReportDialogAnswers answers(
            {[&](QWidget*, reporting::SaveFileKind, const QString&) { return chosen; }, {}, {}});
        preview.on_save_action();
        // The path is worked out from the chosen name and says nothing about success; callers
        // check the last message before they read the file.
        return withPdf(chosen);
    }
    // Compares case-sensitively, unlike the saving code, which accepts "kept.PDF" as it is. Names
    // passed to save() should therefore have no extension or a lower-case one.
    static QString withPdf(const QString& name) { return name.endsWith(".pdf") ? name : name + ".pdf"; }

    // The last message shown; a failure (not a read past the end) when there was none.
    platform::MessageRequest lastBox() const
    {
        if (boxes.empty())
        {
            ADD_FAILURE() << "no message was shown";
            return {};
        }
        return boxes.back();
    }

    // Messages pile up over the whole test, in the order shown. The list is declared before the
    // presenter so that it is destroyed after it, and the callback can't write into a dead vector.
    std::vector<platform::MessageRequest> boxes;
    // Stands in for the message boxes: each request is recorded and answered with Ok, so no modal
    // box waits for a click.
    platform::ScopedMessagePresenter presenter{[this](const platform::MessageRequest& request)
                                               {
                                                   boxes.push_back(request);
                                                   return platform::Ok;
                                               }};
};
} // namespace

// For each paper the preview's page plan is taken first, then the PDF is written and its text read
// back. Page by page the test checks captions, then part by part that no cell has been separated
// from its part name.
TEST_F(ReportPaging, ALongWideCutListKeepsItsCaptionsAndPartNamesOnEveryPage)
{
    // The placeholder %PAGE% becomes the page number, so the footer reads "Page 1", "Page 2" and
    // so on, which the page loop looks for.
    BandTexts bands({"Cut list", "", ""}, {"", "Page %PAGE%", ""});
    QTemporaryDir dir;
    struct Paper
    {
        const char* size;
        const char* orientation;
    };
    const Paper papers[] = {{"A4", "Portrait"}, {"A4", "Landscape"}, {"Letter", "Portrait"}, {"Letter", "Landscape"}};
    for (const Paper& paper : papers)
    {
        const std::string name = std::string(paper.size) + " " + paper.orientation;
        QSqlQuery q = query(cutListSql());
        report_visualizer preview(report_visualizer::PartsList, &q, true, "", "", nullptr, {});
        action(&preview, paper.size)->trigger();
        action(&preview, paper.orientation)->trigger();
        // The container rows hold nothing to cut: caption row and sixty parts.
        ASSERT_EQ(preview.table()->rowCount(), 61) << name;
        // Read after paper and orientation are set, since both decide where pages end. It is kept
        // as a copy, to be compared with the number of pages in the saved file.
        const auto markers = preview.printView()->previewPlan();
        // These pictures are for people to look at; nothing is asserted on them, and two of the
        // four combinations are enough.
        if (name == "Letter Landscape" || name == "A4 Portrait")
        {
            // The preview as the user sees it, with the red page markers where the pages end.
            preview.setWindowState(Qt::WindowNoState);
            // The window state is cleared first so that this size applies instead of a maximised
            // one.
            preview.resize(1280, 800);
            preview.show();
            // Layout has to settle before the scroll below can reach the right place, and the
            // scrolled view needs another round of events before it is grabbed.
            QApplication::processEvents();
            // Where the first page ends, across and down.
            preview.printView()->scrollTo(preview.table()->model()->index(60, 19));
            QApplication::processEvents();
            preview.grab().save(reporttest::pictureFolder() + "/preview-" +
                                QString::fromStdString(name).replace(' ', '-') + ".png");
            preview.hide();
        }

        const QString pdf = save(preview, dir.filePath(QString::fromStdString(name).replace(' ', '-')));
        ASSERT_FALSE(boxes.empty());
        ASSERT_EQ(lastBox().title, "Save succeeded") << name;
        const QStringList pages = reporttest::pdfPageTexts(pdf);
        // With a single page, the checks for repeated captions and names would prove nothing, so
        // the test stops here.
        ASSERT_GT(pages.size(), 1) << name;
        // The preview's markers split as the printed pages do.
        EXPECT_EQ(markers.pageCount(), pages.size()) << name;
        // Row 0 holds the captions, so row 60 is the sixtieth part. It must still be filled after
        // saving.
        EXPECT_FALSE(preview.table()->item(60, 3)->text().isEmpty());

        // Every page: its page number, the key captions, and the caption of every column it holds.
        for (int p = 0; p < pages.size(); ++p)
        {
            const QString& text = pages.at(p);
            EXPECT_TRUE(text.contains(QStringLiteral("Page %1").arg(p + 1))) << name << " page " << p + 1;
            // These belong to the key columns repeated on every page. The search is
            // case-sensitive, so the "assembly" in "Sub-assembly" can't pass for "Assembly".
            for (const char* key : {"#", "Assembly", "Part Name"})
                EXPECT_TRUE(text.contains(QLatin1String(key))) << name << " page " << p + 1 << " " << key;
            for (const auto& [caption, tag] : kCutListColumns)
            {
                // A column counts as present when one of its cells is, for instance "PW07" for
                // Part Width. Columns may be spread over several pages, so a caption is demanded
                // only where its cells stand.
                if (text.contains(QRegularExpression(QStringLiteral("\\b%1\\d\\d").arg(QLatin1String(tag)))))
                {
                    EXPECT_TRUE(text.contains(QLatin1String(caption)))
                        << name << " page " << p + 1 << " lacks " << caption;
                }
            }
            EXPECT_FALSE(text.contains("Container")) << name;
        }
        // Every cell of every part stands on a line with the part's name.
        for (int part = 1; part <= 60; ++part)
        {
            const QString partName = cellText("Part", part);
            for (const auto& column : kCutListColumns)
            {
                // For part 7 and Surface B, some line must hold both "SB07-Birch-Ply" and
                // "Part07". This works on pages with the later columns only because the part name
                // is printed there again, and it fails if a cell is cut or wrapped.
                const QString cell = cellText(column.second, part);
                bool found = false;
                for (const QString& page : pages)
                    for (const QString& line : page.split('\n'))
                        found = found || (line.contains(cell) && line.contains(partName));
                EXPECT_TRUE(found) << name << ": " << cell.toStdString() << " not beside "
                                   << partName.toStdString();
            }
        }
        // QFile::copy refuses to overwrite, so a file left by an earlier run has to go first.
        QFile::remove(reporttest::pictureFolder() + "/" + QFileInfo(pdf).fileName());
        QFile::copy(pdf, reporttest::pictureFolder() + "/" + QFileInfo(pdf).fileName());
        for (int page : {1, int(pages.size())})
            reporttest::pdfPageToPng(pdf, page,
                                     reporttest::pictureFolder() + "/cutlist-" +
                                         QString::fromStdString(name).replace(' ', '-'));
    }
}

TEST_F(ReportPaging, APurchaseListPrintsEachMaterialWithItsCostOnOneLine)
{
    BandTexts bands({"Purchase list", "", ""}, {"", "Page %PAGE%", ""});
    QTemporaryDir dir;
    // The default page (Letter, landscape), and A4 standing.
    for (const char* orientation : {"Landscape", "Portrait"})
    {
        QSqlQuery q = query(R"(select type as "Material type", name as "Material name", thickness as "Thickness",
            width as "Width", length as "Length", supplier as "Supplier", units as "Units",
            cost as "Cost per unit", quantity as "Quantity", total as "Total cost", currency as "Currency"
            from materials)");
        // "Total cost" is the alias of the column to add up, and the next text introduces the sum.
        // The alias in the query and this argument have to stay the same.
        report_visualizer preview(report_visualizer::PurchaseList, &q, false, "Total cost",
                                  "Total project material cost: ", nullptr, {});
        action(&preview, QString::fromLatin1(orientation) == "Portrait" ? "A4" : "Letter")->trigger();
        action(&preview, orientation)->trigger();
        const QString pdf = save(preview, dir.filePath(QStringLiteral("purchase-%1").arg(orientation)));
        ASSERT_EQ(lastBox().title, "Save succeeded");
        EXPECT_EQ(reporttest::pdfPageCount(pdf), 1) << orientation;
        const QStringList lines = reporttest::pdfText(pdf).split('\n');
        // Gives the first line containing the text, or an empty string when there is none. An
        // empty line contains no caption or price, so a missing row fails the checks that follow.
        auto lineWith = [&](const QString& text)
        {
            for (const QString& line : lines)
                if (line.contains(text))
                    return line;
            return QString();
        };
        // The first line with "Material name" is the caption row; all captions must share it, so a
        // caption wrapped onto a second line fails.
        const QString captions = lineWith("Material name");
        for (const char* caption : {"Material type", "Cost per unit", "Quantity", "Total cost", "Currency"})
            EXPECT_TRUE(captions.contains(QLatin1String(caption))) << orientation << " " << caption;
        struct Row
        {
            const char* name;
            const char* cost;
            const char* total;
        };
        // Money with two decimals in every row and the total.
        for (const Row& row : {Row{"Baltic Birch 18mm", "68.50", "137.00"}, Row{"Oak Veneer MDF 19mm", "70.00", "70.00"},
                               Row{"Hardboard Back 6mm", "81.20", "81.20"}, Row{"Maple Edge Lumber", "48.00", "48.00"}})
        {
            const QString line = lineWith(QLatin1String(row.name));
            EXPECT_TRUE(line.contains(QLatin1String(row.cost)) && line.contains(QLatin1String(row.total)) &&
                        line.contains("US$"))
                << orientation << ": " << line.toStdString();
        }
        EXPECT_FALSE(lineWith("Total project material cost: 336.20").isEmpty()) << orientation;

        // The preview's page edge stands past the last column, as the page holds them all: the total's
        // column, shown as wide as its summary line, prints narrower.
        table_print_view* view = preview.printView();
        view->setShowPageMarkers(true);
        preview.setWindowState(Qt::WindowNoState);
        preview.resize(1600, 800);
        preview.show();
        QApplication::processEvents();
        // Painted straight into an image of the screen's format: no conversion afterwards.
        QImage shown(view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        // The image has the viewport's size, so an x in it can be compared directly with the
        // column positions the view reports.
        shown.fill(Qt::white);
        view->viewport()->render(&shown);
        int edge = -1;
        // Walks along the middle row from the left to the first pure red pixel, the page marker.
        // The edge stays -1 when no marker lies in the visible width, and then there is no
        // position to compare.
        for (int x = 0; x < shown.width() && edge < 0; ++x)
            if (shown.pixelColor(x, shown.height() / 2) == QColor(Qt::red))
                edge = x;
        const int last = view->model()->columnCount() - 1;
        // The right end of the last column in viewport coordinates. The comparison allows the
        // marker to stand up to two pixels further left.
        const int tableRight = view->columnViewportPosition(last) + view->columnWidth(last);
        if (edge >= 0)
        {
            EXPECT_GE(edge, tableRight - 2) << orientation;
        }
        preview.hide();
        QFile::remove(reporttest::pictureFolder() + "/" + QFileInfo(pdf).fileName());
        QFile::copy(pdf, reporttest::pictureFolder() + "/" + QFileInfo(pdf).fileName());
        reporttest::pdfPageToPng(pdf, 1, reporttest::pictureFolder() + "/purchase-" + orientation);
    }
}

// One preview is saved three times: "parts1s" becomes "parts1s.pdf", while "kept.PDF" and
// "plain.pdf" keep their names because the extension is recognised in either case. A blank name is
// returned unchanged, without a suffix.
TEST_F(ReportPaging, SaveAddsThePdfExtensionOnlyWhereItIsMissing)
{
    QTemporaryDir dir;
    QSqlQuery q = query(R"(select name as "Material name" from materials)");
    report_visualizer preview(report_visualizer::PurchaseList, &q, false, "", "", nullptr, {});
    for (const char* chosen : {"parts1s", "kept.PDF", "plain.pdf"})
    {
        const QString path = dir.filePath(QLatin1String(chosen));
        reporting::ScopedReportDialogAnswers answers(
            {[&](QWidget*, reporting::SaveFileKind, const QString&) { return path; }, {}, {}});
        preview.on_save_action();
        EXPECT_EQ(lastBox().title, "Save succeeded");
    }
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("parts1s.pdf")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("parts1s")));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("kept.PDF")));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("plain.pdf")));
    EXPECT_EQ(reporting::withPdfSuffix("  "), "  ");
}

// The user's steps: an imperial cut list (sizes and material names with inch marks), 12 pt bold chosen
// in the preview, saved as PDF on every paper. The text is never set below the legible size: where the
// columns do not fit at it, they go onto further pages, each with the key columns.
TEST_F(ReportPaging, TwelvePointBoldStaysReadableAndSplitsTheColumnsWithTheKeysRepeated)
{
    BandTexts bands({"Cut list", "", ""}, {"", "Page %PAGE%", ""});
    // These options are shared through the settings singleton, and the change must come before a
    // preview is built. The old values are read first so that they can be restored.
    CReportPreviewOptions* options = CReportSettings::getInstance()->getPartsListSettings()->getPreviewOptions();
    ASSERT_NE(options, nullptr);
    const bool bold = options->isBold();
    const int size = options->getFontSize();
    options->setBold(true);
    options->setFontSize(12);
    // Puts the font back when the test ends, including when a fatal assertion returns early;
    // otherwise later tests would print in 12 pt bold.
    struct Restore
    {
        CReportPreviewOptions* options;
        bool bold;
        int size;
        ~Restore()
        {
            options->setBold(bold);
            options->setFontSize(size);
        }
    } restore{options, bold, size};

    QSqlDatabase db = QSqlDatabase::database("paging");
    QSqlQuery create(db);
    QStringList columns;
    for (size_t c = 0; c < kCutListColumns.size(); ++c)
        columns << QStringLiteral("c%1 text").arg(c);
    ASSERT_TRUE(create.exec("create table imperial (" + columns.join(", ") + ")"));
    for (int part = 1; part <= 24; ++part)
    {
        QStringList values;
        for (const auto& [caption, tag] : kCutListColumns)
        {
            const QString t = QLatin1String(tag);
            QString value = cellText(tag, part);
            // The extra text follows the unique cell text, as in "CL07 23 1/2"", so searching for
            // "CL07" still finds the cell. The fractions and inch marks become words of their own,
            // whose height is checked below.
            if (t == "PL" || t == "CL")
                value = QStringLiteral("%1 23 1/2\"").arg(value);
            else if (t == "MN")
                value = QStringLiteral("%1 White Melamine 3/4\" 49 x 97\"").arg(value);
            // Doubling an apostrophe keeps it inside the SQL literal; inch marks need no such
            // treatment between single quotes.
            values << "'" + QString(value).replace('\'', "''") + "'";
        }
        ASSERT_TRUE(create.exec("insert into imperial values (" + values.join(", ") + ")"));
    }
    QStringList select;
    for (size_t c = 0; c < kCutListColumns.size(); ++c)
        select << QStringLiteral("c%1 as \"%2\"").arg(c).arg(QLatin1String(kCutListColumns[c].first));

    QTemporaryDir dir;
    for (const char* paper : {"Letter", "A4"})
        for (const char* orientation : {"Landscape", "Portrait"})
        {
            const std::string name = std::string(paper) + " " + orientation;
            QSqlQuery q = query("select " + select.join(", ") + " from imperial");
            report_visualizer preview(report_visualizer::PartsList, &q, true, "", "", nullptr, {});
            action(&preview, paper)->trigger();
            action(&preview, orientation)->trigger();
            const auto plan = preview.printView()->previewPlan();
            const QString pdf = save(preview, dir.filePath(QString::fromStdString(name).replace(' ', '-')));
            ASSERT_EQ(lastBox().title, "Save succeeded") << name;
            const int pages = reporttest::pdfPageCount(pdf);
            EXPECT_EQ(plan.pageCount(), pages) << name;
            EXPECT_GT(plan.columnPages.size(), 1u) << name << ": the columns are split, not shrunk further";
            // The scale is applied to the chosen 12 pt: a scale of 0.75 would print at 9 pt. The
            // tiny allowance absorbs floating-point rounding when the plan lands exactly on the
            // legible size.
            EXPECT_GE(12.0 * plan.scale, table_print_view::kLegiblePointSize - 1e-9) << name;
            // Every word of the table, inch fractions included, in one size: 12 pt at the plan's scale (a
            // DejaVu word box is 1.16 times the point size high), never below the legible size.
            const QStringList texts = reporttest::pdfPageTexts(pdf);
            for (int page = 1; page <= pages; ++page)
            {
                // PDF pages count from 1 and the list from 0. Should the list be shorter, value()
                // yields an empty text and the key checks fail instead of reading past the end.
                const QString& text = texts.value(page - 1);
                for (const char* key : {"#", "Assembly", "Part Name"})
                    EXPECT_TRUE(text.contains(QLatin1String(key))) << name << " page " << page << " " << key;
                for (const reporttest::PdfWord& word : reporttest::pdfWords(pdf, page))
                {
                    // Band words are recognised by their text alone, so the "Cut" in captions such
                    // as "Cut Width" is passed over too.
                    if (word.text == "Cut" || word.text == "list" || word.text == "Page" ||
                        word.text == QString::number(page))
                        continue; // the bands, in the painter's own font
                    // At a scale of 0.75 the expected height would be 12 × 0.75 × 1.164 = 10.476,
                    // give or take 0.3. One cell shrunk on its own to fit its column would fall
                    // outside that.
                    EXPECT_NEAR(word.height, 12.0 * plan.scale * 1.164, 0.3)
                        << name << " page " << page << ": " << word.text.toStdString();
                }
            }
            // Every cell of every part stands on a line with the part's name.
            for (int part = 1; part <= 24; ++part)
                for (const char* tag : {"MN", "CL", "SB", "No"})
                {
                    bool found = false;
                    for (const QString& page : texts)
                        for (const QString& line : page.split('\n'))
                            found = found || (line.contains(cellText(tag, part)) && line.contains(cellText("Part", part)));
                    EXPECT_TRUE(found) << name << ": " << cellText(tag, part).toStdString();
                }
            // The prefix keeps these copies apart from those of the first cut list test, which
            // uses the same paper names.
            QFile::remove(reporttest::pictureFolder() + "/12pt-" + QFileInfo(pdf).fileName());
            QFile::copy(pdf, reporttest::pictureFolder() + "/12pt-" + QFileInfo(pdf).fileName());
            for (int page : {1, 2})
                reporttest::pdfPageToPng(pdf, page,
                                         reporttest::pictureFolder() + "/cutlist-12pt-" +
                                             QString::fromStdString(name).replace(' ', '-'));
        }
}
