// The report preview: construction, menus, page and font choices, and the PDF, CSV and print output.
#include "reporting/ui/report_visualizer.h"

#include "reporting/data/CReportPreviewOptions.h"
#include "reporting/data/CReportSettings.h"
#include "reporting/data/CTableReportSettings.h"
#include "reporting/ui/ReportDialogs.h"
#include "reporting/ui/ReportPrinting.h"
#include "reporting/ui/ReportingTreeWidget.h"
#include "reporting/ui/font_chooser_widget.h"
#include "reporting/ui/reporting_table_widget.h"
#include "reporting/ui/table_print_view.h"

#include "appcore/CApplicationSettings.h"
#include "platform/BusyStep.h"
#include "platform/UserMessages.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextStream>
#include <QVBoxLayout>

#include <cmath>

namespace reporting
{
namespace
{
// The purchase-list column that names each row's currency.
const QString kCurrencyColumn = QStringLiteral("Currency");

// The name is both the menu text and the key by which currentPageSize finds the code again; the
// code is the number kept in the preview options.
struct PageSizeEntry
{
    const char* name;
    int code;
};
// The page sizes of the menu, in menu order, with their codes.
const PageSizeEntry kPageSizes[] = {{"A0", QPageSize::A0}, {"A1", QPageSize::A1},
                                    {"A2", QPageSize::A2}, {"A3", QPageSize::A3},
                                    {"A4", QPageSize::A4}, {"Letter", QPageSize::Letter}};
constexpr int kLetter = QPageSize::Letter;
// Must agree with currentOrientation, which gives 1 for landscape and 0 for portrait.
constexpr int kLandscape = 1;

// Sets the wait cursor for the lifetime of the object.
struct WaitCursor
{
    QWidget* widget;
    explicit WaitCursor(QWidget* w) : widget(w) { widget->setCursor(Qt::WaitCursor); }
    // Runs on every way out of the block. The callers close that block before they show a message,
    // so the message appears with the arrow cursor.
    ~WaitCursor() { widget->setCursor(Qt::ArrowCursor); }
};
} // namespace

report_visualizer::report_visualizer(int reportKind, QSqlQuery* query, bool rowNumbers,
                                     const QString& totalColumn, const QString& totalLabel, QWidget* parent,
                                     const QStringList& groupCaptions)
    : QDialog(parent), m_totalColumn(totalColumn), m_totalLabel(totalLabel), m_groupCaptions(groupCaptions),
      m_reportKind(reportKind), m_rowNumbers(rowNumbers)
{
    // The table has to be filled before setupDialog, which puts its model into the view and fits
    // the columns to the contents. The hierarchical view comes last, when the view, actions and
    // menus exist.
    fillFromQuery(query);
    setupDialog(QStringLiteral("Report Preview"));
    on_hierarchical_view();
}

report_visualizer::report_visualizer(QTreeView* spreadsheetView, QWidget* parent)
    : QDialog(parent), m_reportKind(ExportPreview)
{
    // This path gives no group captions, so createActions makes no "Hierarchical view" action.
    m_table = new reporting_table_widget();
    m_table->fillFromSpreadsheet(spreadsheetView);
    setupDialog(QStringLiteral("Export Preview"));
}

report_visualizer::~report_visualizer()
{
    // The print view shows the model of the table, so it is deleted before the table.
    delete m_printView;
    delete m_tree;
    delete m_table;
}

void report_visualizer::fillFromQuery(QSqlQuery* query)
{
    m_table = new reporting_table_widget();
    // The record gives the field names before the first row is fetched. Without a query it is
    // empty, and the table gets no columns beyond the optional number column.
    const QSqlRecord record = query ? query->record() : QSqlRecord();
    const int fields = record.count();
    const int offset = m_rowNumbers ? 1 : 0;
    m_table->setColumnCount(fields + offset);
    if (m_rowNumbers)
        m_table->setHeaderColumn(0, QStringLiteral("#"));
    // -1 stands for no such column: without a total column no total rows are added, and without a
    // currency column all money goes into one unnamed sum.
    int totalField = -1;
    int currencyField = -1;
    // A parts-list row of an assembly, door, drawer or hardware item that fills none of these
    // columns carries nothing to cut and is left out of the list.
    static const QStringList kContainerColumns = {
        QStringLiteral("Assembly"), QStringLiteral("Sub-assembly"), QStringLiteral("Sub-detail"),
        QStringLiteral("Bottom"),   QStringLiteral("Left"),         QStringLiteral("Front")};
    static const QStringList kMoneyColumns = {QStringLiteral("Cost per unit"), QStringLiteral("Total cost")};
    std::vector<bool> partContent(size_t(std::max(0, fields)), false);
    std::vector<bool> money(size_t(std::max(0, fields)), false);
    for (int i = 0; i < fields; ++i)
    {
        m_table->setHeaderColumn(offset + i, record.fieldName(i));
        if (!m_totalColumn.isEmpty() && record.fieldName(i) == m_totalColumn)
            totalField = i;
        if (m_reportKind == PurchaseList && record.fieldName(i) == kCurrencyColumn)
            currencyField = i;
        // Text in a column outside the container list is what keeps a parts-list row. A row with
        // text only under "Assembly" and "Left" is dropped; one that also fills any other field
        // stays.
        partContent[size_t(i)] = !kContainerColumns.contains(record.fieldName(i));
        money[size_t(i)] = m_reportKind == PurchaseList && kMoneyColumns.contains(record.fieldName(i));
    }
    // The captions are already set here, so a query that cannot deliver rows leaves a table of
    // captions alone, without the total row that an empty result still gets.
    if (!query || !query->isSelect() || !query->isActive())
        return;
    // Row 0 holds the captions. From here on this is the next row to write, which is also the
    // number shown in the "#" column.
    int row = 1;
    // Money of different currencies is never added: one sum per currency, in the order they appear.
    std::vector<std::pair<QString, double>> totals;
    // A list searched in order, rather than a sorted map, keeps the currencies as they first
    // appear.
    const auto addToTotal = [&totals](const QString& currency, double value)
    {
        for (auto& [name, sum] : totals)
            if (name == currency)
            {
                sum += value;
                return;
            }
        totals.emplace_back(currency, value);
    };
    while (query->next())
    {
        // Without row numbers the offset is 0, and the first field overwrites this number in the
        // loop below.
        m_table->setCell(row, 0, QString::number(row), Qt::white);
        bool anyText = false;
        bool anyPartText = false;
        for (int j = 0; j < fields; ++j)
        {
            QString text = query->value(j).toString();
            // Text that does not parse as a number is shown unchanged and adds nothing to the
            // total.
            bool number = false;
            const double value = text.toDouble(&number);
            // Money with its cents, always two decimals.
            if (money[size_t(j)] && number)
                text = QString::number(value, 'f', 2);
            m_table->setCell(row, offset + j, text, Qt::white);
            anyText = anyText || !text.isEmpty();
            anyPartText = anyPartText || (partContent[size_t(j)] && !text.trimmed().isEmpty());
            // Money is rounded to cents before it is added, so the total matches the amounts
            // shown: two costs of 2.004 appear as 2.00 each and add up to 4.00, not 4.01. The
            // currency is trimmed so that stray blanks do not open a second sum.
            if (j == totalField && number)
                addToTotal(currencyField >= 0 ? query->value(currencyField).toString().trimmed() : QString(),
                           money[size_t(j)] ? std::round(value * 100.0) / 100.0 : value);
        }
        if (m_reportKind == PartsList && !anyPartText)
            anyText = false;
        // The row number moves on only for a row that is kept, so the next record overwrites a
        // skipped one and the numbering has no gaps: of three records with an empty second, the
        // third lands in row 2.
        if (anyText)
            ++row;
        platform::busyTick();
    }
    // A parts-list row left out as the last record leaves no row behind.
    if (m_reportKind == PartsList && m_table->rowCount() > row)
        m_table->setRowCount(row);
    if (totalField >= 0)
    {
        // Each total goes under the totalled column, on the caption colour, in a row of its own that
        // names its currency; no rows at all still give the one total of 0.
        if (totals.empty())
            totals.emplace_back(QString(), 0.0);
        for (const auto& [currency, sum] : totals)
        {
            // Read anew for each currency, so every total row goes below the one before it. Sums
            // of 10 EUR and 5.5 USD with the label "Total:" give "Total: 10.00 EUR" and then
            // "Total: 5.50 USD".
            const int totalRow = m_table->rowCount();
            // The whole row is made blank and grey first; the total then replaces the one cell
            // under its column.
            for (int column = 0; column < m_table->columnCount(); ++column)
                m_table->setCell(totalRow, column, QString(), Qt::lightGray);
            // Both values go in with a single arg call, so a percent sign and digit inside the
            // label is not taken for a placeholder.
            QString text = QStringLiteral("%1 %2").arg(m_totalLabel.trimmed(), QString::number(sum, 'f', 2));
            if (!currency.isEmpty())
                text += QLatin1Char(' ') + currency;
            m_table->setCell(totalRow, offset + totalField, text, Qt::lightGray);
        }
    }
}

// The order matters: createMenus needs the actions, the layout and the zoom buttons,
// connectActions needs the actions and buttons, and the stored options change the view and the
// checked actions last, over the defaults set before.
void report_visualizer::setupDialog(const QString& title)
{
    createView();
    createActions();
    createMenus();
    connectActions();
    setWindowState(windowState() | Qt::WindowMaximized);
    setWindowTitle(title);
    applyStoredOptions();
}

void report_visualizer::createView()
{
    auto* layout = new QVBoxLayout(this);
    m_printView = new table_print_view();
    m_printView->setModel(m_table->model());
    m_printView->setMarkedIndexes(m_table->markedIndexes());
    layout->addWidget(m_printView);
    m_printView->setShowPageMarkers(true);
    // Letter landscape is the starting page, matching the actions checked in createActions; it
    // stays when no options are stored.
    m_printView->setPageSize(previewPageSize(kLetter, kLandscape), previewResolution());
    m_printView->resizeColumnsToContents();
    m_printView->resizeRowsToContents();
    QFont bold = font();
    bold.setBold(true);
    m_zoomIn = new QPushButton(QStringLiteral("+"), this);
    m_zoomOut = new QPushButton(QStringLiteral("-"), this);
    for (QPushButton* button : {m_zoomIn, m_zoomOut})
    {
        button->setFont(bold);
        button->setFixedWidth(30);
    }
    // The zoom buttons sit beside the menus, in the menu bar's corner.
    auto* zoomRow = new QWidget(this);
    auto* zoomLayout = new QHBoxLayout(zoomRow);
    zoomLayout->setContentsMargins(0, 0, 0, 0);
    zoomLayout->addWidget(m_zoomOut);
    zoomLayout->addWidget(m_zoomIn);
    // createMenus finds the row by this name, so the two strings must stay the same.
    zoomRow->setObjectName(QStringLiteral("zoomButtons"));
}

void report_visualizer::createActions()
{
    m_saveAction = new QAction(tr("&Save"), this);
    m_saveAction->setShortcut(QKeySequence::Save);
    m_saveAction->setStatusTip(tr("Save the report to disk"));
    m_exportAction = new QAction(tr("&Export to CSV"), this);
    m_exportAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    m_exportAction->setStatusTip(tr("Export the report to CSV"));
    m_printAction = new QAction(tr("&Print..."), this);
    m_printAction->setShortcut(QKeySequence::Print);
    m_printAction->setStatusTip(tr("Print the report"));
    m_closeAction = new QAction(tr("&Close"), this);
    m_closeAction->setShortcut(QKeySequence::Close);
    m_closeAction->setStatusTip(tr("Close the report preview"));

    // An exclusive group keeps one size checked at a time, which is what currentPageSize reads.
    m_sizeGroup = new QActionGroup(this);
    m_sizeGroup->setExclusive(true);
    for (const PageSizeEntry& entry : kPageSizes)
    {
        QAction* action = m_sizeGroup->addAction(QString::fromLatin1(entry.name));
        action->setCheckable(true);
        action->setChecked(entry.code == kLetter);
        m_sizeActions << action;
    }
    m_orientationGroup = new QActionGroup(this);
    m_orientationGroup->setExclusive(true);
    m_portraitAction = m_orientationGroup->addAction(QStringLiteral("Portrait"));
    m_landscapeAction = m_orientationGroup->addAction(QStringLiteral("Landscape"));
    m_portraitAction->setCheckable(true);
    m_landscapeAction->setCheckable(true);
    m_landscapeAction->setChecked(true);
    // The text of this action is also the state of the markers: "Hide page markers" means they are
    // shown. The same two strings are used in applyStoredOptions and on_show_rulers_action and
    // must be changed together.
    m_markersAction = new QAction(QStringLiteral("Hide page markers"), this);
    m_fontAction = new QAction(QStringLiteral("Change font"), this);
    // Made only when there are captions to group by; createMenus and connectActions test for it
    // before they use it.
    if (!m_groupCaptions.isEmpty())
        m_hierarchyAction = new QAction(QStringLiteral("Hierarchical view"), this);
}

void report_visualizer::createMenus()
{
    auto* bar = new QMenuBar(this);
    m_fileMenu = bar->addMenu(QStringLiteral("&File"));
    m_fileMenu->addAction(m_saveAction);
    m_fileMenu->addAction(m_exportAction);
    m_fileMenu->addAction(m_printAction);
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(m_closeAction);
    m_actionsMenu = bar->addMenu(QStringLiteral("&Actions"));
    m_actionsMenu->addAction(m_markersAction);
    m_actionsMenu->addAction(m_fontAction);
    if (m_hierarchyAction)
        m_actionsMenu->addAction(m_hierarchyAction);
    QMenu* sizes = m_actionsMenu->addMenu(QStringLiteral("Page size"));
    sizes->addActions(m_sizeActions);
    QMenu* orientations = m_actionsMenu->addMenu(QStringLiteral("Page orientation"));
    orientations->addAction(m_portraitAction);
    orientations->addAction(m_landscapeAction);
    if (auto* zoom = findChild<QWidget*>(QStringLiteral("zoomButtons")))
        bar->setCornerWidget(zoom);
    layout()->setMenuBar(bar);
}

void report_visualizer::connectActions()
{
    connect(m_saveAction, &QAction::triggered, this, &report_visualizer::on_save_action);
    connect(m_exportAction, &QAction::triggered, this, &report_visualizer::on_export_action);
    connect(m_printAction, &QAction::triggered, this, &report_visualizer::on_print_action);
    connect(m_closeAction, &QAction::triggered, this, &QWidget::close);
    // Both groups lead to the same slot, which reads size and orientation afresh, so it does not
    // matter which of them changed. The signal comes from a user's choice and not from setChecked,
    // so applying stored options does not save them again.
    connect(m_sizeGroup, &QActionGroup::triggered, this, &report_visualizer::change_page_parameters);
    connect(m_orientationGroup, &QActionGroup::triggered, this, &report_visualizer::change_page_parameters);
    connect(m_markersAction, &QAction::triggered, this, &report_visualizer::on_show_rulers_action);
    connect(m_fontAction, &QAction::triggered, this, &report_visualizer::on_change_font_action);
    if (m_hierarchyAction)
        connect(m_hierarchyAction, &QAction::triggered, this, &report_visualizer::on_hierarchical_view);
    connect(m_zoomIn, &QPushButton::clicked, this, &report_visualizer::on_zoom_in_action);
    connect(m_zoomOut, &QPushButton::clicked, this, &report_visualizer::on_zoom_out_action);
}

QSizeF report_visualizer::previewPageSize(int pageSizeCode, int orientation)
{
    // The page rectangle of the printer that Save and Print set up, so that the markers split the
    // table where the pages do.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    setReportPage(&printer, pageSizeCode, orientation);
    setReportPageMargins(&printer);
    return printer.pageRect(QPrinter::DevicePixel).size();
}

// Uses the same printer mode and format as previewPageSize, so the page size in pixels and the
// resolution handed to the view belong together.
int report_visualizer::previewResolution()
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    return printer.resolution();
}

// Looks the checked action up by its text and falls back to A4 when nothing is checked or no name
// matches.
int report_visualizer::currentPageSize() const
{
    const QAction* checked = m_sizeGroup->checkedAction();
    const QString name = checked ? checked->text() : QString();
    for (const PageSizeEntry& entry : kPageSizes)
        if (name == QLatin1String(entry.name))
            return entry.code;
    return QPageSize::A4;
}

// Portrait, 0, is also the answer when no orientation is checked.
int report_visualizer::currentOrientation() const
{
    const QAction* checked = m_orientationGroup->checkedAction();
    return checked && checked->text() == QLatin1String("Landscape") ? 1 : 0;
}

// Every kind other than the parts list, the export preview included, uses the purchase-list
// section. The pointer leads into the shared settings, so callers change them in place and then
// call keepOptions; it is null without a section, which each caller tests.
CReportPreviewOptions* report_visualizer::previewOptions() const
{
    const CReportSettings* settings = CReportSettings::getInstance();
    const CTableReportSettings* section =
        m_reportKind == PartsList ? settings->getPartsListSettings() : settings->getPurchaseListSettings();
    return section ? section->getPreviewOptions() : nullptr;
}

void report_visualizer::applyStoredOptions()
{
    const CReportPreviewOptions* options = previewOptions();
    if (!options)
        return;
    m_printView->setShowPageMarkers(options->hasPageMarkers());
    m_printView->setPageSize(previewPageSize(options->getPageSize(), options->getOrientation()),
                             previewResolution());
    QString sizeName = QStringLiteral("Letter");
    // Turns the stored code back into a menu name; a code that is not in the table leaves the
    // Letter entry checked.
    for (const PageSizeEntry& entry : kPageSizes)
        if (entry.code == options->getPageSize())
            sizeName = QString::fromLatin1(entry.name);
    for (QAction* action : m_sizeActions)
        action->setChecked(action->text() == sizeName);
    m_portraitAction->setChecked(options->getOrientation() == 0);
    m_landscapeAction->setChecked(options->getOrientation() != 0);
    m_markersAction->setText(options->hasPageMarkers() ? QStringLiteral("Hide page markers")
                                                       : QStringLiteral("Show page markers"));
    // Starts from the application's default font. A stored size of 0 or less, or an empty face,
    // leaves the default in place.
    QFont font;
    font.setBold(options->isBold());
    font.setItalic(options->isItalic());
    font.setUnderline(options->isUnderline());
    if (options->getFontSize() > 0)
        font.setPointSize(options->getFontSize());
    if (!options->getFace().isEmpty())
        font.setFamily(options->getFace());
    m_table->applyTextStyle(m_printView->selectedIndexes(), font, options->getColor());
    m_printView->resizeColumnsToContents();
}

void report_visualizer::change_page_parameters()
{
    // The view follows the choice even when there are no options to keep it in.
    m_printView->setPageSize(previewPageSize(currentPageSize(), currentOrientation()), previewResolution());
    if (CReportPreviewOptions* options = previewOptions())
    {
        options->setPageSize(currentPageSize());
        options->setOrientation(currentOrientation());
        keepOptions();
    }
}

void report_visualizer::on_show_rulers_action()
{
    // The text is read before it is switched: "Show page markers" means they are hidden now, so
    // this click shows them.
    const bool show = m_markersAction->text() == QLatin1String("Show page markers");
    m_markersAction->setText(show ? QStringLiteral("Hide page markers")
                                  : QStringLiteral("Show page markers"));
    m_printView->setShowPageMarkers(show);
    if (CReportPreviewOptions* options = previewOptions())
    {
        options->setPageMarkers(show);
        keepOptions();
    }
}

void report_visualizer::on_change_font_action()
{
    font_chooser_widget chooser(this);
    // Taken once before the chooser opens, so the cells that supply its starting font and colour
    // are the same ones that get the result.
    const QModelIndexList selection = m_printView->selectedIndexes();
    chooser.setChosenFont(m_table->dominantFont(selection));
    chooser.setChosenColor(m_table->dominantTextColor(selection));
    chooser.exec();
    // The chooser returns from exec however it was closed; only an applied choice may change the
    // table or the stored options.
    if (!chooser.isApplied())
        return;
    const QFont font = chooser.getChosenFont();
    m_table->applyTextStyle(selection, font, chooser.getChosenColor());
    // A new font changes the text's extent, so columns and rows are fitted again, columns first
    // because the height of wrapped text depends on the column width.
    m_printView->resizeColumnsToContents();
    m_printView->resizeRowsToContents();
    if (CReportPreviewOptions* options = previewOptions())
    {
        options->setBold(font.bold());
        options->setItalic(font.italic());
        options->setUnderline(font.underline());
        // A font sized in pixels reports a point size of -1, which applyStoredOptions passes over
        // when the options are read back.
        options->setFontSize(font.pointSize());
        options->setFace(font.family());
        options->setColor(chooser.getChosenColor());
        keepOptions();
    }
}

void report_visualizer::keepOptions() const
{
    // The choices of the preview are kept for the next run of the program.
    CReportSettings::getInstance()->save(getReportSettingsFilePath());
}

void report_visualizer::on_zoom_in_action()
{
    // Zooming changes the table itself and is not written to the options, so it lasts only as long
    // as this preview.
    m_table->zoom(1);
    m_printView->resizeColumnsToContents();
    m_printView->resizeRowsToContents();
}

void report_visualizer::on_zoom_out_action()
{
    m_table->zoom(-1);
    m_printView->resizeColumnsToContents();
    m_printView->resizeRowsToContents();
}

// Makes the same two calls as previewPageSize. A change to one must be made in the other, or the
// page markers no longer fall where the printed pages break.
void report_visualizer::setPrinterUp(QPrinter* printer) const
{
    setReportPage(printer, currentPageSize(), currentOrientation());
    setReportPageMargins(printer);
}

void report_visualizer::on_save_action()
{
    QString name = chooseSaveFile(this, SaveFileKind::Pdf, m_lastPdfFolder);
    // A cancelled or blank choice ends here without a message and leaves the remembered folder as
    // it was.
    if (name.trimmed().isEmpty())
        return;
    name = withPdfSuffix(name);
    // Handed to the next file choice of this preview as its folder.
    m_lastPdfFolder = QFileInfo(name).path();
    QPrinter printer(QPrinter::ScreenResolution);
    setPrinterUp(&printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(name);
    bool saved = false;
    {
        WaitCursor wait(this);
        // The view paints inside the callback, and the result decides which message follows.
        saved = paintToPrinter(&printer, [this](QPrinter* p) { m_printView->saveToPdf(p, m_reportKind); });
    }
    if (saved)
        platform::information(this, QStringLiteral("Save succeeded"),
                              QStringLiteral("PDF file successfully saved"));
    else
        platform::information(this, QStringLiteral("Save failed"),
                              QStringLiteral("Failed to save the report as PDF.  \nPlease make sure that the "
                                             "destination file is closed."));
}

bool report_visualizer::writeCsv(const QString& fileName) const
{
    // Written beside the target and renamed over it only when complete.
    QSaveFile file(fileName);
    // Text mode writes the line ends of the platform, so each "\n" below becomes a carriage return
    // and line feed on Windows.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    // Starts at row 0, so the captions are the first line of the file, and the total rows come
    // along as the last ones.
    for (int row = 0; row < m_table->rowCount(); ++row)
        stream << m_table->rowToCsv(row) << "\n";
    // The stream buffers its text; it must reach the file before the status is tested and the file
    // committed. If either test fails, the unfinished copy is discarded and an existing target
    // keeps its contents.
    stream.flush();
    return stream.status() == QTextStream::Ok && file.commit();
}

void report_visualizer::on_export_action()
{
    QString name = chooseSaveFile(this, SaveFileKind::Csv, QString());
    if (name.isEmpty())
        return;
    if (!name.endsWith(QLatin1String(".csv")))
        name += QLatin1String(".csv");
    bool written = false;
    {
        WaitCursor wait(this);
        // Lets waiting events, such as repaints where the file dialog stood, run before the write
        // holds up the event loop.
        QApplication::processEvents();
        written = writeCsv(name);
    }
    if (written)
        platform::information(this, QStringLiteral("Save succeeded"),
                              QStringLiteral("Report exported successfully"));
    else
        platform::information(this, QStringLiteral("Save failed"),
                              QStringLiteral("Failed to open file: ") + name);
}

void report_visualizer::on_print_action()
{
    QPrinter printer(QPrinter::ScreenResolution);
    // Set before the dialog opens, so it starts from the page size, orientation and margins of the
    // preview.
    setPrinterUp(&printer);
    // A dialog that is not accepted ends the action quietly; the failure message is only for a
    // print that was started.
    if (!runPrintDialog(&printer, this))
        return;
    bool printed = false;
    {
        WaitCursor wait(this);
        printed = paintToPrinter(&printer, [this](QPrinter* p) { m_printView->print(p); });
    }
    if (!printed)
        platform::information(
            this, QStringLiteral("Print failed"),
            QStringLiteral("Couldn't print the report\nPlease check if the printer is available."));
}
} // namespace reporting
