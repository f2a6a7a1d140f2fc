// The header and footer template dialog: boxes from the store, marking, the preview page, and
// Cancel or a plain close putting the texts back.
#include "ReportPdf.h"

#include "reporting/data/CReportSettings.h"
#include "reporting/ui/ReportPrinting.h"
#include "reporting/ui/report_customization_dialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using reporting::report_customization_dialog;

namespace
{
// Drives the dialog through its combo boxes and buttons and compares the results with the header
// and footer lists in the CReportSettings singleton, or with text read back from a printed PDF.
// Those lists outlive a test, so each test first creates a StoredBands, which copies them and puts
// them back in its destructor. After that come the starting texts and then the dialog, which is
// therefore destroyed before the lists are put back.
struct StoredBands
{
    QStringList header = CReportSettings::getInstance()->headerTexts();
    QStringList footer = CReportSettings::getInstance()->footerTexts();
    // Runs on a failed ASSERT too, since that returns from the test body, so changed texts do not
    // leak into the next test.
    ~StoredBands()
    {
        CReportSettings::getInstance()->headerTexts() = header;
        CReportSettings::getInstance()->footerTexts() = footer;
    }
};

// The tests address boxes by position in this list: 0 to 2 hold the header texts in order, and 3
// is the first box after them. A change in the order of the dialog's child widgets would break
// those indices.
QList<QComboBox*> boxes(report_customization_dialog& dialog)
{
    return dialog.findChildren<QComboBox*>();
}

// Compares the whole caption. If no button matches, nothing is clicked and no error is raised
// here; the caller's next expectation has to catch it.
void click(report_customization_dialog& dialog, const QString& text)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == text)
            button->click();
}
} // namespace

TEST(TemplateDialog, ShowsTheStoredTextsAndWritesThreePerBand)
{
    StoredBands restore;
    CReportSettings::getInstance()->headerTexts() = {"Left %PAGE%", "Middle"};
    // An empty list, so the three empty strings expected below show that missing texts are filled
    // up to three.
    CReportSettings::getInstance()->footerTexts() = {};
    report_customization_dialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Customize Template");
    const QList<QComboBox*> all = boxes(dialog);
    ASSERT_EQ(all.size(), 6);
    EXPECT_EQ(all[0]->count(), 8);
    EXPECT_EQ(all[0]->currentText(), "Left %PAGE%");
    EXPECT_EQ(all[1]->currentText(), "Middle");
    EXPECT_EQ(all[2]->currentText(), "");
    all[2]->setEditText("Right");
    EXPECT_EQ(CReportSettings::getInstance()->headerTexts(), QStringList({"Left %PAGE%", "Middle", "Right"}));
    EXPECT_EQ(CReportSettings::getInstance()->footerTexts(), QStringList({"", "", ""}));

    // A placeholder only picture reports fill turns the box yellow.
    all[3]->setCurrentIndex(7);
    EXPECT_EQ(all[3]->currentText(), "Views: %VIEWS%");
    EXPECT_EQ(all[3]->lineEdit()->toolTip(), "Visible only for image reports.");
    EXPECT_TRUE(all[3]->lineEdit()->styleSheet().contains("yellow"));
    // The word without its placeholder must clear the mark, so the mark follows %VIEWS% and not
    // the label around it.
    all[3]->setEditText("Views");
    EXPECT_TRUE(all[3]->lineEdit()->toolTip().isEmpty());
    EXPECT_TRUE(all[3]->lineEdit()->styleSheet().isEmpty());
}

TEST(TemplateDialog, CancelAndAPlainCloseRestoreTheTexts)
{
    StoredBands restore;
    CReportSettings::getInstance()->headerTexts() = {"a", "b", "c"};
    {
        report_customization_dialog dialog;
        boxes(dialog)[0]->setEditText("changed");
        click(dialog, "Cancel");
        // Checked while the dialog still exists, so the click itself must have restored the texts,
        // not the destructor.
        EXPECT_EQ(CReportSettings::getInstance()->headerTexts(), QStringList({"a", "b", "c"}));
    }
    {
        report_customization_dialog dialog;
        dialog.show();
        boxes(dialog)[1]->setEditText("changed");
        // QDialog takes this same path for Escape and for closing the visible window.
        dialog.reject();
        EXPECT_EQ(CReportSettings::getInstance()->headerTexts(), QStringList({"a", "b", "c"}));
    }
    {
        report_customization_dialog dialog;
        boxes(dialog)[2]->setEditText("kept");
        click(dialog, "Apply");
        // The counterpart of the two blocks above: they left a, b, c in place, and Apply keeps the
        // one edited text beside the two untouched ones.
        EXPECT_EQ(CReportSettings::getInstance()->headerTexts(), QStringList({"a", "b", "kept"}));
    }
}

TEST(TemplateDialog, PreviewPageShowsTheBandsExpandedForPageOne)
{
    StoredBands restore;
    CReportSettings::getInstance()->headerTexts() = {"Sheet %PAGE% of %PROJECT% here", "",
                                                     "Assembly: %ASSEMBLY%"};
    CReportSettings::getInstance()->footerTexts() = {"", "Page: %PAGE%", ""};
    report_customization_dialog dialog;
    QTemporaryDir dir;
    QPrinter printer(QPrinter::ScreenResolution);
    reporting::setReportPage(&printer, QPageSize::Letter, 1);
    reporting::setReportPageMargins(&printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("bands.pdf"));
    dialog.print(&printer);
    const QString text = reporttest::pdfText(dir.filePath("bands.pdf"));
    // The words on both sides of the placeholders show that they are replaced in place; %PROJECT%
    // becomes N/A.
    EXPECT_TRUE(text.contains("Sheet 1 of N/A here")) << text.toStdString();
    EXPECT_TRUE(text.contains("Assembly: N/A")) << text.toStdString();
    EXPECT_TRUE(text.contains("Page: 1")) << text.toStdString();
}
