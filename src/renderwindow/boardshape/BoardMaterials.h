// The texture mappings of a board (edges and the two surfaces) with the colour and material
// overrides that stand in for them while active.
#pragma once

#include "TextureSettings.h"

#include <OgreColourValue.h>

#include <functional>
#include <string>

class BoardMaterials
{
  public:
    // Fetches or makes the engine's colour material of that name; the scene installs the engine's.
    // Without one colours resolve to no material.
    using ColourMaterialMaker =
        std::function<EngineMaterial*(const std::string& name, const Ogre::ColourValue&)>;
    static void setColourMaterialMaker(ColourMaterialMaker maker);

    // 0-255 components; all zero means no colour.
    struct Colour
    {
        int red = 0;
        int green = 0;
        int blue = 0;
        int alpha = 0;
        bool operator==(const Colour& other) const
        {
            return red == other.red && green == other.green && blue == other.blue && alpha == other.alpha;
        }
    };

    // "Color r g b a".
    static std::string colourMaterialName(const Colour& colour);

    // While an override is active these write the saved mappings only and return false (nothing to
    // redraw); otherwise the live mapping changes and they return true.
    bool setMaterial(const std::string& name, float textureSize, Ogre::Radian rotation,
                     const Ogre::Vector2& offset);
    bool setSurfaceMaterial(int surface, const std::string& name, float textureSize, Ogre::Radian rotation,
                            const Ogre::Vector2& offset);
    // With fallBack the main mapping stands in for a surface mapping without material.
    const TextureSettings& getSurfaceMapping(int surface, bool fallBack) const;
    const TextureSettings& getMainMapping() const { return m_main; }

    // False when the same colour override is already active.
    bool setColour(const Colour& colour);
    void overrideMaterial(const std::string& name, float textureSize, Ogre::Radian rotation,
                          const Ogre::Vector2& offset);
    // False when no override is active.
    bool resetColour();
    bool isOverridden() const { return m_overridden; }
    const Colour& getOverrideColour() const { return m_overrideColour; }

  private:
    static TextureSettings mapping(const std::string& name, float textureSize, Ogre::Radian rotation,
                                   const Ogre::Vector2& offset);
    void saveMappings();

    TextureSettings m_main;
    TextureSettings m_surfaces[2];
    bool m_overridden = false;
    Colour m_overrideColour;
    TextureSettings m_savedMain;
    TextureSettings m_savedSurfaces[2];
};
