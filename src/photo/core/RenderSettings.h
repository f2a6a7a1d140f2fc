// What one render needs besides the geometry: camera, lights, background, integrator and the
// anti-aliasing and output parameters, as read from the scene calls.
#pragma once

#include "RenderMath.h"

#include <string>
#include <vector>

namespace yafaray
{
struct CameraSettings
{
    Vec3 from{0.0f, 0.0f, 0.0f};
    Vec3 to{0.0f, 0.0f, -1.0f};
    Vec3 up{0.0f, 1.0f, 0.0f};
    float focal = 1.0f;
    int resx = 320;
    int resy = 200;
};

struct SunSettings
{
    Vec3 direction{0.0f, 1.0f, 0.0f}; // towards the sun
    Vec3 color{1.0f, 1.0f, 1.0f};
    float power = 1.0f;
    float angle = 0.27f; // half angle of the sun's disc in degrees
    int samples = 1;
};

struct BackgroundSettings
{
    Vec3 color{0.0f, 0.0f, 0.0f};
    float alpha = 1.0f;
    float power = 1.0f;
};

struct IntegratorSettings
{
    bool doAO = false;
    float aoDistance = 1.0f;
    int aoSamples = 32;
    Vec3 aoColor{1.0f, 1.0f, 1.0f};
    int rayDepth = 5;
    bool transparentShadows = false;
    int shadowDepth = 4;
};

enum class PixelFilterType
{
    Box,
    Gauss,
    Mitchell
};

struct OutputSettings
{
    int aaMinSamples = 1;
    int aaPasses = 1;
    int aaIncSamples = 1;
    float aaThreshold = 0.05f;
    float aaPixelWidth = 1.5f;
    PixelFilterType filter = PixelFilterType::Box;
    int xstart = 0;
    int ystart = 0;
    int width = 320;
    int height = 200;
    int threads = 1;
    float gamma = 1.0f;
    bool clampRgb = false;
};

struct RenderSettings
{
    CameraSettings camera;
    std::vector<SunSettings> suns;
    BackgroundSettings background;
    IntegratorSettings integrator;
    OutputSettings output;
};
} // namespace yafaray
