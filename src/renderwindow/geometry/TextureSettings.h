// Texture mapping of a face: the engine material and how plan points become texture coordinates.
#pragma once

#include <OgreMath.h>
#include <OgreVector.h>

#include <functional>
#include <string>

class EngineMaterial;

class TextureSettings
{
  public:
    // How a material name becomes the engine's material; the scene installs the engine's lookup.
    // Without one, names resolve to no material.
    using MaterialLookup = std::function<EngineMaterial*(const std::string&)>;
    static void setMaterialLookup(MaterialLookup lookup);
    static EngineMaterial* findMaterial(const std::string& name);

    // ((R (p - offset) + offset) / scale), R the rotation, the division per component.
    Ogre::Vector2 mapPoint(const Ogre::Vector2& p) const;

    EngineMaterial* getMaterial() const { return m_material; }
    // The material's name, empty when there is none.
    const std::string& getMaterialName() const { return m_materialName; }
    void setMaterial(EngineMaterial* material, const std::string& name);
    // Looks the name up (findMaterial); the name is kept only when it resolves.
    void setMaterialByName(const std::string& name);
    bool hasMaterial() const { return m_material != nullptr; }

    const Ogre::Vector2& getOffset() const { return m_offset; }
    void setOffset(const Ogre::Vector2& offset) { m_offset = offset; }
    const Ogre::Vector2& getScale() const { return m_scale; }
    void setScale(const Ogre::Vector2& scale) { m_scale = scale; }
    Ogre::Radian getRotation() const { return m_rotation; }
    void setRotation(Ogre::Radian rotation) { m_rotation = rotation; }

  private:
    EngineMaterial* m_material = nullptr; // owned by the engine
    std::string m_materialName;
    Ogre::Vector2 m_offset = Ogre::Vector2::ZERO;
    Ogre::Vector2 m_scale = Ogre::Vector2::UNIT_SCALE;
    Ogre::Radian m_rotation{0.0f};
};
