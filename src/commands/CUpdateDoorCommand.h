// Applies a complete set of values to a door that lies directly in an assembly (item kind 8),
// addressed by the assembly's and the item's collection keys. Execute and undo run one exchange.
#pragma once

#include "commands/ActionDetails.h"
#include "commands/ContainerValues.h"
#include "commands/ElementChangeSource.h"
#include "commands/ICommand.h"

#include <memory>

class CUpdateDoorCommand : public ICommand
{
  public:
    // Values, keys and change source left for the caller to set (change source -1).
    CUpdateDoorCommand() = default;

    ActionDetails* execute(IModel* model) override { return apply(model, false); }
    ActionDetails* undo(IModel* model) override { return apply(model, true); }
    eElementChangeSource getChangeSource() override { return m_changeSource; }

    void setItemId(int id) { m_itemId = id; }
    void setAssemblyId(int id) { m_assemblyId = id; }
    void setChangeSource(eElementChangeSource source) { m_changeSource = source; }
    ContainerValues& values() { return m_values; }

  private:
    ActionDetails* apply(IModel* model, bool undone)
    {
        return runContainerUpdate(findAssemblyChild(model, m_assemblyId, ItemKind::DoorInAssembly, m_itemId),
                                  m_values, undone, m_details);
    }

    ContainerValues m_values;
    int m_itemId = -1;
    int m_assemblyId = -1;
    eElementChangeSource m_changeSource = eElementChangeSource::ecsNone;
    std::unique_ptr<ActionDetails> m_details;
};
