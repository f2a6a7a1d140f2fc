// A closed 2D outline in the plane of a board face, with its normals, texture coordinates and
// triangles; base of board outlines, hole outlines and the pieces that holes cut out of a face.
#include "Contour.h"

#include "CachedContour.h"
#include "GeometryHelpers.h"
#include "Hole.h"
#include "LengthTolerance.h"
#include "MergedHole.h"
#include "TextureSettings.h"
#include "Triangulator.h"

#include <algorithm>

using geometry::normalised;
using geometry::perp;
using geometry::pointsEqual;

namespace
{
// Added to a partner index to mark a touching point: partner 5 is stored as 65541. Plain indices
// must stay below this value for the bit test to tell the two apart.
const int touchingBit = 65536;

// Codes kept beside each point: -1 inside the other outline, -2 outside it, -3 on it. Values from
// 0 up are links to the partner point on the other outline, and traceBoundary writes -4 for points
// already used.
int classificationCode(int inside)
{
    if (inside > 0)
        return -1;
    if (inside < 0)
        return -2;
    return -3;
}

Ogre::Vector2 midpoint(const Ogre::Vector2& a, const Ogre::Vector2& b)
{
    return (a + b) * 0.5f;
}

// Walks outline a from start collecting the points coded wanted, and crosses to outline b at every
// crossing point, until the walk closes at the first point collected.
void traceBoundary(Contour& a, std::vector<int>& codesA, Contour& b, std::vector<int>& codesB, int wanted,
                   int otherWanted, std::vector<Ogre::Vector2>& out, int start, bool onFirst, int stop)
{
    const std::vector<Ogre::Vector2>& points = a.getPoints();
    const int n = int(points.size());
    if (n == 0 || start < 0 || start >= n)
        return;
    const int opposite = wanted == -2 ? -1 : -2;
    const int previous = a.previousPointIndex(start);
    const int next = a.nextPointIndex(start);
    // Walk towards the wanted side: a wanted or opposite neighbour decides, else the side whose
    // midpoint lies in the wanted region of b (outside for -2, inside for -1). Deciding by a visited
    // neighbour instead can walk away from the point where the loop closes.
    const int wantedRegion = wanted == -2 ? -1 : 1;
    // Stays forward when none of the tests below decides.
    int direction = 1;
    if (codesA[size_t(next)] == wanted)
        direction = 1;
    else if (codesA[size_t(previous)] == wanted)
        direction = -1;
    else if (codesA[size_t(next)] == opposite)
        direction = -1;
    else if (codesA[size_t(previous)] == opposite)
        direction = 1;
    else if (b.pointInPolygon(midpoint(points[size_t(start)], points[size_t(next)])) == wantedRegion)
        direction = 1;
    else if (b.pointInPolygon(midpoint(points[size_t(start)], points[size_t(previous)])) == wantedRegion)
        direction = -1;

    bool collected = false;
    int cur = start;
    for (;;)
    {
        // stop is an index into the outline the walk began on, so it is compared only while the
        // walk is on that one; onFirst flips with each change of outline.
        if (onFirst && cur == stop)
            return;
        // A reference, since the new codes must outlast this call: they keep a point from being
        // collected twice and let a later walk from the same start reach the next loop.
        int& code = codesA[size_t(cur)];
        if (code == wanted)
        {
            // The closing point is fixed once, at the first point collected or the first crossing
            // met. Nested calls receive it already set.
            if (!collected && stop == -1)
                stop = cur;
            collected = true;
            code = -4;
            out.push_back(points[size_t(cur)]);
        }
        else if (code >= 0 && (code & touchingBit) != 0)
        {
            // A touching point is no place to change outlines. Its partner is marked used and this
            // point becomes an inside point, so the second look collects it when -1 is wanted and
            // passes over it when -2 is wanted.
            const int partner = code - touchingBit;
            if (partner >= 0 && size_t(partner) < codesB.size())
                codesB[size_t(partner)] = -4;
            code = -1;
            continue; // examine the same point again
        }
        else if (code >= 0)
        {
            if (!collected && stop == -1)
                stop = cur;
            const int partner = code;
            // The partner gets the code the nested walk collects, while this side is marked used.
            // The shared point therefore enters the result once, from the other outline.
            if (size_t(partner) < codesB.size())
                codesB[size_t(partner)] = otherWanted;
            code = -4;
            // The two outlines and the two wanted codes swap places, and the nested walk finishes
            // the loop, so nothing is left to do here afterwards.
            traceBoundary(b, codesB, a, codesA, otherWanted, wanted, out, partner, !onFirst, stop);
            return;
        }
        // Adding n keeps the index positive when walking backwards: from 0 of 5 points, (0 - 1 +
        // 5) % 5 gives 4.
        cur = (cur + direction + n) % n;
        // A full round without meeting a crossing ends the walk. If nothing was collected, out
        // stays empty, which is how the caller knows that no loop is left.
        if (cur == start)
            return;
    }
}
} // namespace

bool Contour::isValid()
{
    update();
    return m_points.size() >= 3;
}

bool Contour::makeCounterClockwise(bool pointsOnly)
{
    // A zero area counts as already in order and is left alone.
    if (geometry::signedArea(m_points) >= 0.0f)
        return false;
    // Starting the reversal at the second point keeps point 0 in place: A B C D becomes A D C B.
    std::reverse(m_points.begin() + 1, m_points.end());
    if (!pointsOnly && m_normals.size() > 1)
    {
        std::reverse(m_normals.begin() + 1, m_normals.end());
        // Walking the other way turns the side that arrived at a point into the one that leaves
        // it, so each pair swaps its halves as well.
        for (NormalPair& pair : m_normals)
            std::swap(pair.leaving, pair.arriving);
    }
    return true;
}

bool Contour::outlinesCross(Contour& other)
{
    if (!isValid() || !other.isValid())
        return false;
    Ogre::AxisAlignedBox box, otherBox;
    getBoundingBox(box);
    other.getBoundingBox(otherBox);
    // The box test avoids comparing every side with every side when the outlines lie apart.
    if (!box.intersects(otherBox))
        return false;
    const std::vector<Ogre::Vector2>& a = m_points;
    const std::vector<Ogre::Vector2>& b = other.getPoints();
    for (size_t i = 0; i < a.size(); ++i)
    {
        for (size_t j = 0; j < b.size(); ++j)
        {
            Ogre::Vector2 x;
            if (geometry::segmentsIntersect(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()], x))
                return true;
        }
    }
    return false;
}

bool Contour::intersects(Contour& other, std::vector<CachedContour>& pieces, bool clipOther)
{
    if (!isValid() || !other.isValid())
        return false;
    Ogre::AxisAlignedBox box, otherBox;
    getBoundingBox(box);
    other.getBoundingBox(otherBox);
    if (!box.intersects(otherBox))
        return false;

    // The codes run parallel to the points. They are taken before any crossing is inserted, and
    // each insertion below adds a code at the same index to keep them in step.
    std::vector<int> codes, otherCodes;
    for (const Ogre::Vector2& p : getPoints())
        codes.push_back(classificationCode(other.pointInPolygon(p)));
    for (const Ogre::Vector2& p : other.getPoints())
        otherCodes.push_back(classificationCode(pointInPolygon(p)));

    // Insert the crossings into both outlines; the scan goes on over the lengthened lists.
    for (size_t i = 0; i < getPoints().size(); ++i)
    {
        for (size_t j = 0; j < other.getPoints().size(); ++j)
        {
            const std::vector<Ogre::Vector2>& a = getPoints();
            const std::vector<Ogre::Vector2>& b = other.getPoints();
            // The end points are copied because insertPoint can reallocate the lists; the
            // references a and b are fetched anew on each pass for the same reason.
            const Ogre::Vector2 a1 = a[i], a2 = a[(i + 1) % a.size()];
            const Ogre::Vector2 b1 = b[j], b2 = b[(j + 1) % b.size()];
            Ogre::Vector2 x;
            if (!geometry::segmentsIntersect(a1, a2, b1, b2, x))
                continue;
            // A crossing that falls on an existing corner adds no point; that corner serves as the
            // shared point.
            if (!pointsEqual(x, a1, geometry::LengthTolerance) &&
                !pointsEqual(x, a2, geometry::LengthTolerance))
            {
                // Side i now ends at the crossing and is tested on against the remaining sides of
                // other. Its cut-off rest has become side i + 1, which the outer loop reaches
                // next.
                insertPoint(unsigned(i + 1), x);
                codes.insert(codes.begin() + long(i) + 1, -3);
            }
            if (!pointsEqual(x, b1, geometry::LengthTolerance) &&
                !pointsEqual(x, b2, geometry::LengthTolerance))
            {
                other.insertPoint(unsigned(j + 1), x);
                otherCodes.insert(otherCodes.begin() + long(j) + 1, -3);
            }
        }
    }

    // Link the points the outlines share: crossings, or touching points (bit 16).
    std::vector<int> links = codes, otherLinks = otherCodes;
    int crossings = 0;
    const std::vector<Ogre::Vector2>& a = getPoints();
    const std::vector<Ogre::Vector2>& b = other.getPoints();
    for (size_t j = 0; j < b.size(); ++j)
    {
        for (size_t i = 0; i < a.size(); ++i)
        {
            if (!pointsEqual(a[i], b[j], geometry::LengthTolerance))
                continue;
            const Ogre::Vector2 mNext = midpoint(b[j], b[size_t(other.nextPointIndex(int(j)))]);
            const Ogre::Vector2 mPrev = midpoint(b[j], b[size_t(other.previousPointIndex(int(j)))]);
            // The shared point is a crossing when a neighbouring side of other runs inside this
            // outline, judged at the middle of that side. Otherwise the outlines merely touch
            // there.
            if ((pointInPolygon(mNext) == 1 || pointInPolygon(mPrev) == 1) && otherCodes[j] != -2)
            {
                links[i] = int(j);
                otherLinks[j] = int(i);
                ++crossings;
            }
            else
            {
                links[i] = int(j) + touchingBit;
                otherLinks[j] = int(i) + touchingBit;
            }
        }
    }
    // A loop that changes to the other outline must also change back, so fewer than two crossings
    // cut nothing. The points inserted above remain in both outlines on this return.
    if (crossings < 2)
        return false;

    // This outline outside the other: one piece per closed walk.
    pieces.clear();
    // Tracing uses up the codes, so the pieces are traced on copies and the originals are kept for
    // the overlap.
    std::vector<int> workLinks = links, workOtherLinks = otherLinks;
    for (;;)
    {
        std::vector<Ogre::Vector2> out;
        // Collects this outline's outside points and other's inside points. Square (0,0)-(4,4) cut
        // by square (2,2)-(6,6) crosses at (4,2) and (2,4), and the walk gives the L shape (0,0),
        // (4,0), (4,2), (2,2), (2,4), (0,4). A second walk finds nothing and ends the loop.
        traceBoundary(*this, workLinks, other, workOtherLinks, -2, -1, out, 0, true, -1);
        if (out.empty())
            break;
        CachedContour piece;
        piece.getPoints() = out;
        piece.makeCounterClockwise(true);
        pieces.push_back(piece);
    }

    // Points of other that lie on this outline without a link belong to the overlap too, so they
    // are walked as inside points.
    for (int& code : otherLinks)
    {
        if (code == -3)
            code = -1;
    }
    if (clipOther)
    {
        std::vector<Ogre::Vector2> out;
        // Wanting inside points on both outlines traces the overlap; for the two squares above
        // that is (2,4), (2,2), (4,2), (4,4).
        traceBoundary(*this, links, other, otherLinks, -1, -1, out, 0, true, -1);
        if (!out.empty())
        {
            // Smooth points must be counted before the normals are replaced. The clipped outline
            // is smoothed when they number more than half of its points: of 6 points, 4 smooth
            // ones are enough and 3 are not.
            int smooth = 0;
            for (const NormalPair& pair : other.getNormals())
            {
                if (pair.leaving == pair.arriving)
                    ++smooth;
            }
            other.getPoints() = out;
            other.makeCounterClockwise(true);
            const size_t count = other.getPoints().size();
            // The normal functions return early unless there is one pair per point, and they fill
            // only values not yet set, so they start from a full list of new pairs.
            other.getNormals().assign(count, NormalPair());
            if (float(count) * 0.5f < float(smooth))
                other.computeSmoothNormals();
            else
                other.computeSharpNormals();
            std::vector<int>& flags = other.getSegmentFlags();
            flags.assign(count, 0);
            const std::vector<Ogre::Vector2>& clipped = other.getPoints();
            for (size_t k = 0; k < count; ++k)
            {
                // The middle of the side is tested, because a side can join two points of this
                // outline and still run through its interior. In the example the sides meeting at
                // (4,4) get 1 and the other two 0.
                if (pointInPolygon(midpoint(clipped[k], clipped[(k + 1) % count])) == 0)
                    flags[k] = 1;
            }
        }
    }
    return true;
}

void Contour::insertPoint(unsigned index, const Ogre::Vector2& p)
{
    const size_t count = m_points.size();
    if (index > count)
        index = unsigned(count);
    // Normals are kept in step only when there was one per point before. The neighbours are looked
    // up before the point goes in, since the wrap-around depends on the old count.
    if (m_normals.size() == count && count > 0)
    {
        const int prev = previousPointIndex(int(index));
        const int cur = int(index % count);
        // Both normals belong to the side being split, so their normalised sum suits a point on
        // it. An index equal to the count takes the last and the first point, which is the closing
        // side.
        const Ogre::Vector2 n = normalised(m_normals[size_t(prev)].leaving + m_normals[size_t(cur)].arriving);
        m_normals.insert(m_normals.begin() + index, NormalPair(n, n));
    }
    m_points.insert(m_points.begin() + index, p);
}

const std::vector<int>& Contour::getTriangles(const std::vector<Hole*>& holes)
{
    if (!m_trianglesDirty)
        return m_triangles;
    m_trianglesDirty = false;
    m_triangles.clear();
    // A working copy that grows by the hole points, so m_points keeps just the outline.
    std::vector<Ogre::Vector2> positions = m_points;
    if (holes.empty())
    {
        m_triangles = Triangulator::triangulate(positions);
        return m_triangles;
    }
    std::vector<int> outer(positions.size());
    for (size_t i = 0; i < outer.size(); ++i)
        outer[i] = int(i);
    std::vector<std::vector<int>> inners;
    const auto appendInner = [&](const std::vector<Ogre::Vector2>& points)
    {
        std::vector<int> inner;
        const int first = int(positions.size());
        positions.insert(positions.end(), points.begin(), points.end());
        // The hole's points are appended in their own order but its ring is listed backwards,
        // opposite to that order. After a 4-point outline, a 3-point hole gives the ring 6, 5, 4.
        for (int k = int(positions.size()) - 1; k >= first; --k)
            inner.push_back(k);
        inners.push_back(inner);
    };
    std::vector<MergedHole*> merged;
    for (Hole* hole : holes)
    {
        MergedHole* group = hole->getMergedHole();
        // A group whose members are all listed is cut out once by its merged outline; otherwise
        // each member is cut out by itself.
        if (group && group->allMembersIn(holes))
        {
            if (std::find(merged.begin(), merged.end(), group) == merged.end())
                merged.push_back(group);
            continue;
        }
        appendInner(static_cast<const Contour*>(hole)->getPoints());
    }
    for (MergedHole* group : merged)
        appendInner(static_cast<const Contour*>(group)->getPoints());
    m_triangles = Triangulator::triangulate(positions, outer, inners);
    return m_triangles;
}

int Contour::pointInPolygon(const Ogre::Vector2& p) const
{
    const std::vector<Ogre::Vector2>& points = getPoints();
    const size_t n = points.size();
    if (n == 0)
        return -1;
    bool inside = false;
    // Counts the sides crossed by a ray from p towards larger x, an odd number meaning inside. j
    // trails i by one, so the first pass handles the closing side.
    for (size_t i = 0, j = n - 1; i < n; j = i++)
    {
        const Ogre::Vector2& a = points[i];
        const Ogre::Vector2& b = points[j];
        // Tested before the counting, so a point within the tolerance of a side gives 0 whatever
        // the count so far.
        if (geometry::isPointOnSegment(p, a, b, geometry::LengthTolerance))
            return 0;
        // Each side includes its lower end and excludes its upper one. A corner level with p is
        // then not counted twice where the outline passes through it, and level sides are not
        // counted at all.
        if (b.y > p.y && p.y >= a.y)
        {
            // Compares p.x with the side's x at that height without dividing. For p (1,1) and a
            // side from a (2,0) to b (2,2) this is -2 < 0, so the side is crossed. In the branch
            // below b.y - a.y is negative, which turns the comparison round.
            if ((p.x - a.x) * (b.y - a.y) < (p.y - a.y) * (b.x - a.x))
                inside = !inside;
        }
        else if (b.y <= p.y && a.y > p.y)
        {
            if ((p.x - a.x) * (b.y - a.y) > (p.y - a.y) * (b.x - a.x))
                inside = !inside;
        }
    }
    return inside ? 1 : -1;
}

int Contour::containsContour(Contour& other, bool strict)
{
    Ogre::AxisAlignedBox box, otherBox;
    getBoundingBox(box);
    other.getBoundingBox(otherBox);
    if (!box.intersects(otherBox))
        return -1;
    bool touching = false;
    for (const Ogre::Vector2& p : static_cast<const Contour&>(other).getPoints())
    {
        const int where = pointInPolygon(p);
        // Strict rejects a point on the outline at once, so a strict call returns 1 or -1 but not
        // 0.
        if (strict ? where < 1 : where < 0)
            return -1;
        if (where == 0)
            touching = true;
    }
    return touching ? 0 : 1;
}

int Contour::findPointIndex(const Ogre::Vector2& p)
{
    update();
    const std::vector<Ogre::Vector2>& points = getPoints();
    for (size_t i = 0; i < points.size(); ++i)
    {
        // Exact comparison without tolerance: a recomputed point that differs in its last bits is
        // not found.
        if (points[i] == p)
            return int(i);
    }
    return -1;
}

std::vector<Ogre::Vector2>::const_iterator
Contour::nextPointCyclic(std::vector<Ogre::Vector2>::const_iterator it) const
{
    const std::vector<Ogre::Vector2>& points = getPoints();
    // The iterator must refer to an existing point of getPoints, as it is advanced before the
    // check for the end.
    ++it;
    return it == points.end() ? points.begin() : it;
}

int Contour::previousPointIndex(int i) const
{
    return i - 1 < 0 ? int(getPoints().size()) - 1 : i - 1;
}

int Contour::nextPointIndex(int i) const
{
    return i + 1 >= int(getPoints().size()) ? 0 : i + 1;
}

void Contour::computeSharpNormals()
{
    const size_t n = m_points.size();
    if (m_normals.size() != n)
        return;
    for (size_t i = 0; i < n; ++i)
    {
        const Ogre::Vector2& previous = m_points[(i + n - 1) % n];
        const Ogre::Vector2& next = m_points[(i + 1) % n];
        NormalPair& pair = m_normals[i];
        // Normals already set are kept; just the missing ones are derived. Both differences point
        // against the walking direction, so the two normals fall on the same side of the outline.
        if (!NormalPair::isSet(pair.arriving))
            pair.arriving = normalised(perp(previous - m_points[i]));
        if (!NormalPair::isSet(pair.leaving))
            pair.leaving = normalised(perp(m_points[i] - next));
    }
}

void Contour::computeSmoothNormals()
{
    const size_t n = m_points.size();
    if (m_normals.size() != n)
        return;
    for (size_t i = 0; i < n; ++i)
    {
        const Ogre::Vector2& previous = m_points[(i + n - 1) % n];
        const Ogre::Vector2& next = m_points[(i + 1) % n];
        // Each side normal is brought to unit length before adding, so a long side does not
        // outweigh a short one in the shared direction.
        const Ogre::Vector2 s =
            normalised(normalised(perp(previous - m_points[i])) + normalised(perp(m_points[i] - next)));
        NormalPair& pair = m_normals[i];
        if (!NormalPair::isSet(pair.arriving))
            pair.arriving = s;
        if (!NormalPair::isSet(pair.leaving))
            pair.leaving = s;
    }
}

void Contour::removeDuplicatePoints()
{
    const size_t n = m_points.size();
    if (n < 2)
        return;
    const bool withNormals = m_normals.size() == n;
    std::vector<size_t> noted;
    for (size_t i = 0; i < n; ++i)
    {
        const size_t next = (i + 1) % n;
        if (pointsEqual(m_points[i], m_points[next], geometry::LengthTolerance))
        {
            noted.push_back(i);
            // Point i will go, and the side that ended there will end at its successor, which
            // therefore takes over the arriving normal. In a run of equal points the value is
            // handed on step by step.
            if (withNormals)
                m_normals[next].arriving = m_normals[i].arriving;
        }
    }
    // Every point equal to its successor would empty the outline; keep one of them.
    if (noted.size() == n)
        noted.pop_back();
    // Erasing from the back keeps the smaller noted indices valid.
    for (auto it = noted.rbegin(); it != noted.rend(); ++it)
    {
        m_points.erase(m_points.begin() + long(*it));
        if (withNormals)
            m_normals.erase(m_normals.begin() + long(*it));
    }
}

void Contour::computeTextureCoordinates(const TextureSettings& mapping)
{
    // The call goes through the virtual non-const getPoints, so an outline that assembles its
    // points on demand, as CombinedContour does, is up to date before the coordinates are sized to
    // match.
    const std::vector<Ogre::Vector2>& points = getPoints();
    m_textureCoordinates.resize(points.size());
    for (size_t i = 0; i < points.size(); ++i)
        m_textureCoordinates[i] = mapping.mapPoint(points[i]);
}
