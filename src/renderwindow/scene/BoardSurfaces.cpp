// The two faces of a board ("Surface0", "Surface1") with their holes cut out or triangulated inside,
// and the walls and caps of the surface holes grouped by material.
#include "renderwindow/scene/Board.h"

#include "renderwindow/scene/BoardMeshData.h"

#include "CombinedContour.h"
#include "GeometryHelpers.h"
#include "Hole.h"
#include "MergedHole.h"

#include <OGRE/Ogre.h>

#include <memory>

using Ogre::Vector2;
using Ogre::Vector3;

namespace
{
void dropTrailingDuplicates(std::vector<int>& t)
{
    while (t.size() > 4 && t.size() >= 6 && std::equal(t.end() - 3, t.end(), t.end() - 6))
        t.resize(t.size() - 3);
}

enum HoleFlag
{
    InsideSurface0 = 1,
    InsideSurface1 = 2,
    CrossesSurface0 = 4,
    CrossesSurface1 = 8
};
} // namespace

int Board::buildSurfaces(BoardPassDrawing& pass, const std::map<Hole*, int>& holeFlags)
{
    Ogre::AxisAlignedBox& box = pass.box;
    OuterContour& outline = m_shape.getOuterContour();
    const float T = m_shape.getThickness();
    const ThicknessAxis orientation = m_shape.getOrientation();
    const uint32_t white = packColour(Ogre::ColourValue::White);
    TextureSettings m[2] = {getSurfaceMapping(0, true), getSurfaceMapping(1, true)};

    outline.setThickness(0.0f);
    CombinedContour C[2] = {CombinedContour(outline), CombinedContour()};
    outline.setThickness(T);
    C[1] = CombinedContour(outline);

    std::vector<std::unique_ptr<MergedHole>> merged;
    for (const auto& h : holeFlags)
        for (const auto& g : holeFlags)
        {
            Hole* a = h.first;
            Hole* b = g.first;
            if (a == b || a->getContourType() != ContourClass::NonRoundHole ||
                b->getContourType() != ContourClass::NonRoundHole || a->isMerged() || b->isMerged() ||
                !a->outlinesCross(*b))
                continue;
            auto group = std::make_unique<MergedHole>();
            if (group->tryAdd(a) && group->tryAdd(b))
                merged.push_back(std::move(group));
        }

    std::vector<Hole*> H[2];
    for (const auto& entry : holeFlags)
    {
        Hole* hole = entry.first;
        const int f = entry.second;
        if (f & InsideSurface0)
            H[0].push_back(hole);
        if (f & InsideSurface1)
            H[1].push_back(hole);
        Contour* cut = hole->isMerged() ? static_cast<Contour*>(hole->getMergedHole()) : hole;
        if (f & (CrossesSurface0 | CrossesSurface1))
            outline.markOpenings(*cut);
        if (f & CrossesSurface0)
            C[0].cutOut(*cut);
        if (f & CrossesSurface1)
            C[1].cutOut(*cut);
        if (hole->isMerged())
            hole->getMergedHole()->copyFlagsToMembers();
    }

    int a = 0, b = 1;
    if (orientation != ThicknessAxis::Horizontal)
    {
        std::swap(a, b);
        std::swap(m[0], m[1]);
    }
    std::vector<int> tri[2];
    for (int face = 0; face < 2; ++face)
    {
        C[face].setTrianglesDirty();
        tri[face] = C[face].getTriangles(H[face]);
        dropTrailingDuplicates(tri[face]);
    }
    const std::vector<Vector2> pa = C[a].getPoints();
    const std::vector<Vector2> pb = C[b].getPoints();
    const bool shared = m[0].getMaterialName() == m[1].getMaterialName();
    SurfaceRange* ranges = pass.surfaceRanges;
    ranges[0] = {0, 0, int32_t(tri[a].size()), 0, int32_t(pa.size())};
    ranges[1] = shared ? SurfaceRange{0, int32_t(tri[a].size()), int32_t(tri[b].size()), int32_t(pa.size()),
                                      int32_t(pb.size())}
                       : SurfaceRange{1, 0, int32_t(tri[b].size()), 0, int32_t(pb.size())};

    const TrimSide& trim = m_shape.getTrimSide();
    const auto writeFace = [&](BoardMeshData& data, const std::vector<Vector2>& points,
                               const std::vector<int>& t, bool top, int faceIndex,
                               const TextureSettings& mapping)
    {
        const int base = data.vertexCount();
        if (top)
            for (auto it = t.rbegin(); it != t.rend(); ++it)
                data.indices.push_back(uint32_t(base + *it));
        else
            for (int index : t)
                data.indices.push_back(uint32_t(base + index));
        const Vector2 offset = m_shape.getTrimOffset(faceIndex);
        const float height = top ? T : 0.0f;
        for (const Vector2& q : points)
        {
            Vector2 o = offset;
            if (trim.side == faceIndex &&
                geometry::classifyPointInPolygon(q + offset * trim.direction, points) < 0)
                o = o + o * (trim.direction * -2.0f);
            Vector3 position(q.x + o.x, height, q.y + o.y);
            if (m_shape.isLocalTransformUsed())
                position = m_shape.getLocalTransform() * position;
            box.merge(position);
            data.addVertex(position, Vector3(0.0f, top ? 1.0f : -1.0f, 0.0f), mapping.mapPoint(q));
        }
    };
    BoardMeshData data;
    data.white = white;
    writeFace(data, pa, tri[a], false, a, m[0]);
    if (!shared)
    {
        pass.add("Surface0", m[0].getMaterialName(), std::move(data));
        BoardMeshData second;
        second.white = white;
        writeFace(second, pb, tri[b], true, b, m[1]);
        pass.add("Surface1", m[1].getMaterialName(), std::move(second));
    }
    else
    {
        writeFace(data, pb, tri[b], true, b, m[1]);
        pass.add("Surface0", m[0].getMaterialName(), std::move(data));
    }

    // Hole walls and caps, one sub-mesh per material.
    const TextureSettings& main = mainMapping();
    std::map<std::string, std::vector<std::pair<Hole*, int>>> groups;
    for (const auto& entry : holeFlags)
    {
        const TextureSettings profile = entry.first->getProfileMapping();
        groups[profile.hasMaterial() ? profile.getMaterialName() : main.getMaterialName()].push_back(entry);
    }
    for (const auto& group : groups)
    {
        BoardMeshData walls;
        walls.white = white;
        for (const auto& entry : group.second)
        {
            Hole* hole = entry.first;
            const int f = entry.second;
            const TextureSettings profile = hole->getProfileMapping();
            const TextureSettings L = profile.hasMaterial() ? profile : main;
            Vector2 range = hole->getDepthRange();
            float d0 = std::max(range.x, 0.0f), d1 = std::min(range.y, T);
            const std::vector<Vector2> P = static_cast<const Contour&>(*hole).getPoints();
            const std::vector<NormalPair>& N = hole->getNormals();
            const int n = int(P.size());
            for (int i = 0; i < n && i < int(N.size()); ++i)
            {
                Vector2 r = range;
                if (!hole->getWallRange(i, r))
                    continue;
                if (orientation != ThicknessAxis::Horizontal)
                    r = Vector2(T - r.y, T - r.x);
                const int j = (i + 1) % n;
                const Vector2 nl = N[size_t(i)].leaving, na = N[size_t(j)].arriving;
                const int base = walls.vertexCount();
                walls.addVertex(Vector3(P[size_t(i)].x, r.x, P[size_t(i)].y), -Vector3(nl.x, 0, nl.y),
                                L.mapPoint(P[size_t(i)]));
                walls.addVertex(Vector3(P[size_t(i)].x, r.y, P[size_t(i)].y), -Vector3(nl.x, 0, nl.y),
                                L.mapPoint(P[size_t(i)] - nl * r.y));
                walls.addVertex(Vector3(P[size_t(j)].x, r.y, P[size_t(j)].y), -Vector3(na.x, 0, na.y),
                                L.mapPoint(P[size_t(j)] - na * r.y));
                walls.addVertex(Vector3(P[size_t(j)].x, r.x, P[size_t(j)].y), -Vector3(na.x, 0, na.y),
                                L.mapPoint(P[size_t(j)]));
                walls.addTriangle(base, base + 2, base + 1);
                walls.addTriangle(base, base + 3, base + 2);
            }
            if (orientation != ThicknessAxis::Horizontal)
            {
                const float t0 = T - d1, t1 = T - d0;
                d0 = t0;
                d1 = t1;
            }
            const bool onlySurface0 = (f & ~(InsideSurface0 | CrossesSurface0)) == 0;
            const bool onlySurface1 = (f & ~(InsideSurface1 | CrossesSurface1)) == 0;
            const std::vector<int> capTriangles = hole->getTriangles({});
            const auto cap = [&](float height, bool up)
            {
                const int base = walls.vertexCount();
                if (up)
                    for (auto it = capTriangles.rbegin(); it != capTriangles.rend(); ++it)
                        walls.indices.push_back(uint32_t(base + *it));
                else
                    for (int index : capTriangles)
                        walls.indices.push_back(uint32_t(base + index));
                for (const Vector2& p : P)
                {
                    const Vector3 position(p.x, height, p.y);
                    box.merge(position);
                    walls.addVertex(position, Vector3(0, up ? 1.0f : -1.0f, 0), L.mapPoint(p));
                }
            };
            if ((onlySurface0 && orientation == ThicknessAxis::Horizontal) ||
                (onlySurface1 && orientation != ThicknessAxis::Horizontal))
                cap(d1, false);
            if ((onlySurface1 && orientation == ThicknessAxis::Horizontal) ||
                (onlySurface0 && orientation != ThicknessAxis::Horizontal))
                cap(d0, true);
            int wallVertices = 0, wallIndices = 0;
            hole->getWallMeshSize(wallVertices, wallIndices);
            Ogre::AxisAlignedBox wallBox;
            const Vector3 zero = Vector3::ZERO;
            const Ogre::Quaternion identity = Ogre::Quaternion::IDENTITY;
            walls.appendSweep(wallVertices, wallIndices,
                              [&](SweepSegmentRequest& r)
                              {
                                  r.mapping = &L;
                                  r.bounds = &wallBox;
                                  r.flipHeights = orientation != ThicknessAxis::Horizontal ? 1 : 0;
                                  r.yUp = 1;
                                  r.translation = &zero;
                                  r.orientation = &identity;
                                  return hole->buildWallMesh(r, T);
                              });
            box.merge(wallBox);
        }
        pass.add("HoleWalls_" + group.first, group.first, std::move(walls));
    }
    return shared ? 1 : 2;
}
