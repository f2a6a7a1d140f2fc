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
    using T = ThicknessAxis;
    EXPECT_EQ(viewTypeForOrientation(T::Horizontal, 0).first, "Bottom");
    EXPECT_EQ(viewTypeForOrientation(T::Horizontal, 1).first, "Top");
    EXPECT_EQ(viewTypeForOrientation(T::Vertical, 1).first, "Right");
    EXPECT_EQ(viewTypeForOrientation(T::Flat, 0).first, "Front");
    const auto none = viewTypeForOrientation(kindFromValue<ThicknessAxis>(5), 0);
    EXPECT_EQ(none.first, "None");
    EXPECT_EQ(none.second->left, "None");

    struct Case
    {
        ThicknessAxis orientation;
        float degrees;
        const char* expected;
    };
    const Case cases[] = {
        {T::Horizontal, 0, "Front"},     {T::Horizontal, 90, "Right"},    {T::Horizontal, 180, "Back"},
        {T::Horizontal, -90, "Left"},    {T::Vertical, 0, "Front"},       {T::Vertical, 90, "Top"},
        {T::Vertical, 180, "Back"},      {T::Vertical, -90, "Bottom"},    {T::Flat, 0, "Bottom"},
        {T::Flat, 90, "Right"},          {T::Flat, 180, "Top"},           {T::Flat, -90, "Left"},
        {T::Horizontal, 44.9f, "Front"}, {T::Horizontal, 45.0f, "Right"}, {T::Horizontal, -0.5f, "Front"},
        {T::Horizontal, 314.9f, "Left"},
    };
    for (const Case& c : cases)
    {
        const float radians = c.degrees * float(M_PI) / 180.0f;
        EXPECT_EQ(
            viewTypeForDirection(c.orientation, Ogre::Vector2(std::cos(radians), std::sin(radians))).first,
            c.expected)
            << kindValue(c.orientation) << " at " << c.degrees;
    }
    EXPECT_EQ(viewTypeForDirection(T::Horizontal, Ogre::Vector2::ZERO).first, "Front")
        << "a zero direction has angle 0";
}
