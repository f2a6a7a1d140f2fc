// Kind defaults and render classes of the engine's material records.
#include "renderwindow/engine/EngineMaterial.h"

#include "renderwindow/engine/OgreEngine.h"

EngineMaterial::EngineMaterial(EngineMaterialKind kind_, const std::string& name_) : kind(kind_), name(name_)
{
    applyKindDefaults();
}

EngineMaterial::EngineMaterial(EngineMaterialKind kind_, const std::string& name_,
                               const Ogre::ColourValue& colour_)
    : kind(kind_), name(name_), colour(colour_)
{
    applyKindDefaults();
}

void EngineMaterial::applyKindDefaults()
{
    switch (kind)
    {
    case EngineMaterialKind::Satin:
    case EngineMaterialKind::Plastic:
        specularReflect = 0.3f;
        exponent = 100.0f;
        break;
    case EngineMaterialKind::Glass:
        ior = 1.52f;
        transparency = 0.7f;
        break;
    case EngineMaterialKind::Metal:
        specularReflect = 0.3f;
        exponent = 750.0f;
        specularColour = colour * 1.2f;
        specularColour.saturate();
        break;
    case EngineMaterialKind::Lacquer:
        specularReflect = 0.3f;
        exponent = 750.0f;
        ior = 2.0f;
        break;
    case EngineMaterialKind::Mirror:
        specularReflect = 1.0f;
        break;
    case EngineMaterialKind::Sheen:
    case EngineMaterialKind::BumpedSheen:
        specularReflect = 0.3f;
        break;
    default:
        break;
    }
}

EngineMaterial::RenderClass EngineMaterial::getRenderClass() const
{
    switch (kind)
    {
    case EngineMaterialKind::Glass:
        return RenderClass::Glass;
    case EngineMaterialKind::Plastic:
    case EngineMaterialKind::Metal:
    case EngineMaterialKind::Lacquer:
        return RenderClass::Glossy;
    default:
        return RenderClass::Diffuse;
    }
}

void EngineMaterial::prepareBump()
{
    if (kind != EngineMaterialKind::BumpedSheen && kind != EngineMaterialKind::Bumped)
        return;
    if (bumpTexture.empty() && !texture.empty())
    {
        bumpTexture = texture;
        if (bumpStrength == 0.0f)
            bumpStrength = 0.1f;
    }
}

void EngineMaterial::apply()
{
    if (OgreEngine* engine = OgreEngine::getInstance())
        engine->applyMaterial(this);
}
