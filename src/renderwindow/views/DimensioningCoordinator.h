// The per-view controller of shop-drawing dimensions. This base keeps the view's number, camera and
// kind and handles no input; the dimensioning library installs a maker for its own coordinator.
#pragma once

#include "codes/ViewType.h"
#include "renderwindow/views/DimensionItem.h"

#include <OGRE/OgreAxisAlignedBox.h>
#include <OGRE/OgreRay.h>
#include <OGRE/OgreVector.h>

#include <QObject>

#include <functional>
#include <vector>

class OgreViewTitle;

namespace Ogre
{
class Camera;
}

class DimensioningCoordinator : public QObject
{
    Q_OBJECT

  public:
    using Maker = std::function<DimensioningCoordinator*(QObject* parent)>;

    explicit DimensioningCoordinator(QObject* parent);

    // The installed maker's coordinator, or this base.
    static DimensioningCoordinator* create(QObject* parent);
    static void setMaker(Maker maker);

    void setViewNumber(int number) { m_viewNumber = number; }
    int getViewNumber() const { return m_viewNumber; }
    virtual void setCamera(Ogre::Camera* camera) { m_camera = camera; }
    virtual void setViewType(ViewType type) { m_viewType = type; }
    ViewType getViewType() const { return m_viewType; }
    // Stores the view's overlay and hands it the items and the pending line.
    virtual void setView(OgreViewTitle* title);
    OgreViewTitle* getView() const { return m_title; }
    std::vector<DimensionItem>& getItems() { return m_items; }
    DimensionPendingLine& getPendingLine() { return m_pendingLine; }
    // Lays the dimension lines out again; their box in model axes (null without lines).
    virtual Ogre::AxisAlignedBox fitDimensions() { return Ogre::AxisAlignedBox(); }
    // Each answers whether the view must be redrawn.
    virtual bool onMousePress(const Ogre::Ray&, const Ogre::Vector2&) { return false; }
    virtual bool onMouseMove(const Ogre::Ray&) { return false; }
    virtual bool onMouseRelease() { return false; }
    virtual bool onKeyPress(int) { return false; }
    virtual bool onKeyRelease(int) { return false; }

  protected:
    int m_viewNumber = -1;
    ViewType m_viewType = ViewType::None;
    Ogre::Camera* m_camera = nullptr;
    OgreViewTitle* m_title = nullptr;
    std::vector<DimensionItem> m_items;
    DimensionPendingLine m_pendingLine;
};
