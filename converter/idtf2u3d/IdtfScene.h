// The scene an IDTF file describes: nodes, resources and shading modifiers, checked for consistency.
#pragma once

#include "IdtfDocument.h"

#include <array>
#include <string>
#include <vector>

namespace u3d
{
using Matrix = std::array<float, 16>;

enum class NodeType
{
    Group,
    Model,
    Light,
};

struct Parent
{
    std::string name; // empty for the world
    Matrix transform;
};

struct Node
{
    NodeType type = NodeType::Group;
    std::string name;
    std::vector<Parent> parents;
    std::string resource;
    std::vector<std::vector<std::string>> shaderLists; // from the node's shading modifier
    bool hasShading = false;
};

enum class LightType
{
    Ambient = 0,
    Directional = 1,
    Point = 2,
    Spot = 3,
};

struct Light
{
    std::string name;
    LightType type = LightType::Directional;
    std::array<float, 3> colour{1, 1, 1};
    std::array<float, 3> attenuation{1, 0, 0};
    float spotAngle = 0;
    float intensity = 1;
};

struct Shader
{
    std::string name;
    bool lighting = true;
    bool alphaTest = false;
    bool vertexColour = false;
    float alphaReference = 0;
    unsigned alphaFunction = 0x617; // always
    std::string material;
    std::vector<std::string> textures;
};

struct Material
{
    std::string name;
    std::array<float, 3> ambient{}, diffuse{}, specular{}, emissive{};
    float reflectivity = 0;
    float opacity = 1;
};

struct Texture
{
    std::string name;
    std::string path;
};

struct ShadingDescription
{
    std::vector<unsigned> layerDimensions;
    unsigned shaderId = 0;
};

struct Corner
{
    unsigned position = 0, normal = 0, diffuse = 0, specular = 0;
    std::vector<unsigned> textureCoords;
};

struct Face
{
    unsigned shading = 0;
    std::array<Corner, 3> corners;
};

struct Mesh
{
    std::string name;
    std::vector<ShadingDescription> shadings;
    std::vector<Face> faces;
    std::vector<std::array<float, 3>> positions, normals;
    std::vector<std::array<float, 4>> diffuseColours, specularColours, textureCoords;
};

struct Scene
{
    std::vector<Node> nodes;
    std::vector<Light> lights;
    std::vector<Shader> shaders;
    std::vector<Material> materials;
    std::vector<Texture> textures;
    std::vector<Mesh> meshes;
    std::vector<std::string> warnings;
};

class IdtfScene
{
  public:
    // Reads the scene; throws std::runtime_error for a missing field, a bad number or an index
    // outside its list.
    static Scene read(const IdtfDocument& document);
};
} // namespace u3d
