// The blinker: off first, then on, one change per interval; stop always reports off once.
#include "forms/CBlinker.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

TEST(CBlinkerTest, AlternatesOffAndOnStartingWithOff)
{
    CBlinker blinker;
    EXPECT_EQ(blinker.interval(), 1000);
    std::vector<std::pair<bool, QColor>> states;
    bool lastOn = false;
    QObject::connect(&blinker, qOverload<bool>(&CBlinker::stateChanged), [&](bool on) { lastOn = on; });
    QObject::connect(&blinker, qOverload<QColor*>(&CBlinker::stateChanged),
                     [&](QColor* colour) {
                         states.push_back({lastOn, *colour});
                     });
    blinker.onBlinkingTimer();
    blinker.onBlinkingTimer();
    blinker.onBlinkingTimer();
    ASSERT_EQ(states.size(), 3u);
    EXPECT_EQ(states[0], std::make_pair(false, QColor(0, 0, 0)));
    EXPECT_EQ(states[1], std::make_pair(true, QColor(255, 0, 0)));
    EXPECT_EQ(states[2], std::make_pair(false, QColor(0, 0, 0)));

    // Stopping resets the state and reports off once, running or not; the next tick is off again.
    blinker.stop();
    blinker.stop();
    ASSERT_EQ(states.size(), 5u);
    EXPECT_EQ(states[4], std::make_pair(false, QColor(0, 0, 0)));
    blinker.onBlinkingTimer();
    EXPECT_EQ(states.back(), std::make_pair(false, QColor(0, 0, 0)));
}

TEST(CBlinkerTest, TicksWithItsInterval)
{
    CBlinker blinker;
    blinker.setInterval(20);
    QSignalSpy ticks(&blinker, qOverload<bool>(&CBlinker::stateChanged));
    blinker.start();
    EXPECT_TRUE(blinker.isActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.count() >= 3; }, 2000));
    EXPECT_FALSE(ticks.at(0).at(0).toBool());
    EXPECT_TRUE(ticks.at(1).at(0).toBool());
    blinker.stop();
    EXPECT_FALSE(blinker.isActive());
    const int count = ticks.count();
    QTest::qWait(60);
    EXPECT_EQ(ticks.count(), count);
}
