// Board texture mappings and their overrides.
#include "BoardMaterials.h"
#include "platform/Hook.h"

#include <utility>

namespace
{
// Holds three live texture mappings, the main one and one for each surface, and a saved set of the
// same three. The first override saves the live mappings and replaces them; ordinary changes then
// go to the saved set until resetColour brings it back. The hook that makes colour materials is
// shared by all boards.
TW_DEFINE_HOOK(colourMakerHook, "The colour material maker", "board colours resolve to no material",
               EngineMaterial*(const std::string&, const Ogre::ColourValue&));
} // namespace

void BoardMaterials::setColourMaterialMaker(ColourMaterialMaker maker)
{
    colourMakerHook().install(std::move(maker));
}

std::string BoardMaterials::colourMaterialName(const Colour& c)
{
    // The name identifies the colour, so equal colours share one engine material: opaque red gives
    // "Color 255 0 0 255".
    return "Color " + std::to_string(c.red) + " " + std::to_string(c.green) + " " + std::to_string(c.blue) +
           " " + std::to_string(c.alpha);
}

TextureSettings BoardMaterials::mapping(const std::string& name, float textureSize, Ogre::Radian rotation,
                                        const Ogre::Vector2& offset)
{
    TextureSettings settings;
    settings.setMaterialByName(name);
    settings.setOffset(offset);
    // One size serves both directions, so the texture keeps its proportions.
    settings.setScale(Ogre::Vector2(textureSize, textureSize));
    settings.setRotation(rotation);
    return settings;
}

// A change made during an override is not lost: it lands in the saved mapping and shows after
// resetColour.
bool BoardMaterials::setMaterial(const std::string& name, float textureSize, Ogre::Radian rotation,
                                 const Ogre::Vector2& offset)
{
    (m_overridden ? m_savedMain : m_main) = mapping(name, textureSize, rotation, offset);
    return !m_overridden;
}

bool BoardMaterials::setSurfaceMaterial(int surface, const std::string& name, float textureSize,
                                        Ogre::Radian rotation, const Ogre::Vector2& offset)
{
    // Any number other than 1 means surface 0, so the index stays inside the array.
    const int s = surface == 1 ? 1 : 0;
    (m_overridden ? m_savedSurfaces[s] : m_surfaces[s]) = mapping(name, textureSize, rotation, offset);
    return !m_overridden;
}

const TextureSettings& BoardMaterials::getSurfaceMapping(int surface, bool fallBack) const
{
    // Reads the live mappings, so during an override the result is the override.
    const TextureSettings& own = m_surfaces[surface == 1 ? 1 : 0];
    return fallBack && !own.hasMaterial() ? m_main : own;
}

void BoardMaterials::saveMappings()
{
    // A second override must not save the first one as the board's own look.
    if (m_overridden)
        return;
    m_savedMain = m_main;
    m_savedSurfaces[0] = m_surfaces[0];
    m_savedSurfaces[1] = m_surfaces[1];
    m_overridden = true;
}

bool BoardMaterials::setColour(const Colour& colour)
{
    if (m_overridden && colour == m_overrideColour)
        return false;
    const std::string name = colourMaterialName(colour);
    // Ogre takes components from 0 to 1: 51 becomes 0.2.
    const Ogre::ColourValue value(colour.red / 255.0f, colour.green / 255.0f, colour.blue / 255.0f,
                                  colour.alpha / 255.0f);
    EngineMaterial* material = colourMakerHook()(name, value);
    // Must come before the live mappings are overwritten below.
    saveMappings();
    m_overrideColour = colour;
    TextureSettings plain;
    // Without a material the name stays empty as well, so the two agree.
    plain.setMaterial(material, material ? name : std::string());
    m_main = plain;
    m_surfaces[0] = plain;
    m_surfaces[1] = plain;
    return true;
}

void BoardMaterials::overrideMaterial(const std::string& name, float textureSize, Ogre::Radian rotation,
                                      const Ogre::Vector2& offset)
{
    saveMappings();
    const TextureSettings replaced = mapping(name, textureSize, rotation, offset);
    m_main = replaced;
    m_surfaces[0] = replaced;
    m_surfaces[1] = replaced;
}

bool BoardMaterials::resetColour()
{
    if (!m_overridden)
        return false;
    // These are the mappings from before the first override, with the changes made since.
    m_main = m_savedMain;
    m_surfaces[0] = m_savedSurfaces[0];
    m_surfaces[1] = m_savedSurfaces[1];
    m_overridden = false;
    m_overrideColour = Colour();
    return true;
}
