// The 2D decoration of one view, drawn as the listener of the view's render window: the title
// button, the side names, the hint panel, the zoom rectangle, the board dimension captions, the
// view grid and the outline editor's grid, and the dimension lines of a shop drawing. All views
// share one overlay "ViewTitle" and one pool of elements; each listener lays them out just before
// its own view renders and hides them right after.
#pragma once

#include "codes/ViewType.h"
#include "renderwindow/views/DimensionItem.h"

#include <OGRE/OgreMatrix4.h>
#include <OGRE/OgreMesh.h>
#include <OGRE/OgreRenderTargetListener.h>
#include <OGRE/OgreVector.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class OgreView;
class OgreDimensionOverlayElement;

namespace Ogre
{
class Overlay;
class OverlayElement;
class OverlayContainer;
class BorderPanelOverlayElement;
class TextAreaOverlayElement;
class SceneNode;
class Entity;
} // namespace Ogre

class OgreViewTitle : public Ogre::RenderTargetListener
{
  public:
    using Maker = std::function<OgreViewTitle*(OgreView* view)>;

    // Grid planes, in scene axes with Y up.
    enum GridPlane
    {
        PlaneXY = 0,
        PlaneXZ = 1,
        PlaneYZ = 2
    };

    explicit OgreViewTitle(OgreView* view);
    ~OgreViewTitle() override;

    // The installed maker's overlay for the view, or null.
    static OgreViewTitle* create(OgreView* view);
    static void setMaker(Maker maker);

    void preRenderTargetUpdate(const Ogre::RenderTargetEvent& event) override;
    void postRenderTargetUpdate(const Ogre::RenderTargetEvent& event) override;

    // Width in pixels of the text in the font at the character height, from the glyph ratios.
    static float measureTextWidth(const std::string& font, float charHeight, const std::string& text);

    // Board dimension captions and the 2D primitives (screen points in pixels, y up).
    void drawBoardDimensions();
    void drawLine2d(const Ogre::Vector2& from, const Ogre::Vector2& to, bool arrowheads);
    void drawPoint2d(const Ogre::Vector2& point, bool visible);
    struct LabelRect
    {
        float left, top, width, height;
    };
    void placeLineLabel(const Ogre::Vector2& boxMin, const Ogre::Vector2& boxMax, const std::string& text,
                        bool threeLines, std::vector<LabelRect>& placed);

    // Grids.
    void buildGrid(int plane);
    void buildContourEditorGrid(int plane);
    Ogre::SceneNode* getGridNode() const { return m_gridNode; }
    Ogre::SceneNode* getContourGridNode() const { return m_contourGridNode; }
    const Ogre::MeshPtr& getGridMesh() const { return m_gridMesh; }
    const Ogre::MeshPtr& getContourGridMesh() const { return m_contourGridMesh; }
    // The factor by which the view grid is scaled for a zoom (pixels per scene unit) and spacing.
    static float gridScaleFor(float pixelsPerUnit, float spacing);

    // Dimension drawings.
    void setDimensionItems(std::vector<DimensionItem>* items, DimensionPendingLine* pendingLine);
    int findDimensionItemAt(const Ogre::Vector3& point) const;
    void prepareDimensionDisplay();
    // A point of the lines' frame (scene axes) on the screen, in pixels from the bottom left.
    Ogre::Vector2 projectToScreen(const Ogre::Vector3& point) const;
    static int adjustLineOrientation(int orientation, const Ogre::Vector2& s1, const Ogre::Vector2& s2);
    float measureDimension(const DimensionItem& item, int orientation) const;
    void layoutDimensionItem(DimensionItem& item);
    OgreDimensionOverlayElement* getDimensionOverlay() const { return m_dimensionOverlay; }

    // Counts of pooled elements this listener used in its last render.
    unsigned getLineCount() const { return m_lineCount; }
    unsigned getArrowCount() const { return m_arrowCount; }
    unsigned getPointCount() const { return m_pointCount; }
    unsigned getLabelCount() const { return m_labelCount; }
    int getHintWidth() const { return m_hintWidth; }
    int getHintHeight() const { return m_hintHeight; }
    // The hint panel's top left corner in the view, as last laid out.
    float getHintLeft() const;
    float getHintTop() const;
    int getViewportWidth() const { return m_viewportWidth; }
    int getViewportHeight() const { return m_viewportHeight; }

  private:
    void createSharedOverlay();
    void fetchSharedOverlay();
    void layoutSideNames();
    void layoutHints();
    // Where the hint panel starts along one axis: beside the pointer, kept inside the view.
    static int hintOffset(int pointer, int extent, int viewExtent);
    void layoutZoomRectangle();
    void showDimensionDrawing();
    void applyGridScale();
    void removeContourGrid();
    void ensureDimensionMaterials();
    Ogre::OverlayElement* pooledElement(const std::string& name, const char* type,
                                        const std::string& material, unsigned& created, unsigned index);
    Ogre::Matrix4 projectionFor(const Ogre::Affine3& nodeTransform) const;
    Ogre::Affine3 lineFrame() const;
    Ogre::Vector2 toScreen(const Ogre::Vector3& point) const;
    std::string valueText(double value, bool trimmed) const;

    unsigned m_lineCount = 0;
    unsigned m_arrowCount = 0;
    unsigned m_pointCount = 0;
    unsigned m_labelCount = 0;
    OgreView* m_view = nullptr;
    OgreDimensionOverlayElement* m_dimensionOverlay = nullptr;
    Ogre::TextAreaOverlayElement* m_titleText = nullptr;
    Ogre::OverlayElement* m_sideTexts[4] = {};
    Ogre::OverlayContainer* m_sidePanels[4] = {};
    Ogre::BorderPanelOverlayElement* m_titlePanel = nullptr;
    Ogre::Overlay* m_overlay = nullptr;
    Ogre::BorderPanelOverlayElement* m_zoomRect = nullptr;
    Ogre::BorderPanelOverlayElement* m_hintPanel = nullptr;
    Ogre::TextAreaOverlayElement* m_hintTexts[4][2] = {};
    Ogre::SceneNode* m_gridNode = nullptr;
    Ogre::Entity* m_gridEntity = nullptr;
    Ogre::MeshPtr m_gridMesh;
    Ogre::SceneNode* m_contourGridNode = nullptr;
    Ogre::Entity* m_contourGridEntity = nullptr;
    Ogre::MeshPtr m_contourGridMesh;
    float m_recordedContourSpacing = 0.0f;
    int m_hintWidth = 10;
    int m_hintHeight = 60;
    std::optional<ViewType> m_recordedViewType; // none before the first grid check
    float m_recordedGridSpacing = 0.0f;
    Ogre::Matrix4 m_projection = Ogre::Matrix4::IDENTITY;
    // The frame the dimension lines' points are given in, as of the last display.
    Ogre::Affine3 m_ownerTransform = Ogre::Affine3::IDENTITY;
    int m_viewportWidth = 1;
    int m_viewportHeight = 1;
    std::vector<DimensionItem>* m_items = nullptr;
    DimensionPendingLine* m_pendingLine = nullptr;
    unsigned m_pointSize = 7;
};
