// Outline edits with their change records, and the revert and re-apply of record lists.
#include "renderwindow/scene/BoardOutlineEdits.h"

#include "OuterContour.h"

namespace
{
const int kRefused = BoardActionData::Refused;
} // namespace

bool BoardOutlineEdits::isCurvedEdge(int index) const
{
    const ShapePoint* point = m_outline.getControlPoint(index);
    return point && point->hasFlagBit1();
}

void BoardOutlineEdits::storeNeighbours(BoardActionData& record, const int* indices, const ShapePoint* copies,
                                        int count, int at, int shift, bool readAfter)
{
    const int n = m_outline.getControlPointCount();
    for (int i = 0; i < count; ++i)
    {
        const int d = indices[i];
        if (d < 0)
            continue;
        record.neighboursBefore[d] = copies[i];
        if (!readAfter || n == 0)
            continue;
        int now = d;
        if (shift != 0 && d >= at)
            now = ((d + shift) % n + n) % n;
        if (const ShapePoint* point = m_outline.getControlPoint(now))
            record.neighboursAfter[d] = *point;
    }
}

void BoardOutlineEdits::storeWholeOutline(std::map<int, ShapePoint>& points,
                                          std::map<int, EdgeProfile>& profiles) const
{
    points.clear();
    profiles.clear();
    const int n = m_outline.getControlPointCount();
    for (int k = 0; k < n; ++k)
        points[k] = *m_outline.getControlPoint(k);
    const std::vector<EdgeProfile>& edges = const_cast<OuterContour&>(m_outline).getEdgeProfiles();
    for (std::size_t k = 0; k < edges.size(); ++k)
        profiles[int(k)] = edges[k];
}

BoardActionData BoardOutlineEdits::makeInsertPointChange(int index, const Ogre::Vector2& position)
{
    BoardActionData record;
    record.pointIndex = index;
    record.action = BoardActionData::InsertPoint;
    int indices[2] = {-1, -1};
    ShapePoint copies[2];
    m_outline.insertPointOnEdge(index, position, indices, copies);
    storeNeighbours(record, indices, copies, 2, index, 1, false);
    if (const ShapePoint* point = m_outline.getControlPoint(index))
        record.pointData = *point;
    if (const EdgeProfile* edge = m_outline.getEdge(index))
        record.edgeProfile = *edge;
    m_changed = true;
    return record;
}

BoardActionData BoardOutlineEdits::makeInsertCurvePointChange(int index, const Ogre::Vector2& position)
{
    BoardActionData record;
    record.pointIndex = index;
    record.action = BoardActionData::InsertCurvePoint;
    int indices[2] = {-1, -1};
    ShapePoint copies[2];
    m_outline.insertCurvePointOnEdge(index, position, indices, copies);
    storeNeighbours(record, indices, copies, 2, index, 1, true);
    if (const ShapePoint* point = m_outline.getControlPoint(index))
        record.pointData = *point;
    if (const EdgeProfile* edge = m_outline.getEdge(index))
        record.edgeProfile = *edge;
    m_changed = true;
    return record;
}

BoardActionData BoardOutlineEdits::makeInsertTangentPointChange(int index, const Ogre::Vector2& position,
                                                                const Ogre::Vector2* tangent1,
                                                                const Ogre::Vector2* tangent2)
{
    BoardActionData record;
    record.pointIndex = index;
    record.action = BoardActionData::InsertTangentPoint;
    int indices[2] = {-1, -1};
    ShapePoint copies[2];
    m_outline.insertSplinePoint(index, position, tangent1, tangent2, indices, copies);
    storeNeighbours(record, indices, copies, 2, index, 1, true);
    if (const ShapePoint* point = m_outline.getControlPoint(index))
        record.pointData = *point;
    if (const EdgeProfile* edge = m_outline.getEdge(index))
        record.edgeProfile = *edge;
    m_changed = true;
    return record;
}

BoardActionData BoardOutlineEdits::makeDeleteChange(int index)
{
    BoardActionData record;
    record.pointIndex = index;
    record.action = BoardActionData::DeletePoint;
    if (const ShapePoint* point = m_outline.getControlPoint(index))
        record.pointData = *point;
    if (const EdgeProfile* edge = m_outline.getEdge(index))
        record.edgeProfile = *edge;
    int changed = -1;
    ShapePoint copy;
    if (!m_outline.removeControlPoint(index, &changed, &copy))
    {
        record.action = kRefused;
        return record;
    }
    storeNeighbours(record, &changed, &copy, 1, index, -1, true);
    m_changed = true;
    return record;
}

BoardActionData BoardOutlineEdits::makeEdgeToCurveChange(int index)
{
    return makeEdgeConversion(index, BoardActionData::EdgeToCurve, &OuterContour::convertEdgeToCurve);
}

BoardActionData BoardOutlineEdits::makeEdgeToSegmentChange(int index)
{
    return makeEdgeConversion(index, BoardActionData::EdgeToSegment, &OuterContour::convertEdgeToSegment);
}

BoardActionData BoardOutlineEdits::makeEdgeConversion(int index, int action, EdgeConversion convert)
{
    BoardActionData record;
    record.pointIndex = index;
    record.action = action;
    int indices[2] = {-1, -1};
    ShapePoint copies[2];
    if (!(m_outline.*convert)(index, indices, copies))
    {
        record.action = kRefused;
        return record;
    }
    storeNeighbours(record, indices, copies, 2, index, 0, true);
    m_changed = true;
    return record;
}

BoardActionData BoardOutlineEdits::makePointToCurveChange(int index)
{
    BoardActionData record;
    record.pointIndex = index;
    record.action = BoardActionData::PointToCurve;
    if (const ShapePoint* point = m_outline.getControlPoint(index))
        record.pointData = *point;
    if (const EdgeProfile* edge = m_outline.getEdge(index))
        record.edgeProfile = *edge;
    int indices[3] = {-1, -1, -1};
    ShapePoint copies[3];
    if (!m_outline.convertPointToCurve(index, indices, copies))
    {
        record.action = kRefused;
        return record;
    }
    storeNeighbours(record, indices, copies, 3, index, 0, true);
    if (const ShapePoint* point = m_outline.getControlPoint(index))
        record.newPointData = *point;
    m_changed = true;
    return record;
}

BoardActionData BoardOutlineEdits::makeInscribedShapeChange(bool oval)
{
    BoardActionData record;
    record.action = oval ? BoardActionData::InscribedOval : BoardActionData::InscribedCircle;
    storeWholeOutline(record.neighboursBefore, record.edgeProfilesBefore);
    if (!m_outline.convertToInscribedOval(!oval))
    {
        record.action = kRefused;
        return record;
    }
    storeWholeOutline(record.neighboursAfter, record.edgeProfilesAfter);
    m_changed = true;
    return record;
}

BoardActionData BoardOutlineEdits::makeCurrentOutlineRecord()
{
    BoardActionData record;
    record.action = BoardActionData::RestoreOutline;
    storeWholeOutline(record.neighboursBefore, record.edgeProfilesBefore);
    if (!m_outline.restoreSavedState())
    {
        record.action = kRefused;
        return record;
    }
    storeWholeOutline(record.neighboursAfter, record.edgeProfilesAfter);
    m_changed = true;
    return record;
}

void BoardOutlineEdits::revert(const BoardActionData& record)
{
    switch (record.action)
    {
    case BoardActionData::MovePoint:
    case BoardActionData::PointToCurve:
        m_outline.setControlPointData(record.pointIndex, record.pointData);
        break;
    case BoardActionData::InsertPoint:
    case BoardActionData::InsertCurvePoint:
    case BoardActionData::InsertTangentPoint:
        m_outline.removeControlPoint(record.pointIndex);
        break;
    case BoardActionData::DeletePoint:
        m_outline.insertControlPoint(record.pointIndex, record.pointData, record.edgeProfile);
        break;
    case BoardActionData::EdgeToCurve:
    case BoardActionData::EdgeToSegment:
        break;
    case BoardActionData::InscribedCircle:
    case BoardActionData::InscribedOval:
    case BoardActionData::RestoreOutline:
    {
        const float thickness = m_outline.getThickness();
        m_outline.clear();
        m_outline.setThickness(thickness);
        for (const auto& entry : record.neighboursBefore)
        {
            auto profile = record.edgeProfilesBefore.find(entry.first);
            m_outline.insertControlPoint(entry.first, entry.second,
                                         profile != record.edgeProfilesBefore.end() ? profile->second
                                                                                    : EdgeProfile());
        }
        break;
    }
    default:
        return;
    }
    for (const auto& entry : record.neighboursBefore)
        m_outline.setControlPointData(entry.first, entry.second);
    m_changed = true;
}

void BoardOutlineEdits::reapply(const BoardActionData& record)
{
    const ShapePoint& p = record.pointData;
    switch (record.action)
    {
    case BoardActionData::MovePoint:
        m_outline.setControlPointData(record.pointIndex, record.newPointData);
        break;
    case BoardActionData::InsertPoint:
        m_outline.insertPointOnEdge(record.pointIndex, p.point);
        break;
    case BoardActionData::InsertCurvePoint:
        m_outline.insertCurvePointOnEdge(record.pointIndex, p.point);
        break;
    case BoardActionData::InsertTangentPoint:
        m_outline.insertSplinePoint(record.pointIndex, p.point, p.hasFlagBit0() ? &p.tangent1 : nullptr,
                                    p.hasFlagBit1() ? &p.tangent2 : nullptr);
        break;
    case BoardActionData::DeletePoint:
        m_outline.removeControlPoint(record.pointIndex);
        break;
    case BoardActionData::EdgeToCurve:
        m_outline.convertEdgeToCurve(record.pointIndex);
        break;
    case BoardActionData::EdgeToSegment:
        m_outline.convertEdgeToSegment(record.pointIndex);
        break;
    case BoardActionData::PointToCurve:
        m_outline.convertPointToCurve(record.pointIndex);
        break;
    case BoardActionData::InscribedCircle:
        m_outline.convertToInscribedOval(true);
        break;
    case BoardActionData::InscribedOval:
        m_outline.convertToInscribedOval(false);
        break;
    case BoardActionData::RestoreOutline:
        m_outline.restoreSavedState();
        break;
    default:
        return;
    }
    m_changed = true;
}

void BoardOutlineEdits::revertOutlineChanges(const std::vector<BoardActionData>& records)
{
    for (auto it = records.rbegin(); it != records.rend(); ++it)
        revert(*it);
}

void BoardOutlineEdits::reapplyOutlineChanges(const std::vector<BoardActionData>& records)
{
    for (const BoardActionData& record : records)
        reapply(record);
}
