// Snapping of the view settings.
#include "renderwindow/engine/ViewSettings.h"

#include <gtest/gtest.h>

// Checks how values snap to a grid that follows the view's scale, when they pass through
// untouched, and which settings object is the current instance. The step is the scale times
// snapStepFactor, capped by snapStepLimit if that is positive.
TEST(ViewSettingsTest, SnapValueFollowsTheScaleUpToTheLimit)
{
    ViewSettings settings;
    struct Case
    {
        float value, scale, expected;
    };
    // At scale 5 the step is 0.5: 1.26 / 0.5 = 2.52 rounds to 3 steps, 1.5. At scale 20 the step
    // would be 2 but is capped at 1, giving 1.
    const Case cases[] = {
        {1.26f, 5.0f, 1.5f},   // step 0.5
        {-1.26f, 5.0f, -1.5f}, // halves and more away from zero on both sides
        {1.26f, 20.0f, 1.0f},  // step capped at 1.0
        {1.5f, 20.0f, 2.0f},   // a half rounds away from zero
        {-1.5f, 20.0f, -2.0f}, {0.0f, 5.0f, 0.0f}, {0.24f, 5.0f, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(settings.snapValue(c.value, c.scale), c.expected)
            << c.value << " at scale " << c.scale;

    EXPECT_EQ(settings.snapPoint(Ogre::Vector3(1.26f, -1.26f, 0.3f), 5.0f), Ogre::Vector3(1.5f, -1.5f, 0.5f));
}

TEST(ViewSettingsTest, ValuesPassUnchangedWhenSnappingIsOffOrHasNoStep)
{
    ViewSettings settings;
    settings.snapEnabled = false;
    EXPECT_FLOAT_EQ(settings.snapValue(1.26f, 5.0f), 1.26f);
    EXPECT_EQ(settings.snapPoint(Ogre::Vector3(1.26f, 2.0f, 3.1f), 5.0f), Ogre::Vector3(1.26f, 2.0f, 3.1f));

    settings.snapEnabled = true;
    EXPECT_FLOAT_EQ(settings.snapValue(1.26f, 0.0f), 1.26f); // step 0 from the scale
    settings.snapStepFactor = 0.0f;
    settings.snapStepLimit = 0.0f;
    EXPECT_FLOAT_EQ(settings.snapValue(1.26f, 5.0f), 1.26f);
    settings.snapStepLimit = -1.0f; // a limit that is not positive is ignored
    settings.snapStepFactor = 0.1f;
    // Without a cap the step is 50 * 0.1 = 5, and 7.3 / 5 = 1.46 rounds to one step.
    EXPECT_FLOAT_EQ(settings.snapValue(7.3f, 50.0f), 5.0f);
}

TEST(ViewSettingsTest, DefaultsInstanceAndFilterNames)
{
    {
        // The inner scope ends this object's life, so that the last check can see the instance
        // pointer cleared.
        ViewSettings settings;
        EXPECT_EQ(ViewSettings::getInstance(), &settings);
        EXPECT_FLOAT_EQ(settings.explosionDistance, 5.0f);
        EXPECT_FLOAT_EQ(settings.wallThickness, 2.0f);
        EXPECT_EQ(settings.renderWidth, 1280);
        EXPECT_EQ(settings.backgroundColour, Ogre::ColourValue(0.8f, 0.8f, 0.8f, 1.0f));
        const char* names[] = {"box", "gauss", "mitchell"};
        for (int i = 0; i < 3; ++i)
        {
            settings.filterType = i;
            EXPECT_EQ(settings.getFilterTypeName(), names[i]);
        }
    }
    EXPECT_EQ(ViewSettings::getInstance(), nullptr);
}
