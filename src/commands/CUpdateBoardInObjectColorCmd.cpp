// Board-in-object colour command: the exchange of the colour.
#include "commands/CUpdateBoardInObjectColorCmd.h"

#include "commands/BoardColourSwap.h"
#include "model/CBoard.h"

CUpdateBoardInObjectColorCmd::CUpdateBoardInObjectColorCmd(const CBoard& board)
    : CUpdateBoardInObjectBase("CUpdateBoardInObjectColorCmd"), m_colour(board.getColor())
{
    board.makeIdentifier(&m_identifier);
}

void CUpdateBoardInObjectColorCmd::exchangeWithBoard(IModel* model, bool undone,
                                                     std::unique_ptr<ActionDetails>& details)
{
    exchangeBoardColour(model, m_identifier, m_colour, undone, details);
}
