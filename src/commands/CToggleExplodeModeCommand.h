// Switches the explode mode of the current assembly and tells the status bar.
#pragma once

#include "commands/ICommand.h"
#include "model/ElementChangeSource.h"

class CToggleExplodeModeCommand : public ICommand
{
  public:
    explicit CToggleExplodeModeCommand(bool exploded) : m_exploded(exploded) {}

    // Both return null: receivers read the mode from the assembly.
    ActionDetails* execute(IModel* model) override;
    ActionDetails* undo(IModel* model) override;
    eElementChangeSource getChangeSource() override { return eElementChangeSource::ecsExplodeMode; }

  private:
    bool m_exploded;
    bool m_previousExploded = false;
};

ICommand* createToggleExplodeModeCommand(bool exploded);
