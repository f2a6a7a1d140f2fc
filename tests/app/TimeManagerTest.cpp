// The project time tracker: its text form, counting from a stored time, pausing and resetting.
#include "appcore/TimeManager.h"
#include "appcore/StaticData.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{
// Elapsed time is held as a date and time counted from the epoch, so 3661 seconds is the epoch's
// day at 01:01:01.
QDateTime epochPlus(qint64 seconds)
{
    return statics::timeEpoch().addSecs(seconds);
}

// Gives the text of the latest signal, or a null string when none was caught, so a missing signal
// fails the comparison instead of reading from an empty list.
QString lastText(const QSignalSpy& spy)
{
    return spy.isEmpty() ? QString() : spy.last().at(0).toString();
}

// The tracker is one object shared by all tests, so TearDown stops it and each counting test
// stores its own start value first.
class TimeManagerTest : public ::testing::Test
{
  protected:
    void TearDown() override { tracker.stop(); }
    TimeManager& tracker = getTimeManager();
};
} // namespace

TEST_F(TimeManagerTest, TextForm)
{
    // An invalid time reads as zero. April 10 is day 100 because 2000 is a leap year: 31 + 29 + 31
    // + 9.
    const struct
    {
        QDateTime value;
        const char* text;
    } cases[] = {
        {statics::timeEpoch(), "0 00:00:00"},
        {QDateTime(), "0 00:00:00"},
        {epochPlus(86400 + 2 * 3600 + 3 * 60 + 4), "1 02:03:04"},
        {epochPlus(86399), "0 23:59:59"},
        {QDateTime(QDate(2000, 4, 10), QTime(7, 8, 9), Qt::LocalTime), "100 07:08:09"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeManager::formatElapsed(c.value), QLatin1String(c.text)) << c.text;
    EXPECT_EQ(TimeManager::zeroElapsedText(), QLatin1String("0 00:00:00"));
    EXPECT_EQ(TimeManager::validOrEpoch(QDateTime()), statics::timeEpoch());
    EXPECT_EQ(&getTimeManager(), &TimeManager::instance());
}

TEST_F(TimeManagerTest, InvalidStoredTimeCountsFromZero)
{
    QSignalSpy spy(&tracker, &TimeManager::updateProjectTime);
    tracker.setElapsed(QDateTime());
    EXPECT_TRUE(tracker.isRunning());
    // A direct call counts one second at once, so the test does not wait for a timer.
    tracker.updateTimer();
    EXPECT_EQ(lastText(spy), QLatin1String("0 00:00:01"));
    EXPECT_EQ(tracker.getElapsed(), epochPlus(1));
}

TEST_F(TimeManagerTest, DayRollsOverAfter86399Seconds)
{
    QSignalSpy spy(&tracker, &TimeManager::updateProjectTime);
    // One tick reaches 86399, the last second of day 0; the next reaches 86400 and must carry into
    // the day number.
    tracker.setElapsed(epochPlus(86398));
    tracker.updateTimer();
    EXPECT_EQ(lastText(spy), QLatin1String("0 23:59:59"));
    tracker.updateTimer();
    EXPECT_EQ(lastText(spy), QLatin1String("1 00:00:00"));
    EXPECT_EQ(tracker.getElapsed(), epochPlus(86400));
}

TEST_F(TimeManagerTest, PauseKeepsTheValueAndResumeContinuesFromIt)
{
    tracker.setElapsed(epochPlus(41));
    tracker.updateTimer();
    // The same call pauses a running tracker and resumes a paused one, so the order of the two
    // calls matters here.
    tracker.startstopTimer();
    EXPECT_FALSE(tracker.isRunning());
    EXPECT_EQ(tracker.getElapsed(), epochPlus(42)) << "a save while paused stores the paused value";
    tracker.startstopTimer();
    EXPECT_TRUE(tracker.isRunning());
    tracker.updateTimer();
    EXPECT_EQ(tracker.getElapsed(), epochPlus(43));
}

TEST_F(TimeManagerTest, ResetShowsZeroAndKeepsTheValueUntilTheNextLoad)
{
    QSignalSpy spy(&tracker, &TimeManager::updateProjectTime);
    tracker.setElapsed(epochPlus(3661));
    tracker.reset();
    EXPECT_FALSE(tracker.isRunning());
    EXPECT_EQ(lastText(spy), QLatin1String("0 00:00:00"));
    // Only the shown text goes to zero: 3661 seconds are still what a save would read after the
    // reset.
    EXPECT_EQ(tracker.getElapsed(), epochPlus(3661));
    tracker.setElapsed(epochPlus(5));
    EXPECT_EQ(tracker.getElapsed(), epochPlus(5));
}
