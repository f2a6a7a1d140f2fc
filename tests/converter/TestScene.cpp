#include "TestScene.h"

#include "HeadlessOgre.h"

#include <OGRE/Ogre.h>
#include <OGRE/OgreMaterialSerializer.h>
#include <OGRE/OgreMeshSerializer.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include <cstring>

namespace convertertest
{
void releaseMesh(Ogre::MeshPtr& mesh)
{
    if (!mesh)
        return;
    // Edge lists first: each sub-mesh removal would build them again.
    mesh->freeEdgeList();
    while (mesh->getNumSubMeshes() > 0)
        mesh->destroySubMesh(mesh->getNumSubMeshes() - 1);
    delete mesh->sharedVertexData;
    mesh->sharedVertexData = nullptr;
    Ogre::MeshManager::getSingleton().remove(mesh);
    mesh.reset();
}

Ogre::MeshPtr buildMesh(const std::string& name, const std::vector<TestSubMesh>& subMeshes)
{
    ensureHeadlessOgre();
    Ogre::MeshManager& meshes = Ogre::MeshManager::getSingleton();
    if (Ogre::MeshPtr old = meshes.getByName(name, Ogre::RGN_DEFAULT))
        releaseMesh(old);
    Ogre::MeshPtr mesh = meshes.createManual(name, Ogre::RGN_DEFAULT);
    Ogre::AxisAlignedBox bounds;
    for (const TestSubMesh& source : subMeshes)
    {
        Ogre::SubMesh* sub = mesh->createSubMesh();
        sub->useSharedVertices = false;
        sub->operationType =
            source.lines ? Ogre::RenderOperation::OT_LINE_LIST : Ogre::RenderOperation::OT_TRIANGLE_LIST;
        sub->setMaterialName(source.material);
        sub->vertexData = new Ogre::VertexData();
        sub->vertexData->vertexCount = source.vertices.size();
        Ogre::VertexDeclaration* declaration = sub->vertexData->vertexDeclaration;
        size_t offset = 0;
        declaration->addElement(0, offset, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
        offset += 12;
        if (source.withNormals)
        {
            declaration->addElement(0, offset, Ogre::VET_FLOAT3, Ogre::VES_NORMAL);
            offset += 12;
        }
        if (source.withColour)
        {
            declaration->addElement(0, offset, Ogre::VET_COLOUR_ARGB, Ogre::VES_DIFFUSE);
            offset += 4;
        }
        if (source.withUv)
        {
            declaration->addElement(0, offset, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES);
            offset += 8;
        }
        Ogre::HardwareVertexBufferSharedPtr buffer =
            Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(offset, source.vertices.size(),
                                                                           Ogre::HardwareBuffer::HBU_STATIC);
        std::vector<unsigned char> bytes(offset * source.vertices.size());
        for (size_t v = 0; v < source.vertices.size(); ++v)
        {
            unsigned char* at = bytes.data() + v * offset;
            const TestVertex& vertex = source.vertices[v];
            std::memcpy(at, vertex.position.data(), 12);
            at += 12;
            if (source.withNormals)
            {
                std::memcpy(at, vertex.normal.data(), 12);
                at += 12;
            }
            if (source.withColour)
            {
                std::memcpy(at, &vertex.colour, 4);
                at += 4;
            }
            if (source.withUv)
                std::memcpy(at, vertex.uv.data(), 8);
            bounds.merge(Ogre::Vector3(vertex.position[0], vertex.position[1], vertex.position[2]));
        }
        if (!bytes.empty())
            buffer->writeData(0, bytes.size(), bytes.data());
        sub->vertexData->vertexBufferBinding->setBinding(0, buffer);

        sub->indexData->indexCount = source.indices.size();
        if (!source.indices.empty())
        {
            const auto type = source.wideIndices ? Ogre::HardwareIndexBuffer::IT_32BIT
                                                 : Ogre::HardwareIndexBuffer::IT_16BIT;
            sub->indexData->indexBuffer = Ogre::HardwareBufferManager::getSingleton().createIndexBuffer(
                type, source.indices.size(), Ogre::HardwareBuffer::HBU_STATIC);
            if (source.wideIndices)
                sub->indexData->indexBuffer->writeData(0, source.indices.size() * 4, source.indices.data());
            else
            {
                std::vector<Ogre::uint16> narrow(source.indices.begin(), source.indices.end());
                sub->indexData->indexBuffer->writeData(0, narrow.size() * 2, narrow.data());
            }
        }
    }
    if (bounds.isNull())
        bounds.setExtents(Ogre::Vector3::ZERO, Ogre::Vector3::ZERO);
    mesh->_setBounds(bounds);
    mesh->_setBoundingSphereRadius(bounds.getHalfSize().length());
    mesh->load();
    return mesh;
}

void defineMaterial(const std::string& name, const std::string& texture, const Ogre::ColourValue& diffuse,
                    float shininess)
{
    ensureHeadlessOgre();
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    if (materials.resourceExists(name, Ogre::RGN_DEFAULT))
        materials.remove(name, Ogre::RGN_DEFAULT);
    Ogre::MaterialPtr material = materials.create(name, Ogre::RGN_DEFAULT);
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    pass->setDiffuse(diffuse);
    pass->setShininess(shininess);
    if (!texture.empty())
        pass->createTextureUnitState()->setTextureName(texture);
}

TestSubMesh box(std::array<float, 3> low, std::array<float, 3> high, const std::string& material)
{
    TestSubMesh sub;
    sub.material = material;
    sub.withUv = true;
    const float x[2] = {low[0], high[0]}, y[2] = {low[1], high[1]}, z[2] = {low[2], high[2]};
    // Each side: a fixed axis and value, four corners in order.
    for (int axis = 0; axis < 3; ++axis)
        for (int side = 0; side < 2; ++side)
        {
            const Ogre::uint32 first = static_cast<Ogre::uint32>(sub.vertices.size());
            for (int corner = 0; corner < 4; ++corner)
            {
                const int a = corner == 1 || corner == 2, b = corner >= 2;
                int pick[3];
                pick[axis] = side;
                pick[(axis + 1) % 3] = a;
                pick[(axis + 2) % 3] = b;
                TestVertex vertex;
                vertex.position = {x[pick[0]], y[pick[1]], z[pick[2]]};
                vertex.normal = {0, 0, 0};
                vertex.normal[axis] = side ? 1.0f : -1.0f;
                vertex.uv = {static_cast<float>(a), static_cast<float>(b)};
                sub.vertices.push_back(vertex);
            }
            sub.indices.insert(sub.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
    return sub;
}

void writeSceneExport(const QString& folder)
{
    QImage wood(8, 4, QImage::Format_ARGB32);
    wood.fill(QColor(160, 110, 60));
    wood.save(QDir(folder).filePath("wood.png"));

    defineMaterial("Material_0", "wood.png", Ogre::ColourValue(0.8f, 0.6f, 0.4f, 1.0f), 64);
    defineMaterial("Material_1", std::string(), Ogre::ColourValue(0.7f, 0.9f, 1.0f, 0.4f), 300);
    std::vector<TestSubMesh> subs;
    subs.push_back(box({0, 0, 0}, {600, 720, 560}, "Material_0"));
    TestSubMesh door = box({0, 0, 560}, {600, 720, 578}, "Material_1");
    door.withUv = false;
    door.wideIndices = true;
    subs.push_back(door);
    subs.push_back(box({18, 300, 0}, {582, 318, 540}, "Material_0"));
    subs.push_back(box({18, 500, 0}, {582, 518, 540}, "Material_0"));
    Ogre::MeshPtr mesh = buildMesh("System/SuperMesh", subs);

    Ogre::MeshSerializer().exportMesh(mesh.get(), QDir(folder).filePath("out.mesh").toStdString());
    Ogre::MaterialSerializer materials;
    for (const char* name : {"Material_0", "Material_1"})
        materials.queueForExport(Ogre::MaterialManager::getSingleton().getByName(name, Ogre::RGN_DEFAULT),
                                 false, true);
    materials.exportQueued(QDir(folder).filePath("out.material").toStdString());
    releaseMesh(mesh);

    QFile cfg(QDir(folder).filePath("out.cfg"));
    cfg.open(QIODevice::WriteOnly | QIODevice::Truncate);
    cfg.write("[Camera]\nTargetX=300.0000\nTargetY=360.0000\nTargetZ=289.0000\nCamVectorX=0\nCamVectorY=0\n"
              "CamVectorZ=-1\nOrbit=1440.0000\nRoll=3.1415\nFOV=0.7854\n"
              "[Lights]\nDirX=0.5000\nDirY=-1.0000\nDirZ=-0.3000\nDirDiffuseRGBA=4294967295\n"
              "DirSpecularRGBA=2155905279\nAmbientRGBA=1077952767\n"
              "[Hierarchy]\nMeshCount=3\nMeshName=Cabinet\nMeshParent=-1\nMeshName=Door\nMeshParent=0\n"
              "MeshName=Shelf\nMeshParent=0\nrelation=0 \nrelation=1 \nrelation=2 3 \n");
}
} // namespace convertertest
