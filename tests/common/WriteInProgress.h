// Databases caught in the middle of a write: another connection holding its transaction open, and a
// file left with the hot journal of a write that never finished.
#pragma once

#include <QString>
#include <QStringList>

namespace testsupport
{
// Another connection on a file holding a write transaction open: it has run the statements but not
// committed them. The transaction is rolled back when the object goes.
class HeldWriteTransaction
{
  public:
    HeldWriteTransaction(const QString& file, const QStringList& statements);
    ~HeldWriteTransaction();
    HeldWriteTransaction(const HeldWriteTransaction&) = delete;
    HeldWriteTransaction& operator=(const HeldWriteTransaction&) = delete;
    // True when every statement ran inside the open transaction.
    bool isHolding() const { return m_holding; }

  private:
    QString m_name;
    bool m_holding = false;
};

// Writes to target the bytes of the database at source, with its journal, as they stand half-way
// through a transaction that ran the statements and had to spill pages into the file: what a crash
// at that moment leaves. Source itself is left as it was. False when the write did not overwrite
// pages of the file (the statements must change more pages than a small cache holds) or a copy failed.
bool copyWithHotJournal(const QString& source, const QStringList& statements, const QString& target);
} // namespace testsupport
