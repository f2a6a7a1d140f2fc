// An intersection shape made of a triangle mesh with its unique undirected edges.
#pragma once

#include "LengthTolerance.h"
#include "Shape.h"

#include <string>
#include <utility>

class MeshShape : public Shape
{
  public:
    MeshShape() = default;
    // Takes ownership of the arrays (allocated with new[]); without edges they are derived from the
    // triangles.
    MeshShape(Ogre::Vector3* vertices, int vertexCount, int* indices, int indexCount,
              std::pair<int, int>* edges = nullptr, int edgeCount = 0);
    ~MeshShape() override;

    bool intersects(const Shape& other, float tolerance) const override;
    bool crosses(const Shape& other) const override { return intersects(other, geometry::LengthTolerance); }
    // Every vertex becomes position + orientation * v; coordinates below 0.001 become 0.
    void setTransform(const Ogre::Vector3& position, const Ogre::Quaternion& orientation) override;
    void transformByMatrix(const Ogre::Matrix4& matrix) override;
    Ogre::AxisAlignedBox getBoundingBox() const override;
    ShapeKind getKind() const override { return ShapeKind::Mesh; }

    // Wavefront OBJ of the current vertices and triangles (diagnostics).
    bool writeObj(const std::string& fileName) const;

    int getVertexCount() const { return m_vertexCount; }
    int getIndexCount() const { return m_indexCount; }
    int getEdgeCount() const { return m_edgeCount; }
    const Ogre::Vector3* getVertices() const { return m_vertices; }
    const int* getIndices() const { return m_indices; }
    const std::pair<int, int>* getEdges() const { return m_edges; }

  private:
    Ogre::Vector3* m_vertices = nullptr;
    int* m_indices = nullptr;
    std::pair<int, int>* m_edges = nullptr;
    int m_vertexCount = 0;
    int m_indexCount = 0;
    int m_edgeCount = 0;
    mutable Ogre::AxisAlignedBox m_box;
};
