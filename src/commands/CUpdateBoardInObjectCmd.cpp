// Board-in-object update command: the exchange of the board values.
#include "commands/CUpdateBoardInObjectCmd.h"

#include "model/CBoard.h"
#include "model/IModel.h"

CUpdateBoardInObjectCmd::CUpdateBoardInObjectCmd() : CUpdateBoardInObjectBase("CUpdateBoardInObjectCmd") {}

CUpdateBoardInObjectCmd::CUpdateBoardInObjectCmd(const CBoard& board) : CUpdateBoardInObjectCmd()
{
    m_values.copyFrom(board);
    board.makeIdentifier(&m_identifier);
}

void CUpdateBoardInObjectCmd::exchangeWithBoard(IModel* model, bool undone,
                                                std::unique_ptr<ActionDetails>& details)
{
    details = std::make_unique<ActionDetails>();
    auto* board = dynamic_cast<CBoard*>(model->getEntityFromId(&m_identifier));
    if (!board)
        return;
    const bool changed = applyBoardValues(model, *board, m_values, undone);
    const ItemIdentifier identifier = ItemIdentifier::fromItemPart(m_identifier);
    details = std::make_unique<ActionDetails>(ActionDetails::Updated, &identifier, undone);
    details->needsRebuild = changed;
}
