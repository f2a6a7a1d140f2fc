// The header and footer template dialog.
#include "reporting/ui/report_customization_dialog.h"

#include "reporting/data/CReportSettings.h"
#include "reporting/ui/ReportPrinting.h"
#include "reporting/ui/table_print_view.h"

#include "appcore/CApplicationSettings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace reporting
{
namespace
{
// Edits the header and footer templates with a live preview. Each edit in one of the six boxes
// goes straight into the shared CReportSettings, after which the preview repaints through print.
// The constructor keeps copies of the earlier texts. Apply saves the settings to file, while
// Cancel, or ending the dialog without Apply, puts the copies back.
constexpr int kLetter = QPageSize::Letter;
constexpr int kLandscape = 1;

// Lays out one band with its three boxes in the order left, center, right. The labels have no
// parent here; they get one when the returned row is added to the dialog's layout.
QHBoxLayout* bandRow(const QString& title, QComboBox* const (&boxes)[3])
{
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Left:")), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Center:")), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Right:")), 0, 2);
    for (int i = 0; i < 3; ++i)
        grid->addWidget(boxes[i], 1, i);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(title));
    row->addSpacing(10);
    row->addLayout(grid);
    return row;
}
} // namespace

// The suggestions offered in each box. markTemplateBox looks for two of these placeholders by
// their exact spelling, so the two functions must be changed together.
QStringList report_customization_dialog::templateEntries()
{
    return {QStringLiteral("Project: %PROJECT%"),   QStringLiteral("Assembly: %ASSEMBLY%"),
            QStringLiteral("Customer: %CUSTOMER%"), QStringLiteral("Company: %COMPANY%"),
            QStringLiteral("Name: %NAME%"),         QStringLiteral("Date: %DATE%"),
            QStringLiteral("Page: %PAGE%"),         QStringLiteral("Views: %VIEWS%")};
}

// Marks a box yellow when its text holds a placeholder that shows only in image reports, as
// "Views: %VIEWS%" does, and clears the mark for other texts. A box that isn't editable has no
// line edit and is skipped.
void report_customization_dialog::markTemplateBox(QComboBox* box)
{
    QLineEdit* edit = box->lineEdit();
    if (!edit)
        return;
    const QString text = box->currentText();
    if (text.contains(QLatin1String("%ASSEMBLY%")) || text.contains(QLatin1String("%VIEWS%")))
    {
        edit->setStyleSheet(QStringLiteral("QLineEdit {background-color: yellow}"));
        edit->setToolTip(QStringLiteral("Visible only for image reports."));
    }
    else
    {
        edit->setStyleSheet(QString());
        edit->setToolTip(QString());
    }
}

report_customization_dialog::report_customization_dialog(QWidget* parent)
    : CHelpDialog(QStringLiteral("customizetemplate.html"), parent)
{
    for (QComboBox*& box : m_headerBoxes)
        box = new QComboBox(this);
    for (QComboBox*& box : m_footerBoxes)
        box = new QComboBox(this);
    m_applyButton = new QPushButton(QStringLiteral("Apply"), this);
    m_cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    m_zoomInButton = new QPushButton(QStringLiteral("Zoom In"), this);
    m_zoomOutButton = new QPushButton(QStringLiteral("Zoom Out"), this);

    // The preview widget uses this printer but does not own it, so the destructor deletes it.
    m_printer = new QPrinter(QPrinter::ScreenResolution);
    setReportPage(m_printer, kLetter, kLandscape);
    setReportPageMargins(m_printer);
    m_preview = new QPrintPreviewWidget(m_printer, this);

    CReportSettings* settings = CReportSettings::getInstance();
    // These copies must be taken before an edit can reach the settings, as restoreTexts has
    // nothing else to go back to.
    m_savedHeader = settings->headerTexts();
    m_savedFooter = settings->footerTexts();
    for (int i = 0; i < 3; ++i)
    {
        for (QComboBox* box : {m_headerBoxes[i], m_footerBoxes[i]})
        {
            box->addItems(templateEntries());
            box->setEditable(true);
            box->setFixedSize(150, 20);
        }
        // Filling the list selects its first entry, so the text is always set, if need be to
        // nothing. With only two stored texts the third box starts empty.
        m_headerBoxes[i]->setEditText(i < m_savedHeader.size() ? m_savedHeader.at(i) : QString());
        m_footerBoxes[i]->setEditText(i < m_savedFooter.size() ? m_savedFooter.at(i) : QString());
        markTemplateBox(m_headerBoxes[i]);
        markTemplateBox(m_footerBoxes[i]);
    }

    connect(m_cancelButton, &QPushButton::clicked, this, &report_customization_dialog::on_close);
    connect(m_applyButton, &QPushButton::clicked, this, &report_customization_dialog::on_ok);
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this, &report_customization_dialog::print);
    connect(m_zoomInButton, &QPushButton::clicked, m_preview, [this] { m_preview->zoomIn(); });
    connect(m_zoomOutButton, &QPushButton::clicked, m_preview, [this] { m_preview->zoomOut(); });
    // Connected only after the boxes have their texts. Earlier, the first setEditText would have
    // run on_refresh and written the boxes not yet filled into the settings.
    for (QComboBox* box : {m_headerBoxes[0], m_headerBoxes[1], m_headerBoxes[2], m_footerBoxes[0],
                           m_footerBoxes[1], m_footerBoxes[2]})
        connect(box, &QComboBox::editTextChanged, this, &report_customization_dialog::on_refresh);

    auto* layout = new QVBoxLayout(this);
    m_preview->setFixedSize(500, 400);
    layout->addWidget(m_preview, 0, Qt::AlignHCenter);
    layout->addSpacing(10);
    layout->addLayout(bandRow(QStringLiteral("Header"), m_headerBoxes));
    layout->addLayout(bandRow(QStringLiteral("Footer"), m_footerBoxes));
    layout->addSpacing(10);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_zoomInButton);
    buttons->addWidget(m_zoomOutButton);
    buttons->addSpacing(10);
    buttons->addWidget(m_applyButton);
    buttons->addWidget(m_cancelButton);
    layout->addLayout(buttons);
    setWindowTitle(QStringLiteral("Customize Template"));
}

report_customization_dialog::~report_customization_dialog()
{
    // The preview goes first because it still refers to the printer. Left to the parent's cleanup,
    // it would outlive it.
    delete m_preview;
    delete m_printer;
}

// Rebuilds both lists from the boxes with three entries each. Blank texts are kept, since the
// position in the list is the place on the page: an empty left box must not move the center text
// to the left.
void report_customization_dialog::applyTemplateTexts()
{
    CReportSettings* settings = CReportSettings::getInstance();
    settings->headerTexts().clear();
    settings->footerTexts().clear();
    for (int i = 0; i < 3; ++i)
    {
        settings->headerTexts().append(m_headerBoxes[i]->currentText());
        settings->footerTexts().append(m_footerBoxes[i]->currentText());
    }
    for (int i = 0; i < 3; ++i)
    {
        markTemplateBox(m_headerBoxes[i]);
        markTemplateBox(m_footerBoxes[i]);
    }
}

void report_customization_dialog::on_refresh()
{
    applyTemplateTexts();
    m_preview->updatePreview();
}

void report_customization_dialog::on_ok()
{
    // Must be set before close, which ends in done; there an unset flag would bring the old texts
    // back. The edits are already in the settings, so they only need saving to file.
    m_applied = true;
    CReportSettings::getInstance()->save(getReportSettingsFilePath());
    close();
}

void report_customization_dialog::on_close()
{
    restoreTexts();
    close();
}

void report_customization_dialog::restoreTexts()
{
    CReportSettings* settings = CReportSettings::getInstance();
    settings->headerTexts() = m_savedHeader;
    settings->footerTexts() = m_savedFooter;
}

// Also covers the ways out that skip the Cancel button, such as the Escape key. After Cancel the
// texts are restored a second time, which changes nothing.
void report_customization_dialog::done(int result)
{
    if (!m_applied)
        restoreTexts();
    CHelpDialog::done(result);
}

// Paints a sample page with only the header and footer. No texts are passed in, so the edits must
// be in the settings before the preview is updated, as on_refresh sees to.
void report_customization_dialog::print(QPrinter* printer)
{
    QPainter painter(printer);
    table_print_view view;
    QRectF page = printer->pageRect(QPrinter::DevicePixel);
    view.drawHeaderFooter(page, &painter, true, true, 1, true);
    painter.end();
}
} // namespace reporting
