// Deletes one assembly, board, door, drawer or hardware item (item kinds 5 to 16) with everything in
// it. A deep copy with the database ids, taken when the command is built, is put back by undo under
// the same key, so that the next save writes the element back over its old records.
#pragma once

#include "commands/ActionDetails.h"
#include "commands/ICommand.h"
#include "dataaccess/ItemIdentifier.h"
#include "model/ElementChangeSource.h"

#include <memory>

class IEntity;

class CDeleteObjectCommand : public ICommand
{
  public:
    // Copies the element the identifier names in the controller's model; without one the command
    // has nothing to put back and its undo changes nothing.
    explicit CDeleteObjectCommand(const ItemIdentifier& identifier);
    // Frees the copy while it is out of the model.
    ~CDeleteObjectCommand() override;

    // Null, missed and nothing changed when the identifier names nothing. After an earlier step's undo
    // took the element this command put back, the element there now is copied afresh.
    ActionDetails* execute(IModel* model) override;
    ActionDetails* undo(IModel* model) override;
    eElementChangeSource getChangeSource() override { return changeSourceOf(m_kind); }

    const ItemIdentifier& getIdentifier() const { return m_identifier; }
    const IEntity* getBackup() const { return m_backup; }
    std::string describe() const override;

  private:
    std::unique_ptr<ActionDetails> m_details;
    ItemIdentifier m_identifier;
    ItemKind m_kind;
    IEntity* m_backup = nullptr;
    // The backup is held by the model (after an undo) rather than by the command.
    bool m_backupInModel = false;
    // The last execute took the element out; undo only puts back what an execute removed.
    bool m_removed = false;
    std::string m_name;
};

ICommand* createDeleteObjectCommand(const ItemIdentifier& identifier);
