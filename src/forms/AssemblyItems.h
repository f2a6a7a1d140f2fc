// What the door, drawer and hardware panels find and build the same way: the current assembly, the
// current item of one of its collections, the update command of an item held by an assembly and the
// changes that concern a container.
#pragma once

#include "codes/ItemKind.h"
#include "dataaccess/ItemIdentifier.h"
#include "model/CAssembly.h"
#include "model/ElementChangeSource.h"

class ContainerValues;
class ICommand;
class IModel;

namespace assemblyitems
{
// The current assembly of the model's project and its key; null when there is none.
CAssembly* currentAssembly(IModel* model, int& assemblyKey);

// The current item of the assembly collection TCollection in the current assembly; the identifier
// (assembly key, item key, kind) is written only when one is found.
template <class TCollection> auto* currentItem(IModel* model, ItemIdentifier& identifier, ItemKind kind)
{
    int assemblyKey = -1;
    CAssembly* assembly = currentAssembly(model, assemblyKey);
    int key = -1;
    auto* item = assembly ? assembly->TCollection::getCurrent(key) : nullptr;
    if (item)
        identifier = ItemIdentifier::makeTwoLevels(assemblyKey, key, kind);
    return item;
}

// The update command TCommand of the item the two-level identifier names, with its values to fill.
template <class TCommand>
ICommand* newUpdateCommand(const ItemIdentifier& identifier, eElementChangeSource source,
                           ContainerValues*& values)
{
    auto* command = new TCommand;
    command->setAssemblyId(identifier.path[0]);
    command->setItemId(identifier.path[1]);
    command->setChangeSource(source);
    values = &command->values();
    return command;
}

// A change of the container itself, of a board or hardware item in it, or of an insertion mode.
bool isContainerChange(eElementChangeSource source, eElementChangeSource container,
                       eElementChangeSource boardIn, eElementChangeSource hardwareIn);
} // namespace assemblyitems
