// The layout without a display: views without a render window, arrangements, maximising, the repaint
// throttle around project loading, explode and the stored grid options.
#include "ViewsTestSupport.h"

#include "commands/IController.h"
#include "renderwindow/engine/SelectionManager.h"
#include "renderwindow/scene/Project.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"
#include "renderwindow/views/ViewPanel.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSettings>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace
{
// Views of a headless engine get no render window.
class HeadlessLayout : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_NE(m_engine.engine(), nullptr);
        m_panel = std::make_unique<ViewPanel>(nullptr);
        m_panel->resize(800, 600);
        m_panel->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_panel.get()));
    }
    void TearDown() override { OgreViewLayout::setClock(nullptr); }

    OgreViewLayout* layout() const { return m_panel->getViewLayout(); }

    // Where a view's frame sits in the inner grid, or in the outer grid's second column (-1, -1).
    std::pair<int, int> cell(int number) const
    {
        QFrame* frame = layout()->getFrame(number);
        auto* outer = static_cast<QGridLayout*>(layout()->layout());
        int row = 0, column = 0, rows = 0, columns = 0;
        const int outerIndex = outer->indexOf(frame);
        if (outerIndex >= 0)
            return {-1, -1};
        auto* inner = static_cast<QGridLayout*>(outer->itemAtPosition(0, 0)->layout());
        inner->getItemPosition(inner->indexOf(frame), &row, &column, &rows, &columns);
        return {row, column};
    }

    viewstest::ViewsEngine m_engine{true};
    std::unique_ptr<ViewPanel> m_panel;
};
} // namespace

TEST_F(HeadlessLayout, AViewWithoutARenderWindowShowsNothingAndSurvivesTicksPaintsAndInput)
{
    OgreView* view = layout()->getView(1);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getRenderWindow(), nullptr);
    EXPECT_EQ(view->getCamera(), nullptr);
    bool logged = false;
    for (const enginetest::Message& message : m_engine.messages())
        logged = logged || message.text.find("has no render window") != std::string::npos;
    EXPECT_TRUE(logged) << "the view says why it stays empty";

    auto project = viewstest::makeCabinets();
    layout()->setRootObject(project.get());
    view->requestRedraw();
    QTest::qWait(30);
    view->repaint();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &press);
    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
    view->fitToObject();
    view->setViewType(View::Front, true);
    EXPECT_EQ(view->getViewType(), View::Front);
    EXPECT_EQ(view->getFocusedObject(), project.get());
    EXPECT_EQ(view->getFrameCount(), 0);
    layout()->releaseObject(project.get());
    EXPECT_EQ(view->getFocusedObject(), nullptr);
}

TEST_F(HeadlessLayout, ArrangementsPlaceTheViewsAsTheTableSays)
{
    EXPECT_EQ(layout()->getArrangedViewCount(), 4) << "the layout starts with four views";
    EXPECT_EQ(cell(4), std::make_pair(0, 0));
    EXPECT_EQ(cell(3), std::make_pair(0, 1));
    EXPECT_EQ(cell(7), std::make_pair(1, 0));
    EXPECT_EQ(cell(1), std::make_pair(1, 1)) << "Top, Front / Right, Perspective";

    layout()->setViewCount(2);
    EXPECT_EQ(cell(7), std::make_pair(0, 0));
    EXPECT_EQ(cell(1), std::make_pair(0, 1));

    layout()->setViewCount(7);
    EXPECT_EQ(cell(1), std::make_pair(-1, -1)) << "the perspective view stands right of the grid";
    EXPECT_EQ(cell(2), std::make_pair(0, 0));
    EXPECT_EQ(cell(7), std::make_pair(1, 2));

    layout()->setViewCount(1);
    for (int number = 1; number <= OgreViewLayout::ViewNumberCount; ++number)
        EXPECT_EQ(layout()->getView(number)->isActive(), number == 1) << number;
    EXPECT_EQ(layout()->getPerspectiveView(false), layout()->getView(1));
    layout()->setViewCount(3);
    layout()->getView(1)->setActive(false);
    EXPECT_EQ(layout()->getPerspectiveView(false), nullptr);
    EXPECT_EQ(layout()->getPerspectiveView(true), layout()->getView(1));

    layout()->setViewCount(0);
    EXPECT_EQ(layout()->getArrangedViewCount(), 1) << "counts outside 1 to 7 are brought into range";
}

TEST_F(HeadlessLayout, MaximisingShowsOneViewAndArrangingClearsIt)
{
    OgreView* front = layout()->getView(3);
    front->toggleMaximize();
    EXPECT_TRUE(front->isMaximised());
    EXPECT_FALSE(layout()->getFrame(1)->isVisible());
    EXPECT_TRUE(layout()->getFrame(3)->isVisible());
    front->toggleMaximize();
    EXPECT_FALSE(front->isMaximised());
    EXPECT_TRUE(layout()->getFrame(1)->isVisible());
    EXPECT_FALSE(layout()->getFrame(2)->isVisible()) << "restoring shows only the arranged views";

    front->toggleMaximize();
    layout()->setViewCount(4);
    EXPECT_FALSE(front->isMaximised());
}

namespace
{
class PaintCounter : public QObject
{
  public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};
} // namespace

TEST_F(HeadlessLayout, RepaintsAreThrottledWhileAProjectLoads)
{
    qint64 now = 1000;
    OgreViewLayout::setClock([&now] { return now; });
    PaintCounter counter;
    layout()->installEventFilter(&counter);
    EXPECT_EQ(layout()->repaintState(), OgreViewLayout::Normal);
    layout()->requestRepaint(true);
    layout()->requestRepaint(true);
    EXPECT_EQ(counter.paints, 2) << "every request repaints in the normal state";

    layout()->setRepaintState(OgreViewLayout::ThrottleRequested);
    layout()->requestRepaint(true);
    EXPECT_EQ(layout()->repaintState(), OgreViewLayout::Throttling);
    EXPECT_EQ(counter.paints, 3) << "the first request of a load repaints at once";
    now += 1;
    layout()->requestRepaint(true);
    now += 1;
    layout()->requestRepaint(true);
    EXPECT_EQ(counter.paints, 3) << "requests within three seconds are dropped";
    now += 1;
    layout()->requestRepaint(true);
    EXPECT_EQ(counter.paints, 4);
    layout()->setRepaintState(OgreViewLayout::ThrottleEndRequested);
    layout()->requestRepaint(true);
    EXPECT_EQ(layout()->repaintState(), OgreViewLayout::Normal);
    EXPECT_EQ(counter.paints, 5) << "the end of the load repaints at once";
    layout()->removeEventFilter(&counter);
}

// Regression: a new model announced no end of loading, and a failed load may not reach it either,
// so the throttle stayed on and the views repainted once in three seconds for the rest of the run.
TEST_F(HeadlessLayout, ANewModelOrAFailedLoadEndsTheThrottle)
{
    getController()->newModel();
    EXPECT_EQ(layout()->repaintState(), OgreViewLayout::Throttling) << "the replacement starts the throttle";
    QApplication::processEvents();
    EXPECT_EQ(layout()->repaintState(), OgreViewLayout::Normal);

    // A load that throws half-way announces the replacement and nothing after it.
    emit getController()->ModelChanged(eElementChangeSource::ecsModelReplaced, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(layout()->repaintState(), OgreViewLayout::Normal);

    emit getController()->ModelChanged(eElementChangeSource::ecsModelReplaced, nullptr);
    emit getController()->ModelChanged(eElementChangeSource::ecsProjectLoaded, nullptr);
    EXPECT_EQ(layout()->repaintState(), OgreViewLayout::Normal) << "the end of loading ends it at once";
}

TEST_F(HeadlessLayout, ExplodeNeedsAnAssemblyOrBoardInTheFirstView)
{
    auto project = viewstest::makeCabinets();
    layout()->setRootObject(project.get());
    layout()->setExploded(true);
    EXPECT_FALSE(layout()->isExploded()) << "the whole project does not explode";
    Object* cabinet = project->getChildren().front();
    layout()->focusObject(cabinet);
    layout()->setExploded(true);
    EXPECT_TRUE(layout()->isExploded());
    layout()->setExploded(false);
    layout()->setShrinkStretchMode(true);
    EXPECT_FALSE(layout()->getView(1)->isMaximised()) << "shrink and stretch needs the project view";

    // Slanting takes every pick away and gives back exactly the mask it found.
    SelectionManager* selection = SelectionManager::getInstance();
    selection->setSelectableMask(77);
    layout()->setSlantingMode(true, cabinet);
    EXPECT_EQ(selection->getSelectableMask(), 0);
    layout()->setSlantingMode(false, cabinet);
    EXPECT_EQ(selection->getSelectableMask(), 77);
}

TEST(GridOptionsTest, SpacingAndSnapAreStoredPerViewName)
{
    viewstest::ViewsEngine engine(true);
    QSettings().remove("gridOptions");
    struct Case
    {
        double stored;
        float loaded;
    };
    for (const Case& c : {Case{0.5, 1.0f}, Case{99.99, 99.99f}, Case{100.0, 1.0f}, Case{12.5, 12.5f}})
    {
        QSettings().setValue("gridOptions/TopGridSpacing", c.stored);
        QSettings().setValue("gridOptions/TopSnapToGrid", true);
        OgreView view(nullptr, nullptr, View::Top);
        EXPECT_FLOAT_EQ(view.getContourGridSpacing(), c.loaded) << c.stored;
        EXPECT_TRUE(view.isSnapToGrid());
    }
    {
        OgreView view(nullptr, nullptr, View::Left);
        EXPECT_FLOAT_EQ(view.getContourGridSpacing(), 1.0f) << "a missing key gives the default";
        view.setContourGridSpacing(7.5f);
        view.setSnapToGrid(true);
        view.toggleShowOutlineGrid();
    }
    EXPECT_FLOAT_EQ(QSettings().value("gridOptions/LeftGridSpacing").toFloat(), 7.5f);
    EXPECT_TRUE(QSettings().value("gridOptions/LeftSnapToGrid").toBool());
    OgreView again(nullptr, nullptr, View::Left);
    EXPECT_FLOAT_EQ(again.getContourGridSpacing(), 7.5f);
    EXPECT_TRUE(again.isContourGridVisible()) << "the grid's visibility is not stored";
}

TEST_F(HeadlessLayout, OutlineEditingTakesTheFirstViewOverAndGivesItBack)
{
    auto project = viewstest::makeCabinets();
    Object* cabinet = project->getChildren().front();
    Object* side = cabinet->getChildren().front();
    OgreView* first = layout()->getView(1);

    layout()->setContourEditMode(false);
    EXPECT_EQ(first->getViewType(), View::Perspective) << "leaving an editing never entered keeps the kind";

    layout()->focusBoard(side);
    first->toggleWireframe();
    layout()->setContourEditMode(true);
    EXPECT_EQ(first->getViewMode(), View::ModeOutlineEditing);
    EXPECT_EQ(first->getViewType(), View::Top);
    EXPECT_EQ(first->getViewName(), "Right") << "the side's plane names the view while it is edited";
    EXPECT_TRUE(first->isMaximised());
    EXPECT_FALSE(first->isWireframe());
    EXPECT_FALSE(layout()->getFrame(3)->isVisible());

    layout()->setContourEditMode(false);
    EXPECT_EQ(first->getViewMode(), View::ModeBoard);
    EXPECT_EQ(first->getViewType(), View::Perspective);
    EXPECT_FALSE(first->isMaximised());
    EXPECT_TRUE(first->isWireframe()) << "the display flags come back";
    EXPECT_TRUE(layout()->getFrame(3)->isVisible());
}
