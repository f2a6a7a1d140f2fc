// Deletes a dimension drawing with its lines from its owner (change source 31). The model changes at
// once, the database at the next save; undo puts the drawing back under its key.
#pragma once

#include "commands/DimLineActionDetails.h"
#include "commands/ICommand.h"
#include "commands/IDimensionCommand.h"
#include "model/ElementChangeSource.h"

#include <memory>

class CDimensionDrawing;

class CDeleteDimDrawingCommand : public ICommand, public IDimensionCommand
{
  public:
    CDeleteDimDrawingCommand(const ItemIdentifier& owner, int drawingKey);
    ~CDeleteDimDrawingCommand() override;

    ActionDetails* execute(IModel* model) override;
    ActionDetails* undo(IModel* model) override;
    eElementChangeSource getChangeSource() override { return eElementChangeSource::ecsDimDrawing; }

  private:
    DimLineActionDetails m_details;
    // A deep copy of the deleted drawing, keeping its database ids; null until the first execute.
    std::unique_ptr<CDimensionDrawing> m_removedDrawing;
    ItemIdentifier m_ownerIdentifier;
};
