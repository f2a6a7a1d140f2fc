// Board materials from the model's materials, read from a copy of the default database.
#include "KitchenScene.h"
#include "ViewsTestSupport.h"
#include "common/DefaultDatabaseCopy.h"

#include "appcore/CApplicationSettings.h"
#include "appcore/CCommandDB.h"
#include "appcore/IDatabase.h"
#include "codes/JoineryType.h"
#include "codes/KindValue.h"
#include "commands/ActionDetails.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CCloneObjectCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CSwitchOnOffEditSlantingCommand.h"
#include "commands/CUpdateBoardDetailsCommand.h"
#include "commands/IController.h"
#include "dataaccess/CConnectionScope.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CStatementCache.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CControlPoint.h"
#include "model/CEdge.h"
#include "model/CEdging.h"
#include "model/CEntityFactory.h"
#include "model/CJoinery.h"
#include "model/CMaterial.h"
#include "model/CProject.h"
#include "model/EditingLevel.h"
#include "model/IModel.h"
#include "renderwindow/boardshape/BoardShape.h"
#include "renderwindow/designpanel/OrgeForm.h"
#include "renderwindow/engine/EngineMaterial.h"
#include "renderwindow/engine/OgreEngine.h"
#include "renderwindow/geometry/EdgeProfile.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/scene/SceneHooks.h"
#include "renderwindow/scene/SceneRegistry.h"
#include "renderwindow/slantinggui/SlantingEditor.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"
#include "renderwindow/views/ViewOverlays.h"

#include <OGRE/Ogre.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The spread of brightness over a patch around the middle of a picture.
double centreSpread(const QImage& image, int half = 24)
{
    // This is the standard deviation, built from a running sum and a running sum of squares in one
    // pass. The patch is 2 * half pixels each way, 48 x 48 by default, so the picture must be at
    // least that large. Half the pixels at 100 and half at 110 give a mean of 105, a mean square
    // of 11050, a variance of 11050 - 11025 = 25 and a spread of 5.
    double sum = 0.0, sum2 = 0.0;
    int n = 0;
    for (int y = image.height() / 2 - half; y < image.height() / 2 + half; ++y)
        for (int x = image.width() / 2 - half; x < image.width() / 2 + half; ++x)
        {
            const double g = qGray(image.pixel(x, y));
            sum += g;
            sum2 += g * g;
            ++n;
        }
    const double mean = sum / n;
    // On an evenly coloured patch, rounding can leave the variance a hair below zero. Its root
    // would be NaN, which fails a less-than check, so it is held at zero.
    return std::sqrt(std::max(0.0, sum2 / n - mean * mean));
}

// Each test starts with a fresh model filled from the database copy, a shown design panel without
// a main window, and a project of one cabinet holding one board. Tests change the model directly
// and then announce the change, because the scene is checked after a notification and not after
// the setter.
class DesignPanelMaterials : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // A failed ASSERT here leaves SetUp early; gtest then skips the test body but still runs
        // TearDown, which therefore has to cope with a form or database that was never set up.
        ASSERT_NE(m_engine.engine(), nullptr);
        installControllerHooks();
        installSceneHooks();
        getController()->newModel();
        ASSERT_TRUE(testsupport::replaceProgramDatabase(QStringLiteral(TW_DEFAULT_DATABASE_FILE)));
        // The service manager is handed the address of a fixture member, so TearDown has to
        // replace it with null before the fixture goes.
        CDatabaseServiceManager::init(currentDatabase(), &m_factory);
        IModel* model = getController()->getModel();
        {
            CConnectionScope scope(currentDatabase());
            model->loadTextures(scope.database());
            model->loadMaterials(scope.database());
        }
        ASSERT_GE(model->getMaterials().getCount(), 1);
        // This pointer belongs to the model's material list and is not deleted here. Loading the
        // materials again or making a new model ends its use.
        m_material = dynamic_cast<CMaterial*>(model->getMaterials().getAt(0, nullptr));
        ASSERT_NE(m_material, nullptr);

        installViewOverlays();
        OrgeForm::install();
        m_form = std::make_unique<OrgeForm>(nullptr);
        m_form->resize(1200, 800);
        m_form->show();
        QApplication::processEvents();
        // The form was made after the materials were loaded, so the notification goes out once it
        // exists and can hear it.
        getController()->notifyModelChanged(eElementChangeSource::ecsModelReplaced, nullptr);
        auto* project = new CProject;
        project->setUnits(0); // millimetres
        auto* cabinet = new CAssembly;
        const double size[3] = {720, 600, 560};
        cabinet->setDimensions(size);
        project->CAssemblyMixinCollection::add(cabinet);
        m_board = new CBoard;
        const double board[3] = {700, 18, 500};
        m_board->setDimensions(board);
        // A side: thickness across the width, its outline spanning the face.
        m_board->setThicknessDirection(kindValue(ThicknessAxis::Vertical));
        // The outline is wanted in the board's local axes, so the model size (18 thick, 500 deep,
        // 700 high) is converted first. Local x and z span the face; local y is not used for the
        // corners.
        const Ogre::Vector3 local =
            BoardShape::localFromModel(Ogre::Vector3(18, 500, 700), ThicknessAxis::Vertical);
        // The corners run round the rectangle from the origin, each sharing a side with the next,
        // so the four points form a closed outline that does not cross itself.
        const double corners[4][2] = {{0, 0}, {local.x, 0}, {local.x, local.z}, {0, local.z}};
        const std::vector<CControlPoint*> points = m_board->getControlPoints();
        for (size_t k = 0; k < points.size() && k < 4; ++k)
        {
            points[k]->setX(corners[k][0]);
            points[k]->setY(corners[k][1]);
        }
        // The board refers to its material by database id and not by pointer, which lets it
        // outlive a reload of the material list.
        m_board->setMaterialId(m_material->getDatabaseId());
        cabinet->CBoardMixinCollection::add(m_board);
        // The tree is complete before the model gets it, so one notification announces cabinet and
        // board together.
        model->setProject(project);
        getController()->notifyModelChanged(eElementChangeSource::ecsProjectLoaded, nullptr);
        // The identifier describes the board's place in the project, so it is made after the board
        // has been added. The helpers below use it to name the board and to find its scene node.
        ASSERT_TRUE(m_board->makeIdentifier(&m_id));
    }

    void TearDown() override
    {
        // The order matters: the model is emptied while the form is still there to follow the
        // change, then the form goes, then the cached statements are released before their
        // database is closed. Last, the service manager drops its pointers to the database and to
        // m_factory.
        getController()->newModel();
        m_form.reset();
        CStatementCache::releaseAll();
        if (IDatabase* db = currentDatabase())
            db->close();
        CDatabaseServiceManager::init(nullptr, nullptr);
    }

    // The model announces a board change that needs a rebuild.
    void announceBoardUpdate()
    {
        // The details hold the address of m_id and live on the stack, so they are there just for
        // the length of the notification.
        ActionDetails details(ActionDetails::Updated, &m_id);
        getController()->notifyModelChanged(eElementChangeSource::ecsBoardInAssembly, &details);
    }

    CMaterial* materialNamed(const std::string& name) const
    {
        // The name must match exactly and the first match wins. An unknown name gives null, which
        // callers assert on before use.
        const auto& materials = getController()->getModel()->getMaterials();
        for (int i = 0; i < materials.getCount(); ++i)
            if (auto* material = dynamic_cast<CMaterial*>(materials.getAt(i, nullptr));
                material && material->getName() == name)
                return material;
        return nullptr;
    }

    // The board as the perspective view shows it, fitted.
    QImage boardPicture()
    {
        OgreView* view = m_form->getViewLayout()->getView(kindValue(View::Perspective));
        if (!view)
            return QImage();
        // Inside the cabinet, where its boards are drawn.
        IModel* model = getController()->getModel();
        ItemIdentifier cabinet;
        if (!model->getProject()->CAssemblyMixinCollection::getAt(0, nullptr)->makeIdentifier(&cabinet))
            return QImage();
        // Level and current item are both set before the one notification, so listeners do not see
        // the new level with the old item.
        model->setLevel(EditingLevel::Assembly);
        model->setCurrentItem(cabinet);
        getController()->notifyModelChanged(eElementChangeSource::ecsCurrentLevel, nullptr);
        // Square on to the board's face (scene x is across its thickness, z is up).
        Ogre::Camera* camera = view->getCamera();
        // The camera is placed after the level change, so this position wins over whatever the
        // views did in response. Camera and target share y 250 and z 350, half of the board's 500
        // and 700. The line of sight is thus square to the face, and the board's middle falls in
        // the middle of the picture, where centreSpread samples.
        camera->getParentSceneNode()->setPosition(1400, 250, 350);
        camera->getParentSceneNode()->lookAt(Ogre::Vector3(0, 250, 350), Ogre::Node::TS_WORLD);
        return viewstest::viewPicture(view);
    }

    std::string shownMaterial() const
    {
        // The first sub-entity stands for the board's face. A board without a node or entity gives
        // an empty name, so a comparison fails instead of crashing.
        Board* node = SceneRegistry::getInstance().findBoard(m_id);
        return node && node->getEntity() ? node->getEntity()->getSubEntity(0)->getMaterialName()
                                         : std::string();
    }

    // Members are destroyed in reverse order, so the engine, declared first, outlives the form and
    // the factory.
    viewstest::ViewsEngine m_engine;
    CEntityFactory m_factory;
    std::unique_ptr<OrgeForm> m_form;
    CMaterial* m_material = nullptr;
    CBoard* m_board = nullptr;
    ItemIdentifier m_id;
};
} // namespace

TEST_F(DesignPanelMaterials, ABoardShowsItsMaterialAndTheTransparencyFollowsIt)
{
    EXPECT_EQ(shownMaterial(), m_material->getName());
    // The same pointer is read again after both updates below, so the test relies on the engine
    // material being changed in place.
    EngineMaterial* engineMaterial = OgreEngine::getInstance()->findMaterial(m_material->getName());
    ASSERT_NE(engineMaterial, nullptr);
    EXPECT_EQ(engineMaterial->transparency, 0.0f);

    // The model holds transparency in percent and the engine as a fraction: 40 becomes 0.4.
    m_material->setTransparency(40);
    announceBoardUpdate();
    EXPECT_FLOAT_EQ(engineMaterial->transparency, 0.4f);
    // Back to opaque: the old transparent look must go.
    m_material->setTransparency(0);
    announceBoardUpdate();
    EXPECT_EQ(engineMaterial->transparency, 0.0f);
}

TEST_F(DesignPanelMaterials, AMaterialWithoutItsTextureRecordShowsTheDefaultLook)
{
    // No texture record is expected under this id. The name changes too because engine materials
    // are found by name: the new one cannot match the entry already made for this material.
    m_material->setTextureId(987654);
    m_material->setName("Lost texture material");
    announceBoardUpdate();
    EXPECT_EQ(shownMaterial(), "Lost texture material");
    EngineMaterial* engineMaterial = OgreEngine::getInstance()->findMaterial("Lost texture material");
    ASSERT_NE(engineMaterial, nullptr);
    EXPECT_TRUE(engineMaterial->texture.empty());

    // A material id that names no material gives the default white.
    m_board->setMaterialId(0);
    announceBoardUpdate();
    EXPECT_EQ(shownMaterial(), OrgeForm::defaultBoardMaterial());
}

// The slanting editor checks the slanted board against its sheet in the board's units: a 3/4" sheet in a
// metric project is handed over in millimetres (97" x 49" was compared with a 560 mm deep side and
// refused it). The board's grain reaches the editor as the board stores it.
TEST_F(DesignPanelMaterials, TheSlantingEditorGetsTheSheetInTheProjectsUnits)
{
    OrgeForm::install();
    IModel* model = getController()->getModel();
    CMaterial* inchStock = nullptr;
    for (IMaterial* entry : model->getMaterials().toVector())
        if (entry->getName() == "White Melamine 3/4\" 49 x 97")
            inchStock = dynamic_cast<CMaterial*>(entry);
    ASSERT_NE(inchStock, nullptr);
    model->getProject()->setUnits(0);
    m_board->setMaterialId(inchStock->getDatabaseId());
    m_board->setThicknessDirection(kindValue(ThicknessAxis::Vertical));
    m_board->setGrainDirection(kindValue(BoardGrain::AlongWidth));
    // The board is as thick as the sheet: 3/4 of an inch is 0.75 * 25.4 = 19.05 mm.
    const double side[3] = {700, 19.05, 500};
    m_board->setDimensions(side);
    announceBoardUpdate();
    // The way down goes one step at a time: the cabinet is made current, the level is changed to
    // the boards inside it, and then the board becomes current. Slanting mode is entered with that
    // board as the current item.
    ItemIdentifier cabinetId = ItemIdentifier::makeOneLevel(0, ItemKind::Assembly);
    model->setCurrentItem(cabinetId);
    ASSERT_TRUE(getController()->executeCommand(createChangeLevelCommand(EditingLevel::BoardInAssembly),
                                                 nullptr));
    model->setCurrentItem(m_id);
    getController()->notifyModelChanged(eElementChangeSource::ecsCurrentLevel, nullptr);
    QApplication::processEvents();
    ASSERT_TRUE(getController()->executeCommand(createSwitchEditSlantingCommand(true), nullptr));
    QApplication::processEvents();
    OgreViewLayout* layout = m_form->getViewLayout();
    ASSERT_NE(layout, nullptr);
    auto* editor = dynamic_cast<SlantingEditor*>(layout->getSlantingEditor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->getMaterialFit().grain, BoardGrain::AlongWidth) << "the board's grain as it is stored";
    EXPECT_EQ(editor->getMaterialFit().materialGrain, MaterialGrain::None);
    const Ogre::Vector3 sheet = editor->getMaterialFit().sheetSize;
    // The sheet comes as thickness, width and length: 0.75, 49 and 97 inches times 25.4 give
    // 19.05, 1244.6 and 2463.8 mm.
    EXPECT_NEAR(sheet.x, 19.05f, 1e-3f);
    EXPECT_NEAR(sheet.y, 1244.6f, 1e-2f);
    EXPECT_NEAR(sheet.z, 2463.8f, 1e-2f);
    // The 700 x 500 face is smaller than the sheet either way round, so grain cannot decide the
    // result. The thicknesses are equal, so the check must accept an exact match.
    EXPECT_TRUE(
        editor->getMaterialFit().fits(ThicknessAxis::Vertical, Ogre::Vector3(19.05f, 700.0f, 500.0f)));
    // The panel is fetched while the mode is still on. There is no main window here to dock it and
    // dispose of it, so the test deletes it, after the mode has been left.
    QWidget* panel = layout->getSlantingPanel();
    ASSERT_TRUE(getController()->executeCommand(createSwitchEditSlantingCommand(false), nullptr));
    delete panel;
}

TEST_F(DesignPanelMaterials, WoodShowsItsGrainAndAPlainColourStaysPlain)
{
    // Wood shows its rings; fibre board only a fine speckle; a plain colour none.
    const struct
    {
        // The flag says whether the material has a picture, so fibre board counts as true. The
        // spread is a lower limit when the flag is true and an upper limit when it is false.
        const char* material;
        bool grain;
        double spread;
        const char* shot;
    } cases[] = {
        {"Red Oak Plywood 3/4\" 48 x 96", true, 4.0, "board-red-oak.png"},
        {"Cherry Plywood 3/4\" 48 x 96", true, 4.0, "board-cherry.png"},
        {"MDF 18 mm 2440 x 1220", true, 0.6, "board-mdf.png"},
        {"White Melamine 18 mm 2800 x 2070", false, 0.3, "board-white.png"},
    };
    // One board goes through all the materials in turn, with white last. A fibre board picture
    // left on it would have a spread above 0.6 and break white's limit of 0.3.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.material);
        CMaterial* material = materialNamed(c.material);
        ASSERT_NE(material, nullptr);
        m_board->setMaterialId(material->getDatabaseId());
        announceBoardUpdate();
        EngineMaterial* shown = OgreEngine::getInstance()->findMaterial(material->getName());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->texture.empty(), !c.grain);

        const QImage picture = boardPicture();
        ASSERT_FALSE(picture.isNull());
        // The picture is saved before the spread is checked, so it is there to look at when the
        // check fails.
        viewstest::saveShot(picture, c.shot);
        const double spread = centreSpread(picture);
        if (c.grain)
            EXPECT_GT(spread, c.spread) << "the face varies as its picture does";
        else
            EXPECT_LT(spread, c.spread) << "a plain colour stays one colour";
    }
}

TEST_F(DesignPanelMaterials, ThePictureKeepsItsRealSizeInEitherUnit)
{
    CMaterial* oak = materialNamed("Red Oak Plywood 3/4\" 48 x 96");
    ASSERT_NE(oak, nullptr);
    double size = 0, rotation = 0;
    getController()->getModel()->getProject()->setUnits(0);
    // The call writes both results through its pointers; just the size is checked. No notification
    // follows setUnits, so the units must be read from the project at the time of the call.
    m_form->prepareMaterial(oak->getDatabaseId(), ThicknessAxis::Vertical, BoardGrain::AlongDepth, &size,
                            &rotation);
    EXPECT_DOUBLE_EQ(size, 400.0) << "millimetres in a metric project";
    getController()->getModel()->getProject()->setUnits(1);
    m_form->prepareMaterial(oak->getDatabaseId(), ThicknessAxis::Vertical, BoardGrain::AlongDepth, &size,
                            &rotation);
    // The same 400 mm picture is about 15.75 inches wide.
    EXPECT_NEAR(size, 400.0 / 25.4, 1e-9) << "inches in an imperial project";
}

TEST_F(DesignPanelMaterials, EdgeBandingShowsItsOwnMaterialOnItsEdge)
{
    CMaterial* banding = materialNamed("Red Oak Veneer Edge Banding 7/8\"");
    ASSERT_NE(banding, nullptr);
    auto* edging = new CEdging;
    edging->setMaterialId(banding->getDatabaseId());
    m_board->getEdgeAt(0)->setEdging(edging);
    announceBoardUpdate();

    // The node is looked up after the announcement, so a rebuild cannot leave the test holding an
    // older one.
    Board* node = SceneRegistry::getInstance().findBoard(m_id);
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->getEdge(0), nullptr);
    EXPECT_EQ(node->getEdge(0)->getTextureMapping().getMaterialName(), banding->getName());
    ASSERT_NE(node->getEdge(1), nullptr);
    EXPECT_EQ(node->getEdge(1)->getTextureMapping().getMaterialName(), "") << "no banding: the board's own";
}

// The material database's save reads the library again: every texture record comes back with new
// pictures. Edge edits of a board and a clone of its cabinet afterwards rebuild boards under the same
// texture names, and no "Unable to load texture" box may come of it (one came at every edit, and one per
// board of a cloned cabinet).
TEST_F(DesignPanelMaterials, EditsAndClonesAfterTheLibraryIsReadAgainShowNoTextureBox)
{
    CMaterial* oak = materialNamed("Oak Veneered Plywood 18 mm 2440 x 1220");
    CMaterial* white = materialNamed("White Melamine 18 mm 2800 x 2070");
    ASSERT_NE(oak, nullptr);
    ASSERT_NE(white, nullptr);
    m_board->setMaterialId(oak->getDatabaseId());
    CAssembly* cabinet = getController()->getModel()->getProject()->CAssemblyMixinCollection::getAt(0, nullptr);
    // The shelves sit at heights 100, 300 and 500. Their width of 564 is the cabinet's 600 less 18
    // at either side, and they start 18 in.
    for (int i = 0; i < 3; ++i)
    {
        auto* shelf = new CBoard;
        const double size[3] = {18, 564, 500};
        const double at[3] = {100.0 + 200 * i, 18, 0};
        shelf->setDimensions(size);
        shelf->setLocation(at);
        shelf->setThicknessDirection(kindValue(ThicknessAxis::Horizontal));
        shelf->setMaterialId(white->getDatabaseId());
        cabinet->CBoardMixinCollection::add(shelf);
    }
    getController()->notifyModelChanged(eElementChangeSource::ecsProjectLoaded, nullptr);
    QApplication::processEvents();
    // No message may be waiting at this point, so whatever the last loop finds came from the
    // reload, the edits or the clone.
    ASSERT_TRUE(m_engine.messages().empty());

    // The records are made anew: the old ones are gone.
    const std::string oakName = oak->getName();
    // From the reload on, oak, white and m_material must not be used. The name was copied
    // beforehand, and the boards find their materials again by id.
    IModel* model = getController()->getModel();
    {
        CConnectionScope scope(currentDatabase());
        model->loadTextures(scope.database());
        model->loadMaterials(scope.database());
    }
    // The command takes the edge's collection key, not its position in the outline.
    const int edgeKey = m_board->getEdgeAt(1)->getCollectionKey();
    for (int edit = 0; edit < 4; ++edit)
    {
        auto* command = new CUpdateBoardDetailsCommand(false, edgeKey);
        command->setIdentifier(m_id);
        // The name is passed on unchanged, so the edit concerns the joinery.
        command->setName(m_board->getName());
        CJoinery& rabbet = command->joinery();
        rabbet.setJoineryType(kindValue(JoineryType::Rabbet));
        rabbet.setLength(500);
        rabbet.setHeight(18);
        // The first dimension runs through 8, 9, 10 and 11, so every round is a real change to the
        // board.
        rabbet.setDimensions({8.0 + edit, 6.0, 0.0, 0.0});
        ASSERT_TRUE(getController()->executeCommand(command, nullptr)) << "edit " << edit;
        QApplication::processEvents();
    }
    // The clone needs free space beside the original: the room is 3000 wide and the cabinet 600.
    const double room[3] = {2400, 3000, 1200};
    model->getProject()->setSize(room);
    std::list<std::string> refusals;
    EXPECT_TRUE(getController()->executeCommand(
        createCloneObjectCommand(ItemIdentifier::makeOneLevel(0, ItemKind::Assembly), nullptr, QString(), 0.0, 1),
        &refusals));
    // The reasons for a refused clone are reported one by one, so a failure says why.
    for (const std::string& refusal : refusals)
        ADD_FAILURE() << refusal;
    QApplication::processEvents();
    EXPECT_EQ(model->getProject()->CAssemblyMixinCollection::getCount(), 2);
    for (const auto& message : m_engine.messages())
        ADD_FAILURE() << message.title << ": " << message.text;
    // The boards still show their materials' pictures.
    EngineMaterial* shown = OgreEngine::getInstance()->findMaterial(oakName);
    ASSERT_NE(shown, nullptr);
    // Silence alone would also result if the pictures had been dropped, so the test checks that
    // the oak still has its texture.
    EXPECT_FALSE(shown->texture.empty());
}
