// The central frame: the view-count chooser, the time label and the breadcrumb follow the model.
#include "ViewsTestSupport.h"

#include "../../commands/TestProject.h"
#include "appcore/TimeManager.h"
#include "model/CDoor.h"
#include "renderwindow/views/MainViewProject.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"
#include "renderwindow/views/ViewPanel.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
class CentralFrame : public ::testing::Test
{
  protected:
    void SetUp() override { ASSERT_NE(m_engine.engine(), nullptr); }
    void TearDown() override { getController()->newModel(); }

    viewstest::ViewsEngine m_engine{true};
    MainViewProject m_frame{nullptr};
};
} // namespace

TEST_F(CentralFrame, TheChooserArrangesTheViews)
{
    QComboBox* combo = m_frame.getViewCountCombo();
    ASSERT_EQ(combo->count(), 7);
    EXPECT_EQ(combo->itemText(0), "1 view");
    EXPECT_EQ(combo->currentIndex(), 3);
    OgreViewLayout* layout = m_frame.getOrgeForm()->getViewLayout();
    EXPECT_EQ(layout->getArrangedViewCount(), 4);
    m_frame.setNumViews(0);
    EXPECT_EQ(layout->getArrangedViewCount(), 1);
    EXPECT_EQ(m_frame.getOrgeForm()->objectName(), "widgetViews");
    EXPECT_EQ(m_frame.objectName(), "MainViewProjectClass");
}

// The number of views and "Show Dim Lines" went back to their defaults at every start.
TEST(CentralFrameSettings, TheChosenViewCountAndDimLinesAreKeptForTheNextStart)
{
    QSettings().clear();
    viewstest::ViewsEngine engine{true};
    ASSERT_NE(engine.engine(), nullptr);
    {
        MainViewProject frame{nullptr};
        QComboBox* combo = frame.getViewCountCombo();
        QTest::keyClick(combo, Qt::Key_Down); // the user picks "5 views"
        EXPECT_EQ(combo->currentIndex(), 4);
        OgreViewLayout* layout = frame.getOrgeForm()->getViewLayout();
        OgreView* front = layout->findViewByType(View::Front, false, false);
        ASSERT_NE(front, nullptr);
        EXPECT_FALSE(front->isShowDimLines());
        front->toggleShowDimLines();
        // The program's own switch to one view (changing materials) is not the user's choice.
        frame.setNumViews(0);
    }
    getController()->newModel();
    MainViewProject frame{nullptr};
    EXPECT_EQ(frame.getViewCountCombo()->currentIndex(), 4);
    OgreViewLayout* layout = frame.getOrgeForm()->getViewLayout();
    EXPECT_EQ(layout->getArrangedViewCount(), 5);
    EXPECT_TRUE(layout->findViewByType(View::Front, false, false)->isShowDimLines());
    EXPECT_FALSE(layout->findViewByType(View::Back, false, false)->isShowDimLines());
    QSettings().clear();
    getController()->newModel();
}

TEST_F(CentralFrame, TheTimeLabelFollowsTheTrackerAndCanBeHidden)
{
    emit TimeManager::instance().updateProjectTime(QStringLiteral("0 01:02:03"));
    EXPECT_EQ(m_frame.getTimeLabel()->text(), "0 01:02:03");
    m_frame.show();
    m_frame.showTimer(false);
    EXPECT_FALSE(m_frame.getTimeLabel()->isVisible());
    m_frame.showTimer(true);
    EXPECT_TRUE(m_frame.getTimeLabel()->isVisible());
}

TEST_F(CentralFrame, TheBreadcrumbNamesTheCurrentElementsWithTheirSizes)
{
    CProject* project = installTestProject(2, 1);
    getController()->notifyModelChanged(eElementChangeSource::ecsGeneralRefresh, nullptr);
    EXPECT_EQ(m_frame.getBreadcrumbLabel()->text(),
              "Project 'Kitchen' 3000Hx10000Wx10000D > Assembly 'Assembly1' 800Hx100Wx600D");

    project->setName(std::string(36, 'p'));
    const double size[3] = {720, 1.5, 0.333333333};
    project->setSize(size);
    getController()->notifyModelChanged(eElementChangeSource::ecsProject, nullptr);
    EXPECT_TRUE(m_frame.getBreadcrumbLabel()->text().startsWith("Project '" + QString(32, 'p') +
                                                                "...' 720Hx1.5Wx0.333333D > "))
        << m_frame.getBreadcrumbLabel()->text().toStdString();
    project->setName(std::string(35, 'q'));
    getController()->notifyModelChanged(eElementChangeSource::ecsProject, nullptr);
    EXPECT_TRUE(m_frame.getBreadcrumbLabel()->text().startsWith("Project '" + QString(35, 'q') + "' "));

    getController()->newModel();
    EXPECT_EQ(m_frame.getBreadcrumbLabel()->text(), "");
}

TEST_F(CentralFrame, ModesDisableTheBarOrTheChooser)
{
    CProject* project = installTestProject(1, 1);
    project->setEditSurfaceMode(true);
    getController()->notifyModelChanged(eElementChangeSource::ecsEditSurfaceMode, nullptr);
    EXPECT_FALSE(m_frame.getToolBarFrame()->isEnabled());
    project->setEditSurfaceMode(false);
    getController()->notifyModelChanged(eElementChangeSource::ecsEditSurfaceMode, nullptr);
    EXPECT_TRUE(m_frame.getToolBarFrame()->isEnabled());

    project->setShrinkStretchMode(true);
    getController()->notifyModelChanged(eElementChangeSource::ecsShrinkStretchMode, nullptr);
    EXPECT_FALSE(m_frame.getViewCountCombo()->isEnabled());
}
