// The change record of a current-hole change; its identifier is an AttributeIdentifier. Receivers
// tell it from a plain record by its dynamic type.
#pragma once

#include "commands/ActionDetails.h"

class AttributeActionDetails : public ActionDetails
{
  public:
    using ActionDetails::ActionDetails;
};
