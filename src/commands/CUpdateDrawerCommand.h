// Applies a complete set of values to a drawer that lies directly in an assembly.
#pragma once

#include "commands/CUpdateContainerCommand.h"

class CUpdateDrawerCommand : public CUpdateContainerCommand<ItemKind::DrawerInAssembly>
{
};
