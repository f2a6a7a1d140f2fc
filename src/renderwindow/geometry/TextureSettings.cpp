// Texture mapping of a face: the engine material and how plan points become texture coordinates.
#include "TextureSettings.h"

#include "GeometryHelpers.h"
#include "platform/MissingHooks.h"

namespace
{
TextureSettings::MaterialLookup& materialLookup()
{
    static TextureSettings::MaterialLookup lookup;
    return lookup;
}
} // namespace

void TextureSettings::setMaterialLookup(MaterialLookup lookup)
{
    materialLookup() = std::move(lookup);
}

EngineMaterial* TextureSettings::findMaterial(const std::string& name)
{
    const MaterialLookup& lookup = materialLookup();
    if (!lookup)
    {
        platform::reportMissingHook("The engine material lookup", "textures resolve to no material");
        return nullptr;
    }
    return lookup(name);
}

Ogre::Vector2 TextureSettings::mapPoint(const Ogre::Vector2& p) const
{
    const Ogre::Vector2 q = geometry::rotateVector2(p - m_offset, m_rotation.valueRadians()) + m_offset;
    return Ogre::Vector2(m_scale.x != 0.0f ? q.x / m_scale.x : q.x,
                         m_scale.y != 0.0f ? q.y / m_scale.y : q.y);
}

void TextureSettings::setMaterial(EngineMaterial* material, const std::string& name)
{
    m_material = material;
    m_materialName = material ? name : std::string();
}

void TextureSettings::setMaterialByName(const std::string& name)
{
    setMaterial(findMaterial(name), name);
}
