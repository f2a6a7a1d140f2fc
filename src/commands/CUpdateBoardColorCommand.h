// Gives a board that lies directly in an assembly (item kind 6) its own display colour; transparent
// black gives it back its material's colour. Execute and undo run one exchange.
#pragma once

#include "commands/ActionDetails.h"
#include "commands/ICommand.h"
#include "dataaccess/ItemIdentifier.h"
#include "model/ElementChangeSource.h"

#include <QColor>

#include <memory>

class CBoard;

class CUpdateBoardColorCommand : public ICommand
{
  public:
    // The board's identifier and current colour; the caller then sets the new colour.
    explicit CUpdateBoardColorCommand(const CBoard& board);

    ActionDetails* execute(IModel* model) override { return apply(model, false); }
    ActionDetails* undo(IModel* model) override { return apply(model, true); }
    eElementChangeSource getChangeSource() override { return m_changeSource; }

    void setColor(const QColor& colour) { m_colour = colour; }
    QColor getColor() const { return m_colour; }

  private:
    ActionDetails* apply(IModel* model, bool undone);

    QColor m_colour;
    ItemIdentifier m_identifier;
    std::unique_ptr<ActionDetails> m_details;
    eElementChangeSource m_changeSource = eElementChangeSource::ecsBoardInAssembly;
};
