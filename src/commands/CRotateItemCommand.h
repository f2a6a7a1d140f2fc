// Turns one item inside its parent by a quarter or half turn ("Rotate left 90" 0, "Rotate 180" 1,
// "Rotate right 90" 2). The first execute snapshots the item before and after the turn; undo and redo
// restore a snapshot instead of turning again. createRotateCommand turns a container with everything
// in it.
#pragma once

#include "commands/ActionDetails.h"
#include "commands/ICommand.h"
#include "dataaccess/ItemIdentifier.h"
#include "dataaccess/RotationAngles.h"
#include "model/ElementChangeSource.h"

#include <memory>

class IEntity;

class CRotateItemCommand : public ICommand
{
  public:
    CRotateItemCommand(ItemKind kind, const ItemIdentifier& identifier, int code);
    ~CRotateItemCommand() override;

    ActionDetails* execute(IModel* model) override { return apply(model, false); }
    ActionDetails* undo(IModel* model) override { return apply(model, true); }
    eElementChangeSource getChangeSource() override { return changeSourceOf(m_kind); }

    // Only for a board selected by itself; passed to the board's turn.
    void setBoardOnItsOwn(bool onItsOwn) { m_boardOnItsOwn = onItsOwn; }

  private:
    ActionDetails* apply(IModel* model, bool undone);

    bool m_boardOnItsOwn = false;
    std::unique_ptr<ActionDetails> m_details;
    ItemIdentifier m_identifier;
    ItemKind m_kind;
    int m_code;
    std::unique_ptr<IEntity> m_before;
    std::unique_ptr<IEntity> m_after;
};

// A board kind gives one command; an assembly, a door, a drawer or a hardware item gives a composite
// that turns the container first and then each child by the same code (an assembly ends with its
// current-element change); null for kinds that cannot be turned.
ICommand* createRotateCommand(ItemKind kind, const ItemIdentifier& identifier, int code, bool boardOnItsOwn);
