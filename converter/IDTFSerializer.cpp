#include "IDTFSerializer.h"

#include "IdtfText.h"
#include "TgaWriter.h"

#include <OGRE/OgreHardwareBufferManager.h>
#include <OGRE/OgreLogManager.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreMatrix4.h>
#include <OGRE/OgrePass.h>
#include <OGRE/OgreSubMesh.h>
#include <OGRE/OgreTechnique.h>

#include <QFile>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>

using namespace idtf;

namespace Ogre
{
namespace
{
const float weldTolerance = 0.000001f;

Pass* firstPass(const std::string& materialName)
{
    MaterialPtr material = MaterialManager::getSingleton().getByName(
        materialName, ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    if (!material || material->getNumTechniques() == 0)
        return nullptr;
    Technique* technique = material->getTechnique(0);
    if (technique->getNumPasses() == 0)
        return nullptr;
    return technique->getPass(0);
}

void logCritical(const std::string& message)
{
    if (LogManager* log = LogManager::getSingletonPtr())
        log->logMessage(message, LML_CRITICAL, false);
}

// The vertex elements of one semantic, walked by binding (ascending source) then declaration order.
std::vector<const VertexElement*> elementsOf(const VertexData* data, VertexElementSemantic semantic)
{
    std::vector<const VertexElement*> result;
    for (const auto& binding : data->vertexBufferBinding->getBindings())
        for (const VertexElement& element : data->vertexDeclaration->getElements())
            if (element.getSource() == binding.first && element.getSemantic() == semantic)
                result.push_back(&element);
    return result;
}

const float* floatsAt(const unsigned char* vertex, const VertexElement& element)
{
    return reinterpret_cast<const float*>(vertex + element.getOffset());
}
} // namespace

const char* const IDTFSerializer::outputFileName = "__temp__.idtf";

bool positionLess::operator()(const Vector3& a, const Vector3& b) const
{
    if (std::fabs(a.x - b.x) > weldTolerance)
        return a.x < b.x;
    if (std::fabs(a.y - b.y) > weldTolerance)
        return a.y < b.y;
    if (std::fabs(a.z - b.z) > weldTolerance)
        return a.z < b.z;
    return false;
}

bool materialUsesTexture(const std::string& materialName)
{
    Pass* pass = firstPass(materialName);
    return pass && pass->getNumTextureUnitStates() > 0 &&
           !pass->getTextureUnitState(0)->getTextureName().empty();
}

IDTFSerializer::IDTFSerializer() = default;

IDTFSerializer::~IDTFSerializer()
{
    if (outputStream)
        outputStream->close();
}

void IDTFSerializer::line(const std::string& text, int tabs)
{
    writeIndented(*outputStream, text, tabs);
}

void IDTFSerializer::exportMesh(const MeshHierarchy& hierarchy, Mesh* mesh, const LightSettings& lights,
                                std::vector<std::string>& boundsNodes)
{
    sceneHierarchy = hierarchy;
    lightSettings = lights;
    sourceMesh = mesh;
    boundsNodeNames = &boundsNodes;

    outputStream = std::make_unique<std::ofstream>(outputFileName, std::ios::out | std::ios::trunc);
    if (!outputStream->is_open())
    {
        outputStream.reset();
        logCritical("ERROR: cannot open output file.");
        return;
    }
    if (mesh->sharedVertexData)
    {
        logCritical("ERROR: mesh is using SharedVertexData, not supported");
        return;
    }

    nameCounts.clear();
    textureFiles.clear();
    subMeshMaterial.clear();
    materialNames.clear();
    materialHasTexture.clear();

    buildNodeList();

    for (unsigned short g = 0; g < mesh->getNumSubMeshes(); ++g)
    {
        const std::string& name = mesh->getSubMesh(g)->getMaterialName();
        if (!firstPass(name))
        {
            subMeshMaterial[g] = -1;
            continue;
        }
        auto found = std::find(materialNames.begin(), materialNames.end(), name);
        if (found == materialNames.end())
            found = materialNames.insert(materialNames.end(), name);
        subMeshMaterial[g] = static_cast<int>(found - materialNames.begin());
    }
    for (const std::string& name : materialNames)
        materialHasTexture.push_back(materialUsesTexture(name));

    line("FILE_FORMAT \"IDTF\"", 0);
    line("FORMAT_VERSION 100", 0);
    line("", 0);
    writeLightNode(0);
    writeLightNode(1);
    for (size_t i = 0; i < nodeList.size(); ++i)
        writeModelNode(static_cast<int>(i));
    writeLightResources();
    writeShaderResources();
    writeMaterialResources();
    writeTextureResources();
    writeModelResources();
    writeShadingModifiers();

    outputStream->close();
    outputStream.reset();
}

void IDTFSerializer::removeTextureFiles()
{
    for (const std::string& file : textureFiles)
        std::remove(file.c_str());
    textureFiles.clear();
}

std::string IDTFSerializer::uniqueNodeName(const std::string& name)
{
    auto found = nameCounts.find(name);
    if (found == nameCounts.end())
    {
        nameCounts[name] = 0;
        return name;
    }
    return name + "#" + std::to_string(++found->second);
}

std::string IDTFSerializer::modelResourceName(int node) const
{
    if (nodeList[node].subMesh == -1)
        return "<NULL>";
    int number = 0;
    for (int i = 0; i < node; ++i)
        if (nodeList[i].subMesh != -1)
            ++number;
    return "ResModel" + std::to_string(number);
}

std::string IDTFSerializer::textureResourceName(const std::string& materialName) const
{
    int textured = 0;
    for (size_t slot = 0; slot < materialNames.size() && materialNames[slot] != materialName; ++slot)
        if (materialHasTexture[slot])
            ++textured;
    return "Texture" + std::to_string(textured);
}

std::string IDTFSerializer::subMeshShaderName(int subMesh) const
{
    return "ShaderModel" + std::to_string(subMeshMaterial.at(subMesh));
}

void IDTFSerializer::visitItem(int item)
{
    visitedItems[item] = true;
    const int parent = sceneHierarchy.parents[item];
    if (parent >= 0 && parent < static_cast<int>(visitedItems.size()) && !visitedItems[parent])
        visitItem(parent);
    itemOrder.push_back(item);
}

void IDTFSerializer::buildNodeList()
{
    const int count = static_cast<int>(sceneHierarchy.names.size());
    boundsNodeNames->clear();
    nodeList.clear();
    itemOrder.clear();
    visitedItems.assign(count, false);
    for (int i = 0; i < count; ++i)
        if (!visitedItems[i])
            visitItem(i);

    std::vector<bool> hasChildren(count, false);
    for (int parent : sceneHierarchy.parents)
        if (parent >= 0 && parent < count)
            hasChildren[parent] = true;

    std::vector<int> itemNode(count, -1);
    for (int item : itemOrder)
    {
        const std::vector<int>& relation = sceneHierarchy.relations[item];
        const int parent = sceneHierarchy.parents[item];
        IdtfNode node;
        node.parentNode = parent >= 0 && parent < count ? itemNode[parent] : -1;
        node.subMesh = !hasChildren[item] && relation.size() == 1 ? relation.front() : -1;
        node.nodeName = uniqueNodeName(sceneHierarchy.names[item]);
        const int own = static_cast<int>(nodeList.size());
        nodeList.push_back(node);
        itemNode[item] = own;

        if (relation.size() != 1)
            for (size_t k = 1; k <= relation.size(); ++k)
                nodeList.push_back(
                    {own, node.nodeName + " (Part#" + std::to_string(k) + ")", relation[k - 1]});

        std::cout << node.nodeName << ": " << (hasChildren[item] ? 1 : 0) << " " << relation.size()
                  << std::endl;

        // An item with an empty relation list has no geometry to bound.
        if (hasChildren[item] && !relation.empty())
        {
            const std::string bounds = node.nodeName + " (bounds)";
            nodeList.push_back({own, bounds, relation.front()});
            boundsNodeNames->push_back(bounds);
        }
    }
}

void IDTFSerializer::writeLightNode(int n)
{
    line("NODE \"LIGHT\" {", 0);
    line("NODE_NAME " + quoted(stripQuotes(uniqueNodeName("Light" + std::to_string(n)))), 1);
    line("PARENT_LIST {", 1);
    line("PARENT_COUNT 1", 2);
    line("PARENT 0 {", 2);
    line("PARENT_NAME \"<NULL>\"", 3);
    line("PARENT_TM {", 3);
    if (n == 1)
    {
        line("1.000000 0.000000 0.000000 0.000000", 4);
        line("0.000000 1.000000 0.000000 0.000000", 4);
        line("0.000000 0.000000 1.000000 0.000000", 4);
        line("0.000000 0.000000 0.000000 1.000000", 4);
    }
    else
    {
        const Vector3 direction(-static_cast<float>(lightSettings.dirX),
                                static_cast<float>(lightSettings.dirY),
                                static_cast<float>(lightSettings.dirZ));
        const Quaternion rotation = Vector3::UNIT_Z.getRotationTo(direction);
        Matrix3 rotation3;
        rotation.ToRotationMatrix(rotation3);
        Matrix4 matrix = Matrix4::IDENTITY;
        matrix = rotation3;
        for (int r = 0; r < 4; ++r)
            line(realText(matrix[r][0]) + " " + realText(matrix[r][1]) + " " + realText(matrix[r][2]) + " " +
                     realText(matrix[r][3]),
                 4);
    }
    line("}", 3);
    line("}", 2);
    line("}", 1);
    line("RESOURCE_NAME " + quoted("ResLight" + std::to_string(n)), 1);
    line("}", 0);
}

void IDTFSerializer::writeModelNode(int node)
{
    const IdtfNode& entry = nodeList[node];
    line("NODE \"MODEL\" {", 0);
    line("NODE_NAME " + quoted(stripQuotes(entry.nodeName)), 1);
    line("PARENT_LIST {", 1);
    line("PARENT_COUNT 1", 2);
    line("PARENT 0 {", 2);
    line("PARENT_NAME " + quoted(entry.parentNode == -1 ? std::string("<NULL>")
                                                        : stripQuotes(nodeList[entry.parentNode].nodeName)),
         3);
    line("PARENT_TM {", 3);
    line("1.000000 0.000000 0.000000 0.000000", 4);
    line("0.000000 1.000000 0.000000 0.000000", 4);
    line("0.000000 0.000000 1.000000 0.000000", 4);
    line("0.000000 0.000000 0.000000 1.000000", 4);
    line("}", 3);
    line("}", 2);
    line("}", 1);
    line("RESOURCE_NAME " + quoted(modelResourceName(node)), 1);
    line("}", 0);
}

void IDTFSerializer::writeListStart(const char* kind, size_t count)
{
    line("", 0);
    line(std::string("RESOURCE_LIST \"") + kind + "\" {", 0);
    line("RESOURCE_COUNT " + std::to_string(count), 1);
}

void IDTFSerializer::writeListEnd()
{
    line("}", 0);
    line("", 0);
}

void IDTFSerializer::writeLightResources()
{
    writeListStart("LIGHT", 2);
    writeLightResource(0);
    writeLightResource(1);
    writeListEnd();
}

void IDTFSerializer::writeLightResource(int n)
{
    line("RESOURCE " + std::to_string(n) + " {", 1);
    line("RESOURCE_NAME " + quoted("ResLight" + std::to_string(n)), 2);
    line(std::string("LIGHT_TYPE ") + (n == 0 ? "\"DIRECTIONAL\"" : "\"AMBIENT\""), 2);
    line("LIGHT_COLOR " + colourToText(n == 0 ? lightSettings.diffuse : lightSettings.ambient), 2);
    line("LIGHT_ATTENUATION 1 0 0", 2);
    line("LIGHT_INTENSITY 1", 2);
    line("}", 1);
}

void IDTFSerializer::writeShaderResources()
{
    writeListStart("SHADER", materialNames.size());
    for (size_t slot = 0; slot < materialNames.size(); ++slot)
        writeShaderResource(static_cast<int>(slot));
    writeListEnd();
}

void IDTFSerializer::writeShaderResource(int slot)
{
    const Pass* pass = firstPass(materialNames[slot]);
    line("RESOURCE " + std::to_string(slot) + " {", 1);
    line("RESOURCE_NAME " + quoted("ShaderModel" + std::to_string(slot)), 2);
    line("ATTRIBUTE_LIGHTING_ENABLED " + quoted(boolToText(pass->getLightingEnabled())), 2);
    line("ATTRIBUTE_ALPHA_TEST_ENABLED \"TRUE\"", 2);
    line("ATTRIBUTE_USE_VERTEX_COLOR \"FALSE\"", 2);
    line("SHADER_ALPHA_TEST_REFERENCE " + realText(pass->getAlphaRejectValue() / 255.0f), 2);
    line("SHADER_ALPHA_TEST_FUNCTION " + quoted(compareFunctionToText(pass->getAlphaRejectFunction())), 2);
    line("SHADER_MATERIAL_NAME " + quoted("Material" + std::to_string(slot)), 2);
    if (materialHasTexture[slot])
    {
        line("SHADER_ACTIVE_TEXTURE_COUNT 1", 2);
        line("SHADER_TEXTURE_LAYER_LIST {", 2);
        line("TEXTURE_LAYER 0 {", 3);
        line("TEXTURE_NAME " + quoted(textureResourceName(materialNames[slot])), 4);
        line("}", 3);
        line("}", 2);
    }
    else
        line("SHADER_ACTIVE_TEXTURE_COUNT 0", 2);
    line("}", 1);
}

void IDTFSerializer::writeMaterialResources()
{
    writeListStart("MATERIAL", materialNames.size());
    for (size_t slot = 0; slot < materialNames.size(); ++slot)
        writeMaterialResource(static_cast<int>(slot), materialNames[slot]);
    writeListEnd();
}

void IDTFSerializer::writeMaterialResource(int slot, const std::string& materialName)
{
    const Pass* pass = firstPass(materialName);
    const float shininess = pass->getShininess();
    const float reflectivity = shininess <= 1.0f ? shininess : std::min(shininess * 0.0078125f, 1.0f);
    line("RESOURCE " + std::to_string(slot) + " {", 1);
    line("RESOURCE_NAME " + quoted("Material" + std::to_string(slot)), 2);
    line("MATERIAL_AMBIENT " + colourToText(pass->getAmbient()), 2);
    line("MATERIAL_DIFFUSE " + colourToText(pass->getDiffuse()), 2);
    line("MATERIAL_SPECULAR " + colourToText(pass->getSpecular()), 2);
    line("MATERIAL_EMISSIVE " + colourToText(pass->getSelfIllumination()), 2);
    line("MATERIAL_REFLECTIVITY " + realText(reflectivity), 2);
    line("MATERIAL_OPACITY " + realText(std::min(pass->getAmbient().a, pass->getDiffuse().a)), 2);
    line("}", 1);
}

void IDTFSerializer::writeTextureResources()
{
    size_t count = 0;
    for (bool textured : materialHasTexture)
        count += textured ? 1 : 0;
    writeListStart("TEXTURE", count);
    int number = 0;
    for (size_t slot = 0; slot < materialNames.size(); ++slot)
        if (materialHasTexture[slot])
            writeTextureResource(number++, materialNames[slot]);
    writeListEnd();
}

void IDTFSerializer::writeTextureResource(int number, const std::string& materialName)
{
    const Pass* pass = firstPass(materialName);
    const std::string path = convertTextureToTga(pass->getTextureUnitState(0)->getTextureName());
    line("RESOURCE " + std::to_string(number) + " {", 1);
    line("RESOURCE_NAME " + quoted(textureResourceName(materialName)), 2);
    line("TEXTURE_PATH " + quoted(path), 2);
    line("}", 1);
}

std::string IDTFSerializer::convertTextureToTga(const std::string& textureName)
{
    const QImage image(QString::fromStdString(textureName));
    if (image.isNull())
    {
        logCritical("ERROR converting image to TGA (cannot open source file)");
        return textureName;
    }
    const std::string target = "texture" + std::to_string(textureFiles.size()) + ".tga";
    if (!TgaWriter::write(image, QString::fromStdString(target)))
    {
        logCritical("ERROR converting image to TGA (cannot save tga file)");
        return textureName;
    }
    textureFiles.push_back(target);
    return target;
}

void IDTFSerializer::writeModelResources()
{
    size_t count = 0;
    for (const IdtfNode& node : nodeList)
        count += node.subMesh != -1 ? 1 : 0;
    writeListStart("MODEL", count);
    int number = 0;
    for (size_t i = 0; i < nodeList.size(); ++i)
        if (nodeList[i].subMesh != -1)
            writeModelResource(number++, static_cast<int>(i));
    writeListEnd();
}

IDTFSerializer::ModelFlags IDTFSerializer::modelFlags(int subMesh) const
{
    const SubMesh* sub = sourceMesh->getSubMesh(subMesh);
    const VertexData* data = sub->vertexData;
    ModelFlags flags;
    flags.position = !elementsOf(data, VES_POSITION).empty();
    flags.normal = !elementsOf(data, VES_NORMAL).empty();
    flags.specular = !elementsOf(data, VES_SPECULAR).empty();
    const std::vector<const VertexElement*> coordinates = elementsOf(data, VES_TEXTURE_COORDINATES);
    // Texture coordinates are written for one layer: the face list names layer 0 only, and a textured
    // material on a sub-mesh without coordinates has nothing to map with.
    flags.texture = materialUsesTexture(sub->getMaterialName()) && !coordinates.empty();
    if (flags.texture)
        flags.layerDimensions.push_back(VertexElement::getTypeCount(coordinates.front()->getType()));
    flags.diffuse = !elementsOf(data, VES_DIFFUSE).empty() && !materialUsesTexture(sub->getMaterialName()) &&
                    subMeshMaterial.at(subMesh) == -1;
    return flags;
}

void IDTFSerializer::writeModelResource(int number, int node)
{
    const int g = nodeList[node].subMesh;
    const SubMesh* sub = sourceMesh->getSubMesh(g);
    const bool lines = sub->operationType == RenderOperation::OT_LINE_LIST;
    const size_t indexCount = sub->indexData ? sub->indexData->indexCount : 0;
    const size_t primitives = indexCount / (lines ? 2 : 3);
    const size_t vertices = sub->vertexData->vertexCount;
    const ModelFlags flags = modelFlags(g);
    weldPositions(g);

    line("RESOURCE " + std::to_string(number) + " {", 1);
    line("RESOURCE_NAME " + quoted(modelResourceName(node)), 2);
    if (lines)
    {
        line("MODEL_TYPE \"LINE_SET\"", 2);
        line("LINE_SET {", 2);
        line("LINE_COUNT " + std::to_string(primitives), 3);
    }
    else
    {
        line("MODEL_TYPE \"MESH\"", 2);
        line("MESH {", 2);
        line("FACE_COUNT " + std::to_string(primitives), 3);
    }
    line("MODEL_POSITION_COUNT " + std::to_string(flags.position ? positionIndex.size() : 0), 3);
    line("MODEL_NORMAL_COUNT " + std::to_string(flags.normal ? vertices : 0), 3);
    line("MODEL_DIFFUSE_COLOR_COUNT " + std::to_string(flags.diffuse ? vertices : 0), 3);
    line("MODEL_SPECULAR_COLOR_COUNT " + std::to_string(flags.specular ? vertices : 0), 3);
    line("MODEL_TEXTURE_COORD_COUNT " + std::to_string(flags.texture ? vertices : 0), 3);
    if (!lines)
        line("MODEL_BONE_COUNT 0", 3);
    line("MODEL_SHADING_COUNT 1", 3);
    line("MODEL_SHADING_DESCRIPTION_LIST {", 3);
    line("SHADING_DESCRIPTION 0 {", 4);
    if (flags.texture)
    {
        line("TEXTURE_LAYER_COUNT " + std::to_string(flags.layerDimensions.size()), 5);
        line("TEXTURE_COORD_DIMENSION_LIST {", 5);
        for (size_t j = 0; j < flags.layerDimensions.size(); ++j)
            line("TEXTURE_LAYER " + std::to_string(j) +
                     " DIMENSION: " + std::to_string(flags.layerDimensions[j]),
                 6);
        line("}", 5);
    }
    else
        line("TEXTURE_LAYER_COUNT 0", 5);
    line("SHADER_ID 0", 5);
    line("}", 4);
    line("}", 3);

    if (flags.position)
        writeFaceIndexList(g, VES_POSITION);
    if (flags.normal)
        writeFaceIndexList(g, VES_NORMAL);
    writeShadingList(g);
    if (flags.texture)
        writeFaceTextureCoordList(g);
    if (flags.diffuse)
        writeFaceIndexList(g, VES_DIFFUSE);
    if (flags.specular)
        writeFaceIndexList(g, VES_SPECULAR);
    if (flags.position)
        writePositionList();
    if (flags.normal)
        writeVertexList(g, VES_NORMAL);
    if (flags.diffuse)
        writeVertexList(g, VES_DIFFUSE);
    if (flags.specular)
        writeVertexList(g, VES_SPECULAR);
    if (flags.texture)
        writeVertexList(g, VES_TEXTURE_COORDINATES);
    line("}", 2);
    line("}", 1);
}

void IDTFSerializer::weldPositions(int subMesh)
{
    positionIndex.clear();
    vertexPositions.clear();
    const VertexData* data = sourceMesh->getSubMesh(subMesh)->vertexData;
    for (const auto& binding : data->vertexBufferBinding->getBindings())
    {
        const VertexElement* position = nullptr;
        for (const VertexElement& element : data->vertexDeclaration->getElements())
            if (element.getSource() == binding.first && element.getSemantic() == VES_POSITION)
            {
                position = &element;
                break;
            }
        if (!position)
            continue;
        const HardwareVertexBufferSharedPtr& buffer = binding.second;
        HardwareBufferLockGuard lock(buffer, HardwareBuffer::HBL_READ_ONLY);
        const unsigned char* base = static_cast<const unsigned char*>(lock.pData);
        for (size_t v = 0; v < data->vertexCount; ++v)
        {
            const float* xyz = floatsAt(base + v * buffer->getVertexSize(), *position);
            const Vector3 key(-xyz[0], xyz[1], xyz[2]);
            auto found = positionIndex.find(key);
            if (found == positionIndex.end())
                found = positionIndex.emplace(key, static_cast<int>(positionIndex.size())).first;
            vertexPositions.push_back(found->second);
        }
    }
}

std::vector<unsigned> IDTFSerializer::readIndices(int subMesh) const
{
    std::vector<unsigned> indices;
    const IndexData* data = sourceMesh->getSubMesh(subMesh)->indexData;
    if (!data || data->indexCount == 0 || !data->indexBuffer)
        return indices;
    HardwareBufferLockGuard lock(data->indexBuffer, HardwareBuffer::HBL_READ_ONLY);
    const bool wide = data->indexBuffer->getType() == HardwareIndexBuffer::IT_32BIT;
    indices.reserve(data->indexCount);
    for (size_t i = 0; i < data->indexCount; ++i)
        indices.push_back(wide ? static_cast<const uint32*>(lock.pData)[i]
                               : static_cast<const uint16*>(lock.pData)[i]);
    return indices;
}

void IDTFSerializer::writeFaceIndexList(int subMesh, VertexElementSemantic kind)
{
    const bool lines = sourceMesh->getSubMesh(subMesh)->operationType == RenderOperation::OT_LINE_LIST;
    const char* name = nullptr;
    switch (kind)
    {
    case VES_POSITION:
        name = lines ? "LINE_POSITION_LIST" : "MESH_FACE_POSITION_LIST";
        break;
    case VES_NORMAL:
        name = lines ? "LINE_NORMAL_LIST" : "MESH_FACE_NORMAL_LIST";
        break;
    case VES_DIFFUSE:
        name = lines ? "LINE_DIFFUSE_COLOR_LIST" : "MESH_FACE_DIFFUSE_COLOR_LIST";
        break;
    default:
        name = lines ? "LINE_SPECULAR_COLOR_LIST" : "MESH_FACE_SPECULAR_COLOR_LIST";
        break;
    }
    const std::vector<unsigned> indices = readIndices(subMesh);
    const size_t corners = lines ? 2 : 3;
    const size_t primitives = indices.size() / corners;
    auto number = [&](unsigned index)
    {
        if (kind != VES_POSITION)
            return std::to_string(index);
        return std::to_string(index < vertexPositions.size() ? vertexPositions[index] : 0);
    };
    line(std::string(name) + " {", 3);
    for (size_t p = 0; p < primitives; ++p)
    {
        const unsigned* primitive = &indices[p * corners];
        if (lines)
            line(number(primitive[0]) + " " + number(primitive[1]), 4);
        else
            line(number(primitive[2]) + " " + number(primitive[1]) + " " + number(primitive[0]), 4);
    }
    line("}", 3);
}

void IDTFSerializer::writeShadingList(int subMesh)
{
    const SubMesh* sub = sourceMesh->getSubMesh(subMesh);
    const bool lines = sub->operationType == RenderOperation::OT_LINE_LIST;
    const size_t indexCount = sub->indexData ? sub->indexData->indexCount : 0;
    line(lines ? "LINE_SHADING_LIST {" : "MESH_FACE_SHADING_LIST {", 3);
    for (size_t p = 0; p < indexCount / (lines ? 2 : 3); ++p)
        line("0", 4);
    line("}", 3);
}

void IDTFSerializer::writeFaceTextureCoordList(int subMesh)
{
    const bool lines = sourceMesh->getSubMesh(subMesh)->operationType == RenderOperation::OT_LINE_LIST;
    const std::vector<unsigned> indices = readIndices(subMesh);
    const size_t corners = lines ? 2 : 3;
    line(lines ? "LINE_TEXTURE_COORD_LIST {" : "MESH_FACE_TEXTURE_COORD_LIST {", 3);
    for (size_t p = 0; p < indices.size() / corners; ++p)
    {
        const unsigned* primitive = &indices[p * corners];
        line((lines ? "LINE " : "FACE ") + std::to_string(p) + " {", 4);
        const std::string coordinates =
            lines ? std::to_string(primitive[0]) + " " + std::to_string(primitive[1])
                  : std::to_string(primitive[2]) + " " + std::to_string(primitive[1]) + " " +
                        std::to_string(primitive[0]);
        line("TEXTURE_LAYER 0 TEX_COORD: " + coordinates, 4);
        line("}", 4);
    }
    line("}", 3);
}

void IDTFSerializer::writePositionList()
{
    std::vector<const Vector3*> ordered(positionIndex.size());
    for (const auto& entry : positionIndex)
        ordered[entry.second] = &entry.first;
    line("MODEL_POSITION_LIST {", 3);
    for (const Vector3* position : ordered)
        line(positionText(position->x) + " " + positionText(position->y) + " " + positionText(position->z),
             4);
    line("}", 3);
}

void IDTFSerializer::writeVertexList(int subMesh, VertexElementSemantic kind)
{
    const VertexData* data = sourceMesh->getSubMesh(subMesh)->vertexData;
    const char* name = kind == VES_NORMAL     ? "MODEL_NORMAL_LIST {"
                       : kind == VES_DIFFUSE  ? "MODEL_DIFFUSE_COLOR_LIST {"
                       : kind == VES_SPECULAR ? "MODEL_SPECULAR_COLOR_LIST {"
                                              : "MODEL_TEXTURE_COORD_LIST {";
    line(name, 3);
    std::vector<const VertexElement*> elements = elementsOf(data, kind);
    if (kind == VES_TEXTURE_COORDINATES && elements.size() > 1)
        elements.resize(1);
    for (const auto& binding : data->vertexBufferBinding->getBindings())
    {
        std::vector<const VertexElement*> own;
        for (const VertexElement* element : elements)
            if (element->getSource() == binding.first)
                own.push_back(element);
        if (own.empty())
            continue;
        const HardwareVertexBufferSharedPtr& buffer = binding.second;
        HardwareBufferLockGuard lock(buffer, HardwareBuffer::HBL_READ_ONLY);
        const unsigned char* base = static_cast<const unsigned char*>(lock.pData);
        for (size_t v = 0; v < data->vertexCount; ++v)
        {
            const unsigned char* vertex = base + v * buffer->getVertexSize();
            for (const VertexElement* element : own)
            {
                if (kind == VES_NORMAL)
                {
                    const float* n = floatsAt(vertex, *element);
                    line(realText(-n[0]) + " " + realText(n[1]) + " " + realText(n[2]), 4);
                }
                else if (kind == VES_DIFFUSE || kind == VES_SPECULAR)
                {
                    uint32 packed;
                    std::memcpy(&packed, vertex + element->getOffset(), sizeof packed);
                    const ColourValue colour(((packed >> 16) & 0xFF) / 255.0f,
                                             ((packed >> 8) & 0xFF) / 255.0f, (packed & 0xFF) / 255.0f,
                                             ((packed >> 24) & 0xFF) / 255.0f);
                    line(colourToText(colour), 4);
                }
                else
                {
                    float uvw[3] = {0, 0, 0};
                    const float* values = floatsAt(vertex, *element);
                    switch (element->getType())
                    {
                    case VET_FLOAT3:
                        uvw[2] = values[2];
                        [[fallthrough]];
                    case VET_FLOAT2:
                        uvw[1] = values[1];
                        [[fallthrough]];
                    case VET_FLOAT1:
                        uvw[0] = values[0];
                        break;
                    default:
                        break;
                    }
                    line(realText(uvw[0]) + " " + realText(uvw[1]) + " " + realText(uvw[2]) + " 0", 4);
                }
            }
        }
    }
    line("}", 3);
}

void IDTFSerializer::writeShadingModifiers()
{
    for (size_t i = 0; i < nodeList.size(); ++i)
    {
        const int g = nodeList[i].subMesh;
        if (g != -1 && subMeshMaterial.count(g) && subMeshMaterial.at(g) != -1)
            writeShadingModifier(static_cast<int>(i));
    }
}

void IDTFSerializer::writeShadingModifier(int node)
{
    line("", 0);
    line("MODIFIER \"SHADING\" {", 0);
    line("MODIFIER_NAME " + quoted(stripQuotes(nodeList[node].nodeName)), 1);
    line("PARAMETERS {", 1);
    line("SHADER_LIST_COUNT 1", 2);
    line("SHADING_GROUP {", 2);
    line("SHADER_LIST 0 {", 3);
    line("SHADER_COUNT 1", 4);
    line("SHADER_NAME_LIST {", 4);
    line("SHADER 0 NAME: " + quoted(subMeshShaderName(nodeList[node].subMesh)), 5);
    line("}", 4);
    line("}", 3);
    line("}", 2);
    line("}", 1);
    line("}", 0);
}
} // namespace Ogre
