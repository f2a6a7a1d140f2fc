// Taking a child out of its parent's collection and putting it back under the same key, for commands
// that remove something and restore it on undo. Database rows change only at the next save.
#pragma once

#include <memory>

namespace removedchildren
{
// Removes the child under the key and returns a deep copy that keeps the database ids (null when the
// key holds no child). A stored child waits in the collection's removed map for the next save; an
// unstored one is freed here, since the collection lets go of it.
template <class Concrete, class Mixin> std::unique_ptr<Concrete> takeOut(Mixin& mixin, int key)
{
    Concrete* child = dynamic_cast<Concrete*>(mixin.getCollection().getById(key));
    if (!child)
        return nullptr;
    std::unique_ptr<Concrete> backup(dynamic_cast<Concrete*>(child->clone(true, true)));
    mixin.remove(key);
    if (mixin.getCollection().getRemoved(key) != child)
        delete child;
    return backup;
}

// Puts a child taken out by takeOut back under its key and returns it; null when the key is taken.
// While the original waits in the removed map its rows still exist, so the original itself comes
// back and nothing is deleted at the next save; otherwise a copy with new rows is added.
template <class Concrete, class Mixin> Concrete* putBack(Mixin& mixin, int key, const Concrete& backup)
{
    if (mixin.getCollection().getById(key))
        return nullptr;
    auto& collection = mixin.getCollection();
    auto* pending = dynamic_cast<Concrete*>(collection.getRemoved(key));
    Concrete* child = nullptr;
    if (pending && backup.getDatabaseId() > 0 && pending->getDatabaseId() == backup.getDatabaseId())
    {
        collection.forgetRemoved(key);
        child = pending;
    }
    else
        child = dynamic_cast<Concrete*>(backup.clone(true, false));
    if (!child)
        return nullptr;
    mixin.add(child, key);
    return child;
}

// Removes the child under the key; a stored child waits in the removed map for the next save, an
// unstored one is freed.
template <class Mixin> void removeChild(Mixin& mixin, int key)
{
    auto* child = mixin.getCollection().getById(key);
    if (!child)
        return;
    mixin.remove(key);
    if (mixin.getCollection().getRemoved(key) != child)
        delete child;
}
} // namespace removedchildren
