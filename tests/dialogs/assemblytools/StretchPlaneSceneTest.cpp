// The stretch plane in the 3D views under Xvfb: the panel draws it into the design panel's scene
// assembly, moves it, takes it away when another assembly is bound, and a stretch reaches the scene.
#include "KitchenScene.h"
#include "ViewsTestSupport.h"

#include "dialogs/assemblytools/ShrinkStretchAssemblyWidget.h"

#include "commands/IController.h"
#include "lengthinputs/FractionSpinBox.h"
#include "model/CAssembly.h"
#include "model/CProject.h"
#include "model/IModel.h"
#include "renderwindow/designpanel/OrgeForm.h"
#include "renderwindow/scene/Assembly.h"
#include "renderwindow/scene/SceneHooks.h"
#include "renderwindow/scene/SceneRegistry.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
// The kitchen's first cabinets.
CProject* loadCabinets(int cabinets)
{
    IController* controller = getController();
    controller->notifyModelChanged(eElementChangeSource::ecsModelReplaced, nullptr);
    CProject* project = scenetest::makeKitchenModel(cabinets).release();
    // A room around the cabinets, so that the views show them large.
    const double room[3] = {900.0, 650.0 * cabinets + 100.0, 700.0};
    project->setSize(room);
    controller->getModel()->setProject(project);
    controller->notifyModelChanged(eElementChangeSource::ecsProject, nullptr);
    controller->notifyModelChanged(eElementChangeSource::ecsProjectLoaded, nullptr);
    return project;
}

// Pixels clearly redder than the rest: the plane's transparent red over the cabinet.
int reddish(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
        {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > c.green() + 60 && c.red() > c.blue() + 60)
                ++count;
        }
    return count;
}
} // namespace

TEST(StretchPlaneInTheViews, ThePanelsPlaneIsDrawnMovedRemovedAndFollowsAStretch)
{
    viewstest::ViewsEngine engine;
    ASSERT_NE(engine.engine(), nullptr);
    installControllerHooks();
    installSceneHooks();
    OrgeForm form(nullptr);
    form.resize(1200, 800);
    form.show();
    QApplication::processEvents();
    CProject* project = loadCabinets(2);
    CAssembly* first = project->CAssemblyMixinCollection::getAt(0, nullptr);
    CAssembly* second = project->CAssemblyMixinCollection::getAt(1, nullptr);
    ItemIdentifier firstId;
    ItemIdentifier secondId;
    ASSERT_TRUE(first->makeIdentifier(&firstId));
    ASSERT_TRUE(second->makeIdentifier(&secondId));
    Assembly* node = SceneRegistry::getInstance().findAssembly(firstId);
    ASSERT_NE(node, nullptr);
    const QImage before = viewstest::layoutPicture(form.getViewLayout());

    ShrinkStretchAssemblyWidget panel;
    panel.setAssembly(first);
    // Scene axes: (width, depth, height).
    EXPECT_EQ(Ogre::Vector3(300, 0, 0), node->getStretchPlanePosition());
    EXPECT_EQ(Ogre::Vector3(0, 560, 720), node->getStretchPlaneSize());
    // A plane 40 thick, from 280 to 320 across the cabinet's width.
    panel.findChild<FractionSpinBox*>(QStringLiteral("leftSpinBox"))->setExactValue(280);
    panel.findChild<FractionSpinBox*>(QStringLiteral("widthSpinBox"))->setExactValue(40);
    QTest::mouseClick(panel.findChild<QPushButton*>(QStringLiteral("rightButton")), Qt::LeftButton);
    EXPECT_EQ(Ogre::Vector3(280, 0, 0), node->getStretchPlanePosition());
    EXPECT_EQ(Ogre::Vector3(40, 560, 720), node->getStretchPlaneSize());
    // The plane is drawn with the next frame of the views.
    QImage withPlane;
    const bool drawn = QTest::qWaitFor(
        [&]
        {
            withPlane = viewstest::layoutPicture(form.getViewLayout());
            return reddish(withPlane) > reddish(before) + 200;
        },
        5000);
    viewstest::saveShot(withPlane, QStringLiteral("stretch-plane.png"));
    EXPECT_TRUE(drawn);
    EXPECT_GT(reddish(withPlane), reddish(before) + 200);

    // A stretch reaches the scene: the cabinet's node is 50 wider and keeps the plane.
    panel.findChild<FractionSpinBox*>(QStringLiteral("amountSpinBox"))->setExactValue(50);
    QTest::mouseClick(panel.findChild<QPushButton*>(QStringLiteral("stretchButton")), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(650, first->getDimensions()[1]);
    node = SceneRegistry::getInstance().findAssembly(firstId);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(650.0f, node->getSize().x);
    panel.setAssembly(first);
    EXPECT_EQ(Ogre::Vector3(280, 0, 0), node->getStretchPlanePosition());
    QApplication::processEvents();
    viewstest::saveShot(viewstest::layoutPicture(form.getViewLayout()),
                        QStringLiteral("stretch-plane-stretched.png"));

    // Another assembly: the plane leaves the first.
    panel.setAssembly(second);
    EXPECT_EQ(Ogre::Vector3::ZERO, node->getStretchPlaneSize());
    EXPECT_EQ(Ogre::Vector3(300, 0, 0),
              SceneRegistry::getInstance().findAssembly(secondId)->getStretchPlanePosition());
    getController()->newModel();
}
