// The picture report base: page controls, containers, outputs and the page loop.
#include "reporting/ui/images_report_dialog_base.h"

#include "reporting/data/CImagesReportSettings.h"
#include "reporting/data/CReportPreviewOptions.h"
#include "reporting/data/CReportSettings.h"
#include "reporting/data/CReportViewSelection.h"
#include "reporting/data/ReportPageSizes.h"
#include "reporting/ui/PictureReportSupport.h"
#include "reporting/ui/ReportDialogs.h"
#include "reporting/ui/ReportPrinting.h"
#include "reporting/ui/table_print_view.h"

#include "appcore/CApplicationSettings.h"
#include "commands/IController.h"
#include "model/CProject.h"
#include "model/IModel.h"
#include "platform/UserMessages.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <memory>

namespace reporting
{
namespace
{
// Lays pictures out in a grid on printed pages and runs the dialog commands around that loop. The
// constructor builds hidden controls, connects the buttons and loads the stored choices; derived
// constructors then fill the container list. Save, Print and Preview each set up a QPrinter and
// end in print(), which asks collectImages() for the ids and the grid and calls paintCell() cell
// by cell. Cells that fail are gathered through notePictureMissing() and told to the user after
// Save or Print. The container box and the two maps share row numbers, so they have to be filled
// together.
constexpr int kPortrait = 0;
constexpr int kLandscape = 1;
constexpr int kCellMargin = 3;
const QColor kBandColour(240, 240, 240, 255);

// Shows the wait cursor for as long as the object lives. The destructor puts the arrow back on
// each way out of print(), also on the early return when the painter cannot start.
struct CursorScope
{
    QWidget* widget;
    explicit CursorScope(QWidget* w) : widget(w)
    {
        widget->setCursor(Qt::WaitCursor);
        // Handles pending events at once, so that the cursor can change before the long painting
        // begins.
        QApplication::processEvents();
    }
    ~CursorScope() { widget->setCursor(Qt::ArrowCursor); }
};
} // namespace

void fillOrientationCombo(QComboBox* box)
{
    box->addItems({QStringLiteral("Portrait"), QStringLiteral("Landscape")});
    // Row 1 is Landscape. It stays selected when loadSettings() finds no matching stored
    // orientation, so this number depends on the order of the names above.
    box->setCurrentIndex(1);
}

void fillPageFormatCombo(QComboBox* box)
{
    box->addItems({QStringLiteral("A0"), QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3"),
                   QStringLiteral("A4"), QStringLiteral("Letter")});
    // Row 5 is Letter, kept when no stored format matches. The texts also serve as keys: they go
    // to pageSizeFromName() and are searched for the result of pageSizeName(), so a new entry has
    // to be spelled as those functions spell it.
    box->setCurrentIndex(5);
}

QSizeF pagePixelSize(int pageSizeCode, int orientation)
{
    return reportPagePixelSize(pageSizeCode, orientation);
}

images_report_dialog_base::images_report_dialog_base(QWidget* parent) : QDialog(parent)
{
    // A virtual call in a constructor does not reach a derived override, so the base versions run
    // here and a derived dialog has to call its own steps. The controls must exist before the
    // other two steps use them.
    images_report_dialog_base::createWidgets();
    images_report_dialog_base::connectSignals();
    images_report_dialog_base::loadSettings();
}

images_report_dialog_base::~images_report_dialog_base() = default;

void images_report_dialog_base::createWidgets()
{
    m_orientationLabel = new QLabel(QStringLiteral("Page alignment: "), this);
    m_formatLabel = new QLabel(QStringLiteral("Page format: "), this);
    m_rowsLabel = new QLabel(QStringLiteral("Number of rows in page: "), this);
    m_columnsLabel = new QLabel(QStringLiteral("Number of columns in page: "), this);
    m_orientationBox = new QComboBox(this);
    fillOrientationCombo(m_orientationBox);
    m_formatBox = new QComboBox(this);
    fillPageFormatCombo(m_formatBox);
    m_saveButton = new QPushButton(QStringLiteral("Save"), this);
    m_printButton = new QPushButton(QStringLiteral("Print"), this);
    m_closeButton = new QPushButton(QStringLiteral("Close"), this);
    m_previewButton = new QPushButton(QStringLiteral("Preview"), this);
    m_wireFrameBox = new QCheckBox(QStringLiteral("Wire Frame"), this);
    m_containerLabel = new QLabel(QStringLiteral("Container to display: "), this);
    m_columnsBox = new QSpinBox(this);
    // The spin box pulls a value outside the range to the nearer end, so a stored 9 is loaded as 6
    // and a stored 0 as 1.
    m_columnsBox->setRange(1, 6);
    m_rowsBox = new QSpinBox(this);
    m_rowsBox->setRange(1, 6);
    m_containerBox = new QComboBox(this);
    if (auto* list = qobject_cast<QListView*>(m_containerBox->view()))
        list->setTextElideMode(Qt::ElideRight);
    m_containerBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The controls stay hidden until a derived layout shows them. A dialog that does not lay them
    // out can still read and save their values.
    for (QWidget* widget : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        widget->hide();
}

void images_report_dialog_base::connectSignals()
{
    connect(m_saveButton, &QPushButton::clicked, this, &images_report_dialog_base::on_generate_click);
    connect(m_printButton, &QPushButton::clicked, this, &images_report_dialog_base::on_print_click);
    connect(m_closeButton, &QPushButton::clicked, this, &images_report_dialog_base::on_cancel);
    connect(m_previewButton, &QPushButton::clicked, this, &images_report_dialog_base::on_preview_click);
}

void images_report_dialog_base::loadSettings()
{
    const CImagesReportSettings* stored = CReportSettings::getInstance()->getImagesSettings();
    // Fills in for absent settings during this call only. It has to outlive the reads through the
    // raw pointer below, and it is not entered in CReportSettings; storedImagesSettings() does
    // that when saving.
    std::unique_ptr<CImagesReportSettings> defaults;
    if (!stored)
    {
        defaults = std::make_unique<CImagesReportSettings>();
        stored = defaults.get();
    }
    if (const CReportViewSelection* views = stored->getViewSelection())
    {
        m_columnsBox->setValue(views->getColumns());
        m_rowsBox->setValue(views->getRows());
    }
    if (const CReportPreviewOptions* options = stored->getPreviewOptions())
    {
        // findText() gives -1 for a name that is not in the box. The preset row then stays,
        // instead of the box being left without a choice.
        const int orientation = m_orientationBox->findText(orientationName(options->getOrientation()));
        if (orientation >= 0)
            m_orientationBox->setCurrentIndex(orientation);
        const int format = m_formatBox->findText(pageSizeName(options->getPageSize()));
        if (format >= 0)
            m_formatBox->setCurrentIndex(format);
    }
}

int images_report_dialog_base::orientationChoice() const
{
    // Only the exact text Portrait gives portrait; any other text counts as landscape. The
    // comparison relies on the wording used in fillOrientationCombo().
    return m_orientationBox->currentText() == QLatin1String("Portrait") ? kPortrait : kLandscape;
}

// Only Print goes through this hook. Save and Preview call setReportPage() themselves, so an
// override changes the page of the Print command alone.
void images_report_dialog_base::applyPageSetup(QPrinter* printer)
{
    setReportPage(printer, pageSizeFromName(m_formatBox->currentText()), orientationChoice());
}

void images_report_dialog_base::fillContainerList()
{
    // Emptied before the project is looked up, so that without a project the box and both maps are
    // empty together and no old entity can be found through them.
    m_containerBox->clear();
    sceneObjects.clear();
    entities.clear();
    IModel* model = getController()->getModel();
    CProject* project = model ? model->getProject() : nullptr;
    if (!project)
        return;
    // The project itself is the first candidate; the traversal works on the same list.
    std::vector<IEntity*> list{project};
    CollectContainersDelegate collect(&list);
    project->traverse(&collect);
    for (IEntity* entity : list)
    {
        if (isContainerExcluded(entity))
            continue;
        Object* object = containerSceneObject(entity);
        if (!object)
            continue;
        const QString joined = containerLocationPath(entity).join(QLatin1Char(','));
        const QString location = joined.trimmed().isEmpty()
                                     ? QString()
                                     : QStringLiteral("(Location: ") + joined + QLatin1Char(')');
        // The count before the insertion is the row the new item gets, and it is the key in both
        // maps. Skipped entities use up no number: if the second of three candidates is excluded,
        // the third gets row 1.
        const int index = m_containerBox->count();
        // The two-argument arg() replaces both places in one pass, so a percent sign followed by a
        // digit in an entity name is not taken for a placeholder.
        m_containerBox->addItem(QStringLiteral("%1 %2").arg(containerDisplayName(entity), location));
        sceneObjects.insert(index, object);
        entities.insert(index, entity);
    }
    // In an empty box this leaves the current index at -1. Neither map has that key, so
    // currentEntity() then gives null and print() finds no scene object.
    m_containerBox->setCurrentIndex(0);
}

IEntity* images_report_dialog_base::currentEntity() const
{
    return entities.value(m_containerBox->currentIndex(), nullptr);
}

CImagesReportSettings* images_report_dialog_base::storedImagesSettings()
{
    CReportSettings* settings = CReportSettings::getInstance();
    CImagesReportSettings* images = settings->getImagesSettings();
    if (!images)
    {
        images = new CImagesReportSettings();
        settings->setImagesSettings(images);
    }
    if (!images->getViewSelection())
        images->setViewSelection(new CReportViewSelection());
    return images;
}

void images_report_dialog_base::saveSettingsAndClose()
{
    CReportSettings* settings = CReportSettings::getInstance();
    CImagesReportSettings* images = storedImagesSettings();
    CReportViewSelection* views = images->getViewSelection();
    // storedImagesSettings() makes sure of the view selection but not of the preview options, so
    // these are created here when absent.
    CReportPreviewOptions* options = images->getPreviewOptions();
    if (!options)
    {
        options = new CReportPreviewOptions();
        images->setPreviewOptions(options);
    }
    views->setColumns(m_columnsBox->value());
    views->setRows(m_rowsBox->value());
    options->setPageSize(pageSizeFromName(m_formatBox->currentText()));
    options->setOrientation(orientationChoice());
    settings->save(getReportSettingsFilePath());
    // close() leads back into closeEvent(). The flag tells it that the settings are already saved,
    // which keeps them from being saved a second time. It is cleared afterwards, so a dialog that
    // is shown again saves on its next close as well.
    m_closing = true;
    close();
    m_closing = false;
}

void images_report_dialog_base::closeEvent(QCloseEvent* event)
{
    // The flag is not set when the window is closed directly, without the Close button; the
    // settings are then saved from here.
    if (!m_closing)
        saveSettingsAndClose();
    event->accept();
}

void images_report_dialog_base::on_cancel()
{
    saveSettingsAndClose();
}

void images_report_dialog_base::notePictureMissing(int index, const QString& name)
{
    // The index counts from zero and the text from one: index 2 with the name North reads "picture
    // 3 (North)". The number is inserted before the name, so placeholders inside a name are left
    // alone.
    m_missingPictures << (name.isEmpty() ? QStringLiteral("picture %1").arg(index + 1)
                                         : QStringLiteral("picture %1 (%2)").arg(index + 1).arg(name));
}

QString images_report_dialog_base::missingPicturesText() const
{
    return QStringLiteral("these pictures could not be made and are left empty:\n") +
           m_missingPictures.join(QLatin1Char('\n'));
}

bool images_report_dialog_base::refuseEmpty(const QList<int>& images)
{
    if (!images.isEmpty())
        return false;
    platform::information(this, QStringLiteral("Select items"),
                          QStringLiteral("Please select at least one item before generating the report."));
    return true;
}

void images_report_dialog_base::on_generate_click()
{
    QList<int> images;
    int count = 0;
    collectImages(images, &count, nullptr, nullptr);
    // The count decides, not the list alone: a report may announce one picture and leave the ids
    // empty, and it then passes.
    if (count == 0 && refuseEmpty(images))
        return;
    const int code = pageSizeFromName(m_formatBox->currentText());
    const QString name = withPdfSuffix(chooseSaveFile(this, SaveFileKind::Pdf, QString()));
    if (name.trimmed().isEmpty())
        return;
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFileName(name);
    setReportPage(&printer, code, orientationChoice());
    printer.setOutputFormat(QPrinter::PdfFormat);
    setReportPageMargins(&printer);
    // print() fills the list of missing pictures while paintToPrinter() runs, so the list is read
    // only afterwards. A failed run gets the failure message alone, without the list.
    if (!paintToPrinter(&printer, [this](QPrinter* p) { print(p); }))
        platform::information(this, QStringLiteral("Save failed"),
                              QStringLiteral("Failed to save the report as PDF\nPlease make sure that the "
                                             "destination file is closed."));
    else if (!m_missingPictures.isEmpty())
        platform::warning(this, QStringLiteral("Save incomplete"),
                          QStringLiteral("The PDF file was saved, but ") + missingPicturesText());
    else
        platform::information(this, QStringLiteral("Save succeeded"),
                              QStringLiteral("PDF file successfully saved"));
}

void images_report_dialog_base::on_print_click()
{
    QList<int> images;
    int count = 0;
    collectImages(images, &count, nullptr, nullptr);
    if (count == 0)
    {
        // The literal empty list makes refuseEmpty() show its message whatever collectImages()
        // left in the local list.
        refuseEmpty({});
        return;
    }
    QPrinter printer(QPrinter::ScreenResolution);
    // The page is set before the dialog gets the printer. print() later reads size and orientation
    // back from the printer, so it follows what the dialog leaves there and not the two boxes.
    applyPageSetup(&printer);
    setReportPageMargins(&printer);
    if (!runPrintDialog(&printer, this))
        return;
    const bool printed = paintToPrinter(&printer, [this](QPrinter* p) { print(p); });
    if (!printed || !printer.isValid())
        platform::information(
            this, QStringLiteral("Print failed"),
            QStringLiteral("Couldn't print the report\nPlease check if the printer is available."));
    else if (!m_missingPictures.isEmpty())
        platform::warning(this, QStringLiteral("Print incomplete"),
                          QStringLiteral("The report was printed, but ") + missingPicturesText());
}

void images_report_dialog_base::on_preview_click()
{
    QList<int> images;
    int count = 0;
    collectImages(images, &count, nullptr, nullptr);
    if (count == 0 && refuseEmpty(images))
        return;
    const int code = pageSizeFromName(m_formatBox->currentText());
    const int orientation = orientationChoice();
    QPrinter printer(QPrinter::ScreenResolution);
    setReportPage(&printer, code, orientation);
    setReportPageMargins(&printer);
    // print() empties the list of missing pictures on entry, so painting the preview repeatedly
    // does not pile up entries. No message about them follows a preview.
    runPrintPreview(&printer, this, [this](QPrinter* p) { print(p); });
}

// Paints the caption band and outlines of one cell and returns where the picture goes. With a 266
// by 300 cell in column 1, row 0 of an area starting at (0, 20) and a caption 15 high, the cell
// starts at (266, 20) and the picture at (269, 38), sized 260 by 279.
images_report_dialog_base::CellFrame
images_report_dialog_base::paintCellFrame(QPainter* painter, const QString& caption, int column, int row,
                                          int cellWidth, int cellHeight, const QRectF& area, int bandExtra)
{
    CellFrame frame;
    frame.cell =
        QRectF(area.left() + column * cellWidth, area.top() + row * cellHeight, cellWidth, cellHeight);
    const QRectF band = painter->boundingRect(frame.cell, Qt::AlignHCenter, caption);
    // The extra height deepens only the grey fill. The band's outline and the picture rectangle
    // keep to the caption's height.
    painter->fillRect(QRectF(frame.cell.topLeft(), QSizeF(cellWidth, band.height() + bandExtra)),
                      kBandColour);
    // drawText() with a point takes the baseline, so the text stands on the band's lower outline.
    // It is drawn after the fill, which would otherwise cover it.
    painter->drawText(
        QPointF(frame.cell.x() + cellWidth / 2 - band.width() / 2, frame.cell.y() + band.height()), caption);
    painter->drawRect(frame.cell);
    painter->drawRect(QRectF(frame.cell.topLeft(), QSizeF(cellWidth, band.height())));
    frame.picture =
        QRectF(frame.cell.x() + kCellMargin, frame.cell.y() + kCellMargin + band.height(),
               int(cellWidth - 2 * kCellMargin), int(cellHeight - 2 * kCellMargin - band.height()));
    return frame;
}

void images_report_dialog_base::print(QPrinter* printer)
{
    CursorScope cursor(this);
    m_missingPictures.clear();
    int code = reportPageSizeCode(printer);
    // The printer's own page size comes first. The format box is asked only if that size has no
    // code or is a custom one.
    if (code < 0 || printer->pageLayout().pageSize().id() == QPageSize::Custom)
        code = pageSizeFromName(m_formatBox->currentText());
    const int orientation =
        printer->pageLayout().orientation() == QPageLayout::Landscape ? kLandscape : kPortrait;
    const QRectF page(QPointF(0, 0), pagePixelSize(code, orientation));
    QPainter painter;
    // Nothing has been collected at this point, so after a failed start the list of missing
    // pictures is empty and cannot explain the failure.
    if (!painter.begin(printer))
        return;
    QRectF area = page;
    table_print_view bands;
    bands.drawHeaderFooter(area, &painter, true, true, 1, true);
    // Keeps 20 units free at the top and bottom for the bands: a page 1100 high leaves 1060 for
    // the cells, and three rows get 353 each, with one unit left over.
    area.setTop(area.top() + 20);
    area.setBottom(area.bottom() - 20);
    QList<int> images;
    int count = 0;
    int columns = 1;
    int rows = 1;
    collectImages(images, &count, &columns, &rows);
    // At least one column and one row: zero would break the divisions below and keep the page loop
    // from advancing.
    columns = std::max(1, columns);
    rows = std::max(1, rows);
    const int cellWidth = int(area.width()) / columns;
    const int cellHeight = int(area.height()) / rows;
    // The box's current row leads to the scene object. With no row or no object no cell is
    // painted, and the announced pictures are noted as missing in a single entry.
    Object* object = sceneObjects.value(m_containerBox->currentIndex(), nullptr);
    if (object)
    {
        int i = 0;
        int pageNumber = 2;
        // Each round fills one page, row by row. Seven pictures on a grid of three columns and two
        // rows put indexes 0 to 5 on page 1; index 6 is left, so page 2 is started for it. With
        // six pictures no second page is begun.
        while (i < count)
        {
            for (int r = 0; r < rows && i < count; ++r)
                for (int c = 0; c < columns && i < count; ++c)
                {
                    paintCell(&painter, object, images, i, c, r, cellWidth, cellHeight, area);
                    ++i;
                    QApplication::processEvents();
                }
            if (i < count)
            {
                printer->newPage();
                // The later bands get a copy of the whole page, so the shortened cell area stays
                // as it is and the cells lie at the same places on each page.
                QRectF fresh = page;
                bands.drawHeaderFooter(fresh, &painter, true, true, pageNumber++, true);
            }
        }
    }
    else if (count > 0)
        m_missingPictures << QStringLiteral("all pictures (there is no container to display)");
    painter.end();
}
} // namespace reporting
