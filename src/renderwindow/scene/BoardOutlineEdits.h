// The outline edits of the in-view outline editor on a board's outline: each edit is performed at
// once and returned as a change record; lists of records are reverted and re-applied for undo and
// redo of the shape-change command.
#pragma once

#include "commands/BoardActionData.h"

#include <vector>

class OuterContour;

class BoardOutlineEdits
{
  public:
    explicit BoardOutlineEdits(OuterContour& outline) : m_outline(outline) {}

    BoardActionData makeInsertPointChange(int index, const Ogre::Vector2& position);
    BoardActionData makeInsertCurvePointChange(int index, const Ogre::Vector2& position);
    BoardActionData makeInsertTangentPointChange(int index, const Ogre::Vector2& position,
                                                 const Ogre::Vector2* tangent1,
                                                 const Ogre::Vector2* tangent2);
    // Kind 11 (refused) when the outline has fewer than four points.
    BoardActionData makeDeleteChange(int index);
    BoardActionData makeEdgeToCurveChange(int index);
    BoardActionData makeEdgeToSegmentChange(int index);
    BoardActionData makePointToCurveChange(int index);
    BoardActionData makeInscribedShapeChange(bool oval);
    // The outline saved when editing began, as an undoable change (the editor's cancel).
    BoardActionData makeCurrentOutlineRecord();

    // Last record first.
    void revertOutlineChanges(const std::vector<BoardActionData>& records);
    // First record first; each operation is repeated.
    void reapplyOutlineChanges(const std::vector<BoardActionData>& records);

    bool isCurvedEdge(int index) const;
    // Whether an edit changed the outline since the flag was last cleared.
    bool isChanged() const { return m_changed; }
    void clearChanged() { m_changed = false; }

  private:
    using EdgeConversion = bool (OuterContour::*)(int, int*, ShapePoint*);
    // An edge turned into a curve or a segment: the two end points change.
    BoardActionData makeEdgeConversion(int index, int action, EdgeConversion convert);
    void revert(const BoardActionData& record);
    void reapply(const BoardActionData& record);
    // Stores the returned neighbours and reads their new values (shift: +1 after an insertion, -1 after
    // a deletion, 0 otherwise).
    void storeNeighbours(BoardActionData& record, const int* indices, const ShapePoint* copies, int count,
                         int at, int shift, bool readAfter);
    void storeWholeOutline(std::map<int, ShapePoint>& points, std::map<int, EdgeProfile>& profiles) const;

    OuterContour& m_outline;
    bool m_changed = false;
};
