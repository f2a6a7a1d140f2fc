#include "defaultdb/StandardItemPreview.h"

#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CHardware.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
struct Box
{
    double x0, y0, z0; // left, bottom, front
    double x1, y1, z1;
    QColor colour;
};

// Lengths are (height, width, depth); the depth runs from the front to the back.
void addBoards(const IEntity& container, const double origin[3], const QHash<int, QColor>& colours,
               std::vector<Box>& boxes);

template <class Container>
void addContainerBoards(const Container& container, const double origin[3], const QHash<int, QColor>& colours,
                        std::vector<Box>& boxes)
{
    for (int i = 0; i < container.CBoardMixinCollection::getCount(); ++i)
    {
        const CBoard* board = container.CBoardMixinCollection::getAt(i, nullptr);
        const double* at = board->getLocation();
        const double* size = board->getDimensions();
        Box box;
        box.y0 = origin[0] + at[0];
        box.x0 = origin[1] + at[1];
        box.z0 = origin[2] + at[2];
        box.y1 = box.y0 + size[0];
        box.x1 = box.x0 + size[1];
        box.z1 = box.z0 + size[2];
        box.colour = colours.value(board->getMaterialId(), QColor(200, 200, 200));
        boxes.push_back(box);
    }
}

template <class Child, class Container>
void addChildren(const Container& container, const double origin[3], const QHash<int, QColor>& colours,
                 std::vector<Box>& boxes)
{
    for (int i = 0; i < container.Child::getCount(); ++i)
    {
        const auto* child = container.Child::getAt(i, nullptr);
        const double* at = child->getLocation();
        const double place[3] = {origin[0] + at[0], origin[1] + at[1], origin[2] + at[2]};
        addBoards(*child, place, colours, boxes);
    }
}

void addBoards(const IEntity& container, const double origin[3], const QHash<int, QColor>& colours,
               std::vector<Box>& boxes)
{
    if (const auto* assembly = dynamic_cast<const CAssembly*>(&container))
    {
        addContainerBoards(*assembly, origin, colours, boxes);
        addChildren<CHardwareMixinCollection>(*assembly, origin, colours, boxes);
        addChildren<CDoorMixinCollection>(*assembly, origin, colours, boxes);
        addChildren<CDrawerMixinCollection>(*assembly, origin, colours, boxes);
    }
    else if (const auto* door = dynamic_cast<const CDoor*>(&container))
    {
        addContainerBoards(*door, origin, colours, boxes);
        addChildren<CHardwareMixinCollection>(*door, origin, colours, boxes);
    }
    else if (const auto* drawer = dynamic_cast<const CDrawer*>(&container))
    {
        addContainerBoards(*drawer, origin, colours, boxes);
        addChildren<CHardwareMixinCollection>(*drawer, origin, colours, boxes);
    }
    else if (const auto* hardware = dynamic_cast<const CHardware*>(&container))
        addContainerBoards(*hardware, origin, colours, boxes);
}

// Oblique projection: the back rises and moves to the right.
QPointF project(double x, double y, double z)
{
    const double k = 0.5;
    const double angle = 35.0 * M_PI / 180.0;
    return QPointF(x + k * z * std::cos(angle), -(y + k * z * std::sin(angle)));
}
} // namespace

namespace standarditempreview
{
QByteArray paint(const IEntity& item, const QHash<int, QColor>& materialColours, int width, int height)
{
    std::vector<Box> boxes;
    const double origin[3] = {0.0, 0.0, 0.0};
    addBoards(item, origin, materialColours, boxes);

    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor::fromRgbF(0.8, 0.8, 0.8));
    if (!boxes.empty())
    {
        QRectF bounds;
        for (const Box& b : boxes)
            for (double x : {b.x0, b.x1})
                for (double y : {b.y0, b.y1})
                    for (double z : {b.z0, b.z1})
                        bounds |= QRectF(project(x, y, z), QSizeF(1e-9, 1e-9));
        const double margin = 0.08;
        const double scale = std::min(width * (1 - 2 * margin) / std::max(bounds.width(), 1e-6),
                                      height * (1 - 2 * margin) / std::max(bounds.height(), 1e-6));
        const QPointF offset((width - bounds.width() * scale) / 2 - bounds.left() * scale,
                             (height - bounds.height() * scale) / 2 - bounds.top() * scale);
        auto at = [&](double x, double y, double z) { return project(x, y, z) * scale + offset; };

        // Far boxes first, then from the left and from below: nearer faces cover farther ones.
        std::stable_sort(boxes.begin(), boxes.end(),
                         [](const Box& a, const Box& b)
                         {
                             if (a.z1 + a.z0 != b.z1 + b.z0)
                                 return a.z1 + a.z0 > b.z1 + b.z0;
                             if (a.x0 != b.x0)
                                 return a.x0 < b.x0;
                             return a.y0 < b.y0;
                         });
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const Box& b : boxes)
        {
            painter.setPen(QPen(b.colour.darker(170), 0));
            painter.setBrush(b.colour.lighter(112));
            painter.drawPolygon(QPolygonF({at(b.x0, b.y1, b.z0), at(b.x1, b.y1, b.z0), at(b.x1, b.y1, b.z1),
                                           at(b.x0, b.y1, b.z1)}));
            painter.setBrush(b.colour.darker(125));
            painter.drawPolygon(QPolygonF({at(b.x1, b.y0, b.z0), at(b.x1, b.y0, b.z1), at(b.x1, b.y1, b.z1),
                                           at(b.x1, b.y1, b.z0)}));
            painter.setBrush(b.colour);
            painter.drawPolygon(QPolygonF({at(b.x0, b.y0, b.z0), at(b.x1, b.y0, b.z0), at(b.x1, b.y1, b.z0),
                                           at(b.x0, b.y1, b.z0)}));
        }
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}
} // namespace standarditempreview
