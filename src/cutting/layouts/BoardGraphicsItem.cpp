/*
 * Fills a piece rectangle with one of two borrowed brushes and ties the highlight to the scene's
 * selection: hovering over a selectable item highlights and selects it, and leaving it undoes
 * both.
 */
#include "cutting/layouts/BoardGraphicsItem.h"

BoardGraphicsItem::BoardGraphicsItem(const QRectF& rect, QGraphicsItem* parent)
    : QGraphicsRectItem(rect, parent)
{
    setSelectable(true);
    setAcceptHoverEvents(true);
}

void BoardGraphicsItem::setBrushes(const QBrush* normal, const QBrush* highlight)
{
    m_normal = normal;
    m_highlight = highlight;
    if (m_normal)
        setBrush(*m_normal);
}

void BoardGraphicsItem::setHighlighted(bool on)
{
    // A brush that was not set leaves the fill as it is; setSelected is called either way.
    if (const QBrush* brush = on ? m_highlight : m_normal)
        setBrush(*brush);
    setSelected(on);
}

void BoardGraphicsItem::setSelectable(bool selectable)
{
    m_selectable = selectable;
    setFlag(QGraphicsItem::ItemIsSelectable, selectable);
}

void BoardGraphicsItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    if (m_selectable)
        setHighlighted(true);
    QGraphicsRectItem::hoverEnterEvent(event);
}

void BoardGraphicsItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    if (m_selectable)
        setHighlighted(false);
    QGraphicsRectItem::hoverLeaveEvent(event);
}
