#include "common/WriteInProgress.h"

#include "common/TestSupport.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace testsupport
{
namespace
{
QString uniqueName(const void* owner, const char* what)
{
    return QString::fromLatin1(what) + QString::number(reinterpret_cast<quintptr>(owner));
}

void dropConnection(const QString& name)
{
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isOpen())
        {
            QSqlQuery rollback(db);
            rollback.exec(QStringLiteral("ROLLBACK"));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// Opens a connection and runs BEGIN IMMEDIATE and the statements; true when all ran.
bool beginAndRun(const QString& name, const QString& file, const QStringList& statements,
                 const QStringList& setup = {})
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(file);
    if (!db.open())
        return false;
    bool ok = true;
    for (const QString& sql : setup + QStringList{QStringLiteral("BEGIN IMMEDIATE")} + statements)
    {
        QSqlQuery query(db);
        ok = ok && query.exec(sql);
    }
    return ok;
}
} // namespace

HeldWriteTransaction::HeldWriteTransaction(const QString& file, const QStringList& statements)
    : m_name(uniqueName(this, "held_write_"))
{
    m_holding = beginAndRun(m_name, file, statements);
}

HeldWriteTransaction::~HeldWriteTransaction()
{
    dropConnection(m_name);
}

bool copyWithHotJournal(const QString& source, const QStringList& statements, const QString& target)
{
    const QByteArray before = readFile(source);
    const QString name = uniqueName(&source, "hot_journal_");
    // A cache of a few pages makes the transaction write its changes into the file before commit.
    bool ok =
        beginAndRun(name, source, statements,
                    {QStringLiteral("PRAGMA cache_size = 2"), QStringLiteral("PRAGMA cache_spill = 1")});
    const QString journal = source + QStringLiteral("-journal");
    // Pages the file held before must have been overwritten, not only new ones appended.
    ok = ok && readFile(source).left(before.size()) != before && QFile::exists(journal);
    QFile::remove(target);
    QFile::remove(target + QStringLiteral("-journal"));
    ok = ok && QFile::copy(source, target) && QFile::copy(journal, target + QStringLiteral("-journal"));
    dropConnection(name);
    return ok && readFile(source) == before;
}
} // namespace testsupport
