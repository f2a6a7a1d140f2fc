// What every database service shares: the connection and factory given to
// CDatabaseServiceManager::init and the execution of prepared statements with bound values.
#pragma once

#include <QString>
#include <QVariantList>

class IDatabase;
class IEntityFactory;

class CServiceBase
{
  public:
    CServiceBase() = default;
    CServiceBase(const CServiceBase&) = delete;
    CServiceBase& operator=(const CServiceBase&) = delete;
    virtual ~CServiceBase() = default;

  protected:
    static IDatabase* defaultDatabase();
    static IEntityFactory* factory();

    // Statements are prepared once per connection and run with the values bound by position
    // (CStatementRun); failures are logged.
    // Runs a statement that returns no rows; true on success.
    static bool run(IDatabase* database, const QString& sql, const QVariantList& values);
    // The first column of every row of a query, as ints.
    static bool selectIds(IDatabase* database, const QString& sql, const QVariantList& values,
                          QList<int>& ids);
    // The first column of the first row, or an invalid value when there is no row or the query failed.
    static QVariant selectValue(IDatabase* database, const QString& sql, const QVariantList& values,
                                bool* ok);

    // Runs the work in a savepoint, so that a multi-statement change is all or nothing inside or
    // outside the caller's transaction.
    template <class Work> static bool atomically(IDatabase* database, Work work)
    {
        if (!beginSavepoint(database))
            return false;
        const bool done = work();
        return endSavepoint(database, done) && done;
    }

  private:
    static bool beginSavepoint(IDatabase* database);
    static bool endSavepoint(IDatabase* database, bool keep);
};
