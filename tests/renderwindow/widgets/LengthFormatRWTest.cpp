// The captions of the views write inches as the panels do: 64ths, truncated and reduced.
#include "renderwindow/widgets/LengthFormatRW.h"

#include <gtest/gtest.h>

TEST(LengthFormatRWTest, WritesInchesInReducedSixtyFourths)
{
    const struct
    {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},         {5.0, "5"},           {2.5, "2 1/2"},
        {12.75, "12 3/4"},  {1.015625, "1 1/64"}, {0.1, "3/32"},
        {2.999, "2 63/64"}, {0.01, "0"},          {3.01, "3"},
        {0.3333, "21/64"},  {-2.5, "-2 1/2"},     {-0.5, "-1/2"},
        {-0.001, "0"},      {-12.0, "-12"},       {100000.984375, "100000 63/64"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatInchFractionRW(c.value), c.text) << c.value;
}
