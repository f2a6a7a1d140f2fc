// Clones a hole on its face at the command's position, under a name unique on the board; redo puts the
// clone back under the key of the first run.
#pragma once

#include "commands/CCloneHoleCommand.h"

class CCloneHole : public CCloneHoleCommand
{
  public:
    using CCloneHoleCommand::CCloneHoleCommand;

    ActionDetails* execute(IModel* model) override { return run(model, false); }
    ActionDetails* undo(IModel* model) override { return run(model, true); }

  private:
    ActionDetails* run(IModel* model, bool undoing);
};
