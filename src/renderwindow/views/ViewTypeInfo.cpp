// The view kinds' names and side labels, built once before main.
#include "renderwindow/views/ViewTypeInfo.h"

#include "codes/DimensionNames.h"
#include "codes/KindValue.h"
#include "renderwindow/views/View.h"

#include <array>
#include <cmath>

namespace
{
static_assert(viewtypes::Count == kindValue(ViewType::YafaRay) + 1, "one name and one record a kind");

const std::array<std::string, viewtypes::Count> g_names = {
    "None", "Perspective", "Back", "Front", "Top", "Bottom", "Left", "Right", "Image", "YafaRay"};

const std::array<ViewTypeInfo, viewtypes::Count> g_infos = {{
    {"None", "None", "None", "None"},
    {"None", "None", "None", "None"},
    {"Top", "Left", "Bottom", "Right"},
    {"Top", "Right", "Bottom", "Left"},
    {"Back", "Right", "Front", "Left"},
    {"Front", "Right", "Back", "Left"},
    {"Top", "Front", "Bottom", "Back"},
    {"Top", "Back", "Bottom", "Front"},
    {"None", "None", "None", "None"},
    {"None", "None", "None", "None"},
}};

bool inRange(ViewType type)
{
    return type >= ViewType::None && type <= ViewType::YafaRay;
}

std::size_t position(ViewType type)
{
    return std::size_t(kindValue(inRange(type) ? type : ViewType::None));
}

std::pair<std::string, const ViewTypeInfo*> entry(View::ViewType type)
{
    return {viewtypes::name(type), &viewtypes::info(type)};
}
} // namespace

namespace viewtypes
{
const std::string& name(ViewType type)
{
    return g_names[position(type)];
}
const ViewTypeInfo& info(ViewType type)
{
    return g_infos[position(type)];
}
} // namespace viewtypes

std::pair<std::string, const ViewTypeInfo*> viewTypeForOrientation(int orientation, int surface)
{
    const bool first = surface == 0;
    switch (orientation)
    {
    case eDimensionNames::Horizontal:
        return entry(first ? View::Bottom : View::Top);
    case eDimensionNames::Vertical:
        return entry(first ? View::Left : View::Right);
    case eDimensionNames::Flat:
        return entry(first ? View::Front : View::Back);
    default:
        return entry(View::None);
    }
}

std::pair<std::string, const ViewTypeInfo*> viewTypeForDirection(int orientation, Ogre::Vector2 direction)
{
    if (direction.x != 0.0f || direction.y != 0.0f)
        direction.normalise();
    // The angle is brought into 0 to 360 before it is cut to whole degrees, so that 314.9 degrees
    // (atan2 gives -45.1) counts as 314 like every other angle of that band.
    double degrees = std::atan2(double(direction.y), double(direction.x)) * 180.0 / M_PI;
    if (degrees < 0.0)
        degrees += 360.0;
    const int angle = static_cast<int>(degrees) % 360;
    // Bands of 90 degrees starting at -45: 0 first, 1 from 45, 2 from 135, 3 from 225.
    const int band = angle < 45 || angle >= 315 ? 0 : angle < 135 ? 1 : angle < 225 ? 2 : 3;
    static const View::ViewType byOrientation1[4] = {View::Front, View::Top, View::Back, View::Bottom};
    static const View::ViewType byOrientation2[4] = {View::Bottom, View::Right, View::Top, View::Left};
    static const View::ViewType byOther[4] = {View::Front, View::Right, View::Back, View::Left};
    switch (orientation)
    {
    case eDimensionNames::Vertical:
        return entry(byOrientation1[band]);
    case eDimensionNames::Flat:
        return entry(byOrientation2[band]);
    default:
        return entry(byOther[band]);
    }
}
