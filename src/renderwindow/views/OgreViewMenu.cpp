// OgreView slots, the view menu, the outline editor's point and edge menus, and scale-to-fit.
#include "renderwindow/views/OgreView.h"

#include "codes/KindValue.h"

#include "renderwindow/engine/SelectionManager.h"
#include "renderwindow/scene/Project.h"
#include "renderwindow/views/BoardQueries.h"
#include "renderwindow/views/DimensioningCoordinator.h"
#include "renderwindow/views/ModelViewCamera.h"
#include "renderwindow/views/OgreContourEditor.h"
#include "renderwindow/views/ViewLayout.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreRenderWindow.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSettings>

#include <cmath>

namespace
{
// Flips display flags on the view or its focused project, builds the right-click menus, and frames
// the focused object. openViewMenu and openOutlineMenu wire their entries to this view's slots by
// name, and each opening builds a new menu from current state. A slot therefore only has to change
// the state, and the next menu shows the right check marks. The outline slots pass straight on to
// the contour editor. fitToObject is the exception in weight: it works out a zoom rectangle itself
// when a drawing has to fit, and otherwise leaves the framing to the current camera controller.
QAction* addToggle(QMenu* menu, const QString& text, bool checked, QObject* receiver, const char* slot)
{
    QAction* action = menu->addAction(text, receiver, slot);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

// Assemblies, doors, drawers and hardware items: the objects that show a unit box.
bool holdsItems(ObjectKind kind)
{
    return isObjectKindIn(kind, objectKindMask({ObjectKind::Assembly, ObjectKind::Door, ObjectKind::Drawer,
                                                ObjectKind::Hardware}));
}
} // namespace

// Walls have three linked flags: visible, transparent and auto-hide. The wall slots here keep them
// consistent: hiding the walls clears the other two, and switching either of those on shows the
// walls and clears its rival. A new wall mode needs the same treatment in all three slots.
void OgreView::toggleWallsVisibility()
{
    // The cast also covers an empty view, since dynamic_cast of a null pointer yields null. The
    // slot then does nothing, as it does for any focused object that is not a project.
    Project* project = dynamic_cast<Project*>(m_focusedObject);
    if (!project)
        return;
    // This reads the state before the flip: visible now means about to be hidden, which is when
    // the two dependent modes have to go.
    if (project->isWallsVisible())
    {
        project->setWallsTransparent(false);
        project->setAutoHideWalls(false);
    }
    project->setWallsVisible(!project->isWallsVisible());
    requestRedraw();
}

// The floor has a single flag with no ties to the wall modes, so a plain flip is enough.
void OgreView::toggleFloorVisibility()
{
    if (Project* project = dynamic_cast<Project*>(m_focusedObject))
    {
        project->setFloorVisible(!project->isFloorVisible());
        requestRedraw();
    }
}

void OgreView::toggleWallsTransparency()
{
    Project* project = dynamic_cast<Project*>(m_focusedObject);
    if (!project)
        return;
    // Only switching transparency on touches the other flags. Switching it off leaves the walls
    // visible and opaque rather than going back to an earlier auto-hide.
    if (!project->isWallsTransparent())
    {
        project->setWallsVisible(true);
        project->setAutoHideWalls(false);
    }
    project->setWallsTransparent(!project->isWallsTransparent());
    requestRedraw();
}

void OgreView::toggleAutoHideWalls()
{
    Project* project = dynamic_cast<Project*>(m_focusedObject);
    if (!project)
        return;
    // The mirror of toggleWallsTransparency: auto-hide needs walls that are shown, and it replaces
    // transparency.
    if (!project->isAutoHideWalls())
    {
        project->setWallsVisible(true);
        project->setWallsTransparent(false);
    }
    project->setAutoHideWalls(!project->isAutoHideWalls());
    requestRedraw();
}

void OgreView::toggleFlyMode()
{
    m_flyMode = !m_flyMode;
    // The flag flips and the signal goes out even when there is no model camera, so the view's
    // state and its listeners stay in step.
    if (m_modelViewCamera)
        m_modelViewCamera->setFlyMode(m_flyMode);
    emit flyModeChanged(m_flyMode);
}

void OgreView::toggleShowGrid()
{
    m_showGrid = !m_showGrid;
    requestRedraw();
    emit showGridChanged(m_showGrid);
}

void OgreView::toggleShowTitle()
{
    m_showTitle = !m_showTitle;
    requestRedraw();
    emit showTitleChanged(m_showTitle);
}

void OgreView::toggleShowHints()
{
    m_showHints = !m_showHints;
    requestRedraw();
    emit showHintsChanged(m_showHints);
}

void OgreView::toggleShowDimLines()
{
    m_showDimLines = !m_showDimLines;
    // The user's choice outlives the session.
    QSettings settings;
    settings.setValue(QString::fromStdString(dimLinesKey()), m_showDimLines);
    requestRedraw();
    emit showDimLinesChanged(m_showDimLines);
}

void OgreView::toggleWireframe()
{
    m_wireframe = !m_wireframe;
    applyPolygonMode();
    requestRedraw();
    emit wireframeChanged(m_wireframe);
}

// The box belongs to the focused object, except in a project, where it is that of the last picked
// object. No selection manager, no picked object or an object without an entity all end in the
// early return.
void OgreView::toggleShowBox()
{
    Object* target = m_focusedObject;
    if (target && target->getObjectKind() == ObjectKind::Project)
        target = SelectionManager::getInstance() ? Object::from(SelectionManager::getInstance()->getLastPickedObject())
                                                 : nullptr;
    if (!target || !target->getEntity())
        return;
    // The entity's own visibility is the only record of the state, so there is no separate flag to
    // keep in step with it.
    target->setVisible(!target->getEntity()->getVisible(), false);
    requestRedraw();
}

void OgreView::configure()
{
    if (m_layout)
        m_layout->configure();
}

// This works only when an action triggers it, because the view type comes from the data that
// openViewMenu stored in the sending action. Called directly, it finds no sender and does nothing.
void OgreView::selectView()
{
    if (QAction* action = qobject_cast<QAction*>(sender()))
        setViewType(kindFromValue<ViewType>(action->data().toInt()), true);
}

// Asked twice: by openViewMenu to decide whether to offer the entry, and by toggleExplodeMode
// before it acts.
bool OgreView::canExplode() const
{
    // The in-view editors work on the assembly as it stands; exploding it under them would leave the
    // model exploded and the views not.
    return m_layout && !m_slantingActive && !m_shrinkStretchActive && m_viewMode != ModeOutlineEditing &&
           !m_dimensioning;
}

void OgreView::toggleExplodeMode()
{
    if (!canExplode())
        return;
    // The target state is read once, so both calls below get the same value even if the first one
    // changes what isExploded() returns.
    const bool on = !m_layout->isExploded();
    m_layout->setExploded(on);
    m_layout->setExplodeMode(on);
}

// This only arms or disarms the mode, and the menu shows the flag as a check mark. Nothing is
// scaled here.
void OgreView::toggleFitToArea()
{
    m_scaleToAreaArmed = !m_scaleToAreaArmed;
}

// This slot and the outline slots after it exist so that openOutlineMenu can address them by name
// on the view. Without a contour editor they do nothing.
void OgreView::deleteSelectedEdge()
{
    if (m_contourEditor)
        m_contourEditor->deleteSelectedEdge();
}

void OgreView::deleteSelectedPoint()
{
    if (m_contourEditor)
        m_contourEditor->deleteSelectedPoint();
}

void OgreView::addPoint()
{
    if (m_contourEditor)
        m_contourEditor->addPoint();
}

void OgreView::addCurvePoint()
{
    if (m_contourEditor)
        m_contourEditor->addCurvePoint();
}

void OgreView::selectedPointToCurve()
{
    if (m_contourEditor)
        m_contourEditor->selectedPointToCurve();
}

void OgreView::selectedEdgeToCurve()
{
    if (m_contourEditor)
        m_contourEditor->selectedEdgeToCurve();
}

void OgreView::selectedEdgeToSegment()
{
    if (m_contourEditor)
        m_contourEditor->selectedEdgeToSegment();
}

void OgreView::selectedPointToFillet()
{
    if (m_contourEditor)
        m_contourEditor->selectedPointToFillet();
}

void OgreView::convertToInscribedCircle()
{
    if (m_contourEditor)
        m_contourEditor->convertToInscribedCircle();
}

void OgreView::convertToInscribedOval()
{
    if (m_contourEditor)
        m_contourEditor->convertToInscribedOval();
}

void OgreView::onMoveScrollAreaViewport() {}

void OgreView::photorealisticRenderSlot()
{
    // The view's own camera in the renderer's stand-alone window.
    photoRender(0.5f, true, false);
}

// Passes the records on through the layout's signal, so listeners connect once to the layout
// instead of to every view. A view without a layout drops them.
void OgreView::onContourChanged(const std::vector<BoardActionData>& records)
{
    if (m_layout)
        emit m_layout->contourChanged(records);
}

void OgreView::toggleRender()
{
    emit photorealisticRenderSignal(this);
}

void OgreView::onEnterDimensioningMode()
{
    emit showNewDimensioningDialogOgre(m_viewNumber);
}

// Editing and showing share one signal; the flag is false for editing and true in the slot below
// for showing only.
void OgreView::onShowSelectDimensioningDialog4Edit()
{
    emit showSelectDimensioningDialogOgre(m_viewNumber, false);
}

void OgreView::onShowSelectDimensioningDialog4Show()
{
    emit showSelectDimensioningDialogOgre(m_viewNumber, true);
}

void OgreView::onPrintView()
{
    emit printView(m_viewNumber);
}

// Returns true only if the selection changed. A click on empty space or on an item that is already
// selected leaves the selection alone, so a menu opened on one of several selected elements still
// applies to all of them.
bool OgreView::pickBeforeContextMenu(const QPoint& position)
{
    // Only whole elements are picked this way; edges, surfaces and the editors keep their own clicks.
    SelectionManager* selection = SelectionManager::getInstance();
    if (!selection || !m_camera || (m_viewMode != ModeProject && m_viewMode != ModeObject) ||
        m_slantingActive || getDimensioningViewCount() > 0)
        return false;
    // The same ray serves the test and the pick below, so the item picked is the one that was
    // tested.
    const Ogre::Ray ray = rayAt(position.x(), position.y());
    const SelectionItem item = selection->itemAtRay(ray, m_viewMode, m_focusedObject);
    if (item.kind == SelectionItem::None || selection->findItem(selection->getCurrentLevel(), item) >= 0)
        return false;
    selection->pickByRay(ray, m_viewMode, m_focusedObject, false, nullptr);
    requestRedraw();
    return true;
}

void OgreView::contextMenuEvent(QContextMenuEvent* event)
{
    // A mouse's menu request comes with the right press on some platforms and with the release on
    // others; the view opens its menu from the release itself (mouseReleaseEvent), so that a right
    // drag can pan first. The menu key opens it at the pointer.
    event->accept();
    if (event->reason() == QContextMenuEvent::Mouse)
        return;
    // openViewMenu refuses a position that differs from the last press. The menu key has no press
    // of its own, so the pointer position is recorded as one here.
    m_pressX = event->pos().x();
    m_pressY = event->pos().y();
    openViewMenu(event->pos(), event->globalPos());
}

// Builds and runs the view's menu. Which entries appear depends on the view mode, the view type,
// the selection and the running editors, so a new entry needs its own condition here, and its slot
// should still cope with being called at other times.
void OgreView::openViewMenu(const QPoint& position, const QPoint& globalPosition)
{
    // A right drag pans, so the menu opens only if the release is exactly on the press: pressed at
    // (100, 100) and released at (101, 100), no menu appears.
    if (!m_focusedObject || position != QPoint(m_pressX, m_pressY) || m_dimensioning || m_changeMaterialsMode)
        return;
    // This has to come before the selection is read below, so that the menu describes the element
    // under the pointer and not the one selected before.
    pickBeforeContextMenu(position);
    const bool editing = m_viewMode == ModeOutlineEditing;
    // A range test on the enum: it relies on the plane views lying together from Back to Right. A
    // type inserted between them would count as a plane view.
    const bool planeView = m_viewType >= Back && m_viewType <= Right;
    const ObjectKind selectionKind = m_focusedObject->getSelectionKind();
    SelectionManager* selection = SelectionManager::getInstance();
    Object* lastPicked = selection ? Object::from(selection->getLastPickedObject()) : nullptr;

    // The menu lives on the stack. exec() blocks until it closes, so the actions are still alive
    // while their slots run, and they go with the menu afterwards.
    QMenu menu(this);
    if (!editing)
    {
        QMenu* views = menu.addMenu(tr("Views"));
        for (const ViewType kind : viewtypes::ModelViews)
        {
            QAction* action = addToggle(views, tr(viewtypes::name(kind).c_str()), kind == m_viewType, this,
                                        SLOT(selectView()));
            // selectView reads the type back from here; without it the entries could not be told
            // apart, as they share one slot.
            action->setData(kindValue(kind));
        }
        menu.addSeparator();
        QAction* maximise = addToggle(&menu, tr("Maximize"), m_maximised, this, SLOT(toggleMaximize()));
        // With a layout that arranges a single view there is nothing to maximise. A view without a
        // layout keeps the entry enabled.
        maximise->setEnabled(!m_layout || m_layout->getArrangedViewCount() > 1);
        menu.addSeparator();
    }
    if (m_viewType == Perspective)
        menu.addAction(tr("Render"), this, SLOT(toggleRender()));
    if (!editing && !m_slantingActive)
        menu.addAction(tr("Print View"), this, SLOT(onPrintView()));
    menu.addAction(tr("Scale to Fit"), this, SLOT(fitToObject()));
    addToggle(&menu, tr("Scale to Area"), m_scaleToAreaArmed, this, SLOT(toggleFitToArea()));
    if ((selectionKind == ObjectKind::Project && lastPicked) || holdsItems(selectionKind))
    {
        // In the project case the condition above has already made sure that lastPicked is not
        // null.
        Object* boxOwner = selectionKind == ObjectKind::Project ? lastPicked : m_focusedObject;
        addToggle(&menu, tr("Show Unit Box"), boxOwner->getEntity() && boxOwner->getEntity()->getVisible(),
                  this, SLOT(toggleShowBox()));
    }
    if (selectionKind == ObjectKind::Assembly && canExplode())
        addToggle(&menu, tr("Explode"), isExploded(), this, SLOT(toggleExplodeMode()));
    menu.addSeparator();
    if (Project* project = dynamic_cast<Project*>(m_focusedObject))
    {
        addToggle(&menu, tr("Show Walls"), project->isWallsVisible(), this, SLOT(toggleWallsVisibility()));
        addToggle(&menu, tr("Transparent Walls"), project->isWallsTransparent(), this,
                  SLOT(toggleWallsTransparency()));
        addToggle(&menu, tr("Auto Hide Walls"), project->isAutoHideWalls(), this,
                  SLOT(toggleAutoHideWalls()));
        addToggle(&menu, tr("Show Floor"), project->isFloorVisible(), this, SLOT(toggleFloorVisibility()));
        menu.addSeparator();
    }
    if (!editing)
        addToggle(&menu, tr("Wireframe"), m_wireframe, this, SLOT(toggleWireframe()));
    if (m_viewType != Perspective && !editing)
        addToggle(&menu, tr("Show Grid"), m_showGrid, this, SLOT(toggleShowGrid()));
    addToggle(&menu, tr("Show Title"), m_showTitle, this, SLOT(toggleShowTitle()));
    addToggle(&menu, tr("Show Hints"), m_showHints, this, SLOT(toggleShowHints()));
    if (planeView && (m_viewMode == ModeProject || m_viewMode == ModeObject || m_viewMode == ModeBoard) &&
        !m_slantingActive)
        addToggle(&menu, tr("Show Dim Lines"), m_showDimLines, this, SLOT(toggleShowDimLines()));
    menu.addSeparator();
    const ObjectKind objectKind = m_focusedObject->getObjectKind();
    // The view mode and the kind of the focused object have to agree: a board in board mode
    // qualifies, the same board in object mode does not.
    const bool drawable = (m_viewMode == ModeObject && holdsItems(objectKind)) ||
                          (m_viewMode == ModeProject && objectKind == ObjectKind::Project) ||
                          (m_viewMode == ModeBoard && objectKind == ObjectKind::Board);
    if (!isExploded() && planeView && !editing && !m_slantingActive && drawable)
    {
        QMenu* drawing = menu.addMenu(tr("Create Shop Drawing"));
        // The three drawing entries are connected to signals of the view, not to slots, so
        // choosing one simply emits that signal.
        addToggle(drawing, tr("New Drawing"), m_dimensioning, this, SIGNAL(showNewDimensioning()));
        addToggle(drawing, tr("Show Drawing"), m_dimensioning, this,
                  SIGNAL(showSelectDimensioningDialog4View()));
        addToggle(drawing, tr("Edit Drawing"), m_dimensioning, this,
                  SIGNAL(showSelectDimensioningDialog4Edit()));
    }
    menu.addSeparator();
    // Listeners connected directly can append their own entries here, before the menu is shown.
    // The pointer is valid only until this method returns, so they must not keep it.
    emit viewContextMenuCall(this, &menu);
    menu.exec(globalPosition);
    requestRedraw();
}

// Takes the contour editor's hit code. A redraw hit only repaints, a point or an edge gets its own
// menu, and any other code is ignored without a repaint.
void OgreView::openOutlineMenu(int hit, const QPoint& globalPosition)
{
    if (hit == OgreContourEditor::HitRedraw)
    {
        requestRedraw();
        return;
    }
    if (hit != OgreContourEditor::HitPoint && hit != OgreContourEditor::HitEdge)
        return;
    QMenu menu(this);
    if (hit == OgreContourEditor::HitPoint)
    {
        menu.addAction(tr("Convert to Curve"), this, SLOT(selectedPointToCurve()));
        menu.addSeparator();
        menu.addAction(tr("Point fillet"), this, SLOT(selectedPointToFillet()));
        menu.addSeparator();
        menu.addAction(tr("Delete Point"), this, SLOT(deleteSelectedPoint()));
    }
    else
    {
        menu.addAction(tr("Add Point"), this, SLOT(addPoint()));
        menu.addAction(tr("Add Curve Point"), this, SLOT(addCurvePoint()));
        menu.addSeparator();
        menu.addAction(tr("Convert to Curve"), this, SLOT(selectedEdgeToCurve()));
        menu.addAction(tr("Convert to Segment"), this, SLOT(selectedEdgeToSegment()));
        menu.addSeparator();
        menu.addAction(tr("Delete Edge"), this, SLOT(deleteSelectedEdge()));
        menu.addSeparator();
        menu.addAction(tr("Convert to circle"), this, SLOT(convertToInscribedCircle()));
        menu.addAction(tr("Convert to oval"), this, SLOT(convertToInscribedOval()));
    }
    menu.exec(globalPosition);
    requestRedraw();
}

// Two ways to fit: with dimension lines on show, a rectangle around the lines and the object is
// computed and zoomed to; otherwise the controller focuses on the object, or on the slanted
// board's parent.
void OgreView::fitToObject()
{
    if (!m_focusedObject || !m_camera)
        return;
    const ObjectKind kind = m_focusedObject->getObjectKind();
    // A printed drawing shows all its lines, also those of a door, drawer, hardware item or board,
    // which the view on screen fits as an object.
    const bool fitDrawing = kind == ObjectKind::Project || kind == ObjectKind::Assembly || m_printMode;
    if (m_dimensioning && fitDrawing && m_renderWindow)
    {
        // Lines and object in the frame of the object's parent; the camera is placed in the project's.
        Ogre::AxisAlignedBox box = m_dimensioningCoordinator->fitDimensions();
        if (m_dimensioningCoordinator->getItems().empty() && kind != ObjectKind::Project &&
            kind != ObjectKind::Assembly)
            box.setNull(); // no lines: the object alone, not its parent's origin
        const Ogre::Vector3 position = m_focusedObject->getPosition();
        // Merging a point into a null box makes the box that point, so without lines the two
        // merges give exactly the object's extent.
        box.merge(position);
        box.merge(position + m_focusedObject->getSize());
        // Absolute minus relative position gives the parent's origin. With an absolute x of 500
        // and a relative x of 200 it is 300, so a box from 200 to 800 becomes 500 to 1100.
        const Ogre::Vector3 parentOrigin = m_focusedObject->getAbsolutePosition() - position;
        box.setExtents(box.getMinimum() + parentOrigin, box.getMaximum() + parentOrigin);
        m_currentController->focusObject(m_focusedObject, false);
        int h = 0, v = 0;
        // Chooses the two axes that span the picture, as indices into the box corners: 0 is x, 1
        // is y and 2 is z.
        switch (m_viewType)
        {
        case Back:
        case Front:
            h = 0, v = 2;
            break;
        case Top:
        case Bottom:
            h = 0, v = 1;
            break;
        default:
            h = 1, v = 2;
            break;
        }
        float h0 = std::trunc(box.getMinimum()[h]), h1 = std::trunc(box.getMaximum()[h]);
        float v0 = std::trunc(box.getMinimum()[v]), v1 = std::trunc(box.getMaximum()[v]);
        // A caption's height as the margin.
        const float m = 16.0f;
        // A valid picture size takes precedence over the window's, so the margin suits the picture
        // that will actually be made.
        const bool picture = m_pictureSize.isValid();
        const float w = float(picture ? m_pictureSize.width() : int(m_renderWindow->getWidth()));
        const float ht = float(picture ? m_pictureSize.height() : int(m_renderWindow->getHeight()));
        // The margin as a share of the box. For a width of 832 pixels it is 16 / 800 = 0.02, so a
        // box 1000 wide grows by about 20 on each side. The lower limit of 1 keeps the divisor
        // positive for tiny targets.
        const float hf = m / std::max(1.0f, w - 2 * m), vf = m / std::max(1.0f, ht - 2 * m);
        h0 = std::trunc(h0 - (h1 - h0) * hf);
        h1 = std::trunc(h1 + (h1 - h0) * hf);
        v0 = std::trunc(v0 - (v1 - v0) * vf);
        v1 = std::trunc(v1 + (v1 - v0) * vf);
        ZoomAreaRequest request;
        // std::trunc cuts towards zero and can move an edge inwards, so each edge goes out by one:
        // -10.7 becomes -10 and then -11.
        request.left = int(h0) - 1;
        request.top = int(v0) - 1;
        request.right = int(h1) + 1;
        request.bottom = int(v1) + 1;
        // The rectangle is in model units, not in window pixels.
        request.screenCoordinates = false;
        m_currentController->zoomToArea(request);
        m_currentController->update();
        return;
    }
    // While slanting, the slanted board's parent: the board with its assembly (door, drawer), whatever
    // level the views are focused on.
    Object* slanted = m_slantingBoard ? m_slantingBoard : m_focusedObject;
    Object* target = m_slantingActive && slanted->getParent() ? slanted->getParent() : m_focusedObject;
    m_currentController->focusObject(target, true);
    m_currentController->update();
    requestRedraw();
}
