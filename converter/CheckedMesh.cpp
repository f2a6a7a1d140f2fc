#include "CheckedMesh.h"

#include "MeshFileCheck.h"

#include <OGRE/OgreDataStream.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgreMeshSerializer.h>
#include <OGRE/OgreSubMesh.h>

namespace meshcheck
{
CheckedMesh::~CheckedMesh()
{
    release();
}

std::string CheckedMesh::read(const unsigned char* data, std::size_t size, const std::string& name,
                              Ogre::MeshSerializer& serializer)
{
    release();
    const std::string fault = checkMesh(data, size);
    if (!fault.empty())
        return fault;
    // The engine reads the very bytes that were checked, in place.
    Ogre::DataStreamPtr stream(
        new Ogre::MemoryDataStream(name, const_cast<unsigned char*>(data), size, false, true));
    m_mesh = Ogre::MeshManager::getSingleton().createManual(name, Ogre::RGN_DEFAULT);
    serializer.importMesh(stream, m_mesh.get());
    stream->close();
    return std::string();
}

void CheckedMesh::release()
{
    if (!m_mesh)
        return;
    // The edge lists go first: each removal of a sub-mesh would otherwise build them again from the
    // sub-meshes still there, which costs time growing with the square of their count.
    m_mesh->freeEdgeList();
    while (m_mesh->getNumSubMeshes() > 0)
        m_mesh->destroySubMesh(m_mesh->getNumSubMeshes() - 1);
    delete m_mesh->sharedVertexData;
    m_mesh->sharedVertexData = nullptr;
    if (Ogre::MeshManager* meshes = Ogre::MeshManager::getSingletonPtr())
        meshes->remove(m_mesh);
    m_mesh.reset();
}
} // namespace meshcheck
