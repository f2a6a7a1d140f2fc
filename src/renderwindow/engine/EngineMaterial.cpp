// Kind defaults and render classes of the engine's material records.
#include "renderwindow/engine/EngineMaterial.h"

#include "renderwindow/engine/OgreEngine.h"

EngineMaterial::EngineMaterial(int kind_, const std::string& name_) : kind(kind_), name(name_)
{
    applyKindDefaults();
}

EngineMaterial::EngineMaterial(int kind_, const std::string& name_, const Ogre::ColourValue& colour_)
    : kind(kind_), name(name_), colour(colour_)
{
    applyKindDefaults();
}

void EngineMaterial::applyKindDefaults()
{
    switch (kind)
    {
    case 1:
    case KindPlastic:
        specularReflect = 0.3f;
        exponent = 100.0f;
        break;
    case KindGlass:
        ior = 1.52f;
        transparency = 0.7f;
        break;
    case 4:
        specularReflect = 0.3f;
        exponent = 750.0f;
        specularColour = colour * 1.2f;
        specularColour.saturate();
        break;
    case 5:
        specularReflect = 0.3f;
        exponent = 750.0f;
        ior = 2.0f;
        break;
    case KindMirror:
        specularReflect = 1.0f;
        break;
    case 9:
    case 10:
        specularReflect = 0.3f;
        break;
    default:
        break;
    }
}

int EngineMaterial::getRenderClass() const
{
    switch (kind)
    {
    case KindGlass:
        return Glass;
    case KindPlastic:
    case 4:
    case 5:
        return Glossy;
    default:
        return Diffuse;
    }
}

void EngineMaterial::prepareBump()
{
    if (kind != 10 && kind != 11)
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
