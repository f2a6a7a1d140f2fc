// An intersection shape made of a triangle mesh with its unique undirected edges.
#include "MeshShape.h"

#include "GeometryHelpers.h"
#include "LengthTolerance.h"

#include <algorithm>
#include <fstream>
#include <vector>

// Tests triangle meshes for contact by running the edges of one against the triangles of the
// other, after a quick check of their boxes. The shape takes ownership of the arrays it is given
// and derives the edge list when none is passed. Transforms overwrite the vertices in place, so
// they add up over calls, and the box is computed afresh on each request and needs no
// invalidation.
MeshShape::MeshShape(Ogre::Vector3* vertices, int vertexCount, int* indices, int indexCount,
                     std::pair<int, int>* edges, int edgeCount)
    : m_vertices(vertices), m_indices(indices), m_edges(edges), m_vertexCount(vertexCount),
      m_indexCount(indexCount), m_edgeCount(edgeCount)
{
    if (m_edges)
        return;
    std::vector<std::pair<int, int>> list;
    list.reserve(size_t(std::max(0, indexCount)));
    // Smaller index first, so that an edge met in opposite directions by two triangles gives equal
    // pairs.
    const auto add = [&list](int p, int q) { list.emplace_back(std::min(p, q), std::max(p, q)); };
    for (int t = 0; t + 2 < indexCount; t += 3)
    {
        const int a = indices[t], b = indices[t + 1], c = indices[t + 2];
        add(c, a);
        add(a, b);
        add(b, c);
    }
    // unique removes only adjacent duplicates, hence the sort. A closed box of 12 triangles lists
    // 36 edges and keeps 18.
    std::stable_sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
    m_edgeCount = int(list.size());
    m_edges = new std::pair<int, int>[list.size()];
    std::copy(list.begin(), list.end(), m_edges);
}

MeshShape::~MeshShape()
{
    // All three arrays must come from new[].
    delete[] m_vertices;
    delete[] m_indices;
    delete[] m_edges;
}

bool MeshShape::intersects(const Shape& other, float tolerance) const
{
    // Guards the cast below; other kinds of shape count as not intersecting.
    if (other.getKind() != ShapeKind::Mesh)
        return false;
    const auto& mesh = static_cast<const MeshShape&>(other);
    if (!getBoundingBox().intersects(mesh.getBoundingBox()))
        return false;
    for (int t = 0; t + 2 < mesh.m_indexCount; t += 3)
    {
        const Ogre::Vector3& a = mesh.m_vertices[mesh.m_indices[t]];
        const Ogre::Vector3& b = mesh.m_vertices[mesh.m_indices[t + 1]];
        const Ogre::Vector3& c = mesh.m_vertices[mesh.m_indices[t + 2]];
        const Ogre::Vector3 n = geometry::triangleNormal(a, b, c);
        for (int e = 0; e < m_edgeCount; ++e)
        {
            if (geometry::segmentCrossesTriangle(m_vertices[m_edges[e].first], m_vertices[m_edges[e].second],
                                                 a, b, c, n, tolerance))
                return true;
        }
    }
    return false;
}

void MeshShape::setTransform(const Ogre::Vector3& position, const Ogre::Quaternion& orientation)
{
    for (int i = 0; i < m_vertexCount; ++i)
    {
        Ogre::Vector3& v = m_vertices[i];
        // Rotates about the origin first, then moves.
        v = position + orientation * v;
        // Rounding noise and negative coordinates are clamped to 0.
        for (int k = 0; k < 3; ++k)
        {
            if (v[size_t(k)] < geometry::LengthTolerance)
                v[size_t(k)] = 0.0f;
        }
    }
}

void MeshShape::transformByMatrix(const Ogre::Matrix4& matrix)
{
    // Unlike setTransform this clamps nothing, so negative coordinates survive.
    for (int i = 0; i < m_vertexCount; ++i)
        m_vertices[i] = matrix * m_vertices[i];
}

Ogre::AxisAlignedBox MeshShape::getBoundingBox() const
{
    // Without vertices the box stays null and intersects nothing.
    m_box.setNull();
    for (int i = 0; i < m_vertexCount; ++i)
        m_box.merge(m_vertices[i]);
    return m_box;
}

bool MeshShape::writeObj(const std::string& fileName) const
{
    std::ofstream file(fileName);
    if (!file)
        return false;
    for (int i = 0; i < m_vertexCount; ++i)
        file << "v " << m_vertices[i].x << " " << m_vertices[i].y << " " << m_vertices[i].z << "\n";
    file << "\n";
    // OBJ numbers vertices from 1, the index array from 0.
    for (int t = 0; t + 2 < m_indexCount; t += 3)
        file << "f " << (m_indices[t] + 1) << "// " << (m_indices[t + 1] + 1) << "// "
             << (m_indices[t + 2] + 1) << "//\n";
    return bool(file);
}
