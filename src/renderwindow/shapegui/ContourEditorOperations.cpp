// The outline editor's edit operations: each checks the selection against the edges' contouring,
// joinery and holes, lets the board change its outline, rebuilds and commits the change records.
#include "renderwindow/shapegui/ContourEditor.h"

#include "renderwindow/scene/Board.h"
#include "renderwindow/shapegui/ShapeToolBar.h"
#include "renderwindow/views/OgreView.h"

namespace
{
// Handle length of a quarter circle drawn as one cubic curve, relative to its radius.
constexpr float QuarterCircleHandle = 0.551784f;
} // namespace

void ContourEditor::refuse(const std::string& text, bool clear)
{
    if (clear)
        clearSelection();
    warn(text);
}

void ContourEditor::rebuildAll()
{
    invalidateMeshes();
    rebuildEditorMeshes();
    if (m_board)
        m_board->rebuild(Object::GeometryChanged);
}

void ContourEditor::finish(const std::vector<BoardActionData>& records)
{
    clearSelection();
    rebuildAll();
    commitChange(records);
}

void ContourEditor::deleteSelectedEdge()
{
    if (m_selectedEdge >= 0 && m_board)
    {
        std::string message;
        if (!canDeleteEdge(message))
            return refuse(message);
        const BoardActionData record = m_board->outlineEdits().makeDeleteChange(m_selectedEdge);
        if (commitChange({record}))
            clearSelection();
        else
            clearSelection();
    }
    rebuildAll();
}

void ContourEditor::deleteSelectedPoint()
{
    const int index = getSelectedPointIndex();
    if (index >= 0)
    {
        std::string message;
        if (!canDeletePoint(message))
            return refuse(message);
        const BoardActionData record = m_board->outlineEdits().makeDeleteChange(index);
        // Whatever the commit says, the selected record may be gone.
        commitChange({record});
        clearSelection();
    }
    rebuildAll();
}

void ContourEditor::addPoint()
{
    if (m_selectedEdge < 0 || !m_board)
        return;
    std::string message;
    if (!canAddPoint(false, message))
        return refuse(message);
    OuterContour& outline = m_board->getOuterContour();
    finish({m_board->outlineEdits().makeInsertPointChange(outline.nextEdgeIndex(m_selectedEdge),
                                                          m_pickedEdgePoint)});
}

void ContourEditor::addCurvePoint()
{
    if (m_selectedEdge < 0 || !m_board)
        return;
    std::string message;
    if (!canAddPoint(true, message))
        return refuse(message);
    OuterContour& outline = m_board->getOuterContour();
    finish({m_board->outlineEdits().makeInsertCurvePointChange(outline.nextEdgeIndex(m_selectedEdge),
                                                               m_pickedEdgePoint)});
}

void ContourEditor::selectedPointToCurve()
{
    const int index = getSelectedPointIndex();
    if (index < 0)
        return;
    std::string message;
    if (!canConvertPointToCurve(message))
        return refuse(message);
    const BoardActionData record = m_board->outlineEdits().makePointToCurveChange(index);
    if (record.action != BoardActionData::Refused)
        finish({record});
}

void ContourEditor::selectedEdgeToCurve()
{
    if (m_selectedEdge < 0 || !m_board)
        return;
    std::string message;
    if (!canReshapeEdge(message))
        return refuse(message);
    const BoardActionData record = m_board->outlineEdits().makeEdgeToCurveChange(m_selectedEdge);
    if (record.action != BoardActionData::Refused)
        finish({record});
}

void ContourEditor::selectedEdgeToSegment()
{
    if (m_selectedEdge < 0 || !m_board)
        return;
    std::string message;
    if (!canReshapeEdgeToSegment(message))
        return refuse(message);
    const BoardActionData record = m_board->outlineEdits().makeEdgeToSegmentChange(m_selectedEdge);
    if (record.action != BoardActionData::Refused)
        finish({record});
}

void ContourEditor::selectedPointToFillet()
{
    const int index = getSelectedPointIndex();
    if (index < 0)
        return;
    std::string message;
    if (!canApplyPointFillet(message))
        return refuse(message);
    OuterContour& outline = m_board->getOuterContour();
    BoardOutlineEdits edits = m_board->outlineEdits();
    ShapePoint* corner = outline.getControlPoint(index);
    const Ogre::Vector2 p = corner->point;
    const Ogre::Vector2 next = outline.getControlPoint(outline.nextEdgeIndex(index))->point;
    const Ogre::Vector2 previous = outline.getControlPoint(outline.previousEdgeIndex(index))->point;
    const float f = 0.1f * std::min((next - p).length(), (previous - p).length());
    const Ogre::Vector2 toNext = (next - p).normalisedCopy();
    const Ogre::Vector2 toPrevious = (previous - p).normalisedCopy();
    const Ogre::Vector2 q = p + f * toNext;
    const Ogre::Vector2 r = p + f * toPrevious;

    std::vector<BoardActionData> records;
    records.push_back(edits.makeInsertPointChange(outline.nextEdgeIndex(index), q));
    const int a = outline.findEdgeIndex(corner);
    const int inserted = outline.nextEdgeIndex(a);

    auto moveRecord = [&](int k, const ShapePoint& after)
    {
        BoardActionData record;
        record.action = BoardActionData::MovePoint;
        record.pointIndex = k;
        record.pointData = *outline.getControlPoint(k);
        record.newPointData = after;
        outline.setControlPointData(k, after);
        return record;
    };
    ShapePoint moved = *outline.getControlPoint(a);
    moved.point = r;
    records.push_back(moveRecord(a, moved));
    records.push_back(edits.makeEdgeToCurveChange(a));
    ShapePoint newPoint = *outline.getControlPoint(inserted);
    const Ogre::Vector2 t1 = q - QuarterCircleHandle * f * toNext;
    newPoint.setTangent1(&t1);
    records.push_back(moveRecord(inserted, newPoint));
    ShapePoint cornerNow = *outline.getControlPoint(a);
    const Ogre::Vector2 t2 = r - QuarterCircleHandle * f * toPrevious;
    cornerNow.setTangent2(&t2);
    records.push_back(moveRecord(a, cornerNow));
    finish(records);
}

void ContourEditor::convertToInscribedCircle()
{
    if (!m_board)
        return;
    std::string message;
    if (!canConvertToInscribedCircle(message))
        return refuse(message, false);
    const BoardActionData record = m_board->outlineEdits().makeInscribedShapeChange(false);
    if (record.action != BoardActionData::Refused)
        finish({record});
}

void ContourEditor::convertToInscribedOval()
{
    if (!m_board)
        return;
    std::string message;
    if (!canConvertToInscribedOval(message))
        return refuse(message, false);
    const BoardActionData record = m_board->outlineEdits().makeInscribedShapeChange(true);
    if (record.action != BoardActionData::Refused)
        finish({record});
}

void ContourEditor::cancelChanges()
{
    if (!m_board)
        return;
    const BoardActionData record = m_board->outlineEdits().makeCurrentOutlineRecord();
    if (record.action == BoardActionData::Refused)
        return;
    clearSelection();
    rebuildAll();
    emit contourChanged({record});
}

void ContourEditor::setLineProperties(int edge, const Ogre::Vector2& first, const Ogre::Vector2& second)
{
    if (!m_board || edge < 0 || edge >= m_board->getOuterContour().getControlPointCount())
        return;
    OuterContour& outline = m_board->getOuterContour();
    const int next = outline.nextEdgeIndex(edge);
    std::vector<BoardActionData> records(2);
    const int indices[2] = {edge, next};
    const Ogre::Vector2 positions[2] = {first, second};
    for (int i = 0; i < 2; ++i)
    {
        ShapePoint after = *outline.getControlPoint(indices[i]);
        records[i].action = BoardActionData::MovePoint;
        records[i].pointIndex = indices[i];
        records[i].pointData = after;
        after.point = positions[i];
        records[i].newPointData = after;
        outline.setControlPointData(indices[i], after);
    }
    rebuildEditorMeshes();
    commitChange(records);
    m_moved = false;
    rebuildAll();
    renderView();
}

void ContourEditor::setPointProperties()
{
    ShapePoint* point = getSelectedPoint();
    if (point)
    {
        ShapePoint before = *point;
        switch (m_grab)
        {
        case Grab::Position:
            before = m_pressCopy;
            break;
        case Grab::Tangent1:
            before.tangent1 = m_pressCopy.tangent1;
            break;
        case Grab::Tangent2:
            before.tangent2 = m_pressCopy.tangent2;
            break;
        case Grab::None:
            break;
        }
        rebuildEditorMeshes();
        m_pressCopy = *point;
        if (m_toolMode == ToolSelect && m_toolBar)
            m_toolBar->setPointLabels();
        BoardActionData record;
        record.action = BoardActionData::MovePoint;
        record.pointIndex = m_board->getOuterContour().findEdgeIndex(point);
        record.pointData = before;
        record.newPointData = *point;
        if (!commitChange({record}))
            m_pressCopy = before;
    }
    m_moved = false;
    rebuildAll();
    renderView();
}

void ContourEditor::insertPointOnEdge()
{
    if (m_selectedEdge < 0 || !m_board)
        return;
    std::string message;
    const bool allowed = m_toolMode == ToolSpline ? canReshapeEdge(message) : canAddPoint(false, message);
    if (!allowed)
    {
        clearSelection();
        m_moved = true;
        warn(message);
        return;
    }
    OuterContour& outline = m_board->getOuterContour();
    BoardOutlineEdits edits = m_board->outlineEdits();
    const int at = outline.nextEdgeIndex(m_selectedEdge);
    const BoardActionData record = (edits.isCurvedEdge(m_selectedEdge) || m_toolMode == ToolSpline)
                                       ? edits.makeInsertCurvePointChange(at, m_pickedEdgePoint)
                                       : edits.makeInsertPointChange(at, m_pickedEdgePoint);
    highlightHandle(m_selectedHandle, false);
    m_selectedEdge = -1;
    m_selectedHandle = -1;
    m_selectedPoint = nullptr;
    m_grab = Grab::None;
    if (record.action != BoardActionData::Refused && record.pointIndex >= 0 &&
        record.pointIndex < outline.getControlPointCount())
    {
        m_selectedHandle = record.pointIndex;
        m_selectedPoint = outline.getControlPoint(record.pointIndex);
        m_grab = Grab::Position;
        m_pressCopy = *m_selectedPoint;
    }
    rebuildAll();
    m_inserting = true;
    m_insertedMoved = false;
    if (!commitChange({record}))
    {
        // The refused insertion is undone: nothing is held for dragging.
        clearSelection();
        m_inserting = false;
    }
    m_moved = true;
}

void ContourEditor::snapAllPointsToGrid()
{
    if (!m_board || !m_view)
        return;
    OuterContour& outline = m_board->getOuterContour();
    std::vector<BoardActionData> records;
    for (int k = 0; k < outline.getControlPointCount(); ++k)
    {
        ShapePoint after = *outline.getControlPoint(k);
        BoardActionData record;
        record.action = BoardActionData::MovePoint;
        record.pointIndex = k;
        record.pointData = after;
        const Ogre::Vector2 snapped = snapToGrid(after.point, m_view->getContourGridSpacing(), false);
        const Ogre::Vector2 offset = snapped - after.point;
        after.point = snapped;
        after.tangent1 += offset;
        after.tangent2 += offset;
        record.newPointData = after;
        outline.setControlPointData(k, after);
        records.push_back(record);
    }
    rebuildAll();
    commitChange(records);
}
