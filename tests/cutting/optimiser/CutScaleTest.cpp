#include "cutting/optimiser/CutScale.h"

#include <gtest/gtest.h>

#include <limits>

using cutting::cutScaleFor;
using cutting::scaledLength;

TEST(CutScaleTest, KeepsAsManyDecimalsAsTheLargestLengthAllows)
{
    EXPECT_EQ(cutScaleFor(-1), 1000000);
    EXPECT_EQ(cutScaleFor(210), 1000000);
    EXPECT_EQ(cutScaleFor(211), 100000);
    EXPECT_EQ(cutScaleFor(2440), 10000);
    EXPECT_EQ(cutScaleFor(210000000), 1);
}

TEST(CutScaleTest, RefusesWhereNoScaleRemains)
{
    // Dividing by ten would reach 0 here; the caller must refuse the run instead of dividing by it.
    EXPECT_FALSE(cutScaleFor(210000001).has_value());
    EXPECT_FALSE(cutScaleFor(1e300).has_value());
    EXPECT_FALSE(cutScaleFor(std::numeric_limits<double>::infinity()).has_value());
    EXPECT_FALSE(cutScaleFor(std::numeric_limits<double>::quiet_NaN()).has_value());
}

TEST(CutScaleTest, ScaledLengthsFloorAndStayInside32Bits)
{
    EXPECT_EQ(scaledLength(2440, 10000), 24400000);
    EXPECT_EQ(scaledLength(0.1234567, 1000000), 123456);
    EXPECT_EQ(scaledLength(-0.5, 10), -5);
    EXPECT_FALSE(scaledLength(3e9, 1).has_value());
    EXPECT_FALSE(scaledLength(std::numeric_limits<double>::quiet_NaN(), 1).has_value());
}
