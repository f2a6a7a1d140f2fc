// Hole face views through the model's identifiers.
#include "helpers/HolePositions.h"

#include "model/BoardHoleFaceView.h"
#include "model/CBoard.h"
#include "model/IModel.h"
#include "model/ModelHooks.h"

#include "dataaccess/FaceIdentifier.h"

namespace helpers
{
namespace
{
CBoard* boardOf(const ItemIdentifier& identifier, IModel* model)
{
    IModel* source = model ? model : modelhooks::currentModel();
    if (!source)
        return nullptr;
    const ItemIdentifier item = ItemIdentifier::fromItemPart(identifier);
    return dynamic_cast<CBoard*>(source->getEntityFromId(&item));
}

// The outline position of an edge face, the key itself for a surface.
int faceIndex(const CBoard& board, int faceKey, bool onEdge)
{
    return onEdge ? board.getIndexOfKey(faceKey) : faceKey;
}
} // namespace

bool computeHolePosition(const FaceIdentifier& face, const IHole& hole, double& bottom, double& left,
                         double& width, double& height, double& depth, IModel* model)
{
    const CBoard* board = boardOf(face, model);
    const std::size_t at = std::size_t(face.itemLevelCount);
    if (!board || at >= face.path.size())
        return false;
    const bool onEdge = face.faceKind == ItemKind::Edge;
    const holefaceview::FaceView view =
        holefaceview::toFaceView(*board, hole, onEdge, faceIndex(*board, face.path[at], onEdge));
    bottom = view.x;
    left = view.y;
    width = view.h;
    height = view.w;
    depth = view.depth;
    return true;
}

bool computeHoleEdgeDistances(double position[3], double size[3], const ItemIdentifier& boardIdentifier,
                              int faceNumber, bool onEdge, bool isRound, IModel* model)
{
    const CBoard* board = boardOf(boardIdentifier, model);
    if (!board)
        return false;
    holefaceview::toStoredValues(*board, position, size, faceIndex(*board, faceNumber, onEdge), onEdge,
                                 isRound);
    return true;
}
} // namespace helpers
