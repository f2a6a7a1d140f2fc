/*
 * Builds small scenes through the renderer interface and keeps the picture as floats, so that a
 * test can measure it. setupStage comes first, because it clears the renderer; then materials and
 * geometry are added, and setRenderParameters picks the camera, background and integrator by the
 * names setupStage gave them. The parameter list is shared state of the interface, so each block
 * that fills it clears it first, or values of the previous object would carry over. The renderer
 * hands pixels to MemoryOutput, and project tells which pixel to look at.
 */
#include "TestScenes.h"

#include "RenderMath.h"

#include <QDir>

#include <algorithm>
#include <iostream>

namespace phototest
{
// A position outside the picture is refused and leaves the buffer as it was. Pixels lie row by
// row, four floats each: at width 320, pixel (2, 1) starts at (320 + 2) * 4 = 1288. The colour
// needs at least three floats; without a fourth the alpha becomes 1.
bool MemoryOutput::putPixel(int x, int y, const float* c, int channels)
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return false;
    float* p = &pixels[size_t(y * width + x) * 4];
    for (int i = 0; i < 3; ++i)
        p[i] = c[i];
    p[3] = channels > 3 ? c[3] : 1.0f;
    return true;
}

// Drops the alpha. There is no range check here, so x and y must lie inside the picture.
std::array<float, 3> MemoryOutput::at(int x, int y) const
{
    const float* p = &pixels[size_t(y * width + x) * 4];
    return {p[0], p[1], p[2]};
}

// x1 and y1 are excluded: (0, 0, 2, 2) averages four pixels. An empty rectangle gives black, since
// the divisor is at least 1.
std::array<float, 3> MemoryOutput::mean(int x0, int y0, int x1, int y1) const
{
    std::array<float, 3> sum{0, 0, 0};
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++n)
            for (int c = 0; c < 3; ++c)
                sum[c] += at(x, y)[c];
    for (float& s : sum)
        s /= float(std::max(1, n));
    return sum;
}

float MemoryOutput::brightness(int x, int y) const
{
    const auto c = at(x, y);
    return (c[0] + c[1] + c[2]) / 3.0f;
}

QImage MemoryOutput::toImage() const
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const auto c = at(x, y);
            // Cuts rather than rounds, so 0.5 becomes 127; 1.5 is held at 255.
            auto byte = [](float v) { return std::clamp(int(v * 255.0f), 0, 255); };
            image.setPixel(x, y, qRgb(byte(c[0]), byte(c[1]), byte(c[2])));
        }
    return image;
}

QString MemoryOutput::save(const char* name) const
{
    const QString path = QDir::temp().filePath(QString("tw_photo_%1.png").arg(name));
    toImage().save(path);
    std::cout << "picture: " << path.toStdString() << std::endl;
    return path;
}

yafaray::material_t* diffuse(yafaray::yafrayInterface_t& r, const char* name, float red, float green,
                             float blue)
{
    r.paramsClearAll();
    r.paramsSetColor("color", red, green, blue, 1.0f);
    r.paramsSetFloat("diffuse_reflect", 1.0);
    r.paramsSetString("type", "shinydiffusemat");
    return r.createMaterial(name);
}

void addBox(yafaray::yafrayInterface_t& r, const std::array<float, 3>& lo, const std::array<float, 3>& hi,
            const yafaray::material_t* material)
{
    r.paramsClearAll();
    r.startGeometry();
    unsigned int id = 0;
    r.startTriMesh(id, 8, 12, false, false, yafaray::yafrayInterface_t::MeshShading::Flat);
    // The bits of i choose the corner: 1 for x, 2 for y, 4 for z. Corner 5 is (hi x, lo y, hi z).
    // The face table below relies on this numbering.
    for (int i = 0; i < 8; ++i)
        r.addVertex((i & 1) ? hi[0] : lo[0], (i & 2) ? hi[1] : lo[1], (i & 4) ? hi[2] : lo[2]);
    // Each face runs counter-clockwise seen from outside, as long as lo is below hi on each axis,
    // so both of its triangles face outwards.
    const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                             {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& f : faces)
    {
        r.addTriangle(f[0], f[1], f[2], 0, 0, 0, material);
        r.addTriangle(f[0], f[2], f[3], 0, 0, 0, material);
    }
    r.endTriMesh();
    r.endGeometry();
}

void addQuad(yafaray::yafrayInterface_t& r, const std::array<float, 3>& a, const std::array<float, 3>& b,
             const std::array<float, 3>& c, const std::array<float, 3>& d,
             const yafaray::material_t* material, float repeat)
{
    r.paramsClearAll();
    r.startGeometry();
    unsigned int id = 0;
    r.startTriMesh(id, 4, 2, false, true, yafaray::yafrayInterface_t::MeshShading::Flat);
    for (const auto& p : {a, b, c, d})
        r.addVertex(p[0], p[1], p[2]);
    // Same order as the corners, so the triangles can use one set of indices for both positions
    // and texture coordinates.
    r.addUV(0, 0);
    r.addUV(repeat, 0);
    r.addUV(repeat, repeat);
    r.addUV(0, repeat);
    r.addTriangle(0, 1, 2, 0, 1, 2, material);
    r.addTriangle(0, 2, 3, 0, 2, 3, material);
    r.endTriMesh();
    r.endGeometry();
}

void setupStage(yafaray::yafrayInterface_t& r, const std::array<float, 3>& from,
                const std::array<float, 3>& to, bool sun, int width, int height)
{
    r.clearAll();
    r.paramsClearAll();
    r.paramsSetFloat("focal", 1.0);
    r.paramsSetInt("resx", width);
    r.paramsSetInt("resy", height);
    r.paramsSetString("type", "perspective");
    r.paramsSetPoint("from", from[0], from[1], from[2]);
    r.paramsSetPoint("to", to[0], to[1], to[2]);
    // A point above the camera, not a direction: from (0, 2, 5) it is (0, 3, 5).
    r.paramsSetPoint("up", from[0], from[1] + 1.0, from[2]);
    r.createCamera("cam");
    r.startScene(0);
    if (sun)
    {
        r.paramsClearAll();
        r.paramsSetFloat("angle", 25.0);
        r.paramsSetColor("color", 1, 1, 1, 1);
        r.paramsSetFloat("power", 1.0);
        r.paramsSetInt("samples", 8);
        r.paramsSetString("type", "sunlight");
        r.paramsSetPoint("direction", -0.5, 0.8, 0.3);
        r.createLight("sun");
    }
    r.paramsClearAll();
    r.paramsSetColor("color", 0.8f, 0.8f, 0.8f, 1.0f);
    r.paramsSetFloat("power", 1.0);
    r.paramsSetString("type", "constant");
    r.createBackground("world_background");
    r.paramsClearAll();
    r.paramsSetBool("do_AO", true);
    r.paramsSetFloat("AO_distance", 2.0);
    r.paramsSetInt("AO_samples", 32);
    r.paramsSetColor("AO_color", 1, 1, 1, 1);
    r.paramsSetInt("raydepth", 5);
    r.paramsSetBool("transpShad", true);
    r.paramsSetInt("shadowDepth", 3);
    r.paramsSetString("type", "directlighting");
    r.createIntegrator("default");
}

void addFloor(yafaray::yafrayInterface_t& r, const yafaray::material_t* material)
{
    if (!material)
        material = diffuse(r, "floor", 0.6f, 0.6f, 0.6f);
    // Counter-clockwise seen from above, so the floor faces up.
    addQuad(r, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}, {-5, 0, -5}, material);
}

// Repeats the camera's mapping: at depth 1 the picture is one unit wide and height / width high.
// From (0, 0, 4) towards the origin, the point (1, 0, 0) has sx = 0.25 and lands at (150, 50) of
// 200 x 100. The point must be in front of the camera, and the view must not be vertical. The
// result may lie outside the picture.
std::array<int, 2> project(const std::array<float, 3>& from, const std::array<float, 3>& to,
                           const std::array<float, 3>& point, int width, int height)
{
    using yafaray::Vec3;
    const Vec3 f(from[0], from[1], from[2]);
    const Vec3 dir = yafaray::normalize(Vec3(to[0], to[1], to[2]) - f);
    const Vec3 right = yafaray::normalize(yafaray::cross(dir, Vec3(0, 1, 0)));
    const Vec3 up = yafaray::cross(right, dir);
    const Vec3 q = Vec3(point[0], point[1], point[2]) - f;
    const float depth = yafaray::dot(q, dir);
    const float sx = yafaray::dot(q, right) / depth, sy = yafaray::dot(q, up) / depth;
    const float aspect = float(height) / float(width);
    return {int((sx + 0.5f) * width), int((0.5f - sy / aspect) * height)};
}

void setRenderParameters(yafaray::yafrayInterface_t& r, int width, int height, int minSamples, int passes,
                         const char* filter, int threads)
{
    r.paramsClearAll();
    r.paramsSetInt("AA_inc_samples", 1);
    r.paramsSetInt("AA_minsamples", minSamples);
    r.paramsSetInt("AA_passes", passes);
    r.paramsSetFloat("AA_pixelwidth", 1.5);
    r.paramsSetFloat("AA_threshold", 0.05);
    r.paramsSetString("filter_type", filter);
    // These three names must stay equal to those in setupStage.
    r.paramsSetString("background_name", "world_background");
    r.paramsSetString("camera_name", "cam");
    r.paramsSetString("integrator_name", "default");
    r.paramsSetInt("width", width);
    r.paramsSetInt("height", height);
    r.paramsSetInt("threads", threads);
    r.paramsSetFloat("gamma", 1.0);
    r.setDrawParams(false);
}
} // namespace phototest
