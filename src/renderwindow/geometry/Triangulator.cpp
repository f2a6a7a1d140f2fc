// Ear-clipping triangulation of simple polygons, with or without inner polygons, on an exact
// orientation predicate.
#include "Triangulator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace
{
// Error-free transformations for the exact fallback of the orientation predicate.
inline void twoSum(double a, double b, double& s, double& e)
{
    s = a + b;
    const double bv = s - a;
    const double av = s - bv;
    e = (a - av) + (b - bv);
}

inline void twoDiff(double a, double b, double& d, double& e)
{
    d = a - b;
    const double bv = a - d;
    const double av = d + bv;
    e = (a - av) + (bv - b);
}

inline void twoProduct(double a, double b, double& p, double& e)
{
    p = a * b;
    e = std::fma(a, b, -p);
}

// Adds b to the non-overlapping expansion e (increasing magnitude), keeping it exact.
void growExpansion(std::vector<double>& e, double b)
{
    double q = b;
    for (double& component : e)
    {
        double s, err;
        twoSum(q, component, s, err);
        component = err;
        q = s;
    }
    e.push_back(q);
}

int exactOrientation(double ax, double ay, double bx, double by, double cx, double cy)
{
    // det = (ax - cx)(by - cy) - (ay - cy)(bx - cx), every step kept exact.
    double d[4][2];
    twoDiff(ax, cx, d[0][0], d[0][1]);
    twoDiff(by, cy, d[1][0], d[1][1]);
    twoDiff(ay, cy, d[2][0], d[2][1]);
    twoDiff(bx, cx, d[3][0], d[3][1]);
    std::vector<double> sum;
    sum.reserve(17);
    for (int i = 0; i < 2; ++i)
    {
        for (int j = 0; j < 2; ++j)
        {
            double p, e;
            twoProduct(d[0][i], d[1][j], p, e);
            growExpansion(sum, e);
            growExpansion(sum, p);
            twoProduct(d[2][i], d[3][j], p, e);
            growExpansion(sum, -e);
            growExpansion(sum, -p);
        }
    }
    for (auto it = sum.rbegin(); it != sum.rend(); ++it)
    {
        if (*it > 0.0)
            return 1;
        if (*it < 0.0)
            return -1;
    }
    return 0;
}

struct Vertex
{
    double x = 0.0;
    double y = 0.0;
    int index = 0; // index into the caller's positions
};

bool samePlace(const Vertex& a, const Vertex& b)
{
    return a.x == b.x && a.y == b.y;
}

int orient(const Vertex& a, const Vertex& b, const Vertex& c)
{
    return Triangulator::orientation(a.x, a.y, b.x, b.y, c.x, c.y);
}

// Closed segments a-b and c-d share a point.
bool segmentsTouch(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d)
{
    const int o1 = orient(a, b, c);
    const int o2 = orient(a, b, d);
    const int o3 = orient(c, d, a);
    const int o4 = orient(c, d, b);
    if (o1 * o2 < 0 && o3 * o4 < 0)
        return true;
    const auto within = [](const Vertex& p, const Vertex& q, const Vertex& r)
    {
        return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
               r.y <= std::max(p.y, q.y);
    };
    if (o1 == 0 && within(a, b, c))
        return true;
    if (o2 == 0 && within(a, b, d))
        return true;
    if (o3 == 0 && within(c, d, a))
        return true;
    if (o4 == 0 && within(c, d, b))
        return true;
    return false;
}

// The direction from v towards p lies strictly inside the angle prev-v-next whose inside is on the left
// of the directed sides prev->v and v->next.
bool insideCone(const Vertex& prev, const Vertex& v, const Vertex& next, const Vertex& p)
{
    const bool leftOfIncoming = orient(prev, v, p) > 0;
    const bool leftOfOutgoing = orient(v, next, p) > 0;
    if (orient(prev, v, next) > 0)
        return leftOfIncoming && leftOfOutgoing;
    return leftOfIncoming || leftOfOutgoing;
}

// Joins an inner polygon to the outer ring by a two-way bridge from its rightmost vertex to the nearest
// outer vertex that sees it. False when no vertex sees it.
bool bridgeHole(std::vector<Vertex>& ring, const std::vector<Vertex>& hole,
                const std::vector<const std::vector<Vertex>*>& others)
{
    size_t m = 0;
    for (size_t i = 1; i < hole.size(); ++i)
    {
        if (hole[i].x > hole[m].x || (hole[i].x == hole[m].x && hole[i].y > hole[m].y))
            m = i;
    }
    const Vertex& M = hole[m];
    const Vertex& holePrev = hole[(m + hole.size() - 1) % hole.size()];
    const Vertex& holeNext = hole[(m + 1) % hole.size()];

    std::vector<std::pair<double, size_t>> candidates;
    candidates.reserve(ring.size());
    for (size_t k = 0; k < ring.size(); ++k)
    {
        const double dx = ring[k].x - M.x;
        const double dy = ring[k].y - M.y;
        candidates.emplace_back(dx * dx + dy * dy, k);
    }
    // Nearest first; usually one of the first few sees the hole, so the order is drawn from a heap
    // rather than by sorting every vertex of a ring that grows with each hole.
    const auto farther = [](const std::pair<double, size_t>& a, const std::pair<double, size_t>& b)
    { return b < a; };
    std::make_heap(candidates.begin(), candidates.end(), farther);

    const auto blockedBy = [](const Vertex& a, const Vertex& b, const std::vector<Vertex>& polygon)
    {
        // Segments whose boxes are apart share no point: most sides are passed over on four comparisons.
        const double left = std::min(a.x, b.x);
        const double right = std::max(a.x, b.x);
        const double bottom = std::min(a.y, b.y);
        const double top = std::max(a.y, b.y);
        const size_t n = polygon.size();
        for (size_t i = 0; i < n; ++i)
        {
            const Vertex& c = polygon[i];
            const Vertex& d = polygon[i + 1 == n ? 0 : i + 1];
            if ((c.x < left && d.x < left) || (c.x > right && d.x > right) || (c.y < bottom && d.y < bottom) ||
                (c.y > top && d.y > top))
                continue;
            if (samePlace(c, a) || samePlace(c, b) || samePlace(d, a) || samePlace(d, b))
                continue;
            if (segmentsTouch(a, b, c, d))
                return true;
        }
        return false;
    };

    while (!candidates.empty())
    {
        std::pop_heap(candidates.begin(), candidates.end(), farther);
        const size_t k = candidates.back().second;
        candidates.pop_back();
        const Vertex& V = ring[k];
        if (samePlace(V, M))
            continue;
        const Vertex& prev = ring[(k + ring.size() - 1) % ring.size()];
        const Vertex& next = ring[(k + 1) % ring.size()];
        if (!insideCone(prev, V, next, M) || !insideCone(holePrev, M, holeNext, V))
            continue;
        if (blockedBy(M, V, ring) || blockedBy(M, V, hole))
            continue;
        bool blocked = false;
        for (const auto* other : others)
        {
            if (blockedBy(M, V, *other))
            {
                blocked = true;
                break;
            }
        }
        if (blocked)
            continue;

        std::vector<Vertex> joined;
        joined.reserve(ring.size() + hole.size() + 2);
        joined.insert(joined.end(), ring.begin(), ring.begin() + long(k) + 1);
        for (size_t i = 0; i <= hole.size(); ++i)
            joined.push_back(hole[(m + i) % hole.size()]);
        joined.push_back(V);
        joined.insert(joined.end(), ring.begin() + long(k) + 1, ring.end());
        ring.swap(joined);
        return true;
    }
    return false;
}

// The ring's vertices in a uniform grid of about four vertices a cell.
class VertexGrid
{
  public:
    VertexGrid(const std::vector<Vertex>& ring, bool used) : m_used(used && !ring.empty())
    {
        if (!m_used)
            return;
        m_left = m_right = ring.front().x;
        m_bottom = m_top = ring.front().y;
        for (const Vertex& v : ring)
        {
            m_left = std::min(m_left, v.x);
            m_right = std::max(m_right, v.x);
            m_bottom = std::min(m_bottom, v.y);
            m_top = std::max(m_top, v.y);
        }
        m_columns = m_rows = std::max(1, int(std::sqrt(double(ring.size()) / 4.0)));
        m_cells.resize(size_t(m_columns) * size_t(m_rows));
        for (size_t k = 0; k < ring.size(); ++k)
            m_cells[size_t(row(ring[k].y) * m_columns + column(ring[k].x))].push_back(int(k));
    }

    bool isUsed() const { return m_used; }

    // Whether test holds for a vertex in a cell that the triangle's box reaches.
    template <typename Test> bool anyIn(const Vertex& a, const Vertex& b, const Vertex& c, const Test& test) const
    {
        const int c0 = column(std::min({a.x, b.x, c.x}));
        const int c1 = column(std::max({a.x, b.x, c.x}));
        const int r0 = row(std::min({a.y, b.y, c.y}));
        const int r1 = row(std::max({a.y, b.y, c.y}));
        for (int r = r0; r <= r1; ++r)
            for (int col = c0; col <= c1; ++col)
                for (int j : m_cells[size_t(r * m_columns + col)])
                    if (test(j))
                        return true;
        return false;
    }

  private:
    int column(double x) const { return cell(x, m_left, m_right, m_columns); }
    int row(double y) const { return cell(y, m_bottom, m_top, m_rows); }
    static int cell(double value, double low, double high, int count)
    {
        if (!(high > low))
            return 0;
        const int k = int((value - low) / (high - low) * count);
        return std::clamp(k, 0, count - 1);
    }

    bool m_used;
    double m_left = 0.0, m_right = 0.0, m_bottom = 0.0, m_top = 0.0;
    int m_columns = 1, m_rows = 1;
    std::vector<std::vector<int>> m_cells;
};

// Ear clipping of a (weakly) simple counter-clockwise ring.
std::vector<int> clipEars(const std::vector<Vertex>& ring)
{
    const int n = int(ring.size());
    std::vector<int> triangles;
    if (n < 3)
        return triangles;
    triangles.reserve(size_t(n - 2) * 3);
    std::vector<int> prev(static_cast<size_t>(n)), next(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
    {
        prev[size_t(i)] = (i + n - 1) % n;
        next[size_t(i)] = (i + 1) % n;
    }
    std::vector<int> turn(
        static_cast<size_t>(n)); // orientation at each vertex: 1 convex, 0 straight, -1 reflex
    // The straight vertices still in the ring, by position: the ring only loses vertices, so from a
    // vertex on, ring order is index order (wrapping round).
    std::set<int> straight;
    const auto updateTurn = [&](int i) {
        turn[size_t(i)] =
            orient(ring[size_t(prev[size_t(i)])], ring[size_t(i)], ring[size_t(next[size_t(i)])]);
        if (turn[size_t(i)] == 0)
            straight.insert(i);
        else
            straight.erase(i);
    };
    // The first straight vertex from the cursor on in ring order for which test holds, or -1.
    const auto firstStraight = [&](int cursor, const auto& test)
    {
        auto it = straight.lower_bound(cursor);
        for (size_t k = 0; k < straight.size(); ++k, ++it)
        {
            if (it == straight.end())
                it = straight.begin();
            if (test(*it))
                return *it;
        }
        return -1;
    };
    for (int i = 0; i < n; ++i)
        updateTurn(i);

    // Large rings (a face with many holes) look for vertices in a triangle through a grid of the
    // vertices instead of walking the whole ring for every candidate ear; clipped vertices stay in
    // their cells and are passed over.
    std::vector<char> clipped(static_cast<size_t>(n), 0);
    VertexGrid grid(ring, n > 64);

    // No vertex of the ring that is not convex lies in the triangle at i (on its sides counts unless
    // strictInterior); vertices placed on one of the triangle's corners do not count.
    const auto isEar = [&](int i, bool strictInterior)
    {
        if (turn[size_t(i)] <= 0)
            return false;
        const int ia = prev[size_t(i)];
        const int ic = next[size_t(i)];
        const Vertex& a = ring[size_t(ia)];
        const Vertex& b = ring[size_t(i)];
        const Vertex& c = ring[size_t(ic)];
        const auto inside = [&](int j)
        {
            if (turn[size_t(j)] > 0)
                return false;
            const Vertex& p = ring[size_t(j)];
            if (samePlace(p, a) || samePlace(p, b) || samePlace(p, c))
                return false;
            const int o1 = orient(a, b, p);
            const int o2 = orient(b, c, p);
            const int o3 = orient(c, a, p);
            return strictInterior ? (o1 > 0 && o2 > 0 && o3 > 0) : (o1 >= 0 && o2 >= 0 && o3 >= 0);
        };
        if (grid.isUsed())
            return !grid.anyIn(a, b, c,
                               [&](int j) { return !clipped[size_t(j)] && j != ia && j != i && j != ic && inside(j); });
        for (int j = next[size_t(ic)]; j != ia; j = next[size_t(j)])
            if (inside(j))
                return false;
        return true;
    };

    // A collinear vertex that does not lie between its neighbours, or repeats one of them.
    const auto isSpike = [&](int i)
    {
        const Vertex& a = ring[size_t(prev[size_t(i)])];
        const Vertex& b = ring[size_t(i)];
        const Vertex& c = ring[size_t(next[size_t(i)])];
        if (samePlace(a, b) || samePlace(b, c))
            return true;
        return (a.x - b.x) * (c.x - b.x) + (a.y - b.y) * (c.y - b.y) > 0.0;
    };

    int remaining = n;
    int cursor = 0;
    while (remaining > 3)
    {
        // Pass 0: the tip of a spike or a repeated point, cut off as a zero-area triangle (an ear next to
        // a spike could otherwise span outside the polygon); pass 1: proper ears; pass 2: ears with a
        // vertex on a side; pass 3: a straight vertex, again a zero-area triangle.
        int ear = firstStraight(cursor, isSpike);
        for (int pass = 1; pass < 3 && ear < 0; ++pass)
        {
            int i = cursor;
            for (int count = 0; count < remaining; ++count, i = next[size_t(i)])
            {
                if (isEar(i, pass == 2))
                {
                    ear = i;
                    break;
                }
            }
        }
        if (ear < 0)
            ear = firstStraight(cursor, [](int) { return true; });
        if (ear < 0)
            return {};
        const int a = prev[size_t(ear)];
        const int c = next[size_t(ear)];
        triangles.push_back(ring[size_t(a)].index);
        triangles.push_back(ring[size_t(ear)].index);
        triangles.push_back(ring[size_t(c)].index);
        next[size_t(a)] = c;
        prev[size_t(c)] = a;
        clipped[size_t(ear)] = 1;
        straight.erase(ear);
        --remaining;
        updateTurn(a);
        updateTurn(c);
        cursor = c;
    }
    const int a = cursor;
    const int b = next[size_t(a)];
    const int c = next[size_t(b)];
    if (orient(ring[size_t(a)], ring[size_t(b)], ring[size_t(c)]) < 0)
        return {};
    triangles.push_back(ring[size_t(a)].index);
    triangles.push_back(ring[size_t(b)].index);
    triangles.push_back(ring[size_t(c)].index);
    return triangles;
}

std::vector<Vertex> makeRing(const std::vector<Ogre::Vector2>& positions, const std::vector<int>& indices,
                             bool& ok)
{
    std::vector<Vertex> ring;
    ring.reserve(indices.size());
    for (int index : indices)
    {
        if (index < 0 || size_t(index) >= positions.size() || !std::isfinite(positions[size_t(index)].x) ||
            !std::isfinite(positions[size_t(index)].y))
        {
            ok = false;
            return {};
        }
        ring.push_back(Vertex{positions[size_t(index)].x, positions[size_t(index)].y, index});
    }
    return ring;
}
} // namespace

int Triangulator::orientation(double ax, double ay, double bx, double by, double cx, double cy)
{
    const double left = (ax - cx) * (by - cy);
    const double right = (ay - cy) * (bx - cx);
    const double det = left - right;
    // Shewchuk's first error bound: beyond it the sign of the floating-point result is certain.
    const double bound = 3.3306690738754716e-16 * (std::fabs(left) + std::fabs(right));
    if (det > bound)
        return 1;
    if (-det > bound)
        return -1;
    return exactOrientation(ax, ay, bx, by, cx, cy);
}

int Triangulator::orientation(const Ogre::Vector2& a, const Ogre::Vector2& b, const Ogre::Vector2& c)
{
    return orientation(a.x, a.y, b.x, b.y, c.x, c.y);
}

std::vector<int> Triangulator::triangulate(const std::vector<Ogre::Vector2>& points)
{
    std::vector<int> outer(points.size());
    for (size_t i = 0; i < points.size(); ++i)
        outer[i] = int(i);
    return triangulate(points, outer, {});
}

std::vector<int> Triangulator::triangulate(const std::vector<Ogre::Vector2>& positions,
                                           const std::vector<int>& outer,
                                           const std::vector<std::vector<int>>& inners)
{
    bool ok = true;
    std::vector<Vertex> ring = makeRing(positions, outer, ok);
    if (!ok || ring.size() < 3)
        return {};
    std::vector<std::vector<Vertex>> holes;
    holes.reserve(inners.size());
    for (const auto& inner : inners)
    {
        holes.push_back(makeRing(positions, inner, ok));
        if (!ok || holes.back().size() < 3)
            return {};
    }
    // Rightmost holes first, so that bridges tend to stay short and apart.
    std::vector<size_t> order(holes.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    const auto maxX = [](const std::vector<Vertex>& h)
    {
        double x = -std::numeric_limits<double>::infinity();
        for (const Vertex& v : h)
            x = std::max(x, v.x);
        return x;
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return maxX(holes[a]) > maxX(holes[b]); });
    for (size_t k = 0; k < order.size(); ++k)
    {
        std::vector<const std::vector<Vertex>*> others;
        for (size_t j = k + 1; j < order.size(); ++j)
            others.push_back(&holes[order[j]]);
        if (!bridgeHole(ring, holes[order[k]], others))
            return {};
    }
    return clipEars(ring);
}
