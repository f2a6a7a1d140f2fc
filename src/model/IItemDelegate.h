// The visitor handed to an entity's child collections: called with each entity, returns whether to go on.
#pragma once

class IEntity;

class IItemDelegate
{
  public:
    virtual ~IItemDelegate() = default;
    virtual bool visit(IEntity* entity) = 0;
};
