// Writes a scene read from IDTF as a U3D file: the file header, the declaration blocks (nodes with
// their shading in node modifier chains, lights, shaders, materials, textures and CLOD meshes in
// their resource chains) and the continuation blocks (each mesh whole in its base mesh, the images).
#pragma once

#include "IdtfScene.h"

#include <cstdint>
#include <string>
#include <vector>

namespace u3d
{
// Block types of the format.
enum BlockType : uint32_t
{
    blockFileHeader = 0x00443355,
    blockModifierChain = 0xFFFFFF14,
    blockGroupNode = 0xFFFFFF21,
    blockModelNode = 0xFFFFFF22,
    blockLightNode = 0xFFFFFF23,
    blockMeshDeclaration = 0xFFFFFF31,
    blockBaseMesh = 0xFFFFFF3B,
    blockShadingModifier = 0xFFFFFF45,
    blockLightResource = 0xFFFFFF51,
    blockLitTextureShader = 0xFFFFFF53,
    blockMaterialResource = 0xFFFFFF54,
    blockTextureDeclaration = 0xFFFFFF55,
    blockTextureContinuation = 0xFFFFFF5C,
};

class U3dWriter
{
  public:
    // Texture paths that are not absolute resolve against textureFolder. A texture that cannot be read
    // is written as a one-pixel white image and noted in warnings.
    static std::vector<uint8_t> write(const Scene& scene, const std::string& textureFolder,
                                      std::vector<std::string>& warnings);
};
} // namespace u3d
