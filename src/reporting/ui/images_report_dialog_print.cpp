// The two print-at-once picture reports of one 3D view.
#include "reporting/ui/images_report_dialog_print.h"

#include "reporting/ui/PictureReportSupport.h"

#include "renderwindow/views/DimensioningCoordinator.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"

#include <QComboBox>
#include <QDebug>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace reporting
{
// Prints one picture of a numbered 3D view, filling a single page, in two ways. The first class
// renders the selected container anew in the layout's image view, with the type and dimension
// items of the numbered view. The second takes a screenshot while it is constructed, writes it to
// a temporary file and draws that file when the page is painted. Both depend on the base page
// loop, which paints nothing without a container that has a scene object, so the constructor fills
// the list and selects a row.
images_report_dialog_print::images_report_dialog_print(int viewNumber, QWidget* parent)
    : images_report_dialog_base(parent), m_viewNumber(viewNumber)
{
    fillContainerList();
    selectCurrentLevelContainer();
}

void images_report_dialog_print::selectCurrentLevelContainer()
{
    IEntity* current = currentLevelEntity();
    // Row 0 is the fallback when the current level is not among the listed containers.
    int index = 0;
    for (auto it = entities.constBegin(); it != entities.constEnd(); ++it)
        if (it.value() == current)
        {
            index = it.key();
            break;
        }
    m_containerBox->setCurrentIndex(index);
}

// Announces one picture but leaves the id list empty. The base commands test the count, so this is
// not refused as an empty selection, and the one by one grid gives the picture the whole cell
// area.
void images_report_dialog_print::collectImages(QList<int>& images, int* count, int* columns, int* rows)
{
    images.clear();
    if (count)
        *count = 1;
    if (columns)
        *columns = 1;
    if (rows)
        *rows = 1;
}

void images_report_dialog_print::paintCell(QPainter* painter, Object* object, const QList<int>&, int index,
                                           int column, int row, int cellWidth, int cellHeight,
                                           const QRectF& area)
{
    OgreViewLayout* layout = OgreViewLayout::getInstance();
    OgreView* source = layout ? layout->getView(m_viewNumber) : nullptr;
    if (!source)
    {
        notePictureMissing(index, QStringLiteral("there is no view %1").arg(m_viewNumber));
        return;
    }
    const ViewType kind = source->getViewType();
    const QString name = drawingCaption(drawingOpenInView(m_viewNumber), kind);
    const CellFrame frame = paintCellFrame(painter, name, column, row, cellWidth, cellHeight, area);
    // The layout cannot be null here, since the source view came from it. A missing render view
    // leaves the painted frame empty and is noted under the caption.
    OgreView* renderView = layout->findViewByType(View::Image, false, false);
    if (!renderView)
    {
        notePictureMissing(index, name);
        return;
    }
    QPixmap picture;
    bool rendered = false;
    {
        RenderViewLoan loan(renderView, kind, object);
        if (takeUnitsFromView)
            renderView->setImperialUnits(source->isImperialUnits());
        // Puts the numbered view's dimension items in place of the render view's own, so that the
        // same dimensions appear in the print. Both coordinators have to exist.
        if (source->getDimensioningCoordinator() && renderView->getDimensioningCoordinator())
            renderView->getDimensioningCoordinator()->getItems() =
                source->getDimensioningCoordinator()->getItems();
        // Both modes are set before the resize and the rendering, and switched off again while the
        // view is still on loan.
        renderView->setDimensioningMode(true);
        renderView->setPrintMode(true);
        const int width = int(frame.picture.width());
        const int height = int(frame.picture.height());
        renderView->resizeRenderWindow(width, height, true);
        rendered = renderView->renderToImage(&picture, object, 1.0f, 1.0f, 1.0f, width, height, false);
        renderView->setDimensioningMode(false);
        renderView->setPrintMode(false);
    }
    // Drawn at its own size, without scaling, because it was rendered for the whole-number size of
    // this rectangle.
    if (rendered && !picture.isNull())
        painter->drawPixmap(frame.picture.topLeft(), picture);
    else
        notePictureMissing(index, name);
}

QString images_report_dialog_print_view::screenshotPath()
{
    // The name is fixed, so each new screenshot replaces the last one. The folder text is joined
    // without a separator and is expected to end in one.
    const QString folder = getReportTempFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("temp.png");
}

images_report_dialog_print_view::images_report_dialog_print_view(int viewNumber, QWidget* parent)
    : images_report_dialog_print(viewNumber, parent)
{
    OgreViewLayout* layout = OgreViewLayout::getInstance();
    OgreView* view = layout ? layout->findViewByNumber(viewNumber, false, true) : nullptr;
    // A screenshot left by an earlier print must not stand in for this view.
    const QString path = screenshotPath();
    if (!path.isEmpty() && QFile::exists(path) && !QFile::remove(path))
        qWarning().noquote() << "Cannot remove the earlier view picture" << path;
    if (!view || path.isEmpty())
        return;
    // Hints are hidden for the capture only. The earlier setting is put back at the end, also when
    // the file could not be written.
    const bool hints = view->isShowHints();
    view->setShowHints(false);
    QPixmap shot;
    view->captureViewImage(&shot);
    view->requestRedraw();
    // A picture that cannot be written leaves none: the print then says the picture is missing.
    if (!shot.isNull() && !shot.save(path, "PNG"))
    {
        qWarning().noquote() << "Cannot write the view picture" << path;
        QFile::remove(path);
    }
    view->setShowHints(hints);
}

// Does not use the scene object, yet the page loop calls this only if the selected container has
// one.
void images_report_dialog_print_view::paintCell(QPainter* painter, Object*, const QList<int>&, int index,
                                                int column, int row, int cellWidth, int cellHeight,
                                                const QRectF& area)
{
    const QString caption = QStringLiteral("3D View");
    const CellFrame frame = paintCellFrame(painter, caption, column, row, cellWidth, cellHeight, area, 3);
    const QString path = screenshotPath();
    // The image is null when the file is absent or unreadable, and the cell then keeps only its
    // frame and caption.
    const QImage picture = path.isEmpty() ? QImage() : QImage(path);
    if (picture.isNull())
    {
        notePictureMissing(index, caption);
        return;
    }
    // The screenshot fills the printable cell, as large as its proportions allow, centred.
    const QRectF room(frame.cell.x() + 3, frame.picture.top() + 3, cellWidth - 6,
                      frame.cell.bottom() - 3 - (frame.picture.top() + 3));
    if (room.width() < 1 || room.height() < 1)
        return;
    // Enlarges as well as shrinks. A screenshot of 1600 by 900 in a room of 994 by 676 is limited
    // by the width and becomes 994 by about 559, with the spare height split evenly above and
    // below.
    const QSizeF fitted = QSizeF(picture.size()).scaled(room.size(), Qt::KeepAspectRatio);
    const QRectF target(room.x() + (room.width() - fitted.width()) / 2,
                        room.y() + (room.height() - fitted.height()) / 2, fitted.width(), fitted.height());
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, picture);
    painter->restore();
}
} // namespace reporting
