// The element whose dimension drawings a dimension command works on: named by identifier, and taken
// from the model's editing level on the first run when the caller gave none, so that later runs reach
// the same element whatever is current then.
#pragma once

#include "dataaccess/ItemIdentifier.h"

class CDimensionDrawingMixinCollection;
class IModel;

class DimensionDrawingOwner
{
  public:
    void set(const ItemIdentifier& owner);
    bool isSet() const { return m_set; }
    const ItemIdentifier& get() const { return m_owner; }
    // The owner's drawings; on the first call without an owner, the drawings of the editing level,
    // whose element becomes the owner. Null when the element is gone.
    CDimensionDrawingMixinCollection* resolve(IModel* model);

  private:
    ItemIdentifier m_owner;
    bool m_set = false;
};
