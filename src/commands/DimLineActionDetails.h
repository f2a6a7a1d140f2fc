// The change record of dimension drawings and lines: the owner element, the drawing key and the line
// key (-1 when the record is about the drawing). Receivers recognise it by its dynamic type.
#pragma once

#include "commands/ActionDetails.h"
#include "dataaccess/ItemIdentifier.h"
#include "model/ElementChangeSource.h"

class DimLineActionDetails : public ActionDetails
{
  public:
    DimLineActionDetails() = default;
    DimLineActionDetails(eElementChangeSource source, const ItemIdentifier& owner, int drawingKey,
                         int lineKey = -1)
        : ownerIdentifier(owner), drawingKey(drawingKey), lineKey(lineKey)
    {
        this->source = kindValue(source);
    }

    ItemIdentifier ownerIdentifier;
    int drawingKey = -1;
    int lineKey = -1;
};
