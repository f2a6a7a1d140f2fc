// Updates a hole with the command's values, profile included; execute and undo run the same exchange.
// The hole in the model keeps its identity (database id, key, parent).
#pragma once

#include "commands/CUpdateHoleCommand.h"

class CUpdateHole : public CUpdateHoleCommand
{
  public:
    using CUpdateHoleCommand::CUpdateHoleCommand;

    ActionDetails* execute(IModel* model) override { return exchange(model, false); }
    ActionDetails* undo(IModel* model) override { return exchange(model, true); }

  private:
    ActionDetails* exchange(IModel* model, bool undoing);
};
