// The engine's record of one named material: built into an Ogre material of the same name and
// read field by field by photo rendering.
#pragma once

#include "codes/EngineMaterialKind.h"

#include <OGRE/OgreColourValue.h>

#include <string>

class EngineMaterial
{
  public:
    // What photo rendering makes of a record.
    enum class RenderClass : int
    {
        Diffuse = 0,
        Glossy = 1,
        Glass = 2
    };

    EngineMaterial(EngineMaterialKind kind, const std::string& name);
    EngineMaterial(EngineMaterialKind kind, const std::string& name, const Ogre::ColourValue& colour);

    // Sets the fields that the kind gives a value of its own.
    void applyKindDefaults();
    RenderClass getRenderClass() const;
    // For bump-mapped kinds without a bump texture, the image texture serves as bump map.
    void prepareBump();
    // Builds or rebuilds the Ogre material through the engine (queued before the first view).
    void apply();

    EngineMaterialKind kind;
    std::string name;
    std::string texture;
    std::string bumpTexture;
    Ogre::ColourValue colour = Ogre::ColourValue::White;
    float diffuseReflect = 1.0f;
    Ogre::ColourValue specularColour = Ogre::ColourValue::White;
    float specularReflect = 0.0f;
    float exponent = 0.0f;
    float ior = 0.0f;
    float transparency = 0.0f;
    float bumpStrength = 0.1f;
};
