// The edges of a board: an entity collection plus the outline order, the list of edge keys in the
// order the edges run around the outline. Edges are added at an outline position, removed and
// counted through it. The typed lookups hand out CEdge (null when the dynamic type differs); CEdge
// must be complete where they are called.
#pragma once

#include "dataaccess/IEdge.h"
#include "model/CMixinCollectionBase.h"
#include "model/EntityCollection.h"

#include <vector>

class CEdge;

class CEdgeMixinCollection : public CMixinCollectionBase
{
  public:
    // The edge collection; clearing it (also through the board's collection list) forgets the order.
    class EdgeCollection : public EntityCollection<IEdge>
    {
      public:
        void clear() override
        {
            EntityCollection<IEdge>::clear();
            outline.clear();
        }
        std::vector<int> outline;
    };

    explicit CEdgeMixinCollection(IEntity* owner) : CMixinCollectionBase(owner) {}

    // Sets the edge's parent to the board, adds it under the key (-1: the next free key) and puts it at
    // the end of the outline order unless its key is already there. Returns the key.
    int add(IEdge* edge, int key = -1);
    // Adds the edge under the next free key and places it before the index-th edge of the outline
    // order (at the end when the index is outside the order). Returns the key.
    int insertAt(IEdge* edge, int index);
    int append(IEdge* edge) { return insertAt(edge, getCount()); }
    // Takes the edge out of the outline order and removes it from the collection (removed-map rules
    // of EntityCollection::remove).
    void removeByKey(int key);
    void remove(int key) { removeByKey(key); }
    bool forgetRemoved(int key) { return m_edges.forgetRemoved(key); }
    bool isRemoved(int key) const { return m_edges.isRemoved(key); }

    int getCount() const { return m_edges.getCount(); }
    // The key of the index-th edge in outline order; -1 when there is none.
    int getKeyAt(int index) const;
    // The outline position of the edge under the key; -1 when it is not in the collection.
    int getIndexOfKey(int key) const;
    // The outline position of the current edge; -1 when none.
    int getCurrentEdgeIndex() const { return getIndexOfKey(m_edges.getCurrentKey()); }
    // Edge keys in outline order: the recorded order, then edges missing from it in key order.
    std::vector<int> getOutlineKeys() const;
    // Replaces the outline order (the board rebuilds it after loading or cloning); keys not in the
    // collection are dropped.
    void setOutlineKeys(const std::vector<int>& keys);

    template <class E = CEdge> E* getEdgeInOrder(int index) const
    {
        return dynamic_cast<E*>(m_edges.getById(getKeyAt(index)));
    }
    template <class E = CEdge> E* getEdgeInOrderWithKey(int index, int& key) const
    {
        key = getKeyAt(index);
        return dynamic_cast<E*>(m_edges.getById(key));
    }
    template <class E = CEdge> E* getEdgeAt(int index, int* key) const
    {
        const int found = getKeyAt(index);
        if (key)
            *key = found;
        return dynamic_cast<E*>(m_edges.getById(found));
    }
    template <class E = CEdge> E* getById(int key) const { return dynamic_cast<E*>(m_edges.getById(key)); }
    template <class E = CEdge> E* getCurrent(int* key) const
    {
        return dynamic_cast<E*>(m_edges.getCurrent(key));
    }
    template <class E = CEdge> E* getCurrent(int& key) const
    {
        return dynamic_cast<E*>(m_edges.getCurrent(&key));
    }
    // The edge whose stored edge index is n; null when none.
    template <class E = CEdge> E* getEdgeByIndex(int n) const
    {
        for (const auto& entry : m_edges.items())
            if (entry.second && entry.second->getEdgeIndex() == n)
                return dynamic_cast<E*>(entry.second);
        return nullptr;
    }
    int getCurrentKey() const { return m_edges.getCurrentKey(); }
    void setCurrentId(int key) { m_edges.setCurrentId(key); }

    EntityCollection<IEdge>& getCollection() { return m_edges; }
    const EntityCollection<IEdge>& getCollection() const { return m_edges; }

  private:
    EdgeCollection m_edges;
};
