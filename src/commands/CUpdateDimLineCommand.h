// Changes the offset and placement of a dimension line of the editing level's drawings (change source
// 32). Execute and undo exchange both values with the line's.
#pragma once

#include "commands/DimLineActionDetails.h"
#include "commands/DimensionDrawingOwner.h"
#include "commands/ICommand.h"
#include "commands/IDimensionCommand.h"
#include "model/ElementChangeSource.h"

class CUpdateDimLineCommand : public ICommand, public IDimensionCommand
{
  public:
    CUpdateDimLineCommand();

    ActionDetails* execute(IModel* model) override { return exchange(model); }
    ActionDetails* undo(IModel* model) override { return exchange(model); }
    eElementChangeSource getChangeSource() override { return eElementChangeSource::ecsDimLine; }

    void setDrawingKey(int key) { m_drawingKey = key; }
    void setLineKey(int key) { m_lineKey = key; }
    void setOffset(double offset) { m_offset = offset; }
    void setPlacement(int placement) { m_placement = placement; }
    void setOwner(const ItemIdentifier& owner) { m_owner.set(owner); }

  private:
    ActionDetails* exchange(IModel* model);

    DimLineActionDetails m_details;
    int m_lineKey = -1;
    int m_drawingKey = -1;
    double m_offset = 0.0;
    int m_placement = 0;
    DimensionDrawingOwner m_owner;
};
