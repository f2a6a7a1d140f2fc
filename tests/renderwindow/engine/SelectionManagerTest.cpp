// The selection manager on a small scene: an assembly holding a board and a door with a board,
// picked by rays along the scene's axes.
#include "EngineTestSupport.h"

#include "SceneTestNodes.h"
#include "renderwindow/engine/SelectionManager.h"
#include "renderwindow/scene/Assembly.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/scene/Project.h"

#include <OGRE/Ogre.h>

#include <gtest/gtest.h>

using enginetest::EngineWithView;

namespace
{
// Plays mouse clicks as rays shot into a small scene and compares three results: the changes
// collected from the manager's signal, its selection list for a level, and the vertex colours of
// the board meshes. The fixture gives each test its own engine and scene. Picks report through the
// signal, whereas direct edits of the selection do not. Tests that alter the mask,
// multi-selection, level or mode set it back at their end.
const Ogre::Vector3 kDown(0, 0, -1);

// Scene axes: x right, y up, z towards the camera. Boards lie in z 0..1.
class SelectionTest : public ::testing::Test
{
  protected:
    // Lays the boards side by side so that one ray meets one board: in scene axes the first covers
    // x 0..10 and the door's board x 15..25, both y 0..10. Positions are relative to the parent,
    // so the door's board sits at the door's own origin.
    void SetUp() override
    {
        ASSERT_NE(view.engine(), nullptr);
        manager = SelectionManager::getInstance();
        project = new Project();
        // makeAssembly raises the zero size to 1e-6, so the node is still built and placed.
        assembly = scenetest::makeAssembly(project, Ogre::Vector3::ZERO, Ogre::Vector3::ZERO);
        board = board_(assembly, Ogre::Vector3(0, 0, 0));
        door = scenetest::makeAssembly(assembly, Object::swapYZ(Ogre::Vector3(15, 0, 0)), Ogre::Vector3::ZERO,
                                       ObjectKind::Door);
        doorBoard = board_(door, Ogre::Vector3(0, 0, 0));
        // Connected last, so that changes holds only what happens after the scene is complete.
        QObject::connect(manager, &SelectionManager::selectionChanged,
                         [this](const SelectionManager::ActionData& data) { changes.push_back(data); });
    }
    void TearDown() override
    {
        // Selection items hold plain pointers to nodes, so the selection is emptied before the
        // nodes are deleted.
        manager->clearSelection(true);
        // The connected lambda captures the fixture, and changes is destroyed before view. Without
        // the disconnect, a late signal could write into a vector that is gone.
        manager->disconnect();
        scenetest::deleteTree(project);
    }

    static Board* board_(Object* parent, const Ogre::Vector3& scenePosition)
    {
        // The thin side, 1 along scene z, ends up on axis 1 of the model size, its depth; that is
        // the last argument.
        return scenetest::makeBoard(parent, Object::swapYZ(scenePosition), Object::swapYZ(Ogre::Vector3(10, 10, 1)), 1);
    }
    bool click(float x, float y, int mode, bool additive = false)
    {
        // The ray starts at z = 50, well in front of the boards, and runs towards them. The result
        // says whether the selection changed, not whether something was hit.
        return manager->pickByRay(Ogre::Ray({x, y, 50}, kDown), mode, project, additive);
    }
    bool clickBoard(int mode, bool additive = false) { return click(5, 5, mode, additive); }
    bool clickDoorBoard(int mode, bool additive = false) { return click(20, 5, mode, additive); }
    bool clickEmpty(int mode, bool additive = false) { return click(100, 100, mode, additive); }

    // The colour of one vertex of a board's mesh: sub-mesh 0 holds both surfaces, sub-mesh 1 the edges.
    static Ogre::uint32 vertexColour(Board* b, size_t vertex, unsigned short subMesh = 0)
    {
        Ogre::SubMesh* sub = b->getEntity()->getMesh()->getSubMesh(subMesh);
        // The colour may sit in any of the vertex buffers, so the declaration is asked for the
        // element and the element for its buffer.
        const Ogre::VertexElement* e =
            sub->vertexData->vertexDeclaration->findElementBySemantic(Ogre::VES_DIFFUSE);
        auto buffer = sub->vertexData->vertexBufferBinding->getBuffer(e->getSource());
        // The guard unlocks the buffer on return, after the colour has been copied into the return
        // value.
        Ogre::HardwareBufferLockGuard lock(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
        Ogre::uint32* value = nullptr;
        // Skips whole vertices first; the call then adds the element's own offset inside the
        // vertex.
        e->baseVertexPointerToElement(
            static_cast<unsigned char*>(lock.pData) + vertex * buffer->getVertexSize(), &value);
        return *value;
    }
    static Ogre::uint32 packed(const Ogre::ColourValue& c)
    {
        // Packs the colour in the render system's preferred byte order, so that it can be compared
        // with the mesh's value as a plain integer.
        return Ogre::VertexElement::convertColourValue(c,
                                                       Ogre::VertexElement::getBestColourVertexElementType());
    }

    EngineWithView view;
    SelectionManager* manager = nullptr;
    Project* project = nullptr;
    Assembly* assembly = nullptr;
    Board* board = nullptr;
    Assembly* door = nullptr;
    Board* doorBoard = nullptr;
    std::vector<SelectionManager::ActionData> changes;
};

using Items = std::vector<SelectionItem>;
} // namespace

TEST_F(SelectionTest, ModeTwoPicksTheDoorOrTheBoardByTheSelectableMask)
{
    EXPECT_TRUE(clickDoorBoard(2));
    ASSERT_EQ(changes.size(), 1u);
    // Index -1 stands for the whole object; edges and surfaces carry their own number instead.
    EXPECT_EQ(changes[0].selected[0], (Items{SelectionItem(-1, door, SelectionItem::DoorKind)}));
    EXPECT_TRUE(changes[0].deselected.empty());
    EXPECT_EQ(manager->getLastPickedObject(), door);
    EXPECT_TRUE(door->isSelected());

    // With doors masked out, the same ray yields the board inside the door. The click is not
    // additive, so the door leaves and the board enters in one change.
    manager->setSelectableMask(SelectionItem::AllKinds & ~SelectionItem::DoorKind);
    EXPECT_TRUE(clickDoorBoard(2));
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1].deselected[0], (Items{SelectionItem(-1, door, SelectionItem::DoorKind)}));
    EXPECT_EQ(changes[1].selected[0], (Items{SelectionItem(-1, doorBoard, SelectionItem::BoardKind)}));
    EXPECT_FALSE(door->isSelected());
    EXPECT_EQ(manager->getSelectionList(0), (Items{SelectionItem(-1, doorBoard, SelectionItem::BoardKind)}));
    manager->setSelectableMask(SelectionItem::AllKinds);
}

TEST_F(SelectionTest, ClickingEmptySpaceDeselectsTheLevelInOneChange)
{
    manager->setItemSelected(SelectionItem(-1, board, SelectionItem::BoardKind), true);
    manager->setItemSelected(SelectionItem(-1, doorBoard, SelectionItem::BoardKind), true);
    // Goes to level 1, while the two edits above went to level 0, the current one. This item shows
    // later that the click touches only the current level.
    manager->setItemSelectedAtLevel(1, SelectionItem(-1, door, SelectionItem::DoorKind), true);
    EXPECT_EQ(vertexColour(board, 0), packed(manager->getLevelColour(0)));
    EXPECT_TRUE(changes.empty()) << "direct edits are silent";

    // Two items leave but one signal comes, listing them in the order they were selected.
    EXPECT_TRUE(clickEmpty(2));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].deselected[0], (Items{SelectionItem(-1, board, SelectionItem::BoardKind),
                                               SelectionItem(-1, doorBoard, SelectionItem::BoardKind)}));
    EXPECT_TRUE(changes[0].selected.empty());
    EXPECT_TRUE(manager->getSelectionList(0).empty());
    EXPECT_EQ(manager->getSelectionList(1).size(), 1u) << "other levels keep their items";
    EXPECT_EQ(vertexColour(board, 0), packed(Ogre::ColourValue::White));

    // Level 0 is already empty, so the pick returns false and stays silent, even though level 1
    // still holds the door.
    EXPECT_FALSE(clickEmpty(2)) << "nothing left to change";
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(SelectionTest, AdditiveClickOnAnAlreadySelectedObjectClearsTheLevel)
{
    manager->setMultiSelection(true);
    // The second round needs the empty list that the first one leaves behind. In mode 3 the click
    // on the board selects a surface instead of the whole board.
    for (int mode : {2, 3})
    {
        changes.clear();
        clickBoard(mode, true);
        clickDoorBoard(mode, true);
        ASSERT_EQ(manager->getSelectionList(0).size(), 2u) << "mode " << mode;
        // A copy, because the next click empties the list it is compared with.
        const Items before = manager->getSelectionList(0);
        // Clicking the selected board again does not take out that board alone: both items go, in
        // the third change of the round.
        EXPECT_TRUE(clickBoard(mode, true));
        ASSERT_EQ(changes.size(), 3u);
        EXPECT_EQ(changes[2].deselected[0], before);
        EXPECT_TRUE(changes[2].selected.empty());
        EXPECT_TRUE(manager->getSelectionList(0).empty());
    }
    manager->setMultiSelection(false);
}

TEST_F(SelectionTest, AdditiveClickOnABoardInsideASelectedDoorDeselectsTheDoor)
{
    manager->setMultiSelection(true);
    clickBoard(2, true);
    clickDoorBoard(2, true);
    ASSERT_EQ(manager->getSelectionList(0).size(), 2u);
    changes.clear();
    // The ray hits the board, but the selected item is the door around it. Only the door is
    // removed and the free board stays, unlike a second click on the free board itself, which
    // clears the level.
    EXPECT_TRUE(clickDoorBoard(2, true));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].deselected[0], (Items{SelectionItem(-1, door, SelectionItem::DoorKind)}));
    EXPECT_TRUE(changes[0].selected.empty());
    EXPECT_EQ(manager->getSelectionList(0), (Items{SelectionItem(-1, board, SelectionItem::BoardKind)}));
    // After a click that only deselects, no object counts as the last one picked.
    EXPECT_EQ(manager->getLastPickedObject(), nullptr);
    manager->setMultiSelection(false);
}

TEST_F(SelectionTest, EdgeModesToggleOneEdgeAndKeepTheOthers)
{
    manager->setMultiSelection(true);
    manager->setSelectableMask(SelectionItem::EdgesAndSurfaces);
    // Rays along -X and -Y hit the door board's right (edge 1) and top (edge 2) faces.
    const Ogre::Ray rightFace({50, 5, 0.5f}, {-1, 0, 0});
    // Drops at x = 20, inside the door board's 15..25, and at z = 0.5, half its thickness, so it
    // meets the narrow top face.
    const Ogre::Ray topFace({20, 50, 0.5f}, {0, -1, 0});
    EXPECT_TRUE(manager->pickByRay(rightFace, 6, project, true));
    EXPECT_TRUE(manager->pickByRay(topFace, 6, project, true));
    const SelectionItem right(1, doorBoard, SelectionItem::BoardEdge);
    const SelectionItem top(2, doorBoard, SelectionItem::BoardEdge);
    EXPECT_EQ(manager->getSelectionList(0), (Items{right, top}));
    // The edge sub-mesh holds four vertices for each edge, so edge 1 starts at vertex 4 and edge 2
    // at vertex 8.
    EXPECT_EQ(vertexColour(doorBoard, 4 * 1, 1), packed(manager->getLevelColour(0)));

    changes.clear();
    // In this mode an additive click on a selected edge removes that edge alone; the level is not
    // cleared as in modes 2 and 3.
    EXPECT_TRUE(manager->pickByRay(rightFace, 6, project, true));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].deselected[0], Items{right});
    EXPECT_TRUE(changes[0].selected.empty());
    EXPECT_EQ(manager->getSelectionList(0), Items{top});
    EXPECT_EQ(vertexColour(doorBoard, 4 * 1, 1), packed(Ogre::ColourValue::White));
    EXPECT_EQ(vertexColour(doorBoard, 4 * 2, 1), packed(manager->getLevelColour(0)));
    manager->setMultiSelection(false);
    manager->setSelectableMask(SelectionItem::AllKinds);
}

TEST_F(SelectionTest, SurfaceIsAlwaysTintedInTheLevelTwoColour)
{
    // Levels count from 0, so this is the second level, and the change below is found under index
    // 1.
    manager->setCurrentLevel(1);
    EXPECT_TRUE(clickBoard(3));
    // The face towards the camera is the board's local bottom face, its surface 0 in the scene.
    const SelectionItem surface(0, board, SelectionItem::BoardSurface);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].selected[1], Items{surface});
    EXPECT_EQ(vertexColour(board, 0), packed(Ogre::ColourValue(0.41f, 0.55f, 0.97f, 1)));
    // Vertices 0 and 4 belong to different surfaces in the same sub-mesh, so the tint must stop at
    // the surface's own four vertices.
    EXPECT_EQ(vertexColour(board, 4), packed(Ogre::ColourValue::White)) << "the other surface stays white";
    manager->setCurrentLevel(0);
}

TEST_F(SelectionTest, SelectingTwiceStoresTwiceAndMaskZeroSelectsNothing)
{
    const SelectionItem item(-1, board, SelectionItem::BoardKind);
    manager->setItemSelected(item, true);
    // Selecting does not look for an equal item: the list grows to two entries, and the single
    // deselection below removes just one of them.
    manager->setItemSelected(item, true);
    EXPECT_EQ(manager->getSelectionList(0).size(), 2u);
    manager->setItemSelected(item, false);
    EXPECT_EQ(manager->getSelectionList(0), Items{item});
    // findItem returns the position in the level's list, or -1 when the item is not there.
    EXPECT_EQ(manager->findItem(0, item), 0);
    EXPECT_EQ(manager->findItem(1, item), -1);
    EXPECT_TRUE(manager->isObjectSelected(board));

    manager->setSelectableMask(0);
    // Nothing can be picked, yet the click still replaces the level's content: the old item is
    // deselected, and that alone makes the result true.
    EXPECT_TRUE(clickBoard(2));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].deselected[0], Items{item});
    EXPECT_TRUE(changes[0].selected.empty());
    EXPECT_TRUE(manager->getSelectionList(0).empty());
    manager->setSelectableMask(SelectionItem::AllKinds);
}

TEST_F(SelectionTest, AssemblySelectionSwitchesItsContourHighlightWithTheMode)
{
    // A box of real size at y 30..40, clear of the other nodes, so the click at (5, 35) can hit
    // the assembly itself.
    auto* boxed = scenetest::makeAssembly(project, Object::swapYZ(Ogre::Vector3(0, 30, 0)),
                               Object::swapYZ(Ogre::Vector3(10, 10, 10)));
    board_(boxed, Ogre::Vector3(0, 0, 0));
    manager->setSelectionMode(1);
    EXPECT_TRUE(click(5, 35, 1));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].selected[0], (Items{SelectionItem(-1, boxed, SelectionItem::AssemblyKind)}));
    EXPECT_FALSE(boxed->isContourHighlight());
    EXPECT_EQ(boxed->getEntity()->getSubEntity(0)->getMaterialName(), "SystemSelectedAssemblyMaterial");

    // The selection stays as it is; switching the mode alone turns the contour highlight on for
    // the item already selected.
    manager->setSelectionMode(2);
    EXPECT_TRUE(boxed->isContourHighlight());
    manager->clearSelection(false);
    EXPECT_EQ(boxed->getEntity()->getSubEntity(0)->getMaterialName(), "SystemAssemblyMaterial");
    EXPECT_EQ(changes.size(), 1u) << "clearSelection emits nothing";
    manager->setSelectionMode(0);
}

TEST_F(SelectionTest, NotifyChangedEmitsAnEmptyChange)
{
    // Sends the signal with no item in either part, so listeners must cope with a change that
    // names no level.
    manager->notifyChanged();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_TRUE(changes[0].selected.empty());
    EXPECT_TRUE(changes[0].deselected.empty());
}
