// Curve sampling and nearest-parameter search of the outline's cubic edges.
#include "BezierSampler.h"

#include <gtest/gtest.h>

#include <cmath>

using Ogre::Vector2;

namespace
{
std::vector<Vector2> sampleAll(BezierSampler& sampler, float tolerance)
{
    std::vector<Vector2> points;
    Vector2 point, normal;
    float curvature = 0.0f;
    while (sampler.nextPoint(point, normal, tolerance, curvature))
        points.push_back(point);
    return points;
}
} // namespace

TEST(BezierSampler, StraightCurveGivesItsTwoEnds)
{
    for (float tolerance : {1e-6f, 0.005f, 0.5f})
    {
        BezierSampler sampler({0, 0}, {10, 0}, {20, 0}, {30, 0});
        const auto points = sampleAll(sampler, tolerance);
        ASSERT_EQ(points.size(), 2u) << tolerance;
        EXPECT_EQ(points[0], Vector2(0, 0));
        EXPECT_TRUE(points[1].positionEquals(Vector2(30, 0), 1e-4f));
        Vector2 p, n;
        float k;
        EXPECT_FALSE(sampler.nextPoint(p, n, tolerance, k)); // stays finished
    }
}

TEST(BezierSampler, ArcSamplesStayOnTheCurveAndTighterToleranceGivesMore)
{
    // Quarter circle of radius 100 with the usual handle factor.
    const float k = 0.551784f * 100.0f;
    const auto sample = [&](float tolerance)
    {
        BezierSampler sampler({100, 0}, {100, k}, {k, 100}, {0, 100});
        return sampleAll(sampler, tolerance);
    };
    const auto coarse = sample(0.01f);
    const auto fine = sample(0.001f);
    EXPECT_GT(fine.size(), coarse.size());
    EXPECT_GE(coarse.size(), 3u);
    for (const Vector2& p : fine)
        EXPECT_NEAR(p.length(), 100.0f, 0.05f);
    EXPECT_TRUE(fine.back().positionEquals(Vector2(0, 100), 1e-3f));

    BezierSampler sampler({100, 0}, {100, k}, {k, 100}, {0, 100});
    Vector2 point, normal;
    float curvature = 0.0f;
    ASSERT_TRUE(sampler.nextPoint(point, normal, 0.01f, curvature));
    EXPECT_EQ(sampler.getParameter(), 0.0f);
    EXPECT_TRUE(normal.positionEquals(Vector2(1, 0), 1e-4f)); // right-hand normal of travel along +y
    EXPECT_NEAR(curvature, 0.01f, 0.001f);
    EXPECT_NEAR(sampler.getCurve().getTotalLength(), float(M_PI * 50.0), 0.1f);
}

TEST(BezierSampler, ShortRemainderEndsWithTheEndPoint)
{
    // Length 0.15: the first step lands at 0.1 length, the next would pass the end.
    BezierSampler sampler({0, 0}, {0.05f, 0.02f}, {0.1f, 0.02f}, {0.15f, 0});
    Vector2 point, normal;
    float curvature = 0.0f;
    ASSERT_TRUE(sampler.nextPoint(point, normal, 1e-9f, curvature));
    ASSERT_TRUE(sampler.nextPoint(point, normal, 1e-9f, curvature));
    EXPECT_EQ(sampler.getParameter(), 1.0f);
    EXPECT_TRUE(point.positionEquals(Vector2(0.15f, 0), 1e-6f));
}

TEST(BezierSampler, ZeroLengthCurveGivesStartThenEnd)
{
    BezierSampler sampler({5, 5}, {5, 5}, {5, 5}, {5, 5});
    EXPECT_EQ(sampleAll(sampler, 0.01f).size(), 2u);
    float t = -1.0f;
    EXPECT_FALSE(sampler.findNearestParameter({5, 5}, t));
}

TEST(BezierSampler, NearestParameter)
{
    // Straight curve of length 30 along x: half its length is 15.
    BezierSampler sampler({0, 0}, {10, 0}, {20, 0}, {30, 0});
    float t = -1.0f;
    EXPECT_TRUE(sampler.findNearestParameter({15, 2}, t));
    EXPECT_NEAR(t, 0.5f, 0.01f);
    EXPECT_TRUE(sampler.findNearestParameter({40, 0}, t)); // beyond the end: parameter 1
    EXPECT_EQ(t, 1.0f);
    // Distances are compared with half the arc length (15), not squared ones: 14 away is near, and a
    // point 5 away (squared 25, above 15) is near too.
    EXPECT_TRUE(sampler.findNearestParameter({15, 14}, t));
    EXPECT_TRUE(sampler.findNearestParameter({15, 5}, t));
    EXPECT_FALSE(sampler.findNearestParameter({15, 16}, t));
    EXPECT_NEAR(t, 0.5f, 0.01f); // still written
}
