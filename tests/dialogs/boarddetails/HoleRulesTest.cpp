// The hole set-up arithmetic: unit conversion, completeness, the surface rules, clone rows and the
// preview's size.
#include "dialogs/boarddetails/HoleRules.h"

#include <gtest/gtest.h>

using namespace holerules;

// Switching the shown units back and forth used to round up on every switch (100 mm became 3.94 in
// and then 100.08 mm): the length must come back as it was.
TEST(HoleRules, SwitchingUnitsKeepsTheLength)
{
    double value = 100.0;
    for (int i = 0; i < 5; ++i)
        value = convertLength(convertLength(value, Units::Metric, Units::Imperial), Units::Imperial, Units::Metric);
    EXPECT_EQ(value, 100.0);
    EXPECT_EQ(convertLength(25.4, Units::Metric, Units::Imperial), 1.0);
    EXPECT_EQ(convertLength(0.75, Units::Imperial, Units::Metric), 19.05);
    EXPECT_EQ(convertLength(3.3333, Units::Metric, Units::Metric), 3.3333);
}

TEST(HoleRules, CompletenessByHoleKind)
{
    EXPECT_FALSE(isComplete(true, "Hole 1", 0, 0.09, 10));
    EXPECT_TRUE(isComplete(true, "Hole 1", 0, 0.1, 10));
    EXPECT_FALSE(isComplete(true, "", 0, 5, 10));
    EXPECT_TRUE(isComplete(true, " ", 0, 5, 10)) << "blanks count as a name";
    EXPECT_FALSE(isComplete(true, "Hole 1", 0, 5, 0));
    EXPECT_FALSE(isComplete(false, "Slot", 0, 5, 10));
    EXPECT_TRUE(isComplete(false, "Slot", 1, 5, 10));
}

// A refusal without a message used to show an empty box.
TEST(HoleRules, RefusalTextFallsBackWhenTheMessagesSayNothing)
{
    EXPECT_EQ(refusalText({"a", "b"}, "none"), "ab");
    EXPECT_EQ(refusalText({}, "none"), "none");
    EXPECT_EQ(refusalText({"", " "}, "none"), "none");
}

TEST(HoleRules, SurfaceRules)
{
    // A face 500 wide (E1) and 700 high (E2) on a board 18 thick.
    const double T = 18, E1 = 500, E2 = 700;
    struct Case
    {
        bool round;
        double A, B, W, H, C;
        const char* message;
    };
    const Case cases[] = {
        {true, 100, 5, 10, 0, 18, "Round hole touches the board"}, // one radius from the left edge
        {true, 100, 5.0001, 10, 0, 18, ""},
        {true, 695, 100, 10, 0, 5, "Round hole touches the board"},
        {false, 0, 0, 500, 50, 18, "Hole simply down-size the board"},
        {false, 0, 100, 400, 50, 18, "Hole simply down-size the board"}, // right side on the right edge
        {false, 20, 0, 500, 50, 18, "Board is split to two"},
        {false, 20, 0, 500, 50, 10, ""}, // blind
        {false, 20, 20, 50, 50, 18, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(surfaceRuleMessage(c.round, c.A, c.B, c.W, c.H, c.C, T, E1, E2),
                  QString::fromLatin1(c.message))
            << c.A << " " << c.B << " " << c.W;
    double e1 = 0, e2 = 0;
    const double dimensions[3] = {700, 18, 500};
    surfaceExtents(dimensions, ThicknessAxis::Vertical, e1, e2);
    EXPECT_EQ(e1, 500.0);
    EXPECT_EQ(e2, 700.0);
}

TEST(HoleRules, CloneRows)
{
    const std::vector<FacePoint> spaced = spaceClones({30, 50}, 3, 10, 20, true);
    ASSERT_EQ(spaced.size(), 3u);
    EXPECT_EQ(spaced[0].fromLeft, 80.0);
    EXPECT_EQ(spaced[1].fromLeft, 110.0);
    EXPECT_EQ(spaced[2].fromLeft, 140.0);
    EXPECT_EQ(spaced[2].fromBottom, 30.0);
    EXPECT_EQ(spaceClones({30, 50}, 2, 10, 5, false)[1].fromBottom, 60.0);

    const std::vector<FacePoint> spread = spreadClones({0, 0}, {30, 40}, 5);
    EXPECT_NEAR(spread[4].fromBottom, 30.0, 1e-9) << "the last lands on the final location";
    EXPECT_NEAR(spread[0].fromLeft, 8.0, 1e-9);
    for (const FacePoint& p : spreadClones({30, 50}, {30, 50}, 3))
        EXPECT_TRUE(p.fromBottom == 30.0 && p.fromLeft == 50.0) << "step 0 on the source";
}

TEST(HoleRules, PreviewSizeFollowsTheFaceProportions)
{
    EXPECT_EQ(preferredPreviewSize(700, 18, 30).width(), 410);
    EXPECT_EQ(preferredPreviewSize(500, 500, 30), QSize(410, 410));
    EXPECT_EQ(preferredPreviewSize(350, 700, 30), QSize(235, 410));
}
