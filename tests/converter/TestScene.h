// Builds small Ogre meshes and materials for the converter tests, and writes a scene export
// (out.mesh, out.material, out.cfg and a texture) into a folder the way the desktop program does.
#pragma once

#include <OGRE/OgreMesh.h>

#include <QString>

#include <array>
#include <string>
#include <vector>

namespace convertertest
{
struct TestVertex
{
    std::array<float, 3> position{};
    std::array<float, 3> normal{0, 0, 1};
    std::array<float, 2> uv{};
    Ogre::uint32 colour = 0;
};

struct TestSubMesh
{
    std::vector<TestVertex> vertices;
    std::vector<Ogre::uint32> indices;
    std::string material;
    bool lines = false;
    bool wideIndices = false;
    bool withNormals = true;
    bool withUv = false;
    bool withColour = false;
};

// A mesh of the given sub-meshes, each with vertex data of its own (one of the same name goes first).
Ogre::MeshPtr buildMesh(const std::string& name, const std::vector<TestSubMesh>& subMeshes);
// Frees a built mesh's sub-meshes and vertex data, which Ogre frees only for a mesh it loaded itself,
// and takes it out of the mesh manager.
void releaseMesh(Ogre::MeshPtr& mesh);

// A material with one pass; a non-empty texture gives the pass one texture unit.
void defineMaterial(const std::string& name, const std::string& texture = std::string(),
                    const Ogre::ColourValue& diffuse = Ogre::ColourValue::White, float shininess = 0);

// An axis-aligned box of 24 vertices and 12 triangles.
TestSubMesh box(std::array<float, 3> low, std::array<float, 3> high, const std::string& material);

// The scene of the end-to-end tests: a cabinet (textured box) with a door (glass) and a shelf made of
// two boards. Writes out.mesh, out.material, out.cfg and wood.png into folder.
void writeSceneExport(const QString& folder);
} // namespace convertertest
