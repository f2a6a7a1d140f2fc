// Deletes one dimension line of a drawing (change source 32). The model changes at once, the database
// at the next save; undo puts the line back under its key.
#pragma once

#include "commands/DimLineActionDetails.h"
#include "commands/ICommand.h"
#include "commands/IDimensionCommand.h"
#include "model/ElementChangeSource.h"

#include <memory>

class CDimensionLine;

class CDeleteDimLineCommand : public ICommand, public IDimensionCommand
{
  public:
    CDeleteDimLineCommand(const ItemIdentifier& owner, int drawingKey, int lineKey);
    // The owner is the element that holds the drawings of the controller model's editing level now.
    CDeleteDimLineCommand(int drawingKey, int lineKey);
    ~CDeleteDimLineCommand() override;

    ActionDetails* execute(IModel* model) override;
    ActionDetails* undo(IModel* model) override;
    eElementChangeSource getChangeSource() override { return eElementChangeSource::ecsDimLine; }

    // The line the command deletes, resolved in the model (the controller's when null); null when it
    // is not there.
    CDimensionLine* getLine(IModel* model = nullptr) const;
    const ItemIdentifier& getOwnerIdentifier() const { return m_ownerIdentifier; }
    int getDrawingKey() const { return m_drawingKey; }
    int getLineKey() const { return m_details.lineKey; }

  private:
    DimLineActionDetails m_details;
    // A deep copy of the deleted line, keeping its database id; null until the first execute.
    std::unique_ptr<CDimensionLine> m_removedLine;
    ItemIdentifier m_ownerIdentifier;
    int m_drawingKey;
};
