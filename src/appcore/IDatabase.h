// The handle on a database connection that the program and the data-access library share.
// The slot order is part of the contract with the data-access library.
#pragma once

#include <QSqlQuery>
#include <QString>

class IDatabase
{
public:
    virtual ~IDatabase() = default;
    virtual QString getDriverName() const = 0;
    virtual bool open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual QSqlQuery newQuery() = 0;
    virtual bool transaction() = 0;
    virtual bool rollback() = 0;
    virtual bool commit() = 0;
};
