// Gives a board inside a door, drawer or hardware item (item kinds 10, 11, 14, 15, 16) its own display
// colour. The owner carries the colour; a worker made for the kind finds the board and exchanges it.
#pragma once

#include "commands/ElementChangeSource.h"
#include "commands/ICommand.h"
#include "dataaccess/ItemIdentifier.h"

#include <QColor>

#include <memory>

class CBoard;

class CUpdateBoardInObjectColorCmd : public ICommand
{
  public:
    // The board's identifier and current colour; no worker yet.
    explicit CUpdateBoardInObjectColorCmd(const CBoard& board);
    ~CUpdateBoardInObjectColorCmd() override;

    // Kinds 10, 11, 14, 15 and 16 install the worker (replacing a previous one); any other kind only
    // logs a debug line and leaves the worker as it was.
    void createProvider(ItemKind kind);
    bool hasProvider() const { return m_provider != nullptr; }

    // Without a worker nothing changes and there is no record.
    ActionDetails* execute(IModel* model) override;
    ActionDetails* undo(IModel* model) override;
    // The kind of the board's identifier by the worker; -1 without one.
    eElementChangeSource getChangeSource() override;

    void setColor(const QColor& colour) { m_colour = colour; }
    QColor getColor() const { return m_colour; }

  private:
    class UpdateBoardProvider;

    QColor m_colour;
    ItemIdentifier m_identifier;
    std::unique_ptr<ICommand> m_provider;
};
