// Hidden boards of a tree.
#include "forms/CollectHiddenBoardsDelegate.h"

#include "model/CBoard.h"

bool CollectHiddenBoardsDelegate::visit(IEntity* entity)
{
    auto* board = dynamic_cast<CBoard*>(entity);
    if (board && board->isHiddenInScene())
    {
        m_boards.push_back(board);
        m_names.push_back(board->getName());
    }
    return true;
}
