// Switches the current project's slanting-edit mode; execute and undo exchange the command's value with
// the project's, so undo restores the previous mode.
#pragma once

#include "commands/ICommand.h"
#include "model/ElementChangeSource.h"

class CSwitchOnOffEditSlantingCommand : public ICommand
{
  public:
    bool changesDesign() const override { return false; }
    explicit CSwitchOnOffEditSlantingCommand(bool on) : m_on(on) {}

    // Both return null: receivers read the mode from the project.
    ActionDetails* execute(IModel* model) override { return swap(model); }
    ActionDetails* undo(IModel* model) override { return swap(model); }
    eElementChangeSource getChangeSource() override { return eElementChangeSource::ecsEditSlantingMode; }

  private:
    ActionDetails* swap(IModel* model);

    bool m_on;
};

ICommand* createSwitchEditSlantingCommand(bool on);
