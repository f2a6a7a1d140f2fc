// The common body of the parent-child helpers whose children sit in one mixin collection of the
// parent: every operation goes to that collection, names and notes through the access policy.
#pragma once

#include "helpers/CModelHelper.h"

#include <string>

// Collection is the mixin base of Parent that holds the children (CBoardMixinCollection and so on).
// With TracksRemoved false, isChildRemoved keeps the base answer (true for every key).
template <class Parent, class Child, ItemKind Kind, class Collection, class NameAccess,
          bool TracksRemoved = true>
class CCollectionChildHelper : public CModelHelper<Parent, Child, Kind>
{
  public:
    using CollectionType = Collection;

    Child* createChild() override { return new Child(); }

    Child* getCurrentChild(Parent* parent, int* key) override
    {
        if (!parent)
            return noChild(key);
        return collection(parent)->getCurrent(key);
    }

    void setCurrentChildId(Parent* parent, const int& key) override
    {
        if (parent)
            collection(parent)->setCurrentId(key);
    }

    Child* getChildById(Parent* parent, const int& key) override
    {
        return parent ? collection(parent)->getById(key) : nullptr;
    }

    int insertChild(Parent* parent, Child* child, int key) override
    {
        if (!parent || !child)
            return -1;
        return collection(parent)->add(child, key);
    }

    void removeChild(Parent* parent, const int& key) override
    {
        if (parent)
            collection(parent)->remove(key);
    }

    void forgetRemovedChild(Parent* parent, const int& key) override
    {
        if (parent)
            collection(parent)->forgetRemoved(key);
    }

    bool isChildRemoved(Parent* parent, const int& key) override
    {
        if constexpr (TracksRemoved)
            return parent && collection(parent)->isRemoved(key);
        else
            return CModelHelper<Parent, Child, Kind>::isChildRemoved(parent, key);
    }

    std::string getChildName(Child* child) override { return NameAccess::getName(child); }
    std::string getChildNotes(Child* child) override { return NameAccess::getNotes(child); }
    void setChildName(Child* child, const std::string& name) override { NameAccess::setName(child, name); }
    void setChildNotes(Child* child, const std::string& notes) override
    {
        NameAccess::setNotes(child, notes);
    }

    int getChildCount(Parent* parent) override { return parent ? collection(parent)->getCount() : 0; }

    Child* getChildAt(Parent* parent, const int& index, int* key) override
    {
        if (!parent)
            return noChild(key);
        return collection(parent)->getAt(index, key);
    }

  protected:
    // Qualified through the mixin base: several mixins of one parent share their member names.
    static Collection* collection(Parent* parent) { return parent; }

    static Child* noChild(int* key)
    {
        if (key)
            *key = -1;
        return nullptr;
    }
};
