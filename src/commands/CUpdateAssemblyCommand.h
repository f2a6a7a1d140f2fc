// Applies a complete set of values to an assembly of the current project (item kind 5), addressed by
// its collection key. Execute and undo run one exchange.
#pragma once

#include "commands/ActionDetails.h"
#include "commands/ContainerValues.h"
#include "commands/ICommand.h"
#include "model/ElementChangeSource.h"

#include <memory>

class CUpdateAssemblyCommand : public ICommand
{
  public:
    // Values left for the caller to set.
    CUpdateAssemblyCommand() = default;

    ActionDetails* execute(IModel* model) override { return apply(model, false); }
    ActionDetails* undo(IModel* model) override { return apply(model, true); }
    eElementChangeSource getChangeSource() override { return eElementChangeSource::ecsAssembly; }

    void setAssemblyId(int id) { m_assemblyId = id; }
    ContainerValues& values() { return m_values; }

  private:
    ActionDetails* apply(IModel* model, bool undone);

    int m_assemblyId = -1;
    ContainerValues m_values;
    std::unique_ptr<ActionDetails> m_details;
};
