#include "renderwindow/views/SceneExporter.h"

#include "renderwindow/scene/ExactBoardMeshes.h"
#include "renderwindow/scene/Object.h"
#include "renderwindow/scene/Project.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreHardwareBufferManager.h>
#include <OGRE/OgreLight.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreMaterialSerializer.h>
#include <OGRE/OgreMesh.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgreMeshSerializer.h>
#include <OGRE/OgrePass.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreSubEntity.h>
#include <OGRE/OgreSubMesh.h>
#include <OGRE/OgreTechnique.h>
#include <OGRE/OgreTextureUnitState.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>

namespace
{
const char* const kCombinedMesh = "System/SuperMesh";
const char* const kSkippedMaterial = "StretchPlaneTransparentMaterial";

std::string fixed4(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.4f", value);
    return buffer;
}

// Ogre frees the sub-meshes, vertex data and edge lists only of a mesh it loaded: a mesh filled by
// hand has them freed here, then leaves the mesh manager.
struct ManualMeshGuard
{
    Ogre::MeshPtr mesh;
    ~ManualMeshGuard()
    {
        // The edge lists go first: each removal of a sub-mesh would otherwise build them again from the
        // sub-meshes still there, which costs time growing with the square of their count.
        mesh->freeEdgeList();
        while (mesh->getNumSubMeshes() > 0)
            mesh->destroySubMesh(mesh->getNumSubMeshes() - 1);
        delete mesh->sharedVertexData;
        mesh->sharedVertexData = nullptr;
        Ogre::MeshManager::getSingleton().remove(mesh);
    }
};

// One entity's part of the export: its sub-meshes, or the room's.
struct Source
{
    Ogre::Entity* entity = nullptr;
    Object* object = nullptr;
    std::vector<unsigned> subEntities;
    bool room = false;
};

// Copies vertex data into world coordinates: positions by the transform, normals, binormals and
// tangents turned; v of the texture coordinates negated, a second buffer filled black.
Ogre::VertexData* worldCopy(const Ogre::VertexData* source, const Ogre::Affine3& transform,
                            const Ogre::Quaternion& rotation, Ogre::AxisAlignedBox& box)
{
    Ogre::VertexData* copy = source->clone(true);
    const Ogre::VertexDeclaration* declaration = copy->vertexDeclaration;
    Ogre::VertexBufferBinding* binding = copy->vertexBufferBinding;
    std::map<unsigned short, unsigned char*> locked;
    for (const auto& [index, buffer] : binding->getBindings())
        locked[index] = static_cast<unsigned char*>(buffer->lock(Ogre::HardwareBuffer::HBL_NORMAL));
    for (const Ogre::VertexElement& element : declaration->getElements())
    {
        const Ogre::HardwareVertexBufferSharedPtr& buffer = binding->getBuffer(element.getSource());
        const size_t stride = buffer->getVertexSize();
        unsigned char* base = locked[element.getSource()];
        for (size_t v = 0; v < copy->vertexCount; ++v)
        {
            float* f = nullptr;
            unsigned char* vertex = base + (copy->vertexStart + v) * stride;
            switch (element.getSemantic())
            {
            case Ogre::VES_POSITION:
            {
                element.baseVertexPointerToElement(vertex, &f);
                const Ogre::Vector3 p = transform * Ogre::Vector3(f[0], f[1], f[2]);
                f[0] = p.x, f[1] = p.y, f[2] = p.z;
                box.merge(p);
                break;
            }
            case Ogre::VES_NORMAL:
            case Ogre::VES_BINORMAL:
            case Ogre::VES_TANGENT:
            {
                element.baseVertexPointerToElement(vertex, &f);
                const Ogre::Vector3 n = (rotation * Ogre::Vector3(f[0], f[1], f[2])).normalisedCopy();
                f[0] = n.x, f[1] = n.y, f[2] = n.z;
                break;
            }
            case Ogre::VES_TEXTURE_COORDINATES:
                if (Ogre::VertexElement::getTypeCount(element.getType()) >= 2 &&
                    Ogre::VertexElement::getBaseType(element.getType()) == Ogre::VET_FLOAT1)
                {
                    element.baseVertexPointerToElement(vertex, &f);
                    f[1] = -f[1];
                }
                break;
            default:
                break;
            }
        }
    }
    if (binding->getBufferCount() > 1 && binding->isBufferBound(1))
    {
        const Ogre::HardwareVertexBufferSharedPtr& second = binding->getBuffer(1);
        const Ogre::uint32 black = Ogre::VertexElement::convertColourValue(
            Ogre::ColourValue::Black, Ogre::VertexElement::getBestColourVertexElementType());
        auto* values = reinterpret_cast<Ogre::uint32*>(locked[1]);
        for (size_t v = 0; v < second->getSizeInBytes() / sizeof(Ogre::uint32); ++v)
            values[v] = black;
    }
    for (const auto& [index, buffer] : binding->getBindings())
        buffer->unlock();
    return copy;
}

bool writeText(const QString& path, const std::string& text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text.data(), qint64(text.size()));
    return file.commit();
}
} // namespace

SceneExporter::SceneExporter(Ogre::SceneManager* sceneManager, const Ogre::Camera* camera)
    : m_sceneManager(sceneManager), m_camera(camera)
{
}

std::string SceneExporter::configValue(const std::string& name)
{
    std::string value = name;
    for (char& c : value)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = ' ';
    return value;
}

bool SceneExporter::exportScene(const std::map<std::string, std::string>& textures,
                                const std::map<int, std::string>& objectNames, const std::string& folder)
{
    const QDir dir(QString::fromStdString(folder));
    const QString meshPath = dir.filePath(QStringLiteral("out.mesh"));
    const QString materialPath = dir.filePath(QStringLiteral("out.material"));
    const QString configPath = dir.filePath(QStringLiteral("out.cfg"));
    if (!m_sceneManager)
        return false;
    // The export gets the exact hole circles and profile arcs, not the views' coarser ones.
    const ExactBoardMeshes exact(m_sceneManager);

    // Sources in the scene manager's order; the room comes last.
    std::vector<Source> sources;
    Source room;
    room.room = true;
    bool wallsVisible = true;
    const Ogre::SceneManager::MovableObjectMap& entities = m_sceneManager->getMovableObjects("Entity");
    for (const auto& [name, movable] : entities)
    {
        auto* entity = static_cast<Ogre::Entity*>(movable);
        Object* object = Object::fromMovable(entity);
        if (!entity->isVisible() || !entity->isInScene() || !object)
            continue;
        const ObjectKind kind = object->getObjectKind();
        if (kind == ObjectKind::None || kind == ObjectKind::Hardware)
            continue;
        if (kind == ObjectKind::Project)
        {
            // The room entity (not the outline of the wall tops): the floor first, then the walls the
            // view draws, by their index in the room.
            const auto* project = dynamic_cast<const Project*>(object);
            if (project && entity->getMesh() == project->getRoomMesh())
            {
                room.entity = entity;
                room.object = object;
                room.subEntities.clear();
                for (const auto& part : project->getRoomParts())
                    if (part.first == Project::FloorPart || project->isRoomPartDrawn(part.first))
                        room.subEntities.push_back(unsigned(part.first));
                wallsVisible = project->isWallsVisible();
            }
            continue;
        }
        Source source{entity, object, {}, false};
        for (unsigned i = 0; i < entity->getNumSubEntities(); ++i)
            source.subEntities.push_back(i);
        sources.push_back(source);
    }
    if (room.entity && !room.subEntities.empty())
    {
        if (!wallsVisible)
            room.subEntities.resize(1);
        sources.push_back(room);
    }

    Ogre::MeshManager& meshes = Ogre::MeshManager::getSingleton();
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    if (Ogre::MeshPtr old =
            meshes.getByName(kCombinedMesh, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME))
        meshes.remove(old);
    Ogre::MeshPtr combined =
        meshes.createManual(kCombinedMesh, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    const ManualMeshGuard combinedGuard{combined};

    std::map<std::string, std::string> exportNames;
    std::vector<Ogre::MaterialPtr> copies;
    Ogre::MaterialSerializer serializer;
    std::vector<std::string> meshNames;
    std::vector<const Object*> meshParents;
    std::vector<const Object*> meshObjects;
    std::vector<std::vector<unsigned>> relations;
    Ogre::AxisAlignedBox sceneBox;
    // What the camera frames: the design, not the whole floor of its room.
    Ogre::AxisAlignedBox designBox;

    for (const Source& source : sources)
    {
        const Ogre::MeshPtr& mesh = source.entity->getMesh();
        const Ogre::Affine3 transform = source.room || !source.entity->getParentSceneNode()
                                            ? Ogre::Affine3::IDENTITY
                                            : source.entity->getParentSceneNode()->_getFullTransform();
        const Ogre::Quaternion rotation =
            source.room || !source.entity->getParentSceneNode()
                ? Ogre::Quaternion::IDENTITY
                : source.entity->getParentSceneNode()->_getDerivedOrientation().UnitInverse().UnitInverse();
        Ogre::AxisAlignedBox entityBox;
        std::vector<unsigned> made;
        bool hasGeometry = false;
        for (size_t k = 0; k < source.subEntities.size(); ++k)
        {
            const unsigned index = source.subEntities[k];
            const Ogre::SubMesh* sub = mesh->getSubMesh(index);
            std::string subName;
            if (source.room)
                subName = "Wall_" + std::to_string(index);
            else
                for (const auto& [alias, aliasIndex] : mesh->getSubMeshNameMap())
                    if (aliasIndex == index)
                        subName = alias;
            if (sub->operationType != Ogre::RenderOperation::OT_TRIANGLE_LIST || !sub->indexData ||
                sub->indexData->indexCount == 0)
                continue;
            if (!source.room)
                hasGeometry = true;
            const Ogre::MaterialPtr& material = source.entity->getSubEntity(index)->getMaterial();
            if (material && material->getName() == kSkippedMaterial)
                continue;
            Ogre::SubMesh* target =
                subName.empty() ? combined->createSubMesh() : combined->createSubMesh(subName);
            made.push_back(combined->getNumSubMeshes() - 1u);
            target->useSharedVertices = sub->useSharedVertices;
            target->operationType = sub->operationType;
            delete target->indexData;
            target->indexData = sub->indexData->clone(true);
            if (!sub->useSharedVertices && sub->vertexData)
                target->vertexData = worldCopy(sub->vertexData, transform, rotation, entityBox);
            if (material)
            {
                auto known = exportNames.find(material->getName());
                if (known == exportNames.end())
                {
                    const std::string exportName = "Material_" + std::to_string(exportNames.size());
                    if (Ogre::MaterialPtr stale = materials.getByName(exportName))
                        materials.remove(stale);
                    Ogre::MaterialPtr copy = material->clone(exportName);
                    for (Ogre::Technique* technique : copy->getTechniques())
                        for (Ogre::Pass* pass : technique->getPasses())
                            for (Ogre::TextureUnitState* unit : pass->getTextureUnitStates())
                            {
                                auto mapped = textures.find(unit->getTextureName());
                                if (mapped != textures.end())
                                    unit->setTextureName(mapped->second, Ogre::TEX_TYPE_2D);
                            }
                    serializer.queueForExport(copy, false, true);
                    copies.push_back(copy);
                    known = exportNames.emplace(material->getName(), exportName).first;
                }
                target->setMaterialName(known->second);
            }
        }
        if (source.room)
        {
            meshNames.emplace_back("Walls and floor");
            meshParents.push_back(nullptr);
            meshObjects.push_back(nullptr);
        }
        else if (hasGeometry)
        {
            auto named = objectNames.find(source.object->getId());
            meshNames.push_back(named != objectNames.end() ? named->second : source.entity->getName());
            meshParents.push_back(source.object->getParent());
            meshObjects.push_back(source.object);
        }
        if (!made.empty())
            relations.push_back(made);
        if (mesh->sharedVertexData && !combined->sharedVertexData)
            combined->sharedVertexData = mesh->sharedVertexData->clone(true);
        sceneBox.merge(entityBox);
        if (!source.room)
            designBox.merge(entityBox);
    }

    bool written = true;
    if (combined->getNumSubMeshes() > 0)
    {
        combined->_setBounds(sceneBox, true);
        combined->buildEdgeList();
        try
        {
            Ogre::MeshSerializer().exportMesh(combined.get(), meshPath.toStdString());
            serializer.exportQueued(materialPath.toStdString());
        }
        catch (const Ogre::Exception&)
        {
            written = false;
        }

        std::string cfg = "[Camera]\n";
        const Ogre::AxisAlignedBox& framed = designBox.isFinite() ? designBox : sceneBox;
        const Ogre::Vector3 centre = framed.isFinite() ? framed.getCenter() : Ogre::Vector3::ZERO;
        const Ogre::Vector3 size = framed.isFinite() ? framed.getSize() : Ogre::Vector3::ZERO;
        cfg += "TargetX=" + fixed4(centre.x) + "\nTargetY=" + fixed4(centre.y) +
               "\nTargetZ=" + fixed4(centre.z) + "\n";
        cfg += "CamVectorX=0\nCamVectorY=0\nCamVectorZ=-1\n";
        cfg += "Orbit=" + fixed4(2.0 * std::max({size.x, size.y, size.z})) + "\n";
        cfg += "Roll=3.1415\n";
        cfg += "FOV=" + fixed4(m_camera ? m_camera->getFOVy().valueRadians() : Ogre::Math::PI / 4.0f) + "\n";
        cfg += "[Lights]\n";
        Ogre::Vector3 direction = Ogre::Vector3::NEGATIVE_UNIT_Z;
        Ogre::ColourValue diffuse = Ogre::ColourValue::White, specular = Ogre::ColourValue::Black;
        if (m_sceneManager->hasLight("MainLight"))
        {
            const Ogre::Light* light = m_sceneManager->getLight("MainLight");
            direction = light->getDerivedDirection();
            diffuse = light->getDiffuseColour();
            specular = light->getSpecularColour();
        }
        cfg += "DirX=" + fixed4(direction.x) + "\nDirY=" + fixed4(direction.y) +
               "\nDirZ=" + fixed4(direction.z) + "\n";
        cfg += "DirDiffuseRGBA=" + std::to_string(diffuse.getAsRGBA()) + "\n";
        cfg += "DirSpecularRGBA=" + std::to_string(specular.getAsRGBA()) + "\n";
        cfg += "AmbientRGBA=" + std::to_string(m_sceneManager->getAmbientLight().getAsRGBA()) + "\n";
        cfg += "[Hierarchy]\n";
        cfg += "MeshCount=" + std::to_string(meshNames.size()) + "\n";
        for (size_t i = 0; i < meshNames.size(); ++i)
        {
            int parent = -1;
            for (size_t j = 0; j < meshObjects.size(); ++j)
                if (meshParents[i] && meshObjects[j] == meshParents[i])
                    parent = int(j);
            cfg += "MeshName=" + configValue(meshNames[i]) + "\n";
            cfg += "MeshParent=" + std::to_string(parent) + "\n";
        }
        for (const std::vector<unsigned>& relation : relations)
        {
            cfg += "relation=";
            for (unsigned index : relation)
                cfg += std::to_string(index) + " ";
            cfg += "\n";
        }
        written = writeText(configPath, cfg) && written;
    }
    else
    {
        QFile::remove(meshPath);
        QFile::remove(materialPath);
        QFile::remove(configPath);
    }
    // The copies and the combined mesh (through its guard) are this export's alone; the next export
    // makes them again.
    for (const Ogre::MaterialPtr& copy : copies)
        materials.remove(copy);
    return written;
}
