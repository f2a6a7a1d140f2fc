// The data of the hole deletion: the hole's identifier and a copy of the hole taken out.
#pragma once

#include "commands/AttributeActionDetails.h"
#include "commands/ICommand.h"
#include "dataaccess/AttributeIdentifier.h"
#include "model/CHole.h"
#include "model/ElementChangeSource.h"

#include <memory>

class CDeleteHoleCommand : public ICommand
{
  public:
    explicit CDeleteHoleCommand(const AttributeIdentifier& hole) : holeId(hole) {}

    eElementChangeSource getChangeSource() override { return changeSourceOf(holeId.attributeKind); }

  protected:
    std::unique_ptr<AttributeActionDetails> details;
    AttributeIdentifier holeId;
    std::unique_ptr<CHole> removedHole;
};
