// Deletes a hole from its edge or surface; the stored row goes at the next save. Undo puts a copy
// back under the same key, written as a new row.
#pragma once

#include "commands/CDeleteHoleCommand.h"

class CDeleteHole : public CDeleteHoleCommand
{
  public:
    using CDeleteHoleCommand::CDeleteHoleCommand;

    ActionDetails* execute(IModel* model) override;
    ActionDetails* undo(IModel* model) override;
};
