// Hole entity to scene hole contour.
#include "geometryrules/HoleContours.h"

#include "LengthTolerance.h"
#include "geometryrules/ContourParameters.h"

#include "NonRoundHole.h"
#include "RoundHole.h"

#include "dataaccess/IContouring.h"
#include "dataaccess/IHole.h"

namespace helpers
{
namespace
{
// Gives an empty group a definite null pointer, to go with the count of 0 passed beside it.
const float* groupData(const std::vector<float>& group)
{
    return group.empty() ? nullptr : group.data();
}
} // namespace

Hole* createHoleContour(const IHole& hole, bool onEdge, HoleQuadrant edgeDirection)
{
    const double* p = hole.getPosition();
    const double* s = hole.getSize();
    // The scene takes the stored axes in the order 1, 2, 0: position {10, 20, 30} becomes (20, 30,
    // 10) on a surface. On an edge the middle component is 0, giving (20, 0, 10).
    const float p0 = float(p[0]), p1 = float(p[1]), p2 = float(p[2]);
    const float s0 = float(s[0]), s1 = float(s[1]), s2 = float(s[2]);
    if (onEdge)
    {
        // Only a round hole on an edge has its depth lengthened by the tolerance.
        if (hole.isRound())
            return new RoundHole(Ogre::Vector3(p1, 0.0f, p0), float(hole.getDiameter()),
                                 float(hole.getDepth()) + geometry::LengthTolerance);
        return new NonRoundHole(NonRoundHoleKind::Plain, edgeDirection, Ogre::Vector3(p1, 0.0f, p0),
                                Ogre::Vector3(s1, s2, s0));
    }
    if (hole.isRound())
        return new RoundHole(Ogre::Vector3(p1, p2, p0), float(hole.getDiameter()), float(hole.getDepth()));
    auto* contour = new NonRoundHole(NonRoundHoleKind::Plain, Ogre::Vector3(p1, p2, p0), Ogre::Vector3(s1, s2, s0));
    const float angle = float(hole.getRotationAngle());
    // An unrotated rectangle keeps its plain outline. Rotation is expressed as a slanted wall
    // profile at index 0, the same index applyContouringToHoleContour writes to.
    if (angle != 0.0f)
        contour->setEdgeProfile(0, ProfileType::SlantedWall, nullptr, 0, nullptr, 0, &angle, 1, false, false);
    return contour;
}

void applyContouringToHoleContour(Hole* contour, const IContouring* contouring, bool isRound)
{
    if (!contour || !contouring || contouring->contouringType() == eContouringType::None)
        return;
    ProfileArrays arrays;
    // The flips are already part of the mesh kind chosen here, which is why both setters below
    // receive false for theirs.
    if (!getContourParameterArrays(contouring->contouringType(), contouring->getParameters(), arrays,
                                   contouring->isFlippedX(), contouring->isFlippedY()))
        return;
    const int countR = int(arrays.first.size()), countV = int(arrays.second.size()),
              countA = int(arrays.angles.size());
    if (isRound)
    {
        // isRound must match the contour's real class; when the cast fails, the contour is left as
        // it was.
        if (auto* round = dynamic_cast<RoundHole*>(contour))
            round->setProfile(arrays.meshKind, groupData(arrays.first), countR, groupData(arrays.second),
                              countV, groupData(arrays.angles), countA, false, false);
    }
    else if (auto* rectangle = dynamic_cast<NonRoundHole*>(contour))
        rectangle->setEdgeProfile(0, arrays.meshKind, groupData(arrays.first), countR,
                                  groupData(arrays.second), countV, groupData(arrays.angles), countA, false,
                                  false);
}

double getHoleContourWidth(const IContouring* contouring)
{
    if (!contouring)
        return 0.0;
    ProfileArrays arrays;
    if (!getContourParameterArrays(contouring->contouringType(), contouring->getParameters(), arrays,
                                   contouring->isFlippedX(), contouring->isFlippedY()) ||
        arrays.first.empty())
        return 0.0;
    // For a round-over with {0, 4, 6} the first radius-type value is 6, so the width is 12.
    return 2.0 * double(arrays.first.front());
}
} // namespace helpers
