// The tools of the edit modes in the window, with the design panel and its in-view editors as the
// program installs them: the slanting panel under the level panel while slanting mode is on.
#include "MainWindowFixture.h"

#include "renderwindow/designpanel/OrgeForm.h"
#include "renderwindow/scene/SceneHooks.h"

#include <QDockWidget>
#include <QLayout>
#include <QStatusBar>

class EditModeTools : public MainWindowTest
{
  protected:
    void SetUp() override
    {
        installSceneHooks();
        OrgeForm::install();
        MainWindowTest::SetUp();
    }
};

TEST_F(EditModeTools, TheSlantingPanelSitsUnderTheLevelPanelWhileSlantingModeIsOn)
{
    openKitchen();
    goTo(*board(1), EditingLevel::Assembly);
    goTo(*board(1), EditingLevel::BoardInAssembly);
    window->ui.miViewSlanting->setChecked(true);
    ASSERT_TRUE(project()->isEditSlantingMode());
    QWidget* panel = window->slantingPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->parentWidget()->layout()->indexOf(panel), 1);
    EXPECT_EQ(window->statusBar()->currentMessage(), "Slanting mode ON.");
    for (QDockWidget* dock : {window->levelsDock(), window->spreadsheetDock()})
        EXPECT_FALSE(dock->isEnabled());

    // The panel's own exit ends the mode and the window puts the panel away.
    ASSERT_TRUE(QMetaObject::invokeMethod(panel, "onExitSlantingMode"));
    EXPECT_FALSE(project()->isEditSlantingMode());
    EXPECT_EQ(window->slantingPanel(), nullptr);
    EXPECT_TRUE(window->statusBar()->currentMessage().isEmpty());
    EXPECT_TRUE(window->levelsDock()->isEnabled());
}
