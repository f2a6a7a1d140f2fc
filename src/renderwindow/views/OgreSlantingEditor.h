// What a view needs of the slanting editor of one board. The editor library implements it and gives
// the engine the maker (OgreEngine::slantingEditors).
#pragma once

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
    virtual void scaleHandlesToScreen(Ogre::Camera* camera) = 0;
    virtual void rebuildGeometry(int parts, void* data) = 0;

  signals:
    void slantingChanged(const SlantingActionData& record);
};
