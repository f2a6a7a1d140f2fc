// Pictures of small scenes through the renderer's scene calls: sun shadows, ambient occlusion,
// mirror, glass, transparency, glossy highlights, textures and bump maps. Each picture is saved to
// the temporary folder for a look.
#include "ImageBuffer.h"
#include "TestScenes.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

using namespace phototest;

namespace
{
constexpr int W = 160, H = 120;
const std::array<float, 3> From{0, 6, 6}, To{0, 0, 0};

float brightnessAt(const MemoryOutput& out, const std::array<float, 3>& point)
{
    const auto p = project(From, To, point, W, H);
    const auto m = out.mean(p[0] - 1, p[1] - 1, p[0] + 2, p[1] + 2);
    return (m[0] + m[1] + m[2]) / 3.0f;
}

MemoryOutput render(yafaray::yafrayInterface_t& r, int minSamples = 8)
{
    setRenderParameters(r, W, H, minSamples);
    MemoryOutput out(W, H);
    r.render(out);
    EXPECT_TRUE(r.lastRenderCompleted());
    return out;
}

yafaray::material_t* mirror(yafaray::yafrayInterface_t& r)
{
    r.paramsClearAll();
    r.paramsSetColor("color", 0.1f, 0.1f, 0.1f, 1.0f);
    r.paramsSetColor("mirror_color", 1, 1, 1, 1);
    r.paramsSetFloat("diffuse_reflect", 0.0);
    r.paramsSetFloat("specular_reflect", 1.0);
    r.paramsSetString("type", "shinydiffusemat");
    return r.createMaterial("mirror");
}

// Stripes of black and white, eight across, as an image texture.
void stripeTexture(yafaray::yafrayInterface_t& r, const char* name)
{
    ImageBuffer buffer(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
        {
            uint8_t* p = buffer.pixel(x, y);
            p[0] = p[1] = p[2] = ((x / 8) % 2) ? 255 : 0;
            p[3] = 255;
        }
    r.paramsClearAll();
    r.paramsSetString("type", "image");
    r.paramsSetString("interpolate", "bicubic");
    r.paramsSetVoid("image_ptr", &buffer);
    ASSERT_NE(r.createTexture(name), nullptr);
}

// A layer node and its mapper as the scene export writes them.
void layer(yafaray::yafrayInterface_t& r, const char* node, const char* map, const char* texture,
           float colfac, float bumpStrength)
{
    r.paramsSetString("element", "shader_node");
    r.paramsSetString("name", node);
    r.paramsSetString("input", map);
    r.paramsSetString("type", "layer");
    r.paramsSetFloat("colfac", colfac);
    r.paramsSetColor("upper_color", 0, 0, 0, 1);
    r.paramsSetBool("use_alpha", true);
    r.paramsPushList();
    r.paramsSetString("name", map);
    r.paramsSetString("texco", "uv");
    r.paramsSetString("type", "texture_mapper");
    r.paramsSetString("texture", texture);
    r.paramsSetPoint("scale", 1, 1, 1);
    if (bumpStrength > 0)
        r.paramsSetFloat("bump_strength", bumpStrength);
}

float rowDeviation(const MemoryOutput& out, int y, int x0, int x1)
{
    float sum = 0, sum2 = 0;
    for (int x = x0; x < x1; ++x)
    {
        const float b = out.brightness(x, y);
        sum += b;
        sum2 += b * b;
    }
    const float n = float(x1 - x0), mean = sum / n;
    return std::sqrt(std::max(0.0f, sum2 / n - mean * mean));
}
} // namespace

TEST(RendererLightingTest, SunCastsShadowsAndAmbientOcclusionDarkensCorners)
{
    yafaray::yafrayInterface_t r;
    setupStage(r, From, To, true, W, H);
    addFloor(r);
    addBox(r, {-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}, diffuse(r, "box", 0.8f, 0.8f, 0.8f));
    const MemoryOutput sunlit = render(r);
    sunlit.save("sun_shadow");
    // The sun stands at -x, +z: the box's shadow falls towards +x, -z.
    EXPECT_LT(brightnessAt(sunlit, {0.9f, 0, -0.3f}), 0.7f * brightnessAt(sunlit, {-0.9f, 0, 0.3f}));

    setupStage(r, From, To, false, W, H);
    addFloor(r);
    addBox(r, {-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}, diffuse(r, "box", 0.8f, 0.8f, 0.8f));
    const MemoryOutput ambient = render(r);
    ambient.save("ambient_occlusion");
    const float corner = brightnessAt(ambient, {0.55f, 0, 0.55f});
    const float open = brightnessAt(ambient, {3.0f, 0, 2.0f});
    EXPECT_LT(corner, 0.85f * open);
    EXPECT_NEAR(open, 0.6f, 0.08f) << "open floor under a white sky shows its own colour";
}

TEST(RendererLightingTest, MirrorFloorReflectsTheBoxAbove)
{
    yafaray::yafrayInterface_t r;
    const std::array<float, 3> from{0, 3, 5};
    setupStage(r, from, To, false, W, H);
    addFloor(r, mirror(r));
    addBox(r, {-0.5f, 1, -3}, {0.5f, 2, -2}, diffuse(r, "red", 0.9f, 0.1f, 0.1f));
    const MemoryOutput out = render(r, 4);
    out.save("mirror");
    const auto centre = out.mean(W / 2 - 2, H / 2 - 2, W / 2 + 2, H / 2 + 2);
    EXPECT_GT(centre[0], 2.0f * centre[1]) << "the red box seen in the mirror at the picture's centre";
    const auto edge = out.mean(2, H - 6, 8, H - 2);
    EXPECT_NEAR(edge[0], 0.8f, 0.05f) << "elsewhere the mirror shows the background";
}

TEST(RendererLightingTest, GlassTintsAndBendsWhatLiesBehind)
{
    // A wall with a dark stripe, seen at an angle; a thick green glass block in front shifts it.
    auto build = [](yafaray::yafrayInterface_t& r, bool glass)
    {
        const std::array<float, 3> from{3, 1, 5}, to{0, 1, -2};
        setupStage(r, from, to, false, W, H);
        addFloor(r);
        addQuad(r, {-3, 0, -2}, {3, 0, -2}, {3, 3, -2}, {-3, 3, -2}, diffuse(r, "wall", 0.9f, 0.9f, 0.9f));
        addQuad(r, {-0.1f, 0, -1.99f}, {0.1f, 0, -1.99f}, {0.1f, 3, -1.99f}, {-0.1f, 3, -1.99f},
                diffuse(r, "stripe", 0.0f, 0.0f, 0.0f));
        if (glass)
        {
            r.paramsClearAll();
            r.paramsSetColor("filter_color", 0.3f, 1.0f, 0.3f, 1.0f);
            r.paramsSetColor("mirror_color", 1, 1, 1, 1);
            r.paramsSetFloat("transmit_filter", 1.0);
            r.paramsSetFloat("IOR", 1.52);
            r.paramsSetString("type", "glass");
            addBox(r, {-1.5f, 0.2f, -1.2f}, {1.5f, 2.5f, 0.2f}, r.createMaterial("glass"));
        }
    };
    auto darkestColumn = [](const MemoryOutput& out, int y)
    {
        int best = 0;
        for (int x = 1; x < out.width; ++x)
            if (out.brightness(x, y) < out.brightness(best, y))
                best = x;
        return best;
    };
    yafaray::yafrayInterface_t r;
    build(r, false);
    const MemoryOutput plain = render(r, 4);
    build(r, true);
    const MemoryOutput glass = render(r, 4);
    glass.save("glass");
    const int row = H / 2;
    EXPECT_GE(std::abs(darkestColumn(glass, row) - darkestColumn(plain, row)), 2)
        << "refraction shifts the stripe";
    const auto through = glass.mean(W / 2 - 30, row - 5, W / 2 + 30, row + 5);
    EXPECT_GT(through[1], 1.3f * through[0]) << "light through the glass takes its filter colour";
}

TEST(RendererLightingTest, TransparentSurfaceShowsAndLightsWhatIsBehind)
{
    yafaray::yafrayInterface_t r;
    setupStage(r, From, To, true, W, H);
    addFloor(r);
    addBox(r, {-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}, diffuse(r, "red", 0.9f, 0.1f, 0.1f));
    r.paramsClearAll();
    r.paramsSetColor("color", 1, 1, 1, 1);
    r.paramsSetFloat("transparency", 0.8);
    r.paramsSetFloat("transmit_filter", 0.0);
    r.paramsSetString("type", "shinydiffusemat");
    addQuad(r, {-2, 1.5f, 2}, {2, 1.5f, 2}, {2, 1.5f, -2}, {-2, 1.5f, -2}, r.createMaterial("veil"));
    const MemoryOutput out = render(r);
    out.save("transparency");
    const auto box = project(From, To, {0, 1, 0}, W, H);
    const auto c = out.mean(box[0] - 2, box[1] - 2, box[0] + 3, box[1] + 3);
    EXPECT_GT(c[0], 1.5f * c[1]) << "the red box shows through the veil";
}

TEST(RendererLightingTest, GlossyKindsShowTheSunHighlight)
{
    struct Case
    {
        const char* type;
        float ior;
    };
    auto peak = [](const MemoryOutput& out)
    {
        float best = 0;
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x)
                best = std::max(best, out.brightness(x, y));
        return best;
    };
    yafaray::yafrayInterface_t r;
    // Looking down the sun's mirror direction onto the floor.
    const std::array<float, 3> from{4, 6.4f, -2.4f};
    setupStage(r, from, To, true, W, H);
    addFloor(r, diffuse(r, "matte", 0.3f, 0.3f, 0.3f));
    const float matte = peak(render(r, 4));
    for (const Case& c : {Case{"glossy", 0.0f}, Case{"coated_glossy", 2.0f}})
    {
        setupStage(r, from, To, true, W, H);
        r.paramsClearAll();
        r.paramsSetColor("color", 1, 1, 1, 1);
        r.paramsSetColor("diffuse_color", 0.3f, 0.3f, 0.3f, 1);
        r.paramsSetFloat("diffuse_reflect", 1.0);
        r.paramsSetFloat("glossy_reflect", 0.3);
        r.paramsSetFloat("exponent", 100.0);
        if (c.ior > 0)
            r.paramsSetFloat("IOR", c.ior);
        r.paramsSetString("type", c.type);
        addFloor(r, r.createMaterial(c.type));
        const MemoryOutput out = render(r, 4);
        out.save(c.type);
        EXPECT_GT(peak(out), matte + 0.2f) << c.type;
    }
}

TEST(RendererLightingTest, TexturesColourAndBumpMapsShadeTheSurface)
{
    yafaray::yafrayInterface_t r;
    const std::array<float, 3> from{0, 4, 0.01f};
    auto stage = [&]()
    {
        setupStage(r, from, To, true, W, H);
        stripeTexture(r, "stripes");
    };
    // Colour layer: the stripes appear on the board, scaled by the layer's factor.
    stage();
    r.paramsClearAll();
    r.paramsSetColor("color", 1, 1, 1, 1);
    r.paramsSetString("diffuse_shader", "diff_layer0");
    r.paramsSetString("type", "shinydiffusemat");
    r.paramsStartList();
    layer(r, "diff_layer0", "map0", "stripes", 1.0f, 0.0f);
    r.paramsEndList();
    addQuad(r, {-2, 0, 2}, {2, 0, 2}, {2, 0, -2}, {-2, 0, -2}, r.createMaterial("striped"));
    const MemoryOutput textured = render(r, 4);
    textured.save("texture");
    float darkest = 1, brightest = 0;
    for (int x = W / 4; x < 3 * W / 4; ++x)
    {
        darkest = std::min(darkest, textured.brightness(x, H / 2));
        brightest = std::max(brightest, textured.brightness(x, H / 2));
    }
    EXPECT_LT(darkest, 0.1f);
    EXPECT_GT(brightest, 0.5f);

    // Bump layer: a plain white board gets lit and shaded ridges along the stripes' edges.
    auto bumped = [&](float strength)
    {
        stage();
        r.paramsClearAll();
        r.paramsSetColor("color", 0.8f, 0.8f, 0.8f, 1);
        r.paramsSetString("bump_shader", "bump_layer0");
        r.paramsSetString("type", "shinydiffusemat");
        r.paramsStartList();
        layer(r, "bump_layer0", "map1", "stripes", 1.0f, strength);
        r.paramsEndList();
        addQuad(r, {-2, 0, 2}, {2, 0, 2}, {2, 0, -2}, {-2, 0, -2}, r.createMaterial("bumped"));
        return render(r, 4);
    };
    const MemoryOutput flat = bumped(0.0f);
    const MemoryOutput ridged = bumped(0.1f);
    ridged.save("bump");
    EXPECT_GT(rowDeviation(ridged, H / 2, W / 4, 3 * W / 4),
              2.0f * rowDeviation(flat, H / 2, W / 4, 3 * W / 4) + 0.01f);
}

TEST(RendererLightingTest, TextureFromAFileAndMissingTextures)
{
    const QString path = QDir::temp().filePath("tw_photo_texture_source.png");
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 255));
    ASSERT_TRUE(image.save(path));
    yafaray::yafrayInterface_t r;
    r.paramsClearAll();
    r.paramsSetString("type", "image");
    r.paramsSetString("filename", path.toUtf8().constData());
    EXPECT_NE(r.createTexture("blue"), nullptr);
    r.paramsClearAll();
    r.paramsSetString("type", "image");
    r.paramsSetString("filename", "/nonexistent/none.png");
    EXPECT_EQ(r.createTexture("none"), nullptr);

    // A layer naming a texture that was never created leaves the material's own colour.
    setupStage(r, {0, 4, 0.01f}, To, false, W, H);
    r.paramsClearAll();
    r.paramsSetString("type", "image");
    r.paramsSetString("filename", path.toUtf8().constData());
    r.createTexture("blue");
    for (const char* texture : {"blue", "none"})
    {
        r.paramsClearAll();
        r.paramsSetColor("color", 1, 0, 0, 1);
        r.paramsSetString("diffuse_shader", "diff_layer0");
        r.paramsSetString("type", "shinydiffusemat");
        r.paramsStartList();
        layer(r, "diff_layer0", "map0", texture, 1.0f, 0.0f);
        r.paramsEndList();
        yafaray::material_t* m = r.createMaterial(texture);
        r.startScene(0);
        addFloor(r, m);
        const MemoryOutput out = render(r, 1);
        const auto c = out.at(W / 2, H / 2);
        if (std::string(texture) == "blue")
            EXPECT_GT(c[2], 3 * c[0] + 0.1f);
        else
            EXPECT_GT(c[0], 3 * c[2] + 0.1f);
    }
}

TEST(RendererLightingTest, SunAngleIsTheHalfAngleOfTheSunDisc)
{
    // A sun on the floor's horizon lights the floor with the upper half of its disc only: for a
    // disc of half angle a the mean cosine over the disc is (a - sin a cos a) / (2 pi (1 - cos a)).
    yafaray::yafrayInterface_t r;
    r.clearAll();
    r.paramsClearAll();
    r.paramsSetFloat("focal", 1.0);
    r.paramsSetInt("resx", W);
    r.paramsSetInt("resy", H);
    r.paramsSetString("type", "perspective");
    r.paramsSetPoint("from", From[0], From[1], From[2]);
    r.paramsSetPoint("to", To[0], To[1], To[2]);
    r.paramsSetPoint("up", From[0], From[1] + 1.0, From[2]);
    r.createCamera("cam");
    r.startScene(0);
    r.paramsClearAll();
    r.paramsSetFloat("angle", 25.0);
    r.paramsSetColor("color", 1, 1, 1, 1);
    r.paramsSetFloat("power", 1.0);
    r.paramsSetInt("samples", 16);
    r.paramsSetString("type", "sunlight");
    r.paramsSetPoint("direction", 1, 0, 0);
    r.createLight("sun");
    r.paramsClearAll();
    r.paramsSetColor("color", 0, 0, 0, 1);
    r.paramsSetString("type", "constant");
    r.createBackground("world_background");
    r.paramsClearAll();
    r.paramsSetBool("do_AO", false);
    r.paramsSetInt("raydepth", 5);
    r.paramsSetString("type", "directlighting");
    r.createIntegrator("default");
    addFloor(r);
    const MemoryOutput out = render(r, 16);
    const float a = 25.0f * 3.14159265f / 180.0f;
    const float meanCosine = (a - std::sin(a) * std::cos(a)) / (2.0f * 3.14159265f * (1.0f - std::cos(a)));
    EXPECT_NEAR(brightnessAt(out, {0, 0, 0}), 0.6f * meanCosine, 0.1f * 0.6f * meanCosine);
}

TEST(RendererLightingTest, SoftSunShadowsAreSmoothAtFewSamples)
{
    // The stage's broad sun and ambient occlusion at 4 samples a pixel over 3 passes, against 256:
    // the error left in the penumbrae and corners, seen as the eye sees it (averaged over 3 x 3
    // pixels), stays small when neighbouring pixels' samples complement each other.
    yafaray::yafrayInterface_t r;
    setupStage(r, From, To, true, W, H);
    addFloor(r);
    addBox(r, {-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}, diffuse(r, "box", 0.8f, 0.8f, 0.8f));
    const MemoryOutput reference = render(r, 256);
    setRenderParameters(r, W, H, 4, 3);
    MemoryOutput quick(W, H);
    r.render(quick);
    quick.save("sun_shadow_4_samples");
    double sum = 0;
    int count = 0;
    for (int y = 1; y + 1 < H; ++y)
        for (int x = 1; x + 1 < W; ++x)
        {
            double d = 0;
            for (int j = -1; j <= 1; ++j)
                for (int i = -1; i <= 1; ++i)
                    d += quick.brightness(x + i, y + j) - reference.brightness(x + i, y + j);
            sum += (d / 9) * (d / 9);
            ++count;
        }
    EXPECT_LT(std::sqrt(sum / count), 0.0085);
}
