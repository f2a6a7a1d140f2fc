// Kind defaults and render classes of the engine's material records.
#include "renderwindow/engine/EngineMaterial.h"

#include <gtest/gtest.h>

TEST(EngineMaterialTest, KindDefaultsAndRenderClasses)
{
    struct Case
    {
        int kind;
        float specularReflect, exponent, ior, transparency;
        int renderClass;
    };
    const Case cases[] = {
        {0, 0.0f, 0.0f, 0.0f, 0.0f, 0},   {1, 0.3f, 100.0f, 0.0f, 0.0f, 0}, {2, 0.0f, 0.0f, 1.52f, 0.7f, 2},
        {3, 0.3f, 100.0f, 0.0f, 0.0f, 1}, {4, 0.3f, 750.0f, 0.0f, 0.0f, 1}, {5, 0.3f, 750.0f, 2.0f, 0.0f, 1},
        {6, 0.0f, 0.0f, 0.0f, 0.0f, 0},   {7, 1.0f, 0.0f, 0.0f, 0.0f, 0},   {8, 0.0f, 0.0f, 0.0f, 0.0f, 0},
        {9, 0.3f, 0.0f, 0.0f, 0.0f, 0},   {10, 0.3f, 0.0f, 0.0f, 0.0f, 0},  {11, 0.0f, 0.0f, 0.0f, 0.0f, 0},
    };
    for (const Case& c : cases)
    {
        EngineMaterial m(c.kind, "m");
        EXPECT_FLOAT_EQ(m.specularReflect, c.specularReflect) << "kind " << c.kind;
        EXPECT_FLOAT_EQ(m.exponent, c.exponent) << "kind " << c.kind;
        EXPECT_FLOAT_EQ(m.ior, c.ior) << "kind " << c.kind;
        EXPECT_FLOAT_EQ(m.transparency, c.transparency) << "kind " << c.kind;
        EXPECT_EQ(m.getRenderClass(), c.renderClass) << "kind " << c.kind;
        EXPECT_FLOAT_EQ(m.diffuseReflect, 1.0f);
        EXPECT_FLOAT_EQ(m.bumpStrength, 0.1f);
    }
}

TEST(EngineMaterialTest, MetalSpecularIsTheBrightenedColourClamped)
{
    EngineMaterial m(4, "metal", Ogre::ColourValue(0.5f, 0.9f, 0.2f, 1.0f));
    EXPECT_NEAR(m.specularColour.r, 0.6f, 1e-6);
    EXPECT_NEAR(m.specularColour.g, 1.0f, 1e-6);
    EXPECT_NEAR(m.specularColour.b, 0.24f, 1e-6);
    EXPECT_NEAR(m.specularColour.a, 1.0f, 1e-6);
    EngineMaterial plain(0, "plain", Ogre::ColourValue(0.5f, 0.9f, 0.2f, 1.0f));
    EXPECT_EQ(plain.specularColour, Ogre::ColourValue::White);
}

TEST(EngineMaterialTest, PrepareBumpUsesTheImageOnlyForBumpKinds)
{
    EngineMaterial bump(10, "b");
    bump.texture = "wood";
    bump.bumpStrength = 0.0f;
    bump.prepareBump();
    EXPECT_EQ(bump.bumpTexture, "wood");
    EXPECT_FLOAT_EQ(bump.bumpStrength, 0.1f);

    EngineMaterial own(11, "o");
    own.texture = "wood";
    own.bumpTexture = "grain";
    own.prepareBump();
    EXPECT_EQ(own.bumpTexture, "grain");

    EngineMaterial other(3, "p");
    other.texture = "wood";
    other.prepareBump();
    EXPECT_TRUE(other.bumpTexture.empty());
}
