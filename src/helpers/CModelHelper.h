// One interface to the children of one item kind inside their parent: create, find, insert, remove,
// name. Code written once for many kinds receives a helper together with the parent entity.
#pragma once

#include "codes/ItemKind.h"

#include <string>

// Parent and Child are entity classes, Kind the child's item kind; every combination is a type of
// its own, so a parent of the wrong class cannot reach a helper. Helpers hold no data. Keys are
// collection keys, not database ids.
template <class Parent, class Child, ItemKind Kind> class CModelHelper
{
  public:
    using ParentType = Parent;
    using ChildType = Child;
    static constexpr ItemKind kind = Kind;

    // A new default child in no collection; the caller owns it until it inserts it.
    virtual Child* createChild() = 0;
    // The current child, writing the current key (-1 when none); null when no child has that key.
    virtual Child* getCurrentChild(Parent* parent, int* key) = 0;
    // Stores the key as the current one, unchecked.
    virtual void setCurrentChildId(Parent* parent, const int& key) = 0;
    virtual Child* getChildById(Parent* parent, const int& key) = 0;
    // Puts the child under the parent, which owns it from now on; returns the key it received.
    virtual int insertChild(Parent* parent, Child* child, int key) = 0;
    // Takes the child out; a stored child waits in the removed map under its key, an unstored one
    // goes back to the caller.
    virtual void removeChild(Parent* parent, const int& key) = 0;
    virtual void forgetRemovedChild(Parent* parent, const int& key) = 0;
    // True for every key unless the helper keeps a removed map of its own.
    virtual bool isChildRemoved(Parent*, const int&) { return true; }
    virtual std::string getChildName(Child* child) = 0;
    virtual std::string getChildNotes(Child* child) = 0;
    virtual void setChildName(Child* child, const std::string& name) = 0;
    virtual void setChildNotes(Child* child, const std::string& notes) = 0;
    // Children in the collection; the removed map is not counted.
    virtual int getChildCount(Parent* parent) = 0;
    // The index-th child (in key order unless the helper says otherwise), writing its key; null and
    // -1 when there is none.
    virtual Child* getChildAt(Parent* parent, const int& index, int* key) = 0;

    virtual ~CModelHelper() = default;

  protected:
    CModelHelper() = default;
    CModelHelper(const CModelHelper&) = default;
    CModelHelper& operator=(const CModelHelper&) = default;
};
