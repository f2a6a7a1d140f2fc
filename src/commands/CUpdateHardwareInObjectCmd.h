// Applies a complete set of values to a hardware item inside a door (item kind 12) or a drawer (13),
// addressed by the keys of the assembly, the door or drawer and the item. The owner carries the
// values; a worker made for the kind finds the item and runs the exchange.
#pragma once

#include "commands/CProviderOwnerCommand.h"
#include "commands/ContainerValues.h"

#include <memory>

class CUpdateHardwareInObjectCmd : public CProviderOwnerCommand
{
  public:
    // Values and keys left for the caller to set (container id -1, no worker).
    CUpdateHardwareInObjectCmd();
    ~CUpdateHardwareInObjectCmd() override;

    // Kind 12 installs the door worker, 13 the drawer worker (replacing a previous one); any other
    // kind only logs a debug line and leaves the worker as it was.
    void createProvider(ItemKind kind);

    ContainerValues& values() { return m_values; }
    void setHardwareId(int id) { m_hardwareId = id; }
    void setAssemblyId(int id) { m_assemblyId = id; }
    void setContainerId(int id) { m_containerId = id; }

  private:
    template <class T> class UpdateHardwareProviderBase;
    class UpdateHardwareInDoorProvider;
    class UpdateHardwareInDrawerProvider;

    ContainerValues m_values;
    int m_hardwareId = -1;
    int m_assemblyId = -1;
    int m_containerId = -1;
};
