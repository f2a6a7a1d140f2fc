// The outline of one board face: building points and normals from the control points, merging close
// points, openings of holes crossing the edges, and the validity checks.
#include "OuterContour.h"

#include "BezierSampler.h"
#include "GeometryHelpers.h"
#include "GeometrySettings.h"
#include "LengthTolerance.h"
#include "MergedHole.h"

#include <QDebug>

#include <algorithm>

using geometry::normalised;
using geometry::perp;

// Keeps a board outline as owned control points, each with an edge profile at the same index, and
// builds the contour's points and normals from them when they are dirty. Every control point
// records its stretch of the point list as a half-open range from firstIndex to endIndex, so code
// that inserts or erases points has to move these ranges and the profile marks as well. update
// samples the edges, orients the outline, applies the profiles and merges close points.
// markOpenings comes after that, since each rebuild empties the openings it records.
OuterContour::OuterContour(const OuterContour& other) : Contour()
{
    copyFrom(other);
}

OuterContour& OuterContour::operator=(const OuterContour& other)
{
    // Copying from itself would delete the control points in clear before they could be read.
    if (this != &other)
        copyFrom(other);
    return *this;
}

OuterContour::~OuterContour()
{
    deleteControlPoints();
}

void OuterContour::copyFrom(const OuterContour& other)
{
    clear();
    m_triangles = other.m_triangles;
    m_points = other.m_points;
    m_normals = other.m_normals;
    m_textureCoordinates = other.m_textureCoordinates;
    m_segmentFlags = other.m_segmentFlags;
    m_pointsDirty = other.m_pointsDirty;
    m_trianglesDirty = other.m_trianglesDirty;
    m_thickness = other.m_thickness;
    m_edges = other.m_edges;
    m_fullHeightBox = other.m_fullHeightBox;
    m_useTransform = other.m_useTransform;
    m_transform = other.m_transform;
    // Control points are owned through raw pointers, so each is duplicated; sharing them would
    // delete them twice.
    for (const ShapePoint* point : other.m_controlPoints)
        m_controlPoints.push_back(new ShapePoint(*point));
}

void OuterContour::deleteControlPoints()
{
    for (ShapePoint* point : m_controlPoints)
        delete point;
    m_controlPoints.clear();
}

void OuterContour::clear()
{
    m_points.clear();
    m_normals.clear();
    deleteControlPoints();
    m_edges.clear();
}

void OuterContour::getBoundingBox(Ogre::AxisAlignedBox& box)
{
    update();
    box.setNull();
    // The outline is flat, so all points get the thickness as their height. Without points the box
    // stays null, and the check below keeps its corners from being read.
    for (const Ogre::Vector2& p : m_points)
        box.merge(Ogre::Vector3(p.x, m_thickness, p.y));
    if (m_fullHeightBox && !box.isNull())
    {
        Ogre::Vector3 minimum = box.getMinimum();
        minimum.y = 0.0f;
        box.setMinimum(minimum);
    }
}

void OuterContour::setProfilesSuppressed(bool suppressed)
{
    // Setting the same value again must not force a rebuild.
    if (suppressed == m_profilesSuppressed)
        return;
    m_profilesSuppressed = suppressed;
    m_pointsDirty = true;
}

void OuterContour::setTransform(bool useTransform, const Ogre::Matrix4& transform)
{
    m_useTransform = useTransform;
    m_transform = transform;
}

// Starts from an empty contour, so earlier edge profiles are lost. For positive sizes the corners
// run counter-clockwise in x and z; order matters because update applies profiles only to an
// outline it did not have to reverse.
void OuterContour::setRectangle(const Ogre::Vector3& size)
{
    clear();
    addEdge(Ogre::Vector2(0.0f, 0.0f), nullptr, nullptr);
    addEdge(Ogre::Vector2(size.x, 0.0f), nullptr, nullptr);
    addEdge(Ogre::Vector2(size.x, size.z), nullptr, nullptr);
    addEdge(Ogre::Vector2(0.0f, size.z), nullptr, nullptr);
    m_thickness = size.y;
}

void OuterContour::addEdge(const Ogre::Vector2& point, const Ogre::Vector2* tangent1,
                           const Ogre::Vector2* tangent2)
{
    m_pointsDirty = true;
    // The control point and its edge record are added together, which keeps index k valid for both
    // lists. A null tangent means that the point has none on that side.
    m_controlPoints.push_back(new ShapePoint(point, tangent1, tangent2));
    m_edges.emplace_back();
}

EdgeProfile* OuterContour::getEdge(int index)
{
    if (index < 0 || index >= int(m_edges.size()))
    {
        qDebug() << "OuterContour::getEdge incorrect edge index";
        return nullptr;
    }
    return &m_edges[size_t(index)];
}

ShapePoint* OuterContour::getControlPoint(int k) const
{
    return k >= 0 && k < int(m_controlPoints.size()) ? m_controlPoints[size_t(k)] : nullptr;
}

// The outline is closed, so the index wraps: with four edges, the one after 3 is 0.
// previousEdgeIndex wraps the other way, from 0 to 3.
int OuterContour::nextEdgeIndex(int k) const
{
    return k + 1 >= int(m_controlPoints.size()) ? 0 : k + 1;
}

int OuterContour::previousEdgeIndex(int k) const
{
    return k - 1 < 0 ? int(m_controlPoints.size()) - 1 : k - 1;
}

int OuterContour::findEdgeIndex(const ShapePoint* point) const
{
    // Compares addresses, not coordinates: a copy of a control point is not found and gives -1.
    const auto it = std::find(m_controlPoints.begin(), m_controlPoints.end(), point);
    return it == m_controlPoints.end() ? -1 : int(it - m_controlPoints.begin());
}

// Does not check k, which must be a valid control-point index.
bool OuterContour::isCurvedEdge(int k) const
{
    return m_controlPoints[size_t(k)]->hasFlagBit1();
}

void OuterContour::update()
{
    if (!m_pointsDirty)
        return;
    // Cleared before the work starts, so a nested call to update returns at once instead of
    // starting again.
    m_pointsDirty = false;
    m_points.clear();
    m_normals.clear();
    // A curve's end coincides with the next control point, which is emitted by the next edge. The
    // curve's end normal waits here until that point exists and can take it as its arriving
    // normal.
    Ogre::Vector2 pendingNormal = Ogre::Vector2::ZERO;
    bool pending = false;
    const int count = int(m_controlPoints.size());
    for (int k = 0; k < count; ++k)
    {
        ShapePoint& cp = *m_controlPoints[size_t(k)];
        cp.openings.clear();
        cp.profileStart = ShapePoint::NoProfileMark;
        cp.profileEnd = ShapePoint::NoProfileMark;
        if (cp.hasFlagBit1())
        {
            const ShapePoint& next = *m_controlPoints[size_t(nextEdgeIndex(k))];
            cp.firstIndex = int(m_points.size());
            // Without a tangent on the arriving side, the end point itself serves as the second
            // inner control point of the cubic.
            BezierSampler sampler(cp.point, cp.tangent2, next.hasFlagBit0() ? next.tangent1 : next.point,
                                  next.point);
            const size_t s = m_normals.size();
            Ogre::Vector2 position, normal;
            float curvature = 0.0f;
            while (
                sampler.nextPoint(position, normal, GeometrySettings::getOutlineCurveTolerance(), curvature))
            {
                // Samples before parameter 1 become points of this stretch. The one at the end is
                // not stored, as it would duplicate the next edge's first point.
                if (sampler.getParameter() < 1.0f)
                {
                    m_points.push_back(position);
                    m_normals.emplace_back(normal, normal);
                    continue;
                }
                // The curve's first point gets its arriving normal from the edge before it: the
                // held end normal after a curve, or zero, meaning not set, after a straight edge.
                if (s < m_normals.size())
                    m_normals[s].arriving = pending ? pendingNormal : Ogre::Vector2::ZERO;
                pending = true;
                pendingNormal = normal;
                break;
            }
            cp.endIndex = int(m_points.size());
        }
        else
        {
            // A straight edge contributes just its start point, so a plain rectangle has the
            // stretches 0 to 1, 1 to 2, 2 to 3 and 3 to 4, with the end excluded.
            cp.firstIndex = int(m_points.size());
            m_points.push_back(cp.point);
            cp.endIndex = int(m_points.size());
            m_normals.emplace_back(Ogre::Vector2::ZERO, pending ? pendingNormal : Ogre::Vector2::ZERO);
            pending = false;
        }
    }
    // When the last edge is a curve, its end is the very first point, which was emitted before
    // this normal was known.
    if (pending && !m_normals.empty())
        m_normals[0].arriving = pendingNormal;

    const bool reversed = makeCounterClockwise(false);
    if (reversed)
    {
        const int n = int(m_points.size());
        for (ShapePoint* cp : m_controlPoints)
        {
            const int first = cp->firstIndex;
            // Reversing the list mirrors every index. With 10 points, a stretch from 2 to 5 holds
            // points 2, 3 and 4, which move to 7, 6 and 5, so it becomes 5 to 8.
            cp->firstIndex = n - cp->endIndex;
            cp->endIndex = n - first;
        }
        for (NormalPair& pair : m_normals)
        {
            pair.leaving = -pair.leaving;
            pair.arriving = -pair.arriving;
        }
    }
    computeSharpNormals();
    // Checked before the profiles are applied, because insetting needs a simple outline.
    // isOutlineValid tests again afterwards, since the insets can change the points.
    const bool selfIntersecting = isSelfIntersecting(true);
    if (!m_profilesSuppressed && !selfIntersecting && !reversed)
        applyEdgeProfiles();
    if (selfIntersecting)
    {
        // The points are kept, so isOutlineValid can still detect the crossing and a box can still
        // be built. The dirty flag is cleared so that no triangles are asked for.
        m_normals.clear();
        m_triangles.clear();
        m_trianglesDirty = false;
    }
    else
    {
        mergeClosePoints();
        m_trianglesDirty = true;
    }
}

// Removes points less than 0.1 from their successor, first within each stretch and then in gaps
// between stretches. At least three points remain.
void OuterContour::mergeClosePoints()
{
    const int count = int(m_controlPoints.size());
    const auto tooClose = [this](int i, int j)
    { return m_points[size_t(i)].distance(m_points[size_t(j)]) < 0.1f; };
    // Merges the points of [from, to) with their successors; the point at keep stays in place.
    const auto mergeRange = [&](int k, int from, int& to, bool rangeIsStretch)
    {
        int i = from;
        while (i < to && m_points.size() > 3)
        {
            // The count is read afresh after each removal, and the modulo lets a range run past
            // the end of the list back to its start.
            const int n = int(m_points.size());
            const int a = i % n;
            const int b = (i + 1) % n;
            if (!tooClose(a, b))
            {
                ++i;
                continue;
            }
            if (i == from)
            {
                // The first point keeps its place: the next one goes, leaving its side's normal behind.
                m_normals[size_t(a)].leaving = m_normals[size_t(b)].leaving;
                erasePointAt(b);
                if (b == 0)
                    --i; // the list start moved under us
            }
            else
            {
                // The short side between the two points disappears, so the survivor takes over the
                // normal of the side that led to the erased point. The index stays put, because
                // the successor has moved into that place and must be tested against its own
                // neighbour.
                m_normals[size_t(b)].arriving = m_normals[size_t(a)].arriving;
                erasePointAt(a);
            }
            // erasePointAt has already moved the stretch's end, so it is read back. A gap has no
            // record of its own and is counted down by hand.
            if (rangeIsStretch)
                to = m_controlPoints[size_t(k)]->endIndex;
            else
                --to;
        }
    };
    for (int k = 0; k < count; ++k)
    {
        ShapePoint& cp = *m_controlPoints[size_t(k)];
        if (cp.endIndex - cp.firstIndex >= 2)
        {
            int to = cp.endIndex;
            mergeRange(k, cp.firstIndex, to, true);
        }
        // Points left between this stretch and the next one.
        const ShapePoint& next = *m_controlPoints[size_t(nextEdgeIndex(k))];
        // Past the last edge the next stretch starts at a lower index, so the point count is
        // added. With 12 points, an end of 10 and a next start of 1, the start becomes 13 and the
        // gap covers 10, 11 and 0.
        int nextFirst = next.firstIndex;
        if (nextFirst < cp.endIndex)
            nextFirst += int(m_points.size());
        // A gap needs at least two points; a single one is left alone.
        if (nextFirst > cp.endIndex + 1)
            mergeRange(k, cp.endIndex, nextFirst, false);
    }
}

// Moves the stretches, openings and marks along with the new point. On a rectangle, inserting at 1
// makes the first stretch 0 to 2 and shifts the second to 2 to 3.
void OuterContour::insertPoint(unsigned index, const Ogre::Vector2& p)
{
    Contour::insertPoint(index, p);
    const int a = int(index);
    for (ShapePoint* cp : m_controlPoints)
    {
        // A point placed exactly at the end of a stretch still belongs to it, because it lies on
        // the side leading to the next control point. The next stretch starts at that index and
        // takes the shifting branch.
        if (cp->firstIndex < a && a <= cp->endIndex)
        {
            const int relative = a - cp->firstIndex;
            cp->endIndex += 1;
            for (Opening& opening : cp->openings)
            {
                // Openings hold absolute indices: one behind the new point moves as a whole, one
                // around it grows.
                if (opening.firstIndex >= a)
                {
                    opening.firstIndex += 1;
                    opening.lastIndex += 1;
                }
                else if (opening.lastIndex >= a)
                    opening.lastIndex += 1;
            }
            // Profile marks count from the start of the stretch, so they are compared with the
            // relative index. In the branch below they need no change, since the whole stretch
            // moves.
            if (cp->hasProfileStart() && cp->profileStart >= relative)
                cp->profileStart += 1;
            if (cp->hasProfileEnd() && cp->profileEnd >= relative)
                cp->profileEnd += 1;
        }
        else if (cp->firstIndex >= a)
        {
            cp->firstIndex += 1;
            cp->endIndex += 1;
            for (Opening& opening : cp->openings)
            {
                opening.firstIndex += 1;
                opening.lastIndex += 1;
            }
        }
    }
}

// Unlike insertPoint, the caller names the stretch that receives the point, which settles the case
// on a border. Inserting at 5 between stretches 2 to 5 and 5 to 8 gives 2 to 6 and 6 to 9 if the
// first owns it, or 2 to 5 and 5 to 9 if the second does.
void OuterContour::insertPointAt(int index, const Ogre::Vector2& p, const NormalPair& pair, int owner)
{
    // Profile marks are relative to the stretch start: keep them on the same points.
    std::vector<std::pair<int, int>> marks;
    // Taken as absolute indices before any stretch moves; a negative value stands for no mark.
    for (const ShapePoint* cp : m_controlPoints)
        marks.emplace_back(cp->profileStartPoint(), cp->profileEndPoint());
    m_points.insert(m_points.begin() + index, p);
    m_normals.insert(m_normals.begin() + index, pair);
    for (size_t k = 0; k < m_controlPoints.size(); ++k)
    {
        ShapePoint& cp = *m_controlPoints[k];
        // The owner's start stays even when the point goes in right there, so the new point
        // becomes its first.
        if (int(k) == owner)
            cp.endIndex += 1;
        else
        {
            if (cp.firstIndex >= index)
                cp.firstIndex += 1;
            if (cp.endIndex > index)
                cp.endIndex += 1;
        }
        auto& mark = marks[k];
        if (mark.first >= index)
            mark.first += 1;
        if (mark.second >= index)
            mark.second += 1;
        // Converts back to relative marks, which has to follow the update of firstIndex.
        cp.profileStart = mark.first >= 0 ? mark.first - cp.firstIndex : ShapePoint::NoProfileMark;
        cp.profileEnd = mark.second >= 0 ? mark.second - cp.firstIndex : ShapePoint::NoProfileMark;
    }
}

// The counterpart of insertPointAt. Erasing the only point of a stretch leaves it empty, with
// equal start and end.
void OuterContour::erasePointAt(int index)
{
    std::vector<std::pair<int, int>> marks;
    for (const ShapePoint* cp : m_controlPoints)
        marks.emplace_back(cp->profileStartPoint(), cp->profileEndPoint());
    m_points.erase(m_points.begin() + index);
    // The normal list may be shorter than the point list or empty.
    if (index < int(m_normals.size()))
        m_normals.erase(m_normals.begin() + index);
    for (size_t k = 0; k < m_controlPoints.size(); ++k)
    {
        ShapePoint& cp = *m_controlPoints[k];
        if (cp.firstIndex > index)
            cp.firstIndex -= 1;
        if (cp.endIndex > index)
            cp.endIndex -= 1;
        auto& mark = marks[k];
        // A mark on the erased point keeps its index and so passes to the point that follows.
        if (mark.first > index)
            mark.first -= 1;
        if (mark.second > index)
            mark.second -= 1;
        cp.profileStart = mark.first >= 0 ? mark.first - cp.firstIndex : ShapePoint::NoProfileMark;
        cp.profileEnd = mark.second >= 0 ? mark.second - cp.firstIndex : ShapePoint::NoProfileMark;
    }
}

// Reads the points as they stand without calling update, so update can use it halfway through.
// With usePoints false, curves are replaced by straight lines between control points. Fewer than
// three points count as self-intersecting.
bool OuterContour::isSelfIntersecting(bool usePoints)
{
    std::vector<Ogre::Vector2> polygon;
    if (usePoints)
        polygon = m_points;
    else
        for (const ShapePoint* cp : m_controlPoints)
            polygon.push_back(cp->point);
    const size_t n = polygon.size();
    if (n < 3)
        return true;
    for (size_t i = 0; i < n; ++i)
    {
        // Neighbouring sides share a point and would be reported as crossing, so j starts two
        // further on, and side 0 also skips the last side. For four points this leaves the two
        // pairs of opposite sides.
        const size_t last = i == 0 ? n - 1 : n;
        for (size_t j = i + 2; j < last; ++j)
        {
            Ogre::Vector2 x;
            if (geometry::segmentsIntersect(polygon[i], polygon[(i + 1) % n], polygon[j],
                                            polygon[(j + 1) % n], x))
                return true;
        }
    }
    return false;
}

bool OuterContour::isOutsideRectangle(const Ogre::Vector2& min, const Ogre::Vector2& max, bool usePoints)
{
    std::vector<Ogre::Vector2> polygon;
    if (usePoints)
        polygon = m_points;
    else
        for (const ShapePoint* cp : m_controlPoints)
            polygon.push_back(cp->point);
    if (polygon.size() < 3)
        return true;
    for (const Ogre::Vector2& p : polygon)
    {
        // Points on the border count as inside; fewer than three points are reported as outside.
        if (p.x < min.x || p.x > max.x || p.y < min.y || p.y > max.y)
            return true;
    }
    return false;
}

// Joins the control points by straight lines, so the bulge of curves is not included. The sign
// depends on the direction in which the points run.
float OuterContour::getControlPolygonArea() const
{
    if (m_controlPoints.size() < 3)
        return 0.0f;
    std::vector<Ogre::Vector2> polygon;
    for (const ShapePoint* cp : m_controlPoints)
        polygon.push_back(cp->point);
    return geometry::signedArea(polygon);
}

bool OuterContour::isOutlineValid()
{
    // Forces a rebuild even if nothing changed, and leaves profiles switched on afterwards
    // whatever the setting was before.
    setProfilesSuppressed(false);
    m_pointsDirty = true;
    update();
    for (const EdgeProfile& edge : m_edges)
    {
        if (!edge.isValid())
            return false;
    }
    return !isSelfIntersecting(true);
}

// First splits the outline where the hole's sides cross it, then records the runs of sides within
// the hole. Openings are appended, so several holes can be marked in turn, but marking the same
// hole twice records it twice.
void OuterContour::markOpenings(Contour& hole)
{
    if (!isValid() || !hole.isValid())
        return;
    Ogre::AxisAlignedBox holeBox;
    hole.getBoundingBox(holeBox);
    Ogre::Vector2 heightRange = holeBox.isNull()
                                    ? Ogre::Vector2::ZERO
                                    : Ogre::Vector2(holeBox.getMinimum().y, holeBox.getMaximum().y);
    auto* merged = dynamic_cast<MergedHole*>(&hole);
    const std::vector<Ogre::Vector2>& holePoints = static_cast<const Contour&>(hole).getPoints();
    for (size_t i = 0; i < m_points.size(); ++i)
    {
        for (size_t j = 0; j < holePoints.size(); ++j)
        {
            // Read again for every hole side, because an insertion ends this side at the new
            // point. The remainder becomes side i + 1 and is tested when the loop gets there.
            const Ogre::Vector2 a1 = m_points[i], a2 = m_points[(i + 1) % m_points.size()];
            Ogre::Vector2 x;
            if (!geometry::segmentsIntersect(a1, a2, holePoints[j], holePoints[(j + 1) % holePoints.size()],
                                             x))
                continue;
            // A merged hole is asked for the depth range at the hole side that crosses, instead of
            // relying on the box round the whole hole.
            if (merged)
                merged->depthRangeAt(holePoints[j], heightRange);
            // A crossing at an existing end point needs no new one. This also stops repeated
            // splitting, since the same hole side meets the remainder again at its start.
            if (!geometry::pointsEqual(x, a1, geometry::LengthTolerance) &&
                !geometry::pointsEqual(x, a2, geometry::LengthTolerance))
                insertPoint(unsigned(i + 1), x);
        }
    }
    const int n = int(m_points.size());
    for (ShapePoint* cp : m_controlPoints)
    {
        bool open = false;
        int start = 0;
        for (int s = cp->firstIndex; s < cp->endIndex; ++s)
        {
            // With all crossings inserted, a side does not pass from inside to outside, so its
            // midpoint decides for the whole side. A midpoint on the hole's outline counts as
            // inside.
            const Ogre::Vector2 mid = (m_points[size_t(s % n)] + m_points[size_t((s + 1) % n)]) * 0.5f;
            if (hole.pointInPolygon(mid) < 0)
            {
                // With points at 0, 40 and 60 on an edge ending at 100 and a hole from 40 to 60,
                // the side starting at index 1 is inside and the one at 2 is not, so the opening
                // runs from 1 to 2.
                if (open)
                    cp->openings.push_back(Opening{start, s, heightRange});
                open = false;
            }
            else if (!open)
            {
                open = true;
                start = s;
            }
        }
        // The hole reaches the end of the edge, so the opening closes at the next stretch's first
        // point. On the last edge that index can equal the point count and has to be wrapped.
        if (open)
            cp->openings.push_back(Opening{start, cp->endIndex, heightRange});
    }
}
