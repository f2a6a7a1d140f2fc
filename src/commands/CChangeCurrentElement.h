// Makes an element of the project tree the model's current element (or none), so that selections
// are part of the undo history. Undo makes the element that was current before current again.
#pragma once

#include "commands/ActionDetails.h"
#include "commands/ICommand.h"
#include "dataaccess/ItemIdentifier.h"
#include "model/ElementChangeSource.h"

#include <memory>

class CChangeCurrentElement : public ICommand
{
  public:
    bool changesDesign() const override { return false; }
    CChangeCurrentElement(const ItemIdentifier& target, bool multipleSelection);

    ActionDetails* execute(IModel* model) override;
    // Without an element current before the execute, changes nothing and returns null.
    ActionDetails* undo(IModel* model) override;
    // The target's kind after an execute; after an undo the previous element's kind, -1 for none.
    eElementChangeSource getChangeSource() override;

    const ItemIdentifier& getTarget() const { return m_target; }
    const ItemIdentifier& getPrevious() const { return m_previous; }

  private:
    ActionDetails* makeRecord(const ItemIdentifier& identifier);

    std::unique_ptr<ActionDetails> m_details;
    ItemIdentifier m_target;
    ItemIdentifier m_previous;
    bool m_multipleSelection;
    bool m_undone = false;
};

ICommand* createChangeCurrentElementCommand(const ItemIdentifier& target, bool multipleSelection);
