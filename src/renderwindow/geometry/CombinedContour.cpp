// The outline of a board face with holes cut out of it: a list of pieces, each triangulated with the
// holes that lie inside it.
#include "CombinedContour.h"

#include "Hole.h"
#include "MergedHole.h"

#include <algorithm>

namespace
{
// Appends the points a piece contributes beyond its own: its holes, a merged hole's points once in
// place of its members when all of them are in the piece.
void appendHolePoints(const CachedContour& piece, std::vector<Ogre::Vector2>* out, size_t& count)
{
    // Plain holes go out in list order and merged outlines after them, in order of first
    // appearance. Contour::getTriangles appends its inner outlines in the same order, and the
    // triangle indices only fit the assembled points while both orders agree.
    std::vector<MergedHole*> merged;
    for (Hole* hole : piece.getHoles())
    {
        MergedHole* group = hole->getMergedHole();
        // A merged outline stands in for its members only when the whole group lies in this piece.
        // If one member is elsewhere, the members present contribute their own points.
        if (group && group->allMembersIn(piece.getHoles()))
        {
            if (std::find(merged.begin(), merged.end(), group) == merged.end())
                merged.push_back(group);
            continue;
        }
        const std::vector<Ogre::Vector2>& points = static_cast<const Contour*>(hole)->getPoints();
        count += points.size();
        // With a null out only the count is taken, which is all getTriangles needs to move its
        // offset.
        if (out)
            out->insert(out->end(), points.begin(), points.end());
    }
    for (MergedHole* group : merged)
    {
        const std::vector<Ogre::Vector2>& points = static_cast<const Contour*>(group)->getPoints();
        count += points.size();
        if (out)
            out->insert(out->end(), points.begin(), points.end());
    }
}
} // namespace

CombinedContour::CombinedContour(Contour& source)
{
    // The box is kept because cutOut later takes the height range for new pieces from it.
    source.getBoundingBox(m_box);
    CachedContour piece;
    piece.getPoints() = static_cast<const Contour&>(source).getPoints();
    if (!m_box.isNull())
        piece.setHeightRange(Ogre::Vector2(m_box.getMinimum().y, m_box.getMaximum().y));
    m_pieces.push_back(piece);
}

std::vector<Ogre::Vector2>& CombinedContour::getPoints()
{
    if (m_pointsDirty)
    {
        m_pointsDirty = false;
        m_points.clear();
        // A piece of 4 points with a 3-point hole fills 0 to 6, so the next piece starts at 7.
        for (const CachedContour& piece : m_pieces)
        {
            const std::vector<Ogre::Vector2>& points = piece.getPoints();
            m_points.insert(m_points.end(), points.begin(), points.end());
            size_t count = 0;
            appendHolePoints(piece, &m_points, count);
        }
    }
    return m_points;
}

const std::vector<int>& CombinedContour::getTriangles(const std::vector<Hole*>& holes)
{
    // While the cached triangles are clean the holes argument is not looked at, so a caller with a
    // changed hole list has to set the dirty flag first.
    if (!m_trianglesDirty)
        return m_triangles;
    m_trianglesDirty = false;
    m_triangles.clear();
    int offset = 0;
    for (CachedContour& piece : m_pieces)
    {
        piece.getHoles().clear();
        for (Hole* hole : holes)
        {
            // Strict containment: a hole with a point on the piece's outline is not listed for
            // that piece.
            if (piece.containsContour(*hole, true) == 1)
                piece.getHoles().push_back(hole);
        }
        for (int index : piece.getTriangles(piece.getHoles()))
            m_triangles.push_back(index + offset);
        size_t count = piece.getPoints().size();
        appendHolePoints(piece, nullptr, count);
        // The offset grows by the piece's own points plus its hole points, the same amount
        // getPoints appends for it.
        offset += int(count);
    }
    // The assembled point list follows the hole lists just filled.
    m_pointsDirty = true;
    return m_triangles;
}

bool CombinedContour::cutOut(Contour& other)
{
    for (size_t k = 0; k < m_pieces.size(); ++k)
    {
        if (!m_pieces[k].outlinesCross(other))
            continue;
        std::vector<CachedContour> results;
        // Passing true clips other in place, so the caller's outline is changed by a successful
        // cut.
        if (!m_pieces[k].intersects(other, results, true) || results.empty())
            return false;
        const Ogre::Vector2 range =
            m_box.isNull() ? Ogre::Vector2::ZERO : Ogre::Vector2(m_box.getMinimum().y, m_box.getMaximum().y);
        // Pieces made by intersects carry only points, so the height range has to be set here or
        // their boxes would lie flat at zero.
        for (CachedContour& result : results)
            result.setHeightRange(range);
        // The cut piece is replaced by its remains at the end of the list. Returning straight away
        // keeps the loop from going on over the changed list.
        m_pieces.erase(m_pieces.begin() + long(k));
        m_pieces.insert(m_pieces.end(), results.begin(), results.end());
        m_pointsDirty = true;
        m_trianglesDirty = true;
        return true;
    }
    return false;
}
