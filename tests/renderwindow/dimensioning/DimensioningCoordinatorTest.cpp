// The dimensioning coordinator's geometry and bookkeeping, and the toolbar.
#include "ViewsTestSupport.h"
#include "codes/JoineryType.h"
#include "codes/KindValue.h"

#include "platform/UserMessages.h"
#include "renderwindow/dimensioning/DimensioningToolbar.h"
#include "renderwindow/dimensioning/ViewDimensioningCoordinator.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{
// Drives a ViewDimensioningCoordinator set up as front view number 3, first alone and then through
// a DimensioningToolbar. Lines are added under an id, and the tests read back the item list, the
// id at a list position and the current index, which must stay in step as lines come and go. The
// toolbar tests connect toolbar and coordinator, click buttons and count the save and close
// signals. A save is announced by the coordinator and a close by the toolbar, so both spies are
// needed to see how a click ended.
class Coordinator : public ::testing::Test
{
  protected:
    Coordinator()
    {
        // The toolbar's close signal carries this number as its first argument; the toolbar test
        // checks for 3 at its end.
        m_coordinator.setViewNumber(3);
        m_coordinator.setViewType(View::Front);
    }

    // Adds a line the way a stored one arrives, with its id, offset and orientation given rather
    // than worked out from the mouse. The returned reference points into the coordinator's list,
    // so use it before the list changes again.
    DimensionItem& addLine(int id, const Ogre::Vector3& a, const Ogre::Vector3& b, float offset,
                           DimensionItem::LineOrientation orientation)
    {
        DimensionItem item;
        item.firstPoint = a;
        item.secondPoint = b;
        const int codes[2] = {0, 1};
        m_coordinator.addDimensionLine(id, item, codes, offset, orientation);
        return m_coordinator.getItems().back();
    }

    // Declared before the coordinator, so the engine is built first and destroyed last.
    viewstest::ViewsEngine m_engine{true};
    ViewDimensioningCoordinator m_coordinator{nullptr};
};
} // namespace

TEST_F(Coordinator, ADraggedLineTakesItsOrientationFromWhereTheMouseIs)
{
    // The first three rows share one 10 by 10 box and differ in the mouse: inside it the line is
    // aligned, above it horizontal, beside it vertical. Straight offsets run from the middle of
    // the points, so a mouse at height 20 gives 20 - 5 = 15. The aligned offset is the distance to
    // the diagonal, (8 - 2) / sqrt(2) = 4.2426. The last two rows have no extent in the asked
    // direction, so the orientation switches: points at x = 3 under HorizontalSize give a vertical
    // line, offset 7 - 3 = 4.
    const struct
    {
        int mode;
        Ogre::Vector2 a, b, m;
        DimensionItem::LineOrientation orientation;
        float offset;
    } cases[] = {
        {ViewDimensioningCoordinator::Size, {0, 0}, {10, 10}, {2, 8}, DimensionItem::Aligned, 4.2426f},
        {ViewDimensioningCoordinator::Size, {0, 0}, {10, 10}, {5, 20}, DimensionItem::Horizontal, 15.0f},
        {ViewDimensioningCoordinator::Size, {0, 0}, {10, 10}, {20, 5}, DimensionItem::Vertical, 15.0f},
        {ViewDimensioningCoordinator::HorizontalSize,
         {0, 0},
         {10, 10},
         {2, 8},
         DimensionItem::Horizontal,
         3.0f},
        {ViewDimensioningCoordinator::VerticalSize, {0, 0}, {10, 10}, {2, 8}, DimensionItem::Vertical, -3.0f},
        {ViewDimensioningCoordinator::HorizontalSize, {3, 0}, {3, 10}, {7, 5}, DimensionItem::Vertical, 4.0f},
        {ViewDimensioningCoordinator::VerticalSize,
         {0, 2},
         {10, 2},
         {4, -1},
         DimensionItem::Horizontal,
         -3.0f},
    };
    // The offset is written into an item already in the list, so one must exist first. The same
    // item serves all rows, so a row that left a field unset would show the value of the row
    // before.
    m_coordinator.getItems().resize(1);
    for (const auto& c : cases)
    {
        m_coordinator.setToolMode(c.mode);
        m_coordinator.setLineOffset(c.a, c.b, c.m);
        const DimensionItem& item = m_coordinator.getItems().front();
        EXPECT_EQ(item.orientation, c.orientation) << c.a << c.b << c.m;
        EXPECT_NEAR(item.offset, c.offset, 1e-3f) << c.a << c.b << c.m;
    }
}

// A second setEnabled(true) once turned dimensioning off.
TEST_F(Coordinator, EnablingTwiceKeepsItOnAndDisablingEmptiesTheList)
{
    m_coordinator.setEnabled(true);
    m_coordinator.setToolMode(ViewDimensioningCoordinator::Size);
    // Enabling again also resets the tool: Size falls back to Select, and picking waits for a
    // line.
    m_coordinator.setEnabled(true);
    EXPECT_TRUE(m_coordinator.isEnabled());
    EXPECT_EQ(m_coordinator.getToolMode(), ViewDimensioningCoordinator::Select);
    EXPECT_EQ(m_coordinator.getPickState(), ViewDimensioningCoordinator::WaitingForLine);
    addLine(7, {0, 0, 0}, {10, 0, 0}, 0, DimensionItem::Horizontal);
    m_coordinator.setEnabled(false);
    EXPECT_FALSE(m_coordinator.isEnabled());
    EXPECT_TRUE(m_coordinator.getItems().empty());
    // The ids go together with the items; a leftover 7 here would point to an item that no longer
    // exists.
    EXPECT_EQ(m_coordinator.lineIdAt(0), -1);
}

// Removing a line before the current one left the current index on another line, or past the end.
TEST_F(Coordinator, RemovingALineShiftsTheMapsAndKeepsTheCurrentIndexValid)
{
    m_coordinator.setEnabled(true);
    addLine(10, {0, 0, 0}, {1, 0, 0}, 0, DimensionItem::Horizontal);
    addLine(20, {0, 0, 0}, {2, 0, 0}, 0, DimensionItem::Horizontal);
    addLine(30, {0, 0, 0}, {3, 0, 0}, 0, DimensionItem::Horizontal);
    // Ids 10, 20, 30 sit at positions 0, 1, 2. Taking out the first moves 20 to 0 and 30 to 1, and
    // position 2 must then answer -1 instead of a stale id.
    m_coordinator.removeDimensionLine(10);
    EXPECT_EQ(m_coordinator.lineIdAt(0), 20);
    EXPECT_EQ(m_coordinator.lineIdAt(1), 30);
    EXPECT_EQ(m_coordinator.lineIdAt(2), -1);
    EXPECT_FLOAT_EQ(m_coordinator.getItems()[1].secondPoint.x, 3.0f);
    // The update finds its line by id, so it has to land on position 1, where 30 is now.
    m_coordinator.updateDimensionLine(30, 4.5, DimensionItem::Vertical);
    EXPECT_FLOAT_EQ(m_coordinator.getItems()[1].offset, 4.5f);
    EXPECT_EQ(m_coordinator.getItems()[1].orientation, DimensionItem::Vertical);
    // The last line goes before the first, so an index left on position 1 would be past the end.
    // With the list empty the current index must be -1.
    m_coordinator.removeDimensionLine(30);
    m_coordinator.removeDimensionLine(20);
    EXPECT_TRUE(m_coordinator.getItems().empty());
    EXPECT_EQ(m_coordinator.getCurrentIndex(), -1);
    // The Delete key with no current line emits nothing.
    QSignalSpy deletions(&m_coordinator, &ViewDimensioningCoordinator::notifyDeleteDimLine);
    m_coordinator.onKeyRelease(Qt::Key_Delete);
    EXPECT_EQ(deletions.count(), 0);
}

TEST_F(Coordinator, FittingWidensTheLinesBoxesByTheirOffsets)
{
    // With no lines the result is a zero-size box at the origin, not a null box.
    EXPECT_EQ(m_coordinator.fitDimensions(), Ogre::AxisAlignedBox(Ogre::Vector3::ZERO, Ogre::Vector3::ZERO));
    m_coordinator.setEnabled(true);
    // Front view: x across, z up.
    addLine(1, {0, 0, 10}, {50, 0, 10}, -5, DimensionItem::Horizontal);
    Ogre::AxisAlignedBox box = m_coordinator.fitDimensions();
    // A horizontal line's offset acts along z: height 10 with offset -5 stretches the box down to
    // 5.
    EXPECT_EQ(box.getMinimum(), Ogre::Vector3(0, 0, 5));
    EXPECT_EQ(box.getMaximum(), Ogre::Vector3(50, 0, 10));
    addLine(2, {0, 0, 0}, {0, 0, 30}, 8, DimensionItem::Vertical);
    box = m_coordinator.fitDimensions();
    EXPECT_EQ(box.getMinimum(), Ogre::Vector3(0, 0, 0));
    // The vertical line's offset of 8 acts along x, but 8 lies within the 50 the first line
    // already covers, so just the height of 30 shows.
    EXPECT_EQ(box.getMaximum(), Ogre::Vector3(50, 0, 30));
    // This line reaches x = 60, beyond the others, so its sideways offset becomes visible: 60 + 8
    // = 68.
    addLine(3, {0, 0, 0}, {60, 0, 0}, 8, DimensionItem::Vertical);
    EXPECT_EQ(m_coordinator.fitDimensions().getMaximum().x, 68.0f) << "a vertical line widens across";
}

TEST_F(Coordinator, TheNearestCandidateWinsAndTheLaterOfATie)
{
    const std::vector<Ogre::Vector3> points = {{0, 0, 0}, {2, 0, 0}, {10, 0, 0}};
    // x = 1 is equally far from the points at 0 and 2, and the later index wins. A query at 30 is
    // 20 away from the closest point, beyond the limit of 8, and gives -1.
    EXPECT_EQ(ViewDimensioningCoordinator::nearestPoint({1, 0, 0}, points, 8), 1);
    EXPECT_EQ(ViewDimensioningCoordinator::nearestPoint({9, 0, 0}, points, 8), 2);
    EXPECT_EQ(ViewDimensioningCoordinator::nearestPoint({30, 0, 0}, points, 8), -1);
    const std::vector<std::pair<int, int>> segments = {{0, 1}, {1, 2}};
    // The query lies 1 above the point both segments share, so they tie and the later one is
    // returned, as its pair of point indices.
    EXPECT_EQ(ViewDimensioningCoordinator::nearestSegment({2, 1, 0}, points, segments, 4),
              std::make_pair(1, 2));
    // A segment seen end-on is not visible in a front view; one along the height is.
    EXPECT_FALSE(m_coordinator.isSegmentVisibleInView({0, 0, 0}, {0, 5, 0}));
    EXPECT_TRUE(m_coordinator.isSegmentVisibleInView({0, 0, 0}, {0, 0, 5}));
    DimensionItem vertical;
    vertical.secondPoint = {0, 0, 5};
    m_coordinator.setToolMode(ViewDimensioningCoordinator::HorizontalSize);
    // Seen from the front this segment spans 0 across and 5 up, so the width tool must refuse it
    // and the height tool accept it.
    EXPECT_FALSE(m_coordinator.checkSegmentDirection(vertical));
    m_coordinator.setToolMode(ViewDimensioningCoordinator::VerticalSize);
    EXPECT_TRUE(m_coordinator.checkSegmentDirection(vertical));
}

TEST_F(Coordinator, OnlyProfilesAndTwoJoineriesOfferEdgeProfilePoints)
{
    // The joinery decides within JoineryBlock: the same profile code is snappable with Tenon or
    // TongueAndGroove and not with Biscuit.
    const struct
    {
        ProfileType code;
        JoineryType joinery;
        bool snappable;
    } cases[] = {{ProfileType::Tongue, JoineryType::None, true},
                 {ProfileType::Channel, JoineryType::None, true},
                 {ProfileType::JoineryBlock, JoineryType::Tenon, true},
                 {ProfileType::JoineryBlock, JoineryType::TongueAndGroove, true},
                 {ProfileType::JoineryBlock, JoineryType::Biscuit, false},
                 {ProfileType::Chamfer, JoineryType::None, false},
                 {ProfileType::None, JoineryType::None, false}};
    for (const auto& c : cases)
        EXPECT_EQ(ViewDimensioningCoordinator::isSnappableEdgeProfile(c.code, c.joinery), c.snappable)
            << kindValue(c.code) << " " << kindValue(c.joinery);
}

TEST_F(Coordinator, TheToolbarChoosesToolsAndAsksBeforeClosingWithChanges)
{
    QWidget frame;
    DimensioningToolbar toolbar(&frame);
    toolbar.connectCoordinator(&m_coordinator);
    // The frame is never shown, so isVisible() would be false for all its buttons; isHidden()
    // tells the ones hidden on purpose.
    EXPECT_TRUE(toolbar.pushButtonHorizontal->isHidden());
    EXPECT_TRUE(toolbar.pushButtonAngle->isHidden());
    toolbar.pushButtonSize->click();
    EXPECT_EQ(m_coordinator.getToolMode(), ViewDimensioningCoordinator::Size);
    toolbar.pushButtonLocation->click();
    EXPECT_FALSE(toolbar.pushButtonSize->isChecked());
    // A second click on the checked button releases it, leaving no button down while the
    // coordinator keeps its last tool.
    toolbar.pushButtonLocation->click();
    EXPECT_FALSE(toolbar.pushButtonLocation->isChecked());
    EXPECT_EQ(m_coordinator.getToolMode(), ViewDimensioningCoordinator::Location) << "the tool stays";

    toolbar.setShowOnly(true);
    EXPECT_FALSE(toolbar.pushButtonOK->isEnabled());
    EXPECT_FALSE(toolbar.pushButtonSave->isEnabled());
    EXPECT_TRUE(toolbar.pushButtonCancel->isEnabled());
    EXPECT_TRUE(toolbar.pushButtonPrint->isEnabled());
    // Must be switched back before the clicks below, because click() does nothing on a disabled
    // button.
    toolbar.setShowOnly(false);

    QSignalSpy closes(&toolbar, &DimensioningToolbar::notifyCloseDimMode);
    QSignalSpy saves(&m_coordinator, &ViewDimensioningCoordinator::notifySaveDimension);
    toolbar.pushButtonCancel->click();
    EXPECT_EQ(closes.count(), 1) << "no changes: closed at once";
    EXPECT_EQ(saves.count(), 0);

    // The presenter captures this by reference, so changing it between clicks changes the next
    // reply.
    platform::MessageButton answer = platform::Cancel;
    int asked = 0;
    platform::ScopedMessagePresenter presenter(
        [&](const platform::MessageRequest& request)
        {
            ++asked;
            EXPECT_EQ(request.title, "Dimensions closing confirmation");
            return answer;
        });
    toolbar.onChangesMade();
    toolbar.pushButtonCancel->click();
    EXPECT_EQ(closes.count(), 1) << "Cancel keeps the drawing open";
    EXPECT_TRUE(toolbar.hasChanges());
    answer = platform::Yes;
    // Yes saves first and then closes. With the earlier close without changes, that makes one save
    // and two closes.
    toolbar.pushButtonCancel->click();
    EXPECT_EQ(saves.count(), 1);
    EXPECT_EQ(closes.count(), 2);
    EXPECT_EQ(asked, 2);

    toolbar.pushButtonOK->click();
    EXPECT_EQ(saves.count(), 2) << "Ok saves even without changes";
    EXPECT_EQ(closes.count(), 3);
    // This 3 is the view number from the fixture, not the number of closes, which happens to be 3
    // as well.
    EXPECT_EQ(closes.back().at(0).toInt(), 3);
}

// A save that stores nothing (the name dialog was cancelled) must not close and lose the edits.
TEST_F(Coordinator, OkAfterARefusedSaveKeepsTheDrawingOpen)
{
    QWidget frame;
    DimensioningToolbar toolbar(&frame);
    toolbar.connectCoordinator(&m_coordinator);
    // The connection is direct, so the refusal is recorded while the save signal is still being
    // emitted, before the toolbar goes on to decide about closing.
    QObject::connect(&m_coordinator, &ViewDimensioningCoordinator::notifySaveDimension, &toolbar,
                     [&toolbar] { toolbar.setSaveRefused(); });
    QSignalSpy closes(&toolbar, &DimensioningToolbar::notifyCloseDimMode);
    toolbar.onChangesMade();
    // Ok closes when nobody refuses the save, as the test above shows, so the refusal alone must
    // stop it here. The changes stay marked, so a later Cancel can still ask.
    toolbar.pushButtonOK->click();
    EXPECT_EQ(closes.count(), 0);
    EXPECT_TRUE(toolbar.hasChanges());
}
