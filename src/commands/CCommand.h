// A command base whose execute and undo change nothing and return no record; the change source is
// left to the derived command.
#pragma once

#include "commands/CAbstractCommand.h"

class CCommand : public CAbstractCommand
{
  public:
    ActionDetails* execute(IModel*) override { return nullptr; }
    ActionDetails* undo(IModel*) override { return nullptr; }
};
