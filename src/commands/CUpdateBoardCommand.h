// Applies a complete set of board values to a board that lies directly in an assembly (item kind 6),
// addressed by the assembly's and the board's collection keys. Execute and undo run one exchange.
#pragma once

#include "commands/ActionDetails.h"
#include "commands/BoardValues.h"
#include "commands/ICommand.h"
#include "model/ElementChangeSource.h"

#include <memory>

class CBoard;

class CUpdateBoardCommand : public ICommand
{
  public:
    // Values left for the caller to set; item kind -1, invalid colour (the colour is kept).
    CUpdateBoardCommand() = default;
    // Every value copied from the board: executed unchanged, it changes nothing.
    CUpdateBoardCommand(const CBoard& board, int assemblyId, int boardId);

    ActionDetails* execute(IModel* model) override { return apply(model, false); }
    ActionDetails* undo(IModel* model) override { return apply(model, true); }
    eElementChangeSource getChangeSource() override { return changeSourceOf(m_itemKind); }

    void setItemKind(ItemKind kind) { m_itemKind = kind; }
    void setAssemblyId(int id) { m_assemblyId = id; }
    void setBoardId(int id) { m_boardId = id; }
    BoardValues& values() { return m_values; }

  private:
    ActionDetails* apply(IModel* model, bool undone);

    BoardValues m_values;
    int m_boardId = -1;
    int m_assemblyId = -1;
    std::unique_ptr<ActionDetails> m_details;
    ItemKind m_itemKind = ItemKind::None;
};
