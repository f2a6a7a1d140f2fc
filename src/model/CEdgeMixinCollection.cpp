// The edges of a board in their outline order.
#include "model/CEdgeMixinCollection.h"

#include <algorithm>

int CEdgeMixinCollection::add(IEdge* edge, int key)
{
    if (!edge)
        return -1;
    edge->setParent(getOwner());
    const int used = m_edges.add(edge, key);
    auto& outline = m_edges.outline;
    if (std::find(outline.begin(), outline.end(), used) == outline.end())
        outline.push_back(used);
    return used;
}

int CEdgeMixinCollection::insertAt(IEdge* edge, int index)
{
    if (!edge)
        return -1;
    // Place it relative to the order as it is now, stale or missing keys settled first.
    std::vector<int> order = getOutlineKeys();
    edge->setParent(getOwner());
    const int key = m_edges.add(edge, -1);
    order.erase(std::remove(order.begin(), order.end(), key), order.end());
    if (index < 0 || index > static_cast<int>(order.size()))
        index = static_cast<int>(order.size());
    order.insert(order.begin() + index, key);
    m_edges.outline = order;
    return key;
}

void CEdgeMixinCollection::removeByKey(int key)
{
    auto& outline = m_edges.outline;
    outline.erase(std::remove(outline.begin(), outline.end(), key), outline.end());
    m_edges.remove(key);
}

int CEdgeMixinCollection::getKeyAt(int index) const
{
    const std::vector<int> order = getOutlineKeys();
    if (index < 0 || index >= static_cast<int>(order.size()))
        return -1;
    return order[index];
}

int CEdgeMixinCollection::getIndexOfKey(int key) const
{
    const std::vector<int> order = getOutlineKeys();
    auto found = std::find(order.begin(), order.end(), key);
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

std::vector<int> CEdgeMixinCollection::getOutlineKeys() const
{
    std::vector<int> order;
    order.reserve(m_edges.items().size());
    for (int key : m_edges.outline)
        if (m_edges.getById(key) && std::find(order.begin(), order.end(), key) == order.end())
            order.push_back(key);
    for (const auto& entry : m_edges.items())
        if (std::find(order.begin(), order.end(), entry.first) == order.end())
            order.push_back(entry.first);
    return order;
}

void CEdgeMixinCollection::setOutlineKeys(const std::vector<int>& keys)
{
    std::vector<int> order;
    for (int key : keys)
        if (m_edges.getById(key) && std::find(order.begin(), order.end(), key) == order.end())
            order.push_back(key);
    m_edges.outline = order;
}
