// The one table between the design model and the scene: item identifiers to scene nodes, face
// identifiers to (board node, face index) and attribute identifiers to hole outlines, each with its
// reverse. It owns the registered nodes except the project node. It belongs to the engine's scene:
// when the scene ends, the nodes still registered are deleted.
#pragma once

#include "renderwindow/engine/ScenePart.h"

#include "codes/ItemKind.h"
#include "dataaccess/AttributeIdentifier.h"
#include "dataaccess/FaceIdentifier.h"
#include "dataaccess/ItemIdentifier.h"

#include <map>
#include <set>
#include <tuple>
#include <utility>

class Object;
class Board;
class Assembly;
class Hardware;
class Hole;
class EdgeProfile;

class SceneRegistry : public ScenePart
{
  public:
    SceneRegistry() = default;
    SceneRegistry(const SceneRegistry&) = delete;
    SceneRegistry& operator=(const SceneRegistry&) = delete;

    // The registry of the present engine's scene; without an engine an empty one.
    static SceneRegistry& getInstance();

    Object* findObject(const ItemIdentifier& id) const;
    Board* findBoard(const ItemIdentifier& id) const;
    Assembly* findAssembly(const ItemIdentifier& id) const;
    Hardware* findHardware(const ItemIdentifier& id) const;
    int findObjectId(const ItemIdentifier& id) const;
    bool findIdentifier(Object* object, ItemIdentifier& out) const;
    EdgeProfile* findEdge(const FaceIdentifier& id, int& index) const;
    bool findFaceIdentifier(Object* board, int index, ItemKind faceKind, FaceIdentifier& out) const;
    Hole* findHole(const AttributeIdentifier& id) const;
    bool findHoleIdentifier(Hole* hole, AttributeIdentifier& out) const;

    void addObject(const ItemIdentifier& id, Object* object);
    Assembly* takeAssembly(const ItemIdentifier& id);
    Hardware* takeHardware(const ItemIdentifier& id);
    Board* takeBoard(const ItemIdentifier& id);
    void addFace(const FaceIdentifier& id, Object* board, int index);
    void removeFacesOfKind(Object* board, ItemKind faceKind);
    void removeObjectFaces(Object* board);
    EdgeProfile* removeFace(const FaceIdentifier& id, int& index);
    void addHole(const AttributeIdentifier& id, Hole* hole);
    Hole* removeHole(const AttributeIdentifier& id);
    void removeObjectHoles(Object* board);
    // Empties every map and deletes the registered nodes (deepest first) except the project node.
    void clear();
    bool isEmpty() const { return m_objects.empty(); }

    // ScenePart: the scene goes, and the nodes with it.
    void endScene() override { clear(); }

  private:
    Object* take(const ItemIdentifier& id);

    std::map<ItemIdentifier, Object*> m_objects;
    std::map<Object*, ItemIdentifier> m_objectIds;
    std::map<FaceIdentifier, std::pair<Object*, int>> m_faces;
    std::map<std::tuple<Object*, int, ItemKind>, FaceIdentifier> m_faceKeys;
    // The keys of m_faces by board, so that a board's faces are found without a walk over all.
    std::map<Object*, std::set<FaceIdentifier>> m_boardFaces;
    std::map<AttributeIdentifier, Hole*> m_holes;
    std::map<Hole*, AttributeIdentifier> m_holeIds;
    // The keys of m_holes by their item part (the board's identifier).
    std::map<ItemIdentifier, std::set<AttributeIdentifier>> m_itemHoles;
};
