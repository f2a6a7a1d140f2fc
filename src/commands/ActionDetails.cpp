// The change record: copying, the owned identifier and the effective action.
#include "commands/ActionDetails.h"

#include "dataaccess/AttributeIdentifier.h"

namespace
{
ItemIdentifier* cloneIdentifier(const ItemIdentifier* source)
{
    if (!source)
        return nullptr;
    switch (source->getIdentifierClass())
    {
    case ItemIdentifier::AttributeClass:
        return new AttributeIdentifier(static_cast<const AttributeIdentifier&>(*source));
    case ItemIdentifier::FaceClass:
        return new FaceIdentifier(static_cast<const FaceIdentifier&>(*source));
    default:
        return new ItemIdentifier(*source);
    }
}

ItemIdentifier* plainCopy(const ItemIdentifier* source)
{
    return source ? new ItemIdentifier(*source) : nullptr;
}
} // namespace

ActionDetails::ActionDetails(int actionCode, const ItemIdentifier* id, bool isUndone)
    : undone(isUndone), action(actionCode), identifier(cloneIdentifier(id))
{
}

ActionDetails::ActionDetails(const ActionDetails& other)
    : source(other.source), undone(other.undone), action(other.action),
      identifier(plainCopy(other.identifier)), needsRebuild(other.needsRebuild),
      multipleSelection(other.multipleSelection)
{
}

ActionDetails& ActionDetails::operator=(const ActionDetails& other)
{
    if (this == &other)
        return *this;
    ItemIdentifier* copy = plainCopy(other.identifier);
    delete identifier;
    identifier = copy;
    source = other.source;
    undone = other.undone;
    action = other.action;
    needsRebuild = other.needsRebuild;
    multipleSelection = other.multipleSelection;
    return *this;
}

ActionDetails::~ActionDetails()
{
    delete identifier;
}

int ActionDetails::getEffectiveAction() const
{
    if (!undone)
        return action;
    switch (action)
    {
    case Inserted:
    case Cloned:
        return Removed;
    case Removed:
        return Inserted;
    default:
        return action;
    }
}

void ActionDetails::setItemIdentifier(const ItemIdentifier* source)
{
    ItemIdentifier* copy = cloneIdentifier(source);
    delete identifier;
    identifier = copy;
}
