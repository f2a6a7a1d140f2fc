#include "platform/MissingHooks.h"
#include "common/WarningCapture.h"

#include <gtest/gtest.h>

TEST(MissingHooksTest, EachHookIsReportedOnceUntilForgotten)
{
    platform::forgetMissingHookReports();
    testsupport::WarningCapture capture;
    platform::reportMissingHook("The first hook", "nothing happens");
    platform::reportMissingHook("The first hook", "nothing happens");
    platform::reportMissingHook("The second hook", "nothing else happens");
    EXPECT_EQ(capture.warnings(), QStringList({"The first hook is not installed: nothing happens.",
                                               "The second hook is not installed: nothing else happens."}));
    EXPECT_TRUE(platform::isMissingHookReported("The first hook"));
    EXPECT_FALSE(platform::isMissingHookReported("A third hook"));

    platform::forgetMissingHookReports();
    platform::reportMissingHook("The first hook", "nothing happens");
    EXPECT_EQ(capture.count("The first hook"), 2);
}
