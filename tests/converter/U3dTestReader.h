// A U3D reader for the tests, written from the format's description and sharing no code with the
// writer: it walks the blocks, decodes the arithmetic-coded data and gathers what a viewer would show.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace convertertest
{
struct U3dNode
{
    uint32_t blockType = 0;
    std::string name;
    std::vector<std::string> parents;
    std::string resource;
    std::vector<std::string> shaders; // from a shading modifier in the node's chain
};

struct U3dMesh
{
    std::string name;
    uint32_t faceCount = 0, positionCount = 0, normalCount = 0, diffuseCount = 0, texCoordCount = 0;
    std::vector<std::array<float, 3>> positions;
    std::vector<std::array<uint32_t, 3>> facePositions;
    std::vector<uint32_t> faceShading;
};

struct U3dShader
{
    std::string name;
    std::string material;
    std::vector<std::string> textures;
};

struct U3dTexture
{
    std::string name;
    uint32_t width = 0, height = 0;
    std::vector<uint8_t> image; // the continuation's bytes
};

struct U3dContent
{
    std::vector<U3dNode> nodes;
    std::vector<U3dMesh> meshes;
    std::vector<U3dShader> shaders;
    std::vector<std::string> materials;
    std::vector<std::string> lights;
    std::vector<U3dTexture> textures;
};

// Throws std::runtime_error for anything that is not a well-formed U3D file of the blocks we write.
U3dContent readU3d(const std::vector<uint8_t>& bytes);
} // namespace convertertest
