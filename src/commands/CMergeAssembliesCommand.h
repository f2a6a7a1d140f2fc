// Joins two assemblies of the project into one: the first one's properties and name, the box that
// encloses both, and the contents of both at their previous places in the project. Built as one
// composite: delete the second, delete the first, insert the merged assembly prepared beforehand.
#pragma once

#include "commands/ActionDetails.h"
#include "commands/ICommand.h"
#include "dataaccess/ItemIdentifier.h"
#include "model/ElementChangeSource.h"

#include <memory>

class CAssembly;
class CNestedCommands;

class CMergeAssembliesCommand : public ICommand
{
  public:
    // Takes ownership of the prepared assembly, which never becomes part of the model.
    explicit CMergeAssembliesCommand(CAssembly* prepared);
    ~CMergeAssembliesCommand() override;

    // Inserts a copy of the prepared assembly (new records) under the project's next free key, on a
    // redo under the key of the first run, and makes it the current element. Missed when the key is
    // taken.
    ActionDetails* execute(IModel* model) override;
    ActionDetails* undo(IModel* model) override;
    eElementChangeSource getChangeSource() override { return eElementChangeSource::ecsAssembly; }

    const ItemIdentifier& getIdentifier() const { return m_identifier; }
    const CAssembly* getPrototype() const { return m_prototype.get(); }
    std::string describe() const override;

  private:
    std::unique_ptr<ActionDetails> makeRecord(bool undone) const;

    std::unique_ptr<ActionDetails> m_details;
    std::unique_ptr<CAssembly> m_prototype;
    ItemIdentifier m_identifier;
    int m_key = -1;
};

// Null when either identifier names no assembly of the current project or both name the same one.
CNestedCommands* createMergeAssembliesCommand(const ItemIdentifier& first, const ItemIdentifier& second);
