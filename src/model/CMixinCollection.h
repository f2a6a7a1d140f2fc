// A parent entity's collection of children of one class: the owner sets itself as the parent of every
// child it adds, and the lookups hand out the concrete child class (null when the dynamic type differs).
// TConcrete may be incomplete where the mixin is declared; it must be complete where a lookup is called.
#pragma once

#include "model/CMixinCollectionBase.h"
#include "model/EntityCollection.h"

template <class TInterface, class TConcrete> class CMixinCollection : public CMixinCollectionBase
{
  public:
    explicit CMixinCollection(IEntity* owner) : CMixinCollectionBase(owner) {}

    // Sets the child's parent to the owner, then adds it under the key (-1: the next free key).
    int add(TInterface* child, int key = -1)
    {
        if (!child)
            return -1;
        child->setParent(getOwner());
        return m_collection.add(child, key);
    }
    void remove(int key) { m_collection.remove(key); }
    void removeByKey(int key) { m_collection.remove(key); }
    bool forgetRemoved(int key) { return m_collection.forgetRemoved(key); }
    bool isRemoved(int key) const { return m_collection.isRemoved(key); }

    int getCount() const { return m_collection.getCount(); }
    TConcrete* getAt(int index, int* key) const
    {
        return dynamic_cast<TConcrete*>(m_collection.getAt(index, key));
    }
    TConcrete* getAt(int index, int& key) const { return getAt(index, &key); }
    TConcrete* getById(int key) const { return dynamic_cast<TConcrete*>(m_collection.getById(key)); }
    TConcrete* getCurrent(int* key) const { return dynamic_cast<TConcrete*>(m_collection.getCurrent(key)); }
    TConcrete* getCurrent(int& key) const { return getCurrent(&key); }
    int getCurrentKey() const { return m_collection.getCurrentKey(); }
    void setCurrentId(int key) { m_collection.setCurrentId(key); }

    EntityCollection<TInterface>& getCollection() { return m_collection; }
    const EntityCollection<TInterface>& getCollection() const { return m_collection; }

  protected:
    EntityCollection<TInterface> m_collection;
};
