// Serial numbers of commands.
#include "commands/ICommand.h"

namespace
{
int g_nextCommandId = 0;
}

ICommand::ICommand() : m_id(g_nextCommandId++) {}
