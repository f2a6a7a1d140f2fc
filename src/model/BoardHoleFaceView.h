// The face view of a hole (what the hole set-up form shows: position, extents and depth as seen on
// the face) and its way back to the stored position and size, on an edge or a surface of a board.
#pragma once

class CBoard;
class IHole;

namespace holefaceview
{
// x: distance from the face's bottom, y: from its left; w: the extent along x (the height on the
// face), h: the extent along y (the width).
struct FaceView
{
    double x = 0.0;
    double y = 0.0;
    double w = 0.0;
    double h = 0.0;
    double depth = 0.0;
};

// faceNumber: the edge's outline position (onEdge) or the surface number (0 or 1). The depth of a
// rectangular hole is its third size value, that of a round hole its drilling depth.
FaceView toFaceView(const CBoard& board, const IHole& hole, bool onEdge, int faceNumber);
// Turns a face view, given as position (x, y, z) and size (w, h, depth), back into stored values in
// place, with the snapping of values within a tolerance of the face's borders.
void toStoredValues(const CBoard& board, double position[3], double size[3], int faceNumber, bool onEdge,
                    bool isRound);
} // namespace holefaceview
