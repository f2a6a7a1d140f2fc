// Turns a command around: executing the wrapper undoes the wrapped command and undoing it executes
// the wrapped command again.
#pragma once

#include "commands/ICommand.h"
#include "model/ElementChangeSource.h"

class CNegateWrapperCommand : public ICommand
{
  public:
    // ownsWrapped: free the wrapped command with the wrapper (the controller's undoMatching composite,
    // whose own children belong to the history).
    explicit CNegateWrapperCommand(ICommand* wrapped, bool ownsWrapped = false);
    ~CNegateWrapperCommand() override;

    ActionDetails* execute(IModel* model) override;
    ActionDetails* undo(IModel* model) override;
    eElementChangeSource getChangeSource() override;
    bool changesDesign() const override { return m_wrapped && m_wrapped->changesDesign(); }

    ICommand* getWrapped() const { return m_wrapped; }

  private:
    ICommand* m_wrapped;
    bool m_ownsWrapped;
};
