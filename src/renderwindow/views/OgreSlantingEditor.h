// What a view needs of the slanting editor of one board. The editor library implements it and gives
// the engine the maker (OgreEngine::slantingEditors).
#pragma once

#include "codes/GrainDirection.h"
#include "commands/SlantingActionData.h"

#include <OGRE/OgreRay.h>

#include <QObject>

class OgreView;
class QWidget;

namespace Ogre
{
class Camera;
}

class OgreSlantingEditor : public QObject
{
    Q_OBJECT

  public:
    using QObject::QObject;

    virtual void setView(OgreView* view) = 0;
    virtual void showPanel() = 0;
    virtual QWidget* getPanel() = 0;
    virtual void setCamera(Ogre::Camera* camera) = 0;
    // True when the view must be redrawn.
    virtual bool onMousePress(const Ogre::Ray& ray, Ogre::Camera* camera) = 0;
    // Dragging the selected edge's handle along its edge: the pointer's ray while the left button is
    // held, and the release, which applies the dragged slant. Both true when the view must be redrawn.
    virtual bool isDragging() const { return false; }
    virtual bool onMouseMove(const Ogre::Ray&) { return false; }
    virtual bool onMouseRelease() { return false; }
    virtual void scaleHandlesToScreen(Ogre::Camera* camera) = 0;
    virtual void rebuildGeometry(int parts, void* data) = 0;
    // What the board's material allows: grain code (0, 1, 2 or 3), material grain (0 none, 1 width,
    // 2 length) and sheet size (thickness, width, length).
    virtual void setMaterialFit(BoardGrain, MaterialGrain, const Ogre::Vector3&) {}
    // Reloads the panel after a slant command was executed, undone or redone.
    virtual void refreshPanel() {}

  signals:
    void slantingChanged(const SlantingActionData& record);
};
