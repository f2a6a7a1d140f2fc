// The main window's board detail entries with the dialogs installed as the program installs them:
// Surfacing applies the chosen material and orientation, Add Holes opens the hole set-up for the
// current face.
#include "BoardDetailsFixture.h"
#include "ViewsTestSupport.h"

#include "commands/CChangeCurrentFace.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CNestedCommands.h"
#include "dialogs/boarddetails/CBoardDetailDialogs.h"
#include "dialogs/boarddetails/CSelectSurfacingDialog.h"
#include "dialogs/boarddetails/HoleSetupDialog.h"
#include "forms/BoardDetailDialogs.h"
#include "mainframe/CMainWindow.h"
#include "model/CBoard.h"
#include "model/CMaterial.h"
#include "model/CSurface.h"
#include "model/CSurfacing.h"
#include "model/EditingLevel.h"

#include <QAction>

#include <gtest/gtest.h>

// Triggers the main window's own actions and checks what reaches the board. SetUp installs the
// dialogs, builds the window, announces the loaded project and then makes surface 0 of the board
// current, because both entries work on the current face. A test queues its answer before the
// trigger, since the dialog opens and closes inside that call; the callback fills in the dialog or
// notes what it saw in local variables, which are read afterwards.
class MainWindowEntriesTest : public BoardDetailsFixture
{
  protected:
    void SetUp() override
    {
        BoardDetailsFixture::SetUp();
        ASSERT_NE(engine.engine(), nullptr);
        // The installed dialogs are shared beyond this object, so TearDown replaces them with null
        // to keep them from leaking into other tests.
        boarddetails::install();
        window = std::make_unique<CMainWindow>();
        // The fixture's project existed before the window did, so the window is told of it by a
        // load notice.
        controller->notifyModelChanged(eElementChangeSource::ecsProjectLoaded, nullptr);
        ASSERT_TRUE(run(createChangeLevelCommand(EditingLevel::BoardInAssembly)));
        ASSERT_TRUE(run(createChangeCurrentFaceCommand(surfaceFace(0))));
    }
    void TearDown() override
    {
        window.reset();
        boarddetaildialogs::install(nullptr);
        BoardDetailsFixture::TearDown();
    }

    // As a member, the engine exists before SetUp and outlives the window, which TearDown
    // destroys.
    viewstest::ViewsEngine engine{true};
    std::unique_ptr<CMainWindow> window;
};

TEST_F(MainWindowEntriesTest, SurfacingAppliesMaterialAndOrientation)
{
    const CMaterial* oak = material("Oak Veneer Sheet 0.6 mm 2500 x 1250");
    bool opened = false;
    answerNextDialog(true,
                     [&](QWidget* dialog)
                     {
                         auto* surfacing = qobject_cast<CSelectSurfacingDialog*>(dialog);
                         ASSERT_NE(surfacing, nullptr);
                         opened = true;
                         surfacing->selectMaterial(oak->getDatabaseId());
                         surfacing->setSurfaceOrientation(CSelectSurfacingDialog::OrientationWidth);
                     });
    window->ui.actionSurfacing->trigger();
    // An assertion inside the callback leaves just the callback, so this flag is what stops the
    // test if the wrong dialog came up.
    ASSERT_TRUE(opened);
    const CSurfacing* surfacing = board->CSurfaceMixinCollection::getById(0)->getSurfacing();
    ASSERT_NE(surfacing, nullptr);
    EXPECT_EQ(surfacing->getMaterialId(), oak->getDatabaseId());
    EXPECT_EQ(surfacing->getOrientation(), CSelectSurfacingDialog::OrientationWidth);
}

TEST_F(MainWindowEntriesTest, AddHolesOpensTheHoleSetupOfTheCurrentFace)
{
    QString title;
    answerNextDialog(false,
                     [&](QWidget* dialog)
                     {
                         if (qobject_cast<HoleSetupDialog*>(dialog))
                             title = dialog->windowTitle();
                     });
    // Opening the menu brings the entries' enabled state up to date, so it comes before the check.
    window->onInsertMenuOpened();
    ASSERT_TRUE(window->ui.miViewAddHole->isEnabled());
    window->ui.miViewAddHole->trigger();
    // The title stays empty if another kind of dialog opens, so this checks the dialog's type too.
    // It was cancelled, hence no hole below.
    EXPECT_EQ(title, "Hole");
    EXPECT_EQ(board->CSurfaceMixinCollection::getById(0)->CHoleMixinCollection::getCount(), 0);
}
