#include "renderwindow/scene/SceneRegistry.h"

#include "renderwindow/scene/Board.h"
#include "renderwindow/scene/Hardware.h"
#include "renderwindow/scene/Project.h"

#include <algorithm>
#include <vector>

SceneRegistry& SceneRegistry::getInstance()
{
    if (SceneRegistry* registry = ScenePart::get<SceneRegistry>())
        return *registry;
    // Without an engine no scene node can be made: nothing is registered here.
    static SceneRegistry none;
    return none;
}

Object* SceneRegistry::findObject(const ItemIdentifier& id) const
{
    auto it = m_objects.find(ItemIdentifier::fromItemPart(id));
    return it == m_objects.end() ? nullptr : it->second;
}

Board* SceneRegistry::findBoard(const ItemIdentifier& id) const
{
    return dynamic_cast<Board*>(findObject(id));
}

Assembly* SceneRegistry::findAssembly(const ItemIdentifier& id) const
{
    return dynamic_cast<Assembly*>(findObject(id));
}

Hardware* SceneRegistry::findHardware(const ItemIdentifier& id) const
{
    return dynamic_cast<Hardware*>(findObject(id));
}

int SceneRegistry::findObjectId(const ItemIdentifier& id) const
{
    Object* object = findObject(id);
    return object ? object->getId() : -1;
}

bool SceneRegistry::findIdentifier(Object* object, ItemIdentifier& out) const
{
    auto it = m_objectIds.find(object);
    if (it == m_objectIds.end())
        return false;
    out = it->second;
    return true;
}

EdgeProfile* SceneRegistry::findEdge(const FaceIdentifier& id, int& index) const
{
    auto it = m_faces.find(id);
    if (it == m_faces.end())
        return nullptr;
    index = it->second.second;
    Board* board = findBoard(id);
    return board ? board->getEdge(index) : nullptr;
}

bool SceneRegistry::findFaceIdentifier(Object* board, int index, ItemKind faceKind, FaceIdentifier& out) const
{
    auto it = m_faceKeys.find(std::make_tuple(board, index, faceKind));
    if (it == m_faceKeys.end())
        return false;
    out = it->second;
    return true;
}

Hole* SceneRegistry::findHole(const AttributeIdentifier& id) const
{
    auto it = m_holes.find(id);
    return it == m_holes.end() ? nullptr : it->second;
}

bool SceneRegistry::findHoleIdentifier(Hole* hole, AttributeIdentifier& out) const
{
    auto it = m_holeIds.find(hole);
    if (it == m_holeIds.end())
        return false;
    out = it->second;
    return true;
}

void SceneRegistry::addObject(const ItemIdentifier& id, Object* object)
{
    const ItemIdentifier key = ItemIdentifier::fromItemPart(id);
    m_objects.emplace(key, object);
    m_objectIds.emplace(object, key);
}

Object* SceneRegistry::take(const ItemIdentifier& id)
{
    auto it = m_objects.find(ItemIdentifier::fromItemPart(id));
    if (it == m_objects.end())
        return nullptr;
    Object* object = it->second;
    m_objectIds.erase(object);
    m_objects.erase(it);
    return object;
}

Assembly* SceneRegistry::takeAssembly(const ItemIdentifier& id)
{
    return dynamic_cast<Assembly*>(take(id));
}

Hardware* SceneRegistry::takeHardware(const ItemIdentifier& id)
{
    return dynamic_cast<Hardware*>(take(id));
}

Board* SceneRegistry::takeBoard(const ItemIdentifier& id)
{
    return dynamic_cast<Board*>(take(id));
}

void SceneRegistry::addFace(const FaceIdentifier& id, Object* board, int index)
{
    if (m_faces.emplace(id, std::make_pair(board, index)).second)
        m_boardFaces[board].insert(id);
    m_faceKeys.emplace(std::make_tuple(board, index, id.faceKind), id);
}

void SceneRegistry::removeFacesOfKind(Object* board, ItemKind faceKind)
{
    auto faces = m_boardFaces.find(board);
    if (faces == m_boardFaces.end())
        return;
    for (auto key = faces->second.begin(); key != faces->second.end();)
    {
        if (key->faceKind != faceKind)
        {
            ++key;
            continue;
        }
        auto face = m_faces.find(*key);
        if (face != m_faces.end())
        {
            m_faceKeys.erase(std::make_tuple(face->second.first, face->second.second, key->faceKind));
            m_faces.erase(face);
        }
        key = faces->second.erase(key);
    }
    if (faces->second.empty())
        m_boardFaces.erase(faces);
}

void SceneRegistry::removeObjectFaces(Object* board)
{
    if (!board)
    {
        m_faces.clear();
        m_faceKeys.clear();
        m_boardFaces.clear();
        return;
    }
    removeFacesOfKind(board, ItemKind::Edge);
    removeFacesOfKind(board, ItemKind::Surface);
}

EdgeProfile* SceneRegistry::removeFace(const FaceIdentifier& id, int& index)
{
    EdgeProfile* edge = findEdge(id, index);
    auto it = m_faces.find(id);
    if (it != m_faces.end())
    {
        m_faceKeys.erase(std::make_tuple(it->second.first, it->second.second, id.faceKind));
        auto faces = m_boardFaces.find(it->second.first);
        if (faces != m_boardFaces.end() && faces->second.erase(it->first) > 0 && faces->second.empty())
            m_boardFaces.erase(faces);
        m_faces.erase(it);
    }
    return edge;
}

void SceneRegistry::addHole(const AttributeIdentifier& id, Hole* hole)
{
    if (m_holes.emplace(id, hole).second)
        m_itemHoles[ItemIdentifier::fromItemPart(id)].insert(id);
    m_holeIds.emplace(hole, id);
}

Hole* SceneRegistry::removeHole(const AttributeIdentifier& id)
{
    auto it = m_holes.find(id);
    if (it == m_holes.end())
        return nullptr;
    Hole* hole = it->second;
    auto holes = m_itemHoles.find(ItemIdentifier::fromItemPart(id));
    if (holes != m_itemHoles.end() && holes->second.erase(id) > 0 && holes->second.empty())
        m_itemHoles.erase(holes);
    m_holes.erase(it);
    if (hole)
        m_holeIds.erase(hole);
    return hole;
}

void SceneRegistry::removeObjectHoles(Object* board)
{
    if (!board)
    {
        m_holes.clear();
        m_holeIds.clear();
        m_itemHoles.clear();
        return;
    }
    // The board's holes are those whose item part names it.
    auto id = m_objectIds.find(board);
    if (id == m_objectIds.end())
        return;
    auto holes = m_itemHoles.find(id->second);
    if (holes == m_itemHoles.end())
        return;
    const std::vector<AttributeIdentifier> keys(holes->second.begin(), holes->second.end());
    for (const AttributeIdentifier& key : keys)
        removeHole(key);
}

void SceneRegistry::clear()
{
    removeObjectHoles(nullptr);
    removeObjectFaces(nullptr);
    // Deepest identifiers first, so that no node outlives a parent it would unlink from; nodes of one
    // depth in the order they were made, the order in which the engine lists their meshes, so that
    // each finds its meshes first in those lists.
    struct Entry
    {
        int depth;
        int id;
        Object* object;
    };
    std::vector<Entry> entries;
    entries.reserve(m_objects.size());
    for (const auto& [key, object] : m_objects)
        entries.push_back({key.getDepth(), object->getId(), object});
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b)
                     { return a.depth != b.depth ? a.depth > b.depth : a.id < b.id; });
    m_objects.clear();
    m_objectIds.clear();
    for (const Entry& entry : entries)
        if (!dynamic_cast<Project*>(entry.object))
            delete entry.object;
}
