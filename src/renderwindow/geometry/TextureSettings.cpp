// Texture mapping of a face: the engine material and how plan points become texture coordinates.
#include "TextureSettings.h"

#include "GeometryHelpers.h"
#include "platform/Hook.h"

namespace
{
// Resolves material names through one installable lookup shared by all mappings, and turns plan
// points into texture coordinates.
TW_DEFINE_HOOK(materialLookupHook, "The engine material lookup", "textures resolve to no material",
               EngineMaterial*(const std::string&));
} // namespace

void TextureSettings::setMaterialLookup(MaterialLookup lookup)
{
    materialLookupHook().install(std::move(lookup));
}

EngineMaterial* TextureSettings::findMaterial(const std::string& name)
{
    return materialLookupHook()(name);
}

Ogre::Vector2 TextureSettings::mapPoint(const Ogre::Vector2& p) const
{
    // The offset is the pivot of the rotation, not a translation: with no rotation it cancels out,
    // so x = 5 at scale 2 gives 2.5. A zero scale leaves its coordinate undivided.
    const Ogre::Vector2 q = geometry::rotateVector2(p - m_offset, m_rotation.valueRadians()) + m_offset;
    return Ogre::Vector2(m_scale.x != 0.0f ? q.x / m_scale.x : q.x,
                         m_scale.y != 0.0f ? q.y / m_scale.y : q.y);
}

void TextureSettings::setMaterial(EngineMaterial* material, const std::string& name)
{
    m_material = material;
    // A null material clears the name too, so a failed lookup by name does not keep the requested
    // name.
    m_materialName = material ? name : std::string();
}

void TextureSettings::setMaterialByName(const std::string& name)
{
    setMaterial(findMaterial(name), name);
}
