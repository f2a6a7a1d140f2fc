// Owned records an entity has replaced or handed away since its last save (profiles, edgings,
// joineries, surfacings, slanting data): their rows are deleted at the owner's next save or with the
// owner, so that no row is left behind without a holder. Records whose rows a save deleted are kept
// until the owner goes: a rolled-back save can put them back, and a copy that names such a row is
// recognised and written anew.
#pragma once

#include "dataaccess/IEntity.h"

#include <iterator>
#include <memory>
#include <typeinfo>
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
        m_pending.emplace_back(record);
    }

    // Whether the row of the record (same class, same id) was set aside or deleted by this owner.
    bool holdsRowOf(const IEntity* record) const
    {
        if (!record || record->getDatabaseId() <= 0)
            return false;
        for (const auto& held : m_pending)
            if (sameRow(*held, *record))
                return true;
        for (const Row& row : m_goneRows)
            if (row.id == record->getDatabaseId() && *row.type == typeid(*record))
                return true;
        return false;
    }

    // The owner stored the record under an id the database handed out again: that row is live.
    void forgetRowOf(const IEntity* record)
    {
        if (!record)
            return;
        for (auto it = m_goneRows.begin(); it != m_goneRows.end();)
            it = it->id == record->getDatabaseId() && *it->type == typeid(*record) ? m_goneRows.erase(it)
                                                                                   : std::next(it);
    }

    // The records whose rows the next save deletes.
    int getCount() const { return static_cast<int>(m_pending.size()); }

    // Deletes the rows in the order the records were set aside; false at the first failure (that
    // record and the later ones stay pending).
    bool deleteFromDatabase(IDatabase* database)
    {
        m_lastDeleted.clear();
        while (!m_pending.empty())
        {
            IEntity& record = *m_pending.front();
            if (!record.deleteFromDatabase(database))
                return false;
            m_goneRows.push_back({&typeid(record), record.getDatabaseId()});
            m_lastDeleted.push_back(std::move(m_pending.front()));
            m_pending.erase(m_pending.begin());
        }
        return true;
    }

    // After a rolled-back save: the rows its deletes removed are there again and wait for the next
    // save.
    void restoreAfterRollback()
    {
        for (auto& record : m_lastDeleted)
        {
            for (auto it = m_goneRows.begin(); it != m_goneRows.end();)
                it = sameRow(*it, *record) ? m_goneRows.erase(it) : std::next(it);
            m_pending.push_back(std::move(record));
        }
        m_lastDeleted.clear();
    }

    // Hands the records still waiting for deletion to another owner (an owner that is replaced).
    void movePendingTo(CDetachedRecords& other)
    {
        for (auto& record : m_pending)
            other.m_pending.push_back(std::move(record));
        m_pending.clear();
    }

    // Frees the waiting records whose rows are held again by a live record.
    template <class IsLive> void dropPendingIf(IsLive isLive)
    {
        for (auto it = m_pending.begin(); it != m_pending.end();)
            it = isLive(**it) ? m_pending.erase(it) : std::next(it);
    }

    // Forgets everything (the owner was read anew or is about to be written as new rows).
    void clear()
    {
        m_pending.clear();
        m_lastDeleted.clear();
        m_goneRows.clear();
    }

  private:
    struct Row
    {
        const std::type_info* type;
        int id;
    };

    static bool sameRow(const IEntity& a, const IEntity& b)
    {
        return a.getDatabaseId() == b.getDatabaseId() && typeid(a) == typeid(b);
    }
    static bool sameRow(const Row& row, const IEntity& record)
    {
        return row.id == record.getDatabaseId() && *row.type == typeid(record);
    }

    std::vector<std::unique_ptr<IEntity>> m_pending;
    std::vector<std::unique_ptr<IEntity>> m_lastDeleted;
    // Every row this owner deleted, by record class and id.
    std::vector<Row> m_goneRows;
};
