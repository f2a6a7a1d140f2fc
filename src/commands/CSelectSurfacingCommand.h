// Gives one surface of a board a surfacing; execute and undo exchange the command's surfacing with
// the surface's, so the command always owns the one the surface does not hold.
#pragma once

#include "commands/ActionDetails.h"
#include "commands/ICommand.h"
#include "dataaccess/ItemIdentifier.h"
#include "model/ElementChangeSource.h"

#include <memory>

class CSurfacing;

class CSelectSurfacingCommand : public ICommand
{
  public:
    // Takes ownership of the surfacing; the board's current surface receives it.
    CSelectSurfacingCommand(const ItemIdentifier& board, CSurfacing* surfacing);
    ~CSelectSurfacingCommand() override;

    // Null when the board or its surface is missing.
    ActionDetails* execute(IModel* model) override { return swap(model); }
    ActionDetails* undo(IModel* model) override { return swap(model); }
    eElementChangeSource getChangeSource() override { return changeSourceOf(m_boardIdentifier.itemKind); }

    CSurfacing* getSurfacing() const { return m_surfacing; }
    int getSurfaceKey() const { return m_surfaceKey; }

  private:
    ActionDetails* swap(IModel* model);

    int m_surfaceKey = -1;
    ItemIdentifier m_boardIdentifier;
    CSurfacing* m_surfacing;
    std::unique_ptr<ActionDetails> m_details;
};
