// Adds, for every hidden board of a tree, an update command that shows it again (all its other values
// unchanged) to a composite command.
#pragma once

#include "model/IItemDelegate.h"

class CNestedCommands;

class DisplayHiddenBoardsDelegate : public IItemDelegate
{
  public:
    explicit DisplayHiddenBoardsDelegate(CNestedCommands* commands) : m_commands(commands) {}
    bool visit(IEntity* entity) override;

  private:
    CNestedCommands* m_commands;
};
