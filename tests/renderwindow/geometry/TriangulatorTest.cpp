// Ear clipping on random simple polygons and polygons with holes, and the exact orientation predicate.
#include "Triangulator.h"

#include "GeometryHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

using Ogre::Vector2;

namespace
{
// A star-shaped polygon about centre: jittered angles (every gap below half a turn), random radii;
// counter-clockwise.
std::vector<Vector2> randomStar(std::mt19937& rng, const Vector2& centre, float minRadius, float maxRadius,
                                int n)
{
    std::uniform_real_distribution<float> jitter(0.3f, 0.7f);
    std::uniform_real_distribution<float> radius(minRadius, maxRadius);
    std::vector<Vector2> points;
    for (int k = 0; k < n; ++k)
    {
        const float a = (float(k) + jitter(rng)) * float(2.0 * M_PI) / float(n);
        points.push_back(centre + Vector2(std::cos(a), std::sin(a)) * radius(rng));
    }
    return points;
}

// Checks the triangle count, the winding of every triangle and the covered area.
void expectTriangulation(const std::vector<Vector2>& positions, const std::vector<int>& triangles,
                         size_t expectedTriangles, double expectedArea)
{
    ASSERT_EQ(triangles.size(), expectedTriangles * 3);
    double area = 0.0;
    for (size_t t = 0; t < triangles.size(); t += 3)
    {
        for (size_t k = 0; k < 3; ++k)
        {
            ASSERT_GE(triangles[t + k], 0);
            ASSERT_LT(size_t(triangles[t + k]), positions.size());
        }
        const Vector2& a = positions[size_t(triangles[t])];
        const Vector2& b = positions[size_t(triangles[t + 1])];
        const Vector2& c = positions[size_t(triangles[t + 2])];
        EXPECT_GE(Triangulator::orientation(a, b, c), 0) << "clockwise triangle " << t / 3;
        area += 0.5 * ((double(b.x) - a.x) * (double(c.y) - a.y) - (double(c.x) - a.x) * (double(b.y) - a.y));
    }
    EXPECT_NEAR(area, expectedArea, std::fabs(expectedArea) * 1e-5);
}
} // namespace

TEST(Triangulator, RandomSimplePolygons)
{
    std::mt19937 rng(1234);
    for (int round = 0; round < 300; ++round)
    {
        const int n = 3 + round % 60;
        const std::vector<Vector2> polygon = randomStar(rng, Vector2(round, -round), 1.0f, 100.0f, n);
        SCOPED_TRACE(round);
        const std::vector<int> triangles = Triangulator::triangulate(polygon);
        expectTriangulation(polygon, triangles, polygon.size() - 2, geometry::signedArea(polygon));
    }
}

TEST(Triangulator, RandomPolygonsWithHoles)
{
    std::mt19937 rng(99);
    std::uniform_int_distribution<int> coin(0, 1);
    for (int round = 0; round < 200; ++round)
    {
        SCOPED_TRACE(round);
        // The outer star keeps a radius of at least 60, so holes placed within 45 of its centre fit.
        std::vector<Vector2> positions = randomStar(rng, Vector2::ZERO, 60.0f, 120.0f, 5 + round % 40);
        std::vector<int> outer(positions.size());
        for (size_t i = 0; i < outer.size(); ++i)
            outer[i] = int(i);
        double area = geometry::signedArea(positions);
        std::vector<std::vector<int>> inners;
        for (int gx = -1; gx <= 1; ++gx)
        {
            for (int gy = -1; gy <= 1; ++gy)
            {
                if (round > 0 && coin(rng) == 0)
                    continue;
                std::vector<Vector2> hole = randomStar(rng, Vector2(gx * 28.0f, gy * 28.0f), 3.0f, 12.0f,
                                                       3 + (round + gx + gy + 3) % 12);
                area -= geometry::signedArea(hole);
                std::reverse(hole.begin(), hole.end()); // inner polygons run clockwise
                std::vector<int> inner;
                for (const Vector2& p : hole)
                {
                    inner.push_back(int(positions.size()));
                    positions.push_back(p);
                }
                inners.push_back(inner);
            }
        }
        const std::vector<int> triangles = Triangulator::triangulate(positions, outer, inners);
        expectTriangulation(positions, triangles, positions.size() + 2 * inners.size() - 2, area);
    }
}

TEST(Triangulator, FacesWithManyHolesAreCoveredOnce)
{
    // Faces as a board takes them: drilled holes (circles) and pockets (squares) in rows whose sides line
    // up, on a square face and on a long thin strip. Every sample point of the face outside the holes
    // lies in exactly one triangle, and none inside a hole.
    struct Case
    {
        const char* name;
        float width, height;
        int columns, rows, sides;
        float pitch, radius;
    };
    const Case cases[] = {
        {"circles", 560.0f, 720.0f, 32, 33, 24, 12.0f, 2.5f},
        {"squares", 400.0f, 400.0f, 30, 30, 4, 12.0f, 4.0f},
        {"strip", 2400.0f, 19.0f, 190, 1, 16, 12.0f, 4.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<Vector2> positions{{0, 0}, {c.width, 0}, {c.width, c.height}, {0, c.height}};
        std::vector<std::vector<int>> inners;
        std::vector<Vector2> centres;
        double area = double(c.width) * c.height;
        for (int i = 0; i < c.columns * c.rows; ++i)
        {
            const Vector2 centre(10.0f + c.pitch * float(i % c.columns), 9.5f + c.pitch * float(i / c.columns));
            centres.push_back(centre);
            std::vector<Vector2> hole;
            for (int k = 0; k < c.sides; ++k)
            {
                const double a = 2.0 * M_PI * (k + (c.sides == 4 ? 0.5 : 0.0)) / c.sides;
                hole.push_back(centre + Vector2(float(std::cos(a)), float(std::sin(a))) * c.radius);
            }
            area -= geometry::signedArea(hole);
            std::vector<int> inner;
            for (auto it = hole.rbegin(); it != hole.rend(); ++it)
            {
                inner.push_back(int(positions.size()));
                positions.push_back(*it);
            }
            inners.push_back(inner);
        }
        const std::vector<int> triangles = Triangulator::triangulate(positions, {0, 1, 2, 3}, inners);
        expectTriangulation(positions, triangles, positions.size() + 2 * inners.size() - 2, area);
        if (HasFailure())
            continue;
        std::mt19937 rng(7);
        std::uniform_real_distribution<double> x(0.0, c.width), y(0.0, c.height);
        for (int sample = 0; sample < 400; ++sample)
        {
            const double px = x(rng), py = y(rng);
            const double inner = c.sides == 4 ? c.radius * std::sqrt(0.5) : c.radius * std::cos(M_PI / c.sides);
            bool inHole = false, nearHole = false;
            for (const Vector2& centre : centres)
            {
                const double dx = std::fabs(px - centre.x), dy = std::fabs(py - centre.y);
                inHole = inHole || (c.sides == 4 ? std::max(dx, dy) < inner - 0.01 : std::hypot(dx, dy) < inner - 0.01);
                nearHole = nearHole || std::hypot(dx, dy) < c.radius + 0.01;
            }
            if (nearHole && !inHole)
                continue; // on a hole's side
            int covering = 0;
            for (size_t t = 0; t < triangles.size(); t += 3)
            {
                const Vector2& a = positions[size_t(triangles[t])];
                const Vector2& b = positions[size_t(triangles[t + 1])];
                const Vector2& d = positions[size_t(triangles[t + 2])];
                if (Triangulator::orientation(a.x, a.y, b.x, b.y, px, py) > 0 &&
                    Triangulator::orientation(b.x, b.y, d.x, d.y, px, py) > 0 &&
                    Triangulator::orientation(d.x, d.y, a.x, a.y, px, py) > 0)
                    ++covering;
            }
            EXPECT_EQ(covering, inHole ? 0 : 1) << "at " << px << ", " << py;
        }
    }
}

TEST(Triangulator, CollinearPointsAndNonConvexShapes)
{
    // A square with a point in the middle of every side, and a comb with deep notches.
    const std::vector<Vector2> square{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
    expectTriangulation(square, Triangulator::triangulate(square), 6, 4.0);
    const std::vector<Vector2> comb{{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1},
                                    {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    expectTriangulation(comb, Triangulator::triangulate(comb), 10, geometry::signedArea(comb));
    // A repeated point and a spike (as a cove profile gives when its arc ends at the top) still give
    // n - 2 triangles; an ear beside the spike once spanned outside the polygon and the result was lost.
    const std::vector<Vector2> repeated{{0, 0}, {4, 0}, {4, 4}, {2, 4}, {2, 4}, {0, 4}};
    expectTriangulation(repeated, Triangulator::triangulate(repeated), 4, 16.0);
    const std::vector<Vector2> spike{{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 8}, {0, 4}};
    expectTriangulation(spike, Triangulator::triangulate(spike), 4, 16.0);
    // Two holes side by side.
    std::vector<Vector2> positions{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {2, 2}, {2, 4},
                                   {4, 4}, {4, 2},  {6, 2},   {6, 4},  {8, 4}, {8, 2}};
    const auto triangles = Triangulator::triangulate(positions, {0, 1, 2, 3}, {{4, 5, 6, 7}, {8, 9, 10, 11}});
    expectTriangulation(positions, triangles, 12 + 4 - 2, 100.0 - 8.0);
}

TEST(Triangulator, RefusesWhatItCannotTriangulate)
{
    const std::vector<Vector2> clockwise{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    EXPECT_TRUE(Triangulator::triangulate(clockwise).empty());
    EXPECT_TRUE(Triangulator::triangulate(std::vector<Vector2>{{0, 0}, {1, 0}}).empty());
    const std::vector<Vector2> bowTie{{0, 0}, {2, 2}, {2, 0}, {0, 2}};
    const std::vector<int> result = Triangulator::triangulate(bowTie); // must return, whatever it gives
    for (size_t t = 0; t < result.size(); t += 3)
        EXPECT_GE(Triangulator::orientation(bowTie[size_t(result[t])], bowTie[size_t(result[t + 1])],
                                            bowTie[size_t(result[t + 2])]),
                  0);
    // A hole outside the outer polygon cannot be bridged.
    const std::vector<Vector2> positions{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {5, 5}, {5, 6}, {6, 6}};
    EXPECT_TRUE(Triangulator::triangulate(positions, {0, 1, 2, 3}, {{4, 5, 6}}).empty());
    // An index out of range or a NaN point is refused.
    EXPECT_TRUE(Triangulator::triangulate(positions, {0, 1, 9}, {}).empty());
    const std::vector<Vector2> nan{{0, 0}, {1, 0}, {NAN, 1}};
    EXPECT_TRUE(Triangulator::triangulate(nan).empty());
}

TEST(Triangulator, OrientationIsExact)
{
    // Points on y = x are collinear whatever their size; one unit in the last place off it is not.
    const float big = 16777213.0f;
    EXPECT_EQ(Triangulator::orientation(Vector2(0.1f, 0.1f), Vector2(big, big), Vector2(3.3f, 3.3f)), 0);
    const float above = std::nextafter(3.3f, 10.0f);
    EXPECT_EQ(Triangulator::orientation(Vector2(0.1f, 0.1f), Vector2(big, big), Vector2(3.3f, above)), 1);
    EXPECT_EQ(Triangulator::orientation(Vector2(big, big), Vector2(0.1f, 0.1f), Vector2(3.3f, above)), -1);
    // Differences that a double cannot hold exactly.
    EXPECT_EQ(Triangulator::orientation(1e-30, 1e-30, 1e30, 1e30, 2e30, 2e30), 0);
    EXPECT_EQ(Triangulator::orientation(0.0, 0.0, 1e30, 1e30, 2e30, 2e30 + 4.0e14), 1);
}
