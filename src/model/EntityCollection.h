// The children of one type under a parent entity: kept by collection key in key order, with a
// current key, the next free key and a map of removed children that are still stored in the database.
#pragma once

#include "dataaccess/IEntity.h"
#include "dataaccess/IEntitySink.h"
#include "model/EntityCollectionBase.h"
#include "model/IClonable.h"
#include "model/IItemDelegate.h"

#include <QtGlobal>

#include <iterator>
#include <map>
#include <vector>

template <class T> class EntityCollection : public EntityCollectionBase, public IEntitySink<T>
{
  public:
    using Map = std::map<int, T*>;

    EntityCollection() = default;
    EntityCollection(const EntityCollection&) = delete;
    EntityCollection& operator=(const EntityCollection&) = delete;
    ~EntityCollection() override { deleteAll(); }

    // Stores the child under the key (the next free key when the key is negative), gives it the key
    // and makes it current. The parent is not set here; the mixin collections set it first.
    int add(T* child, int key)
    {
        if (!child)
            return -1;
        if (key < 0)
            key = m_nextFreeKey++;
        else if (key >= m_nextFreeKey)
            m_nextFreeKey = key + 1;
        // One object is held once: a re-added child leaves its old entry (an undo that forgot
        // forgetRemoved, or a key change), so that clear never deletes it twice.
        dropEntriesOf(m_items, child);
        dropEntriesOf(m_removed, child);
        child->setCollectionKey(key);
        auto found = m_items.find(key);
        if (found != m_items.end() && found->second && found->second != child)
        {
            // The collection owns what it holds: an entry that is overwritten would otherwise leak.
            qWarning("EntityCollection::add: key %d was in use; the entity held under it is deleted.", key);
            delete found->second;
        }
        m_items[key] = child;
        m_currentKey = key;
        return key;
    }

    // The data-access library's way in: a loaded entity under the next free key.
    int appendLoaded(T* entity) override { return add(entity, -1); }

    // Takes the child out. A stored child (database id > 0) waits in the removed map for the parent's
    // save; an unstored child leaves the collection's ownership (the caller keeps it).
    void remove(int key)
    {
        auto found = m_items.find(key);
        if (found == m_items.end())
            return;
        if (found != m_items.begin())
            m_currentKey = std::prev(found)->first;
        else if (std::next(found) != m_items.end())
            m_currentKey = std::next(found)->first;
        else
            m_currentKey = -1;

        T* child = found->second;
        m_items.erase(found);
        if (!child)
            return;
        child->setCollectionKey(-1);
        child->setParent(nullptr);
        if (child->getDatabaseId() > 0)
        {
            auto taken = m_removed.find(key);
            if (taken != m_removed.end() && taken->second && taken->second != child)
            {
                // Two stored children removed under one key before a save: keep the earlier one under a
                // spare key so that its record is still deleted by the next save.
                m_removed[spareRemovedKey()] = taken->second;
            }
            m_removed[key] = child;
        }
    }

    // The index-th item in key order with its key; -1 and null when there is none.
    T* getAt(int index, int* key) const
    {
        if (index < 0 || index >= static_cast<int>(m_items.size()))
        {
            if (key)
                *key = -1;
            return nullptr;
        }
        auto it = std::next(m_items.begin(), index);
        if (key)
            *key = it->first;
        return it->second;
    }
    T* getAt(int index, int& key) const { return getAt(index, &key); }

    T* getById(int key) const
    {
        auto found = m_items.find(key);
        return found == m_items.end() ? nullptr : found->second;
    }

    int getCount() const { return static_cast<int>(m_items.size()); }

    T* getCurrent(int* key) const
    {
        if (key)
            *key = m_currentKey;
        return m_currentKey < 0 ? nullptr : getById(m_currentKey);
    }
    T* getCurrent(int& key) const { return getCurrent(&key); }
    int getCurrentKey() const { return m_currentKey; }
    // Sets the current key as given, without checking it.
    void setCurrentId(int key) { m_currentKey = key; }

    int getNextFreeKey() const { return m_nextFreeKey; }

    // Drops the key from the removed map without deleting the entity (an undo re-inserts it).
    bool forgetRemoved(int key) { return m_removed.erase(key) > 0; }
    bool isRemoved(int key) const { return m_removed.count(key) > 0; }
    T* getRemoved(int key) const
    {
        auto found = m_removed.find(key);
        return found == m_removed.end() ? nullptr : found->second;
    }
    int getRemovedCount() const { return static_cast<int>(m_removed.size()); }

    const Map& items() const { return m_items; }
    const Map& removedItems() const { return m_removed; }
    // The items in key order.
    std::vector<T*> toVector() const
    {
        std::vector<T*> result;
        result.reserve(m_items.size());
        for (const auto& entry : m_items)
            result.push_back(entry.second);
        return result;
    }

    // Replaces the items by deep clones of the source's items under the same keys and takes over its
    // current and next free keys. The source's removed entries are not cloned; the caller sets the
    // clones' parent.
    void cloneFrom(const EntityCollection<T>& source, bool keepDatabaseIds)
    {
        if (&source == this)
            return;
        clear();
        for (const auto& entry : source.m_items)
        {
            auto* clonable = dynamic_cast<const IClonable<T>*>(entry.second);
            if (!clonable)
            {
                if (entry.second)
                    qWarning("EntityCollection::cloneFrom: the entity under key %d cannot be cloned.",
                             entry.first);
                continue;
            }
            T* copy = clonable->clone(true, keepDatabaseIds);
            if (!copy)
                continue;
            copy->setCollectionKey(entry.first);
            m_items[entry.first] = copy;
        }
        m_currentKey = source.m_currentKey;
        m_nextFreeKey = source.m_nextFreeKey;
    }

    void clear() override
    {
        deleteAll();
        m_nextFreeKey = 0;
        m_currentKey = -1;
    }

    void clearRemoved() override { deleteMap(m_removed); }

    bool traverseAll(IItemDelegate* delegate, bool includeRemoved) override
    {
        if (!walk(m_items, delegate))
            return false;
        return includeRemoved ? walk(m_removed, delegate) : true;
    }
    bool traverseItems(IItemDelegate* delegate) override { return walk(m_items, delegate); }
    bool traverseRemoved(IItemDelegate* delegate) override { return walk(m_removed, delegate); }

  private:
    // Each entry becomes current while it is visited; the current key is restored afterwards. The
    // keys are taken first, so a visitor that changes the map does not upset the walk.
    bool walk(Map& map, IItemDelegate* delegate)
    {
        if (!delegate)
            return true;
        const int rememberedKey = m_currentKey;
        std::vector<int> keys;
        keys.reserve(map.size());
        for (const auto& entry : map)
            keys.push_back(entry.first);
        bool result = true;
        for (int key : keys)
        {
            auto found = map.find(key);
            if (found == map.end() || !found->second)
                continue;
            m_currentKey = key;
            if (!delegate->visit(found->second))
            {
                result = false;
                break;
            }
        }
        m_currentKey = rememberedKey;
        return result;
    }

    static void dropEntriesOf(Map& map, const T* child)
    {
        for (auto it = map.begin(); it != map.end();)
            it = it->second == child ? map.erase(it) : std::next(it);
    }

    int spareRemovedKey() const
    {
        int key = -2;
        if (!m_removed.empty() && m_removed.begin()->first <= key)
            key = m_removed.begin()->first - 1;
        return key;
    }

    static void deleteMap(Map& map)
    {
        Map doomed;
        doomed.swap(map);
        for (auto& entry : doomed)
            delete entry.second;
    }

    void deleteAll()
    {
        deleteMap(m_items);
        deleteMap(m_removed);
    }

    Map m_items;
    Map m_removed;
    int m_currentKey = -1;
    int m_nextFreeKey = 0;
};
