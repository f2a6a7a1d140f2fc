// Kind defaults and render classes of the engine's material records.
#include "renderwindow/engine/EngineMaterial.h"

#include <gtest/gtest.h>

// Checks the values an EngineMaterial gets from its kind, the render class it reports, and how
// prepareBump fills in the bump image. The constructor sets the defaults, callers may then change
// fields, and prepareBump runs last, on the fields as they then stand.
TEST(EngineMaterialTest, KindDefaultsAndRenderClasses)
{
    using K = EngineMaterialKind;
    using R = EngineMaterial::RenderClass;
    struct Case
    {
        EngineMaterialKind kind;
        float specularReflect, exponent, ior, transparency;
        EngineMaterial::RenderClass renderClass;
    };
    // The render class can't be derived from the numbers: Satin and Plastic have equal values but
    // are Diffuse and Glossy, Lacquer has an ior of 2.0 without being Glass, and Mirror reflects
    // fully yet counts as Diffuse.
    const Case cases[] = {
        {K::Default, 0.0f, 0.0f, 0.0f, 0.0f, R::Diffuse},
        {K::Satin, 0.3f, 100.0f, 0.0f, 0.0f, R::Diffuse},
        {K::Glass, 0.0f, 0.0f, 1.52f, 0.7f, R::Glass},
        {K::Plastic, 0.3f, 100.0f, 0.0f, 0.0f, R::Glossy},
        {K::Metal, 0.3f, 750.0f, 0.0f, 0.0f, R::Glossy},
        {K::Lacquer, 0.3f, 750.0f, 2.0f, 0.0f, R::Glossy},
        {K::Matt, 0.0f, 0.0f, 0.0f, 0.0f, R::Diffuse},
        {K::Mirror, 1.0f, 0.0f, 0.0f, 0.0f, R::Diffuse},
        {K::Flat, 0.0f, 0.0f, 0.0f, 0.0f, R::Diffuse},
        {K::Sheen, 0.3f, 0.0f, 0.0f, 0.0f, R::Diffuse},
        {K::BumpedSheen, 0.3f, 0.0f, 0.0f, 0.0f, R::Diffuse},
        {K::Bumped, 0.0f, 0.0f, 0.0f, 0.0f, R::Diffuse},
    };
    for (const Case& c : cases)
    {
        EngineMaterial m(c.kind, "m");
        EXPECT_FLOAT_EQ(m.specularReflect, c.specularReflect) << "kind " << int(c.kind);
        EXPECT_FLOAT_EQ(m.exponent, c.exponent) << "kind " << int(c.kind);
        EXPECT_FLOAT_EQ(m.ior, c.ior) << "kind " << int(c.kind);
        EXPECT_FLOAT_EQ(m.transparency, c.transparency) << "kind " << int(c.kind);
        EXPECT_EQ(m.getRenderClass(), c.renderClass) << "kind " << int(c.kind);
        EXPECT_FLOAT_EQ(m.diffuseReflect, 1.0f);
        EXPECT_FLOAT_EQ(m.bumpStrength, 0.1f);
    }
}

TEST(EngineMaterialTest, MetalSpecularIsTheBrightenedColourClamped)
{
    // Colour channels are multiplied by 1.2 and capped at 1: 0.5 gives 0.6, 0.2 gives 0.24, and
    // 0.9 would give 1.08 and so becomes 1.0.
    EngineMaterial m(EngineMaterialKind::Metal, "metal", Ogre::ColourValue(0.5f, 0.9f, 0.2f, 1.0f));
    EXPECT_NEAR(m.specularColour.r, 0.6f, 1e-6);
    EXPECT_NEAR(m.specularColour.g, 1.0f, 1e-6);
    EXPECT_NEAR(m.specularColour.b, 0.24f, 1e-6);
    EXPECT_NEAR(m.specularColour.a, 1.0f, 1e-6);
    // A kind other than metal here keeps a white highlight, whatever its own colour.
    EngineMaterial plain(EngineMaterialKind::Default, "plain", Ogre::ColourValue(0.5f, 0.9f, 0.2f, 1.0f));
    EXPECT_EQ(plain.specularColour, Ogre::ColourValue::White);
}

TEST(EngineMaterialTest, PrepareBumpUsesTheImageOnlyForBumpKinds)
{
    EngineMaterial bump(EngineMaterialKind::BumpedSheen, "b");
    bump.texture = "wood";
    // A strength of zero would make the bump invisible; prepareBump puts it back to the default
    // 0.1.
    bump.bumpStrength = 0.0f;
    bump.prepareBump();
    EXPECT_EQ(bump.bumpTexture, "wood");
    EXPECT_FLOAT_EQ(bump.bumpStrength, 0.1f);

    EngineMaterial own(EngineMaterialKind::Bumped, "o");
    own.texture = "wood";
    // A bump image set beforehand wins over the surface texture.
    own.bumpTexture = "grain";
    own.prepareBump();
    EXPECT_EQ(own.bumpTexture, "grain");

    EngineMaterial other(EngineMaterialKind::Plastic, "p");
    other.texture = "wood";
    other.prepareBump();
    EXPECT_TRUE(other.bumpTexture.empty());
}
