// The cross-section of an edge profile: the tessellated polygon of each profile type, its normals,
// the cap triangles and the mirrors.
#include "EdgeProfile.h"

#include "GeometryHelpers.h"
#include "GeometrySettings.h"
#include "LengthTolerance.h"
#include "Triangulator.h"

#include <algorithm>
#include <cmath>
#include <functional>

using Ogre::Vector2;

namespace
{
// Turns the profile parameters into a closed polygon with two normals per corner. buildPoints lays
// out the untilted outline, x running across the edge and y along its height, and leaves the
// normals at sharp corners unset. buildCrossSection then tilts it, fixes the winding, computes the
// unset normals from the neighbouring points, triangulates the cap and finally mirrors. That order
// matters, since each step relies on the state the previous one leaves. The result is cached until
// the dirty flag or the tessellation tolerance changes, and a failed build leaves it empty.
const double pi = Ogre::Math::PI;
const double halfPi = Ogre::Math::HALF_PI;

// Angle step of an arc of radius r spanning span radians whose chord error stays within the curve
// tolerance; NaN when the radius is too small for one step (only the first sample is taken then).
double arcStep(double r, double span)
{
    const double tol = GeometrySettings::getTessellationTolerance();
    // 2 acos(1 - tol / r) is the angle whose chord lies tol away from the arc at its middle.
    // Rounding the count down to a whole number lets the steps end exactly at the span's end. With
    // r = 10, tol = 0.1 and a quarter turn: 1.571 / 0.283 = 5.55, so 5 steps of 0.314.
    const double n = std::floor(span / (2.0 * std::acos(1.0 - tol / r)));
    // Written as a negation so that NaN, which acos gives when tol exceeds 2r, is caught too. A
    // tolerance of 0 makes n infinite and is caught by the second test.
    if (!(n >= 1.0) || !std::isfinite(n))
        return std::nan("");
    return span / n;
}

// Angles from first towards end in steps, while not past end by more than 0.001.
std::vector<double> arcAngles(double first, double end, double step)
{
    std::vector<double> angles{first};
    if (!std::isfinite(step) || step <= 0.0)
        return angles;
    const double direction = end >= first ? 1.0 : -1.0;
    for (int k = 1;; ++k)
    {
        // Computed from first every time rather than added up, so rounding errors do not
        // accumulate.
        const double angle = first + direction * k * step;
        // The slack keeps the final sample when rounding puts it slightly past end.
        if (direction > 0 ? angle > end + 0.001 : angle < end - 0.001)
            break;
        angles.push_back(angle);
    }
    return angles;
}

// Collects outline points and their normals in two lists that must stay the same length, since an
// index names a corner in both. Flat corners get no normals yet, arc samples get the same exact
// normal on both sides so that the curve shades smoothly, and the unset methods put a crease back
// where an arc meets a straight edge.
class Builder
{
  public:
    std::vector<Vector2> points;
    std::vector<NormalPair> normals;

    void flat(double x, double y)
    {
        points.emplace_back(float(x), float(y));
        normals.emplace_back();
    }
    // Appends one arc sample per angle; returns the index of the first one (or -1 when none).
    int arc(const std::vector<double>& angles, const std::function<Vector2(double)>& position,
            const std::function<Vector2(double)>& normal)
    {
        // Taken before the samples are added. The -1 for no samples can go straight to the unset
        // methods, which ignore indices out of range.
        const int first = angles.empty() ? -1 : int(points.size());
        for (double angle : angles)
        {
            points.push_back(position(angle));
            const Vector2 n = normal(angle);
            normals.emplace_back(n, n);
        }
        return first;
    }
    int last() const { return int(points.size()) - 1; }
    // A zero normal means unset: buildCrossSection replaces it with the normal of the straight
    // edge before this point, while the leaving side keeps the arc's normal.
    void unsetArriving(int i)
    {
        if (i >= 0 && i < int(normals.size()))
            normals[size_t(i)].arriving = Vector2::ZERO;
    }
    void unsetLeaving(int i)
    {
        if (i >= 0 && i < int(normals.size()))
            normals[size_t(i)].leaving = Vector2::ZERO;
    }
};

Vector2 v2(double x, double y)
{
    return Vector2(float(x), float(y));
}

// The samples of a cove arc, which run down from -pi/2 starting one step below it, to -pi.
std::vector<double> coveAngles(double R)
{
    // A radius too small for one step still gets a single sample, at -pi.
    double step = arcStep(R, halfPi);
    if (!std::isfinite(step))
        step = halfPi;
    std::vector<double> angles;
    // Starts one step in because the caller has already placed the corner where the arc begins.
    // Five steps of pi/10 give samples from -0.6 pi down to -pi.
    for (double phi = -halfPi - step; phi >= -pi; phi -= step)
        angles.push_back(phi);
    return angles;
}
} // namespace

// Builds into a local Builder and touches the members on success alone. It switches on the exact
// type instead of the plain shape, because the counter and upside-down variants have outlines of
// their own. Corners may run either way round; buildCrossSection settles the winding.
bool EdgeProfile::buildPoints(float height)
{
    const double h = height;
    Builder b;
    const double* none = nullptr;
    (void)none;
    switch (m_profileType)
    {
    case ProfileType::RoundOver:
    case ProfileType::RoundOverCounter:
    case ProfileType::RoundOverUpsideDown:
    {
        const double R = m_R[0];
        const double v = m_V[0];
        // Same condition as in widthForType: the arc must end at the full height.
        if (m_V[0] + m_R[0] < height - geometry::LengthTolerance ||
            m_V[0] + m_R[0] > height + geometry::LengthTolerance || height < m_R[0] ||
            m_R[0] < geometry::LengthTolerance)
            return false;
        const auto angles = arcAngles(0.0, halfPi, arcStep(R, halfPi));
        if (m_profileType == ProfileType::RoundOver)
        {
            b.flat(0, 0);
            // When R fills the height, the arc itself starts at (R, 0) and this corner would be a
            // duplicate. With h = 20, R = 8 and v = 12 the outline is (0, 0), (8, 0), then an arc
            // from (8, 12) to (0, 20).
            if (h > R)
                b.flat(R, 0);
            b.arc(
                angles, [&](double t) { return v2(R * std::cos(t), v + R * std::sin(t)); },
                [](double t) { return v2(std::cos(t), std::sin(t)); });
        }
        else if (m_profileType == ProfileType::RoundOverCounter)
        {
            // The counterpart fills the corner outside the curve: from (0, h) down to (0, v), then
            // along the arc to (R, v + R).
            b.flat(0, h);
            b.arc(
                angles, [&](double t) { return v2(R * (1.0 - std::cos(t)), v + R * std::sin(t)); },
                [](double t) { return v2(std::cos(t), -std::sin(t)); });
        }
        else
        {
            b.flat(0, h);
            if (h > R)
                b.flat(R, h);
            b.arc(
                angles, [&](double t) { return v2(R * std::cos(t), R - R * std::sin(t)); },
                [](double t) { return v2(std::cos(t), -std::sin(t)); });
        }
        // Index 1 is the arc's first sample when no second flat corner was added, and there it
        // needs a crease. Otherwise it is that flat corner, already unset, and the arc runs
        // smoothly on from the vertical wall.
        b.unsetArriving(1);
        // The last sample meets the closing edge back to point 0 at an angle.
        b.unsetLeaving(b.last());
        break;
    }
    case ProfileType::Cove:
    case ProfileType::CoveUpsideDown:
    {
        const double R = m_R[0];
        const double v = h < m_V[0] ? h : m_V[0];
        const bool up = m_profileType == ProfileType::Cove;
        b.flat(0, up ? 0 : h);
        b.flat(R, up ? 0 : h);
        // With no straight part, (R, 0) already is the start of the arc, or (R, h) when upside
        // down.
        if (v > 0)
            b.flat(R, up ? v : h - v);
        if (R > 0)
        {
            // The last flat corner doubles as the arc's first sample, which coveAngles leaves out,
            // so it gets the arc's normal at -pi/2 by hand.
            b.normals.back().leaving = up ? Vector2(0, 1) : Vector2(0, -1);
            if (up)
                b.arc(
                    coveAngles(R), [&](double p) { return v2(R + R * std::cos(p), v + R + R * std::sin(p)); },
                    [](double p) { return v2(-std::cos(p), -std::sin(p)); });
            else
                b.arc(
                    coveAngles(R), [&](double p) { return v2(R + R * std::cos(p), -R * std::sin(p)); },
                    [](double p) { return v2(-std::cos(p), std::sin(p)); });
            // Past the arc the outline goes straight along x = 0 to the closing corner.
            b.unsetLeaving(b.last());
        }
        b.flat(0, up ? h : 0);
        break;
    }
    case ProfileType::CoveCounter:
    {
        const double R = m_R[0];
        const double v = h < m_V[0] ? h : m_V[0];
        if (R <= 0)
            return false;
        b.flat(0, h);
        b.arc(
            arcAngles(0.0, halfPi, arcStep(R, halfPi)),
            [&](double t) { return v2(R * std::cos(t), v + R * (1.0 - std::sin(t))); },
            [](double t) { return v2(std::cos(t), -std::sin(t)); });
        // The arc begins right after the single flat corner, so its first sample has index 1.
        b.unsetArriving(1);
        b.unsetLeaving(b.last());
        break;
    }
    case ProfileType::Chamfer:
    case ProfileType::ChamferCounter:
    case ProfileType::ChamferUpsideDown:
    {
        const double v = h < m_V[0] ? h : m_V[0];
        const float a = (m_A[0] >= 0.0f && m_A[0] < Ogre::Math::HALF_PI - 0.001f) ? m_A[0] : 0.0f;
        const double d = Ogre::Math::Tan(Ogre::Radian(a)) * (h - v);
        // An angle of 0 or a straight part as tall as the edge leaves no area.
        if (d == 0.0)
            return false;
        if (m_profileType == ProfileType::Chamfer)
        {
            // With h = 20, V[0] = 10 and 45 degrees, d is 10 and the corners are (0, 0), (10, 0),
            // (10, 10), (0, 20). The counterpart is the triangle (0, 20), (0, 10), (10, 20).
            b.flat(0, 0);
            b.flat(d, 0);
            // Without a straight part the slope starts at (d, 0) itself.
            if (v > 0)
                b.flat(d, v);
            b.flat(0, h);
        }
        else if (m_profileType == ProfileType::ChamferCounter)
        {
            b.flat(0, h);
            b.flat(0, v);
            b.flat(d, h);
        }
        else
        {
            b.flat(0, h);
            b.flat(d, h);
            if (v > 0)
                b.flat(d, h - v);
            b.flat(0, 0);
        }
        break;
    }
    case ProfileType::VGroove:
    case ProfileType::VGrooveCounter:
    case ProfileType::VGrooveUpsideDown:
    {
        // V[0] is the upper margin here and V[1] the lower; upside down exchanges them.
        double top = m_profileType == ProfileType::VGrooveUpsideDown ? m_V[1] : m_V[0];
        double bottom = m_profileType == ProfileType::VGrooveUpsideDown ? m_V[0] : m_V[1];
        // Margins that do not fit are set to half the height each, which makes d 0 and ends in the
        // refusal below.
        if (h < top + bottom)
            top = bottom = h / 2.0;
        const float a = (m_A[0] >= 0.0f && m_A[0] < Ogre::Math::PI - 0.001f) ? m_A[0] : 0.0f;
        if (a == 0.0f)
            return false;
        // Depth of the groove, from half its opening and half its angle. With h = 20, top 4,
        // bottom 6 and 90 degrees, d is 5 and the tip lies at height m = 11.
        const double d = ((h - bottom - top) / 2.0) / Ogre::Math::Tan(Ogre::Radian(a / 2.0f));
        if (d == 0.0)
            return false;
        const double m = (bottom + h - top) / 2.0;
        if (m_profileType == ProfileType::VGrooveCounter)
        {
            b.flat(0, bottom);
            b.flat(d - 0.001, m);
            b.flat(0, h - top);
        }
        else
        {
            b.flat(0, 0);
            b.flat(d, 0);
            // A groove this shallow is left out, and the outline stays a plain rectangle.
            if (d > 0.001)
            {
                if (bottom > 0)
                    b.flat(d, bottom);
                // The tip stops 0.001 short of the back edge x = 0; touching it would pinch the
                // polygon into two parts.
                b.flat(0.001, m);
                if (top > 0)
                    b.flat(d, h - top);
            }
            b.flat(d, h);
            b.flat(0, h);
        }
        break;
    }
    case ProfileType::Bead:
    case ProfileType::BeadCounter:
    case ProfileType::BeadUpsideDown:
    {
        if (h <= double(m_V[0]) + m_V[1])
            return false;
        const double bottom = m_profileType == ProfileType::BeadUpsideDown ? m_V[1] : m_V[0];
        const double top = m_profileType == ProfileType::BeadUpsideDown ? m_V[0] : m_V[1];
        // The radius follows from the height left between the margins, not from m_R: h = 20 with
        // margins 4 and 6 gives 5.
        const double r = (h - m_V[0] - m_V[1]) / 2.0;
        const auto angles = arcAngles(-halfPi, halfPi, arcStep(r, pi));
        if (m_profileType == ProfileType::BeadCounter)
        {
            // The counterpart's outline goes down the back first and then up the hollow arc. A
            // margin of 0 contributes one corner instead of two, because the arc's end already
            // stands at (r, h) or (r, 0).
            if (top > 0)
            {
                b.flat(r, h);
                b.flat(0, h);
            }
            else
                b.flat(0, h - top);
            if (bottom > 0)
            {
                b.flat(0, 0);
                b.flat(r, 0);
            }
            else
                b.flat(0, bottom);
            // The arc's first index depends on the margins, from 2 without any to 4 with both, so
            // it is kept for the crease below.
            const int first = b.arc(
                angles,
                [&](double p) { return v2(r * (1.0 - std::cos(p)), bottom + r * (1.0 + std::sin(p))); },
                [](double p) { return v2(std::cos(p), -std::sin(p)); });
            b.unsetArriving(first);
        }
        else
        {
            b.arc(
                angles, [&](double p) { return v2(r * std::cos(p), bottom + r * (1.0 + std::sin(p))); },
                [](double p) { return v2(std::cos(p), std::sin(p)); });
            // Here the arc is the whole outline, closed by the straight back from its last sample
            // to index 0.
            b.unsetArriving(0);
        }
        b.unsetLeaving(b.last());
        break;
    }
    case ProfileType::RomanOgee:
    case ProfileType::RomanOgeeCounter:
    case ProfileType::RomanOgeeUpsideDown:
    {
        const double R1 = m_R[0], R2 = m_R[1], R3 = m_R[2], V1 = m_V[0], V2 = m_V[1];
        const double W = R1 + R2 + R3 > 0 ? R1 + R2 + R3 : 0.0;
        const double hh = h <= V1 + V2 ? V1 + V2 : h;
        // The ledge R3 counts only if V2 gives it some height.
        const double R3p = (R3 < 0 || V2 <= 0) ? 0.0 : R3;
        const auto downward = [&](double start, double end, double r)
        {
            const double step = arcStep(r, halfPi);
            // With V1 = 0 the second arc starts exactly where the first one ends, so its first
            // sample is skipped to avoid a duplicate point.
            const double first = (V1 == 0 && std::isfinite(step)) ? start - step : start;
            return arcAngles(first, end, step);
        };
        int firstArcStart = -1, firstArcEnd = -1, secondArcStart = -1, secondArcEnd = -1;
        if (m_profileType == ProfileType::RomanOgeeCounter)
        {
            b.flat(0, hh);
            if (R1 > 0)
            {
                firstArcStart = b.arc(
                    arcAngles(0.0, halfPi, arcStep(R1, halfPi)),
                    [&](double t) { return v2(R3p + R2 + R1 * std::cos(t), hh - R1 * std::sin(t)); },
                    [](double t) { return v2(std::cos(t), -std::sin(t)); });
                firstArcEnd = b.last();
            }
            if (R2 > 0)
            {
                secondArcStart = b.arc(
                    downward(halfPi, 0.0, R2),
                    [&](double p) { return v2(R3p + R2 - R2 * std::cos(p), V2 + R2 * std::sin(p)); },
                    [](double p) { return v2(std::cos(p), -std::sin(p)); });
                secondArcEnd = b.last();
            }
            // Without a ledge the second arc already ends at (0, V2).
            if (R3p > 0)
                b.flat(0, V2);
        }
        else
        {
            const bool up = m_profileType == ProfileType::RomanOgee;
            // Upright with R = {3, 4, 2}, V = {1, 5} and h = 13: corners (0, 0), (9, 0), (9, 5), a
            // ledge to (7, 5), an arc to (3, 9), a straight piece to (3, 10) and an arc to (0,
            // 13).
            b.flat(0, up ? 0 : hh);
            if (V2 > 0)
                b.flat(W, up ? 0 : hh);
            // Without a ledge the first arc supplies this corner itself, unless R2 is 0 and there
            // is no such arc.
            if (R3p > 0 || R2 == 0)
                b.flat(W, up ? V2 : hh - V2);
            if (R2 > 0)
            {
                const auto angles = arcAngles(0.0, halfPi, arcStep(R2, halfPi));
                if (up)
                    firstArcStart = b.arc(
                        angles, [&](double t) { return v2(R1 + R2 * std::cos(t), V2 + R2 * std::sin(t)); },
                        [](double t) { return v2(std::cos(t), std::sin(t)); });
                else
                    firstArcStart = b.arc(
                        angles,
                        [&](double t) { return v2(R1 + R2 * std::cos(t), hh - V2 - R2 * std::sin(t)); },
                        [](double t) { return v2(std::cos(t), -std::sin(t)); });
                firstArcEnd = b.last();
            }
            if (R1 > 0)
            {
                const auto angles = downward(-halfPi, -pi, R1);
                if (up)
                    secondArcStart = b.arc(
                        angles,
                        [&](double p)
                        { return v2(R1 + R1 * std::cos(p), R1 + V1 + V2 + R2 + R1 * std::sin(p)); },
                        [](double p) { return v2(-std::cos(p), -std::sin(p)); });
                else
                    secondArcStart = b.arc(
                        angles, [&](double p) { return v2(R1 + R1 * std::cos(p), -R1 * std::sin(p)); },
                        [](double p) { return v2(-std::cos(p), std::sin(p)); });
                secondArcEnd = b.last();
            }
            // The second arc normally brings the outline back to x = 0; with neither arc the
            // corner has to be added.
            if (R1 == 0 && R2 == 0)
                b.flat(0, up ? hh : 0);
        }
        // The first (convex) arc creases where it starts, and where it ends when a fillet follows; the
        // second (concave) arc where it starts after a fillet, and where it ends.
        if (firstArcStart >= 0)
        {
            b.unsetArriving(firstArcStart);
            if (V1 > 0)
                b.unsetLeaving(firstArcEnd);
        }
        if (secondArcStart >= 0)
        {
            // With V1 = 0 both arcs have the same normal where they meet, so nothing is unset and
            // the shading runs on smoothly.
            if (V1 > 0)
                b.unsetArriving(secondArcStart);
            b.unsetLeaving(secondArcEnd);
        }
        break;
    }
    case ProfileType::Tongue:
    case ProfileType::Channel:
    {
        const double R = m_R[0], lower = m_V[0], upper = m_V[1];
        if (h <= lower + upper)
            return false;
        b.flat(0, 0);
        // A smaller R leaves just (0, 0) and (0, h), which the point count below refuses.
        if (R > 0.001)
        {
            if (m_profileType == ProfileType::Tongue)
            {
                if (lower > 0)
                {
                    // The tongue's root corners sit 0.001 off the back edge, so the outline does
                    // not run along it twice. A margin of 0 needs no root corner.
                    b.flat(0.001, lower);
                    b.flat(R, lower);
                }
                else
                    b.flat(R, 0);
                b.flat(R, h - upper);
                if (upper > 0)
                    b.flat(0.001, h - upper);
            }
            else
            {
                // The channel has an arm of depth R at the bottom and one at the top; a margin of
                // 0 drops its arm.
                if (lower > 0)
                {
                    b.flat(R, 0);
                    b.flat(R, lower);
                    b.flat(0, lower);
                }
                b.flat(0.001, h - upper);
                if (upper > 0)
                {
                    b.flat(R, h - upper);
                    b.flat(R, h);
                }
            }
        }
        b.flat(0, h);
        break;
    }
    case ProfileType::JoineryBlock:
    {
        const double R = m_R[0];
        double H = m_V[0];
        double off = m_V[1];
        if (H <= 0)
            return false;
        // Must come before f and the centring, which both use the limited H.
        if (h < H)
            H = h;
        float a = (m_A[0] >= 0.0f && m_A[0] < Ogre::Math::HALF_PI - 0.001f) ? m_A[0] : 0.0f;
        if (!joinery::isDovetail(m_joineryType))
            a = 0.0f;
        // The root is narrowed by f on each side, at most half the height, so the two root corners
        // can meet but not cross. R = 10, H = 20 and a tangent of 0.2 give f = 2: the root spans
        // 16 and the tip 20.
        const double f = std::min(double(Ogre::Math::Tan(Ogre::Radian(a))) * R, H / 2.0);
        // A negative offset centres the block: h = 20 and H = 10 give 5.
        if (off < 0)
            off = (h - H) / 2.0;
        b.flat(0, off + f);
        b.flat(R, off);
        b.flat(R, off + H);
        b.flat(0, off + H - f);
        break;
    }
    case ProfileType::SlantedWall:
    {
        const float limit = 0.95f * Ogre::Math::HALF_PI;
        // Same limit as in widthForType, so the drawn and the reported width agree.
        const float a = std::max(-limit, std::min(limit, m_A[0]));
        const double d = h * Ogre::Math::Tan(Ogre::Radian(std::fabs(a)));
        if (d <= 0.001)
            return false;
        b.flat(0, 0);
        // The sign decides where the triangle is widest: at the bottom when negative, at the top
        // when positive.
        if (a < 0)
            b.flat(d, 0);
        else
            b.flat(d, h);
        b.flat(0, h);
        break;
    }
    default:
        return false;
    }
    if (b.points.size() < 3)
        return false;
    // Reached on success alone, so a refusal above leaves m_points and m_normals as they were.
    m_points = std::move(b.points);
    m_normals = std::move(b.normals);
    return true;
}

void EdgeProfile::buildCrossSection(float height)
{
    // A cross-section cut at another tolerance (display meshes against exact outlines) is cut again.
    const float tolerance = GeometrySettings::getTessellationTolerance();
    // The height is not compared: asking for another height while the section is clean returns the
    // one built before, whose height is in m_lastHeight.
    if (!m_dirty && tolerance == m_crossSectionTolerance)
        return;
    // Both values are stored before the work starts, because the mirroring below calls
    // getCrossSectionWidth, which calls this method again. Clearing them later would recurse
    // without end.
    m_dirty = false;
    m_crossSectionTolerance = tolerance;
    m_points.clear();
    m_normals.clear();
    m_lastHeight = height;
    // A failed build also counts as clean, so it is not tried again until a setter marks it dirty
    // or the tolerance changes.
    if (m_profileType == ProfileType::None || !buildPoints(height))
    {
        m_points.clear();
        m_normals.clear();
        m_capTriangles.clear();
        return;
    }

    if (m_tilt != 0.0f)
    {
        // Adding the rotated (0, -height) turns the outline about its corner (0, height) and moves
        // that corner to the origin. Without tilt there is no such shift.
        const Vector2 o = geometry::rotateVector2(Vector2(0.0f, -height), m_tilt);
        for (size_t i = 0; i < m_points.size(); ++i)
        {
            m_points[i] = geometry::rotateVector2(m_points[i], m_tilt) + o;
            NormalPair& pair = m_normals[i];
            // Unset normals are skipped; they are computed later from the points already tilted.
            if (NormalPair::isSet(pair.leaving))
                pair.leaving = geometry::normalised(geometry::rotateVector2(pair.leaving, m_tilt));
            if (NormalPair::isSet(pair.arriving))
                pair.arriving = geometry::normalised(geometry::rotateVector2(pair.arriving, m_tilt));
        }
    }

    // The edge normals below come from perp of the point differences, so they point the right way
    // for one winding only. Outlines with negative area are reversed first.
    if (geometry::signedArea(m_points) < 0.0f)
    {
        std::reverse(m_points.begin(), m_points.end());
        std::reverse(m_normals.begin(), m_normals.end());
        // Reversing exchanges the previous and next neighbour of each point, so the two normals
        // change places as well.
        for (NormalPair& pair : m_normals)
            std::swap(pair.leaving, pair.arriving);
    }

    const size_t n = m_points.size();
    for (size_t i = 0; i < n; ++i)
    {
        NormalPair& pair = m_normals[i];
        // Both ends of a straight edge get their normal from the same difference, which makes it
        // shade flat. The modulo lets the last point connect to the first.
        if (!NormalPair::isSet(pair.leaving))
            pair.leaving = geometry::normalised(geometry::perp(m_points[i] - m_points[(i + 1) % n]));
        // Adding n before subtracting 1 keeps the unsigned index from wrapping below zero at i =
        // 0.
        if (!NormalPair::isSet(pair.arriving))
            pair.arriving = geometry::normalised(geometry::perp(m_points[(i + n - 1) % n] - m_points[i]));
    }

    // Done before the mirrors, which move points without reordering them, so the indices still
    // name the same corners.
    m_capTriangles = Triangulator::triangulate(m_points);

    // After a quarter turn height and width have exchanged axes, so each mirror uses the other
    // extent.
    const bool quarterTurn = Ogre::Math::RealEqual(std::fabs(m_tilt), Ogre::Math::HALF_PI, 0.001f);
    if (m_mirrorVertical)
        mirrorHeights(quarterTurn ? getCrossSectionWidth(m_lastHeight) : m_lastHeight);
    if (m_mirrorHorizontal)
    {
        const float t = quarterTurn ? m_lastHeight : getCrossSectionWidth(m_lastHeight);
        for (size_t i = 0; i < n; ++i)
        {
            // Reflects within 0 to t, so at t = 10 a point at 3 moves to 7. The normals just
            // change sign in x.
            m_points[i].x = t - m_points[i].x;
            m_normals[i].leaving.x = -m_normals[i].leaving.x;
            m_normals[i].arriving.x = -m_normals[i].arriving.x;
        }
    }
}

// Reflects heights within 0 to extent: at extent 20 a point at 5 moves to 15 and a normal (0, 1)
// becomes (0, -1). Points and normals must have equal length.
void EdgeProfile::mirrorHeights(float extent)
{
    for (size_t i = 0; i < m_points.size(); ++i)
    {
        m_points[i].y = extent - m_points[i].y;
        m_normals[i].leaving.y = -m_normals[i].leaving.y;
        m_normals[i].arriving.y = -m_normals[i].arriving.y;
    }
}
