// Commands that edit a real model the way the editing commands do, for the controller tests and the
// benchmark: a board width update addressed by keys, and a board insert that keeps its key for redo.
#pragma once

#include "commands/ActionDetails.h"
#include "commands/ICommand.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/IModel.h"

#include <memory>

// Exchanges the width of a board in an assembly with the command's value.
class SwapBoardWidthCommand : public ICommand
{
  public:
    SwapBoardWidthCommand(int assemblyKey, int boardKey, double width)
        : m_identifier(ItemIdentifier::makeTwoLevels(assemblyKey, boardKey, ItemKind::BoardInAssembly)),
          m_width(width)
    {
    }

    ActionDetails* execute(IModel* model) override { return swap(model, false); }
    ActionDetails* undo(IModel* model) override { return swap(model, true); }
    eElementChangeSource getChangeSource() override { return eElementChangeSource::ecsBoardInAssembly; }

  private:
    ActionDetails* swap(IModel* model, bool undone)
    {
        auto* board = dynamic_cast<CBoard*>(model->getEntityFromId(&m_identifier));
        if (!board)
            return nullptr;
        double dimensions[3] = {board->getDimensions()[0], board->getDimensions()[1],
                                board->getDimensions()[2]};
        std::swap(dimensions[1], m_width);
        board->setDimensions(dimensions);
        m_details = std::make_unique<ActionDetails>(ActionDetails::Updated, &m_identifier, undone);
        return m_details.get();
    }

    ItemIdentifier m_identifier;
    double m_width;
    std::unique_ptr<ActionDetails> m_details;
};

// Inserts a new board into an assembly; undo takes it out again and keeps it for redo.
class InsertBoardCommand : public ICommand
{
  public:
    explicit InsertBoardCommand(int assemblyKey)
        : m_assembly(ItemIdentifier::makeOneLevel(assemblyKey, ItemKind::Assembly))
    {
    }

    ActionDetails* execute(IModel* model) override
    {
        auto* assembly = dynamic_cast<CAssembly*>(model->getEntityFromId(&m_assembly));
        if (!assembly)
            return nullptr;
        CBoard* board = m_board ? m_board.release() : new CBoard;
        m_key = assembly->CBoardMixinCollection::add(board, m_key);
        return record(false);
    }
    ActionDetails* undo(IModel* model) override
    {
        auto* assembly = dynamic_cast<CAssembly*>(model->getEntityFromId(&m_assembly));
        CBoard* board = assembly ? assembly->CBoardMixinCollection::getById(m_key) : nullptr;
        if (!board)
            return nullptr;
        assembly->CBoardMixinCollection::remove(m_key);
        m_board.reset(board);
        return record(true);
    }
    eElementChangeSource getChangeSource() override { return eElementChangeSource::ecsBoardInAssembly; }
    int getKey() const { return m_key; }

  private:
    ActionDetails* record(bool undone)
    {
        const ItemIdentifier board =
            ItemIdentifier::makeTwoLevels(m_assembly.path[0], m_key, ItemKind::BoardInAssembly);
        m_details = std::make_unique<ActionDetails>(ActionDetails::Inserted, &board, undone);
        return m_details.get();
    }

    ItemIdentifier m_assembly;
    int m_key = -1;
    std::unique_ptr<CBoard> m_board;
    std::unique_ptr<ActionDetails> m_details;
};
