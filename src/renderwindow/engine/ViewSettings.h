// Process-wide numbers that steer the 3D views, the scene geometry and photo rendering: snapping,
// camera speeds, tessellation tolerances, the explosion distance and the photo-render defaults.
#pragma once

#include <OGRE/OgreColourValue.h>
#include <OGRE/OgreVector.h>

#include <string>

class ViewSettings
{
  public:
    // The new settings become the process-wide instance.
    ViewSettings();
    ~ViewSettings();
    ViewSettings(const ViewSettings&) = delete;
    ViewSettings& operator=(const ViewSettings&) = delete;

    static ViewSettings* getInstance();

    // Snaps to a step of snapStepFactor x scale, never coarser than snapStepLimit.
    float snapValue(float value, float scale) const;
    Ogre::Vector3 snapPoint(const Ogre::Vector3& point, float scale) const;
    // "box", "gauss" or "mitchell" for filterType 0, 1, 2.
    const std::string& getFilterTypeName() const;

    float snapStepLimit = 1.0f;
    float snapStepFactor = 0.1f;
    float angleSnapStep = 15.0f;
    bool snapEnabled = true;
    bool angleSnapEnabled = true;
    float keyMoveSpeed = 10.0f;
    float zoomSpeed = 1.0f;
    float panSpeed = 0.001f;
    float rotateSpeed = 0.005f;
    float profileTolerance = 0.005f;
    float curveTolerance = 0.01f;
    float explosionDistance = 5.0f;
    float explosionMargin = 0.25f;
    float wallThickness = 2.0f;
    int renderWidth = 1280;
    int renderHeight = 1024;
    int aaMinSamples = 8;
    int aaPasses = 3;
    int aaIncSamples = 1;
    int rayDepth = 5;
    float aaThreshold = 0.05f;
    float sceneSize = 10.0f;
    int filterType = 0;
    float aaPixelWidth = 1.5f;
    Ogre::ColourValue backgroundColour = Ogre::ColourValue(0.8f, 0.8f, 0.8f, 1.0f);

  private:
    // The snap step for a scale; not positive when values pass unchanged.
    float snapStep(float scale) const;
};
