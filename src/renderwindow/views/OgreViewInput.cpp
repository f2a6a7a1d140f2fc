// OgreView mouse and keyboard: picking, orbit, pan, zoom, zoom rectangles, fly keys, the in-view
// editors, dimensioning, the boundary fit and adjust of board edges, and the pointer hints.
#include "renderwindow/views/OgreView.h"

#include "codes/DimensionNames.h"
#include "codes/KindValue.h"
#include "renderwindow/engine/OgreEngine.h"
#include "renderwindow/engine/SelectionManager.h"
#include "renderwindow/engine/ViewSettings.h"
#include "renderwindow/scene/Object.h"
#include "renderwindow/views/BoardQueries.h"
#include "renderwindow/views/DimensioningCoordinator.h"
#include "renderwindow/views/ModelViewCamera.h"
#include "renderwindow/views/OgreContourEditor.h"
#include "renderwindow/views/OgreSlantingEditor.h"
#include "renderwindow/views/ViewCamera.h"
#include "renderwindow/views/ViewLayout.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreRenderWindow.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreViewport.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cstdio>

namespace
{
// Object kinds other than project and assembly.
constexpr Ogre::uint32 RubberBandPickMask = 252;
// Sample offsets of a zoom rectangle, walking outwards from the centre.
const float RubberBandSamples[25][2] = {
    {0, 0},          {0.25f, 0},      {0.25f, -0.25f}, {0, -0.25f},    {-0.25f, -0.25f},
    {-0.25f, 0},     {-0.25f, 0.25f}, {0, 0.25f},      {0.25f, 0.25f}, {0.5f, 0.25f},
    {0.5f, 0},       {0.5f, -0.25f},  {0.5f, -0.5f},   {0.25f, -0.5f}, {0, -0.5f},
    {-0.25f, -0.5f}, {-0.5f, -0.5f},  {-0.5f, -0.25f}, {-0.5f, 0},     {-0.5f, 0.25f},
    {-0.5f, 0.5f},   {-0.25f, 0.5f},  {0, 0.5f},       {0.25f, 0.5f},  {0.5f, 0.5f}};

// The buffer cannot overflow: the largest float has 39 digits before the point, so with sign,
// point, two decimals and terminator it needs 44 of the 64 bytes. 3.14159 comes out as "3.14".
std::string twoDecimals(float value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", double(value));
    return text;
}

// Without an engine instance the message is dropped silently, so callers must not count on the
// user having seen it.
void warn(const std::string& text)
{
    if (OgreEngine* engine = OgreEngine::getInstance())
        engine->showWarning("Warning", text);
}
} // namespace

// Turns a widget pixel into a picking ray by scaling it to the 0 to 1 range of the viewport: in an
// 800 by 600 viewport, pixel (200, 150) becomes (0.25, 0.25). Without a camera or viewport the
// result is a default ray, which still looks valid, so callers that need a real one test m_camera
// first.
Ogre::Ray OgreView::rayAt(int x, int y) const
{
    if (!m_camera || !m_camera->getViewport())
        return Ogre::Ray();
    const Ogre::Viewport* viewport = m_camera->getViewport();
    // A viewport can be zero pixels wide or high while the widget is collapsed; the lower bound of
    // 1 keeps the division below defined.
    const float w = float(std::max(1, viewport->getActualWidth()));
    const float h = float(std::max(1, viewport->getActualHeight()));
    return m_camera->getCameraToViewportRay(float(x) / w, float(y) / h);
}

// Outline editing takes the ray's origin as the pointer's position on the board, which is why it
// is tied to the two views that look along the vertical axis. In another view the mode may be on,
// but the mouse does not reach the contour editor.
bool OgreView::isOutlineEditingPlane() const
{
    return m_viewMode == ModeOutlineEditing && (m_viewType == Top || m_viewType == Bottom);
}

// Takes the "before" half of an action record. It must be called before the controller is touched,
// and finishAction after the controller's update(). Both view types are set to the current one,
// since the callers here move the camera without changing the kind of view.
ViewActionData OgreView::startAction(int kind) const
{
    ViewActionData data;
    data.kind = kind;
    data.oldViewType = data.newViewType = kindValue(m_viewType);
    if (m_camera && m_currentController)
    {
        // The position is read from the camera's parent node, not from the camera. Without a
        // camera or controller the old values keep the defaults of ViewActionData.
        data.oldPosition = m_camera->getParentSceneNode()->getPosition();
        data.oldAngles = m_currentController->getAngles();
        data.oldZoom = m_currentController->getZoom();
    }
    return data;
}

// Completes a record begun by startAction with the camera's state at this moment. Called before
// update(), it could record a state that the controller has not yet applied.
void OgreView::finishAction(ViewActionData& data)
{
    if (!m_camera || !m_currentController)
        return;
    data.newPosition = m_camera->getParentSceneNode()->getPosition();
    data.newAngles = m_currentController->getAngles();
    data.newZoom = m_currentController->getZoom();
}

// The order of the tests is the priority of a left press: the title corner, then a zoom rectangle,
// then one of the in-view tools, and finally plain selection. Each earlier case returns or
// excludes the later ones, so a press is handled once.
void OgreView::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    // The previous position starts at the press point, so the first drag step is measured from
    // here and not from wherever the pointer was last seen.
    m_previousX = m_pressX = m_mouseX = p.x();
    m_previousY = m_pressY = m_mouseY = p.y();
    if (event->button() == Qt::LeftButton)
    {
        if (m_mouseX <= m_titleWidth && m_mouseY <= m_titleHeight)
        {
            openViewMenu(p, event->globalPosition().toPoint());
            return;
        }
        if ((event->modifiers() & Qt::ControlModifier) || m_scaleToAreaArmed)
        {
            // Arming lasts for one rectangle: it is used up here, while Ctrl starts a rectangle
            // without arming. Nothing is zoomed until the release, which compares its position
            // with this start.
            m_rubberBandActive = true;
            m_scaleToAreaArmed = false;
            m_rubberStartX = m_mouseX;
            m_rubberStartY = m_mouseY;
            return;
        }
        if (!m_camera)
            return;
        const Ogre::Ray ray = rayAt(m_mouseX, m_mouseY);
        bool redraw = false;
        if (isOutlineEditingPlane() && m_contourEditor)
        {
            // The editor is given this view's camera before each hit test, so that its answer
            // matches the view that was clicked.
            m_contourEditor->setCamera(m_camera);
            redraw = m_contourEditor->onMousePress(ray.getOrigin());
        }
        else if (m_slantingActive && m_slantingEditor)
        {
            m_slantingEditor->setCamera(m_camera);
            redraw = m_slantingEditor->onMousePress(ray, m_camera);
        }
        else if (m_dimensioning)
        {
            // The coordinator gets the pointer twice: as a ray into the scene and as a 0 to 1
            // position in the viewport, scaled in the same way as in rayAt.
            const Ogre::Viewport* viewport = m_camera->getViewport();
            redraw = m_dimensioningCoordinator->onMousePress(
                ray, Ogre::Vector2(float(m_mouseX) / float(std::max(1, viewport->getActualWidth())),
                                   float(m_mouseY) / float(std::max(1, viewport->getActualHeight()))));
        }
        else if (getDimensioningViewCount() == 0)
        {
            // Reached when no tool claimed the press and no view is dimensioning, so a click in
            // one view does not change the selection while another view is placing dimensions.
            // Shift is passed on as a flag of the pick.
            if (SelectionManager* selection = SelectionManager::getInstance())
                redraw = selection->pickByRay(ray, m_viewMode, m_focusedObject,
                                              (event->modifiers() & Qt::ShiftModifier) != 0, nullptr);
        }
        if (redraw)
            requestRedraw();
    }
    else if (event->button() == Qt::RightButton)
    {
        // The right button has two meanings that can be told apart only later. The press marks the
        // view menu as pending, a drag clears the mark, and the release opens the menu if the mark
        // is still there.
        m_viewMenuPending = true;
        if (m_viewMode == ModeAutoFit || m_viewMode == ModeAutoAdjust)
        {
            // In the boundary modes the right button confirms the current phase, as Enter does.
            // The mark is cleared first, so that the release does not open the view menu on top of
            // that.
            m_viewMenuPending = false;
            onBoundaryFitAdjust(0, Qt::RightButton);
            return;
        }
        if (isOutlineEditingPlane() && m_contourEditor && !m_contourEditor->isPointGrabbed() && m_camera)
        {
            m_contourEditor->setCamera(m_camera);
            const int hit = m_contourEditor->hitTest(rayAt(m_mouseX, m_mouseY).getOrigin());
            // A right click on a point or an edge belongs to the outline, so the view menu is
            // called off. With another hit result the mark stays and the release still opens the
            // view menu.
            if (hit == OgreContourEditor::HitPoint || hit == OgreContourEditor::HitEdge)
                m_viewMenuPending = false;
            openOutlineMenu(hit, event->globalPosition().toPoint());
        }
    }
}

// Ends whichever gesture the press began. A zoom rectangle is tested first, because it can be
// drawn while a tool is active and the tool must not receive its release.
void OgreView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::RightButton)
    {
        // The view menu opens on the release of a right click; a right drag pans and opens nothing.
        const bool pending = m_viewMenuPending;
        // Cleared before the menu opens, so that nothing running inside openViewMenu finds the
        // mark still set.
        m_viewMenuPending = false;
        if (pending)
            openViewMenu(p, event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (m_rubberBandActive)
    {
        m_rubberBandActive = false;
        zoomToRubberBand(p.x(), p.y());
        return;
    }
    if (m_slantingActive && m_slantingEditor && m_slantingEditor->isDragging())
    {
        if (m_slantingEditor->onMouseRelease())
            requestRedraw();
        return;
    }
    if (m_viewMode == ModeOutlineEditing)
    {
        if (m_contourEditor)
            m_contourEditor->onMouseRelease();
    }
    else if (m_dimensioning)
    {
        if (m_dimensioningCoordinator->onMouseRelease())
            requestRedraw();
    }
}

// Probes the rectangle at up to 25 points and hands the rays that hit something, with their
// objects, to the controller together with the rectangle itself. If nothing is hit the lists stay
// empty and the zoom still takes place. An object under several samples is listed once per hit.
void OgreView::zoomToRubberBand(int x, int y)
{
    if (!m_camera)
        return;
    // The offsets are multiplied by the full width and height, so 0.5 reaches the border. A drag
    // from (100, 100) to (300, 200) has its centre at (200, 150) and extents 200 and 100; the
    // sample (0.5, 0.5) lands on (300, 200).
    const float cx = 0.5f * float(x + m_rubberStartX), cy = 0.5f * float(y + m_rubberStartY);
    const float ex = float(std::abs(x - m_rubberStartX)), ey = float(std::abs(y - m_rubberStartY));
    ZoomAreaRequest request;
    request.left = x;
    request.top = y;
    request.right = m_rubberStartX;
    request.bottom = m_rubberStartY;
    request.screenCoordinates = true;
    if (OgreEngine* engine = OgreEngine::getInstance())
        for (int i = 0; i < 25; ++i)
        {
            const Ogre::Ray ray =
                rayAt(int(cx + RubberBandSamples[i][0] * ex), int(cy + RubberBandSamples[i][1] * ey));
            if (Object* hit = Object::from(engine->pickObjectByRay(ray, RubberBandPickMask)))
            {
                request.rays.push_back(ray);
                request.objects.push_back(hit);
                // The table starts with the centre. A hit there settles the target, and the outer
                // samples, which might belong to neighbouring objects, are not tried.
                if (i == 0)
                    break;
            }
        }
    ViewActionData data = startAction(ViewActionData::Zoom);
    m_currentController->zoomToArea(request);
    m_currentController->update();
    finishAction(data);
    emit viewChanged(data);
    requestRedraw();
}

// Qt delivers the second press of a double click here in place of a press event, and this override
// does not pass it on to mousePressEvent. The pointer position therefore has to be stored here as
// well.
void OgreView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    m_mouseX = p.x();
    m_mouseY = p.y();
    if (event->button() == Qt::LeftButton && isOutlineEditingPlane() && m_contourEditor && m_camera)
    {
        m_contourEditor->setCamera(m_camera);
        openOutlineMenu(m_contourEditor->hitTest(rayAt(m_mouseX, m_mouseY).getOrigin()),
                        event->globalPosition().toPoint());
    }
}

// Feeds one pointer step to the camera, the slanting editor, the dimensioning or the contour
// editor. Camera steps are differences from the previous position, which is stored at the very
// end; an early return added above that would make the next step too large.
void OgreView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    const int x = p.x(), y = p.y();
    const ViewSettings* settings = ViewSettings::getInstance();
    // A handle of the slanting editor dragged with the left button slants its edge instead of
    // turning the camera.
    const bool slantDrag = m_slantingActive && m_slantingEditor && m_slantingEditor->isDragging() &&
                           (event->buttons() & Qt::LeftButton);
    if (slantDrag && m_camera && m_slantingEditor->onMouseMove(rayAt(x, y)))
        requestRedraw();
    // While a zoom rectangle is being drawn the camera must stand still, or the rectangle's start
    // would no longer lie over the same part of the scene.
    if (m_camera && !m_rubberBandActive)
    {
        if ((event->buttons() & Qt::LeftButton) && m_viewType == Perspective && !slantDrag)
        {
            ViewActionData data = startAction(ViewActionData::Rotate);
            const float speed = settings ? settings->rotateSpeed : 0.005f;
            // The angles follow the pointer's travel in pixels: at the default speed of 0.005,
            // moving 20 pixels to the right turns by -0.1.
            m_currentController->rotate(float(m_previousX - x) * speed, float(m_previousY - y) * speed, 0.0f);
            m_currentController->update();
            requestRedraw();
            finishAction(data);
            emit viewChanged(data);
        }
        // Move events can arrive without any change of position. Ignoring them here keeps a still
        // right click from counting as a pan and losing its menu.
        if ((event->buttons() & Qt::RightButton) && (x != m_previousX || y != m_previousY))
        {
            m_viewMenuPending = false;
            ViewActionData data = startAction(ViewActionData::Pan);
            const float speed = settings ? settings->panSpeed : 0.001f;
            // The step grows with the zoom value, so that a drag feels alike near and far. With
            // speed 0.001, zoom 100 and aspect ratio 2, k is 120, and 10 pixels to the left move
            // by 0.001 * 10 * 120 * 2 = 2.4. The vertical difference is taken the other way round
            // because pixel rows count downwards.
            const float k = m_currentController->getZoom() * 1.2f;
            m_currentController->pan(
                Ogre::Vector3(speed * float(m_previousX - x) * k * m_camera->getAspectRatio(),
                              speed * float(y - m_previousY) * k, 0.0f));
            m_currentController->update();
            requestRedraw();
            finishAction(data);
            emit viewChanged(data);
        }
    }
    if (!isOutlineEditingPlane())
    {
        if (m_dimensioning && m_camera && m_dimensioningCoordinator->onMouseMove(rayAt(x, y)))
            requestRedraw();
    }
    else if (m_contourEditor && m_contourEditor->isPointGrabbed() && m_camera)
    {
        const Ogre::Vector3 origin = rayAt(x, y).getOrigin();
        // Both positions go to the editor: the one under the pointer and the one on the grid.
        // Without settings they are the same point.
        const Ogre::Vector3 snapped = settings ? settings->snapPoint(origin, m_gridScale) : origin;
        if (m_contourEditor->onMouseMove(origin, snapped, m_gridScale))
            requestRedraw();
    }
    // The stored pointer position follows the mouse only where something drawn depends on it,
    // namely the hints and the zoom rectangle. Elsewhere it keeps the place of the last press.
    if (isHintTarget() || m_rubberBandActive)
    {
        m_mouseX = x;
        m_mouseY = y;
        requestRedraw();
    }
    if (x <= m_titleWidth && y <= m_titleHeight)
        requestRedraw();
    m_previousX = x;
    m_previousY = y;
}

// The limit scales with the focused object: a board of 600 by 18 by 400 gives 6000. With no object
// in focus a fixed value is used.
float OgreView::zoomLimit() const
{
    if (!m_focusedObject)
        return 10000.0f;
    const Ogre::Vector3 size = m_focusedObject->getSize();
    return 10.0f * std::max(size.x, std::max(size.y, size.z));
}

// A turn with no vertical part, such as sideways scrolling, is ignored. Otherwise just the sign of
// the delta counts, so one event is one zoom step whatever its size.
void OgreView::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (!m_camera || delta == 0)
        return;
    const QPoint p = event->position().toPoint();
    const Ogre::Ray ray = rayAt(p.x(), p.y());
    ViewActionData data = startAction(ViewActionData::Zoom);
    const ViewSettings* settings = ViewSettings::getInstance();
    const float speed = settings ? settings->zoomSpeed : 1.0f;
    // The two factors are reciprocals for any non-zero speed, so one step out and one step in
    // cancel in scale: speed 2 gives 2.5 and 0.4, whose product is 1.
    const float factor = delta < 0 ? speed * 1.25f : 0.8f / speed;
    m_currentController->zoom(factor, ray, zoomLimit());
    m_currentController->update();
    requestRedraw();
    finishAction(data);
    emit viewChanged(data);
}

// The tests are independent of each other, so one key can serve several of them: Escape in a
// boundary mode ends that mode, drops a zoom rectangle and still reaches the dimensioning.
void OgreView::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (m_viewMode == ModeAutoFit || m_viewMode == ModeAutoAdjust)
        onBoundaryFitAdjust(key, 0);
    // The key is merely recorded as held; no movement happens in this handler. keyReleaseEvent
    // clears the entry under the same condition, so the two conditions must be kept alike.
    if (m_viewType == Perspective && m_flyMode &&
        (key == Qt::Key_W || key == Qt::Key_A || key == Qt::Key_S || key == Qt::Key_D))
        m_heldKeys[key] = true;
    if (key == Qt::Key_Escape)
    {
        // Escape cancels a rectangle whether it is armed or already being drawn. With the active
        // flag down, the later button release no longer zooms.
        m_scaleToAreaArmed = false;
        if (m_rubberBandActive)
        {
            m_rubberBandActive = false;
            requestRedraw();
        }
    }
    if (m_dimensioning && m_dimensioningCoordinator->onKeyPress(key))
        requestRedraw();
}

void OgreView::keyReleaseEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (m_viewType == Perspective && m_flyMode &&
        (key == Qt::Key_W || key == Qt::Key_A || key == Qt::Key_S || key == Qt::Key_D))
        m_heldKeys[key] = false;
    if (m_dimensioning && m_dimensioningCoordinator->onKeyRelease(key))
        requestRedraw();
}

// The range test relies on the view types from Back to Right being consecutive in the enumeration;
// a type inserted between them would start to show hints. In the boundary modes the view type does
// not matter, because the prompts concern the mode.
bool OgreView::isHintTarget() const
{
    return isUnderMouse() && ((m_viewType >= Back && m_viewType <= Right) || m_viewMode == ModeAutoFit ||
                              m_viewMode == ModeAutoAdjust);
}

void OgreView::getMousePosition(int& x, int& y) const
{
    x = m_mouseX;
    y = m_mouseY;
}

void OgreView::getPreviousPointerPosition(int& x, int& y) const
{
    x = m_previousX;
    y = m_previousY;
}

void OgreView::getRubberBandStart(int& x, int& y) const
{
    x = m_rubberStartX;
    y = m_rubberStartY;
}

// Fills two parallel lists: entry i of values belongs to entry i of labels, and plain text lines
// get an empty value to keep them in step. Anything the contour editor measures comes first, then
// either the prompt of a boundary mode or the pointer's coordinates.
void OgreView::getHints(std::vector<std::string>& labels, std::vector<std::string>& values)
{
    labels.clear();
    values.clear();
    Ogre::Vector2 measured;
    bool haveMeasured = false;
    if (m_contourEditor)
        haveMeasured = m_contourEditor->getMeasureLabels(labels, values, measured);
    // Without a layout the phase counts as 0, which shows the prompt for choosing the boundary.
    const int phase = m_layout ? m_layout->getFitPhase() : 0;
    auto add = [&](std::initializer_list<const char*> lines)
    {
        for (const char* line : lines)
        {
            labels.emplace_back(line);
            values.emplace_back();
        }
    };
    if (m_viewMode == ModeAutoFit)
    {
        if (phase == 1)
            add({"Click on edge(s) that you want to fit to boundary.",
                 "Press Enter or click the right mouse button to confirm", "or press Escape to cancel."});
        else
            add({"Click on the face(s) that you wish to use as a boundary.",
                 "Press Enter or click the right mouse button to end the",
                 "boundary selection process or press Escape to cancel."});
        return;
    }
    if (m_viewMode == ModeAutoAdjust)
    {
        if (phase == 1)
            add({"Click on edge(s) that you want to fix.",
                 "Press Enter or click the right mouse button to confirm", "or press Escape to cancel."});
        else
            add({"Click on the face that you wish to use as a boundary.",
                 "Press Enter or click the right mouse button to end the",
                 "boundary selection process or press Escape to cancel."});
        return;
    }
    if (!m_camera)
        return;
    const ViewSettings* settings = ViewSettings::getInstance();
    // The ray's origin is used directly, with no intersection. That works for the coordinates
    // across the line of sight, which do not change along the ray, and those are the ones listed
    // below.
    const Ogre::Vector3 origin = rayAt(m_mouseX, m_mouseY).getOrigin();
    Ogre::Vector3 point = settings ? settings->snapPoint(origin, m_gridScale) : origin;
    const std::optional<ThicknessAxis> orientation = boardqueries::orientation(m_focusedObject);
    if (haveMeasured)
    {
        // A measured position takes the place of the pointer's. It is two-dimensional, and its
        // second part goes into z, where the outline lines below read it.
        point.x = measured.x;
        point.z = measured.y;
        if (orientation == ThicknessAxis::Vertical)
        {
            // For a vertical board the two measured axes are exchanged and one is reversed. With a
            // size.y of 700 and a measured (200, 50), x becomes 700 - 50 = 650 and z becomes 200,
            // shown as Front 650 and Bottom 200.
            const float u = point.x;
            point.x = m_focusedObject->getSize().y - point.z;
            point.z = u;
        }
    }
    auto line = [&](const char* label, float value)
    {
        labels.emplace_back(label);
        values.push_back(twoDecimals(value));
    };
    if (m_viewMode == ModeOutlineEditing)
    {
        // With no orientation known there are no names for the axes, so no coordinates are added;
        // what the contour editor supplied stays in the lists.
        if (orientation)
            switch (*orientation)
            {
            case ThicknessAxis::Flat:
                line("Left", point.x);
                line("Bottom", point.z);
                break;
            case ThicknessAxis::Horizontal:
                line("Left", point.x);
                line("Front", point.z);
                break;
            case ThicknessAxis::Vertical:
                line("Front", point.x);
                line("Bottom", point.z);
                break;
            }
        return;
    }
    // Each flat view names the two axes it shows and leaves out its depth. Other view types, the
    // perspective among them, add nothing.
    switch (m_viewType)
    {
    case Back:
    case Front:
        line("Left", point.x);
        line("Bottom", point.y);
        break;
    case Top:
    case Bottom:
        line("Left", point.x);
        line("Back", point.z);
        break;
    case Left:
    case Right:
        line("Back", point.z);
        line("Bottom", point.y);
        break;
    default:
        break;
    }
}

// Runs the two-phase dialogue of both boundary modes. It is called with a key and button 0, or
// with key 0 and the right button. Phase 0 collects the boundary on selection level 1, phase 1 the
// edges on level 0. A failed check returns without changing the phase, so the user can correct the
// selection and confirm again.
void OgreView::onBoundaryFitAdjust(int key, int mouseButton)
{
    if (!m_layout)
        return;
    if (key == Qt::Key_Escape)
    {
        m_layout->setAutoFitMode(false);
        requestRedraw();
        return;
    }
    if (key != Qt::Key_Enter && key != Qt::Key_Return && mouseButton != Qt::RightButton)
        return;
    SelectionManager* selection = SelectionManager::getInstance();
    if (!selection)
        return;
    if (m_layout->getFitPhase() == 0)
    {
        const std::vector<SelectionItem>& boundary = selection->getSelectionList(1);
        if (boundary.empty())
        {
            warn("Can't proceed. You should select boundary first.");
            return;
        }
        // Checked before the phase changes, while the boundary can still be reselected. One curved
        // edge is enough to refuse the whole selection.
        for (const SelectionItem& item : boundary)
        {
            if (item.kind == SelectionItem::BoardEdge && boardqueries::isCurvedEdge(Object::from(item.object), item.index))
            {
                warn("Can't fit/adjust to spline edges.");
                return;
            }
        }
        // From here on picks go to level 0 and are limited to board edges, several at a time. The
        // boundary stays on level 1, where the second confirmation reads it back.
        m_layout->setFitPhase(1);
        selection->setCurrentLevel(0);
        selection->setSelectableMask(SelectionItem::BoardEdge);
        selection->setMultiSelection(true);
        requestRedraw();
        return;
    }
    const std::vector<SelectionItem>& edges = selection->getSelectionList(0);
    if (edges.empty())
    {
        warn("Can't proceed. You should select edge(s) first.");
        return;
    }
    const std::vector<SelectionItem>& boundary = selection->getSelectionList(1);
    // An object cannot supply both the boundary and the edge to be moved. The comparison is by
    // object, so two different edges of one board are refused as well.
    for (const SelectionItem& edge : edges)
        for (const SelectionItem& item : boundary)
            if (item.object == edge.object)
            {
                warn("Can't proceed. You can't select edge(s) on boundary objects.");
                return;
            }
    // Read before the layout is told to leave the mode, since the signal, the warning and the
    // final switch all depend on which mode was active.
    const bool fit = m_viewMode == ModeAutoFit;
    AutoFitAdjustActionData record;
    // The record is filled by the call and emitted only on success. After a failure there is a
    // warning and no signal.
    if (!boardqueries::fitOrAdjustEdges(edges, boardqueries::boundaryPlanes(boundary), !fit, record))
        warn(fit ? "Unable to autofit edge(s). You have selected edge(s) parallel to boundary, or while "
                   "fitting "
                   "intersection between edges inside board was found."
                 : "Unable to autoadjust. You have selected edge(s) parallel to boundary, or while adjusting "
                   "intersection between edges inside board was found.");
    else if (fit)
        emit autofitExecuted(record);
    else
        emit autoadjustExecuted(record);
    // The mode ends after success and failure alike; to try again the user has to start it anew.
    if (fit)
        m_layout->setAutoFitMode(false);
    else
        m_layout->setAutoAdjustMode(false);
    requestRedraw();
}
