// The design panel on a running engine: the kitchen loaded into the scene, every kind of command with
// its undo and redo compared with the scene built afresh from the model, and picks.
#include "KitchenScene.h"
#include "ViewsTestSupport.h"

#include "commands/CCloneObjectCommand.h"
#include "commands/CDeleteObjectCommand.h"
#include "commands/CInsertObjectCommand.h"
#include "commands/CRotateItemCommand.h"
#include "commands/CUpdateBoardColorCommand.h"
#include "commands/CUpdateBoardCommand.h"
#include "commands/IController.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CContouring.h"
#include "model/CEdge.h"
#include "model/CHole.h"
#include "model/CProject.h"
#include "model/CSurface.h"
#include "model/IModel.h"
#include "renderwindow/designpanel/OrgeForm.h"
#include "renderwindow/engine/SelectionManager.h"
#include "renderwindow/scene/Assembly.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/scene/Project.h"
#include "renderwindow/scene/SceneHooks.h"
#include "renderwindow/scene/SceneRegistry.h"

#include <OGRE/Ogre.h>

#include <QApplication>

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <sstream>

namespace
{
// One line per scene node: identifier, parent, kind, transform and, for boards, mesh and material.
std::string describe(Object* node, const std::string& parent)
{
    ItemIdentifier id;
    const bool known = SceneRegistry::getInstance().findIdentifier(node, id);
    std::ostringstream out;
    const std::string key = known ? id.keyText() : "?";
    out << key << " in " << parent << " kind " << node->getObjectKind() << " at " << node->getPosition()
        << " size " << node->getSize();
    if (auto* board = dynamic_cast<Board*>(node))
    {
        out << " orientation " << board->getOrientation() << " vertices " << scenetest::vertexCount(*board)
            << " edges " << board->getOuterContour().getControlPointCount() << " holes "
            << board->getSurfaceHoleCount();
        if (Ogre::Entity* entity = board->getEntity())
            for (unsigned i = 0; i < entity->getNumSubEntities(); ++i)
                out << " material " << entity->getSubEntity(i)->getMaterialName();
    }
    return out.str();
}

void collect(Object* node, const std::string& parent, std::map<std::string, std::string>& out)
{
    for (Object* child : node->getChildren())
    {
        ItemIdentifier id;
        if (!SceneRegistry::getInstance().findIdentifier(child, id))
            continue;
        const std::string line = describe(child, parent);
        EXPECT_TRUE(out.emplace(id.keyText(), line).second) << "two nodes for " << id.keyText();
        collect(child, id.keyText(), out);
    }
}

int countModelItems(const CProject& project)
{
    int count = 0;
    for (int a = 0; a < project.CAssemblyMixinCollection::getCount(); ++a)
    {
        const CAssembly* assembly = project.CAssemblyMixinCollection::getAt(a, nullptr);
        count += 1 + assembly->CBoardMixinCollection::getCount() +
                 assembly->CHardwareMixinCollection::getCount() + assembly->CDoorMixinCollection::getCount() +
                 assembly->CDrawerMixinCollection::getCount();
    }
    return count;
}

class DesignPanel : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_NE(m_engine.engine(), nullptr);
        installSceneHooks();
        m_form = std::make_unique<OrgeForm>(nullptr);
        m_form->resize(1200, 800);
    }

    void show()
    {
        m_form->show();
        QApplication::processEvents();
    }

    void TearDown() override
    {
        getController()->newModel();
        m_form.reset();
    }

    // The kitchen, or its first few cabinets with plain edges (the fixture's profile and dowel do not pass
    // the commands' checks).
    CProject* loadKitchen(int cabinets = scenetest::KitchenAssemblies)
    {
        IController* controller = getController();
        controller->notifyModelChanged(eElementChangeSource::ecsModelReplaced, nullptr);
        CProject* project = scenetest::makeKitchenModel().release();
        if (cabinets < scenetest::KitchenAssemblies)
        {
            std::vector<int> keys;
            for (int a = 0; a < project->CAssemblyMixinCollection::getCount(); ++a)
            {
                int key = -1;
                CAssembly* assembly = project->CAssemblyMixinCollection::getAt(a, &key);
                if (a >= cabinets)
                    keys.push_back(key);
                else
                    for (int b = 0; b < assembly->CBoardMixinCollection::getCount(); ++b)
                    {
                        CBoard* board = assembly->CBoardMixinCollection::getAt(b, nullptr);
                        delete board->getEdgeAt(2)->getContouring(true);
                        CEdge* edge = board->getEdgeAt(0);
                        while (edge->CHoleMixinCollection::getCount() > 0)
                        {
                            int hole = -1;
                            edge->CHoleMixinCollection::getAt(0, &hole);
                            edge->CHoleMixinCollection::remove(hole);
                        }
                    }
            }
            for (int key : keys)
                project->CAssemblyMixinCollection::remove(key);
        }
        controller->getModel()->setProject(project);
        controller->notifyModelChanged(eElementChangeSource::ecsProject, nullptr);
        auto t0 = std::chrono::steady_clock::now();
        controller->notifyModelChanged(eElementChangeSource::ecsProjectLoaded, nullptr);
        m_loadSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        return project;
    }

    std::map<std::string, std::string> snapshot()
    {
        std::map<std::string, std::string> nodes;
        collect(m_form->getProjectNode(), "project", nodes);
        return nodes;
    }

    // The scene the panel holds now against the scene built afresh from the model.
    void expectSceneAsBuiltAfresh(const std::string& step)
    {
        const std::map<std::string, std::string> followed = snapshot();
        getController()->notifyModelChanged(eElementChangeSource::ecsModelReplaced, nullptr);
        EXPECT_TRUE(m_form->getProjectNode()->getChildren().empty()) << step;
        getController()->notifyModelChanged(eElementChangeSource::ecsProjectLoaded, nullptr);
        const std::map<std::string, std::string> fresh = snapshot();
        EXPECT_EQ(followed.size(), fresh.size()) << step;
        EXPECT_EQ(int(fresh.size()), countModelItems(*getController()->getModel()->getProject())) << step;
        for (const auto& [key, line] : fresh)
        {
            auto found = followed.find(key);
            ASSERT_NE(found, followed.end()) << step << ": missing " << line;
            EXPECT_EQ(found->second, line) << step;
        }
    }

    void runWithUndoRedo(ICommand* command, const std::string& step)
    {
        IController* controller = getController();
        std::list<std::string> messages;
        ASSERT_TRUE(controller->executeCommand(command, &messages))
            << step << ": " << (messages.empty() ? "" : messages.front());
        expectSceneAsBuiltAfresh(step + " executed");
        controller->Undo();
        expectSceneAsBuiltAfresh(step + " undone");
        controller->Redo();
        expectSceneAsBuiltAfresh(step + " redone");
    }

    double m_loadSeconds = 0;
    viewstest::ViewsEngine m_engine;
    std::unique_ptr<OrgeForm> m_form;
};
} // namespace

TEST_F(DesignPanel, TheKitchenLoadsAsOneNodePerItemWithTheModelsBoxes)
{
    show();
    CProject* project = loadKitchen();
    std::cout << "kitchen built and first drawn by the panel in " << m_loadSeconds << " s" << std::endl;

    const std::map<std::string, std::string> nodes = snapshot();
    EXPECT_EQ(int(nodes.size()), countModelItems(*project));
    EXPECT_EQ(int(nodes.size()), scenetest::KitchenAssemblies * (1 + scenetest::KitchenBoardsPerAssembly));

    // Boxes in scene axes: (width, depth, height) of the model's (height, width, depth).
    const CAssembly* assembly = project->CAssemblyMixinCollection::getAt(3, nullptr);
    ItemIdentifier id;
    ASSERT_TRUE(assembly->makeIdentifier(&id));
    Object* node = SceneRegistry::getInstance().findObject(id);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getPosition(), Ogre::Vector3(650.0f * 3, 0, 0));
    EXPECT_EQ(node->getSize(), Ogre::Vector3(600, 560, 720));
    const CBoard* shelf = assembly->CBoardMixinCollection::getAt(5, nullptr);
    ASSERT_TRUE(shelf->makeIdentifier(&id));
    Board* board = SceneRegistry::getInstance().findBoard(id);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getParent(), node);
    EXPECT_EQ(board->getPosition(), Ogre::Vector3(18, 0, 200));
    EXPECT_EQ(board->getOrientation(), 0);
    EXPECT_GT(scenetest::vertexCount(*board), 0u);
    // Boards without a material show the default white.
    EXPECT_EQ(board->getEntity()->getSubEntity(0)->getMaterialName(), OrgeForm::defaultBoardMaterial());
    // The edges and faces are pickable through the registry.
    FaceIdentifier face;
    EXPECT_TRUE(SceneRegistry::getInstance().findFaceIdentifier(board, 2, ItemKind::Edge, face));

    const QImage picture = viewstest::layoutPicture(m_form->getViewLayout());
    EXPECT_GT(viewstest::drawnShare(picture), 0.01);
    viewstest::saveShot(picture, "designpanel-kitchen.png");
}

TEST_F(DesignPanel, EveryObjectCommandUndoneAndRedoneLeavesTheSceneAsBuiltAfresh)
{
    CProject* project = loadKitchen(3);
    IModel* model = getController()->getModel();
    CAssembly* assembly = project->CAssemblyMixinCollection::getAt(1, nullptr);
    ItemIdentifier assemblyId;
    ASSERT_TRUE(assembly->makeIdentifier(&assemblyId));
    model->setCurrentItem(assemblyId);
    const int boardsBefore = assembly->CBoardMixinCollection::getCount();

    runWithUndoRedo(new CInsertObjectCommand(ItemKind::BoardInAssembly, "Shelf", nullptr), "insert board");
    EXPECT_EQ(assembly->CBoardMixinCollection::getCount(), boardsBefore + 1);

    CBoard* side = assembly->CBoardMixinCollection::getAt(0, nullptr);
    ItemIdentifier sideId;
    ASSERT_TRUE(side->makeIdentifier(&sideId));
    auto* update = new CUpdateBoardCommand(*side, sideId.path[0], sideId.path[1]);
    update->setItemKind(ItemKind::BoardInAssembly);
    update->values().dimensions[0] = 500.0;
    update->values().location[0] = 20.0;
    runWithUndoRedo(update, "update board");
    Board* sideNode = SceneRegistry::getInstance().findBoard(sideId);
    ASSERT_NE(sideNode, nullptr);
    EXPECT_EQ(sideNode->getPosition().z, 20.0f);
    EXPECT_EQ(sideNode->getSize().z, 500.0f);

    runWithUndoRedo(new CRotateItemCommand(ItemKind::BoardInAssembly, sideId, 1), "rotate board");

    CBoard* shelf = assembly->CBoardMixinCollection::getAt(4, nullptr);
    shelf->setColor(QColor(200, 30, 30));
    runWithUndoRedo(new CUpdateBoardColorCommand(*shelf), "colour board");

    ItemIdentifier shelfId;
    ASSERT_TRUE(shelf->makeIdentifier(&shelfId));
    runWithUndoRedo(new CDeleteObjectCommand(shelfId), "delete board");
    runWithUndoRedo(new CCloneObjectCommand(assemblyId), "clone assembly");
    runWithUndoRedo(new CInsertObjectCommand(ItemKind::Assembly, "Tall", nullptr), "insert assembly");
    runWithUndoRedo(new CDeleteObjectCommand(assemblyId), "delete assembly");
}

TEST_F(DesignPanel, APickMakesThePickedBoardCurrentThroughACommand)
{
    CProject* project = loadKitchen(3);
    const CAssembly* assembly = project->CAssemblyMixinCollection::getAt(2, nullptr);
    const CBoard* shelf = assembly->CBoardMixinCollection::getAt(6, nullptr);
    ItemIdentifier id;
    ASSERT_TRUE(shelf->makeIdentifier(&id));
    Board* board = SceneRegistry::getInstance().findBoard(id);
    ASSERT_NE(board, nullptr);

    SelectionManager::ActionData picked;
    picked.selected[0].push_back(SelectionItem(-1, board, 32));
    m_form->onSelectionChanged(picked);
    EXPECT_EQ(getController()->getModel()->getCurrentIdentifier(), id);
    // A node the registry does not know changes nothing.
    Board stray(static_cast<Object*>(nullptr));
    SelectionManager::ActionData other;
    other.selected[0].push_back(SelectionItem(-1, &stray, 32));
    m_form->onSelectionChanged(other);
    EXPECT_EQ(getController()->getModel()->getCurrentIdentifier(), id);
}

TEST_F(DesignPanel, AHoleChangeRebuildsItsBoardAndAnUnknownBoardChangesNothing)
{
    CProject* project = loadKitchen(2);
    CBoard* shelf =
        project->CAssemblyMixinCollection::getAt(1, nullptr)->CBoardMixinCollection::getAt(5, nullptr);
    ItemIdentifier id;
    ASSERT_TRUE(shelf->makeIdentifier(&id));
    Board* node = SceneRegistry::getInstance().findBoard(id);
    ASSERT_NE(node, nullptr);
    const int holesBefore = node->getSurfaceHoleCount();

    auto* hole = new CHole;
    hole->setName("pin");
    hole->setRound(true);
    hole->setDiameter(5.0);
    hole->setDepth(10.0);
    const double position[3] = {100.0, 100.0, 0.0};
    hole->setPosition(position);
    shelf->CSurfaceMixinCollection::getAt(0, nullptr)->CHoleMixinCollection::add(hole, -1);
    ActionDetails details(ActionDetails::Inserted, &id);
    getController()->notifyModelChanged(eElementChangeSource::ecsHoleInSurface, &details);
    EXPECT_EQ(node->getSurfaceHoleCount(), holesBefore + 1);
    expectSceneAsBuiltAfresh("hole inserted");

    // No board, or one the scene does not hold: nothing happens.
    const auto before = snapshot();
    getController()->notifyModelChanged(eElementChangeSource::ecsHoleInSurface, nullptr);
    const ItemIdentifier stray = ItemIdentifier::makeTwoLevels(4711, 1, ItemKind::BoardInAssembly);
    ActionDetails strayDetails(ActionDetails::Inserted, &stray);
    getController()->notifyModelChanged(eElementChangeSource::ecsHoleInEdge, &strayDetails);
    EXPECT_EQ(snapshot(), before);
}
