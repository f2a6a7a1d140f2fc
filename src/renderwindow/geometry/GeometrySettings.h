// Process-wide tolerances of the geometry kernel; the view settings write them, geometry reads them.
#pragma once

class GeometrySettings
{
  public:
    // Chord tolerance for profile arcs and hole circles (0.005 by default).
    static float getCurveTolerance();
    static void setCurveTolerance(float tolerance);
    // Tolerance with which board outlines sample curved edges (0.01 by default).
    static float getOutlineCurveTolerance();
    static void setOutlineCurveTolerance(float tolerance);
};
