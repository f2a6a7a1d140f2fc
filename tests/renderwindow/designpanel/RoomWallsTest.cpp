// An L-shaped metric room in the design panel, as a designer presents a kitchen: the walls stand
// where the assembly-against-wall test takes them, the views leave out the walls that would hide the
// kitchen, and dimension lines reach the room's corners and wall faces.
#include "DesignPanelEditingSupport.h"

#include "commands/IController.h"
#include "geometryrules/ContainerFit.h"
#include "model/CAssembly.h"
#include "model/CDimensionDrawing.h"
#include "model/CDimensionDrawingMixinCollection.h"
#include "model/CDimensionLine.h"
#include "model/CProject.h"
#include "model/CWall.h"
#include "model/IModel.h"
#include "renderwindow/designpanel/OrgeForm.h"
#include "renderwindow/dimensioning/DimensioningToolbar.h"
#include "renderwindow/dimensioning/ViewDimensioningCoordinator.h"
#include "renderwindow/scene/Project.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"
#include "renderwindow/views/View.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreDataStream.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgreMeshSerializer.h>
#include <OGRE/OgreMaterial.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreTechnique.h>

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>

#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace
{
// 3600 wide, 4200 deep, 2500 high; the L leaves out the back right quarter (x > 1800, y > 2000).
constexpr double RoomWidth = 3600, RoomDepth = 4200, RoomHeight = 2500;
constexpr float Thickness = 2.0f * 25.4f;

IWall* wall(double x1, double y1, double x2, double y2)
{
    auto* w = new CWall;
    w->setStartWidth(x1);
    w->setStartDepth(y1);
    w->setEndWidth(x2);
    w->setEndDepth(y2);
    return w;
}

std::list<IWall*> lShapedWalls()
{
    return {wall(0, 0, 3600, 0),       wall(3600, 0, 3600, 2000), wall(3600, 2000, 1800, 2000),
            wall(1800, 2000, 1800, 4200), wall(1800, 4200, 0, 4200), wall(0, 4200, 0, 0)};
}

class RoomWalls : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        form = panel.form();
        project = getController()->getModel()->getProject();
        project->setUnits(0);
        const double size[3] = {RoomHeight, RoomWidth, RoomDepth};
        project->setSize(size);
        project->setWalls(lShapedWalls());
        getController()->notifyModelChanged(eElementChangeSource::ecsProject, nullptr);
        node = form->getProjectNode();
        ASSERT_NE(node, nullptr);
        ASSERT_EQ(node->getWalls().size(), 6u);
        QApplication::processEvents();
    }

    OgreView* view(View::ViewType type) const
    {
        return form->getViewLayout()->findViewByType(type, false, false);
    }

    // The room parts the frame of a view draws, by index.
    std::vector<bool> drawnIn(OgreView* v) const
    {
        v->renderView();
        std::vector<bool> drawn;
        for (const auto& part : node->getRoomParts())
            drawn.push_back(node->isRoomPartDrawn(part.first));
        return drawn;
    }

    designtest::EditingPanel panel;
    OrgeForm* form = nullptr;
    CProject* project = nullptr;
    Project* node = nullptr;
};

// The names of the room's parts in an exported out.mesh ("Wall_" and the part's index).
std::set<std::string> exportedRoomParts(const QString& path)
{
    std::set<std::string> names;
    std::ifstream input(path.toStdString(), std::ios::binary);
    Ogre::DataStreamPtr stream(new Ogre::FileStreamDataStream(&input, false));
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual(
        "RoomReadBack", Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    Ogre::MeshSerializer().importMesh(stream, mesh.get());
    for (const auto& [name, index] : mesh->getSubMeshNameMap())
        if (name.rfind("Wall_", 0) == 0)
            names.insert(name);
    // Read by hand into a manual mesh: Ogre frees its sub-meshes and edge lists only for a mesh it loaded.
    while (mesh->getNumSubMeshes() > 0)
        mesh->destroySubMesh(mesh->getNumSubMeshes() - 1);
    mesh->freeEdgeList();
    Ogre::MeshManager::getSingleton().remove(mesh);
    return names;
}

// The world point of a point in the project's model axes.
Ogre::Vector3 projectPointInWorld(Project* node, const Ogre::Vector3& model)
{
    const Ogre::SceneNode* scene = node->getSceneNode();
    const Ogre::Vector3 local = Object::swapYZ(model);
    return scene ? scene->_getFullTransform() * local : local;
}
} // namespace

// The walls are drawn as thick as the assembly check takes them and where it takes them: each wall of
// the L outside the floor, its inner face on the room's edge.
TEST_F(RoomWalls, TheDrawnWallsAreTheCheckedWallsOutsideTheFloor)
{
    EXPECT_FLOAT_EQ(node->getWallThickness(), Thickness);
    EXPECT_NEAR(project->getWallTolerance(), double(Thickness), 1e-4);
    std::vector<const IWall*> walls;
    for (int w = 0; w < project->CWallMixinCollection::getCount(); ++w)
        walls.push_back(project->CWallMixinCollection::getAt(w, nullptr));
    const double room[2] = {RoomWidth, RoomDepth};
    const std::vector<helpers::WallLine> lines = helpers::wallLines(walls, project->getWallTolerance(), room);
    ASSERT_EQ(lines.size(), 6u);
    // Each wall's centre line half a thickness beyond its entered line, away from the floor.
    const float h = Thickness / 2;
    struct Row
    {
        const char* wall;
        float startX, startZ;
    };
    const Row rows[] = {{"front edge", 0, -h},           {"right edge", 3600 + h, 0},
                        {"inner, along the width", 3600, 2000 + h}, {"inner, along the depth", 1800 + h, 2000},
                        {"back edge", 1800, 4200 + h},   {"left edge", -h, 4200}};
    for (size_t w = 0; w < 6; ++w)
    {
        SCOPED_TRACE(rows[w].wall);
        EXPECT_NEAR(node->getWalls()[w].start.x, rows[w].startX, 1e-3f);
        EXPECT_NEAR(node->getWalls()[w].start.z, rows[w].startZ, 1e-3f);
        EXPECT_NEAR(float(lines[w].startWidth), rows[w].startX, 1e-3f);
        EXPECT_NEAR(float(lines[w].startDepth), rows[w].startZ, 1e-3f);
        EXPECT_FLOAT_EQ(node->getWalls()[w].size.x, Thickness);
    }

    // A cabinet against each wall of the L, flush, goes in; one reaching 1 mm into a wall does not.
    auto* cabinet = project->CAssemblyMixinCollection::getAt(0, nullptr);
    struct Place
    {
        const char* where;
        double left, front;
        bool accepted;
    };
    const Place places[] = {{"at the origin, against the front and left walls", 0, 0, true},
                            {"Left 0.5", 0.5, 0, true},
                            {"Left 1", 1, 0, true},
                            {"against the right edge wall", 3000, 100, true},
                            {"against the inner wall along the width", 3000, 2000 - 560, true},
                            {"into the inner wall along the width", 3000, 2000 - 559, false},
                            {"against the inner wall along the depth", 1800 - 600, 3000, true},
                            {"into the inner wall along the depth", 1800 - 599, 3000, false}};
    const double size[3] = {720.0, 600.0, 560.0};
    for (const Place& place : places)
    {
        SCOPED_TRACE(place.where);
        const double location[3] = {0.0, place.left, place.front};
        cabinet->setLocation(location);
        cabinet->setDimensions(size);
        std::list<std::string> messages;
        const bool fits = cabinet->verify(project, nullptr, ItemKind::Assembly, &messages);
        EXPECT_EQ(fits, place.accepted);
        if (!place.accepted)
        {
            EXPECT_EQ(messages, std::list<std::string>{"Assembly \"" + cabinet->getName() +
                                                       "\" intersects walls of the current project."});
        }
    }
}

// Auto Hide Walls in the perspective view: a wall stays drawn only while the view looks along it. The
// front view with walls shown leaves out the walls across its line of sight; the perspective view
// without auto-hide gets every wall back. Transparent walls have no darkening pass.
TEST_F(RoomWalls, TheViewsLeaveOutTheWallsThatWouldHideTheKitchen)
{
    OgreView* perspective = form->getViewLayout()->getPerspectiveView(true);
    OgreView* front = view(View::Front);
    ASSERT_NE(perspective, nullptr);
    ASSERT_NE(front, nullptr);
    ASSERT_TRUE(node->isWallsVisible());
    const int first = Project::FixedParts;

    // The user's steps: Show Walls is on; Auto Hide Walls from the perspective view's menu.
    perspective->toggleAutoHideWalls();
    ASSERT_TRUE(node->isAutoHideWalls());
    perspective->lookFromDirection(Ogre::Vector3(0.3f, 0.6f, -1.0f));
    std::vector<bool> drawn = drawnIn(perspective);
    const Ogre::Vector3 d = perspective->getCamera()->getDerivedDirection();
    for (int w = 0; w < 6; ++w)
    {
        const Ogre::Vector3 n = node->getRoomParts().at(first + w).normal;
        const bool along = n.dotProduct(d) > -0.2f && (-n).dotProduct(d) > -0.2f;
        EXPECT_EQ(drawn[size_t(first + w)], along) << "wall " << w;
    }
    // The near wall along the width faces the camera: it is not drawn.
    EXPECT_FALSE(drawn[size_t(first)]);
    viewstest::saveShot(viewstest::viewPicture(perspective), "room-perspective-auto-hide.png");
    // The 3D PDF's export leaves out the walls the view leaves out: the floor and the drawn walls only.
    {
        QTemporaryDir folder;
        ASSERT_TRUE(perspective->exportScene({}, {}, folder.path().toStdString()));
        const std::set<std::string> names = exportedRoomParts(folder.filePath("out.mesh"));
        EXPECT_EQ(names.count("Wall_0"), 1u) << "the floor";
        for (int w = 0; w < 6; ++w)
            EXPECT_EQ(names.count("Wall_" + std::to_string(first + w)), drawn[size_t(first + w)] ? 1u : 0u)
                << "wall " << w;
    }
    perspective->toggleAutoHideWalls();
    ASSERT_FALSE(node->isAutoHideWalls());

    // The front view looks along the depth: the walls along the width are left out, those along the
    // depth stay, seen edge-on.
    drawn = drawnIn(front);
    for (int w : {0, 2, 4})
        EXPECT_FALSE(drawn[size_t(first + w)]) << "wall " << w;
    for (int w : {1, 3, 5})
        EXPECT_TRUE(drawn[size_t(first + w)]) << "wall " << w;
    EXPECT_TRUE(drawn[0]) << "the floor";
    viewstest::saveShot(viewstest::viewPicture(front), "room-front-with-walls.png");
    // The perspective view without auto-hide draws every entered wall again.
    drawn = drawnIn(perspective);
    for (int w = 0; w < 6; ++w)
        EXPECT_TRUE(drawn[size_t(first + w)]) << "wall " << w;

    // Transparent Walls: one blended pass, no pass that darkens what stands behind.
    perspective->toggleWallsTransparency();
    ASSERT_TRUE(node->isWallsTransparent());
    drawn = drawnIn(perspective);
    for (const char* name : {"SystemProjectTransparentMaterial", "SystemProjectHiddenMaterial"})
    {
        Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName(name);
        ASSERT_TRUE(material) << name;
        EXPECT_EQ(material->getTechnique(0)->getNumPasses(), 1u) << name;
    }
    viewstest::saveShot(viewstest::viewPicture(perspective), "room-perspective-transparent.png");
}

// At the project level a dimension line reaches the room: Loc on the room's back-left corner snaps
// there (the nearest cabinet vertex is far), and the inner corner of the L is a wall's corner to pick;
// the marker is where the line starts; the line is stored and drawn.
TEST_F(RoomWalls, ADimensionLineGoesFromARoomCornerToTheInnerCornerOfTheL)
{
    OgreView* top = view(View::Top);
    ASSERT_NE(top, nullptr);
    const int number = top->getViewNumber();
    top->renderView();
    form->onInsertDimDrawing(number);
    QApplication::processEvents();
    DimensioningToolbar* toolbar = form->getDimensioningToolbar(number);
    ViewDimensioningCoordinator* coordinator = form->getDimensioningCoordinator(number);
    ASSERT_NE(toolbar, nullptr);
    ASSERT_NE(coordinator, nullptr);
    top->renderView();
    toolbar->pushButtonLocation->click();

    // The back-left corner of the room: no cabinet near it.
    const QPoint corner = designtest::EditingPanel::pixelOf(top, projectPointInWorld(node, {0, 4200, 0}));
    // The inner corner of the L on the floor side: the inner face of both inner walls at (1800, 2000).
    const QPoint inner = designtest::EditingPanel::pixelOf(top, projectPointInWorld(node, {1800, 2000, 0}));
    // The pointer resting on the corner: the marker shows the point the line will use.
    designtest::EditingPanel::move(top, corner);
    const Ogre::Vector3 marker = coordinator->getPendingLine().firstPoint;
    EXPECT_TRUE(coordinator->getPendingLine().accepted) << "the corner offers a snap";
    designtest::EditingPanel::click(top, corner);
    ASSERT_EQ(coordinator->getPickCount(), 1) << "the room's corner snapped";
    designtest::EditingPanel::click(top, inner);
    CDimensionDrawing* drawing = project->CDimensionDrawingMixinCollection::getAt(0, nullptr);
    ASSERT_NE(drawing, nullptr);
    ASSERT_EQ(drawing->CDimensionLineMixinCollection::getCount(), 1) << "the line is stored";
    ASSERT_EQ(coordinator->getItems().size(), 1u) << "and shown";
    const DimensionItem& item = coordinator->getItems().front();
    EXPECT_NEAR(item.firstPoint.x, 0.0f, 0.01f);
    EXPECT_NEAR(item.firstPoint.y, 4200.0f, 0.01f);
    EXPECT_LT(Object::swapYZ(item.firstPoint).distance(marker), 0.01f) << "the line starts at the marker";
    EXPECT_NEAR(item.secondPoint.x, 1800.0f, 0.01f);
    EXPECT_NEAR(item.secondPoint.y, 2000.0f, 0.01f);
    ASSERT_TRUE(item.objects[0] && item.objects[1]);
    EXPECT_EQ(item.objects[0]->getObjectKind(), ObjectKind::Project) << item.objects[0]->getTypeName();
    EXPECT_EQ(item.objects[1]->getObjectKind(), ObjectKind::Project) << item.objects[1]->getTypeName();
    top->renderView();
    viewstest::saveShot(viewstest::viewPicture(top), "room-plan-corner-dimension.png");
}
