// Applies a complete set of values to a hardware item that lies directly in an assembly.
#pragma once

#include "commands/CUpdateContainerCommand.h"

class CUpdateHardwareCommand : public CUpdateContainerCommand<ItemKind::HardwareInAssembly>
{
};
