// View kinds: names, side labels and the plane view chosen for a board face.
#include "renderwindow/views/ViewTypeInfo.h"
#include "codes/KindValue.h"
#include "renderwindow/views/View.h"

#include <gtest/gtest.h>

TEST(ViewTypeInfoTest, KindsHaveNamesAndSideLabels)
{
    EXPECT_EQ(viewtypes::name(View::Top), "Top");
    EXPECT_EQ(viewtypes::name(View::YafaRay), "YafaRay");
    const ViewTypeInfo& top = viewtypes::info(View::Top);
    EXPECT_EQ(top.top + top.right + top.bottom + top.left, "BackRightFrontLeft");
    for (ViewType type : {View::Perspective, View::Image})
    {
        const ViewTypeInfo& info = viewtypes::info(type);
        EXPECT_EQ(info.top + info.right + info.bottom + info.left, "NoneNoneNoneNone");
    }
    EXPECT_EQ(viewtypes::name(kindFromValue<ViewType>(42)), "None") << "out of range reads as None";
    EXPECT_EQ(viewtypes::name(kindFromValue<ViewType>(-1)), "None");
}

TEST(ViewTypeInfoTest, SurfacesAndEdgesChooseTheirPlaneView)
{
    EXPECT_EQ(viewTypeForOrientation(0, 0).first, "Bottom");
    EXPECT_EQ(viewTypeForOrientation(0, 1).first, "Top");
    EXPECT_EQ(viewTypeForOrientation(1, 1).first, "Right");
    EXPECT_EQ(viewTypeForOrientation(2, 0).first, "Front");
    const auto none = viewTypeForOrientation(5, 0);
    EXPECT_EQ(none.first, "None");
    EXPECT_EQ(none.second->left, "None");

    struct Case
    {
        int orientation;
        float degrees;
        const char* expected;
    };
    const Case cases[] = {
        {0, 0, "Front"},     {0, 90, "Right"},    {0, 180, "Back"},    {0, -90, "Left"},
        {1, 0, "Front"},     {1, 90, "Top"},      {1, 180, "Back"},    {1, -90, "Bottom"},
        {2, 0, "Bottom"},    {2, 90, "Right"},    {2, 180, "Top"},     {2, -90, "Left"},
        {0, 44.9f, "Front"}, {0, 45.0f, "Right"}, {0, -0.5f, "Front"}, {0, 314.9f, "Left"},
    };
    for (const Case& c : cases)
    {
        const float radians = c.degrees * float(M_PI) / 180.0f;
        EXPECT_EQ(
            viewTypeForDirection(c.orientation, Ogre::Vector2(std::cos(radians), std::sin(radians))).first,
            c.expected)
            << c.orientation << " at " << c.degrees;
    }
    EXPECT_EQ(viewTypeForDirection(0, Ogre::Vector2::ZERO).first, "Front") << "a zero direction has angle 0";
}
