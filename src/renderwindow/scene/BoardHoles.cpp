// Surface and edge holes of a board node and the line overlay of their outlines.
#include "renderwindow/scene/Board.h"

#include "GeometryHelpers.h"
#include "Hole.h"
#include "NonRoundHole.h"
#include "RoundHole.h"

#include <OGRE/Ogre.h>

using Ogre::Vector2;
using Ogre::Vector3;

namespace
{
constexpr float ContourLift = 0.005f;
} // namespace

int Board::addRoundSurfaceHole(const Vector3& position, float diameter, float depth, bool valid)
{
    markChanged(GeometryChanged);
    auto* hole = new RoundHole(swapYZ(position), diameter, depth);
    hole->setValid(valid);
    return m_shape.insertSurfaceHole(hole);
}

void Board::updateRoundSurfaceHole(int id, const Vector3& position, float diameter, float depth, bool valid)
{
    markChanged(GeometryChanged);
    auto* hole = dynamic_cast<RoundHole*>(m_shape.findSurfaceHole(id));
    if (!hole)
        return;
    hole->setDepth(depth);
    hole->setDiameter(diameter);
    hole->setPosition(swapYZ(position));
    hole->setValid(valid);
}

int Board::addNonRoundSurfaceHole(const NonRoundHoleParameters& p)
{
    markChanged(GeometryChanged);
    auto* hole = new NonRoundHole(p.kind, swapYZ(p.position), swapYZ(p.size));
    if (p.angle != 0.0f)
        hole->setEdgeProfile(0, ProfileType::SlantedWall, nullptr, 0, nullptr, 0, &p.angle, 1, p.profileFlag,
                             false);
    hole->setValid(p.valid);
    return m_shape.insertSurfaceHole(hole);
}

void Board::updateNonRoundSurfaceHole(const NonRoundHoleParameters& p)
{
    markChanged(GeometryChanged);
    auto* hole = dynamic_cast<NonRoundHole*>(m_shape.findSurfaceHole(p.id));
    if (!hole)
        return;
    hole->setSize(swapYZ(p.size));
    hole->setPosition(swapYZ(p.position));
    hole->setKind(p.kind);
    if (p.angle != 0.0f)
        hole->setEdgeProfile(0, ProfileType::SlantedWall, nullptr, 0, nullptr, 0, &p.angle, 1, p.profileFlag,
                             false);
    else if (hole->getProfile(0).getProfileType() == ProfileType::SlantedWall)
        hole->setEdgeProfile(0, ProfileType::None, nullptr, 0, nullptr, 0, nullptr, 0, p.profileFlag, false);
    hole->setValid(p.valid);
}

void Board::removeSurfaceHole(int id)
{
    if (m_shape.removeSurfaceHole(id))
        markChanged(GeometryChanged);
}

Hole* Board::findHole(int id) const
{
    return m_shape.findSurfaceHole(id);
}

Hole* Board::setRoundHoleProfile(int id, ProfileType type, const float* R, int countR, const float* V, int countV,
                                 const float* A, int countA, bool mirrorHorizontal, bool mirrorVertical)
{
    markChanged(GeometryChanged);
    auto* hole = dynamic_cast<RoundHole*>(m_shape.findSurfaceHole(id));
    if (hole)
        hole->setProfile(type, R, countR, V, countV, A, countA, mirrorHorizontal, mirrorVertical);
    return hole;
}

Hole* Board::setNonRoundHoleProfile(int id, int profileIndex, ProfileType type, const float* R, int countR,
                                    const float* V, int countV, const float* A, int countA,
                                    bool mirrorHorizontal, bool mirrorVertical)
{
    markChanged(GeometryChanged);
    auto* hole = dynamic_cast<NonRoundHole*>(m_shape.findSurfaceHole(id));
    if (hole)
        hole->setEdgeProfile(profileIndex, type, R, countR, V, countV, A, countA, mirrorHorizontal,
                             mirrorVertical);
    return hole;
}

Hole* Board::setHoleProfileMapping(int id, const std::string& material, float scale, float rotation,
                                   const Vector2& offset)
{
    markChanged(GeometryChanged);
    Hole* hole = m_shape.findSurfaceHole(id);
    if (hole)
        hole->setProfileMapping(material, scale, Ogre::Radian(rotation), offset);
    return hole;
}

int Board::addRoundEdgeHole(int edge, const Vector2& position, float diameter, float depth, bool valid)
{
    markChanged(GeometryChanged);
    return m_shape.getOuterContour().addRoundEdgeHole(edge, position, m_shape.getEdgeHoleOffset(edge),
                                                      diameter, depth, valid);
}

void Board::updateRoundEdgeHole(int id, int edge, const Vector2& position, float diameter, float depth,
                                bool valid)
{
    markChanged(GeometryChanged);
    m_shape.getOuterContour().updateRoundEdgeHole(edge, id, position, m_shape.getEdgeHoleOffset(edge),
                                                  diameter, depth, valid);
}

int Board::addNonRoundEdgeHole(int edge, NonRoundHoleKind kind, EdgeDirection quadrant, const Vector2& position,
                               const Vector3& size, bool valid)
{
    markChanged(GeometryChanged);
    return m_shape.getOuterContour().addNonRoundEdgeHole(edge, kind, quadrant, position,
                                                         m_shape.getEdgeHoleOffset(edge), size, valid);
}

void Board::updateNonRoundEdgeHole(int id, int edge, NonRoundHoleKind kind, EdgeDirection quadrant,
                                   const Vector2& position, const Vector3& size, bool valid)
{
    markChanged(GeometryChanged);
    m_shape.getOuterContour().updateNonRoundEdgeHole(edge, id, kind, quadrant, position,
                                                     m_shape.getEdgeHoleOffset(edge), size, valid);
}

Hole* Board::setRoundEdgeHoleProfile(int id, int edge, ProfileType type, const float* R, int countR, const float* V,
                                     int countV, const float* A, int countA, bool mirrorHorizontal,
                                     bool mirrorVertical)
{
    markChanged(GeometryChanged);
    Hole* hole = m_shape.getOuterContour().findEdgeHole(edge, id);
    m_shape.getOuterContour().setRoundEdgeHoleProfile(edge, id, type, R, countR, V, countV, A, countA,
                                                      mirrorHorizontal, mirrorVertical);
    return hole;
}

Hole* Board::setNonRoundEdgeHoleProfile(int id, int edge, int profileIndex, ProfileType type, const float* R,
                                        int countR, const float* V, int countV, const float* A, int countA,
                                        bool mirrorHorizontal, bool mirrorVertical)
{
    markChanged(GeometryChanged);
    Hole* hole = m_shape.getOuterContour().findEdgeHole(edge, id);
    m_shape.getOuterContour().setNonRoundEdgeHoleProfile(edge, id, profileIndex, type, R, countR, V, countV,
                                                         A, countA, mirrorHorizontal, mirrorVertical);
    return hole;
}

void Board::removeEdgeHole(int edge, int id)
{
    markChanged(GeometryChanged);
    m_shape.getOuterContour().removeEdgeHole(edge, id);
}

Hole* Board::findEdgeHole(int edge, int id)
{
    return m_shape.getOuterContour().findEdgeHole(edge, id);
}

void Board::buildHoleContourLines(bool flipped, const std::vector<int>& ids)
{
    writeHoleContourLines(collectHoleContourLines(flipped, ids), ids);
}

BoardHoleLines Board::collectHoleContourLines(bool flipped, const std::vector<int>& ids)
{
    const bool all = ids.empty();
    const auto passes = [&](Hole* hole)
    { return all ? hole->isHoleValid() : std::find(ids.begin(), ids.end(), hole->getId()) != ids.end(); };
    OuterContour& outline = m_shape.getOuterContour();
    const float T = m_shape.getThickness();
    BoardHoleLines lines;
    std::vector<Vector3>& vertices = lines.vertices;
    std::vector<uint32_t>& indices = lines.indices;
    const auto loop = [&](const std::vector<Vector3>& points)
    {
        const auto base = uint32_t(vertices.size());
        const auto n = uint32_t(points.size());
        for (uint32_t i = 0; i < n; ++i)
        {
            indices.push_back(base + i);
            indices.push_back(base + (i + 1) % n);
        }
        vertices.insert(vertices.end(), points.begin(), points.end());
    };
    for (const auto& entry : m_shape.getSurfaceHoles())
    {
        Hole* hole = entry.second;
        if (!passes(hole))
            continue;
        hole->update();
        const Vector2 range = hole->getDepthRange();
        const bool face0 = range.x <= 0.0f && range.y >= 0.0f;
        const bool face1 = range.x <= T && T <= range.y;
        const std::vector<Vector2>& points = static_cast<const Contour&>(*hole).getPoints();
        const auto at = [&](float y)
        {
            std::vector<Vector3> p;
            for (const Vector2& q : points)
                p.emplace_back(q.x, y, q.y);
            return p;
        };
        if ((face0 && !flipped) || (face1 && flipped))
            loop(at(-ContourLift));
        if ((face0 && flipped) || (face1 && !flipped))
            loop(at(T + ContourLift));
    }
    const std::vector<Vector2>& outlinePoints = static_cast<const Contour&>(outline).getPoints();
    const int N = int(outlinePoints.size());
    for (int k = 0; k < outline.getControlPointCount() && N > 0; ++k)
    {
        const ShapePoint& cp = *outline.getControlPoint(k);
        if (cp.hasFlagBit1())
            continue;
        const Vector2& s = outlinePoints[size_t(((cp.firstIndex % N) + N) % N)];
        const Vector2& t = outlinePoints[size_t(((cp.endIndex % N) + N) % N)];
        const Vector3 origin(s.x, 0.0f, s.y);
        const Ogre::Quaternion rotation = geometry::rotationFromDirection(geometry::normalised(t - s));
        for (const auto& entry : outline.getEdge(k)->getHoles())
        {
            Hole* hole = entry.second;
            if (!passes(hole))
                continue;
            hole->update();
            std::vector<Vector3> p;
            for (const Vector2& q : static_cast<const Contour&>(*hole).getPoints())
                p.push_back(origin + rotation * Vector3(q.x, flipped ? T - q.y : q.y, -ContourLift));
            loop(p);
        }
    }
    return lines;
}

void Board::writeHoleContourLines(const BoardHoleLines& lines, const std::vector<int>& ids)
{
    const bool all = ids.empty();
    const std::vector<Vector3>& vertices = lines.vertices;
    const std::vector<uint32_t>& indices = lines.indices;
    Ogre::Entity*& entity = all ? m_holeOutlineEntity : m_selectedHoleOutlineEntity;
    Ogre::MeshPtr& mesh = all ? m_holeOutlineMesh : m_selectedHoleOutlineMesh;
    if ((vertices.empty() || indices.empty()) && !(all && m_holeOutlineEntity))
        return;
    Ogre::HardwareVertexBufferSharedPtr vertexBuffer;
    Ogre::HardwareIndexBufferSharedPtr indexBuffer;
    prepareMeshBuffers(0, uint32_t(vertices.size()), uint32_t(indices.size()), vertexBuffer, indexBuffer,
                       m_sceneNode, entity, mesh, getParentSceneNode(), 1, all ? 2 : 3, true,
                       Ogre::RenderOperation::OT_LINE_LIST);
    if (!vertices.empty())
    {
        vertexBuffer->writeData(0, vertices.size() * sizeof(Vector3), vertices.data(), true);
        if (indexBuffer->getType() == Ogre::HardwareIndexBuffer::IT_32BIT)
            indexBuffer->writeData(0, indices.size() * sizeof(uint32_t), indices.data(), true);
        else
        {
            const std::vector<Ogre::uint16> narrow(indices.begin(), indices.end());
            indexBuffer->writeData(0, narrow.size() * sizeof(Ogre::uint16), narrow.data(), true);
        }
    }
    Ogre::AxisAlignedBox box(Vector3(-ContourLift), m_shape.getLocalSize() + Vector3(ContourLift));
    mesh->_setBounds(box, true);
    bool valid = true;
    if (!all)
    {
        OuterContour& outline = m_shape.getOuterContour();
        Hole* first = m_shape.findSurfaceHole(ids.front());
        for (int k = 0; !first && k < outline.getControlPointCount(); ++k)
            first = outline.findEdgeHole(k, ids.front());
        valid = !first || first->isHoleValid();
    }
    // A picked valid hole stands out from the black outlines of the others.
    const char* material = !valid ? "SystemInvalidHoleContourMaterial"
                           : all  ? "SystemHoleContourMaterial"
                                  : "SystemSelectedHoleContourMaterial";
    mesh->getSubMesh(0)->setMaterialName(material);
    entity->getSubEntity(0)->setMaterialName(material);
    markDrawingChanged();
}

void Board::showHoleSelection(bool show, const std::vector<int>& ids)
{
    if (show && m_solid)
    {
        buildHoleContourLines(getOrientation() != 0, ids);
        if (m_selectedHoleOutlineEntity)
            m_selectedHoleOutlineEntity->setVisible(true);
    }
    else if (!show && m_selectedHoleOutlineEntity)
        m_selectedHoleOutlineEntity->setVisible(false);
}
