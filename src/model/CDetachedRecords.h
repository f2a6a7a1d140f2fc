// Owned records an entity has replaced or handed away since its last save (profiles, edgings,
// joineries, surfacings, slanting data): their rows are deleted at the owner's next save or with the
// owner, so that no row is left behind without a holder.
#pragma once

#include "dataaccess/IEntity.h"

#include <memory>
#include <vector>

class CDetachedRecords
{
  public:
    CDetachedRecords() = default;
    CDetachedRecords(const CDetachedRecords&) = delete;
    CDetachedRecords& operator=(const CDetachedRecords&) = delete;

    // Takes ownership; a record that was never stored is simply freed.
    void add(IEntity* record)
    {
        if (!record)
            return;
        if (record->getDatabaseId() <= 0)
        {
            delete record;
            return;
        }
        m_records.emplace_back(record);
    }

    // Whether a detached record still holds the row of that id.
    bool holdsId(int id) const
    {
        if (id <= 0)
            return false;
        for (const auto& record : m_records)
            if (record->getDatabaseId() == id)
                return true;
        return false;
    }

    bool isEmpty() const { return m_records.empty(); }
    int getCount() const { return static_cast<int>(m_records.size()); }

    // Deletes the rows in the order the records were detached, freeing each record once its row is
    // gone; false at the first failure (that record and the later ones stay).
    bool deleteFromDatabase(IDatabase* database)
    {
        while (!m_records.empty())
        {
            if (!m_records.front()->deleteFromDatabase(database))
                return false;
            m_records.erase(m_records.begin());
        }
        return true;
    }

    void clear() { m_records.clear(); }

  private:
    std::vector<std::unique_ptr<IEntity>> m_records;
};
