// The data of the hole clone: the source hole, the clone once made, its position and its name (empty
// for the default name, the source's name followed by "_Cloned").
#pragma once

#include "commands/AttributeActionDetails.h"
#include "commands/ICommand.h"
#include "dataaccess/AttributeIdentifier.h"
#include "model/ElementChangeSource.h"

#include <memory>
#include <string>

class CCloneHoleCommand : public ICommand
{
  public:
    CCloneHoleCommand(const AttributeIdentifier& source, const double position[3], const std::string& name)
        : sourceId(source), name(name)
    {
        for (int i = 0; i < 3; ++i)
            this->position[i] = position ? position[i] : 0.0;
    }

    eElementChangeSource getChangeSource() override { return changeSourceOf(sourceId.attributeKind); }

    const AttributeIdentifier& getCloneId() const { return cloneId; }
    const double* getPosition() const { return position; }

  protected:
    std::unique_ptr<AttributeActionDetails> details;
    AttributeIdentifier sourceId;
    AttributeIdentifier cloneId;
    double position[3] = {0.0, 0.0, 0.0};
    std::string name;
};
