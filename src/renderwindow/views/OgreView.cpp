// OgreView: construction, the render timer, frames, view kinds, view modes and the grid options.
#include "renderwindow/views/OgreView.h"

#include "codes/DimensionNames.h"
#include "codes/KindValue.h"
#include "renderwindow/engine/OgreEngine.h"
#include "renderwindow/engine/SelectionManager.h"
#include "renderwindow/engine/ViewSettings.h"
#include "renderwindow/scene/Assembly.h"
#include "renderwindow/scene/Object.h"
#include "renderwindow/scene/Project.h"
#include "renderwindow/views/BoardQueries.h"
#include "renderwindow/views/DimensioningCoordinator.h"
#include "renderwindow/views/ModelViewCamera.h"
#include "renderwindow/views/OgreContourEditor.h"
#include "renderwindow/views/OgreSlantingEditor.h"
#include "renderwindow/views/OgreViewTitle.h"
#include "renderwindow/views/PlainViewCamera.h"
#include "renderwindow/views/ViewLayout.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreLight.h>
#include <OGRE/OgrePixelFormat.h>
#include <OGRE/OgreRenderWindow.h>
#include <OGRE/OgreResourceGroupManager.h>
#include <OGRE/OgreRoot.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreViewport.h>

#include <algorithm>
#include <cmath>

#include <QDebug>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QSettings>
#include <QTimerEvent>

namespace
{
int g_viewCounter = 0;
OgreView* g_viewUnderMouse = nullptr;
int g_dimensioningViews = 0;
constexpr int TimerInterval = 10;
constexpr float MinGridSpacing = 1.0f;
constexpr float MaxGridSpacing = 99.99f;

// Hides everything drawn in the scene; lights and cameras stay, or the shown objects would go dark.
void hideSceneContents(Ogre::SceneNode* node)
{
    for (Ogre::MovableObject* movable : node->getAttachedObjects())
        if (movable->getMovableType() != "Light" && movable->getMovableType() != "Camera")
            movable->setVisible(false);
    for (Ogre::Node* child : node->getChildren())
        hideSceneContents(static_cast<Ogre::SceneNode*>(child));
}
} // namespace

OgreView::OgreView(QWidget* parent, ViewLayout* layout, View::ViewType type) : View(parent, layout, type)
{
    static const int registered = qRegisterMetaType<ViewActionData>("ViewActionData") +
                                  qRegisterMetaType<AutoFitAdjustActionData>("AutoFitAdjustActionData") +
                                  qRegisterMetaType<View*>("View*") + qRegisterMetaType<QMenu*>("QMenu*");
    Q_UNUSED(registered);

    setFocusPolicy(Qt::WheelFocus);
    setAttribute(Qt::WA_PaintOnScreen);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_NativeWindow);
    setMouseTracking(true);

    m_dimensioningCoordinator = DimensioningCoordinator::create(this);
    connect(this, &OgreView::showNewDimensioning, this, &OgreView::onEnterDimensioningMode);
    connect(this, &OgreView::showSelectDimensioningDialog4View, this,
            &OgreView::onShowSelectDimensioningDialog4Show);
    connect(this, &OgreView::showSelectDimensioningDialog4Edit, this,
            &OgreView::onShowSelectDimensioningDialog4Edit);

    createRenderTarget();
    setViewType(type, true);
    m_timerId = startTimer(TimerInterval);
    for (int key : {Qt::Key_W, Qt::Key_A, Qt::Key_S, Qt::Key_D})
        m_heldKeys[key] = false;
    loadGridOptions();
}

void OgreView::createRenderTarget()
{
    OgreEngine* engine = OgreEngine::getInstance();
    if (!engine)
    {
        qWarning() << "OgreView: no 3D engine; the view shows nothing";
        return;
    }
    m_sceneManager = engine->getSceneManager();
    m_name = "OgreView_" + std::to_string(g_viewCounter++);
    m_renderWindow = engine->createRenderWindow(m_name, this);
    if (!m_renderWindow)
    {
        engine->logError("The view " + m_name + " has no render window and shows nothing");
        return;
    }
    m_nativeWindow = internalWinId();
    if (g_viewCounter == 1 || !engine->isMaterialsReady())
    {
        Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
        engine->createSystemMaterials();
        engine->createLights();
    }
    m_camera = m_sceneManager->createCamera(m_name);
    m_sceneManager->getRootSceneNode()->createChildSceneNode(m_name)->attachObject(m_camera);
    m_modelViewCamera = new ModelViewCamera(m_camera);
    m_plainViewCamera = new PlainViewCamera(m_camera);
    m_currentController = m_plainViewCamera;
    Ogre::Viewport* viewport = m_renderWindow->addViewport(m_camera, 0);
    viewport->setBackgroundColour(Ogre::ColourValue(0.8f, 0.8f, 1.0f, 1.0f));
    m_camera->setAspectRatio(float(viewport->getActualWidth()) /
                             float(std::max(1, viewport->getActualHeight())));
    m_dimensioningCoordinator->setCamera(m_camera);
}

OgreView::~OgreView()
{
    if (m_timerId)
        killTimer(m_timerId);
    if (g_viewUnderMouse == this)
        g_viewUnderMouse = nullptr;
    if (m_dimensioning)
        --g_dimensioningViews;
    if (m_renderWindow)
    {
        delete m_modelViewCamera;
        delete m_plainViewCamera;
        if (m_title)
        {
            m_renderWindow->removeAllListeners();
            delete m_title;
            m_dimensioningCoordinator->setView(nullptr);
        }
        OgreEngine* engine = OgreEngine::getInstance();
        if (engine && engine->getRoot())
        {
            m_renderWindow->removeAllViewports();
            engine->getRoot()->destroyRenderTarget(m_renderWindow);
            Ogre::SceneNode* node = m_camera->getParentSceneNode();
            m_sceneManager->destroyCamera(m_camera);
            if (node)
                m_sceneManager->destroySceneNode(node);
        }
    }
    saveGridOptions();
}

void OgreView::createTitleOverlay()
{
    if (!m_renderWindow || m_title)
        return;
    m_title = OgreViewTitle::create(this);
    if (!m_title)
        return;
    m_renderWindow->addListener(m_title);
    m_dimensioningCoordinator->setView(m_title);
}

void OgreView::setViewType(ViewType type, bool notify)
{
    m_dimensioningCoordinator->setViewType(type);
    if (type == m_viewType)
        return;
    ViewActionData data;
    data.kind = ViewActionData::ViewKindChanged;
    data.oldViewType = kindValue(m_viewType);
    m_viewType = type;
    if (!m_camera)
        return;
    if (type == Perspective)
    {
        m_currentController = m_modelViewCamera;
        m_modelViewCamera->setFlyMode(m_flyMode);
    }
    else
        m_currentController = m_plainViewCamera;
    data.oldPosition = m_camera->getParentSceneNode()->getPosition();
    data.oldAngles = m_currentController->getAngles();
    data.oldZoom = m_currentController->getZoom();
    m_currentController->setPlane(kindValue(type) - 1);
    m_currentController->activate();
    fitToObject();
    requestRedraw();
    data.newViewType = kindValue(type);
    finishAction(data);
    if (notify)
        emit viewChanged(data);
}

void OgreView::setFocusedObject(int viewMode, Object* object, bool solid)
{
    if (m_viewMode != ModeNothing && m_focusedObject)
        m_focusedObject->setEditingMode(false, m_viewMode);
    m_viewMode = viewMode;
    m_focusedObject = object;
    if (m_sceneManager)
        hideSceneContents(m_sceneManager->getRootSceneNode());
    if (m_camera)
        for (ViewCamera* controller :
             {static_cast<ViewCamera*>(m_modelViewCamera), static_cast<ViewCamera*>(m_plainViewCamera)})
        {
            controller->reset();
            controller->activate();
            controller->focusObject(object, true);
        }
    if (object)
    {
        object->setEditingMode(true, viewMode);
        object->setVisible(true, true);
        object->setSolid(solid);
    }
    if (m_camera)
    {
        m_currentController->activate();
        if (object)
            m_currentController->focusObject(object, true);
        m_currentController->update();
    }
    const ViewType previous = m_viewType;
    if (previous != Perspective)
    {
        m_viewType = Perspective;
        setViewType(previous, true);
    }
    endModeChange();
}

void OgreView::setRootObject(Object* root)
{
    if (m_layout)
        m_layout->setExploded(false);
    setFocusedObject(ModeProject, root, true);
}

void OgreView::focusObject(Object* object)
{
    setFocusedObject(ModeObject, object, true);
}

void OgreView::focusBoard(Object* board)
{
    if (m_layout)
        m_layout->setExploded(false);
    setFocusedObject(ModeBoard, board, true);
}

void OgreView::releaseObject(Object* object)
{
    if (object && object == m_focusedObject)
        setFocusedObject(ModeNothing, nullptr, true);
}

void OgreView::endModeChange()
{
    m_titleDirty = true;
    requestRedraw();
}

void OgreView::saveDisplayState()
{
    m_saved = {m_viewType,  m_showTitle,        m_showHints,        m_showGrid, m_showDimLines,
               m_wireframe, m_rubberBandActive, m_scaleToAreaArmed, m_maximised};
}

void OgreView::restoreDisplayState()
{
    m_showTitle = m_saved.showTitle;
    m_showHints = m_saved.showHints;
    m_showGrid = m_saved.showGrid;
    m_showDimLines = m_saved.showDimLines;
    m_wireframe = m_saved.wireframe;
    m_rubberBandActive = m_saved.rubberBandActive;
    m_scaleToAreaArmed = m_saved.scaleToAreaArmed;
}

void OgreView::applyPolygonMode()
{
    if (m_camera)
        m_camera->setPolygonMode(m_wireframe ? Ogre::PM_WIREFRAME : Ogre::PM_SOLID);
}

void OgreView::setAutoFitMode(bool on)
{
    m_viewMode = on ? ModeAutoFit : ModeObject;
    endModeChange();
}

void OgreView::setAutoAdjustMode(bool on)
{
    m_viewMode = on ? ModeAutoAdjust : ModeObject;
    endModeChange();
}

void OgreView::setContourEditMode(bool on)
{
    Object* board = boardqueries::isBoard(m_focusedObject) ? m_focusedObject : nullptr;
    OgreEngine* engine = OgreEngine::getInstance();
    if (on)
    {
        m_viewMode = ModeOutlineEditing;
        if (m_focusedObject)
            m_focusedObject->setEditingMode(true, ModeOutlineEditing);
        if (m_camera)
        {
            m_currentController->activate();
            m_currentController->focusObject(m_focusedObject, true);
            m_currentController->update();
        }
        if (board && engine)
        {
            m_contourEditor = engine->acquireContourEditor(board);
            if (m_contourEditor)
            {
                m_contourEditor->setView(this);
                m_contourEditor->createShapeToolBar();
                connect(m_contourEditor, &OgreContourEditor::contourChanged, this,
                        &OgreView::onContourChanged, Qt::UniqueConnection);
            }
        }
        m_outlineGridDirty = true;
        if (m_contourEditor)
            m_contourEditor->refreshGridControls();
        saveDisplayState();
        if (m_layout)
            m_layout->maximizeView(this, true);
        setViewType(Top, true);
        m_wireframe = false;
        m_showGrid = false;
        applyPolygonMode();
        m_outlineEditingActive = true;
    }
    else
    {
        m_viewMode = ModeBoard;
        if (m_focusedObject)
            m_focusedObject->setEditingMode(true, ModeBoard);
        // The outline editor mirrors a vertical board; undo it.
        if (boardqueries::orientation(board) == ThicknessAxis::Vertical && board->getSceneNode() &&
            m_outlineEditingActive)
            board->getSceneNode()->scale(-1.0f, 1.0f, 1.0f);
        if (m_camera)
        {
            m_currentController->activate();
            m_currentController->focusObject(m_focusedObject, true);
            m_currentController->update();
        }
        if (m_contourEditor && engine)
        {
            disconnect(m_contourEditor, nullptr, this, nullptr);
            engine->releaseContourEditor(board);
        }
        m_contourEditor = nullptr;
        if (m_outlineEditingActive)
        {
            restoreDisplayState();
            if (m_layout)
                m_layout->maximizeView(this, m_saved.maximised);
            applyPolygonMode();
            m_outlineEditingActive = false;
            if (m_saved.viewType != Top)
                setViewType(m_saved.viewType, true);
            if (board && board->getSceneNode())
                board->getSceneNode()->showBoundingBox(false);
        }
    }
    endModeChange();
}

void OgreView::setSlantingMode(bool on, Object* board)
{
    OgreEngine* engine = OgreEngine::getInstance();
    if (on)
    {
        m_slantingActive = true;
        if (m_focusedObject)
            m_focusedObject->setEditingMode(true, m_viewMode);
        m_slantingBoard = board;
        if (engine && board)
            m_slantingEditor = engine->acquireSlantingEditor(board);
        if (m_slantingEditor)
        {
            m_slantingEditor->setView(this);
            m_slantingEditor->showPanel();
        }
        m_slantingSavedWireframe = m_wireframe;
        fitToObject();
        m_wireframe = false;
        applyPolygonMode();
    }
    else if (m_slantingActive)
    {
        m_slantingActive = false;
        if (m_focusedObject)
            m_focusedObject->setEditingMode(true, m_viewMode);
        if (engine && m_slantingBoard && m_slantingEditor)
            engine->releaseSlantingEditor(m_slantingBoard);
        m_slantingEditor = nullptr;
        m_slantingBoard = nullptr;
        m_wireframe = m_slantingSavedWireframe;
        applyPolygonMode();
        fitToObject();
    }
    endModeChange();
}

void OgreView::setShrinkStretchMode(bool on)
{
    if (on)
    {
        m_shrinkStretchActive = true;
        saveDisplayState();
        if (m_layout)
            m_layout->maximizeView(this, true);
        setViewType(Perspective, true);
    }
    else if (m_shrinkStretchActive)
    {
        m_shrinkStretchActive = false;
        restoreDisplayState();
        if (m_layout)
            m_layout->maximizeView(this, m_saved.maximised);
        applyPolygonMode();
        if (m_saved.viewType != Perspective)
            setViewType(m_saved.viewType, true);
    }
    endModeChange();
}

void OgreView::setShowDimLines(bool on)
{
    if (on == m_showDimLines)
        return;
    m_showDimLines = on;
    requestRedraw();
}

void OgreView::setDimensioningMode(bool on)
{
    if (on != m_dimensioning)
        g_dimensioningViews += on ? 1 : -1;
    if (on)
        if (SelectionManager* selection = SelectionManager::getInstance())
            selection->clearSelection(true);
    m_dimensioning = on;
    endModeChange();
}

int OgreView::getDimensioningViewCount()
{
    return g_dimensioningViews;
}

void OgreView::setShowGrid(bool on)
{
    if (on != m_showGrid)
        requestRedraw();
    m_showGrid = on;
}

void OgreView::setShowTitle(bool on)
{
    if (on != m_showTitle)
        requestRedraw();
    m_showTitle = on;
}

void OgreView::setShowHints(bool on)
{
    if (on != m_showHints)
        requestRedraw();
    m_showHints = on;
}

void OgreView::setImperialUnits(bool on)
{
    if (on != m_imperialUnits)
        requestRedraw();
    m_imperialUnits = on;
}

void OgreView::setActive(bool active)
{
    View::setActive(active);
    if (m_renderWindow)
    {
        m_renderWindow->setActive(active);
        m_renderWindow->setVisible(active);
    }
}

std::string OgreView::getViewName() const
{
    if (m_viewMode == ModeOutlineEditing)
    {
        if (const std::optional<ThicknessAxis> orientation = boardqueries::orientation(m_focusedObject))
            switch (*orientation)
            {
            case ThicknessAxis::Horizontal:
                return viewtypes::name(Top);
            case ThicknessAxis::Vertical:
                return viewtypes::name(Right);
            case ThicknessAxis::Flat:
                return viewtypes::name(Front);
            }
        return viewtypes::name(None);
    }
    return View::getViewName();
}

const ViewTypeInfo& OgreView::getCurrentViewTypeInfo() const
{
    if (m_viewMode == ModeOutlineEditing)
    {
        static const ViewType byOrientation[3] = {Top, Right, Front};
        const std::optional<ThicknessAxis> orientation = boardqueries::orientation(m_focusedObject);
        const int axis = orientation ? kindValue(*orientation) : -1;
        return viewtypes::info(axis >= 0 && axis < 3 ? byOrientation[axis] : None);
    }
    return View::getCurrentViewTypeInfo();
}

void OgreView::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timerId)
    {
        View::timerEvent(event);
        return;
    }
    if (!hasFocus())
    {
        for (auto& key : m_heldKeys)
            key.second = false;
    }
    else if (m_viewType == Perspective && m_flyMode && m_camera)
    {
        const ViewSettings* settings = ViewSettings::getInstance();
        const float step = (settings ? settings->keyMoveSpeed : 10.0f) * m_camera->getAspectRatio();
        Ogre::Vector3 move = Ogre::Vector3::ZERO;
        if (m_heldKeys[Qt::Key_W])
            move.z -= step;
        if (m_heldKeys[Qt::Key_A])
            move.x -= step;
        if (m_heldKeys[Qt::Key_S])
            move.z += step;
        if (m_heldKeys[Qt::Key_D])
            move.x += step;
        if (move != Ogre::Vector3::ZERO)
        {
            m_currentController->pan(move);
            m_currentController->update();
            requestRedraw();
        }
    }
    if (m_redrawRequested)
    {
        m_redrawRequested = false;
        renderView();
    }
}

void OgreView::renderView()
{
    if (m_renderingSuspended || !m_renderWindow)
        return;
    // Once Qt has destroyed the widget's native window (its top-level was closed) the GL drawable is
    // gone: drawing into it writes through buffers the driver sized for no window.
    if (internalWinId() != m_nativeWindow)
        return;
    if (m_renderWindow->isActive())
    {
        // This frame answers every redraw asked for so far.
        m_redrawRequested = false;
        try
        {
            // Only this view's window is drawn; the other views keep their last frame.
            Ogre::Root& root = Ogre::Root::getSingleton();
            if (root._fireFrameStarted())
            {
                m_renderWindow->update(true);
                root._fireFrameRenderingQueued();
                root._fireFrameEnded();
            }
            ++m_frameCount;
        }
        catch (...)
        {
        }
    }
    if (m_viewMode == ModeOutlineEditing && m_contourEditor)
        m_contourEditor->rebuildEditorMeshes();
    if (m_slantingActive && m_slantingEditor)
        m_slantingEditor->rebuildGeometry(0, nullptr);
}

void OgreView::paintEvent(QPaintEvent*)
{
    renderView();
}

// The render window takes the widget's size itself: the window system may not have applied Qt's
// resize yet when Ogre would ask it.
void OgreView::resizeEvent(QResizeEvent*)
{
    resizeRenderWindow(width(), height(), true);
}

void OgreView::resizeRenderWindow(int w, int h, bool resizeWindow)
{
    if (!m_renderWindow)
        return;
    if (!m_active)
    {
        // A view out of the arrangement (the picture view of the reports) has no window to size, but
        // its camera is to frame a picture of that size: the fit below works on the picture's shape.
        if (Ogre::Camera* camera = m_camera)
        {
            const float height = camera->getOrthoWindowHeight();
            camera->setAspectRatio(float(std::max(1, w)) / float(std::max(1, h)));
            camera->setOrthoWindowHeight(height);
        }
        m_pictureSize = QSize(std::max(1, w), std::max(1, h));
        fitToObject();
        m_pictureSize = QSize();
        return;
    }
    if (resizeWindow)
        m_renderWindow->resize(unsigned(std::max(1, w)), unsigned(std::max(1, h)));
    m_renderWindow->windowMovedOrResized();
    for (unsigned short i = 0; i < m_renderWindow->getNumViewports(); ++i)
    {
        Ogre::Viewport* viewport = m_renderWindow->getViewport(i);
        Ogre::Camera* camera = viewport->getCamera();
        if (!camera)
            continue;
        const float height = camera->getOrthoWindowHeight();
        camera->setAspectRatio(float(viewport->getActualWidth()) /
                               float(std::max(1, viewport->getActualHeight())));
        camera->setOrthoWindowHeight(height);
    }
    fitToObject();
    requestRedraw();
}

void OgreView::prepareFrame(bool showOverlays)
{
    showOverlays = showOverlays || m_printMode;
    // The room's walls are shared by the views: each view sets them for its own camera.
    if (auto* project = dynamic_cast<Project*>(m_focusedObject); project && m_camera)
        project->prepareWallsForView(*m_camera, m_viewType != Perspective);
    if (m_focusedObject && m_viewType != Perspective)
    {
        if (m_viewMode == ModeBoard || (m_viewMode >= ModeProject && m_viewMode <= ModeAutoAdjust))
            m_focusedObject->setOverlayVisible(showOverlays);
    }
    if (m_slantingEditor && m_camera)
        m_slantingEditor->scaleHandlesToScreen(m_camera);
    // Origin markers keep one size on the screen whatever the distance.
    const ObjectKind kind = m_focusedObject ? m_focusedObject->getObjectKind() : ObjectKind::None;
    if (m_camera && (kind == ObjectKind::Project || kind == ObjectKind::Assembly ||
                     kind == ObjectKind::Door || kind == ObjectKind::Drawer || kind == ObjectKind::Hardware))
        scaleOriginMarkers(m_focusedObject, *m_camera);
}

void OgreView::scaleOriginMarkers(Object* object, Ogre::Camera& camera)
{
    if (auto* assembly = dynamic_cast<Assembly*>(object); assembly && assembly->isShowOrigin())
        assembly->updateMarkerScale(camera);
    for (Object* child : object->getChildren())
        scaleOriginMarkers(child, camera);
}

void OgreView::lookFromDirection(const Ogre::Vector3& direction)
{
    if (m_viewType != Perspective || !m_camera || !m_currentController || direction.isZeroLength())
        return;
    // The camera turns as yaw about y after pitch about x; its forward axis is -z.
    const Ogre::Vector3 d = direction.normalisedCopy();
    const Ogre::Vector3 target = m_currentController->getTarget();
    const float distance = m_currentController->getZoom();
    const float pitch = std::asin(std::clamp(-d.y, -1.0f, 1.0f));
    const float yaw = std::atan2(d.x, d.z);
    m_currentController->setState(target + d * distance, Ogre::Vector3(yaw, pitch, 0.0f), distance);
    m_currentController->update();
    fitToObject();
    m_currentController->update();
    requestRedraw();
}

void OgreView::reapplyExplosion()
{
    if (m_layout && m_layout->isExploded())
    {
        m_layout->setExploded(false);
        m_layout->setExploded(true);
    }
}

bool OgreView::isExploded() const
{
    return m_layout && m_layout->isExploded();
}

bool OgreView::isUnderMouse() const
{
    return g_viewUnderMouse == this;
}

OgreView* OgreView::getViewUnderMouse()
{
    return g_viewUnderMouse;
}

void OgreView::enterEvent(QEnterEvent*)
{
    g_viewUnderMouse = this;
}

void OgreView::leaveEvent(QEvent*)
{
    // The coordinate hint follows the pointer: it goes with the pointer, not with the next view entered.
    if (g_viewUnderMouse == this)
    {
        g_viewUnderMouse = nullptr;
        requestRedraw();
    }
}

void OgreView::setTitleArea(int w, int h)
{
    m_titleWidth = w;
    m_titleHeight = h;
}

std::string OgreView::gridKey(const char* suffix) const
{
    return "gridOptions/" + getViewName() + suffix;
}

void OgreView::loadGridOptions()
{
    QSettings settings;
    const QString spacingKey = QString::fromStdString(gridKey("GridSpacing"));
    const QString snapKey = QString::fromStdString(gridKey("SnapToGrid"));
    float spacing = settings.contains(spacingKey) ? float(settings.value(spacingKey).toDouble()) : 1.0f;
    if (spacing < MinGridSpacing || spacing > MaxGridSpacing)
        spacing = 1.0f;
    m_outlineGridSpacing = spacing;
    m_snapToGrid = settings.contains(snapKey) ? settings.value(snapKey).toBool() : false;
    m_showDimLines = settings.value(QString::fromStdString(dimLinesKey()), false).toBool();
}

std::string OgreView::dimLinesKey() const
{
    return "viewOptions/" + getViewName() + "ShowDimLines";
}

void OgreView::saveGridOptions()
{
    QSettings settings;
    settings.setValue(QString::fromStdString(gridKey("GridSpacing")), m_outlineGridSpacing);
    settings.setValue(QString::fromStdString(gridKey("SnapToGrid")), m_snapToGrid);
    settings.sync();
}

void OgreView::toggleShowOutlineGrid()
{
    m_showOutlineGrid = !m_showOutlineGrid;
    requestRedraw();
    renderView();
    emit showContourEditorGridChanged(m_showOutlineGrid);
}
