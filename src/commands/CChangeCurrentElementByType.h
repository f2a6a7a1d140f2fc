// Makes the nearest ancestor of a given item kind of the current element current (for example the
// assembly of the selected board). The element is chosen on the first execute and kept for redo.
#pragma once

#include "commands/ICommand.h"
#include "model/ElementChangeSource.h"

#include <memory>

class CChangeCurrentElementByType : public ICommand
{
  public:
    bool changesDesign() const override { return false; }
    explicit CChangeCurrentElementByType(ItemKind kind) : m_kind(kind) {}

    // Null when no ancestor (or the current element itself) has the kind.
    ActionDetails* execute(IModel* model) override;
    ActionDetails* undo(IModel* model) override;
    eElementChangeSource getChangeSource() override;

  private:
    std::unique_ptr<ICommand> m_inner;
    ItemKind m_kind;
};

ICommand* createChangeCurrentElementByTypeCommand(ItemKind kind);
