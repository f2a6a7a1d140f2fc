// The editing panel of the in-view editing tests.
#include "DesignPanelEditingSupport.h"

#include "KitchenScene.h"

#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/IController.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CContouring.h"
#include "model/CEdge.h"
#include "model/CHole.h"
#include "model/CProject.h"
#include "model/EditingLevel.h"
#include "model/IModel.h"
#include "renderwindow/designpanel/OrgeForm.h"
#include "renderwindow/scene/SceneHooks.h"
#include "renderwindow/scene/SceneRegistry.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"
#include "renderwindow/views/ViewOverlays.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreViewport.h>

#include <QApplication>
#include <QMouseEvent>

namespace designtest
{
// Brings up a shown form with the kitchen project loaded. With plainEdges the first assembly's
// boards lose the contouring on edge 2 and the holes on edge 0, for tests that need edges without
// them.
EditingPanel::EditingPanel(bool plainEdges)
{
    // The model's hooks to the controller, as the composition root installs them.
    installControllerHooks();
    installSceneHooks();
    // As the program does: the views' title overlays, which draw the dimension lines.
    installViewOverlays();
    // The real installation: the panel's maker and the in-view editors.
    OrgeForm::install();
    // Created after the hooks, overlays and makers are installed, so that the form's views can use
    // them.
    m_form = std::make_unique<OrgeForm>(nullptr);
    m_form->resize(1000, 700);
    m_form->show();
    QApplication::processEvents();
    IController* controller = getController();
    controller->notifyModelChanged(eElementChangeSource::ecsModelReplaced, nullptr);
    // release() ends the smart pointer's ownership, and the raw project goes to the model below.
    CProject* project = scenetest::makeKitchenModel(1).release();
    if (plainEdges)
    {
        CAssembly* assembly = project->CAssemblyMixinCollection::getAt(0, nullptr);
        for (int b = 0; b < assembly->CBoardMixinCollection::getCount(); ++b)
        {
            CBoard* board = assembly->CBoardMixinCollection::getAt(b, nullptr);
            // The result is deleted here, so the call with true has to hand over ownership.
            // Deleting null does nothing, so a board without contouring passes.
            delete board->getEdgeAt(2)->getContouring(true);
            CEdge* edge = board->getEdgeAt(0);
            // Takes the first hole each time, because the collection shrinks with each removal.
            // getAt writes the hole's key, which remove then needs.
            while (edge->CHoleMixinCollection::getCount() > 0)
            {
                // An unstored hole leaves the collection's ownership when taken out.
                int hole = -1;
                IHole* taken = edge->CHoleMixinCollection::getAt(0, &hole);
                edge->CHoleMixinCollection::remove(hole);
                delete taken;
            }
        }
    }
    // The edges are stripped before this point, so the views never see the project half changed
    // and need no notice for it.
    controller->getModel()->setProject(project);
    controller->notifyModelChanged(eElementChangeSource::ecsProject, nullptr);
    controller->notifyModelChanged(eElementChangeSource::ecsProjectLoaded, nullptr);
}

// The project is replaced while the form still exists, and only then is the form destroyed.
EditingPanel::~EditingPanel()
{
    getController()->newModel();
    m_form.reset();
}

// Makes board b of the first assembly current and keeps its identifier for currentBoardNode. The
// index is not checked, so it must be a valid one.
CBoard* EditingPanel::selectBoard(int b)
{
    IModel* model = getController()->getModel();
    CAssembly* assembly = model->getProject()->CAssemblyMixinCollection::getAt(0, nullptr);
    CBoard* board = assembly->CBoardMixinCollection::getAt(b, nullptr);
    board->makeIdentifier(&m_boardId);
    ItemIdentifier assemblyId;
    assembly->makeIdentifier(&assemblyId);
    // The level command runs with the assembly as current item; the board becomes current only
    // afterwards, and the notice then tells the panel.
    model->setCurrentItem(assemblyId);
    getController()->executeCommand(createChangeLevelCommand(EditingLevel::BoardInAssembly), nullptr);
    model->setCurrentItem(m_boardId);
    getController()->notifyModelChanged(eElementChangeSource::ecsCurrentLevel, nullptr);
    QApplication::processEvents();
    return board;
}

// Leaves board editing in the opposite order to selectBoard: first the level, then the item. The
// stored board identifier stays, so currentBoardNode still looks up the last selected board.
void EditingPanel::selectAssembly()
{
    IModel* model = getController()->getModel();
    CAssembly* assembly = model->getProject()->CAssemblyMixinCollection::getAt(0, nullptr);
    ItemIdentifier assemblyId;
    assembly->makeIdentifier(&assemblyId);
    getController()->executeCommand(createChangeLevelCommand(EditingLevel::Assembly), nullptr);
    model->setCurrentItem(assemblyId);
    getController()->notifyModelChanged(eElementChangeSource::ecsCurrentLevel, nullptr);
    QApplication::processEvents();
}

// Looks the node up afresh on each call, so callers should ask again after an edit instead of
// keeping the pointer. It needs an earlier selectBoard.
Board* EditingPanel::currentBoardNode() const
{
    return SceneRegistry::getInstance().findBoard(m_boardId);
}

OgreView* EditingPanel::firstView() const
{
    return m_form->getViewLayout()->getView(1);
}

QPoint EditingPanel::pixelOf(OgreView* view, const Ogre::Vector3& world)
{
    Ogre::Camera* camera = view->getCamera();
    // Ogre divides by w when a matrix multiplies a Vector3, so the result is already in the range
    // -1 to 1 for visible points. In a 400 x 300 viewport (0.5, 0.5) becomes pixel (300, 75); y is
    // flipped because pixel rows count downwards.
    const Ogre::Vector3 ndc = camera->getProjectionMatrix() * (camera->getViewMatrix() * world);
    const Ogre::Viewport* viewport = camera->getViewport();
    return QPoint(int(std::lround((ndc.x + 1.0f) * 0.5f * float(viewport->getActualWidth()))),
                  int(std::lround((1.0f - ndc.y) * 0.5f * float(viewport->getActualHeight()))));
}

namespace
{
void send(OgreView* view, QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons)
{
    // Qt reports no button as the cause of a move; the held ones are in buttons. A release passes
    // none there, since the button is already up.
    QMouseEvent event(type, QPointF(at), view->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    // sendEvent delivers at once, so the view has handled the event before this returns and the
    // event can live on the stack.
    QApplication::sendEvent(view, &event);
}
} // namespace

void EditingPanel::drag(OgreView* view, const QPoint& from, const QPoint& to, int steps)
{
    send(view, QEvent::MouseButtonPress, from, Qt::LeftButton);
    // Multiplying before dividing keeps rounding from adding up, and the last move lands exactly
    // on the target. From (100, 50) to (140, 70) in 4 steps gives (110, 55), (120, 60), (130, 65),
    // (140, 70).
    for (int i = 1; i <= steps; ++i)
        send(view, QEvent::MouseMove, from + (to - from) * i / steps, Qt::LeftButton);
    send(view, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// A move with no button held, which is hovering and not dragging.
void EditingPanel::move(OgreView* view, const QPoint& at)
{
    send(view, QEvent::MouseMove, at, Qt::NoButton);
}

// Press and release fall on the same pixel with no move between them, so the view gets no drag.
void EditingPanel::click(OgreView* view, const QPoint& at)
{
    send(view, QEvent::MouseButtonPress, at, Qt::LeftButton);
    send(view, QEvent::MouseButtonRelease, at, Qt::NoButton);
}
} // namespace designtest
