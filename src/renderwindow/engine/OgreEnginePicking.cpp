// Exact picking on the triangles of the scene's meshes, the scene object under a ray, and the
// mesh vertex nearest to a ray.
#include "renderwindow/engine/OgreEngine.h"

#include "renderwindow/engine/ISceneObject.h"

#include <OGRE/Ogre.h>

#include <algorithm>

namespace
{
// Answers picks by testing a ray against mesh triangles or vertices in world coordinates.
// pickEntityByRay narrows the scene with Ogre's ray query, reads each candidate through
// extractMeshGeometry and keeps the nearest triangle; findSubMeshOfIndex then traces the hit back
// to its sub-mesh, which works because both walk the sub-meshes in the same order.
// pickNearestVertex goes through the scene's entities itself, without the query, and measures with
// distanceToRay. Geometry is read anew from the hardware buffers for each pick; nothing is cached.
void worldTransform(const Ogre::Entity* entity, Ogre::Vector3& position, Ogre::Quaternion& orientation,
                    Ogre::Vector3& scale)
{
    const Ogre::Node* node = entity->getParentNode();
    if (!node)
    {
        position = Ogre::Vector3::ZERO;
        orientation = Ogre::Quaternion::IDENTITY;
        scale = Ogre::Vector3::UNIT_SCALE;
        return;
    }
    position = node->_getDerivedPosition();
    orientation = node->_getDerivedOrientation();
    scale = node->_getDerivedScale();
}
} // namespace

// Joins the sub-meshes into one vertex list and one index list, with indices shifted to match. The
// first loop only counts, so the lists can be sized once; the second fills them. Vertices shared
// by several sub-meshes are counted and copied once.
void OgreEngine::extractMeshGeometry(const Ogre::MeshPtr& mesh, size_t& vertexCount,
                                     std::vector<Ogre::Vector3>& vertices, size_t& indexCount,
                                     std::vector<Ogre::uint32>& indices, const Ogre::Vector3& position,
                                     const Ogre::Quaternion& orientation, const Ogre::Vector3& scale)
{
    vertexCount = 0;
    indexCount = 0;
    bool sharedCounted = false;
    for (unsigned short i = 0; i < mesh->getNumSubMeshes(); ++i)
    {
        const Ogre::SubMesh* subMesh = mesh->getSubMesh(i);
        if (subMesh->useSharedVertices)
        {
            if (!sharedCounted && mesh->sharedVertexData)
            {
                vertexCount += mesh->sharedVertexData->vertexCount;
                sharedCounted = true;
            }
        }
        else if (subMesh->vertexData)
        {
            vertexCount += subMesh->vertexData->vertexCount;
        }
        if (subMesh->indexData)
            indexCount += subMesh->indexData->indexCount;
    }

    vertices.assign(vertexCount, Ogre::Vector3::ZERO);
    indices.assign(indexCount, 0);

    size_t currentOffset = 0;
    // Example: sub-meshes 0 and 2 use 8 shared vertices and sub-mesh 1 has 4 of its own. The
    // shared block lies at 0 to 7 and the own one at 8 to 11, so index 2 of sub-mesh 1 becomes 10,
    // while sub-mesh 2 goes back to offset 0.
    size_t sharedOffset = 0;
    size_t nextOffset = 0;
    size_t indexOffset = 0;
    bool sharedAdded = false;
    for (unsigned short i = 0; i < mesh->getNumSubMeshes(); ++i)
    {
        const Ogre::SubMesh* subMesh = mesh->getSubMesh(i);
        const Ogre::VertexData* vertexData =
            subMesh->useSharedVertices ? mesh->sharedVertexData : subMesh->vertexData;

        if (vertexData && (!subMesh->useSharedVertices || !sharedAdded))
        {
            if (subMesh->useSharedVertices)
            {
                sharedAdded = true;
                sharedOffset = currentOffset;
            }
            const Ogre::VertexElement* element =
                vertexData->vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION);
            if (element)
            {
                Ogre::HardwareVertexBufferSharedPtr buffer =
                    vertexData->vertexBufferBinding->getBuffer(element->getSource());
                Ogre::HardwareBufferLockGuard lock(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
                auto* base = static_cast<unsigned char*>(lock.pData) +
                             vertexData->vertexStart * buffer->getVertexSize();
                for (size_t j = 0; j < vertexData->vertexCount; ++j, base += buffer->getVertexSize())
                {
                    float* p = nullptr;
                    element->baseVertexPointerToElement(base, &p);
                    const Ogre::Vector3 local(p[0], p[1], p[2]);
                    // The order is scale, rotate, move; any other would give wrong places for a
                    // turned or scaled node.
                    vertices[currentOffset + j] = orientation * (local * scale) + position;
                }
            }
            // Counted even if no position element was found: the vertices stay at zero, but the
            // offsets of later sub-meshes still fit.
            nextOffset += vertexData->vertexCount;
        }

        if (subMesh->indexData && subMesh->indexData->indexCount > 0 && subMesh->indexData->indexBuffer)
        {
            const Ogre::IndexData* indexData = subMesh->indexData;
            Ogre::HardwareIndexBufferSharedPtr buffer = indexData->indexBuffer;
            const bool use32 = buffer->getType() == Ogre::HardwareIndexBuffer::IT_32BIT;
            // A sub-mesh with shared vertices needs the place where the shared block was first
            // copied, which may lie well before the current offset.
            const size_t offset = subMesh->useSharedVertices ? sharedOffset : currentOffset;
            Ogre::HardwareBufferLockGuard lock(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
            if (use32)
            {
                const auto* source = static_cast<const Ogre::uint32*>(lock.pData) + indexData->indexStart;
                for (size_t k = 0; k < indexData->indexCount; ++k)
                    indices[indexOffset++] = source[k] + static_cast<Ogre::uint32>(offset);
            }
            else
            {
                const auto* source = static_cast<const Ogre::uint16*>(lock.pData) + indexData->indexStart;
                for (size_t k = 0; k < indexData->indexCount; ++k)
                    indices[indexOffset++] =
                        static_cast<Ogre::uint32>(source[k]) + static_cast<Ogre::uint32>(offset);
            }
        }
        // Moves on only after the indices are copied, because they still need the start of this
        // sub-mesh's own vertices.
        currentOffset = nextOffset;
    }
}

// Turns a position in the joined index list into a sub-mesh and a position inside it. With 36 and
// 12 indices, position 38 lies in sub-mesh 1 at 2. Past the end it returns false and leaves the
// outputs alone.
bool OgreEngine::findSubMeshOfIndex(const Ogre::MeshPtr& mesh, size_t position, int& positionInSubMesh,
                                    int& subMesh)
{
    size_t start = 0;
    for (unsigned short i = 0; i < mesh->getNumSubMeshes(); ++i)
    {
        const Ogre::IndexData* indexData = mesh->getSubMesh(i)->indexData;
        const size_t count = indexData ? indexData->indexCount : 0;
        if (position < start + count)
        {
            positionInSubMesh = static_cast<int>(position - start);
            subMesh = i;
            return true;
        }
        start += count;
    }
    return false;
}

// The optional outputs are written only on a hit. The triangle output is the position of the
// triangle's last index within its sub-mesh, not a triangle number: the second triangle gives 5,
// and 5 / 3 = 1 is its number counted from 0.
Ogre::Entity* OgreEngine::pickEntityByRay(const Ogre::Ray& ray, Ogre::uint32 mask, Ogre::Vector3* hitPoint,
                                          std::string* materialName, int* triangle, int* subMesh)
{
    if (!m_rayQuery)
        return nullptr;
    // Bounds of nodes moved or made since the last frame are brought up to date first.
    m_sceneManager->getRootSceneNode()->_update(true, false);
    m_rayQuery->setQueryMask(mask);
    m_rayQuery->setRay(ray);
    m_rayQuery->setSortByDistance(true);
    // The results belong to the query and are overwritten by its next run, so m_rayQuery must not
    // be used again inside the loop below.
    Ogre::RaySceneQueryResult& results = m_rayQuery->execute();
    if (results.empty())
        return nullptr;
    std::stable_sort(results.begin(), results.end());

    // A negative value means no triangle has been hit yet.
    Ogre::Real closest = -1.0f;
    size_t bestPosition = 0;
    Ogre::Entity* result = nullptr;
    std::string resultMaterial;

    for (const Ogre::RaySceneQueryResultEntry& entry : results)
    {
        // The entry's distance is that of the bounding box, and no triangle can be nearer than its
        // box. After a hit at 12, a box at 10 is still searched, but one at 15 ends the loop, as
        // the results are sorted.
        if (closest >= 0.0f && entry.distance > closest)
            break;
        if (!entry.movable || entry.movable->getMovableType() != "Entity" || !entry.movable->isVisible())
            continue;
        auto* entity = static_cast<Ogre::Entity*>(entry.movable);
        const Ogre::MeshPtr& mesh = entity->getMesh();

        Ogre::Vector3 position, scale;
        Ogre::Quaternion orientation;
        worldTransform(entity, position, orientation, scale);
        size_t vertexCount = 0, indexCount = 0;
        std::vector<Ogre::Vector3> vertices;
        std::vector<Ogre::uint32> indices;
        extractMeshGeometry(mesh, vertexCount, vertices, indexCount, indices, position, orientation, scale);

        bool entityHit = false;
        Ogre::uint32 bestVertex = 0;
        // Indices are read as a triangle list, three at a time; an incomplete group at the end is
        // left out.
        for (size_t i = 0; i + 2 < indexCount; i += 3)
        {
            // A triangle that points outside the vertex list is skipped, since reading it would go
            // past the end.
            if (indices[i] >= vertexCount || indices[i + 1] >= vertexCount || indices[i + 2] >= vertexCount)
                continue;
            // The two flags count hits on the front and on the back of a triangle, so the winding
            // does not matter.
            const std::pair<bool, Ogre::Real> hit = Ogre::Math::intersects(
                ray, vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], true, true);
            // Strictly nearer, so of two triangles at the same distance the first one found stays.
            if (hit.first && (closest < 0.0f || hit.second < closest))
            {
                closest = hit.second;
                bestPosition = i + 2;
                bestVertex = indices[i + 2];
                entityHit = true;
            }
        }

        if (entityHit)
        {
            // The sub-entity whose own vertices hold the best vertex gives the material name.
            long remaining = static_cast<long>(bestVertex);
            Ogre::SubEntity* found = nullptr;
            for (size_t s = 0; s < entity->getNumSubEntities(); ++s)
            {
                Ogre::SubEntity* subEntity = entity->getSubEntity(s);
                found = subEntity;
                const Ogre::SubMesh* sub = subEntity->getSubMesh();
                if (sub->useSharedVertices || !sub->vertexData)
                    break;
                // Example: with 8 and 4 own vertices, best vertex 9 leaves 1 after the first
                // sub-entity and -3 after the second, so the second is the one. A sub-entity with
                // shared vertices ends the search at once.
                remaining -= static_cast<long>(sub->vertexData->vertexCount);
                if (remaining < 0)
                    break;
            }
            resultMaterial = found ? found->getMaterialName() : std::string();
            result = entity;
        }
    }

    if (closest < 0.0f || !result)
        return nullptr;
    if (hitPoint)
        *hitPoint = ray.getPoint(closest);
    if (materialName)
        *materialName = resultMaterial;
    if (triangle || subMesh)
    {
        int position = 0;
        int index = 0;
        if (!findSubMeshOfIndex(result->getMesh(), bestPosition, position, index))
            position = index = 0;
        if (triangle)
            *triangle = position;
        if (subMesh)
            *subMesh = index;
    }
    return result;
}

// Only the nearest entity is looked at: if it yields no scene object, the objects behind it are
// not tried.
ISceneObject* OgreEngine::pickObjectByRay(const Ogre::Ray& ray, Ogre::uint32 mask)
{
    Ogre::Entity* entity = pickEntityByRay(ray, mask);
    return entity ? ISceneObject::fromMovable(entity) : nullptr;
}

// Measures to the endless line through the ray. For a ray from the origin along (0, 0, -2) and the
// point (3, 4, -10), the direction becomes (0, 0, -1), t is 10, the foot is (0, 0, -10) and the
// distance 5.
float OgreEngine::distanceToRay(const Ogre::Ray& ray, const Ogre::Vector3& point, Ogre::Vector3& foot)
{
    const Ogre::Vector3 direction = ray.getDirection().normalisedCopy();
    // Without normalising, t would not be a length. It is negative for a point behind the origin,
    // which is measured all the same.
    const Ogre::Real t = direction.dotProduct(point - ray.getOrigin());
    foot = ray.getOrigin() + direction * t;
    return foot.distance(point);
}

// The point returned is the foot on the ray, not the vertex itself. A negative maxDistance sets no
// limit, and with 0 nothing can qualify. Vertices hidden behind other objects count too. Without a
// result, point keeps its value.
Ogre::Entity* OgreEngine::pickNearestVertex(const Ogre::Ray& ray, int kindMask, Ogre::Vector3& point,
                                            float maxDistance)
{
    if (!m_sceneManager)
        return nullptr;
    float best = maxDistance;
    Ogre::Entity* result = nullptr;
    Ogre::Vector3 candidate;

    auto consider = [&](const Ogre::Vector3& vertex)
    {
        Ogre::Vector3 foot;
        const float d = distanceToRay(ray, vertex, foot);
        // A negative limit lets the first vertex in; from then on best is a real distance and only
        // a nearer vertex replaces it.
        if (best < 0.0f || d < best)
        {
            best = d;
            candidate = foot;
            return true;
        }
        return false;
    };

    for (const auto& item : m_sceneManager->getMovableObjects("Entity"))
    {
        auto* entity = static_cast<Ogre::Entity*>(item.second);
        if (!entity->isVisible())
            continue;
        ISceneObject* object = ISceneObject::fromMovable(entity);
        if (!object || !isObjectKindIn(object->getObjectKind(), Ogre::uint32(kindMask)))
            continue;

        Ogre::Vector3 position, scale;
        Ogre::Quaternion orientation;
        worldTransform(entity, position, orientation, scale);
        size_t vertexCount = 0, indexCount = 0;
        std::vector<Ogre::Vector3> vertices;
        std::vector<Ogre::uint32> indices;
        extractMeshGeometry(entity->getMesh(), vertexCount, vertices, indexCount, indices, position,
                            orientation, scale);
        // Going by the indices leaves out vertices that no index uses. One used several times is
        // measured again but cannot win against its own distance.
        for (size_t i = 0; i < indexCount; ++i)
        {
            if (indices[i] < vertexCount && consider(vertices[indices[i]]))
                result = entity;
        }

        // A slanted board's corners are where snapping is wanted, though they need not be vertices.
        if (object->getObjectKind() == ObjectKind::Board && object->isSlanted(true) && vertexCount > 0)
        {
            // The vertices are already in world coordinates, so the box lies along the world axes
            // and not along the board.
            Ogre::AxisAlignedBox box;
            for (size_t v = 0; v < vertexCount; ++v)
                box.merge(vertices[v]);
            for (const Ogre::Vector3& corner : box.getAllCorners())
                if (consider(corner))
                    result = entity;
        }
    }
    if (result)
        point = candidate;
    return result;
}
