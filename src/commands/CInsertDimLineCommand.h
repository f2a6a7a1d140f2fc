// Inserts a dimension line into a drawing of the editing level's element (change source 32). Redo
// puts the same line back under the key of the first run. Without the drawing nothing changes.
#pragma once

#include "commands/DimLineActionDetails.h"
#include "commands/DimensionDrawingOwner.h"
#include "commands/ICommand.h"
#include "commands/IDimensionCommand.h"
#include "model/ElementChangeSource.h"

#include <memory>

class CDimensionLine;

class CInsertDimLineCommand : public ICommand, public IDimensionCommand
{
  public:
    CInsertDimLineCommand();
    ~CInsertDimLineCommand() override;

    ActionDetails* execute(IModel* model) override;
    ActionDetails* undo(IModel* model) override;
    eElementChangeSource getChangeSource() override { return eElementChangeSource::ecsDimLine; }

    // Takes ownership of the line to insert.
    void setLine(CDimensionLine* line);
    void setDrawingKey(int key) { m_drawingKey = key; }
    void setOwner(const ItemIdentifier& owner) { m_owner.set(owner); }

  private:
    DimLineActionDetails m_details;
    std::unique_ptr<CDimensionLine> m_line;
    int m_drawingKey = -1;
    DimensionDrawingOwner m_owner;
};
