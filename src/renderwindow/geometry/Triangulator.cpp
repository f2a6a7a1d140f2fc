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

// The outer polygon and its inner polygons as linked vertices, joined into one ring by two-way bridges.
// Each inner polygon is bridged from its rightmost vertex to the nearest ring vertex that sees it.
// Ring vertices and all sides (outer, inner and the bridges made so far) are kept in a uniform grid,
// so that a bridge is found among nearby vertices and checked against nearby sides only: joining h
// inner polygons costs in proportion to the vertices, not to h times the vertices.
class BridgedRing
{
  public:
    BridgedRing(const std::vector<Vertex>& outer, const std::vector<std::vector<Vertex>>& holes)
    {
        size_t total = outer.size();
        for (const auto& hole : holes)
            total += hole.size();
        m_nodes.reserve(total + 2 * holes.size());
        m_next.reserve(total + 2 * holes.size());
        m_prev.reserve(total + 2 * holes.size());
        appendCycle(outer);
        m_holeStarts.reserve(holes.size());
        for (const auto& hole : holes)
        {
            m_holeStarts.push_back(int(m_nodes.size()));
            appendCycle(hole);
        }

        m_left = m_right = m_nodes.front().x;
        m_bottom = m_top = m_nodes.front().y;
        for (const Vertex& v : m_nodes)
        {
            m_left = std::min(m_left, v.x);
            m_right = std::max(m_right, v.x);
            m_bottom = std::min(m_bottom, v.y);
            m_top = std::max(m_top, v.y);
        }
        // Square cells, about four vertices a cell.
        const double width = m_right - m_left;
        const double height = m_top - m_bottom;
        const double cells = std::max(1.0, double(total) / 4.0);
        double size = std::sqrt(std::max(width, 0.0) * std::max(height, 0.0) / cells);
        if (!(size > 0.0))
            size = std::max(width, height) / cells;
        if (!(size > 0.0) || !std::isfinite(size))
            size = 1.0;
        m_cellSize = size;
        m_columns = std::clamp(int(width / size) + 1, 1, 4096);
        m_rows = std::clamp(int(height / size) + 1, 1, 4096);
        m_vertexCells.resize(size_t(m_columns) * size_t(m_rows));
        m_sideCells.resize(m_vertexCells.size());

        for (size_t i = 0; i < outer.size(); ++i)
            addRingVertex(int(i));
        for (size_t i = 0; i < total; ++i)
            addSide(int(i), m_next[i]);
    }

    // Bridges inner polygon k into the ring; false when no ring vertex sees it.
    bool bridge(size_t k)
    {
        const int start = m_holeStarts[k];
        int m = start;
        for (int i = m_next[size_t(start)]; i != start; i = m_next[size_t(i)])
        {
            const Vertex& v = m_nodes[size_t(i)];
            const Vertex& best = m_nodes[size_t(m)];
            if (v.x > best.x || (v.x == best.x && v.y > best.y))
                m = i;
        }
        const Vertex M = m_nodes[size_t(m)];
        const Vertex holePrev = m_nodes[size_t(m_prev[size_t(m)])];
        const Vertex holeNext = m_nodes[size_t(m_next[size_t(m)])];

        // Ring vertices nearest first: cells are taken in square rings round M's cell, and a vertex is
        // tried once no vertex of a cell still to come can be nearer.
        const int mc = column(M.x);
        const int mr = row(M.y);
        const int reach = std::max({mc, m_columns - 1 - mc, mr, m_rows - 1 - mr});
        const auto farther = [](const std::pair<double, int>& a, const std::pair<double, int>& b) { return b < a; };
        std::vector<std::pair<double, int>> heap;
        for (int r = 0; r <= reach; ++r)
        {
            forCellsAtRing(mc, mr, r,
                           [&](size_t cell)
                           {
                               for (int j : m_vertexCells[cell])
                               {
                                   const double dx = m_nodes[size_t(j)].x - M.x;
                                   const double dy = m_nodes[size_t(j)].y - M.y;
                                   heap.emplace_back(dx * dx + dy * dy, j);
                                   std::push_heap(heap.begin(), heap.end(), farther);
                               }
                           });
            // Everything outside the cells taken so far lies at least this far from M.
            double clear = std::numeric_limits<double>::infinity();
            if (r < reach)
            {
                clear = std::min({M.x - (m_left + (mc - r) * m_cellSize), m_left + (mc + r + 1) * m_cellSize - M.x,
                                  M.y - (m_bottom + (mr - r) * m_cellSize),
                                  m_bottom + (mr + r + 1) * m_cellSize - M.y});
                clear = std::max(clear, 0.0);
            }
            while (!heap.empty() && heap.front().first <= clear * clear)
            {
                std::pop_heap(heap.begin(), heap.end(), farther);
                const int v = heap.back().second;
                heap.pop_back();
                if (trySee(m, M, holePrev, holeNext, v))
                    return true;
            }
        }
        return false;
    }

    // The joined ring from the outer polygon's first vertex on.
    std::vector<Vertex> ring() const
    {
        std::vector<Vertex> result;
        result.reserve(m_nodes.size());
        int i = 0;
        do
        {
            result.push_back(m_nodes[size_t(i)]);
            i = m_next[size_t(i)];
        } while (i != 0 && result.size() <= m_nodes.size());
        return result;
    }

  private:
    struct Side
    {
        Vertex a, b;
    };

    void appendCycle(const std::vector<Vertex>& cycle)
    {
        const int first = int(m_nodes.size());
        const int n = int(cycle.size());
        for (int i = 0; i < n; ++i)
        {
            m_nodes.push_back(cycle[size_t(i)]);
            m_next.push_back(first + (i + 1) % n);
            m_prev.push_back(first + (i + n - 1) % n);
        }
    }

    int column(double x) const { return std::clamp(int((x - m_left) / m_cellSize), 0, m_columns - 1); }
    int row(double y) const { return std::clamp(int((y - m_bottom) / m_cellSize), 0, m_rows - 1); }

    template <typename Visit> void forCellsAtRing(int mc, int mr, int r, const Visit& visit) const
    {
        const auto at = [&](int c, int rw)
        {
            if (c >= 0 && c < m_columns && rw >= 0 && rw < m_rows)
                visit(size_t(rw) * size_t(m_columns) + size_t(c));
        };
        if (r == 0)
        {
            at(mc, mr);
            return;
        }
        for (int c = mc - r; c <= mc + r; ++c)
        {
            at(c, mr - r);
            at(c, mr + r);
        }
        for (int rw = mr - r + 1; rw <= mr + r - 1; ++rw)
        {
            at(mc - r, rw);
            at(mc + r, rw);
        }
    }

    template <typename Visit>
    void forCellsInBox(double left, double bottom, double right, double top, const Visit& visit) const
    {
        const int c0 = column(left), c1 = column(right), r0 = row(bottom), r1 = row(top);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                visit(size_t(r) * size_t(m_columns) + size_t(c));
    }

    void addRingVertex(int i)
    {
        m_vertexCells[size_t(row(m_nodes[size_t(i)].y)) * size_t(m_columns) + size_t(column(m_nodes[size_t(i)].x))]
            .push_back(i);
    }

    void addSide(int from, int to)
    {
        const int id = int(m_sides.size());
        const Vertex& a = m_nodes[size_t(from)];
        const Vertex& b = m_nodes[size_t(to)];
        m_sides.push_back({a, b});
        m_sideStamps.push_back(0);
        forCellsInBox(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y),
                      [&](size_t cell) { m_sideCells[cell].push_back(id); });
    }

    // Whether a side other than those ending at a or b shares a point with the segment a-b.
    bool blocked(const Vertex& a, const Vertex& b)
    {
        const double left = std::min(a.x, b.x);
        const double right = std::max(a.x, b.x);
        const double bottom = std::min(a.y, b.y);
        const double top = std::max(a.y, b.y);
        const unsigned stamp = ++m_stamp;
        bool hit = false;
        forCellsInBox(left, bottom, right, top,
                      [&](size_t cell)
                      {
                          if (hit)
                              return;
                          for (int id : m_sideCells[cell])
                          {
                              if (m_sideStamps[size_t(id)] == stamp)
                                  continue;
                              m_sideStamps[size_t(id)] = stamp;
                              const Vertex& c = m_sides[size_t(id)].a;
                              const Vertex& d = m_sides[size_t(id)].b;
                              // Segments whose boxes are apart share no point.
                              if ((c.x < left && d.x < left) || (c.x > right && d.x > right) ||
                                  (c.y < bottom && d.y < bottom) || (c.y > top && d.y > top))
                                  continue;
                              if (samePlace(c, a) || samePlace(c, b) || samePlace(d, a) || samePlace(d, b))
                                  continue;
                              if (segmentsTouch(a, b, c, d))
                              {
                                  hit = true;
                                  return;
                              }
                          }
                      });
        return hit;
    }

    // Joins the inner polygon at m to ring vertex v when the bridge m-v lies inside both corners and
    // crosses no side.
    bool trySee(int m, const Vertex& M, const Vertex& holePrev, const Vertex& holeNext, int v)
    {
        const Vertex V = m_nodes[size_t(v)];
        if (samePlace(V, M))
            return false;
        const Vertex& prev = m_nodes[size_t(m_prev[size_t(v)])];
        const Vertex& next = m_nodes[size_t(m_next[size_t(v)])];
        if (!insideCone(prev, V, next, M) || !insideCone(holePrev, M, holeNext, V))
            return false;
        if (blocked(M, V))
            return false;

        // ... v, m, (the inner polygon round to m again) m', v', (the ring on) ...
        const int mCopy = int(m_nodes.size());
        const int vCopy = mCopy + 1;
        m_nodes.push_back(M);
        m_nodes.push_back(V);
        m_next.resize(m_nodes.size());
        m_prev.resize(m_nodes.size());
        const int vNext = m_next[size_t(v)];
        const int mPrev = m_prev[size_t(m)];
        m_next[size_t(v)] = m;
        m_prev[size_t(m)] = v;
        m_next[size_t(mPrev)] = mCopy;
        m_prev[size_t(mCopy)] = mPrev;
        m_next[size_t(mCopy)] = vCopy;
        m_prev[size_t(vCopy)] = mCopy;
        m_next[size_t(vCopy)] = vNext;
        m_prev[size_t(vNext)] = vCopy;

        addRingVertex(m);
        for (int i = m_next[size_t(m)]; i != vCopy; i = m_next[size_t(i)])
            addRingVertex(i);
        addRingVertex(vCopy);
        addSide(m, v);
        return true;
    }

    std::vector<Vertex> m_nodes;
    std::vector<int> m_next, m_prev;
    std::vector<int> m_holeStarts;
    double m_left = 0.0, m_right = 0.0, m_bottom = 0.0, m_top = 0.0, m_cellSize = 1.0;
    int m_columns = 1, m_rows = 1;
    std::vector<std::vector<int>> m_vertexCells; // ring vertices
    std::vector<std::vector<int>> m_sideCells;   // every side and bridge whose box reaches the cell
    std::vector<Side> m_sides;
    std::vector<unsigned> m_sideStamps;
    unsigned m_stamp = 0;
};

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
    // Spikes: the straight vertices that do not lie between their neighbours or repeat one of them. A
    // vertex's state changes only with its neighbours, so both sets are kept as the ring loses vertices.
    std::set<int> straight;
    std::set<int> spikes;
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
    const auto updateTurn = [&](int i) {
        turn[size_t(i)] =
            orient(ring[size_t(prev[size_t(i)])], ring[size_t(i)], ring[size_t(next[size_t(i)])]);
        if (turn[size_t(i)] == 0)
        {
            straight.insert(i);
            if (isSpike(i))
                spikes.insert(i);
            else
                spikes.erase(i);
        }
        else
        {
            straight.erase(i);
            spikes.erase(i);
        }
    };
    // The first vertex of the set from the cursor on in ring order, or -1.
    const auto firstFrom = [](const std::set<int>& set, int cursor)
    {
        if (set.empty())
            return -1;
        auto it = set.lower_bound(cursor);
        return it == set.end() ? *set.begin() : *it;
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

    int remaining = n;
    int cursor = 0;
    while (remaining > 3)
    {
        // Pass 0: the tip of a spike or a repeated point, cut off as a zero-area triangle (an ear next to
        // a spike could otherwise span outside the polygon); pass 1: proper ears; pass 2: ears with a
        // vertex on a side; pass 3: a straight vertex, again a zero-area triangle.
        int ear = firstFrom(spikes, cursor);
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
            ear = firstFrom(straight, cursor);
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
        spikes.erase(ear);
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
    if (holes.empty())
        return clipEars(ring);
    BridgedRing joined(ring, holes);
    for (size_t k : order)
        if (!joined.bridge(k))
            return {};
    return clipEars(joined.ring());
}
