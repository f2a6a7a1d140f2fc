/*
 * Builds materials from named scene parameters and computes the colour of light that passes
 * through them. create picks the kind from "type" and reads its parameters, with a default for
 * each one that is absent. findLayer then follows names from the shader node to its mapper and on
 * to the texture, once for colour and once for bump. The resulting layers point into the caller's
 * texture map, which therefore has to outlive the material.
 */
#include "material_t.h"

#include "paraMap_t.h"
#include "texture_t.h"

namespace yafaray
{
namespace
{
// Alpha is dropped; the fallback gets an alpha of 1 only to fit getColor.
Vec3 colorOf(const paraMap_t& p, const char* name, const Vec3& fallback)
{
    const colorA_t c = p.getColor(name, colorA_t{fallback.x, fallback.y, fallback.z, 1.0f});
    return c.rgb();
}

// The layer named by a material's shader parameter: its node, then the node's input mapper.
material_t::Layer findLayer(const std::string& nodeName, const std::list<paraMap_t>& nodes,
                            const std::map<std::string, std::unique_ptr<texture_t>>& textures)
{
    // Any broken link in the chain returns this layer with its texture still null, which active()
    // reports as no layer.
    material_t::Layer layer;
    if (nodeName.empty())
        return layer;
    const paraMap_t* node = nullptr;
    // The search runs to the end of the list, so of several nodes with the same name the last one
    // counts.
    for (const paraMap_t& entry : nodes)
        if (entry.getString("element") == "shader_node" && entry.getString("name") == nodeName)
            node = &entry;
    if (!node)
        return layer;
    const std::string input = node->getString("input");
    const paraMap_t* mapper = nullptr;
    for (const paraMap_t& entry : nodes)
        if (entry.getString("type") == "texture_mapper" && entry.getString("name") == input)
            mapper = &entry;
    if (!mapper)
        return layer;
    auto it = textures.find(mapper->getString("texture"));
    if (it == textures.end())
        return layer; // the texture was never created: the layer has no effect
    layer.texture = it->second.get();
    // Colour blending comes from the shader node, while placement and bump strength come from the
    // mapper.
    layer.colorFactor = float(node->getFloat("colfac", 1.0));
    layer.upperColor = colorOf(*node, "upper_color", Vec3(0.0f));
    layer.useAlpha = node->getBool("use_alpha", true);
    layer.scale = mapper->getPoint("scale", point3d_t{1, 1, 1}).vec();
    layer.offset = mapper->getPoint("offset", point3d_t{0, 0, 0}).vec();
    layer.bumpStrength = float(mapper->getFloat("bump_strength", 0.0));
    return layer;
}
} // namespace

// Scale comes before offset: u 0.25 with scale 2 and offset 0.5 gives 1.0. The z parts are not
// used, and results may lie outside 0 to 1.
void material_t::Layer::mapUv(float u, float v, float& su, float& sv) const
{
    su = u * scale.x + offset.x;
    sv = v * scale.y + offset.y;
}

Vec3 material_t::shadowFilter() const
{
    // create has already blended transmitFilter into the glass colour, so applying it here would
    // count it twice.
    if (type == Type::Glass)
        return filterColor;
    // Blends from white to the surface colour, then dims: colour (1, 0, 0), filter 0.5 and
    // transparency 0.8 give (1, 0.5, 0.5) and then (0.8, 0.4, 0.4).
    const Vec3 filtered = Vec3(1.0f - transmitFilter) + color * transmitFilter;
    return filtered * transparency;
}

// The caller owns the returned material and has to delete it.
material_t* material_t::create(const paraMap_t& p, const std::list<paraMap_t>& nodes,
                               const std::map<std::string, std::unique_ptr<texture_t>>& textures)
{
    const std::string type = p.getString("type");
    auto m = std::make_unique<material_t>();
    if (type == "shinydiffusemat")
    {
        m->type = Type::ShinyDiffuse;
        m->color = colorOf(p, "color", Vec3(1.0f));
        m->mirrorColor = colorOf(p, "mirror_color", Vec3(1.0f));
        m->diffuseReflect = float(p.getFloat("diffuse_reflect", 1.0));
        m->specularReflect = float(p.getFloat("specular_reflect", 0.0));
        m->fresnelEffect = p.getBool("fresnel_effect", false);
        m->ior = float(p.getFloat("IOR", 1.0));
        m->emit = float(p.getFloat("emit", 0.0));
        m->transmitFilter = float(p.getFloat("transmit_filter", 1.0));
        m->transparency = float(p.getFloat("transparency", 0.0));
    }
    else if (type == "glossy" || type == "coated_glossy")
    {
        m->type = type == "glossy" ? Type::Glossy : Type::CoatedGlossy;
        // The glossy kinds name their colours differently: "color" is the glossy reflection and
        // goes to mirrorColor, while the diffuse base goes to color.
        m->mirrorColor = colorOf(p, "color", Vec3(1.0f));
        m->color = colorOf(p, "diffuse_color", Vec3(1.0f));
        m->diffuseReflect = float(p.getFloat("diffuse_reflect", 0.0));
        m->specularReflect = float(p.getFloat("glossy_reflect", 0.0));
        m->exponent = float(p.getFloat("exponent", 50.0));
        m->ior = float(p.getFloat("IOR", 1.4));
    }
    else if (type == "glass")
    {
        m->type = Type::Glass;
        m->absorption = colorOf(p, "absorption", Vec3(1.0f));
        m->filterColor = colorOf(p, "filter_color", Vec3(1.0f));
        m->mirrorColor = colorOf(p, "mirror_color", Vec3(1.0f));
        m->absorptionDistance = float(p.getFloat("absorption_dist", 1.0));
        m->transmitFilter = float(p.getFloat("transmit_filter", 1.0));
        m->ior = float(p.getFloat("IOR", 1.4));
        m->fakeShadows = p.getBool("fake_shadows", false);
        // A filter of 0 lets the light through uncoloured.
        m->filterColor = Vec3(1.0f - m->transmitFilter) + m->filterColor * m->transmitFilter;
    }
    else
        return nullptr;
    // An index of zero or less has no physical meaning and would upset index ratios such as the
    // one in fresnel; 1 bends no light against air.
    if (m->ior <= 0.0f)
        m->ior = 1.0f;
    m->diffuseLayer = findLayer(p.getString("diffuse_shader"), nodes, textures);
    m->bumpLayer = findLayer(p.getString("bump_shader"), nodes, textures);
    return m.release();
}
} // namespace yafaray
