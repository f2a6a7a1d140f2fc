// One run of a statement from the per-connection cache: values bound by position, then the rows read
// column by column. On SQLite connections it works on the driver's statement handle directly (QtSql's
// per-value binding and per-run column description cost several times what SQLite does), with the
// same value conversions as QtSql; on other drivers it goes through the QSqlQuery.
#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <string>

class IDatabase;
class QSqlQuery;
struct sqlite3_stmt;

class CStatementRun
{
  public:
    // Takes the statement prepared on the connection; invalid (logged) when the connection is closed
    // or the statement does not prepare.
    CStatementRun(IDatabase* database, const QString& sql);
    ~CStatementRun();
    CStatementRun(const CStatementRun&) = delete;
    CStatementRun& operator=(const CStatementRun&) = delete;

    bool isValid() const { return m_stmt != nullptr || m_query != nullptr; }

    // The values of the placeholders, in order from the first.
    void bindNull();
    void bindInt(int value);
    void bindReal(double value);
    // UTF-8 text.
    void bindText(const std::string& text);
    // Bound as QtSql binds it: a null text, byte array or date is NULL.
    void bindValue(const QVariant& value);
    void bindValues(const QVariantList& values);

    // Runs the statement with the bound values; false on failure, which is logged.
    bool exec();
    // Moves to the next row of a query; false after the last one or on failure.
    bool next();
    // True when reading the rows failed part way (logged).
    bool hasFailed() const { return m_failed; }
    // Lets go of the rows (the destructor does it too), so that no read outlives the caller.
    void finish();

    // The columns of the current row, converted as QtSql converts the value it reads: NULL reads as
    // 0, 0.0 and an empty text.
    bool isNull(int column) const;
    int toInt(int column) const;
    double toReal(int column) const;
    std::string toText(int column) const;
    QVariant value(int column) const;

    // After an INSERT, the new row's id; after an UPDATE or a DELETE, the number of rows it changed.
    qint64 lastInsertId() const;
    int rowsAffected() const;

    // Whether runs on SQLite connections use the statement handle (the default) or the QSqlQuery.
    // Both give the same results; the switch lets a test compare them.
    static void setDirectSqlite(bool direct);

  private:
    bool acquire();
    bool execQuery();
    void fail(const QString& error);

    IDatabase* m_database;
    QString m_sql;
    sqlite3_stmt* m_stmt = nullptr;
    QSqlQuery* m_query = nullptr;
    QVariantList m_values;
    int m_bound = 0;
    bool m_bindFailed = false;
    bool m_rowWaiting = false;
    bool m_onRow = false;
    bool m_failed = false;
};
