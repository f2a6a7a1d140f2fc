// A drawing cache of the boards: the boards under one scene node (an assembly, a door, a drawer) that
// share a material are drawn as one batch. The boards keep their own meshes and entities, which
// picking, selection, hiding and colouring work on as before; a batched board's entities are only
// left out of the drawing: their visibility flags are cleared, and the search for what a camera sees
// (done here for the engine's scene manager) passes over them. Before each render of the scene every
// batch is compared with the present state of its boards (meshes, colours, visibility, materials,
// placement) and rebuilt when it differs, so edits cost nothing until the next frame and rebuild
// only the batches of the boards they touched. A board in an editing mode, and one with a
// transparent material, is drawn on its own. The batches belong to the engine's scene and go with it.
#pragma once

#include "renderwindow/engine/EngineSceneManager.h"
#include "renderwindow/engine/ScenePart.h"

#include <OGRE/OgreMatrix4.h>
#include <OGRE/OgreMesh.h>
#include <OGRE/OgreSceneManager.h>

#include <cstdint>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class Board;

class BoardBatches : public Ogre::SceneManager::Listener,
                     public EngineSceneManager::VisibleObjectsSearch,
                     public ScenePart
{
  public:
    BoardBatches() = default;
    ~BoardBatches() override;
    BoardBatches(const BoardBatches&) = delete;
    BoardBatches& operator=(const BoardBatches&) = delete;

    // The batches of the present engine's scene; without an engine an empty set.
    static BoardBatches& getInstance();

    void addBoard(Board* board);
    void removeBoard(Board* board);

    // Brings every batch up to date with its boards (done before each render of the scene): with a
    // camera, only the batches it draws (the plain faces where it sees a node from afar, else the
    // detailed ones).
    void update(const Ogre::Camera* camera = nullptr);
    // Off: every board is drawn on its own (for comparing pictures).
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    // The batches drawn now at full detail (one per scene node, material and layer).
    int getBatchCount() const;
    // Model units a pixel spans from which a camera draws the plain batches: wider than the largest
    // hole (a 35 mm hinge cup) and edge profile, so that nothing they would add covers a pixel.
    static constexpr float FarPixelSize = 40.0f;
    // Whether the camera draws the plain batches for a box: one pixel at its nearest point spans at
    // least FarPixelSize.
    static bool isFar(const Ogre::Camera& camera, const Ogre::AxisAlignedBox& box);

    // Whether the board is drawn through a batch, as of the last update.
    bool isBatched(const Board* board) const;
    // How often the face batches of the board's scene node have been built (0 for none).
    int getBuildCount(const Board* board) const;

    // Ogre::SceneManager::Listener.
    void preUpdateSceneGraph(Ogre::SceneManager* source, Ogre::Camera* camera) override;
    // EngineSceneManager::VisibleObjectsSearch: Ogre's search, passing over batched boards' entities.
    void findVisibleObjects(Ogre::SceneManager& scene, Ogre::Camera* camera,
                            Ogre::VisibleObjectsBoundsInfo* bounds, bool onlyShadowCasters) override;

    // ScenePart: the batches' nodes and entities go before the scene.
    void endScene() override { detach(); }

  private:
    // What a board contributes to a batch, to tell when the batch is out of date.
    struct MemberState
    {
        const Board* board = nullptr;
        uint64_t version = 0;
        Ogre::Matrix4 placement;
        std::vector<const void*> drawn; // entities, their materials and sub-entities drawn
        bool operator==(const MemberState& other) const
        {
            return board == other.board && version == other.version && placement == other.placement &&
                   drawn == other.drawn;
        }
    };
    // Layer 0 draws the boards' faces, layer 1 their hole outlines, which the views show or hide;
    // layer 2 the faces of the plain meshes (no holes, no edge profiles), which a camera draws in place
    // of layers 0 and 1 where a pixel is wider than any hole or profile (see FarPixelSize).
    static constexpr int LayerCount = 3;
    static constexpr int FacesLayer = 0;
    static constexpr int PlainFacesLayer = 2;
    static constexpr bool drawsLayer(int layer, bool far) { return far == (layer == PlainFacesLayer); }
    struct Layer
    {
        std::vector<MemberState> members;
        // Whether any member draws in this layer, as of the last update.
        bool anyDrawn = false;
        Ogre::Entity* entity = nullptr;
        // Owned by the mesh manager: a batch left over when the engine has shut down holds nothing.
        Ogre::Mesh* mesh = nullptr;
    };
    struct Group
    {
        Layer layers[LayerCount];
        // The states an update finds, in the first wantedCount of each layer's list.
        std::vector<MemberState> wanted[LayerCount];
        size_t wantedCount = 0;
        Ogre::SceneNode* node = nullptr;
        int builds = 0;
        bool seen = false;
        // The camera of the last update and whether it sees the group from afar.
        const Ogre::Camera* farFor = nullptr;
        bool far = false;
    };

    void attach(Ogre::SceneManager* scene);
    void detach();
    static bool isBatchable(Board* board);
    // The state of a board's entities of one layer; false when the board is to be drawn on its own.
    static bool memberState(Board* board, int layer, MemberState& state);
    static void setEntitiesDrawn(Board* board, bool drawn);
    // A layer whose batch is built again.
    struct Pending
    {
        Group* group;
        Layer* layer;
        int index;
    };
    void build(const std::vector<Pending>& pending);
    // The vertices gathered for one layer's batch.
    struct LayerParts;
    void write(Group& group, Layer& layer, const LayerParts& parts);
    void destroyGroup(Group& group);
    struct Search
    {
        Ogre::Camera* camera;
        Ogre::RenderQueue* queue;
        Ogre::VisibleObjectsBoundsInfo* bounds;
        bool onlyShadowCasters;
        bool displayNodes;
        bool boundingBoxes;
    };
    void queueVisible(Ogre::SceneNode* node, const Search& search) const;
    // Queues the layers of a group's batches that the camera draws.
    void queueGroup(const Group& group, const Search& search) const;

    // How a board is drawn, as of the last update: through the batches of a scene node, or alone (null).
    struct Drawing
    {
        Ogre::SceneNode* batchedIn = nullptr;
        const Ogre::SceneNode* node = nullptr; // the board's own, when batched
    };
    void setBatchedIn(Drawing& drawing, Ogre::SceneNode* reference, const Ogre::SceneNode* node);

    Ogre::SceneManager* m_scene = nullptr;
    std::map<Board*, Drawing, std::less<>> m_boards;
    std::map<Ogre::SceneNode*, Group> m_groups;
    // The groups by the scene nodes that hold their batches.
    std::unordered_map<const Ogre::SceneNode*, const Group*> m_groupNodes;
    // The scene nodes of the boards drawn through a batch.
    std::unordered_set<const Ogre::SceneNode*> m_batchedNodes;
    MemberState m_scratch[LayerCount];
    int m_meshCounter = 0;
    bool m_enabled = true;
};
