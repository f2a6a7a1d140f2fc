// Replays the outline edits of the scene's outline editor on the model's board (change source 24), in
// order on execute and in reverse order, each undone, on undo. Points and edges taken out by one run
// come back under their keys in the opposite run, so that commands further back in the history still
// find them. Every announcement of the command carries the same record.
#pragma once

#include "commands/BoardActionDataDoUndo.h"
#include "commands/ICommand.h"
#include "dataaccess/ItemIdentifier.h"
#include "model/ElementChangeSource.h"

#include <map>
#include <memory>
#include <tuple>
#include <vector>

class CBoard;
class CControlPoint;
class CEdge;

class CChangeShapeCommand : public ICommand
{
  public:
    // The board is the model's current board at the first execute. Takes ownership of the stored
    // board (the outline that a restore record swaps in), which may be null.
    CChangeShapeCommand(const std::vector<BoardActionData>& actions, CBoard* storedBoard);
    // The board named by the identifier.
    CChangeShapeCommand(const ItemIdentifier& board, const std::vector<BoardActionData>& actions,
                        CBoard* storedBoard);
    ~CChangeShapeCommand() override;

    // Both return the command's one record, or null when they changed nothing because the board is
    // gone, its outline no longer has the point count this command left or found, or a record does not
    // fit the outline (the model is then left as it was).
    ActionDetails* execute(IModel* model) override { return applyAll(model, false); }
    ActionDetails* undo(IModel* model) override { return applyAll(model, true); }
    eElementChangeSource getChangeSource() override { return eElementChangeSource::ecsShapeEdit; }

    BoardActionDataDoUndo& getDetails() { return details; }
    const ItemIdentifier& getBoardIdentifier() const { return m_boardId; }
    const CBoard* getStoredBoard() const { return storedBoard.get(); }

  private:
    // A point and its edge as one run took them out, for the opposite run to put back.
    struct Unlinked
    {
        int pointKey = -1;
        int edgeKey = -1;
        std::unique_ptr<CControlPoint> point;
        std::unique_ptr<CEdge> edge;
    };
    using UnlinkedSlot = std::tuple<int, bool, int>; // record index, taken out by undo, outline index
    // The values of one control point.
    struct PointValues
    {
        double x, y, tangent1X, tangent1Y, tangent2X, tangent2Y;
        bool hasTangent1, hasTangent2;
    };
    using Outline = std::vector<PointValues>;
    static Outline valuesOf(const CBoard& board);
    static void restoreValues(CBoard& board, const Outline& values);

    ActionDetails* applyAll(IModel* model, bool undoing);
    CBoard* resolveBoard(IModel* model);
    // The point count after the records run in the direction, or -1 when one does not fit.
    int simulate(int count, bool undoing) const;
    static int simulateRecord(const BoardActionData& record, int count, bool undoing, const CBoard* stored);
    void applyRecord(CBoard& board, BoardActionData& record, bool undoing);

    void applyMovePoint(CBoard& board, const BoardActionData& record, bool undoing);
    void applyInsertPoint(CBoard& board, const BoardActionData& record, bool undoing);
    void applyDeletePoint(CBoard& board, const BoardActionData& record, bool undoing);
    void applyInsertCurvePoint(CBoard& board, const BoardActionData& record, bool undoing);
    void applyNeighbourStates(CBoard& board, const BoardActionData& record, bool undoing);
    void applyPointToCurve(CBoard& board, const BoardActionData& record, bool undoing);
    void applyInscribedShape(CBoard& board, const BoardActionData& record, bool undoing);
    void swapOutline(CBoard& board);

    // Links a point in at the outline index: the one the opposite run took out there, else a new one
    // with the values of the data. Returns the point.
    CControlPoint* linkIn(CBoard& board, int index, const ContourPointData& values, bool undoing);
    // Takes the point at the index and its edge out of the outline and keeps them for the opposite run.
    void unlink(CBoard& board, int index, bool undoing);

    BoardActionDataDoUndo details;
    int recordIndex = 0;
    std::unique_ptr<CBoard> storedBoard;

    ItemIdentifier m_boardId;
    bool m_boardBound = false;
    // Point counts before and after the first execute; -1 until then.
    int m_countBefore = -1;
    int m_countAfter = -1;
    // The model holds the executed state.
    bool m_applied = false;
    std::map<UnlinkedSlot, Unlinked> m_unlinked;
    // The outline's values before each record's last execute: its undo ends with them, so that
    // tangents the records leave unused come back too.
    std::vector<Outline> m_valuesBefore;
};

// The 3D panel's builder: the command's record starts with alreadyShown set.
CChangeShapeCommand* createChangeShapeCommand(const std::vector<BoardActionData>& actions,
                                              CBoard* storedBoard);
