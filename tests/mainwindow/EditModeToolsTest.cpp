// The tools of the edit modes in the window, with the design panel and its in-view editors as the
// program installs them: the slanting panel under the level panel while slanting mode is on.
#include "MainWindowFixture.h"

#include "lengthinputs/FractionSpinBox.h"
#include "renderwindow/designpanel/OrgeForm.h"
#include "renderwindow/views/MainViewProject.h"
#include "renderwindow/views/OgreViewLayout.h"
#include "renderwindow/views/ViewPanel.h"

#include <QDockWidget>
#include <QLayout>
#include <QStatusBar>

class EditModeTools : public MainWindowTest
{
  protected:
    // The fixture installs the scene and the design panel through the composition root.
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

TEST_F(EditModeTools, TheSlantingPanelsAnglesStayDecimalDegreesInAnImperialProject)
{
    openKitchen()->setUnits(1);
    goTo(*board(1), EditingLevel::Assembly);
    goTo(*board(1), EditingLevel::BoardInAssembly);
    window->ui.miViewSlanting->setChecked(true);
    QWidget* panel = window->slantingPanel();
    ASSERT_NE(panel, nullptr);
    const QList<FractionSpinBox*> angles = panel->findChildren<FractionSpinBox*>();
    ASSERT_EQ(angles.size(), 2);
    for (FractionSpinBox* angle : angles)
    {
        EXPECT_FALSE(angle->isFractionMode());
        EXPECT_FALSE(angle->isFractionLocked());
    }
    ASSERT_TRUE(QMetaObject::invokeMethod(panel, "onExitSlantingMode"));
}

TEST_F(EditModeTools, TheOutlineToolbarIsDockedWhileShapeModeIsOn)
{
    openKitchen();
    goTo(*board(1), EditingLevel::Assembly);
    goTo(*board(1), EditingLevel::BoardInAssembly);
    int surfaceKey = -1;
    board(1)->CSurfaceMixinCollection::getAt(0, &surfaceKey);
    board(1)->CSurfaceMixinCollection::setCurrentId(surfaceKey);
    window->ui.miViewAttributesShape->setChecked(true);
    ASSERT_TRUE(project()->isEditSurfaceMode());
    auto* toolbar =
        qobject_cast<QDockWidget*>(window->centralFrame()->getOrgeForm()->getViewLayout()->getShapeToolBar());
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(window->dockWidgetArea(toolbar), Qt::LeftDockWidgetArea);
    EXPECT_FALSE(window->ui.menuTools->isEnabled());

    window->ui.miViewAttributesShape->setChecked(false);
    EXPECT_FALSE(project()->isEditSurfaceMode());
    EXPECT_EQ(window->dockWidgetArea(toolbar), Qt::NoDockWidgetArea);
    EXPECT_TRUE(window->ui.menuTools->isEnabled());
}
