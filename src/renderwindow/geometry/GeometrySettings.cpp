// Process-wide tolerances of the geometry kernel; the view settings write them, geometry reads them.
#include "GeometrySettings.h"

namespace
{
float curveTolerance = 0.005f;
float outlineCurveTolerance = 0.01f;
} // namespace

float GeometrySettings::getCurveTolerance()
{
    return curveTolerance;
}

void GeometrySettings::setCurveTolerance(float tolerance)
{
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
