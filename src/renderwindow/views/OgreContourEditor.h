// What a view needs of the outline editor of one board. The editor library implements it and gives
// the engine the maker (OgreEngine::contourEditors); without one, outline editing has no editor.
#pragma once

#include "commands/BoardActionData.h"

#include <OGRE/OgreVector.h>

#include <QObject>

#include <string>
#include <vector>

class OgreView;
class QWidget;

namespace Ogre
{
class Camera;
}

class OgreContourEditor : public QObject
{
    Q_OBJECT

  public:
    // What lies under a point: nothing, a redraw, an edge, a point.
    enum HitKind
    {
        HitNothing = 0,
        HitRedraw = 1,
        HitEdge = 2,
        HitPoint = 3
    };

    using QObject::QObject;

    virtual void setView(OgreView* view) = 0;
    virtual void setCamera(Ogre::Camera* camera) = 0;
    virtual void createShapeToolBar() = 0;
    virtual QWidget* getShapeToolBar() = 0;
    virtual void refreshToolBar() = 0;
    virtual void refreshGridControls() = 0;
    // Lengths in the toolbar as inch fractions (imperial projects) or decimals; lock keeps fractions.
    virtual void setToolBarFractionMode(bool lock, bool fraction) = 0;
    // Each answers whether the view must be redrawn.
    virtual bool onMousePress(const Ogre::Vector3& rayOrigin) = 0;
    virtual bool onMouseMove(const Ogre::Vector3& rayOrigin, const Ogre::Vector3& snapped,
                             float gridScale) = 0;
    virtual void onMouseRelease() = 0;
    virtual bool isPointGrabbed() const = 0;
    virtual int hitTest(const Ogre::Vector3& rayOrigin) = 0;
    // Rebuilds the editor meshes even when the point count did not change.
    virtual void rebuildEditorMeshes() = 0;
    virtual bool getMeasureLabels(std::vector<std::string>& labels, std::vector<std::string>& values,
                                  Ogre::Vector2& point) = 0;

    virtual void deleteSelectedEdge() = 0;
    virtual void deleteSelectedPoint() = 0;
    virtual void addPoint() = 0;
    virtual void addCurvePoint() = 0;
    virtual void selectedPointToCurve() = 0;
    virtual void selectedEdgeToCurve() = 0;
    virtual void selectedEdgeToSegment() = 0;
    virtual void selectedPointToFillet() = 0;
    virtual void convertToInscribedCircle() = 0;
    virtual void convertToInscribedOval() = 0;

  signals:
    void contourChanged(const std::vector<BoardActionData>& records);
};
