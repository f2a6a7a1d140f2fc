// The design panel's holes: each model hole mirrored as a hole of its scene board and registered under
// its identifier, the profile of its contouring, and the highlight of the current hole in the
// perspective view.
#include "renderwindow/designpanel/OrgeForm.h"

#include "commands/ActionDetails.h"
#include "commands/IController.h"
#include "dataaccess/AttributeIdentifier.h"
#include "geometryrules/ContourParameters.h"
#include "model/CBoard.h"
#include "model/CContouring.h"
#include "model/CEdge.h"
#include "model/CHole.h"
#include "model/EditingLevel.h"
#include "model/IModel.h"
#include "platform/DeferredUpdates.h"
#include "renderwindow/geometry/Hole.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/scene/SceneRegistry.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"

#include <OGRE/OgreSceneNode.h>

#include <QDebug>

#include <exception>
#include <functional>

namespace
{
// Edge index of a surface hole's profile setter.
constexpr int SurfaceHole = -9999;
constexpr int BoardViewMode = 5;

SceneRegistry& registry()
{
    return SceneRegistry::getInstance();
}

const float* groupData(const std::vector<float>& group)
{
    return group.empty() ? nullptr : group.data();
}

// The key of the surface or edge that holds the hole: the path entry after the item part.
int faceKeyOf(const AttributeIdentifier& id)
{
    const auto at = size_t(id.itemLevelCount);
    return at < id.path.size() ? id.path[at] : -1;
}

NonRoundHoleKind surfaceHoleKind(const CHole& hole)
{
    return hole.isAlternativeShape() ? NonRoundHoleKind::Alternative : NonRoundHoleKind::Plain;
}

Board::NonRoundHoleParameters surfaceHoleParameters(const CHole& hole, int id)
{
    const double* p = hole.getPosition();
    const double* s = hole.getSize();
    Board::NonRoundHoleParameters parameters;
    parameters.id = id;
    parameters.kind = surfaceHoleKind(hole);
    parameters.position = Ogre::Vector3(float(p[1]), float(p[0]), float(p[2]));
    parameters.size = Ogre::Vector3(float(s[1]), float(s[0]), float(s[2]));
    parameters.angle = float(hole.getRotationAngle());
    parameters.profileFlag = false;
    parameters.valid = hole.getSceneFlag();
    return parameters;
}

EdgeDirection edgeDirection(const CHole& hole)
{
    const auto* edge = dynamic_cast<const CEdge*>(hole.getParent());
    return edge ? edge->getDirectionCode() : EdgeDirection::PlusX;
}

// Along the edge, then across the thickness.
Ogre::Vector2 edgePosition(const CHole& hole)
{
    const double* p = hole.getPosition();
    return Ogre::Vector2{float(p[1]), float(p[0])};
}

// A board the scene does not hold leaves nothing to change; an insert or update whose hole the model
// no longer has says so in the debug log, as it does on a board that is there.
void logMissingHole(const char* text, const CHole* hole, int action)
{
    if (!hole && (action == ActionDetails::Inserted || action == ActionDetails::Cloned ||
                  action == ActionDetails::Updated))
        qDebug() << text;
}

// A scene hole of the other kind (round against rectangular) cannot take the update: it is made again.
bool sameKind(Hole* scene, const CHole& hole)
{
    const bool sceneRound = scene->getContourType() != ContourClass::NonRoundHole;
    return sceneRound == hole.isRound();
}
} // namespace

void OrgeForm::setCurrentHole(const ItemIdentifier* identifier)
{
    m_currentHole.reset();
    if (identifier)
        m_currentHole = std::make_unique<AttributeIdentifier>(AttributeIdentifier::fromAttributePart(*identifier));
}

void OrgeForm::applyHoleContouring(Board* board, const CContouring* contouring, int holeId, bool round,
                                   bool firstFace, int edgeIndex)
{
    if (!board)
        return;
    helpers::ProfileArrays arrays;
    if (contouring &&
        !helpers::getContourParameterArrays(contouring->contouringType(), contouring->getParameters(), arrays,
                                            contouring->isFlippedX() != firstFace, contouring->isFlippedY()))
        arrays = helpers::ProfileArrays();
    const ProfileType type = contouring ? arrays.meshKind : ProfileType::None;
    const float* R = groupData(arrays.first);
    const float* V = groupData(arrays.second);
    const float* A = groupData(arrays.angles);
    const int nR = int(arrays.first.size()), nV = int(arrays.second.size()), nA = int(arrays.angles.size());
    if (edgeIndex <= SurfaceHole)
    {
        if (round)
            board->setRoundHoleProfile(holeId, type, R, nR, V, nV, A, nA, false, false);
        else
            board->setNonRoundHoleProfile(holeId, 0, type, R, nR, V, nV, A, nA, false, false);
    }
    else if (round)
        board->setRoundEdgeHoleProfile(holeId, edgeIndex, type, R, nR, V, nV, A, nA, false, false);
    else
        board->setNonRoundEdgeHoleProfile(holeId, edgeIndex, 0, type, R, nR, V, nV, A, nA, false, false);
}

// What differs between the holes of an edge and of a surface: how a scene hole is added (returning it),
// updated and removed, the debug text of a vanished model hole, and whether a remove or update that
// finds no scene hole still ends with the follow-up.
struct OrgeForm::HoleSteps
{
    const char* missingText;
    bool followUpWithoutSceneHole;
    std::function<Hole*()> add;
    std::function<void(int sceneId)> update;
    std::function<void(int sceneId)> remove;
};

void OrgeForm::UpdateHoleInEdge2(IModel* model, AttributeIdentifier* id, int action, int faceKey, bool rebuild)
{
    if (!model || !id)
        return;
    auto* hole = dynamic_cast<CHole*>(model->getEntityFromId(id));
    Board* board = registry().findBoard(ItemIdentifier::fromItemPart(*id));
    int edge = -1;
    registry().findEdge(FaceIdentifier::fromFacePart(*id), edge);
    if (edge < 0)
        return;
    if (!board)
    {
        logMissingHole("OrgeForm::UpdateHoleInEdge2 - NULL pointer", hole, action);
        return;
    }
    const auto size = [&]()
    {
        const double* s = hole->getSize();
        return Ogre::Vector3(float(s[1]), float(s[0]), float(s[2]));
    };
    HoleSteps steps{"OrgeForm::UpdateHoleInEdge2 - NULL pointer", true, {}, {}, {}};
    steps.add = [&]()
    {
        const int sceneId =
            hole->isRound() ? board->addRoundEdgeHole(edge, edgePosition(*hole), float(hole->getDiameter()),
                                                      float(hole->getDepth()), hole->getSceneFlag())
                            : board->addNonRoundEdgeHole(edge, NonRoundHoleKind::Plain, edgeDirection(*hole),
                                                         edgePosition(*hole), size(), hole->getSceneFlag());
        applyHoleContouring(board, hole->getContouring(), sceneId, hole->isRound(), faceKey == 0, edge);
        return board->findEdgeHole(edge, sceneId);
    };
    steps.update = [&](int k)
    {
        if (hole->isRound())
            board->updateRoundEdgeHole(k, edge, edgePosition(*hole), float(hole->getDiameter()),
                                       float(hole->getDepth()), hole->getSceneFlag());
        else
            board->updateNonRoundEdgeHole(k, edge, NonRoundHoleKind::Plain, edgeDirection(*hole),
                                          edgePosition(*hole), size(), hole->getSceneFlag());
        // A contouring taken away leaves no profile behind.
        applyHoleContouring(board, hole->getContouring(), k, hole->isRound(), faceKey == 0, edge);
    };
    steps.remove = [&](int k) { board->removeEdgeHole(edge, k); };
    changeSceneHole(model, *id, hole, board, action, rebuild, steps);
}

void OrgeForm::UpdateHoleInSurface2(IModel* model, AttributeIdentifier* id, int action, int faceKey,
                                    bool rebuild)
{
    if (!model || !id)
        return;
    auto* hole = dynamic_cast<CHole*>(model->getEntityFromId(id));
    Board* board = registry().findBoard(ItemIdentifier::fromItemPart(*id));
    if (!board)
    {
        logMissingHole("OrgeForm::UpdateHoleInSurface2 - NULL pointer", hole, action);
        return;
    }
    const auto position = [&]()
    {
        const double* p = hole->getPosition();
        return Ogre::Vector3(float(p[1]), float(p[0]), float(p[2]));
    };
    HoleSteps steps{"OrgeForm::UpdateHoleInSurface2 - NULL pointer", false, {}, {}, {}};
    steps.add = [&]()
    {
        const int sceneId = hole->isRound() ? board->addRoundSurfaceHole(position(), float(hole->getDiameter()),
                                                                         float(hole->getDepth()),
                                                                         hole->getSceneFlag())
                                            : board->addNonRoundSurfaceHole(surfaceHoleParameters(*hole, -1));
        applyHoleContouring(board, hole->getContouring(), sceneId, hole->isRound(), faceKey == 0, SurfaceHole);
        return board->findHole(sceneId);
    };
    steps.update = [&](int k)
    {
        if (hole->isRound())
            board->updateRoundSurfaceHole(k, position(), float(hole->getDiameter()), float(hole->getDepth()),
                                          hole->getSceneFlag());
        else
            board->updateNonRoundSurfaceHole(surfaceHoleParameters(*hole, k));
        applyHoleContouring(board, hole->getContouring(), k, hole->isRound(), faceKey == 0, SurfaceHole);
    };
    steps.remove = [&](int k) { board->removeSurfaceHole(k); };
    changeSceneHole(model, *id, hole, board, action, rebuild, steps);
}

void OrgeForm::changeSceneHole(IModel* model, AttributeIdentifier& id, CHole* hole, Board* board, int action,
                               bool rebuild, const HoleSteps& steps)
{
    const auto add = [&]()
    {
        if (Hole* scene = steps.add())
            registry().addHole(id, scene);
    };
    bool hide = false;
    bool show = false;
    switch (action)
    {
    case ActionDetails::Inserted:
    case ActionDetails::Cloned:
        if (!hole)
        {
            qDebug() << steps.missingText;
            return;
        }
        add();
        show = !hole->getSceneFlag();
        break;
    case ActionDetails::Removed:
        if (Hole* scene = registry().findHole(id))
        {
            steps.remove(scene->getId());
            registry().removeHole(id);
            hide = true;
        }
        else if (!steps.followUpWithoutSceneHole)
            return;
        break;
    case ActionDetails::Updated:
        if (!hole)
        {
            qDebug() << steps.missingText;
            return;
        }
        if (Hole* scene = registry().findHole(id))
        {
            if (sameKind(scene, *hole))
                steps.update(scene->getId());
            else
            {
                steps.remove(scene->getId());
                registry().removeHole(id);
                add();
            }
            hide = hole->getSceneFlag();
            show = !hole->getSceneFlag();
        }
        else if (!steps.followUpWithoutSceneHole)
            return;
        break;
    case ActionDetails::CurrentChanged:
        show = true;
        setCurrentHole(&id);
        break;
    default:
        break;
    }
    finishHoleChange(model, board, id, action, rebuild, hide, show);
}

void OrgeForm::finishHoleChange(IModel* model, Board* board, const AttributeIdentifier& id, int action,
                                bool rebuild, bool hide, bool show)
{
    if (model->isLoading())
        return;
    if (isBoardLevel(model->getLevel()))
    {
        if (hide)
            HideHoleSelection();
        if (show)
            showHoleInView(id);
        return;
    }
    if (rebuild && (action == ActionDetails::Inserted || action == ActionDetails::Cloned))
    {
        rebuildBoard(board, 7);
        // A step of many holes focuses the current element once, when its announcements end.
        if (!platform::DeferredUpdates::isActive())
            focusCurrentElement(model);
        else
        {
            QPointer<OrgeForm> self(this);
            platform::DeferredUpdates::run(&m_focusQueued,
                                           [self]
                                           {
                                               if (self && getController())
                                                   self->focusCurrentElement(getController()->getModel());
                                           });
        }
    }
}

void OrgeForm::applyHoleChange(IModel* model, ActionDetails* details)
{
    auto* id = details ? dynamic_cast<AttributeIdentifier*>(details->getItemIdentifier()) : nullptr;
    if (!id)
        return;
    // The details are gone once the hole is handled (a level change may come in between): a copy.
    AttributeIdentifier hole = *id;
    const bool edge = hole.attributeKind == ItemKind::HoleInEdge;
    suspend(true);
    if (edge)
        UpdateHoleInEdge2(model, &hole, details->getEffectiveAction(), faceKeyOf(hole), true);
    else
        UpdateHoleInSurface2(model, &hole, details->getEffectiveAction(), faceKeyOf(hole), true);
    if (Board* board = registry().findBoard(ItemIdentifier::fromItemPart(hole)))
        rebuildBoard(board, Object::Pending);
    suspend(false);
    m_views.requestRepaint(true);
    setCurrentHole(&hole);
}

void OrgeForm::showHoleInView(AttributeIdentifier id)
{
    OgreViewLayout* layout = getViewLayout();
    OgreView* view = layout ? layout->getPerspectiveView(true) : nullptr;
    IModel* model = getController() ? getController()->getModel() : nullptr;
    if (!view || !model)
        return;
    try
    {
        Board* board = registry().findBoard(ItemIdentifier::fromItemPart(id));
        const auto* hole = dynamic_cast<const CHole*>(model->getEntityFromId(&id));
        if (!board)
            return;
        Ogre::Plane plane;
        if (id.faceKind == ItemKind::Edge)
        {
            const ItemIdentifier boardId = ItemIdentifier::fromItemPart(id);
            const FaceIdentifier faceId = FaceIdentifier::fromFacePart(id);
            auto* modelBoard = dynamic_cast<CBoard*>(model->getEntityFromId(&boardId));
            auto* edge = dynamic_cast<CEdge*>(model->getEntityFromId(&faceId));
            if (!modelBoard || !edge)
                return;
            plane = board->getShape().getEdgePlane(modelBoard->getEdgeIndex(edge), true);
        }
        else
        {
            // The face the hole is drilled from: its depth starts at the bottom (0) or the top.
            bool top = faceKeyOf(id) != 0;
            if (Hole* scene = registry().findHole(id))
                top = scene->getDepthRange().x > 0.0f;
            // A board standing up is drawn with its thickness turned (as its hole outlines are): the
            // face its depth starts on is then the far one of its shape.
            const bool turned = board->getOrientation() != ThicknessAxis::Horizontal;
            plane = board->getShape().getFacePlane(top != turned, true);
        }
        // The camera goes to the outer side of the face, whatever way the plane's normal points: away
        // from the board's middle, all in the world (the board's own frame may be mirrored, and its
        // local size is not ordered by the thickness).
        Ogre::Vector3 direction = plane.normal.normalisedCopy();
        const Ogre::SceneNode* node = board->getSceneNode();
        if (node && plane.getDistance(node->_getWorldAABB().getCenter()) > 0.0f)
            direction = -direction;
        view->lookFromDirection(direction);
        if (view->getViewMode() == BoardViewMode && view->getViewType() == View::Perspective && hole)
        {
            AttributeIdentifier again;
            Hole* scene = hole->makeIdentifier(&again) ? registry().findHole(again) : nullptr;
            if (scene)
            {
                const std::vector<int> ids{scene->getId()};
                board->showHoleSelection(false, ids);
                board->showHoleSelection(true, ids);
            }
        }
        view->requestRedraw();
    }
    catch (const std::exception& error)
    {
        qDebug() << "The hole could not be shown:" << error.what();
    }
}

void OrgeForm::HideHoleSelection()
{
    if (!m_currentHole || m_currentHole->attributeKind == ItemKind::None)
        return;
    OgreViewLayout* layout = getViewLayout();
    if (!layout || !layout->getPerspectiveView(true))
        return;
    try
    {
        if (Board* board = registry().findBoard(ItemIdentifier::fromItemPart(*m_currentHole)))
            board->showHoleSelection(false, {});
    }
    catch (const std::exception& error)
    {
        qDebug() << "The hole highlight could not be removed:" << error.what();
    }
    setCurrentHole(nullptr);
}
