// The front view of the project being made.
#include "CProjectPreviewWidget.h"

#include "commands/IController.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CProject.h"
#include "model/IModel.h"

#include <QPainter>

#include <algorithm>

CProjectPreviewWidget::CProjectPreviewWidget(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette shades = palette();
    shades.setColor(QPalette::Window, QColor(60, 64, 72));
    setPalette(shades);
}

void CProjectPreviewWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(220, 220, 220));
    painter.drawText(rect().adjusted(6, 4, -6, -4), Qt::AlignTop | Qt::AlignLeft, tr("Front view"));

    IModel* model = getController()->getModel();
    const CProject* project = model ? model->getProject() : nullptr;
    if (!project)
        return;
    // Front view: width to the right, height upwards, in project units scaled to fit.
    const double* size = project->getSize();
    const double width = std::max(size[1], 1e-6);
    const double height = std::max(size[0], 1e-6);
    const QRectF area = QRectF(rect()).adjusted(20, 24, -20, -20);
    const double scale = std::min(area.width() / width, area.height() / height);
    const QPointF origin(area.center().x() - width * scale / 2, area.center().y() + height * scale / 2);
    const auto toView = [&](double left, double bottom, double w, double h)
    { return QRectF(origin.x() + left * scale, origin.y() - (bottom + h) * scale, w * scale, h * scale); };

    painter.setPen(QPen(QColor(200, 200, 200), 1, Qt::DashLine));
    painter.drawRect(toView(0, 0, width, height));

    const CBoard* current = model->getCurrentAssemblyBoard();
    for (int a = 0; a < project->CAssemblyMixinCollection::getCount(); ++a)
    {
        const CAssembly* assembly = project->CAssemblyMixinCollection::getAt(a, nullptr);
        const double* at = assembly->getLocation();
        const double* extent = assembly->getDimensions();
        painter.setPen(QPen(QColor(120, 170, 230), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(toView(at[1], at[0], extent[1], extent[0]));
        for (int b = 0; b < assembly->CBoardMixinCollection::getCount(); ++b)
        {
            const CBoard* board = assembly->CBoardMixinCollection::getAt(b, nullptr);
            double location[3];
            double dimensions[3];
            board->getLocationAndDimensions(location, dimensions);
            const bool isCurrent = board == current;
            painter.setPen(QPen(isCurrent ? QColor(255, 200, 80) : QColor(40, 40, 40), 1));
            painter.setBrush(isCurrent ? QColor(222, 184, 135) : QColor(190, 150, 100));
            painter.drawRect(toView(at[1] + location[1], at[0] + location[0], dimensions[1], dimensions[0]));
        }
    }
}
