// Puts a copy of an assembly, board, door, drawer or hardware item (item kinds 5 to 16), mirrored top
// to bottom (axis 1) inside the same parent, next to it; the copy keeps the source's name made unique.
#pragma once

#include "commands/ActionDetails.h"
#include "commands/ICommand.h"
#include "dataaccess/ItemIdentifier.h"
#include "model/ElementChangeSource.h"

#include <memory>

class CCloneAndMirrorObjectCommand : public ICommand
{
  public:
    explicit CCloneAndMirrorObjectCommand(const ItemIdentifier& source);

    // Copies and mirrors the source as it is now and inserts the copy under the parent's next free
    // key, on a redo under the key the first run gave it, so that later steps find it again; the copy
    // becomes current. Null, and missed, when the source is gone or the key is taken.
    ActionDetails* execute(IModel* model) override;
    // Takes the copy out again and makes the source current.
    ActionDetails* undo(IModel* model) override;
    eElementChangeSource getChangeSource() override { return changeSourceOf(m_targetId.itemKind); }

    const ItemIdentifier& getTargetId() const { return m_targetId; }
    std::string describe() const override;

  private:
    std::unique_ptr<ActionDetails> m_details;
    ItemIdentifier m_targetId;
    ItemIdentifier m_sourceId;
    // The copy's key after the first execute, -1 before.
    int m_key = -1;
    std::string m_sourceName;
};

ICommand* createCloneAndMirrorObjectCommand(const ItemIdentifier& source);
