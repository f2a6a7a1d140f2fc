// Applies a complete set of board values to a board inside a door, drawer or hardware item (item
// kinds 10, 11, 14, 15, 16). The owner carries the values; a worker made for the kind finds the board
// and runs the exchange.
#pragma once

#include "commands/BoardValues.h"
#include "commands/ElementChangeSource.h"
#include "commands/ICommand.h"
#include "dataaccess/ItemIdentifier.h"

#include <memory>

class CBoard;

class CUpdateBoardInObjectCmd : public ICommand
{
  public:
    CUpdateBoardInObjectCmd();
    // Every value and the identifier copied from the board.
    explicit CUpdateBoardInObjectCmd(const CBoard& board);
    ~CUpdateBoardInObjectCmd() override;

    // Installs the worker for kinds 10, 11, 14, 15 and 16 (replacing a previous one); any other kind
    // only logs a debug line and leaves the worker as it was.
    void createProvider(ItemKind kind);
    bool hasProvider() const { return m_provider != nullptr; }

    // Without a worker nothing changes and there is no record.
    ActionDetails* execute(IModel* model) override;
    ActionDetails* undo(IModel* model) override;
    // The kind of the board's identifier by the worker; -1 without one.
    eElementChangeSource getChangeSource() override;

    BoardValues& values() { return m_values; }
    const ItemIdentifier& getIdentifier() const { return m_identifier; }
    void setIdentifier(const ItemIdentifier& identifier) { m_identifier = identifier; }

  private:
    class UpdateBoardProvider;

    BoardValues m_values;
    ItemIdentifier m_identifier;
    std::unique_ptr<ICommand> m_provider;
};
