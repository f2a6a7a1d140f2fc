// An update command split between an owner and a worker: the owner carries the values and is what
// callers build; the worker, installed for the item's kind, finds the item and runs the exchange.
// Execute, undo and the change source are the worker's.
#pragma once

#include "commands/ICommand.h"
#include "model/ElementChangeSource.h"

#include <memory>

class CProviderOwnerCommand : public ICommand
{
  public:
    bool hasProvider() const { return m_provider != nullptr; }

    // Without a worker nothing changes and there is no record.
    ActionDetails* execute(IModel* model) override
    {
        ActionDetails* record = m_provider ? m_provider->execute(model) : nullptr;
        setMissed(m_provider && m_provider->hasMissed());
        return record;
    }
    ActionDetails* undo(IModel* model) override { return m_provider ? m_provider->undo(model) : nullptr; }
    // The worker's; none without one.
    eElementChangeSource getChangeSource() override
    {
        return m_provider ? m_provider->getChangeSource() : eElementChangeSource::ecsNone;
    }

  protected:
    CProviderOwnerCommand() = default;
    // Replaces (and frees) a previous worker.
    void installProvider(std::unique_ptr<ICommand> provider) { m_provider = std::move(provider); }

  private:
    std::unique_ptr<ICommand> m_provider;
};
