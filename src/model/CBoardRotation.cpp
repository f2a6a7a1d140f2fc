// Turns of a board about the height axis (a quarter, a half, three quarters; in its parent or in
// place) and its mirror across an axis of the parent: position, orientation, outline, edges with
// their attributes, surfaces with their holes, and the slanting data.
#include "model/CBoard.h"

#include "codes/GrainDirection.h"
#include "dataaccess/RotationAngles.h"
#include "model/BoardHoleFaceView.h"
#include "model/CContouring.h"
#include "model/CControlPoint.h"
#include "model/CEdge.h"
#include "model/CHole.h"
#include "model/CJoinery.h"
#include "model/CSlantingData.h"
#include "model/CSurface.h"
#include "model/CSurfacing.h"
#include "model/ContainerSupport.h"

#include <cmath>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace
{
// Re-expresses a board after a turn or mirror: rotate maps an angle code to a quarter count for
// turn, while mirror works from an axis number. Both change the shared dimensions, outline points,
// edges, surfaces and slanting data in numbered steps, and later steps read what earlier ones
// stored, so the order matters. When the outline is reflected, the edges are re-paired around edge
// 0 and their profiles, joinery and holes change places. Holes that change edge or surface are
// replaced by copies without a database id, while the stored originals stay behind for deletion at
// the next save.
enum class Turn
{
    // The values equal the number of quarter turns, because turn casts its integer argument
    // straight to this type.
    Quarter = 1,
    Half = 2,
    ThreeQuarters = 3
};

using PointMap = std::function<void(double& x, double& y)>;

// Moves every point and its set handles by the map; a reflection also exchanges the roles of the
// two handles (the outline's direction reverses).
void transformOutline(const std::vector<CControlPoint*>& points, const PointMap& map, bool reflection)
{
    for (CControlPoint* p : points)
    {
        double x = p->getX(), y = p->getY();
        double t1x = p->getTangent1X(), t1y = p->getTangent1Y();
        double t2x = p->getTangent2X(), t2y = p->getTangent2Y();
        // Both flags are read before anything is written, since a reflection stores each one on
        // the other handle. Handles are mapped as points in the outline's own coordinates, not as
        // offsets from p, so the same map serves them unchanged.
        const bool has1 = p->hasTangent1(), has2 = p->hasTangent2();
        map(x, y);
        if (has1)
            map(t1x, t1y);
        if (has2)
            map(t2x, t2y);
        p->setX(x);
        p->setY(y);
        // A reflected outline is walked backwards, so the handle that led into a point now leads
        // out of it. The flags must travel with the coordinates, or a point with a single handle
        // would end up with that handle on the wrong side.
        if (reflection)
        {
            std::swap(t1x, t2x);
            std::swap(t1y, t2y);
            p->setHasTangent1(has2);
            p->setHasTangent2(has1);
        }
        p->setTangent1X(t1x);
        p->setTangent1Y(t1y);
        p->setTangent2X(t2x);
        p->setTangent2Y(t2y);
    }
}

// Swaps the partners of a pair: 0 and 1 change places, as do 2 and 3. The value -1 is kept apart,
// because the odd branch would otherwise turn it into -2.
int exchangedSlot(int value)
{
    if (value == -1)
        return -1;
    return (value % 2 != 0) ? value - 1 : value + 1;
}

// Moves the holes out of the collection: stored ones stay in its removed map so that the next save
// deletes their rows.
std::vector<CHole*> detachHoles(EntityCollection<IHole>& holes)
{
    std::vector<CHole*> result;
    // Keys are gathered first because removing entries while iterating over the same collection
    // would disturb the loop. Every entry is removed, but only those that are CHole objects are
    // returned.
    std::vector<int> keys;
    for (const auto& entry : holes.items())
    {
        keys.push_back(entry.first);
        if (auto* hole = dynamic_cast<CHole*>(entry.second))
            result.push_back(hole);
    }
    for (const int key : keys)
        holes.remove(key);
    return result;
}

// A copy of the hole, without database id, passed through the face view from one face to another.
CHole* passThroughFaceView(const CBoard& board, const CHole& hole, bool onEdge, int fromFace, int toFace)
{
    // The caller receives the copy and must hand it to a collection; the source hole stays
    // untouched. A null result means that the clone is not a CHole, and callers then leave that
    // hole out.
    auto* copy = dynamic_cast<CHole*>(hole.cloneShallow());
    if (!copy)
        return nullptr;
    const holefaceview::FaceView view = holefaceview::toFaceView(board, hole, onEdge, fromFace);
    // The third coordinate comes from the hole itself, as the face view supplies only x and y for
    // the position.
    double position[3] = {view.x, view.y, hole.getPosition()[2]};
    double size[3] = {view.w, view.h, view.depth};
    holefaceview::toStoredValues(board, position, size, toFace, onEdge, hole.isRound());
    copy->setPosition(position);
    if (!hole.isRound())
        copy->setSize(size);
    copy->setAuxiliaryIndex(exchangedSlot(hole.getAuxiliaryIndex()));
    return copy;
}

// The copies of an edge's holes, each passed through the face view on that edge.
std::vector<CHole*> rebuiltEdgeHoles(const CBoard& board, CEdge& edge)
{
    // The same index serves as source and target face: the hole is rewritten for its present edge
    // first, and the exchange then files the copy under the partner edge.
    const int index = board.getEdgeIndex(&edge);
    std::vector<CHole*> copies;
    for (const auto& entry : edge.getHoleCollection().items())
        if (auto* hole = dynamic_cast<CHole*>(entry.second))
            if (CHole* copy = passThroughFaceView(board, *hole, true, index, index))
                copies.push_back(copy);
    return copies;
}

void addEdgeHoles(CEdge& edge, const std::vector<CHole*>& holes)
{
    for (CHole* hole : holes)
    {
        // The surface id is set after the hole has been added, so that 0 is the value that
        // remains.
        edge.add(hole, -1);
        hole->setSurfaceId(0);
    }
}

void addSurfaceHoles(CSurface& surface, const std::vector<CHole*>& holes)
{
    for (CHole* hole : holes)
    {
        // The hole refers to its surface by collection key, so a hole that changes surface needs
        // the key of the new one.
        surface.add(hole, -1);
        hole->setSurfaceId(surface.getCollectionKey());
    }
}

// Edge a takes edge b's profile, joinery and holes and the other way round.
void exchangeEdgeAttributes(const CBoard& board, CEdge& a, CEdge& b)
{
    // Both sets of copies are built while each edge still has its own holes. Detaching comes next,
    // and adding last, so neither edge picks up its own copies or has the new ones removed again.
    std::vector<CHole*> holesA = rebuiltEdgeHoles(board, a);
    std::vector<CHole*> holesB = rebuiltEdgeHoles(board, b);
    // A hole with no database id has no row to delete, so it is freed here. Stored holes must
    // survive, because the removed map still refers to them until the save.
    for (CHole* h : detachHoles(a.getHoleCollection()))
        if (h->getDatabaseId() <= 0)
            delete h;
    for (CHole* h : detachHoles(b.getHoleCollection()))
        if (h->getDatabaseId() <= 0)
            delete h;
    addEdgeHoles(a, holesB);
    addEdgeHoles(b, holesA);

    // Both profiles are fetched before either is set; otherwise the second edge would get back
    // what the first had just received. The joinery below follows the same pattern.
    CContouring* contouringA = a.getContouring(true);
    CContouring* contouringB = b.getContouring(true);
    a.setContouring(contouringB);
    b.setContouring(contouringA);
    CJoinery* joineryA = a.getJoinery(true);
    CJoinery* joineryB = b.getJoinery(true);
    a.setJoinery(joineryB);
    b.setJoinery(joineryA);
}
} // namespace

void CBoard::rotate(int angleCode, bool inPlace)
{
    // A left turn counts as one quarter and a right turn as three. Any other code leaves the board
    // unchanged.
    switch (angleCode)
    {
    case raLeft90:
        rotateQuarterTurn(inPlace);
        break;
    case ra180:
        rotateHalfTurn(inPlace);
        break;
    case raRight90:
        rotateThreeQuarterTurn(inPlace);
        break;
    default:
        break;
    }
}

void CBoard::rotateQuarterTurn(bool inPlace)
{
    turn(1, inPlace);
}

void CBoard::rotateHalfTurn(bool inPlace)
{
    turn(2, inPlace);
}

void CBoard::rotateThreeQuarterTurn(bool inPlace)
{
    turn(3, inPlace);
}

// Makes each stored edge index equal to the edge's place in the order. The pairing of edge i with
// edge n - i relies on this order.
void CBoard::renumberEdges()
{
    const int count = CEdgeMixinCollection::getCount();
    for (int i = 0; i < count; ++i)
        if (CEdge* edge = CEdgeMixinCollection::getEdgeInOrder(i))
            edge->setEdgeIndex(i);
}

// Restores a closed, consistently directed edge chain after a reflection. Edge 0 keeps its place
// and is reversed, and edges i and n - i take over each other's points, also reversed. With points
// P0 to P3, the edges P0P1, P1P2, P2P3, P3P0 become P1P0, P0P3, P3P2, P2P1. The edge objects keep
// their indices, so an edge now lies where its partner was, and the attributes must be exchanged
// too, here or by the caller.
void CBoard::reverseEdgePairs(bool exchangeAttributes, const std::function<void(CEdge&)>& mirrorEdge)
{
    renumberEdges();
    const int n = CEdgeMixinCollection::getCount();
    if (n == 0)
        return;
    if (CEdge* first = CEdgeMixinCollection::getEdgeInOrder(0))
    {
        CControlPoint* start = first->getStartPoint();
        first->setStartPoint(first->getEndPoint());
        first->setEndPoint(start);
    }
    // For n = 4 the pairs are (1,3) and (2,2); for n = 5 they are (1,4) and (2,3). With a single
    // edge the loop does not run.
    const int last = n / 2; // ceil((n - 1) / 2)
    struct Pair
    {
        CEdge* a;
        CEdge* b;
    };
    std::vector<Pair> pairs;
    for (int i = 1; i <= last; ++i)
    {
        CEdge* a = CEdgeMixinCollection::getEdgeInOrder(i);
        CEdge* b = CEdgeMixinCollection::getEdgeInOrder(n - i);
        if (!a || !b)
            continue;
        pairs.push_back({a, b});
        // With an even count the middle edge is its own partner. It is only reversed, since the
        // general exchange below assumes two distinct edges.
        if (a == b)
        {
            CControlPoint* start = a->getStartPoint();
            a->setStartPoint(a->getEndPoint());
            a->setEndPoint(start);
            continue;
        }
        // The points of a are saved because a is overwritten before b takes them over.
        CControlPoint* aStart = a->getStartPoint();
        CControlPoint* aEnd = a->getEndPoint();
        a->setStartPoint(b->getEndPoint());
        a->setEndPoint(b->getStartPoint());
        b->setStartPoint(aEnd);
        b->setEndPoint(aStart);
    }
    if (!exchangeAttributes)
        return;
    if (mirrorEdge)
        if (CEdge* first = CEdgeMixinCollection::getEdgeInOrder(0))
            mirrorEdge(*first);
    // Attributes are exchanged only after all end points are in place. mirrorEdge then runs once
    // per edge, including a middle edge paired with itself.
    for (const Pair& pair : pairs)
    {
        if (pair.a != pair.b)
            exchangeEdgeAttributes(*this, *pair.a, *pair.b);
        if (mirrorEdge)
        {
            mirrorEdge(*pair.a);
            if (pair.a != pair.b)
                mirrorEdge(*pair.b);
        }
    }
}

// Gives each of the two surfaces the other's holes and surfacing. Holes are rebuilt through the
// face view for the opposite face, and turnHole, when given, then rotates position and size within
// that face. An empty turnHole means that changing faces is enough.
void CBoard::exchangeSurfaces(const std::function<void(double p[3], double s[3], bool round)>& turnHole)
{
    CSurface* surfaces[2] = {CSurfaceMixinCollection::getAt(0, nullptr),
                             CSurfaceMixinCollection::getAt(1, nullptr)};
    // The exchange needs both surfaces; if either is missing, nothing is changed.
    if (!surfaces[0] || !surfaces[1])
        return;
    // rebuilt[f] holds copies of the holes that came from surface f, already expressed for the
    // other face. That is why the lists are added crosswise below.
    std::vector<CHole*> rebuilt[2];
    for (int f = 0; f < 2; ++f)
        for (const auto& entry : surfaces[f]->getHoleCollection().items())
            if (auto* hole = dynamic_cast<CHole*>(entry.second))
                if (CHole* copy = passThroughFaceView(*this, *hole, false, f, f == 0 ? 1 : 0))
                {
                    if (turnHole)
                    {
                        double p[3] = {copy->getPosition()[0], copy->getPosition()[1],
                                       copy->getPosition()[2]};
                        double s[3] = {copy->getSize()[0], copy->getSize()[1], copy->getSize()[2]};
                        turnHole(p, s, copy->isRound());
                        copy->setPosition(p);
                        copy->setSize(s);
                    }
                    rebuilt[f].push_back(copy);
                }
    for (int f = 0; f < 2; ++f)
        for (CHole* h : detachHoles(surfaces[f]->getHoleCollection()))
            if (h->getDatabaseId() <= 0)
                delete h;
    addSurfaceHoles(*surfaces[0], rebuilt[1]);
    addSurfaceHoles(*surfaces[1], rebuilt[0]);

    const CSurfacing* s0 = surfaces[0]->getSurfacing();
    const CSurfacing* s1 = surfaces[1]->getSurfacing();
    // Both surfacings are cloned before either surface is written, so the second assignment still
    // sees the original of the first. A surface without surfacing passes null to its counterpart.
    auto* copy0 = s0 ? dynamic_cast<CSurfacing*>(s0->cloneShallow()) : nullptr;
    auto* copy1 = s1 ? dynamic_cast<CSurfacing*>(s1->cloneShallow()) : nullptr;
    surfaces[0]->setSurfacing(copy1);
    surfaces[1]->setSurfacing(copy0);
}

// Carries out one, two or three quarter turns about axis 0. Axes 1 and 2 span the plane of the
// turn, and the thickness moves between them unless the board is horizontal. After step 3,
// thicknessAxis() gives the new direction, so the choices in steps 4 to 6 depend on the board as
// turned.
void CBoard::turn(int quarters, bool inPlace)
{
    const Turn kind = static_cast<Turn>(quarters);
    double l[3], d[3];
    getLocationAndDimensions(l, d);

    // Step 1: position.
    double nl[3] = {l[0], l[1], l[2]};
    if (!inPlace)
    {
        // Without container dimensions both extents are 0, and the formulas below then give
        // positions measured from 0.
        const double* parent = containersupport::containerDimensions(getParent());
        const double P1 = parent ? parent[1] : 0.0;
        const double P2 = parent ? parent[2] : 0.0;
        switch (kind)
        {
        case Turn::Quarter:
            // The far side of the board becomes its near side, so its own extent is subtracted as
            // well. With P1 = 1000, l = (.., 100, 50) and d = (.., 600, 19), the new position is
            // 1000 - 50 - 19 = 931 on axis 1 and 100 on axis 2.
            nl[1] = P1 - l[2] - d[2];
            nl[2] = l[1];
            break;
        case Turn::Half:
            nl[1] = P1 - l[1] - d[1];
            nl[2] = P2 - l[2] - d[2];
            break;
        case Turn::ThreeQuarters:
            nl[1] = l[2];
            nl[2] = P2 - l[1] - d[1];
            break;
        }
    }
    else
    {
        // An in-place turn pivots on a square at one end of the board, whose side m is the smaller
        // of the two extents. The overhangs a and b are what extends beyond that square, and at
        // least one of them is 0. For 600 by 19, m = 19, a = 581 and b = 0.
        const double m = std::min(d[1], d[2]);
        // The quarter count tells at which end the pivot square lies, which the dimensions alone
        // cannot show. The double modulo keeps it within 0 to 3 even for a negative count.
        const int q = ((m_quarterTurns % 4) + 4) % 4;
        const double a = d[1] - m, b = d[2] - m;
        switch (kind)
        {
        case Turn::Quarter:
            // For a 600 by 19 board starting at q = 0, four successive quarter turns shift the
            // position by nothing, by -581 on axis 1, by +581 on axis 1 and -581 on axis 2, and by
            // +581 on axis 2. The shifts cancel, so the board returns to its starting place.
            if (q == 0)
                nl[1] -= b;
            else if (q == 1)
            {
                nl[1] -= d[2] - d[1];
                nl[2] -= a;
            }
            else if (q == 2)
            {
                nl[1] += a;
                nl[2] += d[2] - d[1];
            }
            else
                nl[2] += b;
            break;
        case Turn::Half:
            nl[1] += (q == 1 || q == 2) ? a : -a;
            nl[2] += (q >= 2) ? b : -b;
            break;
        case Turn::ThreeQuarters:
            if (q == 0)
                nl[2] -= a;
            else if (q == 1)
                nl[1] += a;
            else if (q == 2)
            {
                nl[1] += d[1] - d[2];
                nl[2] += b;
            }
            else
            {
                nl[1] -= b;
                nl[2] += d[2] - d[1];
            }
            break;
        }
    }
    // Only the position changes here; dimensions and thickness direction are still those from
    // before the turn, as the next steps expect.
    resize(nl, d, kKeepThicknessDirection, 0.0, nullptr);
    // Updated after step 1, because the in-place shifts need the count from before this turn.
    // Turns in the parent are counted too.
    m_quarterTurns = (((m_quarterTurns + quarters) % 4) + 4) % 4;

    // Step 2: a slanted board turns its slanting data and is rebuilt from it.
    if (hasNonZeroSlant())
    {
        // This must come before the thickness direction changes, since turnSlantingData chooses
        // its case by the present direction. The outline is then rebuilt from the turned data, and
        // steps 3 to 6 are not run for a slanted board.
        turnSlantingData(quarters);
        updateSlantedOutline();
        // After a half turn the extents, thickness direction and grain are as before, so there is
        // nothing left to exchange.
        if (kind == Turn::Half)
            return;
        double dims[3];
        getLocationAndDimensions(nl, dims);
        std::swap(dims[1], dims[2]);
        const ThicknessAxis t = thicknessAxis();
        ThicknessAxis newT = t;
        BoardGrain g = grain();
        if (t == ThicknessAxis::Flat)
        {
            newT = ThicknessAxis::Vertical;
            if (g == BoardGrain::AlongWidth)
                g = BoardGrain::AlongDepth;
        }
        else if (t == ThicknessAxis::Vertical)
        {
            newT = ThicknessAxis::Flat;
            if (g == BoardGrain::AlongDepth)
                g = BoardGrain::AlongWidth;
        }
        else
            g = grain::acrossWidthAndDepth(g);
        m_grainDirection = kindValue(g);
        resize(nl, dims, kindValue(newT), 0.0, nullptr);
        return;
    }

    // Step 3: a quarter or three-quarter turn moves the thickness between depth and width.
    if (kind != Turn::Half)
    {
        double dims[3];
        getLocationAndDimensions(nl, dims);
        const ThicknessAxis t = thicknessAxis();
        const BoardGrain g = grain();
        if (t == ThicknessAxis::Flat)
        {
            // The slots are filled so that the outline keeps its old x and y extents until step 4
            // maps the points. A 2000 by 600 board, 19 thick, goes from {2000, 600, 19} to {600,
            // 19, 2000}, and the exchange that ends step 4 makes it {2000, 19, 600}.
            const double next[3] = {dims[1], dims[2], dims[0]};
            if (g == BoardGrain::AlongWidth)
                m_grainDirection = kindValue(BoardGrain::AlongDepth);
            resize(nl, next, kindValue(ThicknessAxis::Vertical), 0.0, nullptr);
        }
        else if (t == ThicknessAxis::Vertical)
        {
            // The opposite cycle to the one above: {2000, 19, 600} becomes {600, 2000, 19} here
            // and {2000, 600, 19} after step 4.
            const double next[3] = {dims[2], dims[0], dims[1]};
            if (g == BoardGrain::AlongDepth)
                m_grainDirection = kindValue(BoardGrain::AlongWidth);
            resize(nl, next, kindValue(ThicknessAxis::Flat), 0.0, nullptr);
        }
        else
            m_grainDirection = kindValue(grain::acrossWidthAndDepth(g));
    }

    // Step 4: the outline.
    const ThicknessAxis t = thicknessAxis();
    int X = 1, Y = 2;
    getOutlineAxes(thicknessAxis(), X, Y);
    // Taken before the exchange below, so these are the extents of the outline as it still stands.
    // The maps capture them by value.
    const double DX = m_dimensions[X], DY = m_dimensions[Y];
    bool reflection = false;
    PointMap map;
    switch (kind)
    {
    case Turn::Quarter:
        if (t == ThicknessAxis::Vertical)
        {
            // The board now shows its other face along the viewing axis, so the outline is
            // reflected, not just rotated. In every case below, reflection is set exactly when
            // step 6 exchanges the surfaces.
            reflection = true;
            map = [](double& x, double& y) { std::swap(x, y); };
        }
        else
            map = [DY](double& x, double& y)
            {
                // x must be computed before y is overwritten. With DY = 600, the point (100, 50)
                // moves to (550, 100).
                const double nx = DY - y;
                y = x;
                x = nx;
            };
        break;
    case Turn::Half:
        if (t == ThicknessAxis::Horizontal)
            map = [DX, DY](double& x, double& y)
            {
                x = DX - x;
                y = DY - y;
            };
        else if (t == ThicknessAxis::Vertical)
        {
            reflection = true;
            map = [DY](double&, double& y) { y = DY - y; };
        }
        else
        {
            reflection = true;
            map = [DX](double& x, double&) { x = DX - x; };
        }
        break;
    case Turn::ThreeQuarters:
        if (t == ThicknessAxis::Flat)
        {
            reflection = true;
            map = [](double& x, double& y) { std::swap(x, y); };
        }
        else
            map = [DX](double& x, double& y)
            {
                // The reverse rotation: with DX = 600, the point (550, 100) goes back to (100,
                // 50).
                const double ny = DX - x;
                x = y;
                y = ny;
            };
        break;
    }
    transformOutline(getControlPoints(), map, reflection);
    // A copy from before the exchange, needed where a hole coordinate is measured against the old
    // extent. By contrast, after points at the live dimensions and so shows the exchanged values.
    const double before[3] = {m_dimensions[0], m_dimensions[1], m_dimensions[2]};
    if (kind != Turn::Half)
        std::swap(m_dimensions[X], m_dimensions[Y]);
    const double* after = m_dimensions;

    // Step 5: edges.
    if (reflection)
    {
        // Stays empty for a half turn, whose edges are mirrored in a separate loop after the pairs
        // have been exchanged.
        std::function<void(CEdge&)> mirrorEdge;
        if (kind == Turn::Quarter)
            mirrorEdge = [](CEdge& edge)
            {
                edge.mirrorAttributes(2);
                edge.mirrorAttributes(1);
            };
        else if (kind == Turn::ThreeQuarters)
            mirrorEdge = [](CEdge& edge)
            {
                edge.mirrorAttributes(1);
                edge.mirrorAttributes(2);
            };
        reverseEdgePairs(true, mirrorEdge);
        if (kind == Turn::Half)
            for (const auto& entry : CEdgeMixinCollection::getCollection().items())
                if (auto* edge = dynamic_cast<CEdge*>(entry.second))
                {
                    edge->mirrorAttributes(kindValue(t));
                    edge->mirrorAttributes(0);
                }
    }
    else if (kind == Turn::Half)
        renumberEdges();

    // Step 6: surfaces.
    auto quarterHole = [](double extent)
    {
        return [extent](double p[3], double s[3], bool round)
        {
            const double p0 = p[0];
            p[0] = p[1];
            // A rectangular hole is placed by its near corner, so its size along the reversed
            // direction is subtracted as well; a round one needs no such correction. With extent
            // 600, position (100, 50) and size (30, 20) become (50, 470) and (20, 30).
            p[1] = extent - p0 - (round ? 0.0 : s[0]);
            if (!round)
                std::swap(s[0], s[1]);
        };
    };
    auto threeQuarterHole = [](double extent)
    {
        return [extent](double p[3], double s[3], bool round)
        {
            const double p1 = p[1];
            p[1] = p[0];
            // Undoes the quarter turn: with extent 600, position (50, 470) and size (20, 30)
            // return to (100, 50) and (30, 20).
            p[0] = extent - p1 - (round ? 0.0 : s[1]);
            if (!round)
                std::swap(s[0], s[1]);
        };
    };
    std::function<void(double*, double*, bool)> turnHole;
    bool exchange = false;
    switch (kind)
    {
    case Turn::Quarter:
        if (t == ThicknessAxis::Horizontal)
            turnHole = quarterHole(before[2]);
        else if (t == ThicknessAxis::Flat)
            turnHole = quarterHole(after[1]);
        else
        {
            exchange = true;
            turnHole = quarterHole(after[2]);
        }
        break;
    case Turn::Half:
        if (t == ThicknessAxis::Horizontal)
        {
            // On a horizontal board, hole coordinate 0 runs along axis 2 and coordinate 1 along
            // axis 1, hence the crossed extents.
            const double D1 = after[1], D2 = after[2];
            turnHole = [D1, D2](double p[3], double s[3], bool round)
            {
                p[0] = D2 - p[0] - (round ? 0.0 : s[0]);
                p[1] = D1 - p[1] - (round ? 0.0 : s[1]);
            };
        }
        else
            exchange = true;
        break;
    case Turn::ThreeQuarters:
        if (t == ThicknessAxis::Horizontal)
            turnHole = threeQuarterHole(before[1]);
        else if (t == ThicknessAxis::Vertical)
            turnHole = threeQuarterHole(after[2]);
        else
        {
            exchange = true;
            turnHole = threeQuarterHole(after[1]);
        }
        break;
    }
    if (exchange)
        exchangeSurfaces(turnHole);
    else if (turnHole)
        for (const auto& entry : CSurfaceMixinCollection::getCollection().items())
            if (auto* surface = dynamic_cast<CSurface*>(entry.second))
                for (const auto& holeEntry : surface->getHoleCollection().items())
                    if (IHole* hole = holeEntry.second)
                    {
                        // Here the holes stay on their surface and are changed in place, so they
                        // keep their identity and database id. Position and size are copied out
                        // first, because turnHole rewrites both arrays together.
                        double p[3] = {hole->getPosition()[0], hole->getPosition()[1],
                                       hole->getPosition()[2]};
                        double s[3] = {hole->getSize()[0], hole->getSize()[1], hole->getSize()[2]};
                        turnHole(p, s, hole->isRound());
                        hole->setPosition(p);
                        hole->setSize(s);
                    }
}

// Adapts the slanted edge code and the signs of the two parameters to the turn. It relies on
// slanting data being present, which turn ensures through hasNonZeroSlant, and on the thickness
// direction still being the one from before the turn.
void CBoard::turnSlantingData(int quarters)
{
    CSlantingData* data = m_slantingData;
    const int c = data->getSlantedEdgeCode();
    const ThicknessAxis t = thicknessAxis();
    int code = c;
    double s1 = data->getParameterA();
    double s2 = data->getParameterB();
    const bool odd = c % 2 != 0;
    switch (quarters)
    {
    case 1:
        if (t == ThicknessAxis::Flat)
        {
            // The code is reversed, so 0 and 3 change places, as do 1 and 2. A later three-quarter
            // turn of the then vertical board applies the same reversal and sign change, which
            // restores both values.
            s1 = -s1;
            code = 3 - c;
        }
        else
        {
            code = (c + 1) % 4;
            if (odd)
                s2 = -s2;
        }
        break;
    case 2:
        if (t == ThicknessAxis::Horizontal)
        {
            s2 = -s2;
            code = (c + 2) % 4;
        }
        else
        {
            s1 = -s1;
            if ((t == ThicknessAxis::Vertical && !odd) || (t == ThicknessAxis::Flat && odd))
                code = (c + 2) % 4;
        }
        break;
    default:
        if (t == ThicknessAxis::Horizontal)
            code = (c + 3) % 4;
        else if (t == ThicknessAxis::Vertical)
        {
            s1 = -s1;
            code = 3 - c;
        }
        else if (!odd)
        {
            code = 3 - c;
            s2 = -s2;
        }
        else
            code = c - 1;
        break;
    }
    data->setParameterA(s1);
    data->setParameterB(s2);
    // The edge code occupies the low byte of the mode flags; the high byte is carried over
    // unchanged.
    data->setModeFlags(std::uint16_t((data->getModeFlags() & 0xff00u) | std::uint16_t(code & 0xff)));
}

void CBoard::mirror(int axis)
{
    if (axis < 0 || axis > 2)
        return;
    const int t = m_thicknessDirection;
    int X = 1, Y = 2;
    getOutlineAxes(thicknessAxis(), X, Y);

    // Step 1: a shaped outline is reflected.
    if (hasShapedOutline() && axis != t)
    {
        const double DX = m_dimensions[X], DY = m_dimensions[Y];
        PointMap map;
        if (axis == X)
            map = [DX](double& x, double&) { x = DX - x; };
        else
            map = [DY](double&, double& y) { y = DY - y; };
        transformOutline(getControlPoints(), map, true);
        // Only the end points are re-paired here; step 3 exchanges the edge attributes itself, and
        // doing it in both places would cancel the exchange.
        reverseEdgePairs(false, {});
    }

    // Step 2: slanting data.
    const bool moveSlantBox = hasNonZeroSlant() && m_slantingData->getParameterA() != 0.0;
    double origin[3] = {0.0, 0.0, 0.0}, extent[3] = {0.0, 0.0, 0.0};
    if (moveSlantBox)
        m_slantingData->getOriginAndExtent(origin, extent);
    if (hasNonZeroSlant())
    {
        const int c = m_slantingData->getSlantedEdgeCode();
        if (axis == t)
            m_slantingData->setParameterA(-m_slantingData->getParameterA());
        else if (c % 2 != 0)
            m_slantingData->setModeFlags(
                std::uint16_t((m_slantingData->getModeFlags() & 0xff00u) | std::uint16_t((c + 2) % 4)));
        else
            m_slantingData->setParameterB(-m_slantingData->getParameterB());
        updateSlantedOutline();
    }

    // Step 3: surfaces and edges.
    if (axis == t)
    {
        // Asked before the exchange, which empties and refills the hole collections of both
        // surfaces.
        const bool hadHoles = hasSurfaceWithHoles();
        exchangeSurfaces({});
        if (hadHoles)
            for (const auto& entry : CSurfaceMixinCollection::getCollection().items())
                if (auto* surface = dynamic_cast<CSurface*>(entry.second))
                    surface->mirrorHoles(2);
        for (const auto& entry : CEdgeMixinCollection::getCollection().items())
            if (auto* edge = dynamic_cast<CEdge*>(entry.second))
                edge->mirrorAttributes(axis);
    }
    else
    {
        for (const auto& entry : CSurfaceMixinCollection::getCollection().items())
            if (auto* surface = dynamic_cast<CSurface*>(entry.second))
                surface->mirrorHoles(axis);
        // Needed here as well, because reverseEdgePairs, which also renumbers, runs only for a
        // shaped outline.
        renumberEdges();
        const int n = CEdgeMixinCollection::getCount();
        if (CEdge* first = CEdgeMixinCollection::getEdgeInOrder(0))
            first->mirrorAttributes(axis);
        // Uses the same pairs as reverseEdgePairs. A middle edge paired with itself is mirrored
        // once and not exchanged.
        for (int i = 1; i <= n / 2; ++i)
        {
            CEdge* a = CEdgeMixinCollection::getEdgeInOrder(i);
            CEdge* b = CEdgeMixinCollection::getEdgeInOrder(n - i);
            if (!a || !b)
                continue;
            if (a != b)
                exchangeEdgeAttributes(*this, *a, *b);
            a->mirrorAttributes(axis);
            if (a != b)
                b->mirrorAttributes(axis);
        }
    }

    // Step 4: the position across the parent.
    if (const double* parent = containersupport::containerDimensions(getParent()))
    {
        double l[3], d[3];
        getLocationAndDimensions(l, d);
        // The distance to the far side becomes the distance to the near side: with a parent extent
        // of 1000, a board at 100 that is 600 long moves to 1000 - (100 + 600) = 300. Without
        // container dimensions, neither the board nor the slant box is moved.
        l[axis] = parent[axis] - (l[axis] + d[axis]);
        resize(l, d, kKeepThicknessDirection, 0.0, nullptr);
        if (moveSlantBox)
        {
            origin[axis] = parent[axis] - (origin[axis] + extent[axis]);
            m_slantingData->setOriginAndExtent(origin, extent);
        }
    }
}
