// The in-view editors reached through the real main window: its shape and slanting mode entries
// dock the editors' shape toolbar and slanting panel, which come from the makers the design panel
// installs, and the panel's Exit leaves slanting mode.
#include "MainWindowFixture.h"

#include "renderwindow/designpanel/OrgeForm.h"
#include "renderwindow/scene/SceneHooks.h"
#include "renderwindow/shapegui/ContourEditor.h"
#include "renderwindow/shapegui/ShapeToolBar.h"
#include "renderwindow/slantinggui/SlantingWidget.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"
#include "renderwindow/widgets/FractionSpinBoxRW.h"

#include <QApplication>
#include <QDockWidget>
#include <QPushButton>

// Leaving shape mode once deleted the toolbar before the main window took it out of its dock.
TEST_F(MainWindowTest, TheShapeAndSlantingModesShowTheEditorsToolbarAndPanel)
{
    installSceneHooks();
    OrgeForm::install();
    window = std::make_unique<CMainWindow>();
    window->resize(1400, 900);
    openKitchen();
    goTo(*board(1), EditingLevel::Assembly);
    goTo(*board(1), EditingLevel::BoardInAssembly);

    window->ui.miViewAttributesShape->setChecked(true);
    ASSERT_TRUE(project()->isEditSurfaceMode());
    auto* orgeForm = window->findChild<OrgeForm*>();
    ASSERT_NE(orgeForm, nullptr);
    OgreView* first = orgeForm->getViewLayout()->getView(1);
    auto* editor = dynamic_cast<ContourEditor*>(first->getContourEditor());
    ASSERT_NE(editor, nullptr);
    ShapeToolBar* toolbar = editor->getToolBar();
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(toolbar->parentWidget(), window.get()) << "docked by the main window";
    EXPECT_EQ(window->dockWidgetArea(toolbar), Qt::LeftDockWidgetArea);
    // The kitchen is metric: lengths as decimals.
    toolbar->ui().mSpinBoxLength->setExactValue(2.5);
    EXPECT_EQ(toolbar->ui().mSpinBoxLength->text(), "2.5");
    window->ui.miViewAttributesShape->setChecked(false);
    EXPECT_FALSE(project()->isEditSurfaceMode());
    EXPECT_EQ(first->getContourEditor(), nullptr);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->findChild<ShapeToolBar*>(), nullptr);

    window->ui.miViewSlanting->setChecked(true);
    ASSERT_TRUE(project()->isEditSlantingMode());
    auto* panel = window->findChild<SlantingWidget*>();
    ASSERT_NE(panel, nullptr) << "the slanting panel sits in the panel dock";
    EXPECT_TRUE(panel->isVisibleTo(window.get()));
    panel->mBtnExit->click();
    EXPECT_FALSE(project()->isEditSlantingMode());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->findChild<SlantingWidget*>(), nullptr);
}
