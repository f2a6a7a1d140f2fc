// Verification of an entity after a change: appends user messages and never removes any.
#pragma once

#include "codes/ItemKind.h"

#include <list>
#include <string>

class IEntity;
class ICommand;

class IVerifiable
{
  public:
    virtual ~IVerifiable() = default;
    // parent: the entity's parent (null for the project); command: the command under verification
    // (may be null); kind: the kind whose change is verified. Returns false when the entity no longer fits.
    virtual bool verify(IEntity* parent, ICommand* command, ItemKind kind,
                        std::list<std::string>* messages) = 0;
};
