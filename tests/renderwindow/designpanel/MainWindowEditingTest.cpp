// The in-view editors reached through the real main window: its shape and slanting mode entries
// dock the editors' shape toolbar and slanting panel, which come from the makers the design panel
// installs, and the panel's Exit leaves slanting mode.
#include "MainWindowFixture.h"

#include "commands/BoardActionData.h"
#include "commands/CInsertHole.h"
#include "commands/HoleCommands.h"
#include "forms/BoardDetailsForm.h"
#include "model/CHole.h"
#include "model/CSurface.h"
#include "renderwindow/designpanel/OrgeForm.h"
#include "renderwindow/engine/SelectionManager.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/scene/SceneHooks.h"
#include "renderwindow/scene/SceneRegistry.h"
#include "renderwindow/shapegui/ContourEditor.h"
#include "renderwindow/shapegui/ShapeToolBar.h"
#include "renderwindow/slantinggui/SlantingWidget.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"
#include "renderwindow/widgets/FractionSpinBoxRW.h"
#include "spreadsheets/HSForm.h"
#include "spreadsheets/HSView.h"

#include <OGRE/OgreEntity.h>

#include <QApplication>
#include <QDockWidget>
#include <QPushButton>
#include <QScrollArea>

class EditorsWindowTest : public MainWindowTest
{
  protected:
    // A window whose views carry the editors the design panel makes, at the board-details level of the
    // kitchen's second board.
    void openBoardWithEditors()
    {
        installSceneHooks();
        OrgeForm::install();
        window = std::make_unique<CMainWindow>();
        window->resize(1400, 900);
        openKitchen();
        goTo(*board(1), EditingLevel::Assembly);
        goTo(*board(1), EditingLevel::BoardInAssembly);
    }
    // The scene goes with this test's engine.
    void TearDown() override
    {
        controller->newModel();
        MainWindowTest::TearDown();
    }
};

// Leaving shape mode once deleted the toolbar before the main window took it out of its dock.
TEST_F(EditorsWindowTest, TheShapeAndSlantingModesShowTheEditorsToolbarAndPanel)
{
    openBoardWithEditors();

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

// The slanting panel opened below the board's greyed panel, out of sight in the dock: the dock now
// scrolls it into sight, Apply button included, in a window of 1280 x 800.
TEST_F(EditorsWindowTest, TheSlantingPanelOpensInSight)
{
    openBoardWithEditors();
    for (const QSize size : {QSize(1280, 800)})
    {
        window->resize(size);
        window->show();
        QApplication::processEvents();
        window->ui.miViewSlanting->setChecked(false);
        window->ui.miViewSlanting->setChecked(true);
        auto* panel = window->findChild<SlantingWidget*>();
        ASSERT_NE(panel, nullptr);
        QApplication::processEvents();
        QApplication::processEvents();
        QScrollArea* dock = nullptr;
        for (QWidget* up = panel->parentWidget(); up && !dock; up = up->parentWidget())
            dock = qobject_cast<QScrollArea*>(up);
        ASSERT_NE(dock, nullptr);
        const QPoint top = panel->mapTo(dock->viewport(), QPoint(0, 0));
        EXPECT_GE(top.y(), 0) << size.width();
        EXPECT_LT(top.y() + panel->mBtnApply->mapTo(panel, QPoint(0, 0)).y(), dock->viewport()->height())
            << "the panel's Apply button is in sight at " << size.width();
        panel->mBtnExit->click();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Entering shape mode, moving a point and leaving through the menu are three steps; each undo takes
// back one of them, and the mode that an undo re-enters can be left again from its entry.
TEST_F(EditorsWindowTest, ShapeModeUndoesOneStepPerActionAndCanAlwaysBeLeft)
{
    openBoardWithEditors();
    int surfaceKey = -1;
    board(1)->CSurfaceMixinCollection::getAt(0, &surfaceKey);
    board(1)->CSurfaceMixinCollection::setCurrentId(surfaceKey);
    // The shape entry wants a current surface.
    window->onInsertMenuOpened();
    QAction* shaping = window->ui.miViewAttributesShape;
    ASSERT_TRUE(shaping->isEnabled());
    auto* orgeForm = window->findChild<OrgeForm*>();
    ASSERT_NE(orgeForm, nullptr);
    const int start = controller->getPosition();

    shaping->setChecked(true);
    ASSERT_TRUE(project()->isEditSurfaceMode());
    BoardActionData move;
    move.action = BoardActionData::MovePoint;
    move.pointIndex = 1;
    move.pointData.point = board(1)->getEdgeStartPoint(1) ? Ogre::Vector2(float(board(1)->getEdgeStartPoint(1)->getX()),
                                                                          float(board(1)->getEdgeStartPoint(1)->getY()))
                                                          : Ogre::Vector2::ZERO;
    move.newPointData.point = move.pointData.point - Ogre::Vector2(10, 0);
    orgeForm->onShapeChanged({move});
    shaping->setChecked(false);
    ASSERT_FALSE(project()->isEditSurfaceMode());
    EXPECT_EQ(controller->getPosition(), start + 3);

    const auto entryState = [&]
    {
        window->onInsertMenuOpened();
        return std::make_pair(shaping->isEnabled(), shaping->isChecked());
    };
    controller->Undo();
    EXPECT_TRUE(project()->isEditSurfaceMode()) << "the first undo re-enters the mode";
    EXPECT_EQ(entryState(), std::make_pair(true, true)) << "ticked and usable";
    EXPECT_EQ(board(1)->CSurfaceMixinCollection::getCurrentKey(), surfaceKey);
    controller->Undo();
    EXPECT_TRUE(project()->isEditSurfaceMode());
    EXPECT_EQ(controller->getPosition(), start + 1);
    // Still in the mode: the entry leaves it.
    shaping->setChecked(false);
    EXPECT_FALSE(project()->isEditSurfaceMode());
    EXPECT_EQ(entryState().second, false);
}

// Slanting mode re-entered by an undo comes back with its panel and its Exit; the next undo leaves it.
TEST_F(EditorsWindowTest, SlantingModeReenteredByUndoKeepsItsWayOut)
{
    openBoardWithEditors();
    const int start = controller->getPosition();
    window->ui.miViewSlanting->setChecked(true);
    ASSERT_TRUE(project()->isEditSlantingMode());
    window->findChild<SlantingWidget*>()->mBtnExit->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(project()->isEditSlantingMode());
    EXPECT_EQ(controller->getPosition(), start + 2);

    controller->Undo();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(project()->isEditSlantingMode());
    auto* panel = window->findChild<SlantingWidget*>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisibleTo(window.get()));
    EXPECT_TRUE(panel->mBtnExit->isEnabled());
    window->onInsertMenuOpened();
    EXPECT_TRUE(window->ui.miViewSlanting->isEnabled());
    EXPECT_TRUE(window->ui.miViewSlanting->isChecked());

    controller->Undo();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(project()->isEditSlantingMode());
    EXPECT_EQ(window->findChild<SlantingWidget*>(), nullptr);
}

// A hole picked in the Holes window (Edit / Clone Holes) is made current and outlined in the perspective
// view, which turns to the hole's face; after a click elsewhere in the 3D view the Holes table is usable.
TEST_F(EditorsWindowTest, AHolePickedInTheHolesWindowIsOutlinedInThePerspectiveView)
{
    openBoardWithEditors();
    CBoard* side = board(1);
    CSurface* surface = side->CSurfaceMixinCollection::getAt(0, nullptr);
    FaceIdentifier face;
    ASSERT_TRUE(surface->makeIdentifier(&face));
    for (double y : {100.0, 200.0})
    {
        auto* hole = new CHole;
        hole->setName("pin");
        hole->setRound(true);
        hole->setDiameter(5.0);
        hole->setDepth(12.0);
        const double position[3] = {37.0, y, 0.0};
        hole->setPosition(position);
        hole->setSceneFlag(true);
        ASSERT_TRUE(controller->executeCommand(createInsertHoleCommand(face, hole), nullptr));
    }
    window->on_miViewHolesSpreadsheet();
    QApplication::processEvents();
    auto* holes = window->findChild<HSForm*>();
    ASSERT_NE(holes, nullptr);
    ASSERT_TRUE(holes->isVisible());
    ASSERT_GE(holes->view()->model()->rowCount(), 2);

    auto* orgeForm = window->findChild<OrgeForm*>();
    ASSERT_NE(orgeForm, nullptr);
    Board* node = SceneRegistry::getInstance().findBoard([&] {
        ItemIdentifier id;
        side->makeIdentifier(&id);
        return id;
    }());
    ASSERT_NE(node, nullptr);
    const QModelIndex first = holes->view()->model()->index(0, 1);
    holes->view()->setCurrentIndex(first);
    QApplication::processEvents();
    ASSERT_NE(orgeForm->getCurrentHole(), nullptr) << "the pick made the hole current";
    EXPECT_TRUE(node->getSelectedHoleOutlineEntity() && node->getSelectedHoleOutlineEntity()->isVisible())
        << "the picked hole is outlined";
    EXPECT_TRUE(holes->isEnabled());
    EXPECT_TRUE(holes->view()->isEnabled());

    // A click on nothing in the 3D view: the highlight goes; the Holes table stays usable.
    SelectionManager::ActionData nothing;
    orgeForm->onSelectionChanged(nothing);
    QApplication::processEvents();
    EXPECT_TRUE(holes->isEnabled());
    EXPECT_TRUE(holes->view()->isEnabled());
    EXPECT_TRUE(holes->window()->isEnabled());
}
