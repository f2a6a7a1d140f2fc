/*
 * Copies the triangle meshes into an Embree scene and answers nearest-hit and any-hit queries on
 * it. Meshes are added and filled first, then commit builds the scene, and only after that can
 * rays be traced. A mesh's index serves as its Embree geometry ID, so a hit leads straight back to
 * its mesh and material. Only clear and addMesh mark the scene for a rebuild, so later edits to a
 * mesh do not reach Embree by themselves.
 */
#include "RenderScene.h"

#include "material_t.h"

#include <cstdio>
#include <cstring>
#include <limits>

namespace yafaray
{
RenderScene::RenderScene()
{
    m_device = rtcNewDevice(nullptr);
    if (!m_device)
        std::fprintf(stderr, "Ray tracer: the Embree device could not be created\n");
}

RenderScene::~RenderScene()
{
    if (m_scene)
        rtcReleaseScene(m_scene);
    if (m_device)
        rtcReleaseDevice(m_device);
}

// The built Embree scene stays until the next commit, so commit has to run before further queries;
// hits would otherwise name meshes that are gone.
void RenderScene::clear()
{
    m_meshes.clear();
    m_dirty = true;
}

// The reference holds only until the next addMesh or clear, since the vector may move its elements
// when it grows.
TriMesh& RenderScene::addMesh()
{
    m_dirty = true;
    m_meshes.emplace_back();
    return m_meshes.back();
}

bool RenderScene::commit()
{
    if (!m_device)
        return false;
    if (!m_dirty && m_scene)
        return true;
    if (m_scene)
        rtcReleaseScene(m_scene);
    m_scene = rtcNewScene(m_device);
    rtcSetSceneBuildQuality(m_scene, RTC_BUILD_QUALITY_HIGH);
    // The bounds start inverted, so the first vertex replaces both, and with no vertices hi stays
    // below lo.
    float lo[3] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                   std::numeric_limits<float>::max()};
    float hi[3] = {-lo[0], -lo[1], -lo[2]};
    for (unsigned id = 0; id < m_meshes.size(); ++id)
    {
        const TriMesh& mesh = m_meshes[id];
        const size_t vertices = mesh.vertexCount();
        const size_t triangles = mesh.triangles.size() / 3;
        // A skipped mesh leaves a gap in the IDs; the others keep their index.
        if (vertices == 0 || triangles == 0)
            continue;
        RTCGeometry geometry = rtcNewGeometry(m_device, RTC_GEOMETRY_TYPE_TRIANGLE);
        // Embree allocates this buffer itself, so the scene does not depend on the mesh's vectors
        // after the copy.
        auto* v = static_cast<float*>(rtcSetNewGeometryBuffer(
            geometry, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3, 3 * sizeof(float), vertices));
        std::memcpy(v, mesh.positions.data(), vertices * 3 * sizeof(float));
        auto* t = static_cast<uint32_t*>(rtcSetNewGeometryBuffer(
            geometry, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3, 3 * sizeof(uint32_t), triangles));
        std::memcpy(t, mesh.triangles.data(), triangles * 3 * sizeof(uint32_t));
        rtcCommitGeometry(geometry);
        rtcAttachGeometryByID(m_scene, geometry, id);
        // The scene holds its own reference to the attached geometry, so the local one is given up
        // here.
        rtcReleaseGeometry(geometry);
        for (size_t i = 0; i < vertices * 3; ++i)
        {
            lo[i % 3] = std::min(lo[i % 3], mesh.positions[i]);
            hi[i % 3] = std::max(hi[i % 3], mesh.positions[i]);
        }
    }
    rtcCommitScene(m_scene);
    m_shadowPassing = false;
    for (const TriMesh& mesh : m_meshes)
        for (const material_t* m : mesh.materials)
            m_shadowPassing = m_shadowPassing || (m && m->passesShadows());
    // The largest absolute coordinate, not the size of the box, and never below 1: x from -5 to 3
    // gives 5.
    m_extent = 1.0f;
    for (int a = 0; a < 3; ++a)
        if (hi[a] >= lo[a])
            m_extent = std::max(m_extent, std::max(std::abs(hi[a]), std::abs(lo[a])));
    m_dirty = false;
    return true;
}

bool RenderScene::intersect(const Vec3& origin, const Vec3& dir, float tnear, float tfar, RayHit& hit) const
{
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    RTCRayHit rh;
    rh.ray.org_x = origin.x;
    rh.ray.org_y = origin.y;
    rh.ray.org_z = origin.z;
    rh.ray.dir_x = dir.x;
    rh.ray.dir_y = dir.y;
    rh.ray.dir_z = dir.z;
    rh.ray.tnear = tnear;
    rh.ray.tfar = tfar;
    rh.ray.time = 0.0f;
    rh.ray.mask = 0xFFFFFFFFu;
    rh.ray.id = 0;
    rh.ray.flags = 0;
    // Embree leaves this ID untouched on a miss, so it has to be invalid beforehand for the test
    // below to work.
    rh.hit.geomID = RTC_INVALID_GEOMETRY_ID;
    rh.hit.instID[0] = RTC_INVALID_GEOMETRY_ID;
    rtcIntersect1(m_scene, &context, &rh);
    if (rh.hit.geomID == RTC_INVALID_GEOMETRY_ID)
        return false;
    // Embree shortens tfar to the nearest hit; the distance is in units of dir's length.
    hit.t = rh.ray.tfar;
    hit.mesh = rh.hit.geomID;
    hit.triangle = rh.hit.primID;
    hit.u = rh.hit.u;
    hit.v = rh.hit.v;
    hit.ng = Vec3(rh.hit.Ng_x, rh.hit.Ng_y, rh.hit.Ng_z);
    return true;
}

bool RenderScene::occluded(const Vec3& origin, const Vec3& dir, float tnear, float tfar) const
{
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    RTCRay ray;
    ray.org_x = origin.x;
    ray.org_y = origin.y;
    ray.org_z = origin.z;
    ray.dir_x = dir.x;
    ray.dir_y = dir.y;
    ray.dir_z = dir.z;
    ray.tnear = tnear;
    ray.tfar = tfar;
    ray.time = 0.0f;
    ray.mask = 0xFFFFFFFFu;
    ray.id = 0;
    ray.flags = 0;
    rtcOccluded1(m_scene, &context, &ray);
    // Embree sets tfar to minus infinity when anything blocks the ray and leaves it alone
    // otherwise.
    return ray.tfar < 0.0f;
}
} // namespace yafaray
