// Box meshes with per-face vertex colours, kept in shadow buffers so picking can read them back.
#include "renderwindow/scene/SceneMesh.h"

#include <OGRE/Ogre.h>

#include <vector>

namespace
{
struct Vertex
{
    float position[3];
    float normal[3];
    Ogre::uint32 colour;
};
} // namespace

Ogre::MeshPtr SceneMesh::createBox(const std::string& name, const Ogre::Vector3& size, int firstAxis,
                                   const std::string& material)
{
    const Ogre::String& group = Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME;
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual(name, group);
    Ogre::SubMesh* sub = mesh->createSubMesh();
    sub->useSharedVertices = false;
    sub->operationType = Ogre::RenderOperation::OT_TRIANGLE_LIST;
    sub->vertexData = new Ogre::VertexData();
    sub->vertexData->vertexStart = 0;
    sub->vertexData->vertexCount = 6 * VerticesPerFace;

    Ogre::VertexDeclaration* decl = sub->vertexData->vertexDeclaration;
    size_t offset = 0;
    offset += decl->addElement(0, offset, Ogre::VET_FLOAT3, Ogre::VES_POSITION).getSize();
    offset += decl->addElement(0, offset, Ogre::VET_FLOAT3, Ogre::VES_NORMAL).getSize();
    const Ogre::VertexElementType colourType = Ogre::VertexElement::getBestColourVertexElementType();
    decl->addElement(0, offset, colourType, Ogre::VES_DIFFUSE);
    const Ogre::uint32 white = Ogre::VertexElement::convertColourValue(Ogre::ColourValue::White, colourType);

    std::vector<Vertex> vertices;
    std::vector<Ogre::uint16> indices;
    const int axes[3] = {firstAxis % 3, (firstAxis + 1) % 3, (firstAxis + 2) % 3};
    for (int a : axes)
    {
        const int u = (a + 1) % 3;
        const int v = (a + 2) % 3;
        for (int side = 0; side < 2; ++side)
        {
            // Corners counter-clockwise seen from outside the box.
            static const int maxSide[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            static const int minSide[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            const auto& corners = side == 1 ? maxSide : minSide;
            const auto base = static_cast<Ogre::uint16>(vertices.size());
            for (const auto& c : corners)
            {
                Vertex vertex{};
                vertex.position[a] = side == 1 ? size[a] : 0.0f;
                vertex.position[u] = c[0] ? size[u] : 0.0f;
                vertex.position[v] = c[1] ? size[v] : 0.0f;
                vertex.normal[a] = side == 1 ? 1.0f : -1.0f;
                vertex.colour = white;
                vertices.push_back(vertex);
            }
            for (Ogre::uint16 i : {0, 1, 2, 0, 2, 3})
                indices.push_back(static_cast<Ogre::uint16>(base + i));
        }
    }

    Ogre::HardwareVertexBufferSharedPtr vbuf = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
        decl->getVertexSize(0), vertices.size(), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
    vbuf->writeData(0, vbuf->getSizeInBytes(), vertices.data(), true);
    sub->vertexData->vertexBufferBinding->setBinding(0, vbuf);

    Ogre::HardwareIndexBufferSharedPtr ibuf = Ogre::HardwareBufferManager::getSingleton().createIndexBuffer(
        Ogre::HardwareIndexBuffer::IT_16BIT, indices.size(), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY,
        true);
    ibuf->writeData(0, ibuf->getSizeInBytes(), indices.data(), true);
    sub->indexData->indexBuffer = ibuf;
    sub->indexData->indexStart = 0;
    sub->indexData->indexCount = indices.size();
    sub->setMaterialName(material, group);

    mesh->_setBounds(Ogre::AxisAlignedBox(Ogre::Vector3::ZERO, size));
    mesh->_setBoundingSphereRadius(size.length() / 2.0f);
    mesh->load();
    return mesh;
}

void SceneMesh::setVertexColours(const Ogre::MeshPtr& mesh, size_t first, size_t count,
                                 const Ogre::ColourValue& colour)
{
    if (!mesh)
        return;
    for (unsigned short s = 0; s < mesh->getNumSubMeshes(); ++s)
    {
        Ogre::SubMesh* sub = mesh->getSubMesh(s);
        Ogre::VertexData* data = sub->useSharedVertices ? mesh->sharedVertexData : sub->vertexData;
        if (!data)
            continue;
        const Ogre::VertexElement* element =
            data->vertexDeclaration->findElementBySemantic(Ogre::VES_DIFFUSE);
        if (!element || first >= data->vertexCount)
            continue;
        const Ogre::uint32 value = Ogre::VertexElement::convertColourValue(colour, element->getType());
        Ogre::HardwareVertexBufferSharedPtr buffer =
            data->vertexBufferBinding->getBuffer(element->getSource());
        Ogre::HardwareBufferLockGuard lock(buffer, Ogre::HardwareBuffer::HBL_NORMAL);
        auto* base = static_cast<unsigned char*>(lock.pData);
        const size_t last = std::min(first + count, data->vertexCount);
        for (size_t v = first; v < last; ++v)
        {
            Ogre::uint32* target = nullptr;
            element->baseVertexPointerToElement(base + v * buffer->getVertexSize(), &target);
            *target = value;
        }
    }
}

void SceneMesh::destroy(const std::string& name)
{
    if (Ogre::MeshManager::getSingletonPtr())
        Ogre::MeshManager::getSingleton().remove(name,
                                                 Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
}
