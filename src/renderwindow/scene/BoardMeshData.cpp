#include "renderwindow/scene/BoardMeshData.h"

#include "renderwindow/scene/Object.h"

#include <OGRE/Ogre.h>

void BoardMeshData::addVertex(const Ogre::Vector3& p, const Ogre::Vector3& n, const Ogre::Vector2& uv)
{
    vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
    colours.push_back(white);
}

void BoardMeshData::addTriangle(int a, int b, int c)
{
    indices.insert(indices.end(), {uint32_t(a), uint32_t(b), uint32_t(c)});
}

void BoardMeshData::addQuad(int b)
{
    addTriangle(b, b + 1, b + 2);
    addTriangle(b, b + 2, b + 3);
}

void BoardMeshData::clear()
{
    vertices.clear();
    colours.clear();
    indices.clear();
}

void BoardMeshData::appendScratch(const std::vector<float>& v, const std::vector<uint32_t>& c,
                                  const std::vector<uint16_t>& i, int vertexCount, int indexCount)
{
    const auto base = uint32_t(colours.size());
    vertices.insert(vertices.end(), v.begin(), v.begin() + std::ptrdiff_t(vertexCount) * 8);
    colours.insert(colours.end(), c.begin(), c.begin() + vertexCount);
    for (int k = 0; k < indexCount; ++k)
        indices.push_back(base + i[std::size_t(k)]);
}

void BoardMeshData::upload(const Ogre::MeshPtr& mesh, uint16_t index, const std::string& name,
                           const std::string& material) const
{
    Ogre::HardwareVertexBufferSharedPtr vertexBuffer, colourBuffer;
    Ogre::HardwareIndexBufferSharedPtr indexBuffer;
    Object::prepareColouredSubMesh(index, uint32_t(vertexCount()), uint32_t(indexCount()), mesh, vertexBuffer,
                                   colourBuffer, indexBuffer);
    if (!vertices.empty())
    {
        vertexBuffer->writeData(0, vertices.size() * sizeof(float), vertices.data(), true);
        colourBuffer->writeData(0, colours.size() * sizeof(uint32_t), colours.data(), true);
    }
    if (!indices.empty())
    {
        if (indexBuffer->getType() == Ogre::HardwareIndexBuffer::IT_32BIT)
            indexBuffer->writeData(0, indices.size() * sizeof(uint32_t), indices.data(), true);
        else
        {
            const std::vector<uint16_t> narrow(indices.begin(), indices.end());
            indexBuffer->writeData(0, narrow.size() * sizeof(uint16_t), narrow.data(), true);
        }
    }
    Ogre::SubMesh* sub = mesh->getSubMesh(index);
    mesh->nameSubMesh(name, index);
    sub->setMaterialName(material, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
}
