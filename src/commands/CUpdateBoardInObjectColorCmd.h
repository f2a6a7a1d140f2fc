// Gives a board inside a door, drawer or hardware item its own display colour. The owner carries the
// colour; the worker made for the kind finds the board and exchanges it.
#pragma once

#include "commands/CUpdateBoardInObjectBase.h"

#include <QColor>

class CBoard;

class CUpdateBoardInObjectColorCmd : public CUpdateBoardInObjectBase
{
  public:
    // The board's identifier and current colour; no worker yet.
    explicit CUpdateBoardInObjectColorCmd(const CBoard& board);

    void setColor(const QColor& colour) { m_colour = colour; }
    QColor getColor() const { return m_colour; }

  private:
    void exchangeWithBoard(IModel* model, bool undone, std::unique_ptr<ActionDetails>& details) override;

    QColor m_colour;
};
