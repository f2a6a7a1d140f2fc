// The in-view slanting editor of one board: draws the board's corners as a blue frame, a sphere
// handle on each narrow edge by which the edge is picked and two triangles that show the angles;
// previews the panel's slant, applies it to the scene board, checks it and announces an accepted
// slant with slantingChanged.
#pragma once

#include "renderwindow/slantinggui/SlantingMaterialFit.h"
#include "renderwindow/views/OgreSlantingEditor.h"

#include <OGRE/OgreAxisAlignedBox.h>
#include <OGRE/OgrePlane.h>
#include <OGRE/OgreVector.h>

#include <string>
#include <vector>

class Board;
class Object;
class SlantingWidget;

namespace Ogre
{
class Entity;
class ManualObject;
class SceneNode;
} // namespace Ogre

class SlantingEditor : public OgreSlantingEditor
{
    Q_OBJECT

  public:
    explicit SlantingEditor(Object* object);
    ~SlantingEditor() override;

    // Every view of the layout enters slanting mode; the editor renders in the first active one.
    void setView(OgreView* view) override;
    OgreView* getView() const { return m_view; }
    void showPanel() override;
    QWidget* getPanel() override;
    SlantingWidget* getSlantingPanel() const { return m_panel; }
    void setCamera(Ogre::Camera*) override {}
    bool onMousePress(const Ogre::Ray& ray, Ogre::Camera* camera) override;
    bool isDragging() const override { return m_drag.active; }
    bool onMouseMove(const Ogre::Ray& ray) override;
    bool onMouseRelease() override;
    void scaleHandlesToScreen(Ogre::Camera* camera) override;
    // preview non-zero: the corners of the slant given by offsets (horizontal, vertical, third), or
    // of the board's own slant when offsets is null; zero: the board's own slant when its box changed.
    void rebuildGeometry(int preview, void* offsets) override;
    void rebuildGeometry(bool preview, const Ogre::Vector3* offsets);
    void setMaterialFit(BoardGrain grain, MaterialGrain materialGrain,
                        const Ogre::Vector3& sheetSize) override;
    const SlantingMaterialFit& getMaterialFit() const { return m_materialFit; }
    void refreshPanel() override;

    // True when slanting another edge must first remove the board's slant.
    bool needsResetWarning(int edge, float a, float b, float c) const;
    // Slants the scene board and checks it; a refused slant is taken back and explained.
    bool applyAndVerify(int edge, bool arc, bool trim, bool trimSelected, float vertical, float horizontal,
                        float third);
    void enableResetButton();

    Board* getBoard() const { return m_board; }
    int getEdge() const { return m_edge; }
    void setEdge(int edge) { m_edge = edge; }
    bool isArc() const { return m_arc; }
    void setArc(bool on) { m_arc = on; }
    bool isTrimEdges() const { return m_trimEdges; }
    void setTrimEdges(bool on) { m_trimEdges = on; }
    bool isTrimSelected() const { return m_trimSelected; }
    void setTrimSelected(bool on) { m_trimSelected = on; }
    const std::vector<Ogre::Vector3>& getRing(int face) const { return m_rings[face & 1]; }
    float getShownVertical() const { return m_shownVertical; }
    // The handle's colour and position (for tests and the overlay); the number of handles.
    int getHandleCount() const { return int(m_handleNodes.size()); }
    Ogre::Vector3 getHandlePosition(int edge) const;
    Ogre::ColourValue getHandleColour(int edge) const;
    Ogre::Entity* getHandleEntity(int edge) const;
    // The three corners of the horizontal (0) and vertical (1) angle triangles.
    const Ogre::Vector3* getAnglePlane(int plane) const { return m_planes[plane & 1]; }

  public slots:
    bool verifyAndEmitSlantingChanged();

  private:
    void updateCorners(const Ogre::Vector3* offsets);
    // The selected edge's handle in the world for a slant of these offsets, and the board's extent
    // across the selected edge before any slant.
    Ogre::Vector3 handleFor(float horizontal, float vertical) const;
    float widthAcrossEdge() const;
    void beginDrag(const Ogre::Ray& ray);
    void buildFrame();
    void placeHandles();
    void buildAnglePlanes();
    bool isInsideParent() const;
    void warn(const std::string& text) const;

    Object* m_object;
    Board* m_board;
    OgreView* m_view = nullptr;
    Ogre::SceneNode* m_frameNode = nullptr;
    Ogre::ManualObject* m_frame = nullptr;
    std::string m_name;
    int m_edge = 0;
    bool m_arc = false;
    bool m_trimEdges = false;
    bool m_trimSelected = false;
    Ogre::AxisAlignedBox m_cachedBox;
    std::vector<Ogre::Vector3> m_rings[2];
    float m_shownVertical = 0.0f;
    SlantingMaterialFit m_materialFit;
    std::vector<Ogre::Entity*> m_handles;
    std::vector<Ogre::SceneNode*> m_handleNodes;
    std::vector<Ogre::ColourValue> m_handleColours;
    Ogre::ManualObject* m_planeObjects[2] = {nullptr, nullptr};
    Ogre::Vector3 m_planes[2][3];
    float m_handleRadius = 3.0f;
    float m_handleScreenSize = 10.0f;
    SlantingWidget* m_panel = nullptr;
    // A handle drag: the plane facing the camera through the handle, where the drag began on it, the
    // offsets and the horizontal angle at its start, and the handle's motion per unit of horizontal
    // offset.
    struct Drag
    {
        bool active = false;
        Ogre::Plane plane;
        Ogre::Vector3 start = Ogre::Vector3::ZERO;
        Ogre::Vector3 perOffset = Ogre::Vector3::ZERO;
        float horizontal = 0.0f;
        float vertical = 0.0f;
        double startAngle = 0.0;
        float width = 0.0f;
    } m_drag;
};
