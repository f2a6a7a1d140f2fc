// Scene nodes on a running engine: tree and placement, assembly and project meshes, the registry,
// board meshes with holes and profiles, rebuilds and a screenshot of a cabinet.
#include "EngineTestSupport.h"
#include "SceneTestNodes.h"

#include "GeometrySettings.h"
#include "Hole.h"
#include "RoundHole.h"
#include "codes/ItemKind.h"
#include "dataaccess/FaceIdentifier.h"
#include "dataaccess/ItemIdentifier.h"
#include "renderwindow/scene/BoardMeshData.h"
#include "renderwindow/scene/ExactBoardMeshes.h"
#include "renderwindow/scene/Hardware.h"
#include "renderwindow/scene/MeshSphere.h"
#include "renderwindow/scene/SceneHooks.h"
#include "renderwindow/scene/SceneRegistry.h"

#include <OGRE/Ogre.h>

#include <QDir>

#include <gtest/gtest.h>

#include <numeric>

namespace
{
// One entry per sub-mesh in each of the three vectors, at the same position. It holds sizes and
// not contents, so two meshes with equal counts but different coordinates compare equal.
struct MeshCounts
{
    std::vector<std::string> names;
    std::vector<size_t> vertices;
    std::vector<size_t> indices;
    bool operator==(const MeshCounts& o) const
    {
        return names == o.names && vertices == o.vertices && indices == o.indices;
    }
};

// Needs sub-meshes that own their vertices: it reads each sub-mesh's vertexData, which Ogre leaves
// unset when useSharedVertices is true, as on the origin sphere below.
MeshCounts countsOf(const Ogre::MeshPtr& mesh)
{
    MeshCounts c;
    std::map<unsigned, std::string> byIndex;
    // Ogre maps names to indices, so the map is turned round to look names up by position. A
    // sub-mesh without a name gets an empty string, which keeps the three vectors the same length.
    for (const auto& entry : mesh->getSubMeshNameMap())
        byIndex[entry.second] = entry.first;
    for (unsigned short s = 0; s < mesh->getNumSubMeshes(); ++s)
    {
        c.names.push_back(byIndex.count(s) ? byIndex[s] : std::string());
        c.vertices.push_back(mesh->getSubMesh(s)->vertexData->vertexCount);
        c.indices.push_back(mesh->getSubMesh(s)->indexData->indexCount);
    }
    return c;
}

// A 60 x 2 x 80 shelf (width, depth as thickness... orientation 0: thickness along the height).
Board* shelf(Object* parent)
{
    // The board hangs under the parent and is not rebuilt here, so callers set further details
    // first and call rebuild before they read a mesh.
    auto* board = new Board(parent);
    board->setModelSizeAndOrientation(Ogre::Vector3(60, 80, 2), ThicknessAxis::Horizontal, true);
    return board;
}

// Gives a board one of each kind of detail: a profile on edge 0, round holes and a slot on the
// surfaces, and holes in edges 1 and 2. The surface positions reach x = 45, which still lies
// within 50, the smallest width the rebuild test sets.
void addDetails(Board* board)
{
    // Radii go in as an array with its length. The two parameter arrays this profile does without
    // are passed as null with a length of 0.
    const float R[1] = {0.8f};
    board->setEdgeProfile(0, ProfileType::RoundOver, R, 1, nullptr, 0, nullptr, 0, false, false);
    board->addRoundSurfaceHole(Ogre::Vector3(15, 15, 0), 3.5f, 2.0f, true);
    board->addRoundSurfaceHole(Ogre::Vector3(45, 15, 1), 3.5f, 1.0f, true);
    Board::NonRoundHoleParameters slot;
    slot.kind = NonRoundHoleKind::Plain;
    slot.position = Ogre::Vector3(25, 22, 0);
    slot.size = Ogre::Vector3(10, 4, 2);
    board->addNonRoundSurfaceHole(slot);
    board->addRoundEdgeHole(1, Ogre::Vector2(20, 1), 0.8f, 3.0f, true);
    board->addNonRoundEdgeHole(2, NonRoundHoleKind::Plain, EdgeDirection::PlusX, Ogre::Vector2(20, 0.5f), Ogre::Vector3(3, 1, 2),
                               true);
}
} // namespace

TEST(SceneObjectTest, TreePlacementAndRegistration)
{
    // Declared before the scene objects so that the engine outlives them: locals are destroyed in
    // reverse order, and trees made with new are deleted before the end of the test.
    enginetest::EngineWithView view;
    ASSERT_NE(view.engine(), nullptr);
    auto* project = new Project();
    auto* assembly = scenetest::makeAssembly(project, Ogre::Vector3(1, 2, 3), Ogre::Vector3(50, 60, 70));
    auto* door =
        scenetest::makeAssembly(assembly, Ogre::Vector3(4, 5, 6), Ogre::Vector3(10, 2, 30), ObjectKind::Door);
    auto* board = scenetest::makeBoard(door, Ogre::Vector3(10, 20, 30), Ogre::Vector3(5, 1, 7), 1);
    EXPECT_EQ(Object::swapYZ(Ogre::Vector3(1, 2, 3)), Ogre::Vector3(1, 3, 2));
    EXPECT_EQ(board->getPosition(), Ogre::Vector3(10, 20, 30));
    // Positions add up along the parents in model axes: 10 + 4 + 1 = 15, 20 + 5 + 2 = 27, 30 + 6 +
    // 3 = 39. No y/z swap happens at this level.
    EXPECT_EQ(board->getAbsolutePosition(), Ogre::Vector3(15, 27, 39)) << "the project is not added";
    // Ids run on in order of creation, so this holds only while no other object is created between
    // the door and the board.
    EXPECT_EQ(door->getId() + 1, board->getId());
    EXPECT_EQ(view.engine()->findObject(board->getId()), board);
    EXPECT_EQ(board->getSize(), Ogre::Vector3(5, 1, 7));
    EXPECT_EQ(door->getObjectKind(), ObjectKind::Door);
    EXPECT_EQ(door->getSelectionKind(), ObjectKind::Door);
    // The entity carries its object kind as query flags, so a scene query can mask by kind. The
    // contour entity has a flag of its own, which lets a query tell lines from bodies.
    EXPECT_EQ(door->getEntity()->getQueryFlags(), Ogre::uint32(ObjectKind::Door));
    EXPECT_EQ(door->getContourEntity()->getQueryFlags(), Object::LineQueryFlags);

    // Rebuild protocol: nothing pending re-runs only the children; placement on demand.
    door->getSceneNode()->setPosition(0, 0, 0);
    // The node was just moved to zero by hand, so a rebuild that rewrote the placement would show.
    // Pending leaves the node where it is.
    door->rebuild(Object::Pending);
    EXPECT_EQ(door->getSceneNode()->getPosition(), Ogre::Vector3::ZERO);
    // PlacementChanged writes the node again from the stored model position. The engine's y axis
    // points up, so model (4, 5, 6) becomes (4, 6, 5) on the node.
    door->rebuild(Object::PlacementChanged);
    EXPECT_EQ(door->getSceneNode()->getPosition(), Ogre::Vector3(4, 6, 5));

    // The id is read before the delete, since the board can't be asked afterwards. Deleting a
    // child must take it out of the parent's list and out of the engine's lookup, or both would
    // keep a dangling pointer.
    const int id = board->getId();
    delete board;
    EXPECT_TRUE(door->getChildren().empty());
    EXPECT_EQ(view.engine()->findObject(id), nullptr);
    scenetest::deleteTree(project);
}

TEST(SceneObjectTest, AssemblyHardwareAndStretchPlane)
{
    enginetest::EngineWithView view;
    ASSERT_NE(view.engine(), nullptr);
    // Must stay below the view: as the later local it is destroyed first, while the engine is
    // still running.
    scenetest::ProjectTree tree;
    Project& project = *tree;
    auto* hardware = new Hardware(&project);
    hardware->setSize(Ogre::Vector3(4, 5, 6));
    hardware->rebuild(Object::Pending);
    EXPECT_EQ(hardware->getObjectKind(), ObjectKind::Hardware);
    // The selection kind differs from the object kind: hardware is selected as an assembly, which
    // is why the material names checked further down are those of assemblies.
    EXPECT_EQ(hardware->getSelectionKind(), ObjectKind::Assembly);
    EXPECT_EQ(hardware->getBoxMesh()->getName(), "Hardware_" + std::to_string(hardware->getId()) + "_0");
    ASSERT_EQ(hardware->getBoxMesh()->getNumSubMeshes(), 2u);
    // A box of 6 faces with 2 triangles each takes 6 * 2 * 3 = 36 indices. The contour's 24 are
    // its 12 edges with 2 indices each.
    EXPECT_EQ(hardware->getBoxMesh()->getSubMesh(0)->indexData->indexCount, 36u);
    EXPECT_EQ(hardware->getContourMesh()->getSubMesh(1)->indexData->indexCount, 24u);
    // Model height is the third component, so size (4, 5, 6) gives a mesh that is 6 high along the
    // engine's y.
    EXPECT_EQ(hardware->getBoxMesh()->getBounds().getMaximum().y, Ogre::Vector3(4, 6, 5).y);

    hardware->setSelected(true, Ogre::ColourValue::Red);
    EXPECT_EQ(hardware->getEntity()->getSubEntity(0)->getMaterialName(), "SystemSelectedAssemblyMaterial");
    // The hardware is still selected here. With the contour highlight on, the selection shows on
    // the contour and the body goes back to its plain material.
    hardware->setContourHighlight(true);
    EXPECT_EQ(hardware->getEntity()->getSubEntity(0)->getMaterialName(), "SystemAssemblyMaterial");
    EXPECT_EQ(hardware->getContourEntity()->getSubEntity(0)->getMaterialName(),
              "SystemSelectedProjectContourMaterial");
    // Exploding hides the object's own box even though this hardware has no children to show in
    // its place.
    hardware->setExploded(true);
    EXPECT_FALSE(hardware->getEntity()->getVisible());
    hardware->setExploded(false);
    EXPECT_TRUE(hardware->getEntity()->getVisible());
    delete hardware;
}

TEST(SceneObjectTest, OriginMarkerAndExplosion)
{
    enginetest::EngineWithView view;
    ASSERT_NE(view.engine(), nullptr);
    auto* project = new Project();
    auto* cabinet = new Assembly(project);
    // Set before the first rebuild, yet that rebuild makes no marker node. Code that uses
    // getOriginNode must therefore allow for null.
    cabinet->setShowOrigin(true);
    cabinet->setSize(Ogre::Vector3(40, 40, 40));
    cabinet->rebuild(Object::Pending);
    EXPECT_EQ(cabinet->getOriginNode(), nullptr) << "the marker comes with the second rebuild";
    cabinet->rebuild(Object::Pending);
    ASSERT_NE(cabinet->getOriginNode(), nullptr);
    EXPECT_TRUE(cabinet->getOriginNode()->getAttachedObject(0)->getVisible());

    // The marker keeps a radius of five pixels on screen.
    view.window()->update(true);
    // The frame drawn just before brings the camera, viewport and node transforms up to date. The
    // marker's scale depends on them, so a camera change calls for a new update.
    cabinet->updateMarkerScale(*view.camera());
    Ogre::SceneNode* marker = cabinet->getOriginNode();
    // World radius of the marker: the sphere's radius of 3 times the node's scale.
    const float radius = 3.0f * marker->getScale().x;
    // The size on screen is worked out independently of updateMarkerScale. Multiplying an Ogre
    // Matrix4 by a Vector3 also divides by w, so the results below are already in normalised
    // device coordinates.
    const Ogre::Matrix4 m = view.camera()->getProjectionMatrix() * view.camera()->getViewMatrix(true);
    const Ogre::Vector3 centre = marker->_getDerivedPosition();
    // A step along the camera's right vector stays at the same depth as the centre, so the two
    // projected points differ by the radius alone and not by perspective.
    const Ogre::Vector3 edge = centre + view.camera()->getDerivedRight() * radius;
    // Normalised x runs from -1 to 1, two units over the viewport width, hence the division by 2.
    // On a viewport 640 pixels wide, a difference of 0.015625 gives 0.015625 / 2 * 640 = 5 pixels.
    const float pixels =
        ((m * edge).x - (m * centre).x) / 2.0f * float(view.camera()->getViewport()->getActualWidth());
    EXPECT_NEAR(pixels, 5.0f, 0.2f);

    // Two overlapping boards: the farther one from the centre moves away along x first.
    Board* a = scenetest::makeBoard(cabinet, Ogre::Vector3(0, 0, 0), Ogre::Vector3(10, 10, 2), 2);
    // The first board covers x 0..10, y 0..10, z 0..2 and this one x 4..14, y 0..10, z 1..3, so
    // they share a block of 6 x 10 x 1 that the explosion has to clear.
    Board* b = scenetest::makeBoard(cabinet, Ogre::Vector3(4, 0, 1), Ogre::Vector3(10, 10, 2), 2);
    // Derived positions are read next. Drawing a frame first updates them for the two new boards.
    view.window()->update(true);
    const Ogre::Vector3 before = b->getSceneNode()->_getDerivedPosition();
    const Ogre::Vector3 still = a->getSceneNode()->_getDerivedPosition();
    cabinet->setExploded(true);
    EXPECT_FALSE(cabinet->getEntity()->getVisible());
    const Ogre::Vector3 moved = b->getSceneNode()->_getDerivedPosition() - before;
    const Ogre::Vector3 movedA = a->getSceneNode()->_getDerivedPosition() - still;
    // Either board may be the one that moves, so the test accepts a shift of one or both and then
    // checks what matters: the world boxes no longer meet.
    EXPECT_TRUE(moved != Ogre::Vector3::ZERO || movedA != Ogre::Vector3::ZERO) << "one of them makes room";
    EXPECT_FALSE(a->getWorldBoundingBox().intersects(b->getWorldBoundingBox()));
    EXPECT_EQ(b->getPosition(), Ogre::Vector3(4, 0, 1)) << "only the scene node moves";
    cabinet->setExploded(false);
    // The stored positions were left alone by the explosion, so a placement rebuild of the
    // children is enough to put the nodes back where they were.
    cabinet->rebuildChildren(Object::PlacementChanged);
    EXPECT_EQ(b->getSceneNode()->_getDerivedPosition(), before);
    scenetest::deleteTree(project);
}

TEST(SceneObjectTest, BoardOrientationKeepsTheModelSize)
{
    enginetest::EngineWithView view;
    ASSERT_NE(view.engine(), nullptr);
    // A board without a parent, kept on the stack. It comes after the view and so is destroyed
    // before the engine.
    Board board(nullptr);
    EXPECT_EQ(board.getOrientation(), ThicknessAxis::Horizontal);
    EXPECT_FALSE(board.isGeometrySet());
    board.setModelSize(Ogre::Vector3(30, 20, 2), true);
    board.setOrientation(ThicknessAxis::Vertical, true);
    // The model size is always given as width, depth and thickness, whatever the orientation.
    // Turning the board only reorders the local size: (30, 20, 2) becomes (2, 30, 20).
    EXPECT_EQ(board.getSize(), Ogre::Vector3(30, 20, 2));
    EXPECT_EQ(board.getShape().getLocalSize(), Ogre::Vector3(2, 30, 20));
    board.setPosition(5, 6, 7);
    board.rebuild(Object::Pending);
    // Orientation 1: rolled a quarter turn and moved back by the thickness, so the box starts at the
    // position.
    board.getSceneNode()->_update(true, false);
    // No frame is drawn here, so the node was updated by hand to make the world box current.
    // Position (5, 6, 7) becomes (5, 7, 6) in engine axes. Adding width 30, thickness 2 and depth
    // 20 gives the far corner (35, 9, 26).
    const Ogre::AxisAlignedBox box = board.getEntity()->getWorldBoundingBox(true);
    EXPECT_TRUE(box.getMinimum().positionEquals(Ogre::Vector3(5, 7, 6), 1e-3f)) << box;
    EXPECT_TRUE(box.getMaximum().positionEquals(Ogre::Vector3(35, 9, 26), 1e-3f)) << box;
}

TEST(SceneObjectTest, ProjectRoomPartsAndOutline)
{
    enginetest::EngineWithView view;
    ASSERT_NE(view.engine(), nullptr);
    scenetest::ProjectTree tree;
    Project& project = *tree;
    project.setSize(Ogre::Vector3(4, 3, 2.5f)); // width 4, depth 3, height 2.5
    project.rebuild(Object::Pending);
    ASSERT_TRUE(project.getRoomMesh());
    // Part 0 is the floor and the next four are the room's walls. Walls added to the model follow
    // from part 5 on.
    EXPECT_EQ(project.getRoomMesh()->getNumSubMeshes(), 5u);
    EXPECT_EQ(project.getOutlineMesh()->getSubMesh(0)->vertexData->vertexCount, 8u);
    EXPECT_EQ(project.getOutlineMesh()->getSubMesh(0)->indexData->indexCount, 16u);
    // Neither argument stands for an added wall, so both results are negative. They still differ:
    // 0 lies within the five parts, 9 beyond them.
    EXPECT_EQ(project.getWallIndex(0), -5);
    EXPECT_EQ(project.getWallIndex(9), -6);
    // The floor slab: x -2..6, y -2..0, z -2..5.
    Ogre::VertexData* floor = project.getRoomMesh()->getSubMesh(0)->vertexData;
    // Eight floats per vertex with the position in the first three. The loop stops at vertexCount
    // and not at the end of the buffer, as a buffer can be larger than the vertices in use.
    Ogre::HardwareVertexBufferSharedPtr buffer = floor->vertexBufferBinding->getBuffer(0);
    std::vector<float> data(buffer->getSizeInBytes() / sizeof(float));
    buffer->readData(0, buffer->getSizeInBytes(), data.data());
    Ogre::AxisAlignedBox box;
    for (size_t v = 0; v < floor->vertexCount; ++v)
        box.merge(Ogre::Vector3(data[v * 8], data[v * 8 + 1], data[v * 8 + 2]));
    // The slab reaches 2 beyond the room on each side and 2 below it: width 4 gives x from -2 to 4
    // + 2 = 6, depth 3 gives z from -2 to 3 + 2 = 5, and the top lies at y = 0.
    EXPECT_TRUE(box.getMinimum().positionEquals(Ogre::Vector3(-2, -2, -2), 1e-4f)) << box;
    EXPECT_TRUE(box.getMaximum().positionEquals(Ogre::Vector3(6, 0, 5), 1e-4f)) << box;

    project.addWall(Ogre::Vector3(1, 1, 0), Ogre::Vector3(2, 2, 2.5f), 0.0f);
    // Hiding the floor swaps its material and keeps its sub-mesh, so the numbers of the other
    // parts don't shift. The count rises from 5 to 6 through the added wall alone.
    project.setFloorVisible(false);
    project.rebuild(Object::Pending);
    EXPECT_EQ(project.getRoomMesh()->getNumSubMeshes(), 6u);
    // The added wall brings four more outline vertices: 8 + 4 = 12.
    EXPECT_EQ(project.getOutlineMesh()->getSubMesh(0)->vertexData->vertexCount, 12u);
    EXPECT_EQ(project.getRoomParts().at(0).subEntity->getMaterialName(), "SystemProjectHiddenMaterial");
    // Auto-hide for a camera looking along +z: the near room wall (normal -z) is hidden, the far one kept.
    project.setWallsVisible(true);
    project.setAutoHideWalls(true);
    Ogre::SceneNode* eye = view.camera()->getParentSceneNode();
    ASSERT_NE(eye, nullptr);
    // An Ogre camera looks along its own -z, so half a turn about y makes it look along +z.
    eye->setOrientation(Ogre::Quaternion(Ogre::Degree(180), Ogre::Vector3::UNIT_Y));
    // The camera's derived direction is read right after this without a frame in between, so the
    // turn has to be carried through the nodes here.
    eye->_update(true, false);
    project.updateMaterials(*view.camera());
    EXPECT_EQ(project.getRoomParts().at(1).subEntity->getMaterialName(), "SystemProjectHiddenMaterial");
    EXPECT_EQ(project.getRoomParts().at(3).subEntity->getMaterialName(), "SystemProjectMaterial");
    EXPECT_EQ(project.getRoomParts().at(5).subEntity->getMaterialName(), "SystemProjectMaterial")
        << "a model wall seen along its length stays drawn";
    // Takes effect at once: the near wall gets its visible material back without another
    // updateMaterials or rebuild.
    project.setAutoHideWalls(false);
    EXPECT_EQ(project.getRoomParts().at(1).subEntity->getMaterialName(), "SystemProjectMaterial");

    // The sub-mesh count is no measure of the number of walls after a removal. Code that walks the
    // sub-meshes has to accept some with no indices.
    project.removeWall(0);
    project.rebuild(Object::Pending);
    EXPECT_EQ(project.getRoomMesh()->getNumSubMeshes(), 6u) << "surplus sub-meshes stay, empty";
    EXPECT_EQ(project.getRoomMesh()->getSubMesh(5)->indexData->indexCount, 0u);
}

TEST(SceneObjectTest, RegistryFindsTakesAndClears)
{
    enginetest::EngineWithView view;
    ASSERT_NE(view.engine(), nullptr);
    // One registry serves the whole process, so entries left behind would be seen by later tests.
    // The clear further down also empties it for them.
    SceneRegistry& registry = SceneRegistry::getInstance();
    auto* project = new Project();
    auto* assembly = scenetest::makeAssembly(project, Ogre::Vector3::ZERO, Ogre::Vector3(10, 10, 10));
    auto* door =
        scenetest::makeAssembly(assembly, Ogre::Vector3::ZERO, Ogre::Vector3(5, 1, 5), ObjectKind::Door);
    auto* board = scenetest::makeBoard(door, Ogre::Vector3::ZERO, Ogre::Vector3(5, 1, 5), 1);
    // An identifier holds one number per level of the tree: the assembly is 1, its door 1/2, and
    // the door's board 1/2/3. The project stands outside this numbering with -1 and kind None.
    const ItemIdentifier projectId = ItemIdentifier::makeOneLevel(-1, ItemKind::None);
    const ItemIdentifier assemblyId = ItemIdentifier::makeOneLevel(1, ItemKind::Assembly);
    const ItemIdentifier doorId = ItemIdentifier::makeTwoLevels(1, 2, ItemKind::DoorInAssembly);
    const ItemIdentifier boardId = ItemIdentifier::makeThreeLevels(1, 2, 3, ItemKind::BoardInDoor);
    registry.addObject(projectId, project);
    registry.addObject(assemblyId, assembly);
    registry.addObject(doorId, door);
    registry.addObject(boardId, board);
    // The typed finders check the class of what they find. A door is an assembly, so it comes back
    // here, while asking for a board under the same id gives null and not a wrong cast.
    EXPECT_EQ(registry.findAssembly(doorId), door);
    EXPECT_EQ(registry.findBoard(doorId), nullptr);
    EXPECT_EQ(registry.findObjectId(boardId), board->getId());
    // A face's path is its item's path followed by the face's own number. With itemLevelCount 3
    // and faceLevelCount 1, {1, 2, 3, 0} reads as board 1/2/3, edge 0. The two counts have to
    // match the path.
    FaceIdentifier edge;
    edge.path = {1, 2, 3, 0};
    edge.itemLevelCount = 3;
    edge.itemKind = ItemKind::BoardInDoor;
    edge.faceKind = ItemKind::Edge;
    edge.faceLevelCount = 1;
    registry.addFace(edge, board, 0);
    // Starts at -1 so that the 0 checked below can only have been written by findEdge.
    int index = -1;
    EXPECT_EQ(registry.findEdge(edge, index), board->getEdge(0));
    EXPECT_EQ(index, 0);
    // Removes the faces by their object. The check after it uses the reverse lookup, from object
    // and index to identifier, which must fail as well.
    registry.removeObjectFaces(board);
    EXPECT_FALSE(registry.findFaceIdentifier(board, 0, ItemKind::Edge, edge));

    // Taking removes the entry first and checks the class afterwards, so a call with the wrong
    // type returns null and still loses the entry. The assembly itself stays alive and can be
    // registered again.
    EXPECT_EQ(registry.takeBoard(assemblyId), nullptr);
    EXPECT_EQ(registry.findObject(assemblyId), nullptr) << "taken although of another class";
    registry.addObject(assemblyId, assembly);
    // Deletes the objects below the project as well as emptying the registry. The pointers
    // assembly, door and board are dangling from here on, while the project remains the caller's
    // to delete.
    registry.clear();
    EXPECT_EQ(registry.findObject(projectId), nullptr);
    EXPECT_TRUE(project->getChildren().empty()) << "children deleted, the project kept";
    delete project;
}

TEST(SceneObjectTest, BoardMeshOfARectangleAndItsPickRanges)
{
    enginetest::EngineWithView view;
    ASSERT_NE(view.engine(), nullptr);
    // The boards' material names resolve to the engine's materials through the scene's hooks.
    installSceneHooks();
    scenetest::ProjectTree tree;
    Project& project = *tree;
    Board* board = shelf(&project);
    board->rebuild(Object::Pending);
    const MeshCounts counts = countsOf(board->getMesh(0));
    // Parts with the same material share one sub-mesh. Two surfaces of 4 vertices and 6 indices
    // make 8 and 12, and four edges make 16 and 24.
    EXPECT_EQ(counts.names, (std::vector<std::string>{"Surface0", "Edge0"}));
    EXPECT_EQ(counts.vertices, (std::vector<size_t>{8, 16}));
    EXPECT_EQ(counts.indices, (std::vector<size_t>{12, 24}));
    // The second surface follows the first in the shared sub-mesh, so it starts at index 6 and
    // vertex 4.
    const SurfaceRange& top = board->getSurfaceRange(0, 1);
    EXPECT_EQ(top.indexStart, 6);
    EXPECT_EQ(top.vertexStart, 4);
    // Picking turns an index position and a sub-mesh into a face. Position 7 falls into 6..11, the
    // range of surface 1. Position 6 of sub-mesh 1 starts the second edge's range, while sub-mesh
    // 0 holds no edges and gives -1.
    EXPECT_EQ(board->findSurfaceAt(7, 0), 1);
    EXPECT_EQ(board->findEdgeAt(6, 1), 1);
    EXPECT_EQ(board->findEdgeAt(6, 0), -1);
    EXPECT_EQ(board->getEntity()->getQueryFlags(), Ogre::uint32(ObjectKind::Board));

    view.engine()->getColourMaterial("Walnut", EngineMaterialKind::Default,
                                     Ogre::ColourValue(0.4f, 0.25f, 0.1f), 0.0);
    // A surface with a material of its own moves to a sub-mesh of its own, which pushes the edges
    // back from position 1. Sub-mesh numbers are therefore taken from the ranges and not assumed.
    board->setSurfaceMaterial(1, "Walnut", 10.0f, Ogre::Radian(0), Ogre::Vector2::ZERO);
    board->rebuild(Object::Pending);
    const MeshCounts separate = countsOf(board->getMesh(0));
    EXPECT_EQ(separate.names[1], "Surface1");
    EXPECT_EQ(board->getSurfaceRange(0, 1).subMesh, 1);
}

TEST(SceneObjectTest, RebuildsAfterEachKindOfChangeEqualAFreshBuild)
{
    enginetest::EngineWithView view;
    ASSERT_NE(view.engine(), nullptr);
    scenetest::ProjectTree tree;
    Project& project = *tree;
    Board* board = shelf(&project);
    addDetails(board);
    board->rebuild(Object::Pending);
    const MeshCounts first = countsOf(board->getMesh(0));
    // The hole walls' name ends in the material's name, which is empty here. The cabinet's top
    // shows it filled in as HoleWalls_Oak.
    EXPECT_EQ(first.names, (std::vector<std::string>{"Surface0", "HoleWalls_", "Edge0"}));
    EXPECT_GT(first.vertices[2], 16u) << "the holed edge face and the profile sweep";
    // GeometryChanged forces the mesh to be built again though nothing was edited. Equal counts
    // show that a rebuild replaces the earlier geometry and doesn't append to it.
    for (int k = 0; k < 3; ++k)
    {
        board->rebuild(Object::GeometryChanged);
        EXPECT_EQ(countsOf(board->getMesh(0)), first) << "rebuild " << k;
    }

    // A fixed seed repeats the same edits with the same build and C library, so a failure reported
    // for a step can be reproduced.
    std::srand(7);
    // The edits pile up on one board, so each step tests an incremental rebuild on top of all the
    // steps before it.
    for (int step = 0; step < 12; ++step)
    {
        switch (std::rand() % 4)
        {
        case 0:
            // Width 50..69. The details added at the start keep their positions while the board
            // changes around them.
            board->setModelSize(Ogre::Vector3(float(50 + std::rand() % 20), 80, 2), false);
            break;
        case 1:
        {
            // Radius 0.2 to 0.6 in steps of 0.1, well below the board's thickness of 2.
            const float R[1] = {0.2f + float(std::rand() % 5) / 10.0f};
            board->setEdgeProfile(std::rand() % 4, std::rand() % 2 ? ProfileType::Cove : ProfileType::RoundOver, R, 1, nullptr, 0, nullptr, 0, false,
                                  false);
            break;
        }
        case 2:
            board->addRoundSurfaceHole(Ogre::Vector3(float(10 + std::rand() % 30), 30, 0), 2.0f, 2.0f, true);
            break;
        default:
            // The values 0..2 cover the three orientations.
            board->setOrientation(kindFromValue<ThicknessAxis>(std::rand() % 3), false);
            break;
        }
        board->rebuild(Object::Pending);
        const MeshCounts edited = countsOf(board->getMesh(0));

        // Built in one go from the state the edited board has reached. Any difference in counts
        // means that the incremental rebuild kept something stale or missed a change.
        Board fresh(nullptr);
        fresh.setModelSizeAndOrientation(board->getSize(), board->getOrientation(), true);
        // Comes after the size, so that the edited contour with its profiles is what the fresh
        // board ends up with.
        fresh.getOuterContour() = board->getOuterContour();
        // The holes are cloned so that each board has its own objects and destroying the fresh one
        // at the end of the step leaves the edited board's holes intact.
        for (const auto& entry : board->getShape().getSurfaceHoles())
            fresh.getShape().insertSurfaceHole(entry.second->clone());
        fresh.rebuild(Object::Pending);
        EXPECT_EQ(countsOf(fresh.getMesh(0)), edited) << "step " << step;
    }
}

TEST(SceneObjectTest, ViewsDrawCoarserHolesAndProfilesWhileChecksAndExportsKeepTheExactOnes)
{
    enginetest::EngineWithView view;
    ASSERT_NE(view.engine(), nullptr);
    scenetest::ProjectTree tree;
    Board* board = shelf(&*tree);
    addDetails(board);
    board->rebuild(Object::Pending);
    const auto total = [](const MeshCounts& c)
    { return std::accumulate(c.indices.begin(), c.indices.end(), size_t(0)); };
    const MeshCounts display = countsOf(board->getMesh(0));
    // The point count expected for the holes' circle at the general curve tolerance, the measure
    // for exact geometry. The display mesh may use fewer points.
    const size_t holePoints =
        size_t(RoundHole::circlePointCount(3.5f, GeometrySettings::getCurveTolerance()));
    // Looks the hole up again on each call, so it sees the contour as it stands after whichever
    // rebuild came last.
    const auto firstHolePoints = [&]
    {
        return static_cast<const Contour&>(*board->getShape().getSurfaceHoles().begin()->second)
            .getPoints()
            .size();
    };
    EXPECT_EQ(firstHolePoints(), holePoints) << "the checks read the exact circle after a build";

    {
        // Works through its lifetime: the boards' meshes are exact while the object exists and
        // return to the display form after it. It needs a name, since a temporary would end with
        // its own statement.
        const ExactBoardMeshes exact(view.engine()->getSceneManager());
        const MeshCounts exactCounts = countsOf(board->getMesh(0));
        EXPECT_EQ(exactCounts.names, display.names);
        EXPECT_GT(total(exactCounts), total(display) * 2);
        EXPECT_EQ(firstHolePoints(), holePoints);
        // Nested exports change nothing.
        const ExactBoardMeshes nested(view.engine()->getSceneManager());
        // The nested object is destroyed before the outer one at the closing brace. The display
        // counts are compared only once both are gone.
        EXPECT_EQ(countsOf(board->getMesh(0)), exactCounts);
    }
    EXPECT_EQ(countsOf(board->getMesh(0)), display) << "the views' meshes come back";
    EXPECT_EQ(firstHolePoints(), holePoints);
}

TEST(SceneObjectTest, LargeSubMeshesUse32BitIndices)
{
    enginetest::EngineWithView view;
    ASSERT_NE(view.engine(), nullptr);
    // The mesh manager holds the mesh under its name, and a second one with the same name can't be
    // created. That is why the test removes it at the end.
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual("Large", "General");
    mesh->load();
    Ogre::HardwareVertexBufferSharedPtr vertices, colours;
    Ogre::HardwareIndexBufferSharedPtr indices;
    // The last count that fits: 65536 vertices have indices 0..65535, exactly the range of 16
    // bits.
    Object::prepareColouredSubMesh(0, 65536, 30, mesh, vertices, colours, indices);
    EXPECT_EQ(indices->getType(), Ogre::HardwareIndexBuffer::IT_16BIT);
    // The same sub-mesh grows past the limit, so both buffers have to be replaced: the vertices
    // for room, the indices for their type.
    Object::prepareColouredSubMesh(0, 70000, 30, mesh, vertices, colours, indices);
    EXPECT_EQ(indices->getType(), Ogre::HardwareIndexBuffer::IT_32BIT);
    EXPECT_GE(vertices->getNumVertices(), 70000u);
    // Holding a second reference keeps this buffer alive, so the comparison below can't match a
    // new buffer that happens to get the same address.
    const auto reused = vertices;
    Object::prepareColouredSubMesh(0, 100, 30, mesh, vertices, colours, indices);
    EXPECT_EQ(vertices, reused) << "large enough buffers are kept";
    // The buffer still has room for 70000 vertices, but only 100 are in use. Readers go by
    // vertexCount and not by the buffer's size.
    EXPECT_EQ(mesh->getSubMesh(0)->vertexData->vertexCount, 100u);
    Ogre::MeshManager::getSingleton().remove(mesh);
}

TEST(SceneObjectTest, BoardSubMeshesBeyond65536VerticesKeepTheirIndices)
{
    enginetest::EngineWithView view;
    ASSERT_NE(view.engine(), nullptr);
    BoardMeshData data;
    for (int q = 0; q < 17600; ++q) // 70,400 vertices
    {
        // Taken before the four vertices are added, so it is the index of the quad's first one.
        // addQuad relies on the other three following it directly.
        const int base = data.vertexCount();
        for (int k = 0; k < 4; ++k)
            data.addVertex(Ogre::Vector3(float(q), float(k), 0.0f), Ogre::Vector3::UNIT_Y,
                           Ogre::Vector2::ZERO);
        data.addQuad(base);
    }
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual("Wide", "General");
    mesh->load();
    data.upload(mesh, 0, "Edge0", "");
    Ogre::IndexData* indices = mesh->getSubMesh(0)->indexData;
    // An assertion and not an expectation, because the data is read as 32-bit values below. A
    // 16-bit buffer would hold only half the bytes asked for.
    ASSERT_EQ(indices->indexBuffer->getType(), Ogre::HardwareIndexBuffer::IT_32BIT);
    std::vector<uint32_t> read(indices->indexCount);
    indices->indexBuffer->readData(0, read.size() * sizeof(uint32_t), read.data());
    // The last quad starts at 17599 * 4 = 70396 and ends at 70399. Cut to 16 bits, that index
    // would read 70399 - 65536 = 4863 and point into an earlier quad.
    EXPECT_EQ(read.back(), 70399u) << "the last quad's own vertex, not wrapped to 16 bits";
    Ogre::MeshManager::getSingleton().remove(mesh);
}

TEST(SceneObjectTest, CabinetScreenshot)
{
    enginetest::EngineWithView view(true, 640, 480);
    ASSERT_NE(view.engine(), nullptr);
    installSceneHooks();
    auto* project = new Project();
    // Placed at minus half its size on each axis, which centres the cabinet on the world origin.
    auto* cabinet = scenetest::makeAssembly(project, Ogre::Vector3(-30, -20, -40), Ogre::Vector3(60, 40, 80));
    view.engine()->getColourMaterial("Oak", EngineMaterialKind::Default,
                                     Ogre::ColourValue(0.85f, 0.65f, 0.4f), 0.0);
    view.engine()->getColourMaterial("Edging", EngineMaterialKind::Default,
                                     Ogre::ColourValue(0.3f, 0.5f, 0.8f), 0.0);
    // The sides are 2 thick at x 0..2 and 58..60 and 78 high. The top lies on them at 78, so 78 +
    // 2 fills the cabinet's height of 80.
    Board* left = scenetest::makeBoard(cabinet, Ogre::Vector3(0, 0, 0), Ogre::Vector3(2, 40, 78), 0);
    left->setMaterial("Oak", 50.0f, Ogre::Radian(0), Ogre::Vector2::ZERO);
    left->rebuild(Object::Pending);
    Board* side = scenetest::makeBoard(cabinet, Ogre::Vector3(58, 0, 0), Ogre::Vector3(2, 40, 78), 0);
    side->getShape().applySlanting(0, false, false, false, 10.0f, 0.0f, 0.0f);
    side->rebuild(Object::Pending);
    Board* top = shelf(cabinet);
    // The shelf's depth of 80 is cut to the cabinet's 40 before addDetails runs, so the holes are
    // placed on the final outline.
    top->setModelSize(Ogre::Vector3(60, 40, 2), true);
    top->setPosition(0, 0, 78);
    top->setMaterial("Oak", 50.0f, Ogre::Radian(0), Ogre::Vector2::ZERO);
    top->getEdge(0)->setTextureMapping("Edging", 10.0f, Ogre::Radian(0), Ogre::Vector2::ZERO);
    addDetails(top);
    top->rebuild(Object::Pending);
    ASSERT_TRUE(top->isValid());
    const MeshCounts counts = countsOf(top->getMesh(0));
    // Sub-meshes are named after the first face in them. Edge 0 stands alone because of its Edging
    // material, and the other three edges share Edge1.
    EXPECT_EQ(counts.names, (std::vector<std::string>{"Surface0", "HoleWalls_Oak", "Edge0", "Edge1"}));
    Ogre::SceneNode* eye = view.camera()->getParentSceneNode();
    ASSERT_NE(eye, nullptr);
    eye->setPosition(45, 110, 75);
    // Looks at the underside of the top board: its model height 78 less the cabinet's offset of 40
    // gives y = 38.
    eye->lookAt(Ogre::Vector3(0, 38, 0), Ogre::Node::TS_WORLD);
    const QString path = QDir::temp().filePath("tw_scene_cabinet.png");
    // Only the saving is checked, not the picture. The path is printed so that someone can look at
    // it.
    EXPECT_TRUE(view.saveScreenshot(path));
    std::cout << "screenshot: " << path.toStdString() << std::endl;
    scenetest::deleteTree(project);
}

// The origin sphere: 17 rings of 17 vertices (the seam column repeated), position, normal and texture
// coordinate in one static buffer, a packed colour per vertex in a dynamic one, 102 indices per band.
TEST(SceneObjectTest, OriginSphereMeshLayout)
{
    enginetest::EngineWithView view;
    ASSERT_NE(view.engine(), nullptr);
    MeshSphere sphere(3.0f, "OriginPointSphere_test", 16, 16);
    const Ogre::MeshPtr& mesh = sphere.getMesh();
    ASSERT_TRUE(mesh);
    ASSERT_EQ(mesh->getNumSubMeshes(), 1u);
    const Ogre::SubMesh* sub = mesh->getSubMesh(0);
    EXPECT_EQ(mesh->getSubMesh("submesh"), sub);
    EXPECT_EQ(sub->getMaterialName(), "MeshSphereMaterial");
    EXPECT_TRUE(sub->useSharedVertices);
    const Ogre::VertexData* data = mesh->sharedVertexData;
    ASSERT_NE(data, nullptr);
    // 17 rings of 17 vertices give 289, and 16 bands of 102 indices give 1632. A band has 17 quads
    // of 6 indices, one for each vertex of its ring.
    EXPECT_EQ(data->vertexCount, 289u);
    EXPECT_EQ(sub->indexData->indexCount, 1632u);
    EXPECT_EQ(sub->indexData->indexBuffer->getType(), Ogre::HardwareIndexBuffer::IT_16BIT);

    const Ogre::VertexDeclaration* declaration = data->vertexDeclaration;
    struct Element
    {
        unsigned short source;
        size_t offset;
        Ogre::VertexElementType type;
        Ogre::VertexElementSemantic semantic;
    };
    // Buffer 0 packs 12 + 12 + 8 = 32 bytes per vertex, the eight floats that the reads below step
    // by. Colours sit in a separate buffer, so changing them doesn't touch the geometry.
    const Element expected[] = {{0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION},
                                {0, 12, Ogre::VET_FLOAT3, Ogre::VES_NORMAL},
                                {0, 24, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES},
                                {1, 0, Ogre::VET_COLOUR, Ogre::VES_DIFFUSE}};
    ASSERT_EQ(declaration->getElementCount(), 4u);
    for (unsigned short i = 0; i < 4; ++i)
    {
        const Ogre::VertexElement* e = declaration->getElement(i);
        EXPECT_EQ(e->getSource(), expected[i].source) << i;
        EXPECT_EQ(e->getOffset(), expected[i].offset) << i;
        // VET_COLOUR is resolved to a concrete packed type when the element is made, so its type
        // can't be compared with the constant and its size is checked instead.
        if (expected[i].type == Ogre::VET_COLOUR)
            EXPECT_EQ(e->getSize(), 4u) << "a packed colour in the render system's order";
        else
            EXPECT_EQ(e->getType(), expected[i].type) << i;
        EXPECT_EQ(e->getSemantic(), expected[i].semantic) << i;
    }
    // Usage is a set of bits. Masking it accepts further flags beside the dynamic one.
    EXPECT_EQ(data->vertexBufferBinding->getBuffer(1)->getUsage() & Ogre::HardwareBuffer::HBU_DYNAMIC,
              Ogre::HardwareBuffer::HBU_DYNAMIC);
    EXPECT_EQ(sphere.getEntity()->getQueryFlags(), 1024u);
    EXPECT_FLOAT_EQ(mesh->getBoundingSphereRadius(), 3.0f);

    // The geometry as it was written (the test engine's buffers keep a shadow copy).
    std::vector<float> vertices(289 * 8);
    data->vertexBufferBinding->getBuffer(0)->readData(0, vertices.size() * sizeof(float), vertices.data());
    // The 17 vertices of the first ring share the point (0, 3, 0) but differ in u, from 0 to 1 in
    // steps of 1/16, so they can't be merged into one.
    for (int seg = 0; seg <= 16; ++seg)
    {
        EXPECT_NEAR(vertices[size_t(seg) * 8 + 0], 0.0f, 1e-6f);
        EXPECT_FLOAT_EQ(vertices[size_t(seg) * 8 + 1], 3.0f) << "the first ring is the top point";
        EXPECT_FLOAT_EQ(vertices[size_t(seg) * 8 + 6], float(seg) / 16.0f);
        EXPECT_FLOAT_EQ(vertices[size_t(seg) * 8 + 7], 0.0f);
    }
    // Ring 8, segment 4: on the equator, a quarter turn round: (3, 0, 0) with its normal and (0.25, 0.5).
    const float* v = &vertices[size_t(8 * 17 + 4) * 8];
    // Vertex 8 * 17 + 4 = 140. Ring 8 of 16 is half way down, which gives y = 0 and v = 0.5.
    // Segment 4 of 16 is a quarter turn, which gives x = 3 and u = 0.25.
    EXPECT_NEAR(v[0], 3.0f, 1e-5f);
    EXPECT_NEAR(v[1], 0.0f, 1e-5f);
    EXPECT_NEAR(v[3], 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(v[6], 0.25f);
    EXPECT_FLOAT_EQ(v[7], 0.5f);
    std::vector<Ogre::uint16> indices(1632);
    sub->indexData->indexBuffer->readData(0, indices.size() * 2, indices.data());
    // Vertex i adds the indices i+17, i, i+16, i+17, i+1, i, here for i = 0. The same pattern with
    // i = 271 gives the last six below.
    const std::vector<Ogre::uint16> firstSix{17, 0, 16, 17, 1, 0};
    EXPECT_EQ(std::vector<Ogre::uint16>(indices.begin(), indices.begin() + 6), firstSix);
    // The last band's seam column: vertex 271 with the bottom ring.
    const std::vector<Ogre::uint16> lastSix{288, 271, 287, 288, 272, 271};
    EXPECT_EQ(std::vector<Ogre::uint16>(indices.end() - 6, indices.end()), lastSix);

    // Colours: blue, then the given colour, then blue again when the colour is not used.
    const auto firstColour = [&]()
    {
        // Reads only the first vertex's colour from buffer 1, and does so afresh on each call to
        // see what setColour has written.
        Ogre::RGBA packed = 0;
        data->vertexBufferBinding->getBuffer(1)->readData(0, sizeof(packed), &packed);
        return packed;
    };
    // The byte order of a packed colour depends on this type, so the expected values are packed
    // with the type Ogre itself reports.
    const Ogre::VertexElementType colourType = Ogre::VertexElement::getBestColourVertexElementType();
    EXPECT_EQ(firstColour(), Ogre::VertexElement::convertColourValue(Ogre::ColourValue::Blue, colourType));
    sphere.setColour(true, Ogre::ColourValue::Red);
    EXPECT_EQ(firstColour(), Ogre::VertexElement::convertColourValue(Ogre::ColourValue::Red, colourType));
    sphere.setColour(false, Ogre::ColourValue::Red);
    EXPECT_EQ(firstColour(), Ogre::VertexElement::convertColourValue(Ogre::ColourValue::Blue, colourType));
}
