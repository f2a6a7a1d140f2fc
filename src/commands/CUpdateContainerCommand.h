// Applies a complete set of values to a door, drawer or hardware item that lies directly in an
// assembly, addressed by the assembly's and the item's collection keys. Execute and undo run one
// exchange; the kind only chooses the assembly's collection.
#pragma once

#include "commands/ActionDetails.h"
#include "commands/CCommand.h"
#include "commands/ContainerValues.h"
#include "model/ElementChangeSource.h"

#include <memory>

template <ItemKind Kind> class CUpdateContainerCommand : public CCommand
{
    static_assert(Kind == ItemKind::DoorInAssembly || Kind == ItemKind::DrawerInAssembly ||
                      Kind == ItemKind::HardwareInAssembly,
                  "a door, drawer or hardware item directly in an assembly");

  public:
    ActionDetails* execute(IModel* model) override { return apply(model, false); }
    ActionDetails* undo(IModel* model) override { return apply(model, true); }
    eElementChangeSource getChangeSource() override { return m_changeSource; }

    void setItemId(int id) { m_itemId = id; }
    void setAssemblyId(int id) { m_assemblyId = id; }
    void setChangeSource(eElementChangeSource source) { m_changeSource = source; }
    ContainerValues& values() { return m_values; }

  protected:
    // Values, keys and change source left for the caller to set (change source none).
    CUpdateContainerCommand() = default;

  private:
    ActionDetails* apply(IModel* model, bool undone)
    {
        IEntity* item = findAssemblyChild(model, m_assemblyId, Kind, m_itemId);
        if (!undone)
            setMissed(!item);
        return runContainerUpdate(item, m_values, undone, m_details);
    }

    ContainerValues m_values;
    int m_itemId = -1;
    int m_assemblyId = -1;
    eElementChangeSource m_changeSource = eElementChangeSource::ecsNone;
    std::unique_ptr<ActionDetails> m_details;
};
