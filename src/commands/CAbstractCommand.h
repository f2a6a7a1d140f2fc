// Base of the library's commands: one extension point that does nothing by default.
#pragma once

#include "commands/ICommand.h"

class CAbstractCommand : public ICommand
{
  public:
    // Called with context for the command before it runs; no command needs it yet.
    virtual void prepare(void* context) { (void)context; }
};
