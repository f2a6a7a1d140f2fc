// The boards of an assembly that share a material drawn as one batch in the design panel's views:
// few batches a view, an edit rebuilding only its own batch, picks and pictures the same as with every
// board drawn on its own, through selection colours, hiding, a colour of its own and an explosion.
#include "KitchenScene.h"
#include "ViewsTestSupport.h"

#include "commands/CCloneObjectCommand.h"
#include "commands/CDeleteObjectCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CUpdateAssemblyCommand.h"
#include "commands/CUpdateBoardCommand.h"
#include "commands/IController.h"
#include "commands/ProjectSelection.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CDoor.h"
#include "model/CProject.h"
#include "model/IModel.h"
#include "renderwindow/designpanel/OrgeForm.h"
#include "renderwindow/engine/OgreEngine.h"
#include "renderwindow/scene/Assembly.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/scene/BoardBatches.h"
#include "renderwindow/scene/SceneHooks.h"
#include "renderwindow/scene/SceneRegistry.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"
#include "renderwindow/views/ViewOverlays.h"

#include <OGRE/Ogre.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace
{
constexpr int Cabinets = 3;
constexpr Ogre::uint32 BoardPicks = objectKindBits(ObjectKind::Board);

class BoardBatchesInPanel : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_NE(m_engine.engine(), nullptr);
        installControllerHooks();
        installSceneHooks();
        installViewOverlays();
        OrgeForm::install();
        m_form = std::make_unique<OrgeForm>(nullptr);
        m_form->resize(1200, 800);
        m_form->show();
        QApplication::processEvents();
        m_project = loadKitchen();
        drawViews();
    }

    void TearDown() override
    {
        BoardBatches::getInstance().setEnabled(true);
        getController()->newModel();
        m_form.reset();
    }

    CProject* loadKitchen()
    {
        IController* controller = getController();
        controller->notifyModelChanged(eElementChangeSource::ecsModelReplaced, nullptr);
        CProject* project = scenetest::makeKitchenModel(Cabinets).release();
        controller->getModel()->setProject(project);
        controller->notifyModelChanged(eElementChangeSource::ecsProject, nullptr);
        controller->notifyModelChanged(eElementChangeSource::ecsProjectLoaded, nullptr);
        return project;
    }

    CBoard* modelBoard(int assembly, int board) const
    {
        return m_project->CAssemblyMixinCollection::getAt(assembly, nullptr)
            ->CBoardMixinCollection::getAt(board, nullptr);
    }

    static Board* node(const CBoard* board)
    {
        ItemIdentifier id;
        return board->makeIdentifier(&id) ? SceneRegistry::getInstance().findBoard(id) : nullptr;
    }

    std::vector<OgreView*> views() const
    {
        std::vector<OgreView*> shown;
        for (int number = 1; number <= OgreViewLayout::ViewNumberCount; ++number)
            if (OgreView* view = m_form->getViewLayout()->getView(number);
                view && view->isVisible() && view->getRenderWindow())
                shown.push_back(view);
        return shown;
    }

    void drawViews()
    {
        for (OgreView* view : views())
            view->getRenderWindow()->update(true);
    }

    QImage picture() const { return viewstest::layoutPicture(m_form->getViewLayout()); }

    // The share of pixels whose colour differs by more than a few levels in a channel.
    static double differingShare(const QImage& a, const QImage& b)
    {
        if (a.size() != b.size() || a.isNull())
            return 1.0;
        long differing = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
            {
                const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
                if (std::abs(p.red() - q.red()) > 6 || std::abs(p.green() - q.green()) > 6 ||
                    std::abs(p.blue() - q.blue()) > 6)
                    ++differing;
            }
        return double(differing) / double(a.width() * a.height());
    }

    // The same scene drawn with every board on its own.
    void expectPictureAsUnbatched(const std::string& step)
    {
        const QImage batched = picture();
        BoardBatches::getInstance().setEnabled(false);
        const QImage alone = picture();
        BoardBatches::getInstance().setEnabled(true);
        EXPECT_LT(differingShare(batched, alone), 0.001) << step;
        EXPECT_GT(viewstest::drawnShare(batched), 0.05) << step;
    }

    static long drawnTriangles(const Board& board)
    {
        long triangles = 0;
        Ogre::Entity* entity = board.getDetailedEntity();
        for (unsigned s = 0; entity && s < entity->getNumSubEntities(); ++s)
            if (entity->getSubEntity(s)->getSubMesh()->operationType ==
                Ogre::RenderOperation::OT_TRIANGLE_LIST)
                triangles += long(entity->getSubEntity(s)->getSubMesh()->indexData->indexCount / 3);
        return triangles;
    }

    viewstest::ViewsEngine m_engine;
    std::unique_ptr<OrgeForm> m_form;
    CProject* m_project = nullptr;
};
} // namespace

TEST_F(BoardBatchesInPanel, EveryBoardIsDrawnThroughAFewBatchesAView)
{
    const BoardBatches& batches = BoardBatches::getInstance();
    for (int a = 0; a < Cabinets; ++a)
        for (int b = 0; b < scenetest::KitchenBoardsPerAssembly; ++b)
        {
            Board* board = node(modelBoard(a, b));
            ASSERT_NE(board, nullptr);
            EXPECT_TRUE(batches.isBatched(board)) << a << "/" << b;
            // Its own entities stay for picking and selection, left out of the drawing only.
            EXPECT_EQ(board->getDetailedEntity()->getVisibilityFlags(), 0u);
            EXPECT_TRUE(board->getDetailedEntity()->isVisible());
        }
    const int boardBatches = batches.getBatchCount();
    EXPECT_GT(boardBatches, 0);
    EXPECT_LE(boardBatches, Cabinets * 3);

    // Without batches each board adds its own; with them a view draws fewer batches than boards.
    const size_t batched = views().front()->getRenderWindow()->getStatistics().batchCount;
    BoardBatches::getInstance().setEnabled(false);
    drawViews();
    const size_t alone = views().front()->getRenderWindow()->getStatistics().batchCount;
    EXPECT_GE(alone, batched + size_t(Cabinets * scenetest::KitchenBoardsPerAssembly - boardBatches));
    EXPECT_LT(batched, size_t(Cabinets * scenetest::KitchenBoardsPerAssembly));
}

TEST_F(BoardBatchesInPanel, ABoardEditRebuildsOnlyTheBatchOfItsAssembly)
{
    const BoardBatches& batches = BoardBatches::getInstance();
    CBoard* shelf = modelBoard(1, 5);
    Board* edited = node(shelf);
    Board* sameCabinet = node(modelBoard(1, 2));
    Board* otherCabinet = node(modelBoard(2, 5));
    const int editedBuilds = batches.getBuildCount(edited);
    const int otherBuilds = batches.getBuildCount(otherCabinet);
    ASSERT_GT(editedBuilds, 0);
    ASSERT_GT(otherBuilds, 0);
    const long before = long(views().front()->getRenderWindow()->getStatistics().triangleCount);

    ItemIdentifier id;
    ASSERT_TRUE(shelf->makeIdentifier(&id));
    auto* command = new CUpdateBoardCommand(*shelf, id.path[0], id.path[1]);
    command->setItemKind(ItemKind::BoardInAssembly);
    command->values().location[0] += 15.0;
    ASSERT_TRUE(getController()->executeCommand(command, nullptr));
    // Nothing is rebuilt until a frame is drawn; then once, however many views draw.
    EXPECT_EQ(batches.getBuildCount(edited), editedBuilds);
    drawViews();
    drawViews();
    EXPECT_EQ(batches.getBuildCount(edited), editedBuilds + 1);
    EXPECT_EQ(batches.getBuildCount(sameCabinet), editedBuilds + 1);
    EXPECT_EQ(batches.getBuildCount(otherCabinet), otherBuilds);
    EXPECT_EQ(long(views().front()->getRenderWindow()->getStatistics().triangleCount), before);
    expectPictureAsUnbatched("a shelf moved");
}

TEST_F(BoardBatchesInPanel, PicksFindTheSameBoardsAsWithoutBatches)
{
    Ogre::AxisAlignedBox box;
    for (int a = 0; a < Cabinets; ++a)
        for (int b = 0; b < scenetest::KitchenBoardsPerAssembly; ++b)
            box.merge(node(modelBoard(a, b))->getDetailedEntity()->getWorldBoundingBox(true));
    ASSERT_FALSE(box.isNull());
    // Rays from above and from the front over a grid across the cabinets.
    std::vector<Ogre::Ray> rays;
    const Ogre::Vector3 lo = box.getMinimum(), hi = box.getMaximum();
    for (float u = 0.05f; u < 1.0f; u += 0.1f)
        for (float v = 0.05f; v < 1.0f; v += 0.1f)
        {
            const float x = lo.x + u * (hi.x - lo.x);
            rays.emplace_back(Ogre::Vector3(x, hi.y + 1000.0f, lo.z + v * (hi.z - lo.z)),
                              Ogre::Vector3::NEGATIVE_UNIT_Y);
            rays.emplace_back(Ogre::Vector3(x, lo.y + v * (hi.y - lo.y), hi.z + 1000.0f),
                              Ogre::Vector3::NEGATIVE_UNIT_Z);
            rays.emplace_back(Ogre::Vector3(x, lo.y + v * (hi.y - lo.y), lo.z - 1000.0f),
                              Ogre::Vector3::UNIT_Z);
        }
    OgreEngine* engine = OgreEngine::getInstance();
    std::vector<ISceneObject*> batchedPicks;
    int boards = 0;
    for (const Ogre::Ray& ray : rays)
    {
        ISceneObject* picked = engine->pickObjectByRay(ray, BoardPicks);
        batchedPicks.push_back(picked);
        if (auto* board = dynamic_cast<Board*>(picked))
        {
            ++boards;
            EXPECT_TRUE(BoardBatches::getInstance().isBatched(board));
        }
    }
    EXPECT_GT(boards, int(rays.size()) / 2);
    BoardBatches::getInstance().setEnabled(false);
    drawViews();
    for (size_t k = 0; k < rays.size(); ++k)
        EXPECT_EQ(engine->pickObjectByRay(rays[k], BoardPicks), batchedPicks[k]) << k;
}

TEST_F(BoardBatchesInPanel, HiddenSelectedColouredAndExplodedBoardsLookAsDrawnOnTheirOwn)
{
    Board* hidden = node(modelBoard(0, 3));
    const long before = long(views().front()->getRenderWindow()->getStatistics().triangleCount);
    const long hiddenTriangles = drawnTriangles(*hidden);
    ASSERT_GT(hiddenTriangles, 0);
    hidden->setHidden(true);
    drawViews();
    // The batch picture loses exactly the hidden board's triangles.
    EXPECT_EQ(long(views().front()->getRenderWindow()->getStatistics().triangleCount),
              before - hiddenTriangles);
    expectPictureAsUnbatched("a board hidden");
    hidden->setHidden(false);
    drawViews();
    EXPECT_EQ(long(views().front()->getRenderWindow()->getStatistics().triangleCount), before);

    Board* selected = node(modelBoard(1, 0));
    selected->setSelected(true, Ogre::ColourValue(1.0f, 0.2f, 0.1f));
    hidden->setHidden(true);
    drawViews();
    expectPictureAsUnbatched("a board selected");
    viewstest::saveShot(picture(), "board-batches-selected-and-hidden.png");
    hidden->setHidden(false);
    selected->setSelected(false, Ogre::ColourValue::White);

    Board* coloured = node(modelBoard(2, 1));
    coloured->setColour(QColor(40, 160, 60));
    coloured->rebuild(Object::Pending);
    drawViews();
    expectPictureAsUnbatched("a board coloured");

    ItemIdentifier id;
    ASSERT_TRUE(m_project->CAssemblyMixinCollection::getAt(1, nullptr)->makeIdentifier(&id));
    Assembly* cabinet = SceneRegistry::getInstance().findAssembly(id);
    ASSERT_NE(cabinet, nullptr);
    cabinet->setExploded(true);
    drawViews();
    expectPictureAsUnbatched("a cabinet exploded");
    viewstest::saveShot(picture(), "board-batches-coloured-and-exploded.png");
    cabinet->setExploded(false);

    // A board in an editing mode is drawn on its own.
    Board* edited = node(modelBoard(2, 4));
    edited->setEditingMode(true, 5);
    drawViews();
    EXPECT_FALSE(BoardBatches::getInstance().isBatched(edited));
    EXPECT_NE(edited->getDetailedEntity()->getVisibilityFlags(), 0u);
    EXPECT_TRUE(BoardBatches::getInstance().isBatched(node(modelBoard(2, 5))));
    edited->setEditingMode(false, 5);
    drawViews();
    EXPECT_TRUE(BoardBatches::getInstance().isBatched(edited));
}

TEST_F(BoardBatchesInPanel, FromAfarThePlainMeshesAreDrawnAndLookTheSame)
{
    // Where a pixel spans the threshold, at the box's nearest point for a perspective camera.
    Ogre::Camera* ortho = nullptr;
    for (OgreView* view : views())
        if (view->getCamera()->getProjectionType() == Ogre::PT_ORTHOGRAPHIC)
            ortho = view->getCamera();
    ASSERT_NE(ortho, nullptr);
    const float pixels = float(ortho->getViewport()->getActualHeight());
    const Ogre::AxisAlignedBox box(Ogre::Vector3(-100.0f), Ogre::Vector3(100.0f));
    const float previousHeight = ortho->getOrthoWindowHeight();
    ortho->setOrthoWindowHeight(pixels * BoardBatches::FarPixelSize * 0.9f);
    EXPECT_FALSE(BoardBatches::isFar(*ortho, box));
    ortho->setOrthoWindowHeight(pixels * BoardBatches::FarPixelSize * 1.1f);
    EXPECT_TRUE(BoardBatches::isFar(*ortho, box));
    ortho->setOrthoWindowHeight(previousHeight);

    // The whole kitchen seen from afar: fewer triangles, the same picture as every board drawn on its
    // own with its holes, also with a board picked.
    OgreView* view = nullptr;
    for (OgreView* shown : views())
        if (shown->getCamera() == ortho)
            view = shown;
    const auto triangles = [view] { return long(view->getRenderWindow()->getStatistics().triangleCount); };
    const auto batches = [view] { return long(view->getRenderWindow()->getStatistics().batchCount); };
    drawViews();
    const long near = triangles();
    const long nearBatches = batches();
    ortho->setOrthoWindowHeight(pixels * BoardBatches::FarPixelSize * 1.5f);
    drawViews();
    const long far = triangles();
    EXPECT_LT(far * 2, near) << "the plain meshes have no hole walls";
    // The hole outlines' batches are left out too: a hole is smaller than a pixel there.
    EXPECT_LT(batches(), nearBatches);
    // A cabinet brought back by an undo is drawn in the first frame after it, the first of all views
    // (before the scene's update has given its node bounds).
    ItemIdentifier cabinet;
    ASSERT_TRUE(m_project->CAssemblyMixinCollection::getAt(1, nullptr)->makeIdentifier(&cabinet));
    ASSERT_TRUE(getController()->executeCommand(createDeleteObjectCommand(cabinet), nullptr));
    drawViews();
    EXPECT_LT(triangles(), far);
    getController()->Undo();
    view->getRenderWindow()->update(true);
    EXPECT_EQ(triangles(), far) << "the cabinet brought back, from afar";
    const auto expectSameAsAlone = [this](const std::string& step)
    {
        const QImage batched = picture();
        BoardBatches::getInstance().setEnabled(false);
        const QImage alone = picture();
        BoardBatches::getInstance().setEnabled(true);
        EXPECT_LT(differingShare(batched, alone), 0.001) << step;
    };
    expectSameAsAlone("from afar");
    node(modelBoard(1, 0))->setSelected(true, Ogre::ColourValue(1.0f, 0.2f, 0.1f));
    expectSameAsAlone("a board picked, from afar");
    viewstest::saveShot(picture(), "board-batches-from-afar.png");

    ortho->setOrthoWindowHeight(previousHeight);
    drawViews();
    EXPECT_EQ(triangles(), near) << "close up the detailed meshes again";
}

// Boards of the same outline, thickness, holes and material draw one mesh through entities of their
// own; a board coloured, picked or edited takes a mesh of its own, the others keep theirs.
TEST_F(BoardBatchesInPanel, BoardsOfTheSameShapeShareOneMeshUntilOneIsColouredOrEdited)
{
    Board* first = node(modelBoard(0, 5));
    Board* second = node(modelBoard(1, 5));
    Board* third = node(modelBoard(2, 5));
    ASSERT_TRUE(first && second && third);
    for (int pass = 0; pass < 2; ++pass)
    {
        EXPECT_EQ(first->getMesh(pass), second->getMesh(pass)) << pass;
        EXPECT_EQ(first->getMesh(pass), third->getMesh(pass)) << pass;
    }
    EXPECT_NE(first->getDetailedEntity(), second->getDetailedEntity());
    EXPECT_NE(node(modelBoard(0, 0))->getMesh(0), first->getMesh(0)) << "another shape, another mesh";

    // A pick colours the picked board alone.
    const Ogre::MeshPtr shared = second->getMesh(0);
    second->setSelected(true, Ogre::ColourValue(1.0f, 0.2f, 0.1f));
    EXPECT_NE(second->getMesh(0), shared);
    EXPECT_EQ(first->getMesh(0), shared);
    EXPECT_EQ(Object::fromMovable(second->getDetailedEntity()), second) << "the new entity picks its board";
    drawViews();
    expectPictureAsUnbatched("one of three shared boards picked");
    second->setSelected(false, Ogre::ColourValue::White);

    // An edit of one board gives it its own mesh; undone, it draws the shared one again.
    CBoard* shelf = modelBoard(2, 5);
    ItemIdentifier id;
    ASSERT_TRUE(shelf->makeIdentifier(&id));
    auto* command = new CUpdateBoardCommand(*shelf, id.path[0], id.path[1]);
    command->setItemKind(ItemKind::BoardInAssembly);
    command->values().dimensions[1] -= 40.0;
    ASSERT_TRUE(getController()->executeCommand(command, nullptr));
    drawViews();
    EXPECT_NE(third->getMesh(0), shared);
    EXPECT_EQ(first->getMesh(0), shared);
    expectPictureAsUnbatched("one shared board made narrower");
    getController()->Undo();
    drawViews();
    EXPECT_EQ(node(modelBoard(2, 5))->getMesh(0), shared);
    expectPictureAsUnbatched("the edit undone");
}

namespace
{
// The frame a view draws by itself after a change, read back before it reaches the screen: the event
// loop runs until the view's own redraw has drawn one frame, and nothing is drawn again for the picture.
class FrameGrab : public Ogre::RenderTargetListener
{
  public:
    void postRenderTargetUpdate(const Ogre::RenderTargetEvent& event) override
    {
        if (!picture.isNull())
            return;
        Ogre::RenderTarget* target = event.source;
        QImage image(int(target->getWidth()), int(target->getHeight()), QImage::Format_RGBA8888);
        Ogre::PixelBox box(target->getWidth(), target->getHeight(), 1, Ogre::PF_BYTE_RGBA, image.bits());
        target->copyContentsToMemory(Ogre::Box(0, 0, target->getWidth(), target->getHeight()), box);
        picture = image.convertToFormat(QImage::Format_RGB32);
    }
    QImage picture;
};

QImage firstFrameAfterChange(OgreView* view)
{
    FrameGrab grab;
    view->getRenderWindow()->addListener(&grab);
    QDeadlineTimer deadline(10000);
    while (grab.picture.isNull() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    view->getRenderWindow()->removeListener(&grab);
    return grab.picture;
}

// The view drawn again as it draws itself, read back the same way.
QImage redrawnFrame(OgreView* view)
{
    FrameGrab grab;
    view->getRenderWindow()->addListener(&grab);
    view->renderView();
    view->getRenderWindow()->removeListener(&grab);
    return grab.picture;
}
} // namespace

// The first frame the perspective view draws by itself after a move of the current (picked) cabinet with a
// door, a clone step and their undos shows the cabinets and their doors where the model has them, from
// afar: the same picture as every board drawn on its own, and as a later redraw.
TEST_F(BoardBatchesInPanel, ThePerspectiveViewsFirstFrameShowsMovedAndRestoredCabinetsWhereTheyAre)
{
    OgreView* view = m_form->getViewLayout()->getPerspectiveView(false);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->getRenderWindow(), nullptr);
    IController* controller = getController();
    CAssembly* cabinet = m_project->CAssemblyMixinCollection::getAt(1, nullptr);
    // The cabinet has a door: its boards hang under the door's node, one below the cabinet's.
    auto* door = new CDoor;
    door->setDefaultName(0);
    const double doorAt[3] = {0.0, 0.0, -20.0};
    const double doorSize[3] = {720.0, 600.0, 18.0};
    door->setLocation(doorAt);
    door->setDimensions(doorSize);
    for (int b : {0, 14})
    {
        auto* panel = static_cast<CBoard*>(modelBoard(1, b)->clone(true, false));
        door->CBoardMixinCollection::add(panel);
    }
    cabinet->CDoorMixinCollection::add(door);
    controller->notifyModelChanged(eElementChangeSource::ecsProject, nullptr);
    controller->notifyModelChanged(eElementChangeSource::ecsProjectLoaded, nullptr);
    drawViews();
    ItemIdentifier id;
    ASSERT_TRUE(cabinet->makeIdentifier(&id));
    ItemIdentifier doorId;
    ASSERT_TRUE(door->makeIdentifier(&doorId));
    ASSERT_NE(SceneRegistry::getInstance().findObject(doorId), nullptr);
    const auto expectFirstFrameAsRedrawn = [&](const std::string& step)
    {
        const QImage first = firstFrameAfterChange(view);
        ASSERT_FALSE(first.isNull()) << step << ": the view drew no frame by itself";
        // What the scene holds now: every board drawn on its own.
        BoardBatches::getInstance().setEnabled(false);
        const QImage alone = redrawnFrame(view);
        BoardBatches::getInstance().setEnabled(true);
        EXPECT_LT(differingShare(first, alone), 0.0001) << step;
        const QImage later = redrawnFrame(view);
        EXPECT_LT(differingShare(first, later), 0.0001) << step << " later";
        viewstest::saveShot(later, QString::fromStdString("later-" + step + ".png"));
        viewstest::saveShot(alone, QString::fromStdString("alone-" + step + ".png"));
        viewstest::saveShot(first, QString::fromStdString("first-frame-" + step + ".png"));
    };
    QApplication::processEvents();
    // The cabinet is the current one, highlighted in the views.
    controller->getModel()->setCurrentItem(id);
    ProjectSelection::instance()->setPicked({id});
    controller->notifyModelChanged(eElementChangeSource::ecsCurrentLevel, nullptr);
    redrawnFrame(view);

    // The kitchen seen from afar, as a room of cabinets is: the view draws the plain batches.
    Ogre::Camera* camera = view->getCamera();
    if (Ogre::SceneNode* eye = camera->getParentSceneNode())
        eye->translate(Ogre::Vector3(0.0f, 0.0f, 40000.0f), Ogre::Node::TS_LOCAL);
    redrawnFrame(view);
    ASSERT_TRUE(
        BoardBatches::isFar(*camera, SceneRegistry::getInstance().findObject(id)->getWorldBoundingBox()));

    // The cabinet's Front and Bottom typed: it moves 1500 to the back and 800 up.
    auto* move = new CUpdateAssemblyCommand;
    move->setAssemblyId(id.path[0]);
    move->values().copyFrom(*cabinet);
    move->values().location[2] += 1500.0;
    move->values().location[0] += 800.0;
    ASSERT_TRUE(controller->executeCommand(move, nullptr));
    expectFirstFrameAsRedrawn("moved");
    controller->Undo();
    expectFirstFrameAsRedrawn("move-undone");

    // Clone and Space: two copies above the cabinet, then undone.
    std::list<std::string> messages;
    double up[3] = {1.0, 0.0, 0.0};
    auto* clones = new CNestedCommands;
    for (int i = 1; i <= 2; ++i)
        clones->addCommand(createCloneObjectCommand(id, up, QString(), i * 800.0, i));
    ASSERT_TRUE(controller->executeCommand(clones, &messages));
    expectFirstFrameAsRedrawn("cloned");
    controller->Undo();
    expectFirstFrameAsRedrawn("clones-undone");
}
