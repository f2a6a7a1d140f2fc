// Snapping and the renderer's filter names of the view settings.
#include "renderwindow/engine/ViewSettings.h"

#include <array>

namespace
{
ViewSettings* g_viewSettings = nullptr;

// Nearest whole number, halves away from zero.
float roundHalfAway(float q)
{
    if (q > 0.0f)
        return static_cast<float>(static_cast<long long>(q + 0.5f));
    if (q < 0.0f)
        return static_cast<float>(static_cast<long long>(q - 0.5f));
    return 0.0f;
}
} // namespace

ViewSettings::ViewSettings()
{
    g_viewSettings = this;
}

ViewSettings::~ViewSettings()
{
    if (g_viewSettings == this)
        g_viewSettings = nullptr;
}

ViewSettings* ViewSettings::getInstance()
{
    return g_viewSettings;
}

float ViewSettings::snapStep(float scale) const
{
    if (!snapEnabled || (snapStepFactor <= 0.0f && snapStepLimit <= 0.0f))
        return 0.0f;
    float step = snapStepFactor * scale;
    if (snapStepLimit > 0.0f && snapStepLimit < step)
        step = snapStepLimit;
    return step;
}

float ViewSettings::snapValue(float value, float scale) const
{
    const float step = snapStep(scale);
    if (step <= 0.0f)
        return value;
    return step * roundHalfAway(value / step);
}

Ogre::Vector3 ViewSettings::snapPoint(const Ogre::Vector3& point, float scale) const
{
    const float step = snapStep(scale);
    if (step <= 0.0f)
        return point;
    return Ogre::Vector3(step * roundHalfAway(point.x / step), step * roundHalfAway(point.y / step),
                         step * roundHalfAway(point.z / step));
}

const std::string& ViewSettings::getFilterTypeName() const
{
    static const std::array<std::string, 3> names = {"box", "gauss", "mitchell"};
    // A filter index outside the table (negative ones wrap round to large) reads as the first filter.
    const auto index = static_cast<std::size_t>(filterType);
    return names[index < names.size() ? index : 0];
}
