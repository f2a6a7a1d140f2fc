// Small SQLite fixtures for the storage tests: files made from SQL, a plain connection, and a
// connection handle of the program's kind.
#pragma once

#include "appcore/IDatabase.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace storagetest
{
// Creates (or extends) the SQLite file at path by running the statements; false on the first failure.
bool makeDatabase(const QString& path, const QStringList& statements);
// Runs one query on the file and returns its rows, each as values joined by "|", rows joined by ";".
QString queryRows(const QString& path, const QString& sql);
// The tables of the file with their columns as PRAGMA table_info reports them.
QString describeSchema(const QString& path);

// Replaces the file at path (making its folder) by a small database whose one row is content, with
// the program's core tables (empty).
bool writeDatabase(const QString& path, const QString& content);
// The row that writeDatabase stored; empty when the file holds no such database.
QString databaseContent(const QString& path);

// An IDatabase on an SQLite file under its own connection name, bracketed by open and close.
class FileDatabase : public IDatabase
{
  public:
    FileDatabase(const QString& connectionName, const QString& file);
    QString getDriverName() const override { return QStringLiteral("QSQLITE"); }
    bool open() override;
    void close() override;
    bool isOpen() const override;
    QSqlQuery newQuery() override;
    bool transaction() override;
    bool rollback() override;
    bool commit() override;

  private:
    QString m_name;
    QString m_file;
};

// A connection registered and opened for the lifetime of the object.
class ScopedConnection
{
  public:
    ScopedConnection(const QString& name, const QString& file);
    ~ScopedConnection();
    QSqlDatabase database() const;

  private:
    QString m_name;
};
} // namespace storagetest
