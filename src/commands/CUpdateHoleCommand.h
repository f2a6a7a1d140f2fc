// The data of the hole update: the other state of the hole (first the new values, after each run the
// values they replaced) and the hole's identifier.
#pragma once

#include "commands/AttributeActionDetails.h"
#include "commands/ICommand.h"
#include "dataaccess/AttributeIdentifier.h"
#include "model/CHole.h"
#include "model/ElementChangeSource.h"

#include <memory>

class CUpdateHoleCommand : public ICommand
{
  public:
    // Takes ownership of the hole with the new values.
    CUpdateHoleCommand(const AttributeIdentifier& hole, CHole* newValues)
        : otherState(newValues), holeId(hole)
    {
    }

    eElementChangeSource getChangeSource() override { return changeSourceOf(holeId.attributeKind); }

  protected:
    std::unique_ptr<CHole> otherState;
    std::unique_ptr<AttributeActionDetails> details;
    AttributeIdentifier holeId;
};
