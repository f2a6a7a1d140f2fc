// One outline edit as the scene's outline editor records it: which point, what kind of edit, the
// point before and after, and the states of the neighbouring points in both directions.
#pragma once

#include "renderwindow/geometry/EdgeProfile.h"
#include "renderwindow/geometry/ShapePoint.h"

#include <map>

// The scene's record of one outline point: position, tangents, flags (bit 0 tangent 1 in use, bit 1
// tangent 2 in use) and the scene's bookkeeping.
using ContourPointData = ShapePoint;

struct BoardActionData
{
    // Action codes.
    enum Action
    {
        MovePoint = 0,
        InsertPoint = 1,
        DeletePoint = 2,
        InsertCurvePoint = 3,
        InsertTangentPoint = 4,
        EdgeToCurve = 5,
        EdgeToSegment = 6,
        PointToCurve = 7,
        InscribedCircle = 8,
        InscribedOval = 9,
        RestoreOutline = 10,
        Refused = 11
    };

    int pointIndex = 0;
    EdgeProfile edgeProfile;
    ContourPointData pointData;
    ContourPointData newPointData;
    int action = MovePoint;
    // Keyed by the point's index in the outline as it is after an undo (before) or execute (after).
    std::map<int, ContourPointData> neighboursBefore;
    std::map<int, ContourPointData> neighboursAfter;
    std::map<int, EdgeProfile> edgeProfilesBefore;
    std::map<int, EdgeProfile> edgeProfilesAfter;
};
