// The optimised-layouts report window.
#include "reporting/ui/optimized_layouts_report_widget.h"

#include "codes/Units.h"
#include "reporting/ui/ReportDialogs.h"
#include "reporting/ui/ReportPrinting.h"

#include "commands/IController.h"
#include "cutting/layouts/CCuttingLayoutDialog.h"
#include "cutting/layouts/CuttingLayoutDrawingControl.h"
#include "cutting/run/CuttingLayoutResult.h"
#include "cutting/run/ModelLookup.h"
#include "dataaccess/IMaterial.h"
#include "geometryrules/MaterialUnits.h"
#include "lengthinputs/MixedFraction.h"
#include "materialtables/EnumerationTexts.h"
#include "model/CProject.h"
#include "model/IModel.h"
#include "platform/UserMessages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <array>
#include <utility>

namespace reporting
{
namespace
{
// Shows the optimiser's stock sheets one page at a time, each with a header table, a drawing and a
// parts table. A hidden CCuttingLayoutDialog keeps the full result; filterResult narrows it to the
// chosen materials, and page numbers count through the narrowed list. showCurrentPage builds the
// page for m_currentPage when first needed and keeps it in m_pageCache until a filter or the wire
// frame box changes. Saving, printing and previewing go through print, which moves m_currentPage
// over the range and then puts it back. The scroll area only borrows its page, so takeWidget comes
// before a page is replaced or deleted.
const QString kWhiteSheet =
    QStringLiteral("background-color:white; border-width: 1px; border-style: solid; border-color: white;");
// Serves both as the data of the two "All" entries and as their index in the combo boxes.
// filterResult compares it with currentIndex, so those entries must stay at index 4, behind four
// others.
constexpr int kAll = 4;

// Sets the wait cursor for the lifetime of the object, so an early return, as in print when the
// painter can't begin, also brings the arrow back.
struct WaitCursor
{
    QWidget* widget;
    explicit WaitCursor(QWidget* w) : widget(w) { widget->setCursor(Qt::WaitCursor); }
    ~WaitCursor() { widget->setCursor(Qt::ArrowCursor); }
};
} // namespace

optimized_layouts_report_widget::optimized_layouts_report_widget(QWidget* parent)
    : CHelpDialog(QStringLiteral("optimizedlayoutsreport.html"), parent)
{
    setWindowTitle(QStringLiteral("Optimized Layouts Report"));
    // The order matters. The filters get their initial index before the signals are connected, so
    // on_material_changed can't run while m_layoutDialog is still null, and the optimisation must
    // be done before resetPages asks for its sheets.
    createWidgets();
    connectWidgets();
    layoutWidgets();
    runOptimization();
    resetPages();
}

optimized_layouts_report_widget::~optimized_layouts_report_widget()
{
    // Takes the shown page back from the scroll area, which would otherwise own it. The cached
    // pages and the empty page are then deleted here, and here only.
    m_scrollArea->takeWidget();
    clearCache();
    delete m_emptyPage;
}

void optimized_layouts_report_widget::createWidgets()
{
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setFixedSize(620, 520);
    // Has no parent, so the destructor deletes it. It stands in as the current page until a sheet
    // has been drawn, which keeps pageWidget from returning null after construction.
    m_emptyPage = new report_page_viewer_widget(nullptr);
    m_pageWidget = m_emptyPage;
    m_nextButton = new QPushButton(QStringLiteral(">>"), this);
    m_previousButton = new QPushButton(QStringLiteral("<<"), this);
    m_printButton = new QPushButton(QStringLiteral("Print"), this);
    m_saveButton = new QPushButton(QStringLiteral("Save"), this);
    m_closeButton = new QPushButton(QStringLiteral("Close"), this);
    m_previewButton = new QPushButton(QStringLiteral("Preview"), this);
    m_pageLabel = new QLabel(this);
    m_wireFrameBox = new QCheckBox(QStringLiteral("Wire Frame"), this);
    m_groupFilter = new QComboBox(this);
    fillMaterialGroupCombo(m_groupFilter);
    m_groupFilter->addItem(QStringLiteral("All Material Groups"), kAll);
    m_groupFilter->setCurrentIndex(kAll);
    m_typeFilter = new QComboBox(this);
    fillMaterialTypeCombo(m_typeFilter);
    m_typeFilter->addItem(QStringLiteral("All Material Types"), kAll);
    m_typeFilter->setCurrentIndex(kAll);
}

void optimized_layouts_report_widget::connectWidgets()
{
    connect(m_nextButton, &QPushButton::clicked, this, &optimized_layouts_report_widget::on_next_click);
    connect(m_previousButton, &QPushButton::clicked, this,
            &optimized_layouts_report_widget::on_previous_click);
    connect(m_printButton, &QPushButton::clicked, this, &optimized_layouts_report_widget::on_print_click);
    connect(m_saveButton, &QPushButton::clicked, this, &optimized_layouts_report_widget::on_save_click);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_previewButton, &QPushButton::clicked, this, &optimized_layouts_report_widget::on_preview_click);
    connect(m_wireFrameBox, &QCheckBox::clicked, this, &optimized_layouts_report_widget::on_wirefame_click);
    connect(m_groupFilter, &QComboBox::currentIndexChanged, this,
            &optimized_layouts_report_widget::on_material_changed);
    connect(m_typeFilter, &QComboBox::currentIndexChanged, this,
            &optimized_layouts_report_widget::on_material_changed);
}

void optimized_layouts_report_widget::layoutWidgets()
{
    auto* rowOne = new QHBoxLayout;
    rowOne->addWidget(m_wireFrameBox);
    rowOne->addStretch();
    rowOne->addWidget(m_groupFilter);
    rowOne->addStretch();
    rowOne->addWidget(m_typeFilter);
    rowOne->addStretch();
    rowOne->addWidget(m_previousButton);
    rowOne->addWidget(m_pageLabel);
    rowOne->addWidget(m_nextButton);
    auto* rowTwo = new QHBoxLayout;
    rowTwo->addWidget(m_saveButton);
    rowTwo->addWidget(m_printButton);
    rowTwo->addStretch();
    rowTwo->addWidget(m_closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_previewButton, 0, Qt::AlignLeft);
    layout->addWidget(m_scrollArea, 3, Qt::AlignHCenter);
    layout->addLayout(rowOne);
    layout->setAlignment(rowOne, Qt::AlignRight);
    layout->addLayout(rowTwo);
    layout->setAlignment(rowTwo, Qt::AlignHCenter);
    setFixedSize(640, 640);
}

void optimized_layouts_report_widget::runOptimization()
{
    // The dialog's constructor optimises; its result is the report's.
    m_layoutDialog = std::make_unique<CCuttingLayoutDialog>(getController()->getModel(), nullptr, true);
    m_runProblems = m_layoutDialog->runReport();
}

void optimized_layouts_report_widget::showEvent(QShowEvent* event)
{
    CHelpDialog::showEvent(event);
    if (m_runProblems.isEmpty())
        return;
    // The message waits until the event loop runs again, so the window can appear before the
    // warning blocks it.
    QTimer::singleShot(0, this,
                       [this]
                       {
                           // Reading the text also empties it. If the window is shown twice before
                           // the timer fires, the second callback finds nothing to say.
                           const QString text = std::exchange(m_runProblems, QString());
                           if (!text.isEmpty())
                               platform::warning(this, windowTitle(), text);
                       });
}

// Returns the sheets that match both filters and, in kept, the index each had in the full result.
// With both filters on "All" the full result comes back and kept is left untouched, which
// showCurrentPage takes to mean that page and sheet numbers agree. If only one filter is on "All",
// its index 4 is passed on as it is. Without a model the result is empty.
CuttingLayoutResult optimized_layouts_report_widget::filterResult(std::vector<int>* kept) const
{
    const CuttingLayoutResult full = m_layoutDialog->getResult();
    const int type = m_typeFilter->currentIndex();
    const int group = m_groupFilter->currentIndex();
    if (type == kAll && group == kAll)
        return full;
    CuttingLayoutResult filtered;
    std::vector<int> indexes;
    IModel* model = getController()->getModel();
    if (model)
        CuttingLayoutResult::filterByMaterialWithIndexes(*model, full, filtered, type, group, indexes);
    if (kept)
        *kept = indexes;
    return filtered;
}

// Deletes the cached pages. The shown page may be one of them, so callers first take it out of the
// scroll area, and afterwards must show a page again, as m_pageWidget is not reset here.
void optimized_layouts_report_widget::clearCache()
{
    for (auto& [page, widget] : m_pageCache)
        delete widget;
    m_pageCache.clear();
}

// Goes back to the first page and counts the sheets anew. With no sheet or one sheet both buttons
// end up disabled; with more, only the next button is enabled.
void optimized_layouts_report_widget::resetPages()
{
    m_currentPage = 0;
    m_pageCount = filterResult(nullptr).sheetCount();
    m_previousButton->setEnabled(false);
    m_nextButton->setEnabled(m_pageCount > 1);
    showCurrentPage();
}

void optimized_layouts_report_widget::on_next_click()
{
    if (m_pageCount < 2)
        return;
    // True when this click leads to the last page: with 3 pages and index 1 showing, 3 equals 1 +
    // 2. The range is kept by disabling the button, so this test has to run before the index
    // moves.
    if (m_pageCount == m_currentPage + 2)
        m_nextButton->setEnabled(false);
    m_previousButton->setEnabled(true);
    ++m_currentPage;
    showCurrentPage();
}

void optimized_layouts_report_widget::on_previous_click()
{
    if (m_pageCount < 2)
        return;
    // Index 1 means the click leads to the first page, from which there is no way back.
    if (m_currentPage == 1)
        m_previousButton->setEnabled(false);
    m_nextButton->setEnabled(true);
    --m_currentPage;
    showCurrentPage();
}

QString optimized_layouts_report_widget::pageLabelText() const
{
    // The index counts from 0 and the label from 1, so index 0 of 3 sheets reads "1 of 3". An
    // empty result reads "0 of 0".
    return QStringLiteral("%1 of %2").arg(m_pageCount == 0 ? 0 : m_currentPage + 1).arg(m_pageCount);
}

// Puts the page for m_currentPage into the scroll area, from the cache or freshly built. If the
// index is not below the page count, as with an empty result, the area is emptied instead. The
// label is updated in both cases.
void optimized_layouts_report_widget::showCurrentPage()
{
    if (m_currentPage < m_pageCount)
    {
        const ReportRows header = buildHeaderTable();
        const ReportRows parts = buildPartsTable();
        if (!header.isEmpty() && !parts.isEmpty())
        {
            auto cached = m_pageCache.find(m_currentPage);
            if (cached == m_pageCache.end())
            {
                std::vector<int> kept;
                filterResult(&kept);
                m_layoutDialog->clearSheetView();
                m_layoutDialog->setWireframe(m_wireFrameBox->isChecked());
                // The hidden dialog numbers the sheets of the full result, so a filtered page has
                // to be translated. If sheets 2 and 5 were kept, page 1 shows sheet 5. Without a
                // filter the list is empty and the page number is used directly.
                const int sheet =
                    int(kept.size()) > m_currentPage ? kept[std::size_t(m_currentPage)] : m_currentPage;
                m_layoutDialog->showSheet(sheet);
                CuttingLayoutDrawingControl* drawing = m_layoutDialog->getDrawingControl();
                drawing->setStyleSheet(kWhiteSheet);
                const QPixmap picture = drawing->renderToPixmap();
                // A page is cached only once it has a picture. After a failed rendering the next
                // visit tries again, and print counts the sheet as one page.
                if (!picture.isNull())
                {
                    auto* page = new report_page_viewer_widget(header, parts, picture, m_scrollArea);
                    page->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
                    page->setFixedWidth(600);
                    m_pageCache[m_currentPage] = page;
                    m_pageWidget = page;
                }
                m_layoutDialog->clearSheetView();
            }
            else
                m_pageWidget = cached->second;
            // setWidget deletes the widget it replaces. Taking the old page out first keeps it
            // alive for the cache.
            m_scrollArea->takeWidget();
            m_scrollArea->setWidget(m_pageWidget);
        }
    }
    else
        m_scrollArea->takeWidget();
    m_pageLabel->setText(pageLabelText());
}

// Gives inch fractions for a project that is not metric. Metric projects, and the case without a
// model or project, get a plain decimal number, so 2440.0 reads "2440".
QString optimized_layouts_report_widget::lengthText(double value) const
{
    const IModel* model = getController()->getModel();
    const CProject* project = model ? model->getProject() : nullptr;
    if (project && !units::isMetric(project->unitSystem()))
        return formatInchFraction(value);
    return QStringLiteral("%1").arg(value, 0, 'g');
}

ReportRows optimized_layouts_report_widget::buildHeaderTable() const
{
    ReportRows rows;
    rows << QStringList{QStringLiteral("Material type"), QStringLiteral("Material"),
                        QStringLiteral("Supplier"),      QStringLiteral("Dimensions"),
                        QStringLiteral("Cost per unit"), QStringLiteral("Used (%)"),
                        QStringLiteral("Scrap (%)")};
    const CuttingLayoutResult result = filterResult(nullptr);
    if (m_currentPage >= result.sheetCount())
        return rows;
    const std::size_t sheet = std::size_t(m_currentPage);
    const auto [length, width] = result.sheetSizes[sheet];
    // The used share of the sheet, from 0 to 1. A sheet of 2440 by 1220 with 2232600 in use gives
    // 0.75, printed below as 75 used and 25 scrap. A sheet without area counts as unused, which
    // avoids dividing by zero.
    const double used = length * width > 0 ? result.usedAreas[sheet] / (length * width) : 0.0;
    IModel* model = getController()->getModel();
    const IMaterial* material = model ? cutting::findMaterial(*model, result.materialIds[sheet]) : nullptr;
    // A material no longer in the model keeps the sheet's own size and use.
    QStringList values;
    // Both branches must add five values, blanks included, so that the two percentages land under
    // the sixth and seventh captions.
    if (material)
    {
        // Written as the project's lengths are, so converted to them.
        const std::array<double, 3> size = helpers::materialSizeIn(*material, model->getUnits());
        const int type = material->getMaterialType();
        values << (materialtype::isKnown(type) ? materialTypeText(type) : QString())
               << QString::fromStdString(material->getName())
               << QString::fromStdString(material->getSupplier())
               << QStringLiteral("%1 x %2 x %3")
                      .arg(lengthText(size[0]), lengthText(size[2]), lengthText(size[1]))
               << QString::number(material->getCostPerUnits(), 'f', 2) + QLatin1Char(' ') +
                      codeTextOrNotice(currencyText, material->getCurrencyUnits());
    }
    else
        values << QString() << QString() << QString()
               << QStringLiteral("%1 x %2").arg(lengthText(length), lengthText(width)) << QString();
    values << QString::number(100.0 * used, 'g', 6) << QString::number(100.0 * (1.0 - used), 'g', 6);
    rows << values;
    return rows;
}

// Lists the pieces of the current sheet below a caption row, which is there even when the page is
// out of range.
ReportRows optimized_layouts_report_widget::buildPartsTable() const
{
    ReportRows rows;
    rows << QStringList{QStringLiteral("Part #"), QStringLiteral("Part name"), QStringLiteral("Assembly"),
                        QStringLiteral("Cut size"), QStringLiteral("Nominal size")};
    const CuttingLayoutResult result = filterResult(nullptr);
    if (m_currentPage >= result.sheetCount())
        return rows;
    const std::vector<CuttingLayoutPiece>& pieces = result.sheets[std::size_t(m_currentPage)];
    for (std::size_t i = 0; i < pieces.size(); ++i)
    {
        const CuttingLayoutPiece& piece = pieces[i];
        if (piece.isWaste)
            continue;
        // The number is the piece's place among all pieces of the sheet, with waste counted but
        // not listed. For part, waste, part the rows are numbered 1 and 3.
        rows << QStringList{
            QString::number(i + 1), QString::fromStdString(piece.getBoardName()),
            CCuttingLayoutDialog::getAssemblyName(piece),
            QStringLiteral("%1 x %2").arg(lengthText(piece.length), lengthText(piece.width)),
            QStringLiteral("%1 x %2").arg(lengthText(piece.nominalLength), lengthText(piece.nominalWidth))};
    }
    return rows;
}

void optimized_layouts_report_widget::print(QPrinter* printer)
{
    WaitCursor wait(this);
    // The printer counts pages from 1 and reports 0 when no range was chosen. Pages 2 to 3 become
    // indexes 1 to 2; an unset or too large end becomes the last sheet.
    int last = printer->toPage() - 1;
    const int first = std::max(0, printer->fromPage() - 1);
    if (last < 0 || last >= m_pageCount)
        last = m_pageCount - 1;
    const int remembered = m_currentPage;
    QPainter painter;
    if (!painter.begin(printer))
        return;
    // Pages are numbered through the document, a sheet's continuation pages included.
    int pageNumber = 1;
    // The member itself is the loop variable, because showCurrentPage and the table builders read
    // it. Showing a sheet also puts its page into the cache, from which it is printed.
    for (m_currentPage = first; m_currentPage <= last; ++m_currentPage)
    {
        showCurrentPage();
        // printPage's result moves the numbering on: if the first sheet takes 2 pages, the next
        // one starts at 3. A sheet counts for at least one page, even if 0 is returned.
        if (m_pageCache.count(m_currentPage))
            pageNumber += std::max(1, m_pageCache[m_currentPage]->printPage(&painter, printer, pageNumber));
        else
            ++pageNumber;
        if (m_currentPage < last)
            printer->newPage();
    }
    painter.end();
    // Brings the user's page back on screen. The early return above needs no such step, since the
    // index has not moved by then.
    m_currentPage = remembered;
    showCurrentPage();
}

// Shared by saving, printing and previewing, so that all three start from the same page and
// margins.
void optimized_layouts_report_widget::setUpPrinter(QPrinter* printer) const
{
    setReportPage(printer, QPageSize::Letter, 1);
    setReportPageMargins(printer);
}

void optimized_layouts_report_widget::on_save_click()
{
    const QString name = withPdfSuffix(chooseSaveFile(this, SaveFileKind::Pdf, m_lastSaveFolder));
    // An empty name ends the save before the remembered folder is changed.
    if (name.trimmed().isEmpty())
        return;
    m_lastSaveFolder = QFileInfo(name).path();
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFileName(name);
    setUpPrinter(&printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    if (paintToPrinter(&printer, [this](QPrinter* p) { print(p); }))
        platform::information(this, QStringLiteral("Save succeeded"),
                              QStringLiteral("PDF file successfully saved"));
    else
        platform::information(this, QStringLiteral("Save failed"),
                              QStringLiteral("Failed to save the report as PDF\nPlease make sure that the "
                                             "destination file is closed."));
}

void optimized_layouts_report_widget::on_print_click()
{
    QPrinter printer(QPrinter::ScreenResolution);
    setUpPrinter(&printer);
    if (!runPrintDialog(&printer, this))
        return;
    if (!paintToPrinter(&printer, [this](QPrinter* p) { print(p); }))
        platform::information(this, QStringLiteral("Print failed"),
                              QStringLiteral("Couldn't print the report"));
}

void optimized_layouts_report_widget::on_preview_click()
{
    QPrinter printer(QPrinter::ScreenResolution);
    setUpPrinter(&printer);
    runPrintPreview(&printer, this, [this](QPrinter* p) { print(p); });
}

// The cached drawings were made with the old wire frame state, so they are dropped and the same
// page is drawn again.
void optimized_layouts_report_widget::on_wirefame_click()
{
    m_scrollArea->takeWidget();
    clearCache();
    showCurrentPage();
}

// The cache is keyed by page number within the filtered list, so a new filter makes the keys point
// at other sheets. The cache is emptied and browsing restarts at the first page.
void optimized_layouts_report_widget::on_material_changed()
{
    m_scrollArea->takeWidget();
    clearCache();
    resetPages();
}
} // namespace reporting
