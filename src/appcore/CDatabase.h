// A named Qt SQL connection on an SQLite file or a database server, as the program and the
// data-access library use it: every piece of work is bracketed by open and close.
#pragma once

#include "appcore/IDatabase.h"

#include <QSqlDatabase>
#include <QString>

class CDatabase : public IDatabase
{
  public:
    // File form: an SQLite file.
    CDatabase(const QString& driverName, const QString& connectionName, const QString& databaseFile);
    // Server form.
    CDatabase(const QString& driverName, const QString& connectionName, const QString& hostName,
              const QString& databaseName, const QString& userName, const QString& password);
    // Leaves the registered connection alone.
    ~CDatabase() override = default;

    QString getDriverName() const override { return m_driverName; }
    // Registers the connection anew (replacing one of the same name) and opens it. A file is
    // checked before it is accepted; any failure shows a "Database Error" box and returns false.
    bool open() override;
    // Closes the connection and removes it from Qt's registry.
    void close() override;
    bool isOpen() const override;
    QSqlQuery newQuery() override;
    bool transaction() override;
    bool rollback() override;
    bool commit() override;

    // The registered Qt connection of this name, opened if needed.
    QSqlDatabase database() const;

    QString connectionName() const { return m_connectionName; }
    QString databaseFile() const { return m_databaseFile; }
    QString hostName() const { return m_hostName; }
    QString databaseName() const { return m_databaseName; }
    QString userName() const { return m_userName; }

    // An SQLite file that must already exist: opening never creates it (SQLite would make an empty
    // file at the path), and a missing file is reported as gone.
    void setMustExist(bool mustExist) { m_mustExist = mustExist; }

  private:
    // Why the opened SQLite file cannot be used, or an empty text when it can.
    QString checkSqliteFile();
    void fail(const QString& text);

    QString m_driverName;
    QString m_connectionName;
    QString m_databaseFile;
    QString m_hostName;
    QString m_databaseName;
    QString m_userName;
    QString m_password;
    bool m_mustExist = false;
};
