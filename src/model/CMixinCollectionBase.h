// The owner entity of a mixin collection: the entity class that inherits the mixin.
#pragma once

class IEntity;

class CMixinCollectionBase
{
  public:
    explicit CMixinCollectionBase(IEntity* owner) : m_owner(owner) {}
    CMixinCollectionBase(const CMixinCollectionBase&) = delete;
    CMixinCollectionBase& operator=(const CMixinCollectionBase&) = delete;
    virtual ~CMixinCollectionBase() = default;

    IEntity* getOwner() const { return m_owner; }

  private:
    IEntity* m_owner;
};
