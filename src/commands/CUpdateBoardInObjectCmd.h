// Applies a complete set of board values to a board inside a door, drawer or hardware item. The owner
// carries the values; the worker made for the kind finds the board and runs the exchange.
#pragma once

#include "commands/BoardValues.h"
#include "commands/CUpdateBoardInObjectBase.h"

class CBoard;

class CUpdateBoardInObjectCmd : public CUpdateBoardInObjectBase
{
  public:
    CUpdateBoardInObjectCmd();
    // Every value and the identifier copied from the board.
    explicit CUpdateBoardInObjectCmd(const CBoard& board);

    BoardValues& values() { return m_values; }

  private:
    void exchangeWithBoard(IModel* model, bool undone, std::unique_ptr<ActionDetails>& details) override;

    BoardValues m_values;
};
