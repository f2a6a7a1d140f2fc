// A metric bookcase as a new user builds it, through the commands the panels run, in the design panel with
// the default database's materials: 18 mm oak ply, a 6 mm back in rabbets, 164 shelf-pin holes and a
// divider slanted in the slanting editor. Its cutting layout places every part, and no texture box comes
// up on the way, also not after the material library was read again.
#include "ViewsTestSupport.h"
#include "common/DefaultDatabaseCopy.h"

#include "appcore/CCommandDB.h"
#include "appcore/IDatabase.h"
#include "codes/JoineryType.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CInsertHole.h"
#include "commands/CNestedCommands.h"
#include "commands/CSwitchOnOffEditSlantingCommand.h"
#include "commands/CUpdateBoardDetailsCommand.h"
#include "commands/HoleCommands.h"
#include "commands/IController.h"
#include "cutting/run/CuttingLayoutRun.h"
#include "dataaccess/CConnectionScope.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CStatementCache.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CControlPoint.h"
#include "model/CEdge.h"
#include "model/CEntityFactory.h"
#include "model/CHole.h"
#include "model/CJoinery.h"
#include "model/CMaterial.h"
#include "model/CProject.h"
#include "model/CSurface.h"
#include "model/EditingLevel.h"
#include "model/IModel.h"
#include "renderwindow/boardshape/BoardShape.h"
#include "renderwindow/designpanel/OrgeForm.h"
#include "renderwindow/scene/SceneHooks.h"
#include "renderwindow/slantinggui/SlantingEditor.h"
#include "renderwindow/slantinggui/SlantingWidget.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"
#include "renderwindow/views/ViewOverlays.h"
#include "renderwindow/widgets/FractionSpinBoxRW.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <array>

namespace
{
// Returns the database id of the first library material whose name matches exactly, or 0 when none
// does, so callers check for 0 before using the id.
int materialId(const std::string& name)
{
    for (IMaterial* material : getController()->getModel()->getMaterials().toVector())
        if (material->getName() == name)
            return material->getDatabaseId();
    return 0;
}

// A board of size (height, width, depth) at location, its thickness across axis t, its outline the face.
CBoard* addBoard(CAssembly* bookcase, const char* name, std::array<double, 3> at, std::array<double, 3> size,
                 int t, int material)
{
    auto* board = new CBoard;
    board->setName(name);
    board->setLocation(at.data());
    board->setDimensions(size.data());
    board->setThicknessDirection(t);
    // The size is reordered from (height, width, depth) to x = width, y = depth, z = height, so
    // {1800, 18, 300} goes in as (18, 300, 1800). The thickness direction must already be set,
    // because thicknessAxis() decides how the vector is turned into the board's own frame.
    const Ogre::Vector3 local = BoardShape::localFromModel(
        Ogre::Vector3(float(size[1]), float(size[2]), float(size[0])), board->thicknessAxis());
    const double corners[4][2] = {{0, 0}, {local.x, 0}, {local.x, local.z}, {0, local.z}};
    const std::vector<CControlPoint*> points = board->getControlPoints();
    // Moves the control points the new board already has and adds none. The corners run round the
    // rectangle from the origin, so the points must be stored in that order too.
    for (size_t k = 0; k < points.size() && k < 4; ++k)
    {
        points[k]->setX(corners[k][0]);
        points[k]->setY(corners[k][1]);
    }
    // The board gets the material's database id and not a pointer into the library, so it does not
    // depend on the material objects that readLibrary loads.
    board->setMaterialId(material);
    bookcase->CBoardMixinCollection::add(board);
    return board;
}

// Fixture that runs the real design panel on a copy of the default database. The helpers change
// the model through controller commands, so the tests take the same path as the user's dialogs.
class BookcaseTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // A fatal failure in SetUp skips the test body but TearDown still runs, which is why
        // TearDown has to cope with a missing form or database.
        ASSERT_NE(m_engine.engine(), nullptr);
        installControllerHooks();
        installSceneHooks();
        getController()->newModel();
        ASSERT_TRUE(testsupport::replaceProgramDatabase(QStringLiteral(TW_DEFAULT_DATABASE_FILE)));
        // Must follow the replacement of the program database, since currentDatabase() is read
        // here. The factory is a fixture member, so TearDown takes its address back with
        // init(nullptr, nullptr) before the fixture goes away.
        CDatabaseServiceManager::init(currentDatabase(), &m_factory);
        readLibrary();
        installViewOverlays();
        OrgeForm::install();
        m_form = std::make_unique<OrgeForm>(nullptr);
        m_form->resize(1200, 800);
        m_form->show();
        QApplication::processEvents();
    }
    // Takes things down in reverse: the project is replaced while the form still exists, then the
    // form goes, and the cached statements are released before their database is closed.
    void TearDown() override
    {
        getController()->newModel();
        m_form.reset();
        CStatementCache::releaseAll();
        if (IDatabase* db = currentDatabase())
            db->close();
        CDatabaseServiceManager::init(nullptr, nullptr);
    }
    // Loads textures and materials over one connection scope. It runs in SetUp and once more in
    // the middle of the test, so it must work on a library that is already filled.
    void readLibrary()
    {
        CConnectionScope scope(currentDatabase());
        getController()->getModel()->loadTextures(scope.database());
        getController()->getModel()->loadMaterials(scope.database());
    }
    // Executes a command and turns each message it leaves into a test failure, so a command that
    // succeeds with a warning fails the test as well. The command is handed over as a raw pointer
    // and not touched afterwards.
    bool run(ICommand* command)
    {
        std::list<std::string> messages;
        const bool ok = getController()->executeCommand(command, &messages);
        for (const std::string& message : messages)
            ADD_FAILURE() << message;
        return ok;
    }
    // A rabbet along the board's edge e, as the joinery dialog applies it.
    void rabbet(CBoard* board, int e, double depth, double width)
    {
        ItemIdentifier id;
        ASSERT_TRUE(board->makeIdentifier(&id));
        // The edge is named by its collection key, while the identifier set next names the board
        // it belongs to.
        auto* command = new CUpdateBoardDetailsCommand(false, board->getEdgeAt(e)->getCollectionKey());
        command->setIdentifier(id);
        // The command carries the board's name and notes along with the joinery, so the present
        // values are copied in to keep them unchanged.
        command->setName(board->getName());
        command->setNotes(board->getNotes());
        CJoinery& joinery = command->joinery();
        joinery.setJoineryType(kindValue(JoineryType::Rabbet));
        joinery.setLength(0.0); // the whole edge
        joinery.setHeight(18.0);
        joinery.setDimensions({depth, width});
        // A failed ASSERT leaves only this helper. The test is marked as failed, but the caller's
        // loop goes on with the next board.
        ASSERT_TRUE(run(command)) << board->getName();
    }
    // Two rows of shelf-pin holes, 32 mm apart, on the inner face of a side.
    int shelfPins(CBoard* side, int face, int perRow)
    {
        CSurface* surface = side->CSurfaceMixinCollection::getAt(face, nullptr);
        FaceIdentifier faceId;
        // ASSERT macros return without a value, so a helper that returns int has to use EXPECT
        // here.
        EXPECT_TRUE(surface->makeIdentifier(&faceId));
        int made = 0;
        // The rows lie 37 mm from either edge of the 300 mm deep side: 300 - 37 = 263.
        for (double row : {37.0, 263.0})
            for (int i = 0; i < perRow; ++i)
            {
                auto* hole = new CHole;
                hole->setName("pin");
                hole->setRound(true);
                hole->setDiameter(5.0);
                hole->setDepth(12.0);
                // The start is measured from the same side of the board for both faces. On face 1
                // a 12 mm hole runs from 6 to 18, on face 0 from 0 to 12, so either way it opens
                // on the chosen face and stops 6 mm short of the other.
                const double depthStart = face == 1 ? 18.0 - 12.0 : 0.0;
                // With 41 holes a row runs from 260 to 260 + 32 * 40 = 1540 mm, well within the
                // 1800 mm side.
                const double position[3] = {row, 260.0 + 32.0 * i, depthStart};
                hole->setPosition(position);
                hole->setSceneFlag(true);
                if (run(createInsertHoleCommand(faceId, hole)))
                    ++made;
            }
        return made;
    }

    // Declared first and therefore destroyed last, after the factory and the form.
    viewstest::ViewsEngine m_engine;
    CEntityFactory m_factory;
    std::unique_ptr<OrgeForm> m_form;
};
} // namespace

// The board pointers taken at the start are used to the end, so the commands in between must edit
// these boards in place and not replace them.
TEST_F(BookcaseTest, RabbetsShelfPinsAndASlantedDividerAllGoOnTheCuttingLayoutWithoutATextureBox)
{
    IController* controller = getController();
    IModel* model = controller->getModel();
    const int oak = materialId("Oak Veneered Plywood 18 mm 2440 x 1220");
    const int mdf = materialId("MDF 6 mm 2440 x 1220");
    ASSERT_NE(oak, 0);
    ASSERT_NE(mdf, 0);

    controller->notifyModelChanged(eElementChangeSource::ecsModelReplaced, nullptr);
    auto* project = new CProject;
    project->setUnits(0);
    const double room[3] = {2400, 3000, 1200};
    project->setSize(room);
    auto* bookcase = new CAssembly;
    bookcase->setName("Bookcase");
    // Sizes and locations are given as height, width, depth throughout.
    const double box[3] = {1800, 800, 300};
    bookcase->setDimensions(box);
    project->CAssemblyMixinCollection::add(bookcase);
    CBoard* left = addBoard(bookcase, "Left side", {0, 0, 0}, {1800, 18, 300}, 1, oak);
    // 782 + 18 = 800 puts the outer face of this side flush with the bookcase's width.
    CBoard* right = addBoard(bookcase, "Right side", {0, 782, 0}, {1800, 18, 300}, 1, oak);
    // Fits between the sides, 800 - 2 * 18 = 764, and stops 6 mm short of the full depth of 300 to
    // leave room for the back.
    CBoard* bottom = addBoard(bookcase, "Bottom", {0, 18, 0}, {18, 764, 294}, 0, oak);
    CBoard* top = addBoard(bookcase, "Top", {1782, 18, 0}, {18, 764, 294}, 0, oak);
    addBoard(bookcase, "Fixed shelf", {700, 18, 0}, {18, 764, 294}, 0, oak);
    for (int s = 0; s < 3; ++s)
    {
        const std::string name = "Shelf " + std::to_string(s + 1);
        // The loose shelves sit at 1000, 1250 and 1500 mm. They start at 19 and end at 781, which
        // leaves 1 mm of play to each side.
        addBoard(bookcase, name.c_str(), {1000.0 + 250 * s, 19, 0}, {18, 762, 280}, 0, oak);
    }
    // Stands on the bottom at 18 and reaches 18 + 682 = 700, the underside of the fixed shelf. Its
    // middle, 391 + 9 = 400, is the middle of the bookcase.
    CBoard* divider = addBoard(bookcase, "Divider", {18, 391, 0}, {682, 18, 280}, 1, oak);
    addBoard(bookcase, "Back", {6, 6, 294}, {1788, 788, 6}, 2, mdf);
    model->setProject(project);
    // The notices are sent only once the model holds the complete project, so listeners find all
    // the boards.
    controller->notifyModelChanged(eElementChangeSource::ecsProject, nullptr);
    controller->notifyModelChanged(eElementChangeSource::ecsProjectLoaded, nullptr);
    QApplication::processEvents();

    // The back sits in rabbets along the back edges of the sides, the top and the bottom.
    for (CBoard* board : {left, right, top, bottom})
        rabbet(board, 2, 10.0, 6.0);
    // 164 shelf-pin holes: two rows of 41 on the inner face of each side.
    EXPECT_EQ(shelfPins(left, 1, 41) + shelfPins(right, 0, 41), 164);

    // The material database saved: the library read again, and the boards rebuilt from it.
    readLibrary();

    // The divider slanted 5 degrees in the slanting editor, trimmed to stand between bottom and shelf.
    ItemIdentifier bookcaseId = ItemIdentifier::makeOneLevel(0, ItemKind::Assembly);
    // The level is changed with the bookcase as the current item, and only then does the divider
    // become current.
    model->setCurrentItem(bookcaseId);
    ASSERT_TRUE(run(createChangeLevelCommand(EditingLevel::BoardInAssembly)));
    ItemIdentifier dividerId;
    ASSERT_TRUE(divider->makeIdentifier(&dividerId));
    model->setCurrentItem(dividerId);
    controller->notifyModelChanged(eElementChangeSource::ecsCurrentLevel, nullptr);
    QApplication::processEvents();
    ASSERT_TRUE(run(createSwitchEditSlantingCommand(true)));
    QApplication::processEvents();
    OgreViewLayout* layout = m_form->getViewLayout();
    // The editor and its panel are fetched after slanting mode is on and its events are processed.
    // A wrong or missing type gives null, which the checks below catch.
    auto* editor = dynamic_cast<SlantingEditor*>(layout->getSlantingEditor());
    auto* widget = dynamic_cast<SlantingWidget*>(layout->getSlantingPanel());
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(widget, nullptr);
    // Edge, trimming and angle are set before the click, which applies them together.
    editor->setEdge(1);
    widget->mCheckBoxTrimEdges->setChecked(true);
    widget->mSpinBoxVerAngle->setValue(5.0);
    widget->mBtnApply->click();
    // The click returns no result, so the board itself is asked whether the slant arrived.
    ASSERT_TRUE(divider->hasNonZeroSlant());
    ASSERT_TRUE(run(createSwitchEditSlantingCommand(false)));
    delete widget;

    // Every part on a sheet of its material.
    CuttingLayoutRun cutting;
    cutting.run(*model, project->getBladeWidth(), 0.0);
    EXPECT_FALSE(cutting.failed()) << cutting.failure();
    for (const UnplacedPiece& piece : cutting.unplacedPieces())
        ADD_FAILURE() << "not placed: " << piece.length << " x " << piece.width << " of material "
                      << piece.materialId;
    for (const std::string& problem : cutting.problems())
        ADD_FAILURE() << problem;
    // Nothing in the test sets the blade width, so this checks the value a new project starts
    // with.
    EXPECT_DOUBLE_EQ(project->getBladeWidth(), 4.0);
    // The slanted divider is cut at its own size: its height and depth, 18 thick.
    const auto demand = CuttingLayoutRun::collectDemand(*project);
    // Checked with ASSERT because at() on a missing key would throw.
    ASSERT_EQ(demand.count(oak), 1u);
    // Two sides, bottom, top, fixed shelf, three loose shelves and the divider make nine oak
    // pieces; the back is the only MDF one.
    EXPECT_EQ(demand.at(oak).size(), 9u);
    EXPECT_EQ(demand.at(mdf).size(), 1u);
    EXPECT_NEAR(divider->getRealDimension(0), 682.0, 1e-6);
    EXPECT_NEAR(divider->getRealDimension(2), 280.0, 1e-6);

    // Message boxes are collected by the engine fixture, so one that came up at any earlier step,
    // including the second library read, fails the test here.
    for (const auto& message : m_engine.messages())
        ADD_FAILURE() << "box: " << message.title << ": " << message.text;
    // Back to the assembly level, so that the picture is taken outside board editing.
    model->setCurrentItem(bookcaseId);
    ASSERT_TRUE(run(createChangeLevelCommand(EditingLevel::Assembly)));
    QApplication::processEvents();
    OgreView* perspective = layout->getPerspectiveView(true);
    ASSERT_NE(perspective, nullptr);
    perspective->renderView();
    viewstest::saveShot(viewstest::viewPicture(perspective), "bookcase.png");
}
