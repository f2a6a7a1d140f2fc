// Rows copied out of a live statement, served back through the QSqlResult interface.
#include "reporting/data/DetachedQueryResult.h"

#include <QSqlDriver>

namespace reporting
{
namespace
{
// The driver every detached result names: it opens nothing and makes only empty detached results.
class DetachedQueryDriver : public QSqlDriver
{
  public:
    bool hasFeature(DriverFeature feature) const override { return feature == QuerySize; }
    bool open(const QString&, const QString&, const QString&, const QString&, int, const QString&) override
    {
        return false;
    }
    void close() override {}
    QSqlResult* createResult() const override { return new DetachedQueryResult; }
};

const QSqlDriver* detachedDriver()
{
    // Never freed: results made from it may outlive any static.
    static const QSqlDriver* driver = new DetachedQueryDriver;
    return driver;
}
} // namespace

DetachedQueryResult::DetachedQueryResult() : QSqlResult(detachedDriver()) {}

QSqlQuery DetachedQueryResult::copyOf(QSqlQuery& source)
{
    auto* result = new DetachedQueryResult;
    result->setQuery(source.lastQuery());
    if (!source.isActive())
    {
        result->setLastError(source.lastError());
        return QSqlQuery(result);
    }
    result->m_record = source.record();
    const int columns = result->m_record.count();
    while (source.next())
    {
        QVector<QVariant> row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row.append(source.value(c));
        result->m_rows.append(std::move(row));
    }
    // A statement can still fail while its rows are stepped through.
    if (source.lastError().isValid())
    {
        result->m_rows.clear();
        result->m_record = QSqlRecord();
        result->setLastError(source.lastError());
        return QSqlQuery(result);
    }
    result->setSelect(true);
    result->setActive(true);
    result->setAt(QSql::BeforeFirstRow);
    return QSqlQuery(result);
}

QSqlQuery DetachedQueryResult::failed(const QString& text)
{
    auto* result = new DetachedQueryResult;
    if (!text.isEmpty())
        result->setLastError(QSqlError(QString(), text, QSqlError::StatementError));
    return QSqlQuery(result);
}

QVariant DetachedQueryResult::data(int column)
{
    if (at() < 0 || at() >= m_rows.size() || column < 0 || column >= m_rows[at()].size())
        return QVariant();
    return m_rows[at()][column];
}

bool DetachedQueryResult::isNull(int column)
{
    return data(column).isNull();
}

bool DetachedQueryResult::reset(const QString&)
{
    // Nothing runs on a detached result.
    return false;
}

bool DetachedQueryResult::fetch(int row)
{
    if (row < 0 || row >= m_rows.size())
    {
        setAt(row < 0 ? QSql::BeforeFirstRow : QSql::AfterLastRow);
        return false;
    }
    setAt(row);
    return true;
}

bool DetachedQueryResult::fetchFirst()
{
    return fetch(0);
}

bool DetachedQueryResult::fetchLast()
{
    return fetch(static_cast<int>(m_rows.size()) - 1);
}

int DetachedQueryResult::size()
{
    return static_cast<int>(m_rows.size());
}

int DetachedQueryResult::numRowsAffected()
{
    return 0;
}

QSqlRecord DetachedQueryResult::record() const
{
    return m_record;
}
} // namespace reporting
