// The in-view outline editor of one board: draws the outline's points, curve handles and edges over the
// board, picks and drags them, and runs the outline edits chosen in the shape toolbar. Every edit is
// made on the scene board at once and validated; an accepted edit leaves as contourChanged, a refused
// one is undone and explained in a "Warning" box.
#pragma once

#include "renderwindow/geometry/ShapePoint.h"
#include "renderwindow/views/OgreContourEditor.h"

#include <OGRE/OgreMesh.h>
#include <OGRE/OgreVector.h>

#include <QPointer>

#include <string>
#include <vector>

class Board;
class ShapeToolBar;

namespace Ogre
{
class Entity;
class HardwareIndexBuffer;
class HardwareVertexBuffer;
class SceneNode;
} // namespace Ogre

class ContourEditor : public OgreContourEditor
{
    Q_OBJECT

  public:
    // The tool chosen in the shape toolbar.
    enum Tool
    {
        ToolNone = 0,
        ToolInsertPoint = 1,
        ToolDeletePoint = 2,
        ToolSelect = 3,
        ToolPointFillet = 4,
        ToolEdgeToCurve = 5,
        ToolEdgeToSegment = 6,
        ToolSpline = 7
    };
    // Which position of the selected point record is grabbed.
    enum class Grab
    {
        None,
        Position,
        Tangent1,
        Tangent2
    };

    explicit ContourEditor(Board* board);
    ~ContourEditor() override;

    // The view's side.
    // The view that enters outline editing; the outline as it is then is what Cancel brings back.
    void setView(OgreView* view) override;
    OgreView* getView() const { return m_view; }
    void setCamera(Ogre::Camera* camera) override { m_camera = camera; }
    void createShapeToolBar() override;
    QWidget* getShapeToolBar() override;
    ShapeToolBar* getToolBar() const;
    void refreshToolBar() override;
    void refreshGridControls() override;
    void setToolBarFractionMode(bool locked, bool fraction) override;
    void setVisible(bool visible);
    void setSnapToGrid(bool on);
    bool isSnapToGrid() const;

    // Mouse, with the origin of the camera ray under the mouse.
    bool onMousePress(const Ogre::Vector3& rayOrigin) override;
    bool onMouseMove(const Ogre::Vector3& rayOrigin, const Ogre::Vector3& snapped, float viewScale) override;
    void onMouseRelease() override;
    bool isPointGrabbed() const override;
    // Neither menu opens from outline editing.
    int hitTest(const Ogre::Vector3&) override { return HitNothing; }
    bool getMeasureLabels(std::vector<std::string>& labels, std::vector<std::string>& values,
                          Ogre::Vector2& point) override;

    // Edit operations (ContourEditorOperations.cpp).
    void deleteSelectedEdge() override;
    void deleteSelectedPoint() override;
    void addPoint() override;
    void addCurvePoint() override;
    void selectedPointToCurve() override;
    void selectedEdgeToCurve() override;
    void selectedEdgeToSegment() override;
    void selectedPointToFillet() override;
    void convertToInscribedCircle() override;
    void convertToInscribedOval() override;
    void cancelChanges();
    void setLineProperties(int edge, const Ogre::Vector2& first, const Ogre::Vector2& second);
    void setPointProperties();
    void insertPointOnEdge();
    void snapAllPointsToGrid();

    // Checks (ContourEditorChecks.cpp): each appends its refusal text and answers false.
    bool canDeleteEdge(std::string& message);
    bool canDeletePoint(std::string& message);
    bool canConvertToInscribedOval(std::string& message);
    bool canConvertToInscribedCircle(std::string& message);
    bool canApplyPointFillet(std::string& message);
    bool canConvertPointToCurve(std::string& message);
    bool canReshapeEdge(std::string& message);
    bool canReshapeEdgeToSegment(std::string& message);
    bool canAddPoint(bool curve, std::string& message);
    // The whole outline as it is now; false with the reasons when it is not acceptable.
    bool describeInvalidContour(std::string& message);
    // Emits the records when the outline is valid; otherwise undoes them and shows the reasons.
    bool commitChange(const std::vector<BoardActionData>& records);

    // Selection and tool.
    int getToolMode() const { return m_toolMode; }
    void setToolMode(int tool) { m_toolMode = tool; }
    int getSelectedHandle() const { return m_selectedHandle; }
    int getSelectedEdge() const { return m_selectedEdge; }
    // The record owning the grabbed position, null when none (or when it left the outline).
    ShapePoint* getSelectedPoint() const;
    Grab getGrab() const { return m_grab; }
    // The selected point's index in the outline: -1 unless the point's own position is grabbed.
    int getSelectedPointIndex() const;
    const Ogre::Vector2& getPickedEdgePoint() const { return m_pickedEdgePoint; }
    Board* getBoard() const { return m_board; }
    bool isMeasuring() const { return m_measuring; }
    bool isAngleGuideShown() const { return m_angleGuide; }
    float getDragAngle() const { return m_dragAngle; }
    float getDragLength() const { return m_dragLength; }
    float getGuideAngle() const { return m_guideAngle; }
    const Ogre::Vector2& getDragCurrent() const { return m_dragCurrent; }
    bool isInserting() const { return m_inserting; }

    // Picks with a click in outline coordinates; numbers as in the handle numbering, -1 for none.
    int pickHandle(const Ogre::Vector2& click, bool select);
    int pickEdge(const Ogre::Vector2& click);
    // The nearest grid node; the first of equally near nodes wins. swap exchanges the coordinates
    // before and after (boards of orientation 1).
    static Ogre::Vector2 snapToGrid(const Ogre::Vector2& point, float spacing, bool swap);
    // Outline coordinates of a world point.
    Ogre::Vector2 toOutline(const Ogre::Vector3& world) const;

    // Drawing (ContourEditorGeometry.cpp).
    void rebuildEditorMeshes() override;
    // Forces the next rebuild.
    void invalidateMeshes() { m_builtVertexCount = 0; }
    void highlightHandle(int handle, bool on);
    int getHandleCount() const { return m_handleCount; }
    int getLineSegmentCount() const { return m_lineSegmentCount; }
    Ogre::MeshPtr getLinesMesh() const { return m_linesMesh; }
    Ogre::MeshPtr getPointsMesh() const { return m_pointsMesh; }
    Ogre::SceneNode* getSceneNode() const { return m_sceneNode; }

  private:
    void updateMeasure();
    void finishInsertion();
    void switchToSelectTool();
    void clearSelection();
    void refuse(const std::string& text, bool clear = true);
    void finish(const std::vector<BoardActionData>& records);
    void rebuildAll();
    void renderView();
    void warn(const std::string& text) const;
    Ogre::Vector2* grabbedPosition() const;
    float pickRadius() const;
    bool isSwapped() const;

    // Geometry helpers.
    void refreshOutline();
    void prepareLinesMesh(size_t vertexCount, size_t indexCount);
    void preparePointsMesh(size_t vertexCount, size_t indexCount);
    void updateDragMarker();
    void updateMeasureLine();
    void destroyGeometry();

    Board* m_board;
    Ogre::SceneNode* m_sceneNode = nullptr;
    Ogre::Entity* m_linesEntity = nullptr;
    Ogre::MeshPtr m_linesMesh;
    Ogre::Entity* m_pointsEntity = nullptr;
    Ogre::MeshPtr m_pointsMesh;
    Ogre::Camera* m_camera = nullptr;
    OgreView* m_view = nullptr;
    int m_builtVertexCount = 0;
    // The outline and handle lines the meshes were last built from.
    std::vector<Ogre::Vector2> m_builtPolygon;
    std::vector<std::pair<Ogre::Vector2, Ogre::Vector2>> m_builtPairs;
    int m_selectedHandle = -1;
    int m_selectedEdge = -1;
    ShapePoint* m_selectedPoint = nullptr;
    ShapePoint* m_previousPoint = nullptr;
    Grab m_grab = Grab::None;
    Ogre::Vector2 m_pickedEdgePoint = Ogre::Vector2::ZERO;
    bool m_buttonDown = false;
    bool m_moved = false;
    bool m_measuring = false;
    bool m_angleGuide = false;
    Ogre::Vector2 m_dragStart = Ogre::Vector2::ZERO;
    Ogre::Vector2 m_dragCurrent = Ogre::Vector2::ZERO;
    float m_guideAngle = 0.0f;
    float m_viewScale = 1.0f;
    float m_dragAngle = 0.0f;
    float m_dragLength = 0.0f;
    int m_handleCount = 0;
    int m_lineSegmentCount = 0;
    // Docked, the toolbar belongs to the main window, which may go first (at exit in shape mode).
    QPointer<ShapeToolBar> m_toolBar;
    int m_toolMode = ToolNone;
    bool m_inserting = false;
    bool m_insertedMoved = false;
    // The selected point's record when a drag started: the state before the move.
    ShapePoint m_pressCopy;
};
