// Process-wide tolerances of the geometry kernel; the view settings write them, geometry reads them.
#include "GeometrySettings.h"

namespace
{
// Holds the tolerances that curved edges are cut at and picks the one in force. The tolerances and
// the switch are one set for the whole process, while the nesting depth belongs to the calling
// thread, so a display pair on one thread leaves the others at the curve tolerance.
float curveTolerance = 0.005f;
float outlineCurveTolerance = 0.01f;
float displayCurveTolerance = 0.05f;
bool displayTessellationEnabled = true;
// Per thread: boards build their display meshes on worker threads side by side.
thread_local int displayTessellationDepth = 0;
} // namespace

float GeometrySettings::getCurveTolerance()
{
    return curveTolerance;
}

void GeometrySettings::setCurveTolerance(float tolerance)
{
    // Zero, negative and NaN values fail this test and leave the old tolerance in place.
    if (tolerance > 0.0f)
        curveTolerance = tolerance;
}

float GeometrySettings::getOutlineCurveTolerance()
{
    return outlineCurveTolerance;
}

void GeometrySettings::setOutlineCurveTolerance(float tolerance)
{
    if (tolerance > 0.0f)
        outlineCurveTolerance = tolerance;
}

float GeometrySettings::getDisplayCurveTolerance()
{
    return displayCurveTolerance;
}

void GeometrySettings::setDisplayCurveTolerance(float tolerance)
{
    if (tolerance > 0.0f)
        displayCurveTolerance = tolerance;
}

bool GeometrySettings::isDisplayTessellationEnabled()
{
    return displayTessellationEnabled;
}

void GeometrySettings::setDisplayTessellationEnabled(bool enabled)
{
    displayTessellationEnabled = enabled;
}

void GeometrySettings::beginDisplayTessellation()
{
    ++displayTessellationDepth;
}

void GeometrySettings::endDisplayTessellation()
{
    // An unmatched end stays at 0, so the next begin still counts to 1.
    if (displayTessellationDepth > 0)
        --displayTessellationDepth;
}

float GeometrySettings::getTessellationTolerance()
{
    // With the defaults 0.05 beats 0.005 inside a pair; with a curve tolerance of 0.1 the result
    // stays 0.1.
    if (displayTessellationDepth > 0 && displayTessellationEnabled && displayCurveTolerance > curveTolerance)
        return displayCurveTolerance;
    return curveTolerance;
}
