// Board colour command for boards in an assembly.
#include "commands/CUpdateBoardColorCommand.h"

#include "commands/BoardColourSwap.h"
#include "model/CBoard.h"

CUpdateBoardColorCommand::CUpdateBoardColorCommand(const CBoard& board) : m_colour(board.getColor())
{
    board.makeIdentifier(&m_identifier);
}

ActionDetails* CUpdateBoardColorCommand::apply(IModel* model, bool undone)
{
    return exchangeBoardColour(model, m_identifier, m_colour, undone, m_details);
}
