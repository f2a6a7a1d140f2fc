// One piece rectangle of a cutting-layout drawing. A placed part highlights when hovered or picked and
// so becomes the scene's selection; an offcut does neither. Its label, dimension texts and extension
// lines are child items.
#pragma once

#include <QBrush>
#include <QGraphicsRectItem>

class BoardGraphicsItem : public QGraphicsRectItem
{
  public:
    explicit BoardGraphicsItem(const QRectF& rect, QGraphicsItem* parent = nullptr);

    // The brushes are the drawing control's and stay its own; the item fills with the normal one.
    void setBrushes(const QBrush* normal, const QBrush* highlight);
    // On: the highlight fill and the item selected; off: the normal fill and not selected.
    void setHighlighted(bool on);
    void setSelectable(bool selectable);
    bool isSelectable() const { return m_selectable; }

  protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

  private:
    const QBrush* m_normal = nullptr;
    const QBrush* m_highlight = nullptr;
    bool m_selectable = true;
};
