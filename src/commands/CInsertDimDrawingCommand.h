// Inserts a new dimension drawing into the drawings of the editing level's element (change source
// 31). Redo puts the same drawing back under the key of the first run.
#pragma once

#include "commands/DimLineActionDetails.h"
#include "commands/DimensionDrawingOwner.h"
#include "commands/ICommand.h"
#include "commands/IDimensionCommand.h"
#include "model/ElementChangeSource.h"

#include <memory>

class CDimensionDrawing;

class CInsertDimDrawingCommand : public ICommand, public IDimensionCommand
{
  public:
    CInsertDimDrawingCommand();
    ~CInsertDimDrawingCommand() override;

    ActionDetails* execute(IModel* model) override;
    ActionDetails* undo(IModel* model) override;
    eElementChangeSource getChangeSource() override { return eElementChangeSource::ecsDimDrawing; }

    // The drawing to insert, for the caller to fill before the first execute; null afterwards.
    CDimensionDrawing* getDrawing() const { return m_drawing.get(); }
    // The key to insert under (-1: the next free key).
    void setDrawingKey(int key) { m_drawingKey = key; }
    int getDrawingKey() const { return m_drawingKey; }
    // The element that receives the drawing; without one, the editing level's element at the first run.
    void setOwner(const ItemIdentifier& owner) { m_owner.set(owner); }

  private:
    std::unique_ptr<CDimensionDrawing> m_drawing;
    DimLineActionDetails m_details;
    int m_drawingKey = -1;
    DimensionDrawingOwner m_owner;
    // The drawing as undo took it out, for redo.
    std::unique_ptr<CDimensionDrawing> m_removed;
};
