// The geometry of a render: triangle meshes with optional normals and texture coordinates, one
// material per triangle, held in an Embree scene for ray queries.
#pragma once

#include "RenderMath.h"

#include <embree3/rtcore.h>

#include <cstdint>
#include <vector>

namespace yafaray
{
class material_t;

struct TriMesh
{
    std::vector<float> positions; // x, y, z per vertex
    std::vector<Vec3> normals;    // per vertex, when smooth
    std::vector<float> uvs;       // u, v per entry
    std::vector<uint32_t> triangles;
    std::vector<uint32_t> uvTriangles;
    std::vector<const material_t*> materials;
    bool hasUV = false;
    bool smooth = false;
    int expectedVertices = 0;

    size_t vertexCount() const { return positions.size() / 3; }
    Vec3 vertex(uint32_t i) const { return {positions[3 * i], positions[3 * i + 1], positions[3 * i + 2]}; }
};

struct RayHit
{
    float t = 0.0f;
    unsigned mesh = 0;
    unsigned triangle = 0;
    float u = 0.0f, v = 0.0f; // barycentric weights of the second and third vertex
    Vec3 ng;                  // geometric normal, not normalised
};

class RenderScene
{
  public:
    RenderScene();
    ~RenderScene();
    RenderScene(const RenderScene&) = delete;
    RenderScene& operator=(const RenderScene&) = delete;

    void clear();
    TriMesh& addMesh();
    std::vector<TriMesh>& meshes() { return m_meshes; }
    const std::vector<TriMesh>& meshes() const { return m_meshes; }
    const TriMesh& mesh(unsigned id) const { return m_meshes[id]; }
    // Builds the ray-query structure after changes; false when Embree is not available.
    bool commit();
    bool empty() const { return m_meshes.empty(); }
    // Whether a triangle has a material that lets shadows through (known after commit).
    bool hasShadowPassingMaterial() const { return m_shadowPassing; }
    // Largest extent of all vertices, for ray offsets.
    float extent() const { return m_extent; }

    bool intersect(const Vec3& origin, const Vec3& dir, float tnear, float tfar, RayHit& hit) const;
    bool occluded(const Vec3& origin, const Vec3& dir, float tnear, float tfar) const;

  private:
    RTCDevice m_device = nullptr;
    RTCScene m_scene = nullptr;
    std::vector<TriMesh> m_meshes;
    bool m_dirty = true;
    float m_extent = 1.0f;
    bool m_shadowPassing = false;
};
} // namespace yafaray
