/*
 * Draws the boards of a scene as merged meshes: boards whose nodes share a parent form a group,
 * and a group holds one mesh and entity per layer. Before a frame, update() records what each
 * board draws and where, compares that with the record the layer was built from, builds the layers
 * that differ and clears the visibility flags of the batched boards' own entities. The frame's
 * search then walks the scene nodes through queueVisible() and queues a group's batches at the
 * group's own node. Both halves share m_groupNodes and m_batchedNodes, which must match the groups
 * and boards at any time a search runs. Engine objects are handled on the calling thread; worker
 * threads only gather vertices from locked buffers.
 */
#include "renderwindow/scene/BoardBatches.h"

#include "renderwindow/engine/OgreEngine.h"
#include "renderwindow/scene/Board.h"

#include <OGRE/Ogre.h>

#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <memory>
#include <numeric>

namespace
{
// Indices start at 0, so 65536 vertices need indices up to 65535, the largest a 16-bit index
// holds; one vertex more needs 32 bits.
constexpr uint32_t Max16BitVertices = 65536;
const char* const BatchResourceGroup = "BoardBatch";

// The entities of a board that a layer of batches draws: the faces (the detailed and the plain
// mesh), the hole outlines, or the plain mesh alone. The outline of picked holes is drawn on its own.
class LayerEntities
{
  public:
    LayerEntities(const Board* board, int layer)
    {
        if (layer == 0)
        {
            add(board->getDetailedEntity());
            add(board->getEntity());
        }
        else if (layer == 1)
            add(board->getHoleOutlineEntity());
        else
            add(board->getEntity());
    }
    Ogre::Entity* const* begin() const { return m_entities; }
    Ogre::Entity* const* end() const { return m_entities + m_count; }

  private:
    // A board may lack an entity, so null ones are left out here and loops over the range need no
    // check of their own.
    void add(Ogre::Entity* entity)
    {
        if (entity)
            m_entities[m_count++] = entity;
    }

    // Two slots are enough: layer 0 adds at most two entities, the others at most one.
    Ogre::Entity* m_entities[2] = {nullptr, nullptr};
    int m_count = 0;
};

// getVisible() reads the switch set by setVisible(), not the visibility flags. The flags of a
// batched entity are cleared by setEntitiesDrawn(), so testing them here would make a batched
// board look hidden at the next update.
bool drawnNow(const Ogre::Entity* entity)
{
    return entity->getVisible() && entity->isInScene();
}

// Whether a layer draws the entity of the board: the plain faces stand for whichever faces are shown.
bool drawnInLayer(const Board* board, int layer, const Ogre::Entity* entity)
{
    if (layer != 2)
        return drawnNow(entity);
    // With the detailed mesh shown and the plain one hidden, the plain entity still counts for
    // this layer, provided it is in the scene. It drops out when both are hidden.
    const Ogre::Entity* detailed = board->getDetailedEntity();
    return entity->isInScene() && (entity->getVisible() || (detailed && drawnNow(detailed)));
}

// Lists can be joined by appending one's indices to another's. A strip or fan would draw stray
// primitives across the seam, so memberState() turns boards with such sub-meshes away.
bool isListOperation(Ogre::RenderOperation::OperationType type)
{
    return type == Ogre::RenderOperation::OT_TRIANGLE_LIST || type == Ogre::RenderOperation::OT_LINE_LIST ||
           type == Ogre::RenderOperation::OT_POINT_LIST;
}

// The vertices and indices of one batch sub-mesh: one material, one operation, one vertex layout.
struct Part
{
    Ogre::MaterialPtr material;
    Ogre::RenderOperation::OperationType operation = Ogre::RenderOperation::OT_TRIANGLE_LIST;
    // The three flags are part of what makes sources fit together, since they fix the vertex
    // layout. A vertex takes 3 floats for its position, 3 more with normals and 2 more with
    // texture coordinates, so 3 to 8 floats in that order.
    bool normals = false;
    bool textureCoordinates = false;
    bool colours = false;
    std::vector<float> vertices;
    // One value per vertex, kept apart from the floats because the colours go to a vertex buffer
    // of their own.
    std::vector<uint32_t> vertexColours;
    // Held as 32 bits while gathering, whatever the source used; writeSubMesh() narrows them if
    // the finished part is small enough.
    std::vector<uint32_t> indices;
    uint32_t vertexCount = 0;
};

// The vertices and indices of one drawn sub-entity, read through buffers locked on the main thread,
// with the placement of its board.
struct Source
{
    // Borrowed from the sub-entity, whose material must stay as it is until the worker threads
    // have copied it.
    const Ogre::MaterialPtr* material = nullptr;
    Ogre::RenderOperation::OperationType operation = Ogre::RenderOperation::OT_TRIANGLE_LIST;
    // First element and distance to the next vertex's; null for an element the vertices lack.
    std::pair<const unsigned char*, size_t> positions, normals, coordinates, colours;
    size_t vertexCount = 0;
    const void* indices = nullptr;
    bool wideIndices = false;
    size_t indexCount = 0;
    // Relative to the parent of the board's node, not to the world: the batch's node takes over
    // the parent's placement.
    Ogre::Matrix4 placement;
    Ogre::Matrix3 normalMatrix;
};

// The buffers read for a build, each locked once however many boards draw it (boards of one shape
// share their meshes), and kept readable until the build has gathered its vertices.
class BufferLocks
{
  public:
    const void* lock(const Ogre::HardwareBufferPtr& buffer)
    {
        // A buffer that is already locked cannot be locked again, so a repeated request gets the
        // pointer of the first lock.
        auto it = m_pointers.find(buffer.get());
        if (it == m_pointers.end())
        {
            m_guards.push_back(
                std::make_unique<Ogre::HardwareBufferLockGuard>(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY));
            it = m_pointers.emplace(buffer.get(), m_guards.back()->pData).first;
        }
        return it->second;
    }

  private:
    std::map<const Ogre::HardwareBuffer*, const void*> m_pointers;
    // Each guard unlocks its buffer when destroyed, so the pointers handed out are valid just as
    // long as this object lives.
    std::vector<std::unique_ptr<Ogre::HardwareBufferLockGuard>> m_guards;
};

// The sources of one batch layer.
struct LayerSources
{
    std::vector<Source> sources;
};

// Read access to the elements of one vertex data.
class VertexReader
{
  public:
    VertexReader(const Ogre::VertexData& data, BufferLocks& locks) : m_data(data), m_locks(locks) {}

    // The first vertex's element and the distance to the next vertex's.
    std::pair<const unsigned char*, size_t> element(const Ogre::VertexElement& element)
    {
        const Ogre::HardwareVertexBufferSharedPtr& buffer = m_data.vertexBufferBinding->getBuffer(element.getSource());
        const size_t size = buffer->getVertexSize();
        // The start is counted in vertices and the offset in bytes: with 24 bytes per vertex, a
        // start of 10 and an offset of 12, the first element lies 10 * 24 + 12 = 252 bytes into
        // the buffer.
        return {static_cast<const unsigned char*>(m_locks.lock(buffer)) + m_data.vertexStart * size +
                    element.getOffset(),
                size};
    }

  private:
    const Ogre::VertexData& m_data;
    BufferLocks& m_locks;
};

void readSubEntity(Ogre::SubEntity& subEntity, const Ogre::Matrix4& placement, const Ogre::Matrix3& normalMatrix,
                   LayerSources& sources, BufferLocks& locks)
{
    const Ogre::SubMesh* subMesh = subEntity.getSubMesh();
    // A sub-mesh either has vertices of its own or uses those its mesh keeps for several
    // sub-meshes.
    const Ogre::VertexData* data =
        subMesh->useSharedVertices ? subMesh->parent->sharedVertexData : subMesh->vertexData;
    const Ogre::IndexData* indexData = subMesh->indexData;
    // A sub-mesh with nothing to draw adds no source, so it cannot open an empty part whose
    // buffers would have size zero.
    if (!data || data->vertexCount == 0 || !indexData || indexData->indexCount == 0 ||
        !indexData->indexBuffer)
        return;
    const Ogre::VertexDeclaration* declaration = data->vertexDeclaration;
    const Ogre::VertexElement* position = declaration->findElementBySemantic(Ogre::VES_POSITION);
    if (!position)
        return;
    const Ogre::VertexElement* normal = declaration->findElementBySemantic(Ogre::VES_NORMAL);
    const Ogre::VertexElement* uv = declaration->findElementBySemantic(Ogre::VES_TEXTURE_COORDINATES, 0);
    const Ogre::VertexElement* colour = declaration->findElementBySemantic(Ogre::VES_DIFFUSE);

    Source source;
    source.material = &subEntity.getMaterial();
    source.operation = subMesh->operationType;
    source.placement = placement;
    source.normalMatrix = normalMatrix;
    // The whole vertex range is taken, whether the indices use all of it or not, so that indices
    // need just a constant shift when they are appended.
    source.vertexCount = data->vertexCount;
    VertexReader reader(*data, locks);
    source.positions = reader.element(*position);
    if (normal)
        source.normals = reader.element(*normal);
    if (uv)
        source.coordinates = reader.element(*uv);
    if (colour)
        source.colours = reader.element(*colour);
    const Ogre::HardwareIndexBufferSharedPtr& buffer = indexData->indexBuffer;
    source.wideIndices = buffer->getType() == Ogre::HardwareIndexBuffer::IT_32BIT;
    // The start is counted in indices: 6 means 12 bytes into a 16-bit buffer and 24 bytes into a
    // 32-bit one.
    source.indices = static_cast<const unsigned char*>(locks.lock(buffer)) +
                     indexData->indexStart * buffer->getIndexSize();
    source.indexCount = indexData->indexCount;
    sources.sources.push_back(source);
}

// Touches no engine object: safe on a worker thread while the main thread holds the locks.
void appendSource(const Source& source, std::vector<Part>& parts, Ogre::AxisAlignedBox& box)
{
    const bool normal = source.normals.first != nullptr;
    const bool uv = source.coordinates.first != nullptr;
    const bool colour = source.colours.first != nullptr;
    // Materials are compared as pointers, so two materials with equal settings stay in separate
    // parts. Parts keep the order in which their first source came, which becomes the order of the
    // sub-meshes.
    auto part = std::find_if(parts.begin(), parts.end(),
                             [&](const Part& p)
                             {
                                 return p.material == *source.material && p.operation == source.operation &&
                                        p.normals == normal && p.textureCoordinates == uv && p.colours == colour;
                             });
    if (part == parts.end())
    {
        Part added;
        added.material = *source.material;
        added.operation = source.operation;
        added.normals = normal;
        added.textureCoordinates = uv;
        added.colours = colour;
        parts.push_back(std::move(added));
        // Adding to the vector may have moved its elements, so the iterator is taken anew.
        part = parts.end() - 1;
    }

    // The number of vertices already in the part, added to each index of the source: with 24
    // vertices present, the source's index 5 becomes 29. It has to be read before the count grows
    // below.
    const uint32_t base = part->vertexCount;
    const size_t count = source.vertexCount;
    const auto& positions = source.positions;
    for (size_t v = 0; v < count; ++v)
    {
        const auto* p = reinterpret_cast<const float*>(positions.first + v * positions.second);
        const Ogre::Vector3 point = source.placement * Ogre::Vector3(p[0], p[1], p[2]);
        // The point is already in the space of the batch's node, so the box can serve as the
        // mesh's bounds without a further transform.
        box.merge(point);
        part->vertices.insert(part->vertices.end(), {point.x, point.y, point.z});
        if (normal)
        {
            const auto* n = reinterpret_cast<const float*>(source.normals.first + v * source.normals.second);
            // The normal matrix changes lengths when the board is scaled, and lighting expects
            // unit normals.
            const Ogre::Vector3 turned =
                (source.normalMatrix * Ogre::Vector3(n[0], n[1], n[2])).normalisedCopy();
            part->vertices.insert(part->vertices.end(), {turned.x, turned.y, turned.z});
        }
        if (uv)
        {
            const auto* t =
                reinterpret_cast<const float*>(source.coordinates.first + v * source.coordinates.second);
            part->vertices.insert(part->vertices.end(), {t[0], t[1]});
        }
    }
    // The 32-bit values are copied as they are, with no conversion between colour layouts.
    if (colour)
        for (size_t v = 0; v < count; ++v)
            part->vertexColours.push_back(
                *reinterpret_cast<const uint32_t*>(source.colours.first + v * source.colours.second));
    part->vertexCount += uint32_t(count);

    if (source.wideIndices)
    {
        const auto* indices = static_cast<const uint32_t*>(source.indices);
        for (size_t k = 0; k < source.indexCount; ++k)
            part->indices.push_back(indices[k] + base);
    }
    else
    {
        const auto* indices = static_cast<const uint16_t*>(source.indices);
        for (size_t k = 0; k < source.indexCount; ++k)
            part->indices.push_back(uint32_t(indices[k]) + base);
    }
}

// Turns a part into a sub-mesh with its own vertex data: buffer 0 holds the interleaved floats,
// buffer 1 the colours if there are any. The declaration must list the elements in the order in
// which appendSource() wrote them, or the floats would be read as the wrong element.
void writeSubMesh(Ogre::Mesh* mesh, const Part& part)
{
    Ogre::HardwareBufferManager& buffers = Ogre::HardwareBufferManager::getSingleton();
    Ogre::SubMesh* sub = mesh->createSubMesh();
    sub->useSharedVertices = false;
    sub->operationType = part.operation;
    sub->vertexData = new Ogre::VertexData();
    sub->vertexData->vertexStart = 0;
    sub->vertexData->vertexCount = part.vertexCount;
    Ogre::VertexDeclaration* declaration = sub->vertexData->vertexDeclaration;
    // In bytes: the normal lies at 12, and the texture coordinates at 24 behind a normal or at 12
    // without one. The full vertex is 32 bytes, the 8 floats gathered for it.
    size_t offset = 0;
    declaration->addElement(0, offset, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    offset += 12;
    if (part.normals)
    {
        declaration->addElement(0, offset, Ogre::VET_FLOAT3, Ogre::VES_NORMAL);
        offset += 12;
    }
    if (part.textureCoordinates)
        declaration->addElement(0, offset, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES, 0);
    auto vertexBuffer = buffers.createVertexBuffer(declaration->getVertexSize(0), part.vertexCount,
                                                   Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
    vertexBuffer->writeData(0, part.vertices.size() * sizeof(float), part.vertices.data(), true);
    sub->vertexData->vertexBufferBinding->setBinding(0, vertexBuffer);
    if (part.colours)
    {
        declaration->addElement(1, 0, Ogre::VertexElement::getBestColourVertexElementType(),
                                Ogre::VES_DIFFUSE);
        auto colourBuffer = buffers.createVertexBuffer(declaration->getVertexSize(1), part.vertexCount,
                                                       Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
        colourBuffer->writeData(0, part.vertexColours.size() * sizeof(uint32_t), part.vertexColours.data(),
                                true);
        sub->vertexData->vertexBufferBinding->setBinding(1, colourBuffer);
    }
    // Decided by the vertex count, not the index count: 65536 vertices still get 16-bit indices,
    // 65537 get 32-bit ones.
    const bool wide = part.vertexCount > Max16BitVertices;
    auto indexBuffer = buffers.createIndexBuffer(
        wide ? Ogre::HardwareIndexBuffer::IT_32BIT : Ogre::HardwareIndexBuffer::IT_16BIT, part.indices.size(),
        Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
    if (wide)
        indexBuffer->writeData(0, part.indices.size() * sizeof(uint32_t), part.indices.data(), true);
    else
    {
        // Indices are below the vertex count, which is at most 65536 here, so the conversion to 16
        // bits loses nothing.
        const std::vector<uint16_t> narrow(part.indices.begin(), part.indices.end());
        indexBuffer->writeData(0, narrow.size() * sizeof(uint16_t), narrow.data(), true);
    }
    sub->indexData->indexBuffer = indexBuffer;
    sub->indexData->indexStart = 0;
    sub->indexData->indexCount = part.indices.size();
    sub->setMaterialName(part.material->getName(), part.material->getGroup());
}
} // namespace

// Callers get a usable object even when there is no BoardBatches scene part: one static instance
// then serves all such calls.
BoardBatches& BoardBatches::getInstance()
{
    if (BoardBatches* batches = ScenePart::get<BoardBatches>())
        return *batches;
    static BoardBatches none;
    return none;
}

// The scene manager keeps pointers to this object as its listener and as its search, so both have
// to be withdrawn before the object is gone.
BoardBatches::~BoardBatches()
{
    detach();
}

// Adding a board twice leaves its first entry as it is. The board is not batched yet; the next
// update decides that.
void BoardBatches::addBoard(Board* board)
{
    m_boards.emplace(board, Drawing());
    OgreEngine* engine = OgreEngine::getInstance();
    attach(engine ? engine->getSceneManager() : nullptr);
}

// An unknown board is ignored. Otherwise the members of all layers of its group are cleared, which
// drops their pointers to this board and makes the comparison in update() fail, so that the layers
// are built again when next drawn.
void BoardBatches::removeBoard(Board* board)
{
    auto entry = m_boards.find(board);
    if (entry == m_boards.end())
        return;
    if (entry->second.batchedIn)
    {
        // The batches still hold the board's copy; they are built again without it.
        auto group = m_groups.find(entry->second.batchedIn);
        if (group != m_groups.end())
            for (Layer& layer : group->second.layers)
                layer.members.clear();
    }
    // Takes the board's node out of m_batchedNodes, which would otherwise keep the pointer after
    // the entry is erased.
    setBatchedIn(entry->second, nullptr, nullptr);
    m_boards.erase(entry);
    if (m_boards.empty())
        detach();
}

// Takes effect at the next update: when disabled, no board is batchable there, so the groups are
// destroyed and the boards' own entities get their flags back.
void BoardBatches::setEnabled(bool enabled)
{
    m_enabled = enabled;
}

// Cheap to call again with the same scene, as update() does each time. On a change the old scene
// is left first, because detach() works on m_scene, which is overwritten afterwards.
void BoardBatches::attach(Ogre::SceneManager* scene)
{
    if (m_scene == scene)
        return;
    detach();
    m_scene = scene;
    if (m_scene)
    {
        m_scene->addListener(this);
        // Just this kind of scene manager can hand its search for visible objects over; for
        // another kind the batches are still updated through the listener.
        if (auto* engineScene = dynamic_cast<EngineSceneManager*>(m_scene))
            engineScene->setVisibleObjectsSearch(this);
    }
}

void BoardBatches::detach()
{
    // The scene manager of an engine shut down has taken its entities and nodes with it.
    OgreEngine* engine = OgreEngine::getInstance();
    // Entities and nodes are touched only if the engine's present scene manager is still the one
    // attached to. In all other cases the pointers are dropped without being followed.
    const bool alive = m_scene && engine && engine->getSceneManager() == m_scene;
    for (auto& entry : m_groups)
        if (alive)
            destroyGroup(entry.second);
    m_groups.clear();
    m_groupNodes.clear();
    // The boards stay registered with empty records, so a later update can batch them afresh in
    // another scene.
    for (auto& entry : m_boards)
        entry.second = Drawing();
    m_batchedNodes.clear();
    if (alive)
    {
        auto* engineScene = dynamic_cast<EngineSceneManager*>(m_scene);
        // The search may have been handed to another object since, which must keep it.
        if (engineScene && engineScene->getVisibleObjectsSearch() == this)
            engineScene->setVisibleObjectsSearch(nullptr);
        m_scene->removeListener(this);
    }
    m_scene = nullptr;
}

// The scene manager calls this ahead of its own scene graph update, so the batches are current for
// this camera before anything is searched or queued.
void BoardBatches::preUpdateSceneGraph(Ogre::SceneManager* source, Ogre::Camera* camera)
{
    if (source == m_scene)
        update(camera);
}

void BoardBatches::findVisibleObjects(Ogre::SceneManager& scene, Ogre::Camera* camera,
                                      Ogre::VisibleObjectsBoundsInfo* bounds, bool onlyShadowCasters)
{
    const Search search{camera,
                        scene.getRenderQueue(),
                        bounds,
                        onlyShadowCasters,
                        scene.getDisplaySceneNodes(),
                        scene.getShowBoundingBoxes()};
    queueVisible(scene.getRootSceneNode(), search);
}

// Compares the world size of one pixel, measured at the nearest point of the box, with
// FarPixelSize. In perspective, a distance of 1000, a vertical field of view of 90 degrees and
// 1000 pixels give 2 * 1000 * tan(45) / 1000 = 2 units per pixel. Without a viewport or with a
// null box the answer is false.
bool BoardBatches::isFar(const Ogre::Camera& camera, const Ogre::AxisAlignedBox& box)
{
    const Ogre::Viewport* viewport = camera.getViewport();
    if (!viewport || viewport->getActualHeight() <= 0 || box.isNull())
        return false;
    const float height = float(viewport->getActualHeight());
    // An orthographic view has the same scale at any distance, so the box plays no part: a window
    // 500 units high on 1000 pixels gives 0.5.
    if (camera.getProjectionType() == Ogre::PT_ORTHOGRAPHIC)
        return camera.getOrthoWindowHeight() / height >= FarPixelSize;
    // An infinite box surrounds the camera, so it counts as distance 0, as does a box the camera
    // is inside.
    const float distance = box.isInfinite() ? 0.0f : box.distance(camera.getDerivedPosition());
    const float span = 2.0f * distance * Ogre::Math::Tan(camera.getFOVy() * 0.5f);
    return span / height >= FarPixelSize;
}

// A camera other than the one last updated for gets its own answer from the bounds of the batches,
// and the group's stored choice stays unchanged. Layers without an entity, hidden ones and those
// meant for the other distance are skipped.
void BoardBatches::queueGroup(const Group& group, const Search& search) const
{
    // The camera draws the kind of faces its update built for it.
    const bool far =
        group.farFor == search.camera ? group.far : isFar(*search.camera, group.node->_getWorldAABB());
    for (int index = 0; index < LayerCount; ++index)
    {
        Ogre::Entity* entity = group.layers[index].entity;
        if (!entity || !entity->getVisible() || !drawsLayer(index, far))
            continue;
        search.queue->processVisibleObject(entity, search.camera, search.onlyShadowCasters, search.bounds);
    }
}

// Handles one node and then its children. A node's world box takes in those of its children, so a
// box out of view ends the whole branch.
void BoardBatches::queueVisible(Ogre::SceneNode* node, const Search& search) const
{
    if (!search.camera->isVisible(node->_getWorldAABB()))
        return;
    // Axes and bounding boxes are drawn by the engine's own node search, so with any of them
    // wanted the node takes the last branch below, batched or not.
    const bool debugShapes = search.displayNodes || search.boundingBoxes || node->getShowBoundingBox();
    const auto group = m_groupNodes.find(node);
    if (!debugShapes && group != m_groupNodes.end())
        queueGroup(*group->second, search);
    else if (!debugShapes && m_batchedNodes.count(node))
    {
        // The batch draws the entities whose flags it cleared: they need no camera, bounds or queue.
        for (Ogre::MovableObject* object : node->getAttachedObjects())
            if (object->getVisibilityFlags() != 0)
                search.queue->processVisibleObject(object, search.camera, search.onlyShadowCasters,
                                                   search.bounds);
    }
    else
        node->_findVisibleObjects(search.camera, search.queue, search.bounds, false, search.displayNodes,
                                  search.onlyShadowCasters);
    // The engine's search above is told not to descend, so the children are visited here once,
    // whichever branch handled the node. Letting it descend would queue them twice.
    for (Ogre::Node* child : node->getChildren())
        queueVisible(static_cast<Ogre::SceneNode*>(child), search);
}

// The parent node is needed because it is the key of the board's group and gives the batch its
// placement.
bool BoardBatches::isBatchable(Board* board)
{
    Ogre::SceneNode* node = board->getSceneNode();
    return node && node->getParentSceneNode() && !board->isEditingActive();
}

// Fills in the record that tells whether a layer must be built again: the drawing version covers
// the meshes and their colours, the placement covers moves, and the drawn list covers visibility
// and materials. Returns false if something shown cannot be merged, which keeps the whole board
// out of the batches.
bool BoardBatches::memberState(Board* board, int layer, MemberState& state)
{
    Ogre::SceneNode* node = board->getSceneNode();
    state.board = board;
    state.version = board->getDrawingVersion();
    state.drawn.clear();
    // The node's placement within its parent. Moving the parent leaves it unchanged, so a moved
    // cabinet needs its group node moved but no new vertices.
    state.placement.makeTransform(node->getPosition(), node->getScale(), node->getOrientation());
    const LayerEntities entities(board, layer);
    // Room for the largest possible list: one entry per entity and two per sub-entity, so 7 for an
    // entity with three sub-entities.
    size_t size = 0;
    for (Ogre::Entity* entity : entities)
        size += 1 + 2 * entity->getNumSubEntities();
    state.drawn.reserve(size);
    for (Ogre::Entity* entity : entities)
    {
        // Hidden entities leave no trace in the list, so showing or hiding one changes the record.
        // They are not tested any further either: a hidden transparent entity does not keep its
        // board from being batched.
        if (!drawnInLayer(board, layer, entity))
            continue;
        // A batch entity stays in the main queue, so an entity placed in another queue would lose
        // its drawing order if merged.
        if (entity->getRenderQueueGroup() != Ogre::RENDER_QUEUE_MAIN)
            return false;
        state.drawn.push_back(entity);
        for (size_t s = 0; s < entity->getNumSubEntities(); ++s)
        {
            Ogre::SubEntity* subEntity = entity->getSubEntity(s);
            if (!subEntity->isVisible())
                continue;
            const Ogre::MaterialPtr& material = subEntity->getMaterial();
            // Transparent faces are sorted one by one by their distance: they stay on their own.
            if (!material || material->isTransparent() ||
                !isListOperation(subEntity->getSubMesh()->operationType))
                return false;
            state.drawn.push_back(subEntity);
            // Kept as a pointer for comparison: a sub-entity given another material alters the
            // record even when the mesh stays the same.
            state.drawn.push_back(material.get());
        }
    }
    return true;
}

// Uses the visibility flags and leaves the setVisible() switch alone, as drawnNow() still needs
// the board's real state from it. An entity in two layers is met twice; the second time its flags
// already match.
void BoardBatches::setEntitiesDrawn(Board* board, bool drawn)
{
    const uint32_t flags = drawn ? Ogre::MovableObject::getDefaultVisibilityFlags() : 0;
    for (int layer = 0; layer < LayerCount; ++layer)
        for (Ogre::Entity* entity : LayerEntities(board, layer))
            if (entity->getVisibilityFlags() != flags)
                entity->setVisibilityFlags(flags);
}

// The steps depend on their order: placements first, then the records, the layers that differ,
// their building, the batches' visibility, the removal of unused groups and last the boards' own
// entities. Without a camera all layers are considered.
void BoardBatches::update(const Ogre::Camera* camera)
{
    if (m_boards.empty())
        return;
    OgreEngine* engine = OgreEngine::getInstance();
    attach(engine ? engine->getSceneManager() : nullptr);
    if (!m_scene)
        return;
    // The batches follow their nodes' world placement and bounds, which the scene's update (following
    // this one before a render) brings up to date: a node under a moved one (a door of a moved
    // cabinet) still has its old placement until then. They are brought up to date here; the scene's
    // own update then finds little left to do.
    Ogre::Node::processQueuedUpdates();
    m_scene->getRootSceneNode()->_update(true, false);

    // The states are gathered into storage kept from update to update: most updates change nothing.
    for (auto& entry : m_groups)
    {
        // The records of the last update stay in the vectors as storage; wantedCount alone says
        // how many are valid.
        entry.second.seen = false;
        entry.second.wantedCount = 0;
    }
    // Consecutive boards with one parent skip the lookup. This pointer and those in m_groupNodes
    // rely on a group staying at its address while other groups are added or erased.
    Ogre::SceneNode* lastReference = nullptr;
    Group* lastGroup = nullptr;
    for (auto& [board, drawing] : m_boards)
    {
        // All layers are read into scratch storage before a group is touched, so a board turned
        // down at a later layer leaves no partial record behind.
        bool batchable = m_enabled && isBatchable(board);
        for (int layer = 0; batchable && layer < LayerCount; ++layer)
            batchable = memberState(board, layer, m_scratch[layer]);
        Ogre::SceneNode* reference = batchable ? board->getSceneNode()->getParentSceneNode() : nullptr;
        if (reference)
        {
            if (reference != lastReference)
            {
                lastGroup = &m_groups[reference];
                lastReference = reference;
            }
            Group& group = *lastGroup;
            group.seen = true;
            for (int layer = 0; layer < LayerCount; ++layer)
            {
                std::vector<MemberState>& wanted = group.wanted[layer];
                if (wanted.size() <= group.wantedCount)
                    wanted.emplace_back();
                // Swapping hands the filled record over without a copy and gives the scratch an
                // old one, whose memory memberState() uses again. If five boards shrink to three,
                // records 3 and 4 are leftovers that wantedCount excludes.
                std::swap(wanted[group.wantedCount], m_scratch[layer]);
            }
            ++group.wantedCount;
        }
        setBatchedIn(drawing, reference, reference ? board->getSceneNode() : nullptr);
    }

    std::vector<Pending> pending;
    for (auto& [reference, group] : m_groups)
    {
        if (!group.seen)
            continue;
        // The node hangs on the root, so the world placement of the reference can be set on it
        // directly as its own.
        if (!group.node)
        {
            group.node = m_scene->getRootSceneNode()->createChildSceneNode();
            m_groupNodes[group.node] = &group;
        }
        // The batches follow their scene node, as the boards do.
        const Ogre::Vector3& position = reference->_getDerivedPosition();
        const Ogre::Quaternion& orientation = reference->_getDerivedOrientation();
        const Ogre::Vector3& scale = reference->_getDerivedScale();
        // Setting a placement marks the node for an update even if the values are equal, so it is
        // done only on a change.
        if (group.node->getPosition() != position || group.node->getOrientation() != orientation ||
            group.node->getScale() != scale)
        {
            group.node->setPosition(position);
            group.node->setOrientation(orientation);
            group.node->setScale(scale);
        }
        // Measured on the reference node's box, because a new group has no batch yet whose bounds
        // could be used.
        bool built = false; // the faces' batches
        // The faces this camera draws; the other kind waits for a camera that draws it.
        const bool far = camera && isFar(*camera, reference->_getWorldAABB());
        group.farFor = camera;
        group.far = far;
        for (int index = 0; index < LayerCount; ++index)
        {
            if (camera && !drawsLayer(index, far))
                continue;
            const auto first = group.wanted[index].begin();
            const auto last = first + std::ptrdiff_t(group.wantedCount);
            // Sorting makes the record independent of the order in which the boards were visited;
            // otherwise the same boards in another order would look like a change. Boards with
            // equal ids are told apart by address.
            std::sort(first, last,
                      [](const MemberState& a, const MemberState& b) {
                          return a.board->getId() != b.board->getId() ? a.board->getId() < b.board->getId()
                                                                      : a.board < b.board;
                      });
            Layer& layer = group.layers[index];
            // The views show or hide the hole outlines of the whole scene each before its own frame: a
            // layer with nothing to show keeps its batch for the next view that shows it.
            const bool anyDrawn =
                std::any_of(first, last, [](const MemberState& m) { return !m.drawn.empty(); });
            layer.anyDrawn = anyDrawn;
            // Building is needed if the layer has no entity yet or if the records differ in number
            // or content.
            if (anyDrawn &&
                (!layer.entity || !std::equal(first, last, layer.members.begin(), layer.members.end())))
            {
                // A copy, since the gathered records are overwritten by the next update while the
                // members must keep describing what was built.
                layer.members.assign(first, last);
                pending.push_back({&group, &layer, index});
                // Only layer 0 counts towards the group's builds, so outlines or plain faces built
                // alone do not raise the number.
                built = built || index == 0;
            }
        }
        if (built)
            ++group.builds;
    }
    // Must come before the visibility is set below, because it creates the entities and decides
    // how many sub-entities they have.
    build(pending);
    for (auto& entry : m_groups)
    {
        if (!entry.second.seen)
            continue;
        // Whatever hid the scene's entities (pictures of single objects) leaves the batches to this.
        for (Layer& layer : entry.second.layers)
            if (layer.entity)
            {
                // Drawn entities may still yield no vertices or indices; the batch then has no
                // sub-entities and stays hidden.
                const bool shown = layer.anyDrawn && layer.entity->getNumSubEntities() > 0;
                if (layer.entity->getVisible() != shown)
                    layer.entity->setVisible(shown);
            }
    }
    // Groups that received no board in this update are destroyed: their boards were removed, moved
    // to another parent or are no longer batchable.
    for (auto it = m_groups.begin(); it != m_groups.end();)
    {
        if (it->second.seen)
        {
            ++it;
            continue;
        }
        destroyGroup(it->second);
        it = m_groups.erase(it);
    }
    // Done last, when the batches are ready to stand in. Boards that fell out of a batch get their
    // default flags back here.
    for (const auto& [board, drawing] : m_boards)
        setEntitiesDrawn(board, drawing.batchedIn == nullptr);
}

// Keeps m_batchedNodes in step with the node stored for the board. The old node serves just as a
// key and is not followed; a null node takes the board out of the set.
void BoardBatches::setBatchedIn(Drawing& drawing, Ogre::SceneNode* reference, const Ogre::SceneNode* node)
{
    drawing.batchedIn = reference;
    if (drawing.node == node)
        return;
    if (drawing.node)
        m_batchedNodes.erase(drawing.node);
    if (node)
        m_batchedNodes.insert(node);
    drawing.node = node;
}

// What one worker thread gathers for one layer: a part for each sub-mesh to come, and the box
// around all of them in the space of the group's node.
struct BoardBatches::LayerParts
{
    std::vector<Part> parts;
    Ogre::AxisAlignedBox box;
};

void BoardBatches::build(const std::vector<Pending>& pending)
{
    // The boards' buffers are read on the main thread's locks; the vertices are gathered on worker
    // threads, a layer each; the batches are written on the main thread in the order of the list.
    std::vector<LayerSources> sources(pending.size());
    // Held by pointer so that the locks can be released before the batches are written, not at the
    // end of the method.
    auto locks = std::make_unique<BufferLocks>();
    for (size_t k = 0; k < pending.size(); ++k)
        for (const MemberState& member : pending[k].layer->members)
        {
            // The inverse transpose keeps normals upright on their faces under uneven scale: with
            // a scale of (2, 1, 1) the normal (1, 1, 0) turns into (0.5, 1, 0) before it is
            // normalised.
            const Ogre::Matrix3 normalMatrix = member.placement.linear().Inverse().Transpose();
            for (Ogre::Entity* entity : LayerEntities(member.board, pending[k].index))
            {
                // The same test as in memberState(), so the batch holds just what the stored
                // record lists.
                if (!drawnInLayer(member.board, pending[k].index, entity))
                    continue;
                for (size_t s = 0; s < entity->getNumSubEntities(); ++s)
                    if (entity->getSubEntity(s)->isVisible())
                        readSubEntity(*entity->getSubEntity(s), member.placement, normalMatrix, sources[k], *locks);
            }
        }
    std::vector<LayerParts> parts(pending.size());
    std::vector<size_t> order(pending.size());
    std::iota(order.begin(), order.end(), size_t(0));
    // Returns when all layers are gathered, so the captured references and locks outlive the work.
    // Each call writes to its own element of a vector sized beforehand, so the threads need no
    // lock among themselves.
    QtConcurrent::blockingMap(order,
                              [&](size_t k)
                              {
                                  for (const Source& source : sources[k].sources)
                                      appendSource(source, parts[k].parts, parts[k].box);
                              });
    // The sources point into the locked buffers, so they go before the locks do.
    sources.clear();
    locks.reset();
    for (size_t k = 0; k < pending.size(); ++k)
        write(*pending[k].group, *pending[k].layer, parts[k]);
}

void BoardBatches::write(Group& group, Layer& layer, const LayerParts& gathered)
{
    const std::vector<Part>& parts = gathered.parts;
    const Ogre::AxisAlignedBox& box = gathered.box;
    Ogre::ResourceGroupManager& resources = Ogre::ResourceGroupManager::getSingleton();
    if (!resources.resourceGroupExists(BatchResourceGroup))
        resources.createResourceGroup(BatchResourceGroup);
    // The mesh is created once per layer and filled again at later builds; the counter keeps the
    // names of several batches apart.
    if (!layer.mesh)
        layer.mesh = Ogre::MeshManager::getSingleton()
                         .createManual("BoardBatch_" + std::to_string(++m_meshCounter), BatchResourceGroup)
                         .get();
    // Removed from the end, so the remaining sub-meshes keep their indices.
    while (layer.mesh->getNumSubMeshes() > 0)
        layer.mesh->destroySubMesh(uint16_t(layer.mesh->getNumSubMeshes() - 1));
    for (const Part& part : parts)
        writeSubMesh(layer.mesh, part);
    // Unpadded: inside the boards' own boxes, so whatever frames the scene's entities frames the same box.
    layer.mesh->_setBounds(
        box.isNull() ? Ogre::AxisAlignedBox(Ogre::Vector3::ZERO, Ogre::Vector3::ZERO) : box, false);
    // An entity makes its sub-entities from the mesh as it finds it, so it is created after the
    // sub-meshes are written. An existing one is forced to initialise again, or it would keep
    // sub-entities for the sub-meshes just destroyed.
    if (!layer.entity)
    {
        layer.entity =
            m_scene->createEntity(layer.mesh->getName(), layer.mesh->getName(), BatchResourceGroup);
        // Picking and every reader of the scene's objects go to the boards, not to their batches.
        layer.entity->setQueryFlags(0);
        group.node->attachObject(layer.entity);
    }
    else
        layer.entity->_initialise(true);
    // Sub-entity k belongs to part k, as the sub-meshes were made in that order. Setting the
    // material object itself makes the result independent of finding it by name.
    for (size_t k = 0; k < parts.size(); ++k)
        layer.entity->getSubEntity(k)->setMaterial(parts[k].material);
    // New bounds do not reach the node by themselves; without this its world box, which
    // queueVisible() tests, could stay that of the previous build.
    group.node->needUpdate();
}

// Needs a living scene manager. The entities are detached before their node is destroyed, and each
// entity goes before the mesh it draws. A group that never got a node or a mesh is handled too.
void BoardBatches::destroyGroup(Group& group)
{
    if (group.node)
    {
        m_groupNodes.erase(group.node);
        group.node->detachAllObjects();
        m_scene->destroySceneNode(group.node);
        group.node = nullptr;
    }
    for (Layer& layer : group.layers)
    {
        if (layer.entity)
            m_scene->destroyEntity(layer.entity);
        layer.entity = nullptr;
        // The mesh manager can already be gone when the engine shuts down; then just the pointer
        // is dropped.
        if (layer.mesh && Ogre::MeshManager::getSingletonPtr())
            Ogre::MeshManager::getSingleton().remove(layer.mesh->getHandle());
        layer.mesh = nullptr;
    }
}

// Counts the visible sub-entities, one per material, operation and vertex layout of a layer. The
// plain faces are left out because they repeat boards that the first layer already counts.
int BoardBatches::getBatchCount() const
{
    int count = 0;
    for (const auto& entry : m_groups)
        for (int index = 0; index < LayerCount; ++index)
            if (const Layer& layer = entry.second.layers[index];
                index != PlainFacesLayer && layer.entity && layer.entity->getVisible())
                count += int(layer.entity->getNumSubEntities());
    return count;
}

// Tells the state after the last update; a board that is not registered counts as not batched.
bool BoardBatches::isBatched(const Board* board) const
{
    auto entry = m_boards.find(board);
    return entry != m_boards.end() && entry->second.batchedIn;
}

// The number belongs to the group, so boards under one parent report the same value. It starts
// again from the beginning when the group is destroyed and made anew.
int BoardBatches::getBuildCount(const Board* board) const
{
    auto entry = m_boards.find(board);
    if (entry == m_boards.end() || !entry->second.batchedIn)
        return 0;
    auto group = m_groups.find(entry->second.batchedIn);
    return group == m_groups.end() ? 0 : group->second.builds;
}
