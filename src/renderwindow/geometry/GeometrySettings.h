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

    // Chord tolerance of the meshes the views draw (0.05 by default): between beginDisplayTessellation
    // and endDisplayTessellation hole circles and profile arcs are cut at it, never finer than the
    // curve tolerance. Outside, and while display tessellation is disabled, they take the curve tolerance.
    // The begin/end pairs count per thread.
    static float getDisplayCurveTolerance();
    static void setDisplayCurveTolerance(float tolerance);
    static bool isDisplayTessellationEnabled();
    static void setDisplayTessellationEnabled(bool enabled);
    static void beginDisplayTessellation();
    static void endDisplayTessellation();
    // The chord tolerance hole circles and profile arcs are cut at now.
    static float getTessellationTolerance();
};
