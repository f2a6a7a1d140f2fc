// The shop drawings report. A drawing is shown by binding a temporary copy of it to the render view
// for one picture (DrawingBinding); the copy and the binding are taken back however the picture ends.
#include "reporting/ui/images_report_dialog_drawings.h"

#include "reporting/ui/PictureReportSupport.h"

#include "codes/Units.h"
#include "commands/IController.h"
#include "dataaccess/IEntity.h"
#include "dataaccess/ItemIdentifier.h"
#include "help/CHelpFilter.h"
#include "model/CDimensionDrawing.h"
#include "model/CDimensionDrawingMixinCollection.h"
#include "model/CProject.h"
#include "model/ElementChangeSource.h"
#include "model/IModel.h"
#include "renderwindow/dimensioning/CSelectDimensionDrawingDialog.h"
#include "renderwindow/views/DrawingBinding.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace reporting
{
namespace
{
// Prints the selected dimension drawings of one container, one to a cell. Choosing a container
// refills the embedded picker, whose selection gives the drawing ids for the base page loop. For
// each id paintCell() looks the drawing up again, frames the cell, binds the drawing to the
// layout's image view, renders it and draws the result. Containers without drawings are kept out
// of the list, so its length also answers hasNoDrawings(). The constructor has to make the picker
// before it connects the signals and fills the list, because filling already sends selection
// changes.
CDimensionDrawingMixinCollection* drawingOwner(IEntity* entity)
{
    return dynamic_cast<CDimensionDrawingMixinCollection*>(entity);
}
} // namespace

images_report_dialog_drawings::images_report_dialog_drawings(QWidget* parent)
    : images_report_dialog_base(parent)
{
    installEventFilter(new CHelpFilter(QStringLiteral("dimensioningdrawingsreport.html"), this));
    images_report_dialog_drawings::createWidgets();
    images_report_dialog_drawings::connectSignals();
    images_report_dialog_drawings::layoutWidgets();
    fillContainerList();
    // Needed although the box is connected: the first item added became current before its entity
    // was in the map, so that signal found no owner. The later setCurrentIndex(0) changes nothing
    // and sends no signal.
    on_combo_change(m_containerBox->currentIndex());
    setWindowTitle(QStringLiteral("Shop Drawings"));
}

void images_report_dialog_drawings::createWidgets()
{
    // Starts without an owner; on_combo_change() supplies the drawings once a container is chosen.
    m_picker = new CSelectDimensionDrawingDialog(nullptr, nullptr, viewtypes::AnyKind, true);
    // Shown inside the report, not as a window of its own.
    m_picker->setParent(this, Qt::Widget);
    m_picker->setMinimumSize(320, 180);
    m_unitsGroup = new QGroupBox(QStringLiteral("Units"), this);
    m_metric = new QRadioButton(QStringLiteral("Metric"), m_unitsGroup);
    m_imperial = new QRadioButton(QStringLiteral("Imperial"), m_unitsGroup);
    // The project's own units first; the choice is what the printed dimensions are written in.
    const IModel* model = getController()->getModel();
    const CProject* project = model ? model->getProject() : nullptr;
    (project && units::isMetric(project->unitSystem()) ? m_metric : m_imperial)->setChecked(true);
}

// Adds only this report's own connection. The base constructor has already connected the buttons,
// and connecting them again would run each command twice per click.
void images_report_dialog_drawings::connectSignals()
{
    connect(m_containerBox, &QComboBox::currentIndexChanged, this,
            &images_report_dialog_drawings::on_combo_change);
}

void images_report_dialog_drawings::layoutWidgets()
{
    auto* units = new QHBoxLayout(m_unitsGroup);
    units->addWidget(m_metric);
    units->addWidget(m_imperial);
    auto* pageGrid = new QGridLayout;
    pageGrid->addWidget(m_orientationLabel, 0, 0);
    pageGrid->addWidget(m_orientationBox, 0, 1);
    pageGrid->addWidget(m_formatLabel, 1, 0);
    pageGrid->addWidget(m_formatBox, 1, 1);
    auto* cellGrid = new QGridLayout;
    cellGrid->addWidget(m_columnsLabel, 0, 0);
    cellGrid->addWidget(m_columnsBox, 0, 1);
    cellGrid->addWidget(m_rowsLabel, 1, 0);
    cellGrid->addWidget(m_rowsBox, 1, 1);
    auto* rowOne = new QHBoxLayout;
    rowOne->addLayout(pageGrid);
    rowOne->addSpacing(10);
    rowOne->addLayout(cellGrid);
    rowOne->addWidget(m_unitsGroup);
    auto* containerRow = new QHBoxLayout;
    containerRow->addWidget(m_containerLabel);
    containerRow->addWidget(m_containerBox);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_wireFrameBox);
    buttons->addWidget(m_previewButton);
    buttons->addStretch();
    buttons->addWidget(m_saveButton);
    buttons->addWidget(m_printButton);
    buttons->addWidget(m_closeButton);
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->addWidget(m_picker);
    m_mainLayout->addLayout(rowOne);
    m_mainLayout->addSpacing(10);
    m_mainLayout->addLayout(containerRow);
    m_mainLayout->addSpacing(10);
    m_mainLayout->addLayout(buttons);
    // The base hid its controls after making them, so they are shown here, together with the
    // picker and the units group. This reaches each direct child, so a new control has to be
    // placed in a layout above or it appears unplaced in the window's corner.
    for (QWidget* widget : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        widget->show();
}

bool images_report_dialog_drawings::hasNoDrawings() const
{
    return m_containerBox->count() == 0;
}

bool images_report_dialog_drawings::isContainerExcluded(IEntity* entity) const
{
    const CDimensionDrawingMixinCollection* owner = drawingOwner(entity);
    // The cast gives null for an entity that cannot own drawings. fillContainerList() asks this
    // from the derived constructor, where the override is already in effect.
    return !owner || owner->getDrawingCount() == 0;
}

void images_report_dialog_drawings::on_combo_change(int index)
{
    // An unknown row, such as -1 from an emptied box, gives a null entity and so a null owner for
    // the picker.
    CDimensionDrawingMixinCollection* owner = drawingOwner(entities.value(index, nullptr));
    m_picker->fillList(owner, viewtypes::AnyKind);
}

void images_report_dialog_drawings::collectImages(QList<int>& images, int* count, int* columns, int* rows)
{
    images.clear();
    for (int key : m_picker->getSelectedDrawings())
        images << key;
    if (count)
        *count = int(images.size());
    if (columns)
        *columns = m_columnsBox->value();
    if (rows)
        *rows = m_rowsBox->value();
}

void images_report_dialog_drawings::paintCell(QPainter* painter, Object* object, const QList<int>& images,
                                              int index, int column, int row, int cellWidth, int cellHeight,
                                              const QRectF& area)
{
    IEntity* ownerEntity = currentEntity();
    CDimensionDrawingMixinCollection* owner = drawingOwner(ownerEntity);
    // An index outside the list gives -1. The drawing is looked up for each cell, and if it is not
    // found, the function returns before the frame is painted, so the cell stays blank.
    const int id = images.value(index, -1);
    const CDimensionDrawing* drawing = owner ? owner->getById(id) : nullptr;
    if (!drawing)
    {
        notePictureMissing(index, QStringLiteral("the drawing no longer exists"));
        return;
    }
    const QString name = QString::fromStdString(drawing->getName());
    const ViewType kind = drawing->viewType();
    const CellFrame frame =
        paintCellFrame(painter, drawingCaption(drawing, kind), column, row, cellWidth, cellHeight, area);
    OgreViewLayout* layout = OgreViewLayout::getInstance();
    OgreView* source = layout ? layout->getView(drawing->getViewNumber()) : nullptr;
    OgreView* renderView = layout ? layout->findViewByType(View::Image, false, false) : nullptr;
    // A null layout also ends here, because the render view is then null too. Past this point the
    // layout can be used without a check. The frame is already painted, so the cell keeps its
    // caption and outline.
    if (!renderView)
    {
        notePictureMissing(index, name);
        return;
    }
    QPixmap picture;
    bool rendered = false;
    int clear = 0;
    {
        // The inner block sets the order of release: the binding goes first, then the loan, and
        // only then does fitAllViews() run.
        RenderViewLoan loan(renderView, kind, object);
        // The numbered view's units are used only if that was asked for and the view exists;
        // otherwise the radio buttons decide.
        renderView->setImperialUnits(takeUnitsFromView && source ? source->isImperialUnits()
                                                                 : m_imperial->isChecked());
        DrawingBinding binding(owner, ownerEntity, *drawing, renderView);
        // A caption's height kept free above and below the drawing, so that no dimension touches the
        // title band.
        clear = std::min(QFontMetrics(painter->font()).height(), int(frame.picture.height()) / 8);
        const int width = int(frame.picture.width());
        const int height = std::max(1, int(frame.picture.height()) - 2 * clear);
        // Print mode first: the fit that the resize runs then takes in every line of the drawing.
        renderView->setPrintMode(true);
        renderView->resizeRenderWindow(width, height, true);
        rendered = renderView->renderToImage(&picture, object, 1.0f, 1.0f, 1.0f, width, height,
                                             m_wireFrameBox->isChecked());
        // Switched off while the drawing is still bound and the view still on loan.
        renderView->setPrintMode(false);
    }
    layout->fitAllViews();
    if (rendered && !picture.isNull())
    {
        // Inside its frame, whatever size the view made it.
        const QRectF room = frame.picture.adjusted(0, clear, 0, -clear);
        // Only shrinks, never enlarges. In a room of 260 by 247, a picture of 520 by 247 becomes
        // 260 by 123.5, while one of 200 by 100 keeps its size.
        QSizeF size = QSizeF(picture.size());
        if (size.width() > room.width() || size.height() > room.height())
            size.scale(room.size(), Qt::KeepAspectRatio);
        // Centred across the room but set against its top, so spare height collects below the
        // drawing.
        const QRectF target(room.x() + (room.width() - size.width()) / 2, room.y(), size.width(), size.height());
        // Saving and restoring the painter keeps the smoothing hint from carrying over to the
        // cells painted later.
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawPixmap(target, picture, QRectF(QPointF(0, 0), QSizeF(picture.size())));
        painter->restore();
    }
    else
        notePictureMissing(index, name);
}
} // namespace reporting
