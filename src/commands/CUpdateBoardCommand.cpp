// Board update command.
#include "commands/CUpdateBoardCommand.h"

#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CProject.h"
#include "model/IModel.h"

CUpdateBoardCommand::CUpdateBoardCommand(const CBoard& board, int assemblyId, int boardId)
    : m_boardId(boardId), m_assemblyId(assemblyId)
{
    m_values.copyFrom(board);
}

ActionDetails* CUpdateBoardCommand::apply(IModel* model, bool undone)
{
    m_details = std::make_unique<ActionDetails>();
    CProject* project = model->getProject();
    CAssembly* assembly = project ? project->CAssemblyMixinCollection::getById(m_assemblyId) : nullptr;
    CBoard* board = assembly ? assembly->CBoardMixinCollection::getById(m_boardId) : nullptr;
    if (!undone)
        setMissed(!board);
    if (!board)
        return m_details.get();
    const bool changed = applyBoardValues(model, *board, m_values, undone);
    ItemIdentifier identifier;
    board->makeIdentifier(&identifier);
    m_details = std::make_unique<ActionDetails>(ActionDetails::Updated, &identifier, undone);
    m_details->needsRebuild = changed;
    return m_details.get();
}
