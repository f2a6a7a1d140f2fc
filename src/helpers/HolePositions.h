// The face view of a hole named by identifiers (what the hole set-up form shows) and its way back
// to the stored position and size.
#pragma once

class FaceIdentifier;
class IHole;
class ItemIdentifier;
class IModel;

namespace helpers
{
// The face number is the identifier's path entry after the item part: the edge's or the surface's
// key. bottom and left place the hole on the face (its centre when round, else its lower left
// corner); width is its extent along left, height along bottom. False when the identifier names no
// board face.
bool computeHolePosition(const FaceIdentifier& face, const IHole& hole, double& bottom, double& left,
                         double& width, double& height, double& depth, IModel* model = nullptr);
// position (x, y, z) and size (w, h, depth) are turned into stored values in place. False when the
// identifier names no board.
bool computeHoleEdgeDistances(double position[3], double size[3], const ItemIdentifier& board, int faceNumber,
                              bool onEdge, bool isRound, IModel* model = nullptr);
} // namespace helpers
