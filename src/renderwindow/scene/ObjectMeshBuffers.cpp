// Manual meshes of scene objects: created on first use with the object's node and entity; buffers
// reused while large enough, so rebuilds of an unchanged object allocate nothing. Buffers keep a
// shadow copy: picking, snapping, export and the board batches read the meshes back.
#include "renderwindow/scene/Object.h"

#include "renderwindow/engine/OgreEngine.h"

#include <OGRE/Ogre.h>

namespace
{
constexpr uint32_t Max16BitVertices = 65536;

void ensureResourceGroup(const std::string& group)
{
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    if (!groups.resourceGroupExists(group))
        groups.createResourceGroup(group);
}

void declarePlain(Ogre::VertexDeclaration* decl, bool positionsOnly)
{
    decl->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    if (positionsOnly)
        return;
    decl->addElement(0, 12, Ogre::VET_FLOAT3, Ogre::VES_NORMAL);
    decl->addElement(0, 24, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES, 0);
}

Ogre::SubMesh* createSubMesh(const Ogre::MeshPtr& mesh, Ogre::RenderOperation::OperationType type,
                             bool positionsOnly, bool coloured)
{
    Ogre::SubMesh* sub = mesh->createSubMesh();
    sub->useSharedVertices = false;
    sub->operationType = type;
    sub->vertexData = new Ogre::VertexData();
    sub->vertexData->vertexStart = 0;
    sub->vertexData->vertexCount = 0;
    declarePlain(sub->vertexData->vertexDeclaration, positionsOnly);
    if (coloured)
        sub->vertexData->vertexDeclaration->addElement(
            1, 0, Ogre::VertexElement::getBestColourVertexElementType(), Ogre::VES_DIFFUSE);
    sub->indexData->indexStart = 0;
    sub->indexData->indexCount = 0;
    return sub;
}

Ogre::HardwareVertexBufferSharedPtr vertexBufferAt(Ogre::VertexData* data, unsigned short source,
                                                   uint32_t vertexCount)
{
    Ogre::VertexBufferBinding* binding = data->vertexBufferBinding;
    if (binding->isBufferBound(source) && binding->getBuffer(source)->getNumVertices() >= vertexCount)
        return binding->getBuffer(source);
    auto buffer = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
        data->vertexDeclaration->getVertexSize(source), std::max<uint32_t>(vertexCount, 1),
        Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY_DISCARDABLE, true);
    binding->setBinding(source, buffer);
    return buffer;
}

Ogre::HardwareIndexBufferSharedPtr indexBufferFor(Ogre::IndexData* data, uint32_t vertexCount,
                                                  uint32_t indexCount)
{
    // 16-bit indices reach 65536 vertices; a larger sub-mesh needs 32-bit ones.
    const auto type = vertexCount > Max16BitVertices ? Ogre::HardwareIndexBuffer::IT_32BIT
                                                     : Ogre::HardwareIndexBuffer::IT_16BIT;
    if (!data->indexBuffer || data->indexBuffer->getNumIndexes() < indexCount ||
        data->indexBuffer->getType() != type)
        data->indexBuffer = Ogre::HardwareBufferManager::getSingleton().createIndexBuffer(
            type, std::max<uint32_t>(indexCount, 1),
            Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY_DISCARDABLE, true);
    data->indexCount = indexCount;
    return data->indexBuffer;
}

Ogre::MeshPtr createMesh(const std::string& name, const std::string& group)
{
    ensureResourceGroup(group);
    return Ogre::MeshManager::getSingleton().createManual(name, group);
}
} // namespace

Ogre::Entity* Object::createEntity(const Ogre::MeshPtr& mesh, Ogre::SceneNode*& node,
                                   Ogre::SceneNode* parentNode, uint32_t queryFlags)
{
    Ogre::SceneManager* scene = OgreEngine::getInstance()->getSceneManager();
    if (!node)
        node = (parentNode ? parentNode : scene->getRootSceneNode())->createChildSceneNode();
    Ogre::Entity* entity = scene->createEntity(mesh->getName(), mesh);
    entity->setQueryFlags(queryFlags);
    bindMovable(entity, this);
    node->attachObject(entity);
    return entity;
}

void Object::prepareMeshBuffers(uint16_t subMesh, uint32_t vertexCount, uint32_t indexCount,
                                Ogre::HardwareVertexBufferSharedPtr& vertexBuffer,
                                Ogre::HardwareIndexBufferSharedPtr& indexBuffer, Ogre::SceneNode*& node,
                                Ogre::Entity*& entity, Ogre::MeshPtr& mesh, Ogre::SceneNode* parentNode,
                                int subMeshCount, int nameSuffix, bool positionsOnly,
                                Ogre::RenderOperation::OperationType operationType)
{
    if (!mesh)
    {
        mesh = createMesh(meshName(nameSuffix), getTypeName());
        for (int s = 0; s < subMeshCount; ++s)
            createSubMesh(mesh, operationType, positionsOnly, false);
        entity = createEntity(mesh, node, parentNode,
                              operationType == Ogre::RenderOperation::OT_TRIANGLE_LIST
                                  ? objectKindBits(getObjectKind())
                                  : LineQueryFlags);
    }
    Ogre::SubMesh* sub = mesh->getSubMesh(subMesh);
    vertexBuffer = vertexBufferAt(sub->vertexData, 0, vertexCount);
    sub->vertexData->vertexCount = vertexCount;
    indexBuffer = indexBufferFor(sub->indexData, vertexCount, indexCount);
}

void Object::prepareColouredMeshBuffers(uint16_t subMesh, uint32_t vertexCount, uint32_t indexCount,
                                        Ogre::HardwareVertexBufferSharedPtr& vertexBuffer,
                                        Ogre::HardwareVertexBufferSharedPtr& colourBuffer,
                                        Ogre::HardwareIndexBufferSharedPtr& indexBuffer,
                                        Ogre::SceneNode*& node, Ogre::Entity*& entity, Ogre::MeshPtr& mesh,
                                        Ogre::SceneNode* parentNode, int subMeshCount, int nameSuffix)
{
    if (!mesh)
    {
        mesh = createMesh(meshName(nameSuffix), getTypeName());
        for (int s = 0; s < subMeshCount; ++s)
            createSubMesh(mesh, Ogre::RenderOperation::OT_TRIANGLE_LIST, false, true);
        entity = createEntity(mesh, node, parentNode, objectKindBits(getObjectKind()));
    }
    prepareColouredSubMesh(subMesh, vertexCount, indexCount, mesh, vertexBuffer, colourBuffer, indexBuffer);
}

void Object::addColouredSubMesh(const Ogre::MeshPtr& mesh)
{
    createSubMesh(mesh, Ogre::RenderOperation::OT_TRIANGLE_LIST, false, true);
}

void Object::prepareColouredMesh(Ogre::SceneNode*& node, Ogre::Entity*& entity, Ogre::MeshPtr& mesh,
                                 Ogre::SceneNode* parentNode, int nameSuffix)
{
    if (!mesh)
    {
        mesh = createMesh(meshName(nameSuffix), getTypeName());
        createSubMesh(mesh, Ogre::RenderOperation::OT_TRIANGLE_LIST, false, true);
        entity = createEntity(mesh, node, parentNode, objectKindBits(getObjectKind()));
        return;
    }
    for (unsigned short s = 0; s < mesh->getNumSubMeshes(); ++s)
    {
        Ogre::SubMesh* sub = mesh->getSubMesh(s);
        sub->vertexData->vertexCount = 0;
        sub->indexData->indexCount = 0;
    }
}

void Object::prepareColouredSubMesh(uint16_t subMesh, uint32_t vertexCount, uint32_t indexCount,
                                    const Ogre::MeshPtr& mesh,
                                    Ogre::HardwareVertexBufferSharedPtr& vertexBuffer,
                                    Ogre::HardwareVertexBufferSharedPtr& colourBuffer,
                                    Ogre::HardwareIndexBufferSharedPtr& indexBuffer)
{
    while (mesh->getNumSubMeshes() <= subMesh)
        addColouredSubMesh(mesh);
    Ogre::SubMesh* sub = mesh->getSubMesh(subMesh);
    vertexBuffer = vertexBufferAt(sub->vertexData, 0, vertexCount);
    colourBuffer = vertexBufferAt(sub->vertexData, 1, vertexCount);
    sub->vertexData->vertexCount = vertexCount;
    indexBuffer = indexBufferFor(sub->indexData, vertexCount, indexCount);
}
