// Edge edits of an oak-ply bookcase after the material library was read again (as the material
// database's save does): 20 joinery edits of one side in a row, each timed from the command to the
// rendered frame, with the texture warnings the engine raised. Run by hand:
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/tests/benchmarks/tw_texture_edits_benchmarks
#include "ViewsTestSupport.h"
#include "common/DefaultDatabaseCopy.h"
#include "common/TestSupport.h"

#include "appcore/CCommandDB.h"
#include "appcore/IDatabase.h"
#include "codes/JoineryType.h"
#include "codes/KindValue.h"
#include "commands/CUpdateBoardDetailsCommand.h"
#include "commands/IController.h"
#include "dataaccess/CConnectionScope.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CStatementCache.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CControlPoint.h"
#include "model/CEdge.h"
#include "model/CEntityFactory.h"
#include "model/CJoinery.h"
#include "model/CMaterial.h"
#include "model/CProject.h"
#include "model/IModel.h"
#include "renderwindow/boardshape/BoardShape.h"
#include "renderwindow/designpanel/OrgeForm.h"
#include "renderwindow/scene/SceneHooks.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"

#include <OGRE/OgreRenderWindow.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace
{
std::unique_ptr<OrgeForm> g_form;
viewstest::ViewsEngine* g_engine = nullptr;

int materialId(const std::string& name)
{
    for (IMaterial* material : getController()->getModel()->getMaterials().toVector())
        if (material->getName() == name)
            return material->getDatabaseId();
    return 0;
}

// A board of the bookcase: size as (height, width, depth), its thickness across axis t.
CBoard* addBoard(CAssembly* bookcase, const double location[3], const double size[3], int t, int material)
{
    auto* board = new CBoard;
    board->setLocation(location);
    board->setDimensions(size);
    board->setThicknessDirection(t);
    const Ogre::Vector3 local = BoardShape::localFromModel(
        Ogre::Vector3(float(size[1]), float(size[2]), float(size[0])), board->thicknessAxis());
    const double corners[4][2] = {{0, 0}, {local.x, 0}, {local.x, local.z}, {0, local.z}};
    const std::vector<CControlPoint*> points = board->getControlPoints();
    for (size_t k = 0; k < points.size() && k < 4; ++k)
    {
        points[k]->setX(corners[k][0]);
        points[k]->setY(corners[k][1]);
    }
    board->setMaterialId(material);
    bookcase->CBoardMixinCollection::add(board);
    return board;
}

// An 1800 x 800 x 300 bookcase in 18 mm oak ply with five shelves and a hardboard back; its left side.
CBoard* loadBookcase()
{
    IController* controller = getController();
    controller->notifyModelChanged(eElementChangeSource::ecsModelReplaced, nullptr);
    auto* project = new CProject;
    project->setUnits(0);
    auto* bookcase = new CAssembly;
    const double box[3] = {1800, 800, 300};
    bookcase->setDimensions(box);
    project->CAssemblyMixinCollection::add(bookcase);
    const int oak = materialId("Oak Veneered Plywood 18 mm 2440 x 1220");
    const int hardboard = materialId("Hardboard 3 mm 2440 x 1220");
    const double sideSize[3] = {1800, 18, 300};
    const double left[3] = {0, 0, 0};
    const double right[3] = {0, 782, 0};
    CBoard* side = addBoard(bookcase, left, sideSize, 1, oak);
    addBoard(bookcase, right, sideSize, 1, oak);
    const double shelfSize[3] = {18, 764, 290};
    for (int shelf = 0; shelf < 7; ++shelf)
    {
        const double at[3] = {shelf * 297.0, 18, 0};
        addBoard(bookcase, at, shelfSize, 0, oak);
    }
    const double backSize[3] = {1800, 800, 3};
    const double back[3] = {0, 0, 297};
    addBoard(bookcase, back, backSize, 2, hardboard);
    controller->getModel()->setProject(project);
    controller->notifyModelChanged(eElementChangeSource::ecsProjectLoaded, nullptr);
    return side;
}

long waitForFrame(OgreView* view, long before)
{
    QDeadlineTimer deadline(30000);
    while (view->getFrameCount() <= before && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    if (Ogre::RenderWindow* window = view->getRenderWindow())
    {
        unsigned char pixel[4];
        Ogre::PixelBox box(1, 1, 1, Ogre::PF_BYTE_RGBA, pixel);
        window->copyContentsToMemory(Ogre::Box(0, 0, 1, 1), box);
    }
    return view->getFrameCount() - before;
}

size_t textureWarnings()
{
    return size_t(std::count_if(g_engine->messages().begin(), g_engine->messages().end(),
                                [](const enginetest::Message& m)
                                { return m.text.rfind("Unable to load texture", 0) == 0; }));
}

void edgeEditsAfterLibraryReload(benchmark::State& state)
{
    CBoard* side = loadBookcase();
    QApplication::processEvents();
    // The material database's save reads the textures and materials again: new records, new pictures.
    IModel* model = getController()->getModel();
    {
        CConnectionScope scope(currentDatabase());
        model->loadTextures(scope.database());
        model->loadMaterials(scope.database());
    }
    ItemIdentifier id;
    side->makeIdentifier(&id);
    const int edgeKey = side->getEdgeAt(1)->getCollectionKey();
    OgreView* view = g_form->getViewLayout()->getView(kindValue(View::Perspective));
    const size_t warningsBefore = textureWarnings();
    int edit = 0;
    double slowestMs = 0.0;
    for (auto _ : state)
    {
        QElapsedTimer timer;
        timer.start();
        const long frames = view->getFrameCount();
        auto* command = new CUpdateBoardDetailsCommand(false, edgeKey);
        command->setIdentifier(id);
        command->setName(side->getName());
        CJoinery& rabbet = command->joinery();
        rabbet.setJoineryType(kindValue(JoineryType::Rabbet));
        rabbet.setLength(300);
        rabbet.setHeight(18);
        rabbet.setDimensions({8.0 + (edit++ % 2), 6.0, 0.0, 0.0});
        if (!getController()->executeCommand(command, nullptr))
            state.SkipWithError("the edge edit was refused");
        waitForFrame(view, frames);
        slowestMs = std::max(slowestMs, double(timer.nsecsElapsed()) / 1e6);
    }
    state.counters["slowest_ms"] = slowestMs;
    state.counters["texture_warnings"] = double(textureWarnings() - warningsBefore);
}
} // namespace

BENCHMARK(edgeEditsAfterLibraryReload)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv)
{
    testsupport::isolateUserFolders();
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    {
        viewstest::ViewsEngine engine;
        g_engine = &engine;
        installSceneHooks();
        CEntityFactory factory;
        if (!testsupport::replaceProgramDatabase(QStringLiteral(TW_DEFAULT_DATABASE_FILE)))
            return 1;
        CDatabaseServiceManager::init(currentDatabase(), &factory);
        {
            CConnectionScope scope(currentDatabase());
            getController()->getModel()->loadTextures(scope.database());
            getController()->getModel()->loadMaterials(scope.database());
        }
        OrgeForm::install();
        g_form = std::make_unique<OrgeForm>(nullptr);
        g_form->resize(1200, 800);
        g_form->show();
        QApplication::processEvents();
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        getController()->newModel();
        g_form.reset();
        CStatementCache::releaseAll();
        if (IDatabase* db = currentDatabase())
            db->close();
        CDatabaseServiceManager::init(nullptr, nullptr);
    }
    return 0;
}
