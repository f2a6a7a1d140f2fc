// Number formats of the overlays, the grid's zoom factor and the dimension line's orientation rule.
#include "renderwindow/views/OverlayText.h"
#include "renderwindow/views/DimensionItem.h"
#include "renderwindow/views/OgreViewTitle.h"

#include <gtest/gtest.h>

TEST(OverlayText, CaptionsAndDrawingNumbersReadAsInTheViews)
{
    struct Case
    {
        double value;
        const char* fixed;
        const char* trimmed;
    };
    const Case cases[] = {
        {720.0, "720.000", "720"},    {700.0, "700.000", "700"},    {20.0, "20.000", "20"},
        {1100.0, "1100.000", "1100"}, {600.0, "600.000", "600"},    {12.25, "12.250", "12.25"},
        {12.5, "12.500", "12.5"},     {0.5, "0.500", "0.5"},        {40.0, "40.000", "40"},
        {0.0, "0.000", "0"},          {-3.125, "-3.125", "-3.125"}, {100.0004, "100.000", "100"}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(overlaytext::fixed3(c.value), c.fixed) << c.value;
        EXPECT_EQ(overlaytext::trimmed(c.value), c.trimmed) << c.value;
    }
}

TEST(OverlayGrid, ScaleKeepsGridLinesReadable)
{
    struct Case
    {
        float pixelsPerUnit, spacing, scale;
    };
    const Case cases[] = {{100.0f, 0.1f, 1.0f}, {1.0f, 0.1f, 100.0f}, {10000.0f, 0.1f, 0.1f},
                          {20.0f, 1.0f, 1.0f},  {0.5f, 1.0f, 10.0f},  {1000.0f, 0.1f, 0.1f}};
    for (const Case& c : cases)
        EXPECT_NEAR(OgreViewTitle::gridScaleFor(c.pixelsPerUnit, c.spacing), c.scale, c.scale * 1e-4f)
            << c.pixelsPerUnit << " px/unit, spacing " << c.spacing;
}

TEST(OverlayDrawing, LevelPointsTurnHorizontalAndVerticalItems)
{
    const Ogre::Vector2 a(100, 100), above(100.5f, 300), beside(300, 100.8f), apart(300, 250);
    EXPECT_EQ(OgreViewTitle::adjustLineOrientation(DimensionItem::Horizontal, a, above),
              DimensionItem::Vertical);
    EXPECT_EQ(OgreViewTitle::adjustLineOrientation(DimensionItem::Vertical, a, beside),
              DimensionItem::Horizontal);
    EXPECT_EQ(OgreViewTitle::adjustLineOrientation(DimensionItem::Horizontal, a, apart),
              DimensionItem::Horizontal);
    EXPECT_EQ(OgreViewTitle::adjustLineOrientation(DimensionItem::Vertical, a, apart),
              DimensionItem::Vertical);
    EXPECT_EQ(OgreViewTitle::adjustLineOrientation(DimensionItem::Aligned, a, above), DimensionItem::Aligned);
}
