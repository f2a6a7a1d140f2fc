// Showing the hidden boards of a tree again through update commands.
#include "forms/DisplayHiddenBoardsDelegate.h"

#include "commands/CNestedCommands.h"
#include "commands/CUpdateBoardCommand.h"
#include "commands/CUpdateBoardInObjectCmd.h"
#include "dataaccess/ItemIdentifier.h"
#include "model/CBoard.h"
#include "model/ElementChangeSource.h"

bool DisplayHiddenBoardsDelegate::visit(IEntity* entity)
{
    auto* board = dynamic_cast<CBoard*>(entity);
    if (!board || !board->isHiddenInScene() || !m_commands)
        return true;
    ItemIdentifier identifier;
    if (!board->makeIdentifier(&identifier))
        return true;
    if (identifier.itemKind == ItemKind::BoardInAssembly && identifier.path.size() >= 2)
    {
        auto* command = new CUpdateBoardCommand(*board, identifier.path[0], identifier.path[1]);
        command->setItemKind(ItemKind::BoardInAssembly);
        command->values().hidden = false;
        m_commands->addCommand(command);
    }
    else
    {
        auto* command = new CUpdateBoardInObjectCmd(*board);
        command->createProvider(identifier.itemKind);
        command->values().hidden = false;
        m_commands->addCommand(command);
    }
    return true;
}
