// Makes a hole of an edge or surface current (the hole spreadsheet's selection).
#pragma once

#include "commands/CChangeCurrentAttribute.h"

class CChangeCurrentHole : public CChangeCurrentAttribute
{
  public:
    using CChangeCurrentAttribute::CChangeCurrentAttribute;
};

inline ICommand* createChangeCurrentHoleCommand(const AttributeIdentifier& hole)
{
    return new CChangeCurrentHole(hole);
}
