// Writes a slant into the model's board (change source 25): the slanting data (made when the board
// has none) with its sizes, mode, values, box and non-slanted outline, and the slanted positions of the
// board's control points. Undo gives the board back exactly as it was, slanting data included.
#pragma once

#include "commands/ICommand.h"
#include "commands/SlantingActionDataDoUndo.h"
#include "dataaccess/ItemIdentifier.h"
#include "model/ElementChangeSource.h"

#include <memory>
#include <utility>
#include <vector>

class CBoard;
class CControlPoint;
class CNonslantedControlPoint;
class CSlantingData;

class CSlantCommand : public ICommand
{
  public:
    // The board is the model's current board (or current element) at the first execute.
    explicit CSlantCommand(const SlantingActionData& data);
    CSlantCommand(const ItemIdentifier& board, const SlantingActionData& data);
    ~CSlantCommand() override;

    // Both return the command's one record, or null when they changed nothing: the board is gone, or
    // its outline's point count differs from the slanted outline (execute) or from the one execute left.
    ActionDetails* execute(IModel* model) override { return apply(model, false); }
    ActionDetails* undo(IModel* model) override { return apply(model, true); }
    eElementChangeSource getChangeSource() override { return eElementChangeSource::ecsSlant; }

    SlantingActionDataDoUndo& getDetails() { return details; }
    const ItemIdentifier& getBoardIdentifier() const { return m_boardId; }

  private:
    ActionDetails* apply(IModel* model, bool undoing);
    CBoard* resolveBoard(IModel* model);
    bool executeOn(CBoard& board);
    bool undoOn(CBoard& board);

    SlantingActionDataDoUndo details;
    // The board's control points before the last execute, in outline order.
    std::vector<std::unique_ptr<CControlPoint>> savedPoints;
    // The slanting data before the last execute (properties, non-slanted points kept by key); null
    // when the board had none.
    std::unique_ptr<CSlantingData> savedSlantingData;
    bool hadSlantingData = false;
    // The non-slanted points the last execute took out, by key, and the keys of those it added.
    std::vector<std::pair<int, std::unique_ptr<CNonslantedControlPoint>>> removedPoints;
    std::vector<int> addedKeys;

    ItemIdentifier m_boardId;
    bool m_boardBound = false;
    bool m_applied = false;
};

// The 3D panel's builder: the command's record starts with alreadyShown set.
CSlantCommand* createSlantCommand(const SlantingActionData& data);
