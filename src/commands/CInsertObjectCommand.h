// Inserts one new assembly, board, door, drawer or hardware item (item kinds 5 to 16) under the
// container the model reports as current for its kind: a blank entity or a copy of a source entity
// (a standard item). The builders put it behind a command that fixes that container.
#pragma once

#include "commands/ActionDetails.h"
#include "commands/ICommand.h"
#include "dataaccess/ItemIdentifier.h"
#include "model/ElementChangeSource.h"

#include <memory>
#include <string>

class CNestedCommands;
class IEntity;

class CInsertObjectCommand : public ICommand
{
  public:
    // With a source of the kind's class the command keeps a deep copy of it without database ids;
    // a source of another class is ignored (a blank entity is inserted).
    CInsertObjectCommand(ItemKind kind, std::string name, const IEntity* source);
    ~CInsertObjectCommand() override;

    // Makes a new entity, adds it under the stored key (-1: the next free one), names it uniquely
    // and makes it current. Null, and missed, when the model has no current container of the kind, or
    // on a redo when that container is not the first run's or the key is taken.
    ActionDetails* execute(IModel* model) override;
    // Takes the element out again; nothing is current afterwards.
    ActionDetails* undo(IModel* model) override;
    eElementChangeSource getChangeSource() override { return changeSourceOf(m_kind); }

    const std::string& getName() const { return m_name; }
    const ItemIdentifier& getIdentifier() const { return m_identifier; }
    int getKey() const { return m_key; }
    const IEntity* getPrototype() const { return m_prototype; }
    std::string describe() const override;

  private:
    std::string m_name;
    std::unique_ptr<ActionDetails> m_details;
    ItemKind m_kind;
    ItemIdentifier m_identifier;
    IEntity* m_prototype = nullptr;
    int m_key = -1;
};

// A composite of the command that fixes the container for the kind (the current element made
// current again for an assembly and the items directly in one, else the editing level of the door,
// drawer or hardware item that takes the item) and the insert.
CNestedCommands* createInsertStandardCommands(ItemKind kind, const std::string& name, const IEntity* source);
// The same with the kind fixed: createInsertObjectCommands<ItemKind::BoardInAssembly>("", nullptr) inserts a
// blank board into the current assembly.
template <ItemKind Kind>
CNestedCommands* createInsertObjectCommands(const std::string& name, const IEntity* source)
{
    static_assert(isObjectKind(Kind), "an assembly or an item inside one");
    return createInsertStandardCommands(Kind, name, source);
}
// Makes the model's current element current again (nothing current: an empty identifier).
ICommand* createCurrentElementCommand();
