#include "U3dWriter.h"

#include "TgaReader.h"
#include "U3dBitStream.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace u3d
{
namespace
{
enum ChainType : uint32_t
{
    chainNode = 0,
    chainModelResource = 1,
    chainTextureResource = 2,
};

enum ModelVisibility : uint32_t
{
    visibleFrontAndBack = 3,
};

const uint32_t shaderLighting = 1;
const uint32_t shaderAlphaTest = 2;
const uint32_t shaderVertexColour = 4;

const uint32_t blendAlpha = 0x606;
const uint32_t materialAllAttributes = 0x3F;
const uint32_t shadingAllPrimitives = 0x0F;
const uint32_t meshExcludeNormals = 1;
const uint32_t shadingDiffuseColours = 1;
const uint32_t shadingSpecularColours = 2;
const uint32_t characterEncodingUtf8 = 106;
const uint8_t imageRgba = 0x0F;
const uint8_t compressionPng = 2;
const uint8_t channelsRgba = 0x0F;
const qint64 maximumImageFileSize = qint64(1) << 30;

void appendBlock(std::vector<uint8_t>& out, uint32_t type, const std::vector<uint8_t>& data)
{
    U3dBitStream header;
    header.writeU32(type);
    header.writeU32(static_cast<uint32_t>(data.size()));
    header.writeU32(0); // no meta data
    const std::vector<uint8_t> head = header.finish();
    out.insert(out.end(), head.begin(), head.end());
    out.insert(out.end(), data.begin(), data.end());
    while (out.size() % 4 != 0)
        out.push_back(0);
}

std::vector<uint8_t> block(uint32_t type, const std::vector<uint8_t>& data)
{
    std::vector<uint8_t> out;
    appendBlock(out, type, data);
    return out;
}

std::vector<uint8_t> chain(const std::string& name, ChainType type,
                           const std::vector<std::vector<uint8_t>>& blocks)
{
    U3dBitStream data;
    data.writeString(name);
    data.writeU32(type);
    data.writeU32(0); // no bounds
    data.alignTo4();
    data.writeU32(static_cast<uint32_t>(blocks.size()));
    for (const std::vector<uint8_t>& nested : blocks)
        data.writeBytes(nested);
    return block(blockModifierChain, data.finish());
}

const Matrix identity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

void writeParents(U3dBitStream& data, const Node& node)
{
    data.writeU32(static_cast<uint32_t>(node.parents.size()));
    for (const Parent& parent : node.parents)
    {
        data.writeString(parent.name);
        for (float value : parent.transform)
            data.writeF32(value);
    }
}

std::vector<uint8_t> nodeBlock(const Node& node)
{
    U3dBitStream data;
    data.writeString(node.name);
    writeParents(data, node);
    switch (node.type)
    {
    case NodeType::Group:
        return block(blockGroupNode, data.finish());
    case NodeType::Model:
        data.writeString(node.resource);
        data.writeU32(visibleFrontAndBack);
        return block(blockModelNode, data.finish());
    case NodeType::Light:
        data.writeString(node.resource);
        return block(blockLightNode, data.finish());
    }
    return {};
}

std::vector<uint8_t> shadingBlock(const Node& node)
{
    U3dBitStream data;
    data.writeString(node.name);
    data.writeU32(1); // after the node in its chain
    data.writeU32(shadingAllPrimitives);
    data.writeU32(static_cast<uint32_t>(node.shaderLists.size()));
    for (const std::vector<std::string>& list : node.shaderLists)
    {
        data.writeU32(static_cast<uint32_t>(list.size()));
        for (const std::string& shader : list)
            data.writeString(shader);
    }
    return block(blockShadingModifier, data.finish());
}

std::vector<uint8_t> lightBlock(const Light& light)
{
    U3dBitStream data;
    data.writeString(light.name);
    data.writeU32(1); // enabled
    data.writeU8(static_cast<uint8_t>(light.type));
    for (float value : light.colour)
        data.writeF32(value);
    for (float value : light.attenuation)
        data.writeF32(value);
    data.writeF32(light.spotAngle);
    data.writeF32(light.intensity);
    return block(blockLightResource, data.finish());
}

std::vector<uint8_t> shaderBlock(const Shader& shader)
{
    U3dBitStream data;
    data.writeString(shader.name);
    data.writeU32((shader.lighting ? shaderLighting : 0u) | (shader.alphaTest ? shaderAlphaTest : 0u) |
                  (shader.vertexColour ? shaderVertexColour : 0u));
    data.writeF32(shader.alphaReference);
    data.writeU32(shader.alphaFunction);
    data.writeU32(blendAlpha);
    data.writeU32(1); // render pass 0
    data.writeU32((1u << shader.textures.size()) - 1);
    data.writeU32(0); // no alpha texture channels
    data.writeString(shader.material);
    for (const std::string& texture : shader.textures)
    {
        data.writeString(texture);
        data.writeF32(1.0f); // intensity
        data.writeU8(0);     // multiply
        data.writeU8(0);     // blend constant
        data.writeF32(1.0f);
        data.writeU8(0); // texture coordinates of the mesh
        for (float value : identity)
            data.writeF32(value);
        for (float value : identity)
            data.writeF32(value);
        data.writeU8(3); // repeat in both directions
    }
    return block(blockLitTextureShader, data.finish());
}

std::vector<uint8_t> materialBlock(const Material& material)
{
    U3dBitStream data;
    data.writeString(material.name);
    data.writeU32(materialAllAttributes);
    for (const std::array<float, 3>* colour :
         {&material.ambient, &material.diffuse, &material.specular, &material.emissive})
        for (float value : *colour)
            data.writeF32(value);
    data.writeF32(material.reflectivity);
    data.writeF32(material.opacity);
    return block(blockMaterialResource, data.finish());
}

QImage loadImage(const Texture& texture, const std::string& folder, std::vector<std::string>& warnings)
{
    const QString path = QDir(QString::fromStdString(folder)).filePath(QString::fromStdString(texture.path));
    QImage image;
    // Only image files: a device or a folder named as a texture is not read.
    const QFileInfo file(path);
    if (file.isFile() && file.size() < maximumImageFileSize)
    {
        image = TgaReader::read(path);
        if (image.isNull())
            image.load(path);
    }
    if (image.isNull())
    {
        warnings.push_back("texture " + texture.name + ": cannot read " + texture.path);
        image = QImage(1, 1, QImage::Format_ARGB32);
        image.fill(Qt::white);
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

std::vector<uint8_t> pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

std::vector<uint8_t> textureDeclaration(const Texture& texture, const QImage& image, size_t byteCount)
{
    U3dBitStream data;
    data.writeString(texture.name);
    data.writeU32(static_cast<uint32_t>(image.height()));
    data.writeU32(static_cast<uint32_t>(image.width()));
    data.writeU8(imageRgba);
    data.writeU32(1); // one continuation image
    data.writeU8(compressionPng);
    data.writeU8(channelsRgba);
    data.writeU16(0); // the image follows in a continuation block
    data.writeU32(static_cast<uint32_t>(byteCount));
    return block(blockTextureDeclaration, data.finish());
}

std::vector<uint8_t> textureContinuation(const Texture& texture, const std::vector<uint8_t>& png)
{
    U3dBitStream data;
    data.writeString(texture.name);
    data.writeU32(0);
    data.writeBytes(png);
    return block(blockTextureContinuation, data.finish());
}

bool hasNormals(const Mesh& mesh)
{
    return !mesh.normals.empty();
}

uint32_t shadingAttributes(const Mesh& mesh)
{
    return (mesh.diffuseColours.empty() ? 0u : shadingDiffuseColours) |
           (mesh.specularColours.empty() ? 0u : shadingSpecularColours);
}

std::vector<uint8_t> meshDeclaration(const Mesh& mesh)
{
    U3dBitStream data;
    data.writeString(mesh.name);
    data.writeU32(0); // chain index
    data.writeU32(hasNormals(mesh) ? 0u : meshExcludeNormals);
    data.writeU32(static_cast<uint32_t>(mesh.faces.size()));
    data.writeU32(static_cast<uint32_t>(mesh.positions.size()));
    data.writeU32(static_cast<uint32_t>(mesh.normals.size()));
    data.writeU32(static_cast<uint32_t>(mesh.diffuseColours.size()));
    data.writeU32(static_cast<uint32_t>(mesh.specularColours.size()));
    data.writeU32(static_cast<uint32_t>(mesh.textureCoords.size()));
    data.writeU32(static_cast<uint32_t>(mesh.shadings.size()));
    for (const ShadingDescription& shading : mesh.shadings)
    {
        data.writeU32(shadingAttributes(mesh));
        data.writeU32(static_cast<uint32_t>(shading.layerDimensions.size()));
        for (unsigned dimension : shading.layerDimensions)
            data.writeU32(dimension);
        data.writeU32(shading.shaderId);
    }
    // The whole mesh is in its base mesh: the minimum resolution is the full one.
    data.writeU32(static_cast<uint32_t>(mesh.positions.size()));
    data.writeU32(static_cast<uint32_t>(mesh.positions.size()));
    for (int i = 0; i < 3; ++i)
        data.writeU32(1000); // position, normal and texture coordinate quality
    for (int i = 0; i < 5; ++i)
        data.writeF32(1.0f); // inverse quantisation, unused without progressive blocks
    data.writeF32(0.9f);     // normal crease
    data.writeF32(0.5f);     // normal update
    data.writeF32(0.985f);   // normal tolerance
    data.writeU32(0);        // no bones
    return block(blockMeshDeclaration, data.finish());
}

std::vector<uint8_t> baseMesh(const Mesh& mesh)
{
    U3dBitStream data;
    data.writeString(mesh.name);
    data.writeU32(0); // chain index
    data.writeU32(static_cast<uint32_t>(mesh.faces.size()));
    data.writeU32(static_cast<uint32_t>(mesh.positions.size()));
    data.writeU32(static_cast<uint32_t>(mesh.normals.size()));
    data.writeU32(static_cast<uint32_t>(mesh.diffuseColours.size()));
    data.writeU32(static_cast<uint32_t>(mesh.specularColours.size()));
    data.writeU32(static_cast<uint32_t>(mesh.textureCoords.size()));
    for (const auto& position : mesh.positions)
        for (float value : position)
            data.writeF32(value);
    for (const auto& normal : mesh.normals)
        for (float value : normal)
            data.writeF32(value);
    for (const auto& colour : mesh.diffuseColours)
        for (float value : colour)
            data.writeF32(value);
    for (const auto& colour : mesh.specularColours)
        for (float value : colour)
            data.writeF32(value);
    for (const auto& coordinate : mesh.textureCoords)
        for (float value : coordinate)
            data.writeF32(value);

    const uint32_t positions = contextStaticFull + static_cast<uint32_t>(mesh.positions.size());
    const uint32_t normals = contextStaticFull + static_cast<uint32_t>(mesh.normals.size());
    const uint32_t diffuse = contextStaticFull + static_cast<uint32_t>(mesh.diffuseColours.size());
    const uint32_t specular = contextStaticFull + static_cast<uint32_t>(mesh.specularColours.size());
    const uint32_t coordinates = contextStaticFull + static_cast<uint32_t>(mesh.textureCoords.size());
    for (const Face& face : mesh.faces)
    {
        data.writeCompressedU32(contextBaseShadingId, face.shading);
        for (const Corner& corner : face.corners)
        {
            data.writeCompressedU32(positions, corner.position);
            if (hasNormals(mesh))
                data.writeCompressedU32(normals, corner.normal);
            if (!mesh.diffuseColours.empty())
                data.writeCompressedU32(diffuse, corner.diffuse);
            if (!mesh.specularColours.empty())
                data.writeCompressedU32(specular, corner.specular);
            for (unsigned coordinate : corner.textureCoords)
                data.writeCompressedU32(coordinates, coordinate);
        }
    }
    return block(blockBaseMesh, data.finish());
}

std::vector<uint8_t> fileHeader(uint32_t declarationSize, uint64_t fileSize)
{
    U3dBitStream data;
    data.writeU16(0); // major version
    data.writeU16(0); // minor version
    data.writeU32(0); // base profile
    data.writeU32(declarationSize);
    data.writeU64(fileSize);
    data.writeU32(characterEncodingUtf8);
    return block(blockFileHeader, data.finish());
}
} // namespace

std::vector<uint8_t> U3dWriter::write(const Scene& scene, const std::string& textureFolder,
                                      std::vector<std::string>& warnings)
{
    std::vector<uint8_t> declarations;
    std::vector<uint8_t> continuations;
    const auto append = [](std::vector<uint8_t>& out, const std::vector<uint8_t>& bytes)
    { out.insert(out.end(), bytes.begin(), bytes.end()); };

    for (const Node& node : scene.nodes)
    {
        std::vector<std::vector<uint8_t>> blocks{nodeBlock(node)};
        if (node.hasShading)
            blocks.push_back(shadingBlock(node));
        append(declarations, chain(node.name, chainNode, blocks));
    }
    for (const Light& light : scene.lights)
        append(declarations, lightBlock(light));
    for (const Shader& shader : scene.shaders)
        append(declarations, shaderBlock(shader));
    for (const Material& material : scene.materials)
        append(declarations, materialBlock(material));
    for (const Texture& texture : scene.textures)
    {
        const QImage image = loadImage(texture, textureFolder, warnings);
        const std::vector<uint8_t> png = pngBytes(image);
        append(declarations,
               chain(texture.name, chainTextureResource, {textureDeclaration(texture, image, png.size())}));
        append(continuations, textureContinuation(texture, png));
    }
    for (const Mesh& mesh : scene.meshes)
    {
        append(declarations, chain(mesh.name, chainModelResource, {meshDeclaration(mesh)}));
        append(continuations, baseMesh(mesh));
    }

    const size_t headerSize = fileHeader(0, 0).size();
    const uint32_t declarationSize = static_cast<uint32_t>(headerSize + declarations.size());
    std::vector<uint8_t> file = fileHeader(declarationSize, declarationSize + continuations.size());
    append(file, declarations);
    append(file, continuations);
    return file;
}
} // namespace u3d
