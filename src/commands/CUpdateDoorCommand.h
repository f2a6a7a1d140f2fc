// Applies a complete set of values to a door that lies directly in an assembly.
#pragma once

#include "commands/CUpdateContainerCommand.h"

class CUpdateDoorCommand : public CUpdateContainerCommand<ItemKind::DoorInAssembly>
{
};
