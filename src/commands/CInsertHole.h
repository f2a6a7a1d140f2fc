// Inserts a copy of the command's hole into an edge or surface; redo inserts a fresh copy under the key
// of the first run.
#pragma once

#include "commands/CInsertHoleCommand.h"

class CInsertHole : public CInsertHoleCommand
{
  public:
    using CInsertHoleCommand::CInsertHoleCommand;

    ActionDetails* execute(IModel* model) override;
    ActionDetails* undo(IModel* model) override;

    int getKey() const { return key; }
};
