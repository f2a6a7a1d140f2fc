// The direct-lighting integrator: the colour seen along a ray, with sun light and soft shadows,
// ambient occlusion, mirror, glossy and glass reflection and refraction up to the ray depth, and
// shadows through transparent surfaces.
#pragma once

#include "RenderScene.h"
#include "RenderSettings.h"
#include "Sampler.h"

#include <cstdint>

namespace yafaray
{
class material_t;

class RayTracer
{
  public:
    // Per camera sample: the pixel's pattern rotation and the sample's place in the pixel's set.
    struct SampleContext
    {
        Sampler* rng = nullptr;
        uint32_t index = 0;        // sample number within the pixel
        uint32_t pixelSamples = 1; // samples the pixel takes in this pass
        // Pattern offsets of the sun, ambient and camera sample streams.
        float rotation[6] = {0, 0, 0, 0, 0, 0};
        uint64_t rays = 0;
    };

    RayTracer(const RenderScene& scene, const RenderSettings& settings);

    // Colour along a ray; alpha is 1 where the ray meets geometry, else the background's alpha.
    Vec3 trace(SampleContext& context, const Vec3& origin, const Vec3& dir, int depth, float* alpha) const;
    // The camera ray through image position (px, py) in pixels of the camera's resolution.
    void cameraRay(float px, float py, Vec3& origin, Vec3& dir) const;

  private:
    struct SurfacePoint
    {
        Vec3 p, ng, n;
        Vec3 dpdu, dpdv;
        float u = 0.0f, v = 0.0f;
        bool hasUV = false;
        bool entering = true;
        const material_t* material = nullptr;
    };

    void buildSurfacePoint(const RayHit& hit, const Vec3& origin, const Vec3& dir, SurfacePoint& sp) const;
    Vec3 shadeSurface(SampleContext& context, const SurfacePoint& sp, const Vec3& dir, int depth) const;
    // Sun light reaching the point times the surface's response (diffuse kd, glossy ks).
    Vec3 directLight(SampleContext& context, const SurfacePoint& sp, const Vec3& wo, const Vec3& kd,
                     const Vec3& ks, float exponent, int depth) const;
    Vec3 ambientOcclusion(SampleContext& context, const SurfacePoint& sp, int depth) const;
    // Light passing from p along dir: 1 when free, 0 when blocked, filtered through transparent
    // surfaces when transparent shadows are on.
    Vec3 shadow(SampleContext& context, const Vec3& p, const Vec3& dir, float tfar) const;
    Vec3 offsetPoint(const SurfacePoint& sp, const Vec3& dir) const;
    void sample2(SampleContext& context, uint32_t stream, uint32_t k, uint32_t count, float& u,
                 float& v) const;

    const RenderScene& m_scene;
    const RenderSettings& m_settings;
    Vec3 m_camDir, m_camRight, m_camUp;
    Vec3 m_background;
    bool m_transparentShadows = false;
    float m_epsilon = 1e-4f;
};
} // namespace yafaray
