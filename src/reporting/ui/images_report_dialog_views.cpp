// The 2D images report.
#include "reporting/ui/images_report_dialog_views.h"

#include "reporting/data/CImagesReportSettings.h"
#include "reporting/data/CReportSettings.h"
#include "reporting/data/CReportViewSelection.h"
#include "reporting/ui/PictureReportSupport.h"

#include "codes/ItemKind.h"
#include "codes/KindValue.h"
#include "dataaccess/IEntity.h"
#include "help/CHelpFilter.h"
#include "renderwindow/views/DimensioningCoordinator.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <memory>

namespace reporting
{
// Prints the chosen sides of one container, one picture to each cell of the page grid. The checked
// boxes become a list of view kinds in collectImages; paintCell then takes one entry of that list
// by index, renders it through the layout's Image view and draws the pixmap inside the cell frame.
// The boxes are set from the stored settings at construction and written back in
// saveSettingsAndClose. The constructor's order counts, because layoutWidgets and loadSettings use
// the boxes that createWidgets makes.
images_report_dialog_views::images_report_dialog_views(QWidget* parent) : images_report_dialog_base(parent)
{
    installEventFilter(new CHelpFilter(QStringLiteral("2dimagesreport.html"), this));
    // The class name is spelled out because a virtual call made in a constructor stops at this
    // class anyway; a subclass's override would not run here.
    images_report_dialog_views::createWidgets();
    images_report_dialog_views::layoutWidgets();
    images_report_dialog_views::loadSettings();
    fillContainerList();
    setWindowTitle(QStringLiteral("2D Images Report"));
}

void images_report_dialog_views::createWidgets()
{
    m_top = new QCheckBox(tr("Top"), this);
    m_left = new QCheckBox(tr("Left"), this);
    m_right = new QCheckBox(tr("Right"), this);
    m_bottom = new QCheckBox(tr("Bottom"), this);
    m_front = new QCheckBox(tr("Front"), this);
    m_back = new QCheckBox(tr("Back"), this);
    m_viewsGroup = new QGroupBox(tr("Select views"), this);
}

void images_report_dialog_views::layoutWidgets()
{
    auto* cellGrid = new QGridLayout;
    cellGrid->addWidget(m_columnsLabel, 0, 0);
    cellGrid->addWidget(m_columnsBox, 0, 1);
    cellGrid->addWidget(m_rowsLabel, 1, 0);
    cellGrid->addWidget(m_rowsBox, 1, 1);
    auto* pageGrid = new QGridLayout;
    pageGrid->addWidget(m_orientationLabel, 0, 0);
    pageGrid->addWidget(m_orientationBox, 0, 1);
    pageGrid->addWidget(m_formatLabel, 1, 0);
    pageGrid->addWidget(m_formatBox, 1, 1);
    auto* grids = new QVBoxLayout;
    grids->addLayout(cellGrid);
    grids->addSpacing(10);
    grids->addLayout(pageGrid);
    auto* viewsGrid = new QGridLayout(m_viewsGroup);
    viewsGrid->addWidget(m_back, 0, 0);
    viewsGrid->addWidget(m_front, 0, 1);
    viewsGrid->addWidget(m_top, 0, 2);
    viewsGrid->addWidget(m_bottom, 1, 0);
    viewsGrid->addWidget(m_left, 1, 1);
    viewsGrid->addWidget(m_right, 1, 2);
    auto* rowOne = new QHBoxLayout;
    rowOne->addLayout(grids);
    rowOne->addSpacing(10);
    rowOne->addWidget(m_viewsGroup);
    rowOne->addStretch();
    auto* rowTwo = new QHBoxLayout;
    rowTwo->addWidget(m_containerLabel);
    rowTwo->addWidget(m_containerBox);
    auto* rowThree = new QHBoxLayout;
    rowThree->addWidget(m_wireFrameBox);
    rowThree->addWidget(m_previewButton);
    rowThree->addStretch();
    rowThree->addWidget(m_saveButton);
    rowThree->addWidget(m_printButton);
    rowThree->addWidget(m_closeButton);
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->addLayout(rowOne);
    m_mainLayout->addSpacing(10);
    m_mainLayout->addLayout(rowTwo);
    m_mainLayout->addSpacing(10);
    m_mainLayout->addLayout(rowThree);
    m_mainLayout->setAlignment(rowThree, Qt::AlignRight);
    m_mainLayout->addStretch();
    // A hidden widget takes no room in a Qt layout, so the children are shown before the minimum
    // size is measured below. With a minimum of 430 by 200, for example, the dialog becomes 430 by
    // 210.
    for (QWidget* widget : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        widget->show();
    // Fixed, but never smaller than the captions and fields need.
    setFixedSize(QSize(415, 210).expandedTo(m_mainLayout->totalMinimumSize()));
}

void images_report_dialog_views::loadSettings()
{
    const CImagesReportSettings* stored = CReportSettings::getInstance()->getImagesSettings();
    // Owns the fallback settings until the function returns, so that stored can point either at
    // the shared settings or at these defaults without the reading code having to tell them apart.
    std::unique_ptr<CImagesReportSettings> defaults;
    if (!stored)
    {
        defaults = std::make_unique<CImagesReportSettings>();
        stored = defaults.get();
    }
    // With no view selection the boxes keep the unchecked state they were created with.
    if (const CReportViewSelection* views = stored->getViewSelection())
    {
        m_front->setChecked(views->getFront());
        m_back->setChecked(views->getBack());
        m_top->setChecked(views->getTop());
        m_bottom->setChecked(views->getBottom());
        m_left->setChecked(views->getLeft());
        m_right->setChecked(views->getRight());
    }
}

void images_report_dialog_views::saveSettingsAndClose()
{
    // The boxes are written to the stored settings before the base version runs, so that it
    // already finds the new selection there.
    CReportViewSelection* views = storedImagesSettings()->getViewSelection();
    views->setFront(m_front->isChecked());
    views->setBack(m_back->isChecked());
    views->setTop(m_top->isChecked());
    views->setBottom(m_bottom->isChecked());
    views->setLeft(m_left->isChecked());
    views->setRight(m_right->isChecked());
    images_report_dialog_base::saveSettingsAndClose();
}

// Answers true for entities to be left out. Assemblies, and the hardware, doors and drawers within
// them, can be reported; a kind not named here is excluded by the default branch.
bool images_report_dialog_views::isContainerExcluded(IEntity* entity) const
{
    switch (entity->getItemKind())
    {
    case ItemKind::Assembly:
    case ItemKind::HardwareInAssembly:
    case ItemKind::DoorInAssembly:
    case ItemKind::DrawerInAssembly:
    case ItemKind::HardwareInDoor:
    case ItemKind::HardwareInDrawer:
        return false;
    default:
        return true;
    }
}

QList<int> images_report_dialog_views::checkedViewKinds() const
{
    // The order of this table is the order of the cells on paper, whatever the order of clicking.
    // With Top and Front checked the list is Front, Top, so index 0 paints Front.
    const std::pair<QCheckBox*, View::ViewType> order[] = {{m_back, View::Back},   {m_bottom, View::Bottom},
                                                           {m_front, View::Front}, {m_left, View::Left},
                                                           {m_right, View::Right}, {m_top, View::Top}};
    QList<int> kinds;
    for (const auto& [box, kind] : order)
        if (box->isChecked())
            kinds << kindValue(kind);
    return kinds;
}

// The list is filled on each call, while each of the three pointers may be null when the caller
// has no use for that number. With no box checked the count is 0.
void images_report_dialog_views::collectImages(QList<int>& images, int* count, int* columns, int* rows)
{
    images = checkedViewKinds();
    if (count)
        *count = int(images.size());
    if (columns)
        *columns = m_columnsBox->value();
    if (rows)
        *rows = m_rowsBox->value();
}

void images_report_dialog_views::paintCell(QPainter* painter, Object* object, const QList<int>& images,
                                           int index, int column, int row, int cellWidth, int cellHeight,
                                           const QRectF& area)
{
    // Turns the integer stored by checkedViewKinds back into a view kind; both conversions must
    // stay a matching pair.
    const ViewType kind = kindFromValue<ViewType>(images.value(index));
    const QString name = reportViewSideName(kind);
    // The frame is painted before anything can fail, so a cell whose picture is missing still has
    // its frame.
    const CellFrame frame = paintCellFrame(painter, name, column, row, cellWidth, cellHeight, area);
    OgreViewLayout* layout = OgreViewLayout::getInstance();
    OgreView* renderView = layout ? layout->findViewByType(View::Image, false, false) : nullptr;
    if (!renderView)
    {
        notePictureMissing(index, name);
        return;
    }
    // The view of the same side that the layout already holds, used only as the source of
    // dimension items. It may be null; the picture is then rendered without copying any.
    OgreView* source = layout->findViewByType(kind, true, false);
    QPixmap picture;
    bool rendered = false;
    {
        // The loan lasts for this block only and ends before the views are fitted and events
        // processed. The picture and the result flag are declared outside it because they are
        // needed afterwards.
        RenderViewLoan loan(renderView, kind, object);
        if (source && source->getDimensioningCoordinator() && renderView->getDimensioningCoordinator())
            renderView->getDimensioningCoordinator()->getItems() =
                source->getDimensioningCoordinator()->getItems();
        // Fractions of a pixel are cut off, so a frame 312.7 wide gives 312. The window and the
        // image must get the same size.
        const int width = int(frame.picture.width());
        const int height = int(frame.picture.height());
        renderView->resizeRenderWindow(width, height, true);
        rendered = renderView->renderToImage(&picture, object, 1.0f, 1.0f, 1.0f, width, height,
                                             m_wireFrameBox->isChecked());
    }
    layout->fitAllViews();
    QApplication::processEvents();
    // Success needs both the returned flag and a pixmap with content; otherwise the cell is noted
    // as missing under its index and side name.
    if (rendered && !picture.isNull())
        painter->drawPixmap(frame.picture.topLeft(), picture);
    else
        notePictureMissing(index, name);
}
} // namespace reporting
