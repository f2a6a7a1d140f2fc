/*
 * Checks the program's constant tables by looking up single entries and by comparing the view
 * names with the neighbour lists. It then checks the epoch's text and that a mutex accessor
 * returns the same object on repeated calls.
 */
#include "appcore/StaticData.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(StaticDataTest, ViewTypesAndTheirNeighbours)
{
    EXPECT_STREQ(statics::kViewTypeNames[0], "None");
    EXPECT_STREQ(statics::kViewTypeNames[4], "Top");
    EXPECT_STREQ(statics::kViewTypeNames[9], "YafaRay");
    // Each side view's neighbours are four distinct side views, none of them itself or its opposite.
    const char* opposite[] = {"", "", "Front", "Back", "Bottom", "Top", "Right", "Left"};
    // Rows 0 and 1 have no opposite, so the loop starts at 2. Row 3, for example, may hold neither
    // its own name nor "Back".
    for (int v = 2; v <= 7; ++v)
        for (const char* n : statics::kViewNeighbours[v])
        {
            EXPECT_STRNE(n, statics::kViewTypeNames[v]);
            EXPECT_STRNE(n, opposite[v]);
            EXPECT_STRNE(n, "None");
        }
    EXPECT_STREQ(statics::kViewNeighbours[3][1], "Right");
    EXPECT_STREQ(statics::kViewNeighbours[7][3], "Front");
}

TEST(StaticDataTest, ReportKeysAndEpoch)
{
    EXPECT_STREQ(statics::kReportSettingsKeys.front(), "reporting");
    EXPECT_STREQ(statics::kReportSettingsKeys.back(), "footer");
    EXPECT_EQ(statics::timeEpoch().toString(Qt::ISODateWithMs), "2000-01-01T00:00:00.000");
    EXPECT_EQ(&statics::reportIconsMutex(), &statics::reportIconsMutex());
    EXPECT_NE(&statics::reportIconsMutex(), &statics::reportSettingsMutex());
}
