// The views on OpenGL under Xvfb: every layout shows the scene, the mouse and wheel move the cameras,
// redraws coalesce into frames, the view count keeps the cameras, and the view menu.
#include "ViewsTestSupport.h"

#include "codes/KindValue.h"
#include "renderwindow/scene/Project.h"
#include "renderwindow/views/MainViewProject.h"
#include "renderwindow/views/ModelViewCamera.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"
#include "renderwindow/views/PlainViewCamera.h"
#include "renderwindow/views/ViewPanel.h"
#include "renderwindow/views/ViewTypeInfo.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreSceneQuery.h>
#include <OGRE/OgreViewport.h>

#include <QApplication>
#include <QComboBox>
#include <QLineF>
#include <QMenu>
#include <QMouseEvent>
#include <QRectF>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace
{
class LiveViews : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_NE(m_engine.engine(), nullptr);
        m_window.resize(1000, 700);
        m_frame = new MainViewProject(&m_window);
        m_frame->resize(m_window.size());
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
        m_scene = viewstest::makeCabinets();
        layout()->setRootObject(m_scene.get());
        settle();
    }

    void TearDown() override
    {
        delete m_frame;
        m_scene.reset();
    }

    OgreViewLayout* layout() const { return m_frame->getOrgeForm()->getViewLayout(); }
    OgreView* view(View::ViewType type) const { return layout()->findViewByType(type, false, false); }

    // Lets the layout settle and the render timers run.
    static void settle() { QTest::qWait(60); }

    // A second top-level with views of its own on the scene, shown.
    MainViewProject* showSecondFrame(QWidget& top) const
    {
        top.resize(800, 600);
        auto* frame = new MainViewProject(&top);
        frame->resize(top.size());
        top.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&top));
        frame->getOrgeForm()->getViewLayout()->setRootObject(m_scene.get());
        return frame;
    }

    static void send(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
                     Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, modifiers);
        QApplication::sendEvent(widget, &event);
    }

    static void drag(QWidget* widget, QPoint from, QPoint to, Qt::MouseButton button,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        send(widget, QEvent::MouseButtonPress, from, button, button, modifiers);
        send(widget, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, button, modifiers);
        send(widget, QEvent::MouseMove, to, Qt::NoButton, button, modifiers);
        send(widget, QEvent::MouseButtonRelease, to, button, Qt::NoButton, modifiers);
    }

    static void wheel(QWidget* widget, QPoint at, int delta)
    {
        QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &event);
    }

    viewstest::ViewsEngine m_engine;
    QWidget m_window;
    MainViewProject* m_frame = nullptr;
    viewstest::ProjectTree m_scene;
};

Ogre::Vector3 cameraPosition(OgreView* view)
{
    return view->getCamera()->getParentSceneNode()->getPosition();
}
} // namespace

TEST_F(LiveViews, EveryLayoutShowsTheSceneInEachOfItsViews)
{
    struct Case
    {
        int comboIndex;
        std::vector<View::ViewType> shown;
    };
    const Case cases[] = {
        {0, {View::Perspective}},
        {1, {View::Right, View::Perspective}},
        {3, {View::Top, View::Front, View::Right, View::Perspective}},
    };
    for (const Case& c : cases)
    {
        m_frame->setNumViews(c.comboIndex);
        settle();
        EXPECT_EQ(layout()->getArrangedViewCount(), int(c.shown.size()));
        for (View::ViewType type : c.shown)
        {
            OgreView* shown = view(type);
            ASSERT_TRUE(shown->isActive() && shown->isVisible()) << viewtypes::name(type);
            EXPECT_GT(viewstest::drawnShare(viewstest::viewPicture(shown)), 0.05)
                << "view " << viewtypes::name(type) << " of " << c.shown.size() << " shows the cabinets";
        }
        EXPECT_TRUE(viewstest::saveShot(viewstest::layoutPicture(layout()),
                                        QStringLiteral("layout-%1-views.png").arg(c.shown.size())));
    }
    // Views outside the arrangement stay hidden and inactive; view 8 is never arranged.
    EXPECT_FALSE(view(View::Back)->isActive());
    EXPECT_FALSE(layout()->getView(8)->isActive());
}

// All views draw with one GL context: views made after the first ones and drawing on after those are
// gone still show the scene.
TEST_F(LiveViews, ViewsMadeLaterDrawOnAfterTheFirstViewsAreGone)
{
    m_frame->setNumViews(3);
    settle();
    QWidget other;
    MainViewProject* later = showSecondFrame(other);
    OgreViewLayout* laterLayout = later->getOrgeForm()->getViewLayout();
    later->setNumViews(3);
    settle();
    // Both sets drawn in turn before the first set goes.
    EXPECT_GT(viewstest::drawnShare(viewstest::viewPicture(view(View::Top))), 0.05);
    OgreView* laterPerspective = laterLayout->findViewByType(View::Perspective, false, false);
    ASSERT_NE(laterPerspective, nullptr);
    EXPECT_GT(viewstest::drawnShare(viewstest::viewPicture(laterPerspective)), 0.05);

    delete m_frame;
    m_frame = nullptr;
    // A layout that goes takes the scene out of the views; the later views show it again.
    laterLayout->setRootObject(m_scene.get());
    settle();
    for (View::ViewType type : {View::Top, View::Front, View::Right, View::Perspective})
    {
        OgreView* shown = laterLayout->findViewByType(type, false, false);
        ASSERT_NE(shown, nullptr);
        EXPECT_GT(viewstest::drawnShare(viewstest::viewPicture(shown)), 0.05)
            << "view " << viewtypes::name(type) << " of the later views shows the cabinets";
    }
    laterLayout->setRootObject(nullptr);
}

// Closing a top-level destroys its views' native windows; the views, which live on until they are
// deleted, draw nothing into the GL drawables that went with them, and a new window's views draw on.
TEST_F(LiveViews, ViewsOfAClosedWindowDrawNothing)
{
    m_frame->setNumViews(3);
    settle();
    std::vector<OgreView*> views;
    for (View::ViewType type : {View::Top, View::Front, View::Right, View::Perspective})
        views.push_back(view(type));
    m_window.close();
    std::vector<long> frames;
    for (OgreView* closed : views)
    {
        ASSERT_EQ(closed->internalWinId(), WId(0));
        frames.push_back(closed->getFrameCount());
        closed->requestRedraw();
        closed->renderView();
    }
    settle();
    for (std::size_t i = 0; i < views.size(); ++i)
        EXPECT_EQ(views[i]->getFrameCount(), frames[i]) << "view " << i;

    QWidget other;
    MainViewProject* later = showSecondFrame(other);
    OgreViewLayout* laterLayout = later->getOrgeForm()->getViewLayout();
    settle();
    OgreView* laterPerspective = laterLayout->findViewByType(View::Perspective, false, false);
    ASSERT_NE(laterPerspective, nullptr);
    EXPECT_GT(viewstest::drawnShare(viewstest::viewPicture(laterPerspective)), 0.05);
    laterLayout->setRootObject(nullptr);
}

TEST_F(LiveViews, MouseAndWheelOrbitPanAndZoomAndFitRestores)
{
    OgreView* perspective = view(View::Perspective);
    ModelViewCamera* orbit = perspective->getModelViewCamera();
    QSignalSpy changes(perspective, &OgreView::viewChanged);
    const QPoint centre(perspective->width() / 2, perspective->height() / 2);
    const float fittedDistance = orbit->getDistance();
    const Ogre::Vector3 before = cameraPosition(perspective);

    drag(perspective, centre, centre + QPoint(40, 20), Qt::LeftButton);
    EXPECT_NEAR(orbit->getAngles().x, -40 * 0.005f, 1e-4f) << "yaw follows the pointer at the rotate speed";
    EXPECT_NEAR(orbit->getAngles().y, -20 * 0.005f, 1e-4f);
    EXPECT_GT(cameraPosition(perspective).distance(before), 1.0f);
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes.last().at(0).value<ViewActionData>().kind, ViewActionData::Rotate);

    const Ogre::Vector3 targetBeforePan = orbit->getTarget();
    drag(perspective, centre, centre + QPoint(30, 0), Qt::RightButton);
    EXPECT_GT(orbit->getTarget().distance(targetBeforePan), 0.1f);
    EXPECT_EQ(changes.last().at(0).value<ViewActionData>().kind, ViewActionData::Pan);

    const float distance = orbit->getDistance();
    wheel(perspective, centre, 120);
    EXPECT_NEAR(orbit->getDistance(), distance * 0.8f, distance * 0.01f)
        << "wheel away from the user zooms in";
    EXPECT_EQ(changes.last().at(0).value<ViewActionData>().kind, ViewActionData::Zoom);
    const int emitted = changes.size();
    wheel(perspective, centre, 0);
    EXPECT_EQ(changes.size(), emitted) << "a wheel without delta does nothing";

    perspective->fitToObject();
    EXPECT_NEAR(orbit->getDistance() / fittedDistance, 1.0f, 0.15f) << "fit brings the whole project back";

    // In a plane view the wheel narrows the orthographic window.
    OgreView* front = view(View::Front);
    const float height = front->getCamera()->getOrthoWindowHeight();
    wheel(front, QPoint(front->width() / 2, front->height() / 2), 120);
    EXPECT_NEAR(front->getCamera()->getOrthoWindowHeight(), height * 0.8f, height * 0.01f);
    const Ogre::Vector3 frontBefore = cameraPosition(front);
    drag(front, QPoint(50, 50), QPoint(90, 50), Qt::RightButton);
    EXPECT_GT(cameraPosition(front).distance(frontBefore), 0.1f) << "a right drag pans a plane view";
}

// Pixel of a world point in the view.
static QPointF pixelOf(OgreView* view, const Ogre::Vector3& point)
{
    Ogre::Camera* camera = view->getCamera();
    const Ogre::Vector3 ndc = camera->getProjectionMatrix() * camera->getViewMatrix() * point;
    const Ogre::Viewport* viewport = camera->getViewport();
    return QPointF((ndc.x + 1.0) * 0.5 * viewport->getActualWidth(),
                   (1.0 - ndc.y) * 0.5 * viewport->getActualHeight());
}

// One wheel notch grows what lies under the pointer by the same factor in the perspective view as in
// the plane views (measured to the target alone, a near cabinet grew several times per notch), and
// the point under the pointer stays there.
TEST_F(LiveViews, OneWheelNotchZoomsByTheSameFactorInEveryViewKind)
{
    for (View::ViewType type : {View::Perspective, View::Front, View::Top, View::Right})
    {
        OgreView* v = view(type);
        ASSERT_NE(v, nullptr);
        v->fitToObject();
        v->renderView();
        // Off the centre, over the cabinets.
        const QPoint at(type == View::Perspective ? v->width() * 3 / 10 : v->width() / 2, v->height() / 2);
        Ogre::Camera* camera = v->getCamera();
        const Ogre::Viewport* viewport = camera->getViewport();
        const Ogre::Ray ray = camera->getCameraToViewportRay(float(at.x()) / float(viewport->getActualWidth()),
                                                             float(at.y()) / float(viewport->getActualHeight()));
        // The point under the pointer: on the nearest board the ray meets.
        float nearest = -1.0f;
        Ogre::SceneManager* scene = camera->getSceneManager();
        Ogre::RaySceneQuery* query = scene->createRayQuery(ray, 4);
        for (const Ogre::RaySceneQueryResultEntry& hit : query->execute())
            if (hit.movable && hit.distance > 0.0f && (nearest < 0.0f || hit.distance < nearest))
                nearest = hit.distance;
        scene->destroyQuery(query);
        // In a plane view every depth shows at one scale.
        if (type != View::Perspective)
            nearest = 10.0f;
        ASSERT_GT(nearest, 0.0f) << "the pointer is over a board";
        const Ogre::Vector3 p = ray.getPoint(nearest);
        const Ogre::Vector3 q = p + camera->getDerivedRight() * 2.0f;
        const QPointF p0 = pixelOf(v, p), q0 = pixelOf(v, q);
        wheel(v, at, 120);
        v->renderView();
        const QPointF p1 = pixelOf(v, p), q1 = pixelOf(v, q);
        const double before = QLineF(p0, q0).length(), after = QLineF(p1, q1).length();
        ASSERT_GT(before, 1.0) << viewtypes::name(type);
        EXPECT_NEAR(after / before, 1.25, 0.04) << viewtypes::name(type) << ": one notch in";
        if (type == View::Perspective)
        {
            EXPECT_LT(QLineF(p1, QPointF(at)).length(), 3.0) << "the point under the pointer stays there";
        }
        v->fitToObject();
        v->renderView();
        wheel(v, at, -120);
        v->renderView();
        EXPECT_NEAR(QLineF(pixelOf(v, p), pixelOf(v, q)).length() / before, 0.8, 0.03)
            << viewtypes::name(type) << ": one notch out";
    }
}

// In a large room "Scale to Fit" at the project level frames the cabinets that stand in it, not the
// empty room around them.
TEST_F(LiveViews, FitAtTheProjectLevelFramesWhatStandsInTheRoom)
{
    m_scene->setSize(Ogre::Vector3(1700, 560, 720));
    m_scene->rebuild(Object::Pending);
    Ogre::AxisAlignedBox cabinets;
    for (const Object* child : m_scene->getChildren())
        if (child->getSceneNode())
        {
            child->getSceneNode()->_update(true, false);
            cabinets.merge(child->getSceneNode()->_getWorldAABB());
        }
    ASSERT_FALSE(cabinets.isNull());
    for (View::ViewType type : {View::Perspective, View::Front, View::Top})
    {
        OgreView* v = view(type);
        ASSERT_NE(v, nullptr);
        v->fitToObject();
        v->renderView();
        QRectF box;
        for (const Ogre::Vector3& corner : cabinets.getAllCorners())
        {
            const QPointF p = pixelOf(v, corner);
            box = box.isNull() ? QRectF(p, QSizeF(1, 1)) : box.united(QRectF(p, QSizeF(1, 1)));
        }
        const QRectF shown(0, 0, v->width(), v->height());
        EXPECT_TRUE(shown.adjusted(-2, -2, 2, 2).contains(box)) << viewtypes::name(type);
        EXPECT_GT(std::max(box.width() / shown.width(), box.height() / shown.height()), 0.6)
            << viewtypes::name(type) << ": the cabinets fill the view";
    }
    EXPECT_TRUE(viewstest::saveShot(viewstest::layoutPicture(layout()), QStringLiteral("project-fit.png")));
}

TEST_F(LiveViews, CtrlDragZoomsToTheRectangleAndEscapeCancelsIt)
{
    OgreView* front = view(View::Front);
    front->setFocus();
    const float width = front->getCamera()->getOrthoWindowWidth();
    drag(front, QPoint(100, 80), QPoint(160, 120), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_LT(front->getCamera()->getOrthoWindowWidth(), width * 0.5f);
    EXPECT_FALSE(front->isRubberBandActive());

    front->fitToObject();
    const float fitted = front->getCamera()->getOrthoWindowWidth();
    front->toggleFitToArea();
    send(front, QEvent::MouseButtonPress, QPoint(100, 80), Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(front->isRubberBandActive()) << "Scale to Area arms the next left press";
    QTest::keyClick(front, Qt::Key_Escape);
    EXPECT_FALSE(front->isRubberBandActive());
    send(front, QEvent::MouseButtonRelease, QPoint(160, 120), Qt::LeftButton, Qt::NoButton);
    EXPECT_FLOAT_EQ(front->getCamera()->getOrthoWindowWidth(), fitted) << "the cancelled band does not zoom";
}

TEST_F(LiveViews, RedrawRequestsBetweenTicksGiveOneFrameAndSuspendedViewsRenderNothing)
{
    OgreView* perspective = view(View::Perspective);
    settle();
    const long frames = perspective->getFrameCount();
    perspective->requestRedraw();
    perspective->requestRedraw();
    // On a loaded machine the next tick may come late: wait for it, then for a few more ticks.
    EXPECT_TRUE(QTest::qWaitFor([&] { return perspective->getFrameCount() > frames; }, 5000));
    QTest::qWait(40);
    EXPECT_EQ(perspective->getFrameCount(), frames + 1);

    perspective->setRenderingSuspended(true);
    perspective->requestRedraw();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !perspective->isRedrawRequested(); }, 5000));
    perspective->repaint();
    EXPECT_EQ(perspective->getFrameCount(), frames + 1);
    EXPECT_FALSE(perspective->isRedrawRequested()) << "the tick consumes the flag even while suspended";
    perspective->setRenderingSuspended(false);

    // Idle views render nothing.
    const long idle = perspective->getFrameCount();
    QTest::qWait(100);
    EXPECT_EQ(perspective->getFrameCount(), idle);
}

TEST_F(LiveViews, ChangingTheViewCountKeepsEachViewsCamera)
{
    OgreView* perspective = view(View::Perspective);
    ModelViewCamera* orbit = perspective->getModelViewCamera();
    Ogre::Camera* camera = perspective->getCamera();
    const QPoint centre(perspective->width() / 2, perspective->height() / 2);
    drag(perspective, centre, centre + QPoint(60, -30), Qt::LeftButton);
    const Ogre::Vector3 angles = orbit->getAngles();

    m_frame->getViewCountCombo()->setCurrentIndex(0);
    settle();
    m_frame->getViewCountCombo()->setCurrentIndex(6);
    settle();
    EXPECT_EQ(layout()->getArrangedViewCount(), 7);
    EXPECT_EQ(perspective->getCamera(), camera);
    EXPECT_EQ(perspective->getModelViewCamera(), orbit);
    EXPECT_EQ(orbit->getAngles(), angles) << "the orbit survives the new arrangement";
    EXPECT_EQ(layout()->getPerspectiveView(false), perspective);
    EXPECT_TRUE(
        viewstest::saveShot(viewstest::layoutPicture(layout()), QStringLiteral("layout-7-views.png")));
}

TEST_F(LiveViews, ARightClickOpensTheViewMenuOnItsReleaseAndARightDragPansInEveryViewKind)
{
    OgreView* perspective = view(View::Perspective);
    QSignalSpy calls(perspective, &OgreView::viewContextMenuCall);
    QStringList entries;
    auto readMenuSoon = [&entries]
    {
        QTimer::singleShot(50,
                           [&entries]
                           {
                               if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                               {
                                   for (QAction* action : menu->actions())
                                       if (!action->isSeparator())
                                           entries << action->text();
                                   menu->close();
                               }
                           });
    };
    const QPoint at(30, 30);
    // The press alone, and the menu request the platform may send with it, open nothing.
    send(perspective, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
    QContextMenuEvent atPress(QContextMenuEvent::Mouse, at, perspective->mapToGlobal(at));
    QApplication::sendEvent(perspective, &atPress);
    EXPECT_EQ(calls.size(), 0) << "no menu on the press";
    readMenuSoon();
    send(perspective, QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(calls.size(), 1) << "the release of a right click opens the menu";
    EXPECT_EQ(entries, QStringList({"Views", "Maximize", "Render", "Print View", "Scale to Fit",
                                    "Scale to Area", "Show Walls", "Transparent Walls", "Auto Hide Walls",
                                    "Show Floor", "Wireframe", "Show Title", "Show Hints"}));

    // A right drag pans each view kind and opens no menu, also when it ends where it began.
    for (View::ViewType type : {View::Perspective, View::Front, View::Top, View::Right})
    {
        OgreView* v = view(type);
        ASSERT_NE(v, nullptr);
        QSignalSpy menus(v, &OgreView::viewContextMenuCall);
        QSignalSpy changes(v, &OgreView::viewChanged);
        const Ogre::Vector3 before = cameraPosition(v);
        const QPoint from(v->width() / 2, v->height() / 2);
        send(v, QEvent::MouseButtonPress, from, Qt::RightButton, Qt::RightButton);
        send(v, QEvent::MouseMove, from + QPoint(25, 10), Qt::NoButton, Qt::RightButton);
        EXPECT_GT(cameraPosition(v).distance(before), 0.1f) << viewtypes::name(type);
        send(v, QEvent::MouseMove, from, Qt::NoButton, Qt::RightButton);
        send(v, QEvent::MouseButtonRelease, from, Qt::RightButton, Qt::NoButton);
        EXPECT_EQ(menus.size(), 0) << viewtypes::name(type) << ": a right drag opens no menu";
        ASSERT_FALSE(changes.isEmpty());
        EXPECT_EQ(changes.last().at(0).value<ViewActionData>().kind, ViewActionData::Pan);
    }
}

TEST_F(LiveViews, FlyKeysMoveThePerspectiveCameraOnlyInFlyModeAndWhileFocused)
{
    OgreView* perspective = view(View::Perspective);
    perspective->activateWindow();
    perspective->setFocus();
    // A loaded machine may take a while to deliver focus and timer ticks: wait for the state, not a time.
    ASSERT_TRUE(QTest::qWaitFor([&] { return perspective->hasFocus(); }, 5000));
    const Ogre::Vector3 target = perspective->getModelViewCamera()->getTarget();
    QTest::keyPress(perspective, Qt::Key_W);
    QTest::qWait(40);
    QTest::keyRelease(perspective, Qt::Key_W);
    EXPECT_EQ(perspective->getModelViewCamera()->getTarget(), target)
        << "fly keys do nothing without fly mode";

    perspective->toggleFlyMode();
    ASSERT_TRUE(perspective->isFlyMode());
    QTest::keyPress(perspective, Qt::Key_W);
    // Checked below: the flight must have gone beyond 10 units.
    (void)QTest::qWaitFor(
        [&] { return perspective->getModelViewCamera()->getTarget().distance(target) > 10.0f; }, 5000);
    QTest::keyRelease(perspective, Qt::Key_W);
    const Ogre::Vector3 flown = perspective->getModelViewCamera()->getTarget();
    EXPECT_GT(flown.distance(target), 10.0f) << "W held moves the camera forward on every tick";

    // Losing the focus while W is held stops the flight at the next tick.
    QTest::keyPress(perspective, Qt::Key_W);
    view(View::Front)->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !perspective->hasFocus(); }, 5000));
    QTest::qWait(40);
    const Ogre::Vector3 stopped = perspective->getModelViewCamera()->getTarget();
    perspective->setFocus();
    QTest::qWait(40);
    EXPECT_EQ(perspective->getModelViewCamera()->getTarget(), stopped);
}

TEST_F(LiveViews, ViewKindChangesAreAnnouncedAndPicturesComeFromTheRenderWindow)
{
    OgreView* right = view(View::Right);
    QSignalSpy changes(right, &OgreView::viewChanged);
    right->setViewType(View::Right, true);
    EXPECT_EQ(changes.size(), 0) << "the current kind changes nothing";
    right->setViewType(View::Bottom, true);
    ASSERT_EQ(changes.size(), 1);
    const ViewActionData data = changes.first().at(0).value<ViewActionData>();
    EXPECT_EQ(data.kind, ViewActionData::ViewKindChanged);
    EXPECT_EQ(data.oldViewType, kindValue(View::Right));
    EXPECT_EQ(data.newViewType, kindValue(View::Bottom));
    EXPECT_EQ(right->getViewName(), "Bottom");

    QPixmap picture;
    right->captureViewImage(&picture);
    EXPECT_EQ(picture.size(), right->size());
    EXPECT_GT(viewstest::drawnShare(picture.toImage()), 0.05);
}
