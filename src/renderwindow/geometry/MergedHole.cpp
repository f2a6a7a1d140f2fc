// The union outline of overlapping rectangular holes of one face; merging rewrites the members so
// that their common part is not walled twice.
#include "MergedHole.h"

#include "GeometryHelpers.h"
#include "Hole.h"
#include "LengthTolerance.h"

#include <algorithm>
#include <cmath>
#include <map>

using geometry::pointsEqual;

namespace
{
// Unites two overlapping holes by coding each corner against the other outline: -1 inside, -2
// outside, -3 on it. mergePair adds the crossings to both outlines, walks the outer points into
// this contour, then drops the inner points of both holes and adjusts their wall flags. Codes,
// points and any flags must stay index for index in step throughout. Members are plain pointers
// with a pointer back, and whichever side is destroyed first clears the link.
int classificationCode(int inside)
{
    if (inside > 0)
        return -1;
    if (inside < 0)
        return -2;
    return -3;
}

// Rebuilds a member from its kept points: flags from its own old ones, or for sides running along or
// inside the partner a missing (1) or partial (2) wall.
void rewriteMember(Hole& hole, const std::vector<int>& codes, const std::vector<int>& oldFlags,
                   const Ogre::Vector2& ownRange, const Ogre::Vector2& partnerRange)
{
    const std::vector<Ogre::Vector2>& points = static_cast<const Contour&>(hole).getPoints();
    const size_t n = points.size();
    const float ownDepth = std::fabs(ownRange.y - ownRange.x);
    const float partnerDepth = std::fabs(partnerRange.y - partnerRange.x);
    std::vector<Ogre::Vector2> kept;
    std::vector<int> flags;
    std::map<int, Ogre::Vector2> ranges;
    for (size_t i = 0; i < n; ++i)
    {
        const int code = codes[i];
        // Points inside the partner go; the shared points on either side of them are then joined
        // directly. Both holes get the same new side, so they meet along it.
        if (code == -1)
            continue;
        const int oldFlag = oldFlags.empty() ? 0 : oldFlags[i];
        int flag = oldFlag;
        // A shared point starts a side along or inside the partner unless the next point is
        // outside. With codes -2, -3, -1, -3 the side from index 1 changes its flag, while the one
        // from index 3 leads outside and keeps its old flag.
        if (code == -3 && codes[(i + 1) % n] != -2)
        {
            // A partner at least as deep removes the whole wall; a shallower one leaves the part
            // beyond it.
            if (partnerDepth >= ownDepth)
                flag = 1;
            else
            {
                flag = 2;
                const bool bothAtZero = ownRange.x == 0.0f && partnerRange.x == 0.0f;
                // Keyed by the index the point is about to get, so this has to come before the
                // push_back. Own range (0, 18) with partner (0, 10) leaves (10, 18); with partner
                // (8, 18) it leaves (0, 8).
                ranges[int(kept.size())] = bothAtZero ? Ogre::Vector2(partnerDepth, ownRange.y)
                                                      : Ogre::Vector2(ownRange.x, ownRange.y - partnerDepth);
            }
        }
        kept.push_back(points[i]);
        flags.push_back(flag);
    }
    hole.getPoints() = kept;
    hole.getSegmentFlags() = flags;
    hole.getWallRanges() = ranges;
    hole.makeCounterClockwise(true);
    // The points were just set directly and count as current, but the triangles still belong to
    // the old outline.
    hole.setPointsDirty(false);
    hole.setTrianglesDirty(true);
}
} // namespace

MergedHole::~MergedHole()
{
    // Without this a hole that outlives the group would call removeMember on a destroyed object.
    for (Hole* member : m_members)
        member->m_mergedHole = nullptr;
}

void MergedHole::removeMember(Hole* hole)
{
    // The hole's own pointer is left alone: a dying hole no longer needs it, and tryAdd overwrites
    // it.
    m_members.erase(std::remove(m_members.begin(), m_members.end(), hole), m_members.end());
}

void MergedHole::getBoundingBox(Ogre::AxisAlignedBox& box)
{
    // Stays null when there are no members.
    box.setNull();
    for (Hole* member : m_members)
    {
        Ogre::AxisAlignedBox memberBox;
        member->getBoundingBox(memberBox);
        box.merge(memberBox);
    }
}

bool MergedHole::tryAdd(Hole* hole)
{
    if (std::find(m_members.begin(), m_members.end(), hole) != m_members.end())
        return true;
    // The first hole is accepted without building an outline.
    bool merged = m_members.empty();
    // There is no early exit, because each successful pair rewrites both holes and the new one may
    // overlap several members.
    for (size_t k = 0; k < m_members.size(); ++k)
    {
        if (mergePair(m_members[k], hole))
            merged = true;
    }
    if (!merged)
        return false;
    // Leaves the former group first, so that a hole is listed in one group at a time.
    if (hole->m_mergedHole && hole->m_mergedHole != this)
        hole->m_mergedHole->removeMember(hole);
    m_members.push_back(hole);
    hole->m_mergedHole = this;
    return true;
}

// True for a group without members.
bool MergedHole::allMembersIn(const std::vector<Hole*>& holes) const
{
    for (Hole* member : m_members)
    {
        if (std::find(holes.begin(), holes.end(), member) == holes.end())
            return false;
    }
    return true;
}

bool MergedHole::mergePair(Hole* a, Hole* b)
{
    if (!a || !b || a == b || !a->isValid() || !b->isValid())
        return false;
    Ogre::AxisAlignedBox boxA, boxB;
    a->getBoundingBox(boxA);
    b->getBoundingBox(boxB);
    if (!boxA.intersects(boxB))
        return false;

    std::vector<int> codesA, codesB;
    for (const Ogre::Vector2& p : static_cast<const Contour*>(a)->getPoints())
        codesA.push_back(classificationCode(b->pointInPolygon(p)));
    for (const Ogre::Vector2& p : static_cast<const Contour*>(b)->getPoints())
        codesB.push_back(classificationCode(a->pointInPolygon(p)));

    // One inside the other (touching or not) leaves nothing to unite: the outer hole covers the inner.
    const auto allInside = [](const std::vector<int>& codes)
    { return std::find(codes.begin(), codes.end(), -2) == codes.end(); };
    // Up to here neither hole has been changed.
    if (allInside(codesA) || allInside(codesB))
        return false;

    // Crossings become points of both outlines (with a full-wall flag where flags are kept).
    std::vector<Ogre::Vector2>& pa = a->getPoints();
    // References to the holes' own lists: points inserted below show up here, and the loop bounds
    // grow with them.
    std::vector<Ogre::Vector2>& pb = b->getPoints();
    for (size_t i = 0; i < pa.size(); ++i)
    {
        for (size_t j = 0; j < pb.size();)
        {
            // Copies, since an insertion may move the list's storage.
            const Ogre::Vector2 c1 = pa[i], c2 = pa[(i + 1) % pa.size()];
            const Ogre::Vector2 d1 = pb[j], d2 = pb[(j + 1) % pb.size()];
            Ogre::Vector2 x;
            bool restart = false;
            if (geometry::segmentsIntersect(c1, c2, d1, d2, x))
            {
                // A crossing within 0.001 of an end adds no point, which avoids sides of almost no
                // length.
                if (!pointsEqual(x, c1, geometry::LengthTolerance) &&
                    !pointsEqual(x, c2, geometry::LengthTolerance))
                {
                    if (!a->getSegmentFlags().empty())
                        a->getSegmentFlags().insert(a->getSegmentFlags().begin() + long(i) + 1, 0);
                    a->insertPoint(unsigned(i + 1), x);
                    codesA.insert(codesA.begin() + long(i) + 1, -3);
                    restart = true;
                }
                if (!pointsEqual(x, d1, geometry::LengthTolerance) &&
                    !pointsEqual(x, d2, geometry::LengthTolerance))
                {
                    if (!b->getSegmentFlags().empty())
                        b->getSegmentFlags().insert(b->getSegmentFlags().begin() + long(j) + 1, 0);
                    b->insertPoint(unsigned(j + 1), x);
                    codesB.insert(codesB.begin() + long(j) + 1, -3);
                }
            }
            // A split of a's side makes side i end at x, so it is tested against b from the start
            // again. If just b's side was split, the next j is the remainder of that side.
            j = restart ? 0 : j + 1;
        }
    }

    // The union: a's outside and shared points, leaving a for b's outside where a runs into b.
    std::vector<Ogre::Vector2> walk;
    bool enteredB = false;
    // Squares (0,0)-(4,4) and (2,2)-(6,6): a gives (0,0), (4,0) and the crossing (4,2), b adds
    // (6,2), (6,6), (2,6), and a resumes at (2,4) and (0,4), eight corners in all. b is followed
    // forwards, so both outlines must run the same way round.
    for (size_t i = 0; i < pa.size(); ++i)
    {
        if (codesA[i] == -2)
            walk.push_back(pa[i]);
        else if (codesA[i] == -3)
        {
            walk.push_back(pa[i]);
            // Where a runs on into b (along its outline or inside it), the union follows b's outside.
            if (codesA[(i + 1) % pa.size()] == -2)
                continue;
            // The exact comparison finds crossings because the same x went into both lists.
            const auto it = std::find(pb.begin(), pb.end(), pa[i]);
            if (it == pb.end())
                continue;
            const size_t start = size_t(it - pb.begin());
            for (size_t k = 1; k < pb.size(); ++k)
            {
                const size_t j = (start + k) % pb.size();
                // The next shared point hands the walk back to a.
                if (codesB[j] == -3)
                    break;
                if (codesB[j] == -2)
                {
                    walk.push_back(pb[j]);
                    enteredB = true;
                }
            }
        }
    }
    std::vector<Ogre::Vector2> unique;
    for (const Ogre::Vector2& p : walk)
    {
        if (std::find(unique.begin(), unique.end(), p) == unique.end())
            unique.push_back(p);
    }
    // Drops corners lying on the line between their neighbours, down to three points at least.
    // After an erase k stays, as the next point has moved into its place.
    for (size_t k = 0; k < unique.size() && unique.size() > 3;)
    {
        const size_t n = unique.size();
        if (geometry::isPointOnSegment(unique[k], unique[(k + n - 1) % n], unique[(k + 1) % n],
                                       geometry::LengthTolerance))
            unique.erase(unique.begin() + long(k));
        else
            ++k;
    }
    // Outlines that only touch at a corner have no common side or area: no union to build.
    if (!enteredB || unique.size() < 3)
        return false;
    m_points = unique;
    m_normals.assign(m_points.size(), NormalPair());
    computeSharpNormals();
    // Old flags would not match the new sides; while the list is empty copyFlagsToMembers copies
    // nothing.
    m_segmentFlags.clear();
    m_trianglesDirty = true;

    // Ranges and flags of both holes are taken before either is rewritten, as each rewrite
    // replaces the flag list and needs the partner's original depth.
    const Ogre::Vector2 rangeA = a->getDepthRange();
    const Ogre::Vector2 rangeB = b->getDepthRange();
    const std::vector<int> flagsA = a->getSegmentFlags();
    const std::vector<int> flagsB = b->getSegmentFlags();
    rewriteMember(*a, codesA, flagsA, rangeA, rangeB);
    rewriteMember(*b, codesB, flagsB, rangeB, rangeA);
    // The number of points may have changed, and sweepWalls refuses normals that do not match it.
    a->computeOutlineNormals();
    b->computeOutlineNormals();
    return true;
}

void MergedHole::copyFlagsToMembers()
{
    for (size_t i = 0; i < m_points.size() && i < m_segmentFlags.size(); ++i)
    {
        const int flag = m_segmentFlags[i];
        // Skipping 0 keeps a missing or partial wall that a member got from merging.
        if (flag == 0)
            continue;
        for (Hole* member : m_members)
        {
            const int index = member->findPointIndex(m_points[i]);
            if (index < 0)
                continue;
            std::vector<int>& flags = member->getSegmentFlags();
            const size_t count = static_cast<const Contour*>(member)->getPoints().size();
            // A short or empty list is padded with 0, so the other sides keep full walls.
            if (flags.size() < count)
                flags.resize(count, 0);
            flags[size_t(index)] = flag;
        }
    }
}

void MergedHole::depthRangeAt(const Ogre::Vector2& point, Ogre::Vector2& out)
{
    for (Hole* member : m_members)
    {
        const std::vector<Ogre::Vector2>& points = static_cast<const Contour*>(member)->getPoints();
        // Compared exactly, so the point has to be a stored corner and not a recomputed one.
        if (std::find(points.begin(), points.end(), point) == points.end())
            continue;
        Ogre::AxisAlignedBox box;
        member->getBoundingBox(box);
        out = Ogre::Vector2(box.getMinimum().y, box.getMaximum().y);
        return;
    }
}
