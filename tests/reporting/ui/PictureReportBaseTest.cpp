// The picture report base on its own: the page loop lays cells out row by row over as many pages as
// the pictures need, and the outputs refuse an empty report or a blank file name.
#include "ReportPdf.h"

#include "reporting/ui/ReportDialogs.h"
#include "reporting/ui/images_report_dialog_base.h"

#include "platform/UserMessages.h"

#include <QComboBox>
#include <QPainter>
#include <QPrinter>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace
{
// Runs the page loop of a picture report with a kind that paints only captions, so layout,
// refusals and messages are checked without a rendering engine. CountingReport hands the base its
// picture count and grid through collectImages and records what paintCell receives. Recorder
// collects the message boxes, and ScopedReportDialogAnswers replies in place of the save, print
// and preview dialogs. A test sets the public fields first and then calls an output, because the
// fields are read while the output runs.
struct Cell
{
    int index, column, row;
    int width, height;
};

// A kind with a number of pictures and a grid, recording the cells it is asked to paint.
class CountingReport : public reporting::images_report_dialog_base
{
  public:
    int pictures = 0;
    int columns = 1;
    int rows = 1;
    // Zero-based indices noted as missing after their cell is painted. The frame and caption are
    // still drawn, so a failing picture still gets its place on the page.
    std::set<int> failing;
    std::vector<Cell> cells;
    // Overwritten by each paintCell, so after a run it holds the area passed with the last cell.
    QRectF area;

    CountingReport()
    {
        // The loop needs a container; its object is handed through and never used here.
        static char placeholder;
        m_containerBox->addItem("Project ");
        // Stored under 0 to match the combo box entry above. The address points at a char, not an
        // Object, so code in this class may pass it on but must not read through it.
        sceneObjects.insert(0, reinterpret_cast<Object*>(&placeholder));
        m_containerBox->setCurrentIndex(0);
    }

  protected:
    // Refills the list with 0 to pictures - 1, so 3 pictures give 0, 1, 2 and none give an empty
    // list. A null out pointer is skipped, which lets a caller ask for some of the values.
    void collectImages(QList<int>& images, int* count, int* c, int* r) override
    {
        images.clear();
        for (int i = 0; i < pictures; ++i)
            images << i;
        if (count)
            *count = pictures;
        if (c)
            *c = columns;
        if (r)
            *r = rows;
    }
    void paintCell(QPainter* painter, Object*, const QList<int>&, int index, int column, int row, int width,
                   int height, const QRectF& cellArea) override
    {
        // Recorded before anything is drawn, so cells keeps the order in which the base asks for
        // them.
        cells.push_back({index, column, row, width, height});
        area = cellArea;
        const QString caption = QStringLiteral("cell %1").arg(index + 1);
        paintCellFrame(painter, caption, column, row, width, height, cellArea);
        if (failing.count(index))
            notePictureMissing(index, caption);
    }
};

struct Recorder
{
    // Declared before the presenter, whose lambda writes here: it is built first and destroyed
    // last, so the lambda has a live vector for as long as the presenter exists.
    std::vector<platform::MessageRequest> boxes;
    platform::ScopedMessagePresenter presenter{[this](const platform::MessageRequest& request)
                                               {
                                                   boxes.push_back(request);
                                                   return platform::Ok;
                                               }};
};
} // namespace

TEST(PictureReportBase, CellsRunRowByRowOverAsManyPagesAsNeeded)
{
    struct Case
    {
        int pictures, columns, rows, pages;
    };
    // Pages are pictures divided by cells per page, rounded up: 7 on a 2x2 grid need 2, 36 fill a
    // 6x6 page exactly, and a 37th starts a second one.
    const Case cases[] = {{1, 1, 1, 1}, {3, 1, 1, 3},  {3, 2, 1, 2},
                          {7, 2, 2, 2}, {36, 6, 6, 1}, {37, 6, 6, 2}};
    QTemporaryDir dir;
    Recorder recorder;
    for (const Case& c : cases)
    {
        // A new report for each case, so cells starts empty and its size can be compared with the
        // picture count.
        CountingReport report;
        report.pictures = c.pictures;
        report.columns = c.columns;
        report.rows = c.rows;
        const QString pdf =
            dir.filePath(QStringLiteral("cells-%1-%2x%3.pdf").arg(c.pictures).arg(c.columns).arg(c.rows));
        reporting::ScopedReportDialogAnswers answers(
            {[&](QWidget*, reporting::SaveFileKind, const QString&) { return pdf; }, {}, {}});
        report.on_generate_click();
        ASSERT_EQ(recorder.boxes.back().title, "Save succeeded");
        EXPECT_EQ(reporttest::pdfPageCount(pdf), c.pages) << pdf.toStdString();
        ASSERT_EQ(int(report.cells.size()), c.pictures);
        for (int i = 0; i < c.pictures; ++i)
        {
            // Position within the page. With 7 pictures on 2x2, index 6 gives 6 % 4 = 2, which is
            // column 0, row 1 of the second page.
            const int onPage = i % (c.columns * c.rows);
            EXPECT_EQ(report.cells[i].column, onPage % c.columns);
            EXPECT_EQ(report.cells[i].row, onPage / c.columns);
        }
        // Cells never overlap: the grid fits the work area, the remainder stays unused.
        EXPECT_LE(report.cells[0].width * c.columns, report.area.width());
        EXPECT_LE(report.cells[0].height * c.rows, report.area.height());
        // The last caption must be found on the last page: for 37 pictures that is "cell 37" on
        // page 2.
        EXPECT_TRUE(reporttest::pdfText(pdf, c.pages).contains(QStringLiteral("cell %1").arg(c.pictures)));
    }
}

TEST(PictureReportBase, NothingToPictureOrABlankNameWritesNothing)
{
    Recorder recorder;
    CountingReport report;
    bool asked = false;
    // The save and print answers set the flag, so it shows whether the report got as far as
    // asking. The save answer is three blanks, the print answer a refusal.
    reporting::ScopedReportDialogAnswers answers({[&](QWidget*, reporting::SaveFileKind, const QString&)
                                                  {
                                                      asked = true;
                                                      return QString("   ");
                                                  },
                                                  [&](QPrinter*, QWidget*)
                                                  {
                                                      asked = true;
                                                      return false;
                                                  },
                                                  {}});
    // pictures is still 0 here, so each output has to stop at the message before it opens its
    // dialog.
    for (auto output : {&CountingReport::on_generate_click, &CountingReport::on_print_click,
                        &CountingReport::on_preview_click})
    {
        (report.*output)();
        ASSERT_FALSE(recorder.boxes.empty());
        EXPECT_EQ(recorder.boxes.back().title, "Select items");
        EXPECT_EQ(recorder.boxes.back().text,
                  "Please select at least one item before generating the report.");
    }
    EXPECT_FALSE(asked);
    recorder.boxes.clear();
    report.pictures = 2;
    // Now there is something to picture, so the question is asked. The blank name then ends the
    // run like a cancelled dialog, with no message and no cell painted.
    report.on_generate_click();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(recorder.boxes.empty());
    EXPECT_TRUE(report.cells.empty());
}

TEST(PictureReportBase, PreviewTakesThePageFormatFromItsBox)
{
    Recorder recorder;
    CountingReport report;
    report.pictures = 1;
    // findChildren follows the order of the child tree, so index 1 depends on the order in which
    // the base creates its combo boxes.
    auto* format = report.findChildren<QComboBox*>().at(1);
    format->setCurrentText("A4");
    QSizeF paper;
    reporting::ScopedReportDialogAnswers answers(
        {{},
         {},
         [&](QPrinter* printer, QWidget*, const std::function<void(QPrinter*)>& paint)
         {
             paper = printer->pageLayout().fullRectPixels(printer->resolution()).size();
             QTemporaryDir dir;
             // Painting to a file needs no real printer. The folder goes when the lambda returns,
             // which is fine because nothing reads the file.
             printer->setOutputFileName(dir.filePath("preview.pdf"));
             paint(printer);
         }});
    report.on_preview_click();
    EXPECT_EQ(report.cells.size(), 1u);
    // A4 landscape.
    EXPECT_GT(paper.width(), paper.height());
    // A4 in inches, long side over short, is about 1.41. The tolerance covers rounding to whole
    // pixels.
    EXPECT_NEAR(paper.width() / paper.height(), 11.69 / 8.27, 0.02);
}

TEST(PictureReportBase, PicturesThatCouldNotBeMadeAreNamedAndNoSuccessIsClaimed)
{
    QTemporaryDir dir;
    Recorder recorder;
    CountingReport report;
    report.pictures = 3;
    report.failing = {0, 2};
    const QString pdf = dir.filePath("missing.pdf");
    reporting::ScopedReportDialogAnswers answers({[&](QWidget*, reporting::SaveFileKind, const QString&)
                                                  { return pdf; },
                                                  [&](QPrinter* printer, QWidget*)
                                                  {
                                                      // Sends the accepted print to a PDF, so that no job
                                                      // reaches a real printer.
                                                      printer->setOutputFormat(QPrinter::PdfFormat);
                                                      printer->setOutputFileName(dir.filePath("printed.pdf"));
                                                      return true;
                                                  },
                                                  {}});
    // Messages count from one: failing indices 0 and 2 are named as pictures 1 and 3, one to a
    // line.
    const QString named = "picture 1 (cell 1)\npicture 3 (cell 3)";
    report.on_generate_click();
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_EQ(recorder.boxes.back().title, "Save incomplete");
    EXPECT_TRUE(recorder.boxes.back().text.endsWith(named)) << recorder.boxes.back().text.toStdString();
    // The other pictures are still written.
    EXPECT_EQ(reporttest::pdfPageCount(pdf), 3);

    report.on_print_click();
    ASSERT_EQ(recorder.boxes.size(), 2u);
    EXPECT_EQ(recorder.boxes.back().title, "Print incomplete");
    EXPECT_TRUE(recorder.boxes.back().text.endsWith(named)) << recorder.boxes.back().text.toStdString();

    // Each run starts with a clean list.
    report.failing.clear();
    report.on_generate_click();
    EXPECT_EQ(recorder.boxes.back().title, "Save succeeded");
    // A print that succeeds shows no box. The save just before it made the third, and the count
    // has to stay at 3.
    report.on_print_click();
    EXPECT_EQ(recorder.boxes.size(), 3u);

    // Without a container to picture no cell is painted, and the report says so.
    CountingReport empty;
    empty.pictures = 2;
    // Only the combo box is emptied. The object stays in sceneObjects and pictures is 2, so it is
    // the missing choice that stops the cells.
    empty.containerBox()->clear();
    empty.on_generate_click();
    EXPECT_EQ(recorder.boxes.back().title, "Save incomplete");
    EXPECT_TRUE(recorder.boxes.back().text.contains("no container to display"));
    EXPECT_TRUE(empty.cells.empty());
}
