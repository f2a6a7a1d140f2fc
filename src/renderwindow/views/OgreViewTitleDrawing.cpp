// The dimension lines of a shop drawing laid out on the shared dimension overlay, with their hit bands.
#include "codes/DimensionNames.h"
#include "codes/KindValue.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/scene/Object.h"
#include "renderwindow/views/OgreDimensionOverlayElement.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewTitle.h"
#include "renderwindow/views/OverlayText.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreViewport.h>
#include <OGRE/Overlay/OgreOverlayManager.h>

#include <algorithm>
#include <cmath>
#include <limits>

void OgreViewTitle::setDimensionItems(std::vector<DimensionItem>* items, DimensionPendingLine* pendingLine)
{
    m_items = items;
    m_pendingLine = pendingLine;
}

void OgreViewTitle::showDimensionDrawing()
{
    m_dimensionOverlay->hide();
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    for (unsigned n = 0; n < m_pointCount; ++n)
        overlays.getOverlayElement("Circle2d_" + std::to_string(n))->hide();
    if (!m_view->getFocusedObject() || !viewtypes::isPlaneView(m_view->getViewType()))
        return;
    prepareDimensionDisplay();
    m_dimensionOverlay->clear();
    if (m_pendingLine)
    {
        const Ogre::Vector2 a = projectToScreen(m_pendingLine->firstPoint);
        const Ogre::Vector2 b = projectToScreen(m_pendingLine->secondPoint);
        if (Ogre::Math::RealEqual(a.x, b.x, 1.0f) && Ogre::Math::RealEqual(a.y, b.y, 1.0f))
        {
            if (!m_pendingLine->pairPicked && m_pendingLine->accepted && m_pendingLine->locationPicked)
                drawPoint2d(a, true);
        }
        else
            m_dimensionOverlay->addLine(a, b);
    }
    if (m_items)
        for (DimensionItem& item : *m_items)
        {
            item.hitBand.reset();
            layoutDimensionItem(item);
        }
    if ((m_items && !m_items->empty()) || m_pendingLine)
        m_dimensionOverlay->show();
}

void OgreViewTitle::prepareDimensionDisplay()
{
    m_ownerTransform = lineFrame();
    m_projection = projectionFor(m_ownerTransform);
    ensureDimensionMaterials();
}

Ogre::Affine3 OgreViewTitle::lineFrame() const
{
    // The lines' points are in the frame of the drawing's owner; a board shown alone is measured in
    // its parent's frame, where its position and its outline's axes are given.
    const Object* focused = m_view->getFocusedObject();
    if (focused && focused->getObjectKind() == ObjectKind::Board && focused->getParent())
        focused = focused->getParent();
    return focused && focused->getSceneNode() ? focused->getSceneNode()->_getFullTransform()
                                              : Ogre::Affine3::IDENTITY;
}

Ogre::Vector2 OgreViewTitle::projectToScreen(const Ogre::Vector3& point) const
{
    return toScreen(point);
}

int OgreViewTitle::adjustLineOrientation(int orientation, const Ogre::Vector2& s1, const Ogre::Vector2& s2)
{
    if (orientation == DimensionItem::Horizontal && Ogre::Math::RealEqual(s1.x, s2.x, 1.0f))
        return DimensionItem::Vertical;
    if (orientation == DimensionItem::Vertical && Ogre::Math::RealEqual(s1.y, s2.y, 1.0f))
        return DimensionItem::Horizontal;
    return orientation;
}

float OgreViewTitle::measureDimension(const DimensionItem& item, int orientation) const
{
    auto d = [&item](int i) { return std::fabs(item.firstPoint[size_t(i)] - item.secondPoint[size_t(i)]); };
    int first = 0, second = 0;
    switch (m_view->getViewType())
    {
    case View::Back:
    case View::Front:
        first = 0, second = 2;
        break;
    case View::Top:
    case View::Bottom:
        first = 0, second = 1;
        break;
    case View::Left:
    case View::Right:
        first = 1, second = 2;
        break;
    default:
        return -1.0f;
    }
    switch (orientation)
    {
    case DimensionItem::Horizontal:
        return d(first);
    case DimensionItem::Vertical:
        return d(second);
    default:
        return std::sqrt(d(first) * d(first) + d(second) * d(second));
    }
}

void OgreViewTitle::layoutDimensionItem(DimensionItem& item)
{
    const Ogre::Vector2 s1 = projectToScreen(Object::swapYZ(item.firstPoint));
    const Ogre::Vector2 s2 = projectToScreen(Object::swapYZ(item.secondPoint));
    const Ogre::Vector2 a = toScreen(Ogre::Vector3(1, 1, 1)) - toScreen(Ogre::Vector3::ZERO);
    if (a.x == 0.0f || a.y == 0.0f)
        return;
    const Ogre::Vector2 c = (s1 + s2) * 0.5f;
    const float length = std::sqrt(std::pow((s1.x - s2.x) / a.x, 2.0f) + std::pow((s1.y - s2.y) / a.y, 2.0f));
    float f = item.offset;
    if (std::fabs(f) < length * 0.001f)
        f = length * 0.001f;
    const int k = adjustLineOrientation(item.orientation, s1, s2);
    float g1 = f, g2 = f;
    Ogre::Vector2 m;
    if (k == DimensionItem::Horizontal)
    {
        g1 = f + (c.y - s1.y) / a.y;
        g2 = f + (c.y - s2.y) / a.y;
        m = {0, 1};
    }
    else if (k == DimensionItem::Vertical)
    {
        g1 = f + (c.x - s1.x) / a.x;
        g2 = f + (c.x - s2.x) / a.x;
        m = {1, 0};
    }
    else
    {
        const Ogre::Vector2 d = s2 - s1;
        m = Ogre::Vector2(-d.y * a.y, d.x * a.x).normalisedCopy();
    }
    m = Ogre::Vector2(m.x * a.x, m.y * a.y);
    Ogre::Vector2 e1 = s1 + m * g1;
    Ogre::Vector2 e2 = s2 + m * g2;
    if (k == DimensionItem::Horizontal)
        e2.y = e1.y;
    else if (k == DimensionItem::Vertical)
        e2.x = e1.x;

    const std::string caption = valueText(measureDimension(item, k), true);
    const float epsilon = std::numeric_limits<float>::epsilon();
    const bool flip = e2.x < e1.x || (std::fabs(e2.x - e1.x) <= epsilon && e2.y < e1.y);
    if (flip)
        m_dimensionOverlay->addDimension(s2, s1, e2, e1, caption, item.displayFlag != 0);
    else
        m_dimensionOverlay->addDimension(s1, s2, e1, e2, caption, item.displayFlag != 0);

    const Ogre::Vector2 w = m.normalisedCopy() * 6.0f;
    for (const Ogre::Vector2& p : {e2 - w * 3.0f, e1 - w * 3.0f, e1 + w * 3.0f, e2 + w * 3.0f})
        item.hitBand.insertVertex(Ogre::Vector3(p.x, p.y, 0.0f));
}

int OgreViewTitle::findDimensionItemAt(const Ogre::Vector3& point) const
{
    if (!m_items)
        return -1;
    // A point in the world: into the lines' frame first.
    const Ogre::Vector2 p = projectToScreen(m_ownerTransform.inverse() * point);
    for (size_t i = 0; i < m_items->size(); ++i)
    {
        const Ogre::Polygon& band = (*m_items)[i].hitBand;
        if (band.getVertexCount() >= 3 && band.isPointInside(Ogre::Vector3(p.x, p.y, 0.0f)))
            return int(i);
    }
    return -1;
}
