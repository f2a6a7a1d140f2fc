// A surface material of the renderer, built from the parameters of "shinydiffusemat", "glossy",
// "coated_glossy" and "glass", with an optional colour layer and bump layer from image textures.
#pragma once

#include "RenderMath.h"

#include <list>
#include <map>
#include <memory>
#include <string>

namespace yafaray
{
class paraMap_t;
class texture_t;

class material_t
{
  public:
    enum class Type
    {
        ShinyDiffuse,
        Glossy,
        CoatedGlossy,
        Glass
    };

    // A texture read through a layer node: UV mapped with scale and offset.
    struct Layer
    {
        const texture_t* texture = nullptr;
        float colorFactor = 1.0f;
        Vec3 upperColor{0.0f, 0.0f, 0.0f};
        bool useAlpha = true;
        Vec3 scale{1.0f, 1.0f, 1.0f};
        Vec3 offset{0.0f, 0.0f, 0.0f};
        float bumpStrength = 0.0f;
        bool active() const { return texture != nullptr; }
        void mapUv(float u, float v, float& su, float& sv) const;
    };

    // Null for an unknown type; textures are looked up by the mappers' "texture" names.
    static material_t* create(const paraMap_t& params, const std::list<paraMap_t>& nodes,
                              const std::map<std::string, std::unique_ptr<texture_t>>& textures);

    Type type = Type::ShinyDiffuse;
    Vec3 color{1.0f, 1.0f, 1.0f};       // diffuse colour (glossy kinds: "diffuse_color")
    Vec3 mirrorColor{1.0f, 1.0f, 1.0f}; // mirror colour (glossy kinds: "color", the glossy colour)
    Vec3 filterColor{1.0f, 1.0f, 1.0f}; // glass transmission colour
    Vec3 absorption{1.0f, 1.0f, 1.0f};  // glass colour left after absorptionDistance
    float absorptionDistance = 1.0f;
    float diffuseReflect = 1.0f;
    float specularReflect = 0.0f; // mirror reflection (glossy kinds: glossy reflection)
    float exponent = 0.0f;
    float ior = 1.0f;
    bool fresnelEffect = false;
    float transparency = 0.0f;
    float transmitFilter = 0.0f;
    float emit = 0.0f;
    bool fakeShadows = false;
    Layer diffuseLayer;
    Layer bumpLayer;

    // Whether shadow rays pass the surface (filtered by shadowFilter).
    bool passesShadows() const
    {
        return (type == Type::ShinyDiffuse && transparency > 0.0f) || (type == Type::Glass && fakeShadows);
    }
    Vec3 shadowFilter() const;
};
} // namespace yafaray
