// The kitchen fixture as a scene: every board built from its model board, the hooks the model calls
// through the real installation, and rebuilds equal to fresh builds.
#include "KitchenScene.h"
#include "EngineTestSupport.h"

#include "commands/ObjectGeometry.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CMaterial.h"
#include "model/CProject.h"
#include "model/MaterialReplacementList.h"
#include "model/SceneBoardLookup.h"
#include "renderwindow/geometry/Hole.h"
#include "renderwindow/geometry/OuterContour.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/scene/Project.h"
#include "renderwindow/scene/SceneHooks.h"

#include <OGRE/Ogre.h>

#include <QColor>
#include <QDir>

#include <list>
#include <map>
#include <string>

#include <gtest/gtest.h>

TEST(KitchenSceneTest, WholeKitchenBuildsEveryBoard)
{
    // Locals go in reverse order: the scene first, then the model it points into, and the engine
    // last. The other tests that open a view declare them in the same order for the same reason.
    enginetest::EngineWithView view(true, 640, 480);
    ASSERT_NE(view.engine(), nullptr);
    std::unique_ptr<CProject> model = scenetest::makeKitchenModel();
    std::unique_ptr<scenetest::SceneTree> scene = scenetest::buildScene(*model);
    ASSERT_EQ(scene->boards.size(),
              size_t(scenetest::KitchenAssemblies * scenetest::KitchenBoardsPerAssembly));
    size_t vertices = 0;
    int slanted = 0, profiled = 0, holed = 0;
    for (Board* board : scene->boards)
    {
        ASSERT_TRUE(board->isValid());
        ASSERT_TRUE(board->getMesh(0));
        // No change flag may be left over once buildScene has done its rebuilds.
        EXPECT_EQ(board->getChangeFlags(), 0u);
        vertices += scenetest::vertexCount(*board);
        slanted += board->getShape().isSlanted(true) ? 1 : 0;
        profiled += board->getEdge(2)->hasProfile() ? 1 : 0;
        // A board counts only if it has both the hinge hole in a face and the dowel hole in edge
        // 0, the two places where makeKitchenModel puts them.
        holed += board->getSurfaceHoleCount() > 0 && board->getEdge(0)->getHoleCount() > 0 ? 1 : 0;
    }
    // 60 * 20 = 1200 boards, of which every tenth is slanted; the profile and the holes are on all
    // of them.
    EXPECT_EQ(slanted, 120);
    EXPECT_EQ(profiled, 1200);
    EXPECT_EQ(holed, 1200);
    std::cout << "kitchen scene vertices: " << vertices << std::endl;

    // One cabinet up close.
    Ogre::SceneNode* eye = view.camera()->getParentSceneNode();
    ASSERT_NE(eye, nullptr);
    // The eye ends up about 2230 units from its target, well between the two clip distances, and
    // the far one also covers the 40000 mm room.
    view.camera()->setFarClipDistance(100000.0f);
    view.camera()->setNearClipDistance(5.0f);
    eye->setPosition(1400, 1400, 1800);
    eye->lookAt(Ogre::Vector3(300, 300, 200), Ogre::Node::TS_WORLD);
    const QString path = QDir::temp().filePath("tw_scene_kitchen.png");
    // Only the saving is checked; the picture is there to be looked at and is not compared with
    // anything.
    EXPECT_TRUE(view.saveScreenshot(path));
    std::cout << "screenshot: " << path.toStdString() << std::endl;
}

// The fixture is valid data: every board passes the checks that every update command runs on it.
TEST(KitchenSceneTest, EveryKitchenBoardPassesTheBoardChecks)
{
    // This needs the model alone, so no engine or scene is created.
    std::unique_ptr<CProject> model = scenetest::makeKitchenModel();
    int checked = 0;
    for (int a = 0; a < model->CAssemblyMixinCollection::getCount(); ++a)
    {
        CAssembly* assembly = model->CAssemblyMixinCollection::getAt(a, nullptr);
        for (int b = 0; b < assembly->CBoardMixinCollection::getCount(); ++b)
        {
            CBoard* board = assembly->CBoardMixinCollection::getAt(b, nullptr);
            // A fresh list per board keeps the failure text to the messages of that one board.
            std::list<std::string> messages;
            const bool ok = board->verify(assembly, nullptr, ItemKind::BoardInAssembly, &messages);
            std::string text;
            for (const std::string& m : messages)
                text += m + "\n";
            // The first failing board ends the test, as the boards share one recipe and would
            // mostly repeat the same messages.
            ASSERT_TRUE(ok) << "assembly " << a << " board " << b << ":\n" << text;
            ++checked;
        }
    }
    // Without this count, a model with no cabinets or boards would pass unnoticed.
    EXPECT_EQ(checked, scenetest::KitchenAssemblies * scenetest::KitchenBoardsPerAssembly);
}

TEST(KitchenSceneTest, ModelBoardsReachTheirSceneBoardsThroughTheInstalledHooks)
{
    enginetest::EngineWithView view;
    ASSERT_NE(view.engine(), nullptr);
    installSceneHooks();
    std::unique_ptr<CProject> model = scenetest::makeKitchenModel();
    std::unique_ptr<scenetest::SceneTree> scene = scenetest::buildScene(*model);
    // The cast is allowed because the model itself is not const; the scene merely keeps const
    // pointers to its boards.
    CBoard& first = const_cast<CBoard&>(*scene->modelBoards.front());
    Board* board = scene->boards.front();

    // Addresses are compared: the lookup has to yield the scene board's own shape, not an equal
    // copy.
    EXPECT_EQ(sceneboard::find(first), &board->getShape());
    // The change is made on the model board and read on the scene board, so it passes only if the
    // hooks carry it across. The entity's visibility is checked besides the flag, since that is
    // what gets drawn.
    first.setHiddenInScene(true);
    EXPECT_TRUE(board->isHidden());
    EXPECT_TRUE(first.isHiddenInScene());
    EXPECT_FALSE(board->getDetailedEntity()->getVisible());
    first.setHiddenInScene(false);
    EXPECT_TRUE(board->getDetailedEntity()->getVisible());

    first.setColor(QColor(255, 0, 10, 255));
    EXPECT_TRUE(first.hasColorInScene());
    // The material name spells out red, green, blue and alpha in that order. The test calls no
    // rebuild, so the colour has to reach the existing mesh by itself.
    EXPECT_EQ(board->getMesh(0)->getSubMesh(0)->getMaterialName(), "Color 255 0 10 255");
    // A fully transparent colour takes the override away again.
    first.setColor(QColor(0, 0, 0, 0));
    EXPECT_FALSE(first.hasColorInScene());

    CBoard loose;
    EXPECT_EQ(sceneboard::find(loose), nullptr) << "a board outside the scene has no scene board";

    // A container's hidden flag hides its node and its boards, and showing it again keeps a hidden board.
    CAssembly& cabinet = *model->CAssemblyMixinCollection::getAt(0, nullptr);
    Object* cabinetNode = board->getParent();
    // The board is hidden by itself before its cabinet is, so that showing the cabinet later can
    // tell its own flag from the cabinet's. boards[1], in the same cabinet, was never hidden
    // itself and has to come back.
    first.setHiddenInScene(true);
    objectgeometry::setHiddenInScene(cabinet, true);
    EXPECT_TRUE(objectgeometry::isHiddenInScene(cabinet));
    EXPECT_FALSE(cabinetNode->getEntity()->getVisible());
    EXPECT_FALSE(scene->boards[1]->getDetailedEntity()->getVisible());
    objectgeometry::setHiddenInScene(cabinet, false);
    EXPECT_FALSE(objectgeometry::isHiddenInScene(cabinet));
    EXPECT_TRUE(scene->boards[1]->getDetailedEntity()->getVisible());
    EXPECT_FALSE(board->getDetailedEntity()->getVisible()) << "the hidden board stays hidden";
}

TEST(KitchenSceneTest, RebuildingOneBoardAfterAnEditEqualsItsFreshBuild)
{
    enginetest::EngineWithView view;
    ASSERT_NE(view.engine(), nullptr);
    std::unique_ptr<CProject> model = scenetest::makeKitchenModel();
    std::unique_ptr<scenetest::SceneTree> scene = scenetest::buildScene(*model);
    // Board 3 is a shelf and not one of the slanted boards, so its model board describes it
    // completely. Board 4 is a shelf of the same size and serves as the fresh build to compare
    // with.
    Board* board = scene->boards[3];
    const CBoard& source = *scene->modelBoards[3];
    const size_t before = scenetest::vertexCount(*board);
    // Several rounds are run so that geometry left behind by an earlier rebuild would show as a
    // growing vertex count.
    for (int k = 0; k < 3; ++k)
    {
        // This only sets the shape up again; the meshes change with the rebuild that follows.
        scenetest::applyModelBoard(source, *board);
        board->rebuild(Object::Pending);
        EXPECT_EQ(scenetest::vertexCount(*board), before) << "rebuild " << k;
        EXPECT_EQ(board->getMesh(0)->getNumSubMeshes(), scene->boards[4]->getMesh(0)->getNumSubMeshes());
    }
}

namespace
{
void appendBytes(std::string& out, const void* data, size_t size)
{
    // The explicit size matters, because raw buffer data contains zero bytes that would end a C
    // string early.
    out.append(static_cast<const char*>(data), size);
}

// Everything a mesh draws: per sub-mesh its name, material, operation, vertices and indices as stored
// in the buffers, then the bounds.
std::string meshContents(const Ogre::MeshPtr& mesh)
{
    std::string out;
    // A missing mesh gives an empty string, so two builds that both lack it agree, while one that
    // has it differs.
    if (!mesh)
        return out;
    // Ogre maps names to indices; the loop below needs the reverse. A sub-mesh without a name gets
    // an empty one.
    std::map<unsigned short, std::string> names;
    for (const auto& entry : mesh->getSubMeshNameMap())
        names[entry.second] = entry.first;
    for (unsigned short s = 0; s < mesh->getNumSubMeshes(); ++s)
    {
        const Ogre::SubMesh* sub = mesh->getSubMesh(s);
        out += names[s] + "|" + sub->getMaterialName() + "|" + std::to_string(sub->operationType) + "|";
        const Ogre::VertexData* vertices = sub->vertexData;
        const auto& buffers = vertices->vertexBufferBinding->getBindings();
        // The bindings are ordered by source index, so equal meshes yield their buffers in the
        // same order.
        for (const auto& [source, buffer] : buffers)
        {
            // Whole vertices are read from the start of the buffer, so 24 vertices of 32 bytes
            // give 768 bytes. The later comparison is therefore exact to the bit, with no
            // tolerance for rounding.
            std::vector<char> bytes(vertices->vertexCount * buffer->getVertexSize());
            buffer->readData(0, bytes.size(), bytes.data());
            appendBytes(out, bytes.data(), bytes.size());
        }
        const Ogre::IndexData* indices = sub->indexData;
        if (indices->indexBuffer && indices->indexCount > 0)
        {
            std::vector<char> bytes(indices->indexCount * indices->indexBuffer->getIndexSize());
            indices->indexBuffer->readData(0, bytes.size(), bytes.data());
            appendBytes(out, bytes.data(), bytes.size());
        }
    }
    const Ogre::AxisAlignedBox& box = mesh->getBounds();
    // The box corners are three floats each, which holds while Ogre is built with single-precision
    // Real.
    appendBytes(out, box.getMinimum().ptr(), 3 * sizeof(float));
    appendBytes(out, box.getMaximum().ptr(), 3 * sizeof(float));
    return out;
}

void appendRange(std::string& out, const EdgeMeshRange& range)
{
    // The separators keep neighbouring numbers apart: without them 1, 23 and 12, 3 would read the
    // same. A range might come out as "0,0,36,0,24;".
    out += std::to_string(range.subMesh) + "," + std::to_string(range.indexStart) + "," +
           std::to_string(range.indexCount) + "," + std::to_string(range.vertexStart) + "," +
           std::to_string(range.vertexCount) + ";";
}

// A board's meshes, pick ranges and hole checks.
std::string boardContents(Board& board)
{
    std::string out;
    for (int pass = 0; pass < 2; ++pass)
    {
        out += meshContents(board.getMesh(pass));
        for (int face = 0; face < 2; ++face)
            appendRange(out, board.getSurfaceRange(pass, face));
        for (const EdgeMeshRange& range : board.getEdgeRanges(pass))
            appendRange(out, range);
    }
    out += meshContents(board.getHoleOutlineMesh());
    // One letter per hole, v for valid and i for invalid, in the container's order, so a check
    // that changes for a single hole changes the string.
    for (const auto& entry : board.getShape().getSurfaceHoles())
        out += entry.second->isHoleValid() ? "v" : "i";
    OuterContour& outline = board.getOuterContour();
    // The outline is closed and has one edge per control point, so the point count also bounds the
    // edge index.
    for (int k = 0; k < outline.getControlPointCount(); ++k)
        for (const auto& entry : outline.getEdge(k)->getHoles())
            out += entry.second->isHoleValid() ? "v" : "i";
    return out;
}

std::vector<std::string> kitchenContents(const CProject& model, scenetest::BoardRebuild rebuild)
{
    // The scene is destroyed on return and only strings leave, which empties the shared registry
    // before the next call builds its own scene.
    std::unique_ptr<scenetest::SceneTree> scene = scenetest::buildScene(model, rebuild);
    std::vector<std::string> boards;
    for (Board* board : scene->boards)
    {
        // ASSERT macros need a function returning void, so this helper uses EXPECT, which records
        // the failure and goes on.
        EXPECT_EQ(board->getChangeFlags(), 0u);
        boards.push_back(boardContents(*board));
    }
    return boards;
}
} // namespace

// The design panel builds a whole scene's boards together, their geometry on worker threads: every
// mesh, range and hole check comes out as the boards' builds one by one leave them.
TEST(KitchenSceneTest, BoardsRebuiltTogetherEqualBoardsRebuiltOneByOne)
{
    enginetest::EngineWithView view;
    ASSERT_NE(view.engine(), nullptr);
    std::unique_ptr<CProject> model = scenetest::makeKitchenModel();
    // Both builds read the same model, so a difference can come only from the way of rebuilding.
    const std::vector<std::string> oneByOne = kitchenContents(*model, scenetest::BoardRebuild::OneByOne);
    const std::vector<std::string> together = kitchenContents(*model, scenetest::BoardRebuild::Together);
    ASSERT_EQ(together.size(), oneByOne.size());
    ASSERT_EQ(together.size(), size_t(scenetest::KitchenAssemblies * scenetest::KitchenBoardsPerAssembly));
    int differing = 0;
    // The count rises for each differing board, but only the first five are named: with eight
    // differing there are five messages, and the final check reports 8.
    for (size_t k = 0; k < together.size(); ++k)
        if (together[k] != oneByOne[k] && ++differing <= 5)
            ADD_FAILURE() << "board " << k << " differs";
    EXPECT_EQ(differing, 0);
}

TEST(KitchenSceneTest, AChangeMaterialsPlanShowsOnTheSceneBoardsAndResets)
{
    enginetest::EngineWithView view;
    ASSERT_NE(view.engine(), nullptr);
    installSceneHooks();
    std::unique_ptr<CProject> model = scenetest::makeKitchenModel();
    std::unique_ptr<scenetest::SceneTree> scene = scenetest::buildScene(*model);
    CBoard& first = const_cast<CBoard&>(*scene->modelBoards.front());
    Board* board = scene->boards.front();
    // Kept to prove at the end that the reset restores the very material the board started with.
    const std::string before = board->getMesh(0)->getSubMesh(0)->getMaterialName();

    auto material = std::make_shared<CMaterial>();
    material->setName("Planned Oak");
    // The engine material is made beforehand under the name given to the model material, because
    // the sub-mesh refers to its material by name.
    view.engine()->getColourMaterial("Planned Oak", EngineMaterialKind::Default,
                                     Ogre::ColourValue(0.5f, 0.3f, 0.1f, 1.0f), 0.0);
    MaterialReplacement key;
    key.serial = MaterialReplacement::nextSerial();
    key.newMaterial = material;
    MaterialReplacementList source;
    // The list maps a replacement to the boards it covers, here a single one.
    source.emplace(key, std::vector<IBoard*>{&first});
    MaterialReplacementList plan;
    // The plan starts empty and takes its boards from source. The new material has to show on the
    // existing mesh, as the test does not rebuild the board.
    plan.applyToBoards(source);
    EXPECT_TRUE(board->hasColour());
    EXPECT_EQ(board->getMesh(0)->getSubMesh(0)->getMaterialName(), "Planned Oak");
    // Refreshing drops the planned look: the colour flag is cleared and the earlier material name
    // returns.
    plan.refreshBoards();
    EXPECT_FALSE(board->hasColour());
    EXPECT_EQ(board->getMesh(0)->getSubMesh(0)->getMaterialName(), before);
    EXPECT_EQ(first.getMaterialId(), scene->modelBoards.front()->getMaterialId());
}
