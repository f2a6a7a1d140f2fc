// Pictures of a view whose engine has no render system, and so no render window: they fail cleanly.
#include "ViewsTestSupport.h"

#include "renderwindow/scene/Project.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"
#include "renderwindow/views/ViewOverlays.h"
#include "renderwindow/views/ViewPanel.h"

#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

TEST(OverlayPictures, WithoutRenderSystemOrWindowPicturesFailAndLeaveThePictureAlone)
{
    installViewOverlays();
    viewstest::ViewsEngine headless(true);
    ASSERT_NE(headless.engine(), nullptr);
    ViewPanel panel(nullptr);
    panel.resize(800, 600);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    OgreView* view = panel.getViewLayout()->findViewByType(View::Front, true, false);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->getRenderWindow(), nullptr);
    EXPECT_EQ(view->getTitleOverlay(), nullptr);
    auto scene = viewstest::makeCabinets();
    QPixmap picture;
    EXPECT_FALSE(view->renderToImage(&picture, scene.get(), 1, 1, 1, 100, 100, false));
    view->captureViewImage(&picture);
    view->captureObjectImage(&picture, scene.get());
    EXPECT_TRUE(picture.isNull());
}
