#include "IdtfScene.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace u3d
{
namespace
{
std::runtime_error fault(const IdtfLine& line, const std::string& what)
{
    return std::runtime_error("IDTF line " + std::to_string(line.lineNumber) + ": " + what);
}

float toReal(const IdtfLine& line, const std::string& text)
{
    errno = 0;
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    // An underflow (a value below the smallest normal float) reads as the tiny value strtof gives;
    // an overflow is no number.
    const bool overflow = errno == ERANGE && std::fabs(value) >= FLT_MIN;
    if (text.empty() || *end != '\0' || overflow || !std::isfinite(value))
        throw fault(line, "\"" + text + "\" is not a number");
    return value;
}

unsigned toUnsigned(const IdtfLine& line, const std::string& text)
{
    errno = 0;
    char* end = nullptr;
    const unsigned long value = std::strtoul(text.c_str(), &end, 10);
    if (text.empty() || text[0] == '-' || *end != '\0' || errno == ERANGE || value > 0xFFFFFFFFul)
        throw fault(line, "\"" + text + "\" is not a count or an index");
    return static_cast<unsigned>(value);
}

unsigned countOf(const IdtfLine& block, const std::string& key)
{
    return toUnsigned(block, block.value(key));
}

const IdtfLine& child(const IdtfLine& block, const std::string& key)
{
    const IdtfLine* found = block.find(key);
    if (!found)
        throw fault(block, "missing " + key);
    return *found;
}

bool flagOf(const IdtfLine& block, const std::string& key, bool fallback)
{
    const IdtfLine* found = block.find(key);
    if (!found || found->words.size() < 2)
        return fallback;
    return found->words[1] == "TRUE";
}

template <size_t N> std::array<float, N> realsOf(const IdtfLine& line, size_t first)
{
    std::array<float, N> values{};
    if (line.words.size() < first + N)
        throw fault(line, "expected " + std::to_string(N) + " numbers");
    for (size_t i = 0; i < N; ++i)
        values[i] = toReal(line, line.words[first + i]);
    return values;
}

std::array<float, 3> colourOf(const IdtfLine& block, const std::string& key)
{
    return realsOf<3>(child(block, key), 1);
}

// The numbered entries of a list block: every child line, checked against the expected count.
const std::vector<IdtfLine>& entriesOf(const IdtfLine& block, const std::string& key, unsigned count)
{
    const IdtfLine& list = child(block, key);
    if (list.children.size() != count)
        throw fault(list, key + " holds " + std::to_string(list.children.size()) + " entries, not " +
                              std::to_string(count));
    return list.children;
}

unsigned checkedIndex(const IdtfLine& line, const std::string& text, size_t size)
{
    const unsigned index = toUnsigned(line, text);
    if (index >= size)
        throw fault(line, "index " + text + " beyond a list of " + std::to_string(size));
    return index;
}

Matrix matrixOf(const IdtfLine& block)
{
    if (block.children.size() != 4)
        throw fault(block, "a transform has four rows");
    Matrix matrix{};
    for (size_t r = 0; r < 4; ++r)
    {
        const std::array<float, 4> row = realsOf<4>(block.children[r], 0);
        for (size_t c = 0; c < 4; ++c)
            matrix[r * 4 + c] = row[c];
    }
    return matrix;
}

Node readNode(const IdtfLine& line)
{
    Node node;
    const std::string& type = line.words.size() > 1 ? line.words[1] : std::string();
    node.name = line.value("NODE_NAME");
    if (type == "LIGHT")
    {
        node.type = NodeType::Light;
        node.resource = line.value("RESOURCE_NAME");
    }
    else if (type == "MODEL")
    {
        node.resource = line.value("RESOURCE_NAME");
        node.type = node.resource == "<NULL>" ? NodeType::Group : NodeType::Model;
    }
    else if (type == "GROUP")
        node.type = NodeType::Group;
    else
        throw fault(line, "unknown node type \"" + type + "\"");

    const IdtfLine& parents = child(line, "PARENT_LIST");
    const unsigned count = countOf(parents, "PARENT_COUNT");
    for (const IdtfLine& entry : parents.children)
    {
        if (entry.words.front() != "PARENT")
            continue;
        Parent parent;
        parent.name = entry.value("PARENT_NAME");
        if (parent.name == "<NULL>")
            parent.name.clear();
        parent.transform = matrixOf(child(entry, "PARENT_TM"));
        node.parents.push_back(parent);
    }
    if (node.parents.size() != count)
        throw fault(parents, "PARENT_COUNT does not match the parents");
    return node;
}

unsigned alphaFunctionCode(const std::string& text)
{
    static const char* const names[] = {"NEVER",     "LESS",   "GREATER", "EQUAL",
                                        "NOT_EQUAL", "LEQUAL", "GEQUAL",  "ALWAYS"};
    for (unsigned i = 0; i < 8; ++i)
        if (text == names[i])
            return 0x610 + i;
    return 0x617;
}

void readLight(const IdtfLine& resource, Scene& scene)
{
    Light light;
    light.name = resource.value("RESOURCE_NAME");
    const std::string& type = resource.value("LIGHT_TYPE");
    light.type = type == "AMBIENT" ? LightType::Ambient
                 : type == "POINT" ? LightType::Point
                 : type == "SPOT"  ? LightType::Spot
                                   : LightType::Directional;
    light.colour = colourOf(resource, "LIGHT_COLOR");
    if (resource.find("LIGHT_ATTENUATION"))
        light.attenuation = realsOf<3>(child(resource, "LIGHT_ATTENUATION"), 1);
    if (resource.find("LIGHT_SPOT_ANGLE"))
        light.spotAngle = toReal(resource, resource.value("LIGHT_SPOT_ANGLE"));
    if (resource.find("LIGHT_INTENSITY"))
        light.intensity = toReal(resource, resource.value("LIGHT_INTENSITY"));
    scene.lights.push_back(light);
}

void readShader(const IdtfLine& resource, Scene& scene)
{
    Shader shader;
    shader.name = resource.value("RESOURCE_NAME");
    shader.lighting = flagOf(resource, "ATTRIBUTE_LIGHTING_ENABLED", true);
    shader.alphaTest = flagOf(resource, "ATTRIBUTE_ALPHA_TEST_ENABLED", false);
    shader.vertexColour = flagOf(resource, "ATTRIBUTE_USE_VERTEX_COLOR", false);
    if (resource.find("SHADER_ALPHA_TEST_REFERENCE"))
        shader.alphaReference = toReal(resource, resource.value("SHADER_ALPHA_TEST_REFERENCE"));
    if (resource.find("SHADER_ALPHA_TEST_FUNCTION"))
        shader.alphaFunction = alphaFunctionCode(resource.value("SHADER_ALPHA_TEST_FUNCTION"));
    shader.material = resource.value("SHADER_MATERIAL_NAME");
    const unsigned textures = countOf(resource, "SHADER_ACTIVE_TEXTURE_COUNT");
    if (textures > 0)
    {
        for (const IdtfLine& layer : entriesOf(resource, "SHADER_TEXTURE_LAYER_LIST", textures))
            shader.textures.push_back(layer.value("TEXTURE_NAME"));
        if (shader.textures.size() > 8)
            throw fault(resource, "a shader has at most eight texture layers");
    }
    scene.shaders.push_back(shader);
}

void readMaterial(const IdtfLine& resource, Scene& scene)
{
    Material material;
    material.name = resource.value("RESOURCE_NAME");
    material.ambient = colourOf(resource, "MATERIAL_AMBIENT");
    material.diffuse = colourOf(resource, "MATERIAL_DIFFUSE");
    material.specular = colourOf(resource, "MATERIAL_SPECULAR");
    material.emissive = colourOf(resource, "MATERIAL_EMISSIVE");
    material.reflectivity = toReal(resource, resource.value("MATERIAL_REFLECTIVITY"));
    material.opacity = toReal(resource, resource.value("MATERIAL_OPACITY"));
    scene.materials.push_back(material);
}

void readTexture(const IdtfLine& resource, Scene& scene)
{
    scene.textures.push_back({resource.value("RESOURCE_NAME"), resource.value("TEXTURE_PATH")});
}

template <size_t N>
void readVertexList(const IdtfLine& mesh, const std::string& key, unsigned count,
                    std::vector<std::array<float, N>>& out)
{
    if (count == 0)
        return;
    for (const IdtfLine& entry : entriesOf(mesh, key, count))
    {
        std::array<float, N> values{};
        const size_t given = std::min(entry.words.size(), N);
        if (given < std::min<size_t>(N, 3))
            throw fault(entry, "too few numbers");
        for (size_t i = 0; i < given; ++i)
            values[i] = toReal(entry, entry.words[i]);
        out.push_back(values);
    }
}

// One index per corner from a face list, each checked against its list's size.
void readCornerList(const IdtfLine& mesh, const std::string& key, unsigned faces, size_t size,
                    std::vector<Face>& out, unsigned Corner::*member)
{
    const std::vector<IdtfLine>& entries = entriesOf(mesh, key, faces);
    for (size_t f = 0; f < entries.size(); ++f)
    {
        if (entries[f].words.size() != 3)
            throw fault(entries[f], "a face has three corners");
        for (size_t c = 0; c < 3; ++c)
            out[f].corners[c].*member = checkedIndex(entries[f], entries[f].words[c], size);
    }
}

void readModel(const IdtfLine& resource, Scene& scene)
{
    const std::string name = resource.value("RESOURCE_NAME");
    const std::string& type = resource.value("MODEL_TYPE");
    if (type != "MESH")
    {
        scene.warnings.push_back("model " + name + ": only meshes are converted, not \"" + type + "\"");
        return;
    }
    const IdtfLine& block = child(resource, "MESH");
    Mesh mesh;
    mesh.name = name;
    const unsigned faces = countOf(block, "FACE_COUNT");
    const unsigned positions = countOf(block, "MODEL_POSITION_COUNT");
    const unsigned normals = countOf(block, "MODEL_NORMAL_COUNT");
    const unsigned diffuse = countOf(block, "MODEL_DIFFUSE_COLOR_COUNT");
    const unsigned specular = countOf(block, "MODEL_SPECULAR_COLOR_COUNT");
    const unsigned coords = countOf(block, "MODEL_TEXTURE_COORD_COUNT");
    const unsigned shadings = countOf(block, "MODEL_SHADING_COUNT");

    for (const IdtfLine& entry : entriesOf(block, "MODEL_SHADING_DESCRIPTION_LIST", shadings))
    {
        ShadingDescription shading;
        const unsigned layers = countOf(entry, "TEXTURE_LAYER_COUNT");
        if (layers > 8)
            throw fault(entry, "at most eight texture layers");
        if (layers > 0)
            for (const IdtfLine& layer : entriesOf(entry, "TEXTURE_COORD_DIMENSION_LIST", layers))
            {
                if (layer.words.size() < 4)
                    throw fault(layer, "a texture layer names its dimension");
                const unsigned dimension = toUnsigned(layer, layer.words[3]);
                if (dimension < 1 || dimension > 4)
                    throw fault(layer, "a texture dimension is 1 to 4");
                shading.layerDimensions.push_back(dimension);
            }
        shading.shaderId = countOf(entry, "SHADER_ID");
        mesh.shadings.push_back(shading);
    }

    readVertexList(block, "MODEL_POSITION_LIST", positions, mesh.positions);
    readVertexList(block, "MODEL_NORMAL_LIST", normals, mesh.normals);
    readVertexList(block, "MODEL_DIFFUSE_COLOR_LIST", diffuse, mesh.diffuseColours);
    readVertexList(block, "MODEL_SPECULAR_COLOR_LIST", specular, mesh.specularColours);
    readVertexList(block, "MODEL_TEXTURE_COORD_LIST", coords, mesh.textureCoords);

    if (faces > 0)
    {
        if (positions == 0)
            throw fault(block, "faces without positions");
        // The list must hold the faces before room is made for them.
        entriesOf(block, "MESH_FACE_POSITION_LIST", faces);
        mesh.faces.resize(faces);
        readCornerList(block, "MESH_FACE_POSITION_LIST", faces, positions, mesh.faces, &Corner::position);
        const std::vector<IdtfLine>& shadingList = entriesOf(block, "MESH_FACE_SHADING_LIST", faces);
        for (size_t f = 0; f < faces; ++f)
            mesh.faces[f].shading =
                checkedIndex(shadingList[f], shadingList[f].words.front(), mesh.shadings.size());
        if (normals > 0)
            readCornerList(block, "MESH_FACE_NORMAL_LIST", faces, normals, mesh.faces, &Corner::normal);
        if (diffuse > 0)
            readCornerList(block, "MESH_FACE_DIFFUSE_COLOR_LIST", faces, diffuse, mesh.faces,
                           &Corner::diffuse);
        if (specular > 0)
            readCornerList(block, "MESH_FACE_SPECULAR_COLOR_LIST", faces, specular, mesh.faces,
                           &Corner::specular);
        bool anyLayers = false;
        for (const ShadingDescription& shading : mesh.shadings)
            anyLayers = anyLayers || !shading.layerDimensions.empty();
        if (anyLayers)
        {
            if (coords == 0)
                throw fault(block, "texture layers without texture coordinates");
            const std::vector<IdtfLine>& entries = entriesOf(block, "MESH_FACE_TEXTURE_COORD_LIST", faces);
            for (size_t f = 0; f < faces; ++f)
            {
                const size_t layers = mesh.shadings[mesh.faces[f].shading].layerDimensions.size();
                for (Corner& corner : mesh.faces[f].corners)
                    corner.textureCoords.assign(layers, 0);
                for (const IdtfLine& layer : entries[f].children)
                {
                    if (layer.words.size() != 6 || layer.words[0] != "TEXTURE_LAYER")
                        throw fault(layer, "a texture layer names three coordinates");
                    const unsigned index = toUnsigned(layer, layer.words[1]);
                    if (index >= layers)
                        throw fault(layer, "texture layer beyond the face's shading");
                    for (size_t c = 0; c < 3; ++c)
                        mesh.faces[f].corners[c].textureCoords[index] =
                            checkedIndex(layer, layer.words[3 + c], coords);
                }
            }
        }
    }
    scene.meshes.push_back(std::move(mesh));
}

void readResourceList(const IdtfLine& list, Scene& scene)
{
    const std::string& kind = list.words.size() > 1 ? list.words[1] : std::string();
    const unsigned count = countOf(list, "RESOURCE_COUNT");
    unsigned seen = 0;
    for (const IdtfLine& resource : list.children)
    {
        if (resource.words.front() != "RESOURCE")
            continue;
        ++seen;
        if (kind == "LIGHT")
            readLight(resource, scene);
        else if (kind == "SHADER")
            readShader(resource, scene);
        else if (kind == "MATERIAL")
            readMaterial(resource, scene);
        else if (kind == "TEXTURE")
            readTexture(resource, scene);
        else if (kind == "MODEL")
            readModel(resource, scene);
        else
            scene.warnings.push_back("resource list \"" + kind + "\" is not converted");
    }
    if (seen != count)
        throw fault(list, "RESOURCE_COUNT does not match the resources");
}

void readShadingModifier(const IdtfLine& modifier, Scene& scene)
{
    const std::string& name = modifier.value("MODIFIER_NAME");
    Node* node = nullptr;
    for (Node& candidate : scene.nodes)
        if (candidate.name == name)
            node = &candidate;
    if (!node)
        throw fault(modifier, "shading modifier for the unknown node \"" + name + "\"");
    const IdtfLine& parameters = child(modifier, "PARAMETERS");
    const unsigned lists = countOf(parameters, "SHADER_LIST_COUNT");
    const std::vector<IdtfLine>& entries = entriesOf(parameters, "SHADING_GROUP", lists);
    node->shaderLists.clear();
    for (const IdtfLine& list : entries)
    {
        const unsigned count = countOf(list, "SHADER_COUNT");
        std::vector<std::string> names;
        for (const IdtfLine& shader : entriesOf(list, "SHADER_NAME_LIST", count))
        {
            if (shader.words.size() < 4)
                throw fault(shader, "a shader entry names its shader");
            names.push_back(shader.words[3]);
        }
        node->shaderLists.push_back(names);
    }
    node->hasShading = true;
}
} // namespace

Scene IdtfScene::read(const IdtfDocument& document)
{
    Scene scene;
    const IdtfLine& root = document.root();
    if (root.value("FILE_FORMAT") != "IDTF")
        throw fault(root, "not an IDTF file");
    for (const IdtfLine& line : root.children)
    {
        const std::string& key = line.words.front();
        if (key == "NODE")
            scene.nodes.push_back(readNode(line));
        else if (key == "RESOURCE_LIST")
            readResourceList(line, scene);
        else if (key == "MODIFIER")
        {
            if (line.words.size() > 1 && line.words[1] == "SHADING")
                readShadingModifier(line, scene);
            else
                scene.warnings.push_back("modifier \"" + (line.words.size() > 1 ? line.words[1] : "") +
                                         "\" is not converted");
        }
    }

    // A model node whose resource was not converted keeps its place in the hierarchy as a group.
    for (Node& node : scene.nodes)
    {
        if (node.type != NodeType::Model)
            continue;
        bool found = false;
        for (const Mesh& mesh : scene.meshes)
            found = found || mesh.name == node.resource;
        if (!found)
        {
            scene.warnings.push_back("node " + node.name + " has no converted model " + node.resource);
            node.type = NodeType::Group;
            node.hasShading = false;
            node.shaderLists.clear();
        }
    }

    for (const Shader& shader : scene.shaders)
    {
        bool found = false;
        for (const Material& material : scene.materials)
            found = found || material.name == shader.material;
        if (!found)
            scene.warnings.push_back("shader " + shader.name + " names the unknown material " +
                                     shader.material);
    }
    return scene;
}
} // namespace u3d
