// Quorrel's mesh reading: the bytes checked first (MeshFileCheck), then read by the engine's serializer
// into a mesh of the default resource group. Ogre frees the sub-meshes, vertex data and edge lists only
// of a mesh it loaded itself: this one frees them when it goes, and the mesh leaves the mesh manager.
#pragma once

#include <OGRE/OgreMesh.h>

#include <cstddef>
#include <string>

namespace Ogre
{
class MeshSerializer;
}

namespace meshcheck
{
class CheckedMesh
{
  public:
    CheckedMesh() = default;
    ~CheckedMesh();
    CheckedMesh(const CheckedMesh&) = delete;
    CheckedMesh& operator=(const CheckedMesh&) = delete;

    // Checks the bytes and has the serializer read them into a mesh of the given name. Empty when read;
    // otherwise what is wrong with the bytes, and nothing was read or made.
    std::string read(const unsigned char* data, std::size_t size, const std::string& name,
                     Ogre::MeshSerializer& serializer);

    Ogre::Mesh* get() const { return m_mesh.get(); }

  private:
    void release();

    Ogre::MeshPtr m_mesh;
};
} // namespace meshcheck
