// Renames a dimension drawing of the editing level's element (change source 31). Execute and undo
// exchange the drawing's name with the command's, so each run alternates the two names.
#pragma once

#include "commands/ActionDetails.h"
#include "commands/DimensionDrawingOwner.h"
#include "commands/ICommand.h"
#include "commands/IDimensionCommand.h"
#include "model/ElementChangeSource.h"

#include <string>

class CUpdateDimDrawingCommand : public ICommand, public IDimensionCommand
{
  public:
    CUpdateDimDrawingCommand();

    ActionDetails* execute(IModel* model) override { return exchange(model); }
    ActionDetails* undo(IModel* model) override { return exchange(model); }
    eElementChangeSource getChangeSource() override { return eElementChangeSource::ecsDimDrawing; }

    void setDrawingKey(int key) { m_drawingKey = key; }
    void setName(const std::string& name) { m_name = name; }
    void setOwner(const ItemIdentifier& owner) { m_owner.set(owner); }

  private:
    ActionDetails* exchange(IModel* model);

    int m_drawingKey = -1;
    std::string m_name;
    ActionDetails m_details;
    DimensionDrawingOwner m_owner;
};
