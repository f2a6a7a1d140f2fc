// Edge-profile insets of a board outline: marking where each profile starts and ends, moving the
// profiled stretch inward by the profile's depth and reconnecting it with the neighbouring edges.
#include "OuterContour.h"

#include "GeometryHelpers.h"
#include "LengthTolerance.h"

#include <cfloat>
#include <cmath>

using geometry::normalised;
using geometry::perp;
using Ogre::Vector2;

namespace
{
// Largest angle between two directions that still counts as a smooth join.
const float smoothAngle = 0.01f;

bool anglesEqual(const Vector2& u, const Vector2& v)
{
    // The dot product is the cosine of the angle only for unit vectors. Opposite directions count
    // as different.
    return geometry::arcCosine(normalised(u).dotProduct(normalised(v))) <= smoothAngle;
}

// A side taking part in a corner search: a segment, or a ray from a through b and beyond.
struct SearchSide
{
    Vector2 a;
    Vector2 b;
    // When set, b merely gives the direction and the side continues past it, but not back beyond
    // a.
    bool ray = false;
    int index = 0; // segment index relative to its edge's first point
};

// The inset pulls sides apart or pushes them through each other, so the outer ones are extended as
// rays to let them meet. The mixed test expects the ray first, hence the swapped arguments when t
// is the ray.
bool crossSides(const SearchSide& s, const SearchSide& t, Vector2& x)
{
    if (s.ray && t.ray)
        return geometry::intersectRays(s.a, s.b, t.a, t.b, x);
    if (s.ray)
        return geometry::intersectRaySegment(s.a, s.b, t.a, t.b, x);
    if (t.ray)
        return geometry::intersectRaySegment(t.a, t.b, s.a, s.b, x);
    return geometry::segmentsIntersect(s.a, s.b, t.a, t.b, x);
}

// The infinite line through c and d against a side.
bool crossLine(const Vector2& c, const Vector2& d, const SearchSide& s, Vector2& x)
{
    if (s.ray)
        return geometry::intersectLineRay(c, d, s.a, s.b, x);
    return geometry::intersectLineSegment(c, d, s.a, s.b, x);
}

// What the search found for one end of the inset edge. The search fills it in without changing the
// outline, and the apply steps use it later. Segment numbers are relative because erasing and
// inserting points shifts absolute indices.
struct Corner
{
    // Stays false when the profile has its own mark at this end, in which case the corner with the
    // neighbour is left alone.
    bool searched = false;
    // The sides do not form a sharp corner to intersect: they join smoothly, or there is a gap.
    bool open = false;
    // Outline points belonging to neither edge lie between the two, such as the step left by a
    // neighbour's inset.
    bool gap = false;
    Vector2 point = Vector2::ZERO;
    int thisSegment = -1;  // relative to the edge's first index
    int otherSegment = -1; // relative to the neighbour's first index
};
} // namespace

// Works in two passes: smoothness and lengths are measured on the untouched outline, then the
// edges are inset in order. Points, normals and index ranges must belong to the same sampling. An
// edge that cannot be inset is rolled back and marked invalid while the others go on.
void OuterContour::applyEdgeProfiles()
{
    const int count = int(m_controlPoints.size());
    if (count == 0 || m_points.empty())
        return;
    // Gathered before the first inset, because insets move the points and replace the normals it
    // is derived from.
    std::vector<bool> smoothEnd(size_t(count), false);
    for (int k = 0; k < count; ++k)
    {
        const int n = int(m_points.size());
        const ShapePoint& cp = *m_controlPoints[size_t(k)];
        const ShapePoint& next = *m_controlPoints[size_t(nextEdgeIndex(k))];
        // The closing edge's endIndex can equal the number of points, and the remainder then leads
        // back to point 0.
        const Vector2& corner = m_points[size_t(cp.endIndex % n)];
        const Vector2 lastDirection = corner - m_points[size_t((cp.endIndex - 1 + n) % n)];
        const Vector2 nextDirection =
            m_points[size_t((next.firstIndex + 1) % n)] - m_points[size_t(next.firstIndex % n)];
        const NormalPair& pair = m_normals[size_t(cp.endIndex % n)];
        // Either test is enough: the segments may continue straight on, or the normals on both
        // sides of the corner may agree although the sampled segments bend slightly.
        smoothEnd[size_t(k)] =
            anglesEqual(lastDirection, nextDirection) || anglesEqual(pair.leaving, pair.arriving);
        float length = 0.0f;
        for (int i = cp.firstIndex; i < cp.endIndex; ++i)
        {
            // The last segment runs to the next edge's first point: with a range of 10 to 13, the
            // sum covers 10-11, 11-12 and 12 to that point.
            const int to = i + 1 < cp.endIndex ? (i + 1) % n : next.firstIndex % n;
            length += m_points[size_t(i % n)].distance(m_points[size_t(to)]);
        }
        // insetEdge compares the profile's range with this length, so it has to be set for each
        // edge before the second pass.
        m_edges[size_t(k)].setEdgeLength(length);
    }

    // An entry stays 0 until its edge has been inset, so an edge handled earlier sees 0 for a
    // later neighbour.
    std::vector<float> insetDepths(size_t(count), 0.0f);
    for (int k = 0; k < count; ++k)
    {
        EdgeProfile& edge = m_edges[size_t(k)];
        // Clears the result of a previous run, as a change elsewhere may have made the inset
        // possible again.
        edge.setValid(true);
        if (!edge.hasProfileType())
            continue;
        // insetEdge may give up after it has already inserted, moved or erased points, which also
        // shifts index ranges. Undoing that takes points, normals and control points together.
        const std::vector<Vector2> savedPoints = m_points;
        const std::vector<NormalPair> savedNormals = m_normals;
        std::vector<ShapePoint> savedControlPoints;
        for (const ShapePoint* cp : m_controlPoints)
            savedControlPoints.push_back(*cp);
        if (!insetEdge(k, smoothEnd, insetDepths))
        {
            m_points = savedPoints;
            m_normals = savedNormals;
            for (size_t i = 0; i < m_controlPoints.size(); ++i)
                *m_controlPoints[i] = savedControlPoints[i];
            insetDepths[size_t(k)] = 0.0f;
            edge.setValid(false);
        }
    }
}

// Insets edge k by its profile depth, returning true when there is nothing to do and false when no
// valid outline results. On false the contour may be half changed, and the caller must restore it.
// The steps build on each other: mark the stretch, move it, thin out a curve, find both corners,
// then apply them.
bool OuterContour::insetEdge(int k, const std::vector<bool>& smoothEnd, std::vector<float>& insetDepths)
{
    EdgeProfile& edge = m_edges[size_t(k)];
    const float depth = edge.getDepth(m_thickness);
    const float offset = edge.getOffset();
    const float length = edge.getLength();
    bool hasEnd = true;
    float endPos = offset + length;
    // A length near zero means the profile runs to the end of the edge, as does a range that
    // reaches it. On an edge of 1000, offset 100 with length 900 needs no end mark, while length
    // 500 puts one at 600.
    if (length < geometry::LengthTolerance ||
        edge.getEdgeLength() - geometry::LengthTolerance <= offset + length)
    {
        hasEnd = false;
        endPos = FLT_MAX;
    }
    bool hasStart = offset >= geometry::LengthTolerance;
    // With depth 0 the outline does not move, but a partial range still needs its marks.
    if (depth == 0.0f && !hasStart && !hasEnd)
        return true;

    ShapePoint& cp = *m_controlPoints[size_t(k)];
    const int previous = previousEdgeIndex(k);
    const int next = nextEdgeIndex(k);

    // On success this call also replaces the curve's normals, and the move below relies on them.
    if (isCurvedEdge(k) && depth != 0.0f && !canInsetCurve(k, depth))
        return false;

    float prevDepth = 0.0f;
    // Edge 0 is handled first, so its predecessor has not been inset yet.
    if (k != 0)
    {
        const EdgeProfile& prevEdge = m_edges[size_t(previous)];
        const bool prevStopsShort = prevEdge.getLength() > geometry::LengthTolerance &&
                                    prevEdge.getOffset() + prevEdge.getLength() <
                                        prevEdge.getEdgeLength() - geometry::LengthTolerance;
        // The previous inset has cut this edge's beginning by its depth, unless that profile ends
        // before the corner.
        prevDepth = prevStopsShort ? 0.0f : insetDepths[size_t(previous)];
    }
    // A start that falls within the part already cut away is no longer a mark of its own: offset
    // 20 after a previous depth of 20 starts at the corner.
    if (hasStart && offset - prevDepth < geometry::LengthTolerance)
        hasStart = false;
    // Offsets count from the original corner, so the walk begins at the part cut away. With a
    // previous depth of 20, offset 50 is reached 30 along the present points.
    float walked = (hasStart || hasEnd) ? prevDepth : 0.0f;

    // The corners before the edge moves.
    const int nBefore = int(m_points.size());
    // Copied by value, because the move below shifts these points and the corner search needs
    // where they were.
    const Vector2 startCornerBefore = m_points[size_t(cp.firstIndex % nBefore)];
    const Vector2 endCornerBefore = m_points[size_t(cp.endIndex % nBefore)];

    // c. Mark the start and end of the profiled stretch, inserting points where needed.
    int startIndex = -1, endIndex = -1;
    // The step is inside the body, since the branches insert points and move on by different
    // amounts. The point count is read afresh in each pass for the same reason.
    for (int i = cp.firstIndex; i < cp.endIndex;)
    {
        const int n = int(m_points.size());
        const auto segment = [&](int at, Vector2& d)
        {
            const Vector2 delta = m_points[size_t((at + 1) % n)] - m_points[size_t(at % n)];
            d = normalised(delta);
            return delta.length();
        };
        Vector2 d;
        float N = segment(i, d);
        const Vector2 P = m_points[size_t(i % n)];
        if (hasStart && startIndex < 0)
        {
            // The mark falls on an existing point, which is used instead of placing another one a
            // tiny distance away.
            if (offset - geometry::LengthTolerance < walked && walked < offset + geometry::LengthTolerance)
            {
                if (depth == 0.0f)
                    startIndex = i;
                else
                {
                    // With a depth the point is doubled: the first stays on the outer outline and
                    // the copy moves inward, forming a step. The normals facing each other across
                    // the step run along the edge.
                    const NormalPair pair = m_normals[size_t(i % n)];
                    const Vector2 step = normalised(perp(normalised(pair.leaving + pair.arriving)));
                    insertPointAt(i + 1, P, pair, k);
                    m_normals[size_t(i)].leaving = step;
                    m_normals[size_t(i + 1)].arriving = step;
                    startIndex = i + 1;
                    ++i; // walk on from the copy
                    continue;
                }
            }
            else if (offset + geometry::LengthTolerance <= walked + N)
            {
                // With offset 50 and 30 already walked, the mark lies 20 further along this
                // segment.
                const Vector2 X = P + d * (offset - walked);
                const Vector2 O =
                    normalised(m_normals[size_t(i % n)].leaving + m_normals[size_t((i + 1) % n)].arriving);
                insertPointAt(i + 1, X, NormalPair(O, O), k);
                startIndex = i + 1;
                if (depth != 0.0f)
                {
                    insertPointAt(i + 2, X, NormalPair(O, O), k);
                    m_normals[size_t(i + 1)].leaving = normalised(perp(O));
                    m_normals[size_t(i + 2)].arriving = normalised(perp(O));
                    // The second twin is the one that moves, so the profiled stretch starts there.
                    startIndex = i + 2;
                }
                // The segment now ends at the new mark, so its length is measured again before the
                // end test and the walk use it.
                N = segment(i, d);
            }
        }
        if (hasEnd && endIndex < 0)
        {
            // The start mark may just have added points, which makes n out of date.
            const int nn = int(m_points.size());
            if (endPos - geometry::LengthTolerance < walked && walked < endPos + geometry::LengthTolerance)
            {
                // At the end the order is reversed: point i is the last of the profiled stretch
                // and moves inward, and its copy behind it stays outside. The step therefore faces
                // the other way, hence the minus sign.
                endIndex = i;
                if (depth != 0.0f)
                {
                    const NormalPair pair = m_normals[size_t(i % nn)];
                    const Vector2 step = -normalised(perp(normalised(pair.leaving + pair.arriving)));
                    insertPointAt(i + 1, P, pair, k);
                    m_normals[size_t(i)].leaving = step;
                    m_normals[size_t(i + 1)].arriving = step;
                }
                break;
            }
            if (walked + N > endPos + geometry::LengthTolerance)
            {
                const Vector2 X = P + d * (endPos - walked);
                const Vector2 O =
                    normalised(m_normals[size_t(i % nn)].leaving + m_normals[size_t((i + 1) % nn)].arriving);
                insertPointAt(i + 1, X, NormalPair(O, O), k);
                endIndex = i + 1;
                if (depth != 0.0f)
                {
                    insertPointAt(i + 2, X, NormalPair(O, O), k);
                    m_normals[size_t(i + 1)].leaving = -normalised(perp(O));
                    m_normals[size_t(i + 2)].arriving = -normalised(perp(O));
                }
                break;
            }
        }
        walked += N;
        ++i;
    }
    // Kept relative to the edge's first point, so that points inserted or erased at earlier edges
    // do not invalidate the marks.
    cp.profileStart = startIndex >= 0 ? startIndex - cp.firstIndex : ShapePoint::NoProfileMark;
    cp.profileEnd = endIndex >= 0 ? endIndex - cp.firstIndex : ShapePoint::NoProfileMark;
    if (depth == 0.0f)
        return true;

    // d. Move the profiled points inward.
    {
        const int n = int(m_points.size());
        // Without a mark at one end, the stretch extends to the edge's own point there, which it
        // shares with the neighbour. Those corners are corrected in the later steps.
        const int from = (hasStart || hasEnd) && startIndex >= 0 ? startIndex : cp.firstIndex;
        const int to = (hasStart || hasEnd) && endIndex >= 0 ? endIndex : cp.endIndex;
        for (int i = from; i <= to; ++i)
        {
            const NormalPair& pair = m_normals[size_t(i % n)];
            // At the first point the arriving normal belongs to the neighbour or the step, so the
            // leaving one is used; from then on the arriving normal belongs to this stretch. For
            // normal (0,1) and depth 10 a point moves by -10 in y.
            m_points[size_t(i % n)] -= (i == from ? pair.leaving : pair.arriving) * depth;
        }
        if ((hasStart || hasEnd) && isSelfIntersecting(true))
            return false;
    }

    // e. Curved stretches lose the points the inset crowded together.
    if (isCurvedEdge(k))
    {
        simplifyEdge(k);
        // A curve that has lost its last segment has nothing left to join to its neighbours.
        if (cp.firstIndex >= cp.endIndex)
            return false;
    }

    // f, g. Find the corners with the neighbours.
    const auto thisSides = [&](bool forEnd)
    {
        const int n = int(m_points.size());
        std::vector<SearchSide> sides;
        const int segments = cp.endIndex - cp.firstIndex;
        for (int s = 0; s < segments; ++s)
        {
            const int i = cp.firstIndex + s;
            SearchSide side{m_points[size_t(i % n)], m_points[size_t((i + 1) % n)], false, s};
            if (segments == 1)
            {
                side.ray = true;
                if (!forEnd)
                    std::swap(side.a, side.b);
            }
            else if (s == 0)
            {
                side.ray = true;
                // The ray goes from a through b, so the ends are exchanged to point it back past
                // the start.
                std::swap(side.a, side.b);
            }
            else if (s == segments - 1)
                side.ray = true;
            sides.push_back(side);
        }
        return sides;
    };

    Corner startCorner, endCorner;
    if (!hasStart)
    {
        startCorner.searched = true;
        const int n = int(m_points.size());
        const ShapePoint& prevCp = *m_controlPoints[size_t(previous)];
        const int w = prevCp.endIndex;
        // Unwrapped like the indices at the closing corner: with 40 points, a previous end of 40
        // and a start of 0, F becomes 40 and there is no gap.
        int F = cp.firstIndex;
        if (F < w)
            F += n;
        startCorner.gap = w < F;
        startCorner.open = smoothEnd[size_t(previous)] || startCorner.gap;
        const Vector2 C = startCornerBefore;
        if (startCorner.open)
        {
            // The neighbour was inset by the same depth, so the moved first point can serve as it
            // is.
            if (startCorner.gap && insetDepths[size_t(previous)] == depth)
                startCorner.point = m_points[size_t(cp.firstIndex % n)];
            else if (startCorner.gap && m_points[size_t(w % n)].distance(C) > geometry::LengthTolerance)
            {
                bool found = false;
                for (const SearchSide& side : thisSides(false))
                {
                    if (crossLine(C, m_points[size_t(w % n)], side, startCorner.point))
                    {
                        startCorner.thisSegment = side.index;
                        found = true;
                        break;
                    }
                }
                if (!found)
                    return false;
            }
            else
                startCorner.point = C;
        }
        else
        {
            // The previous edge's sides, from its end backwards; its last side runs to C and beyond.
            std::vector<SearchSide> prevSides;
            const int prevSegments = prevCp.endIndex - prevCp.firstIndex;
            // Going backwards meets the sides nearest the corner first, and the first hit is
            // taken.
            for (int s = prevSegments - 1; s >= 0; --s)
            {
                const int j = prevCp.firstIndex + s;
                const bool last = s == prevSegments - 1;
                // The shared point has already moved with this edge, so the last side uses the old
                // corner C in its place.
                prevSides.push_back(
                    SearchSide{m_points[size_t(j % n)], last ? C : m_points[size_t((j + 1) % n)], last, s});
            }
            bool found = false;
            for (const SearchSide& mine : thisSides(false))
            {
                for (const SearchSide& theirs : prevSides)
                {
                    Vector2 x;
                    if (!crossSides(mine, theirs, x))
                        continue;
                    // A hit at the far end of the previous edge would leave nothing of that edge,
                    // so the inset is refused.
                    if (theirs.index == 0 && geometry::pointsEqual(x, m_points[size_t(prevCp.firstIndex % n)],
                                                                   geometry::LengthTolerance))
                        return false;
                    startCorner.point = x;
                    startCorner.thisSegment = mine.index;
                    startCorner.otherSegment = theirs.index;
                    found = true;
                    break;
                }
                if (found)
                    break;
            }
            if (!found)
                return false;
        }
    }
    if (!hasEnd)
    {
        endCorner.searched = true;
        const int n = int(m_points.size());
        const ShapePoint& nextCp = *m_controlPoints[size_t(next)];
        // Unwrapped as for the start, so that a next edge beginning at point 0 compares correctly
        // with the closing edge's end.
        int nf = nextCp.firstIndex;
        if (nf < cp.endIndex)
            nf += n;
        endCorner.gap = nf > cp.endIndex;
        endCorner.open = smoothEnd[size_t(k)] || endCorner.gap;
        const Vector2 C = endCornerBefore;
        if (endCorner.open)
        {
            if (endCorner.gap && m_points[size_t(nf % n)].distance(C) > geometry::LengthTolerance)
            {
                bool found = false;
                for (const SearchSide& side : thisSides(true))
                {
                    if (crossLine(C, m_points[size_t(nf % n)], side, endCorner.point))
                    {
                        endCorner.thisSegment = side.index;
                        found = true;
                        break;
                    }
                }
                if (!found)
                    return false;
            }
            else
                endCorner.point = C;
        }
        else
        {
            // The next edge's sides from its start; its first side runs from C and back beyond it.
            std::vector<SearchSide> nextSides;
            const int nextSegments = nextCp.endIndex - nextCp.firstIndex;
            for (int s = 0; s < nextSegments; ++s)
            {
                const int j = nextCp.firstIndex + s;
                // The side is given backwards, from its second point to the old corner, so that
                // the ray extends past the corner.
                if (s == 0)
                    nextSides.push_back(SearchSide{m_points[size_t((j + 1) % n)], C, true, s});
                else
                    nextSides.push_back(
                        SearchSide{m_points[size_t(j % n)], m_points[size_t((j + 1) % n)], false, s});
            }
            std::vector<SearchSide> mine = thisSides(true);
            bool found = false;
            // Searched from the end of this edge, so the hit nearest the corner wins.
            for (auto it = mine.rbegin(); it != mine.rend() && !found; ++it)
            {
                for (const SearchSide& theirs : nextSides)
                {
                    Vector2 x;
                    if (!crossSides(*it, theirs, x))
                        continue;
                    // Reaching the next edge's far end would consume it completely.
                    if (theirs.index == nextSegments - 1 &&
                        geometry::pointsEqual(x, m_points[size_t(nextCp.endIndex % n)],
                                              geometry::LengthTolerance))
                        return false;
                    endCorner.point = x;
                    endCorner.thisSegment = it->index;
                    endCorner.otherSegment = theirs.index;
                    found = true;
                    break;
                }
            }
            if (!found)
                return false;
        }
    }
    // h. Corners that cross each other.
    if (startCorner.searched && endCorner.searched && startCorner.thisSegment >= 0 &&
        endCorner.thisSegment >= 0 && endCorner.thisSegment < startCorner.thisSegment)
        return false;

    // i. Apply the start corner.
    int shift = 0; // change of this edge's segment numbering by the start corner
    if (startCorner.searched)
    {
        const int n = int(m_points.size());
        const int first = cp.firstIndex;
        if (startCorner.open && startCorner.gap)
        {
            erasePointAt(first % n);
            shift = -1;
        }
        else if (startCorner.open)
        {
            // A smooth join needs a step between the inset and the unmoved neighbour. The moved
            // point goes back out by depth along the averaged normal, and this outer point is
            // inserted in front of it.
            const NormalPair pair = m_normals[size_t(first % n)];
            const Vector2 s = normalised(pair.leaving + pair.arriving);
            const Vector2 outer = m_points[size_t(first % n)] + s * depth;
            insertPointAt(first, outer, NormalPair(perp(s), pair.arriving), k);
            // The insertion has made the outline one point longer, hence n + 1.
            m_normals[size_t((first + 1) % (n + 1))].arriving = perp(s);
            shift = 1;
        }
        else
        {
            const ShapePoint& prevCp = *m_controlPoints[size_t(previous)];
            const int i = first + startCorner.thisSegment;
            const int j = prevCp.firstIndex + startCorner.otherSegment;
            // Read before erasing, as i and j stop being valid once points disappear.
            const Vector2 leaving = m_normals[size_t(i % n)].leaving;
            const Vector2 arriving = m_normals[size_t((j + 1) % n)].arriving;
            const int prevRelative = startCorner.otherSegment;
            // A hit in segment 2 drops the two points before it, so shift becomes -2. The same
            // position is erased repeatedly because the following points move down into it.
            for (int r = 0; r < startCorner.thisSegment; ++r)
                erasePointAt(cp.firstIndex % int(m_points.size()));
            shift = -startCorner.thisSegment;
            const ShapePoint& prevAfter = *m_controlPoints[size_t(previous)];
            // Drops the previous edge's points beyond the hit: with 5 segments and a hit in
            // segment 3, 5 - 1 - 3 leaves one to erase.
            const int removePrev = (prevAfter.endIndex - prevAfter.firstIndex) - 1 - prevRelative;
            for (int r = 0; r < removePrev; ++r)
                erasePointAt((prevAfter.firstIndex + prevRelative + 1) % int(m_points.size()));
            const int at = cp.firstIndex % int(m_points.size());
            m_points[size_t(at)] = startCorner.point;
            // The shared corner leaves along this edge and arrives along the previous one, so each
            // side keeps its own shading direction.
            m_normals[size_t(at)] = NormalPair(leaving, arriving);
        }
    }
    // j. Apply the end corner.
    if (endCorner.searched)
    {
        const int n = int(m_points.size());
        if (endCorner.open && !endCorner.gap)
        {
            const int at = cp.endIndex % n;
            const NormalPair pair = m_normals[size_t(at)];
            const Vector2 s = normalised(pair.leaving + pair.arriving);
            // Mirror of the start: the outer point follows the moved one, so the step runs outward
            // and its normal is reversed.
            const Vector2 step = -perp(s);
            const Vector2 outer = m_points[size_t(at)] + s * depth;
            insertPointAt(at + 1, outer, NormalPair(pair.leaving, step), next);
            m_normals[size_t(at)].leaving = step;
        }
        else if (endCorner.open)
            m_points[size_t(cp.endIndex % n)] = endCorner.point;
        else
        {
            const ShapePoint& nextCp = *m_controlPoints[size_t(next)];
            // The segment number was found before the start corner was applied. With thisSegment 4
            // and shift -2, the same side is now segment 2.
            const int i = cp.firstIndex + endCorner.thisSegment + shift;
            const int j = nextCp.firstIndex + endCorner.otherSegment;
            const Vector2 leaving = m_normals[size_t(j % n)].leaving;
            const Vector2 arriving = m_normals[size_t((i + 1) % n)].arriving;
            const int removeOwn = cp.endIndex - 1 - i;
            for (int r = 0; r < removeOwn; ++r)
                erasePointAt((i + 1) % int(m_points.size()));
            // The next edge loses its points before the hit. Its first index is read again for
            // each erasure, since the outline changes every time.
            for (int r = 0; r < endCorner.otherSegment; ++r)
                erasePointAt(m_controlPoints[size_t(next)]->firstIndex % int(m_points.size()));
            const int at = cp.endIndex % int(m_points.size());
            m_points[size_t(at)] = endCorner.point;
            m_normals[size_t(at)] = NormalPair(leaving, arriving);
        }
    }
    // Stored last, so the depth becomes visible to later edges only after both corners have worked
    // out.
    insetDepths[size_t(k)] = depth;
    return true;
}

// Checks whether the paths of the curve's points to their inset positions cross. Crossing paths
// mean the curve bends more tightly than the depth allows and would fold over. On success the
// normals are recomputed; on failure nothing has changed.
bool OuterContour::canInsetCurve(int k, float depth)
{
    const ShapePoint& cp = *m_controlPoints[size_t(k)];
    const int n = int(m_points.size());
    const auto moved = [&](int i)
    {
        const NormalPair& pair = m_normals[size_t(i % n)];
        return m_points[size_t(i % n)] - (i == cp.firstIndex ? pair.leaving : pair.arriving) * depth;
    };
    for (int i = cp.firstIndex; i < cp.endIndex; ++i)
    {
        for (int j = i + 1; j < cp.endIndex; ++j)
        {
            Vector2 x;
            if (geometry::segmentsIntersect(m_points[size_t(i % n)], moved(i), m_points[size_t(j % n)],
                                            moved(j), x))
                return false;
        }
    }
    recomputeEdgeNormals(cp.firstIndex, cp.endIndex);
    return true;
}

// Gives each point the averaged normal of the segments beside it within the range first to end.
// The indices may exceed the point count. At the first point only leaving is written and at the
// last only arriving, so the neighbouring edges keep their own normals.
void OuterContour::recomputeEdgeNormals(int first, int end)
{
    const int n = int(m_points.size());
    if (n == 0 || int(m_normals.size()) != n)
        return;
    const auto at = [&](int i) { return m_points[size_t(((i % n) + n) % n)]; };
    for (int i = first; i <= end; ++i)
    {
        Vector2 s = Vector2::ZERO;
        // Both differences are taken as earlier minus later point, which keeps the two normals on
        // the same side. Normals (1,0) and (0,1) average to about (0.707,0.707).
        if (i > first)
            s += normalised(perp(at(i - 1) - at(i)));
        if (i < end)
            s += normalised(perp(at(i) - at(i + 1)));
        s = normalised(s);
        NormalPair& pair = m_normals[size_t(((i % n) + n) % n)];
        if (i > first)
            pair.arriving = s;
        if (i < end)
            pair.leaving = s;
    }
}

// Tests three consecutive points at a time and erases the middle one when it adds little. The
// edge's two end points are never the middle one, so they stay.
void OuterContour::simplifyEdge(int k)
{
    ShapePoint& cp = *m_controlPoints[size_t(k)];
    // The end is read again after each erasure. The position still advances then, so the triple
    // formed by a removal is not tested again from the same first point.
    for (int j = cp.firstIndex; j <= cp.endIndex - 2; ++j)
    {
        const int n = int(m_points.size());
        // An outline needs at least three points, so thinning stops there.
        if (n <= 3)
            return;
        const Vector2 A = m_points[size_t(j % n)];
        const Vector2 B = m_points[size_t((j + 1) % n)];
        const Vector2 C = m_points[size_t((j + 2) % n)];
        const float a = A.distance(C), b = A.distance(B), c = B.distance(C);
        const float s = (a + b + c) / 2.0f;
        // Heron's formula for the triangle's area. Rounding can make the product slightly negative
        // for points nearly in line, which the maximum keeps out of the square root.
        const float area = std::sqrt(std::max(0.0f, s * (s - a) * (s - b) * (s - c)));
        const float longest = std::max(a, std::max(b, c));
        // The first test finds a spike: a = 1 with b = c = 6 gives 10 < 12. The second finds a
        // nearly straight middle point: (0,0), (10,1), (20,0) has area 10, below 1.2 * 20 = 24.
        bool remove = 10.0f * a < b + c || area < 1.2f * longest;
        // When the two steps differ by a fifth or more, a very short side also counts. With b = 3,
        // c = 40 and a = 40.1 the area of about 60 passes the earlier test, but 30 < 80.1 removes
        // the point.
        if (!remove && b > 0.0f && std::fabs(b - c) / b >= 0.2f)
        {
            float sides[3] = {a, b, c};
            std::sort(sides, sides + 3);
            remove = 10.0f * sides[0] < sides[1] + sides[2];
        }
        if (remove)
            erasePointAt((j + 1) % n);
    }
}
