// The 3D view widget: an Ogre render window embedded in the widget, a camera with its perspective
// and plane controllers, mouse and keyboard navigation, the view menu and the outline grid options.
#pragma once

#include "commands/BoardActionData.h"
#include "renderwindow/views/View.h"
#include "renderwindow/views/ViewActionData.h"

#include <OGRE/OgrePlane.h>
#include <OGRE/OgreRay.h>
#include <OGRE/OgreRenderTargetListener.h>

#include <QSize>

#include <functional>
#include <map>
#include <string>
#include <vector>

class DimensioningCoordinator;
class ModelViewCamera;
class OgreContourEditor;
class OgreSlantingEditor;
class OgreViewTitle;
class PlainViewCamera;
class ViewCamera;
class QMenu;

namespace Ogre
{
class Camera;
class ColourValue;
class RenderTexture;
class RenderWindow;
class SceneManager;
} // namespace Ogre

// The record of a successful auto-fit (kind 0) or auto-adjust (kind 1).
struct AutoFitAdjustActionData
{
    int kind = 0;
    std::vector<Ogre::Plane> planes;
    // Board object id to the picked edge indices of that board.
    std::map<int, std::vector<int>> edges;
};
Q_DECLARE_METATYPE(AutoFitAdjustActionData)

class OgreView : public View, public Ogre::RenderTargetListener
{
    Q_OBJECT

  public:
    OgreView(QWidget* parent, ViewLayout* layout, View::ViewType type);
    ~OgreView() override;

    // View operations.
    void renderView() override;
    void setViewType(ViewType type, bool notify) override;
    void focusBoard(Object* board) override;
    void focusObject(Object* object) override;
    void setRootObject(Object* root) override;
    void releaseObject(Object* object) override;
    void setContourEditMode(bool on) override;
    void setAutoFitMode(bool on) override;
    void setAutoAdjustMode(bool on) override;
    void setSlantingMode(bool on, Object* board) override;
    void setShrinkStretchMode(bool on) override;
    void setAbsoluteCoordSys(bool on) override { m_absoluteCoordinates = on; }
    void setShowDimLines(bool on) override;
    void captureObjectImage(QPixmap* pixmap, Object* object) override;
    void captureViewImage(QPixmap* pixmap) override;
    // A print picture of the object with the view's camera at width x height on the background;
    // false (and the picture untouched) when nothing can be rendered.
    // Writes out.mesh, out.material and out.cfg for the 3D PDF converter into the folder; false
    // when they could not be written.
    bool exportScene(const std::map<std::string, std::string>& textures,
                     const std::map<int, std::string>& objectNames, const std::string& folder);
    bool renderToImage(QPixmap* pixmap, Object* object, float red, float green, float blue, int width,
                       int height, bool wireframe);
    void setActive(bool active) override;
    Object* getFocusedObject() const override { return m_focusedObject; }
    std::string getViewName() const override;
    const ViewTypeInfo& getCurrentViewTypeInfo() const override;
    void setRenderingSuspended(bool suspended) override { m_renderingSuspended = suspended; }

    void requestRedraw() { m_redrawRequested = true; }
    bool isRedrawRequested() const { return m_redrawRequested; }
    void setFocusedObject(int viewMode, Object* object, bool solid);
    void setDimensioningMode(bool on);
    bool isDimensioning() const { return m_dimensioning; }
    void setPrintMode(bool on) { m_printMode = on; }
    bool isPrintMode() const { return m_printMode; }
    void setShowGrid(bool on);
    void setShowTitle(bool on);
    void setShowHints(bool on);
    bool isShowGrid() const { return m_showGrid; }
    bool isShowTitle() const { return m_showTitle; }
    bool isShowHints() const { return m_showHints; }
    bool isShowDimLines() const { return m_showDimLines; }
    bool isWireframe() const { return m_wireframe; }
    bool isFlyMode() const { return m_flyMode; }
    bool isScaleToAreaArmed() const { return m_scaleToAreaArmed; }
    bool isAbsoluteCoordSys() const { return m_absoluteCoordinates; }
    bool isTitleDirty() const { return m_titleDirty; }
    void setTitleDirty(bool dirty) { m_titleDirty = dirty; }
    void setChangeMaterialsMode(bool on) { m_changeMaterialsMode = on; }
    void resizeRenderWindow(int width, int height, bool resizeWindow);
    void prepareFrame(bool showOverlays);
    // The origin markers of the assembly, door, drawer and hardware nodes in the subtree, sized for the camera.
    static void scaleOriginMarkers(Object* object, Ogre::Camera& camera);
    // Perspective views only: the camera on that direction from its target, at its distance, looking back.
    void lookFromDirection(const Ogre::Vector3& direction);
    void reapplyExplosion();
    bool isExploded() const;
    bool isUnderMouse() const;
    static OgreView* getViewUnderMouse();
    static int getDimensioningViewCount();

    Ogre::RenderWindow* getRenderWindow() const { return m_renderWindow; }
    Ogre::Camera* getCamera() const { return m_camera; }
    // Hands the camera to photo rendering: a render into target (an embedded render view) or, with
    // ownWindow, into the renderer's own window; quality null renders with the stored settings.
    void startPhotoRender(QWidget* target, float* quality, const bool* simplified, bool ownWindow);
    void photoRender(float quality, bool simplified, bool ownWindow);
    ViewCamera* getCurrentCameraController() const { return m_currentController; }
    ModelViewCamera* getModelViewCamera() const { return m_modelViewCamera; }
    PlainViewCamera* getPlainViewCamera() const { return m_plainViewCamera; }
    DimensioningCoordinator* getDimensioningCoordinator() const { return m_dimensioningCoordinator; }
    OgreContourEditor* getContourEditor() const { return m_contourEditor; }
    OgreSlantingEditor* getSlantingEditor() const { return m_slantingEditor; }
    int getViewNumber() const { return m_viewNumber; }
    void setViewNumber(int number) { m_viewNumber = number; }
    void setTitleArea(int width, int height);
    void setGridScale(float scale) { m_gridScale = scale; }
    float getGridScale() const { return m_gridScale; }
    void createTitleOverlay();
    OgreViewTitle* getTitleOverlay() const { return m_title; }
    // Frames rendered by this view since it was made.
    long getFrameCount() const { return m_frameCount; }

    // Outline grid options.
    float getContourGridSpacing() const { return m_outlineGridSpacing; }
    void setContourGridSpacing(float spacing) { m_outlineGridSpacing = spacing; }
    bool isSnapToGrid() const { return m_snapToGrid; }
    void setSnapToGrid(bool on) { m_snapToGrid = on; }
    bool isContourGridVisible() const { return m_showOutlineGrid; }
    void toggleShowOutlineGrid();
    void setOutlineGridDirty(bool dirty) { m_outlineGridDirty = dirty; }
    bool isOutlineGridDirty() const { return m_outlineGridDirty; }
    bool isImperialUnits() const { return m_imperialUnits; }
    void setImperialUnits(bool on);
    void loadGridOptions();
    void saveGridOptions();

    // Input state read by the title overlay.
    void onBoundaryFitAdjust(int key, int mouseButton);
    void getHints(std::vector<std::string>& labels, std::vector<std::string>& values);
    bool isHintTarget() const;
    void getMousePosition(int& x, int& y) const;
    void getPreviousPointerPosition(int& x, int& y) const;
    void getRubberBandStart(int& x, int& y) const;
    bool isRubberBandActive() const { return m_rubberBandActive; }
    // The ray through a point of the widget, in widget pixels.
    Ogre::Ray rayAt(int x, int y) const;

  signals:
    void photorealisticRenderSignal(OgreView* view);
    void autofitExecuted(AutoFitAdjustActionData data);
    void autoadjustExecuted(AutoFitAdjustActionData data);
    void viewChanged(ViewActionData data);
    void wireframeChanged(bool on);
    void showTitleChanged(bool on);
    void showHintsChanged(bool on);
    void showDimLinesChanged(bool on);
    void showGridChanged(bool on);
    void showContourEditorGridChanged(bool on);
    void flyModeChanged(bool on);
    void viewContextMenuCall(View* view, QMenu* menu);
    void enterDimensionMode(int viewNumber);
    void showNewDimensioning();
    void showSelectDimensioningDialog4Edit();
    void showSelectDimensioningDialog4View();
    void showNewDimensioningDialogOgre(int viewNumber);
    void showSelectDimensioningDialogOgre(int viewNumber, bool show);
    void printView(int viewNumber);

  public slots:
    void toggleWallsVisibility();
    void toggleFloorVisibility();
    void toggleFlyMode();
    void toggleShowGrid();
    void toggleShowTitle();
    void toggleShowHints();
    void toggleShowDimLines();
    void toggleWireframe();
    void toggleShowBox();
    void configure();
    void selectView();
    void fitToObject();
    void toggleExplodeMode();
    void toggleFitToArea();
    void toggleWallsTransparency();
    void toggleAutoHideWalls();
    void deleteSelectedEdge();
    void deleteSelectedPoint();
    void addPoint();
    void addCurvePoint();
    void selectedPointToCurve();
    void selectedEdgeToCurve();
    void selectedEdgeToSegment();
    void selectedPointToFillet();
    void convertToInscribedCircle();
    void convertToInscribedOval();
    void onMoveScrollAreaViewport();
    void photorealisticRenderSlot();
    void onContourChanged(const std::vector<BoardActionData>& records);
    void toggleRender();
    void onEnterDimensioningMode();
    void onShowSelectDimensioningDialog4Edit();
    void onShowSelectDimensioningDialog4Show();
    void onPrintView();

  protected:
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    struct DisplayState
    {
        ViewType viewType = None;
        bool showTitle = true;
        bool showHints = true;
        bool showGrid = true;
        bool showDimLines = false;
        bool wireframe = false;
        bool rubberBandActive = false;
        bool scaleToAreaArmed = false;
        bool maximised = false;
    };

    void createRenderTarget();
    bool renderTexturePicture(QPixmap* pixmap, int width, int height, const Ogre::ColourValue& background,
                              Ogre::Camera* camera, const std::function<void(Ogre::RenderTexture*)>& render);
    void saveDisplayState();
    void restoreDisplayState();
    void applyPolygonMode();
    void endModeChange();
    bool isOutlineEditingPlane() const;
    void zoomToRubberBand(int x, int y);
    void openOutlineMenu(int hit, const QPoint& globalPosition);
    // Whether the view's mode lets the assembly be exploded.
    bool canExplode() const;
    // Builds and runs the view menu for a click at position (widget pixels); every way of opening it
    // comes here.
    void openViewMenu(const QPoint& position, const QPoint& globalPosition);
    ViewActionData startAction(int kind) const;
    void finishAction(ViewActionData& data);
    float zoomLimit() const;
    std::string gridKey(const char* suffix) const;
    // The settings key of the view's "Show Dim Lines" choice.
    std::string dimLinesKey() const;

    Ogre::SceneManager* m_sceneManager = nullptr;
    ModelViewCamera* m_modelViewCamera = nullptr;
    PlainViewCamera* m_plainViewCamera = nullptr;
    ViewCamera* m_currentController = nullptr;
    Ogre::Camera* m_camera = nullptr;
    Ogre::RenderWindow* m_renderWindow = nullptr;
    // The native window the render window draws into; Qt destroys it when the top-level closes.
    WId m_nativeWindow = 0;
    OgreContourEditor* m_contourEditor = nullptr;
    OgreSlantingEditor* m_slantingEditor = nullptr;
    DimensioningCoordinator* m_dimensioningCoordinator = nullptr;
    OgreViewTitle* m_title = nullptr;
    float m_gridScale = 1.0f;
    std::map<int, bool> m_heldKeys;
    int m_mouseX = 0, m_mouseY = 0;
    int m_previousX = 0, m_previousY = 0;
    int m_pressX = 0, m_pressY = 0;
    // A right press that the release may answer with the view menu: not one that confirmed a boundary
    // step or opened an outline menu, nor a right drag that panned.
    bool m_viewMenuPending = false;
    int m_rubberStartX = 0, m_rubberStartY = 0;
    bool m_rubberBandActive = false;
    bool m_scaleToAreaArmed = false;
    int m_titleWidth = 0, m_titleHeight = 0;
    bool m_showTitle = true;
    bool m_showHints = true;
    bool m_showGrid = true;
    bool m_showDimLines = false;
    bool m_wireframe = false;
    bool m_flyMode = false;
    bool m_imperialUnits = false;
    bool m_showOutlineGrid = true;
    float m_outlineGridSpacing = 1.0f;
    bool m_snapToGrid = false;
    bool m_outlineGridDirty = false;
    bool m_dimensioning = false;
    bool m_redrawRequested = true;
    bool m_titleDirty = false;
    Object* m_focusedObject = nullptr;
    DisplayState m_saved;
    bool m_changeMaterialsMode = false;
    bool m_outlineEditingActive = false;
    bool m_slantingActive = false;
    Object* m_slantingBoard = nullptr;
    bool m_slantingSavedWireframe = false;
    bool m_shrinkStretchActive = false;
    bool m_absoluteCoordinates = false;
    int m_viewNumber = -1;
    bool m_printMode = false;
    // The size of the picture the camera is fitted for while an inactive view is "resized".
    QSize m_pictureSize;
    bool m_renderingSuspended = false;
    int m_timerId = 0;
    long m_frameCount = 0;
    std::string m_name;
};
