// Auto-fit of board edges against a boundary, picked in two phases with Enter, on scene boards of a
// headless engine.
#include "ViewsTestSupport.h"

#include "renderwindow/engine/SelectionManager.h"
#include "renderwindow/scene/Assembly.h"
#include "renderwindow/scene/Project.h"
#include "renderwindow/views/OgreView.h"

#include "renderwindow/views/OgreViewLayout.h"
#include "renderwindow/views/ViewPanel.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
// A shown view panel with its layout.
class ViewLayoutHost
{
  public:
    ViewLayoutHost() { m_panel.show(); }
    OgreViewLayout* layout() const { return m_panel.getViewLayout(); }

  private:
    ViewPanel m_panel{nullptr};
};

bool warned(const viewstest::ViewsEngine& engine, const std::string& text)
{
    for (const enginetest::Message& message : engine.messages())
        if (!message.isLogLine && message.title == "Warning" && message.text == text)
            return true;
    return false;
}
} // namespace

TEST(BoundaryFitTest, EdgesFitToTheBoundaryOrAreRefusedAndRestored)
{
    viewstest::ViewsEngine engine(true);
    ASSERT_NE(engine.engine(), nullptr);
    // The scene goes after the views that show it.
    const viewstest::ProjectTree tree(new Project());
    Project& project = *tree;
    ViewLayoutHost host;
    auto* cabinet = new Assembly(&project);
    cabinet->setSize(Ogre::Vector3(100, 50, 70));
    cabinet->rebuild(Object::Pending);
    Object* side = viewstest::makeBoard(cabinet, {98, 0, 0}, {2, 50, 70}, 1);
    Object* shelf = viewstest::makeBoard(cabinet, {0, 0, 30}, {60, 50, 2}, 0);
    OgreView* view = host.layout()->getView(1);
    host.layout()->focusObject(cabinet);
    SelectionManager* selection = SelectionManager::getInstance();

    int fitted = 0, refused = 0;
    for (int edge = 0; edge < 4; ++edge)
    {
        host.layout()->setAutoFitMode(true);
        ASSERT_EQ(view->getViewMode(), View::ModeAutoFit);
        QTest::keyClick(view, Qt::Key_Return);
        EXPECT_TRUE(warned(engine, "Can't proceed. You should select boundary first."));
        EXPECT_EQ(host.layout()->getFitPhase(), 0);

        selection->setItemSelectedAtLevel(1, SelectionItem(0, side, SelectionItem::BoardSurface), true);
        QTest::keyClick(view, Qt::Key_Return);
        ASSERT_EQ(host.layout()->getFitPhase(), 1);
        EXPECT_EQ(selection->getSelectableMask(), int(SelectionItem::BoardEdge));
        QTest::keyClick(view, Qt::Key_Enter);
        EXPECT_TRUE(warned(engine, "Can't proceed. You should select edge(s) first."));

        const std::vector<Ogre::Vector2> before = viewstest::boardOutline(shelf);
        selection->setItemSelectedAtLevel(0, SelectionItem(edge, shelf, SelectionItem::BoardEdge), true);
        QSignalSpy done(view, &OgreView::autofitExecuted);
        QTest::keyClick(view, Qt::Key_Return);
        EXPECT_EQ(view->getViewMode(), View::ModeObject) << "the mode ends either way";
        if (done.size() == 1)
        {
            ++fitted;
            EXPECT_NE(viewstest::boardOutline(shelf), before);
            const AutoFitAdjustActionData record = done.first().at(0).value<AutoFitAdjustActionData>();
            EXPECT_EQ(record.edges.at(shelf->getId()), std::vector<int>{edge});
            viewstest::resetBoardOutline(shelf, Ogre::Vector3(60, 50, 2));
        }
        else
        {
            ++refused;
            EXPECT_EQ(viewstest::boardOutline(shelf), before) << "a refused fit leaves the outline as it was";
        }
    }
    EXPECT_GE(fitted, 1) << "an edge facing the side reaches it";
    EXPECT_GE(refused, 1) << "edges parallel to the side cannot reach it";
    EXPECT_TRUE(warned(engine,
                       "Unable to autofit edge(s). You have selected edge(s) parallel to boundary, or "
                       "while fitting intersection between edges inside board was found."));
}
