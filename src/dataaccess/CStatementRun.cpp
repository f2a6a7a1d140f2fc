// Running cached statements: directly on SQLite's statement handle, or through QtSql.
#include "dataaccess/CStatementRun.h"

#include "appcore/IDatabase.h"
#include "dataaccess/CStatementCache.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlResult>

#include <sqlite3.h>

namespace
{
bool g_directSqlite = true;

// The statement handle behind a QSQLITE query; null for other drivers. A query whose connection was
// closed has lost its handle: found is then true and the handle null.
sqlite3_stmt* sqliteHandle(const QSqlQuery* query, bool& found)
{
    found = false;
    const QSqlResult* result = query->result();
    if (!result)
        return nullptr;
    const QVariant handle = result->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3_stmt*") != 0)
        return nullptr;
    found = true;
    return *static_cast<sqlite3_stmt* const*>(handle.constData());
}

bool isAscii(const std::string& text)
{
    for (char c : text)
    {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

// QtSql's test for a value it binds as NULL.
bool isNullForBinding(const QVariant& value)
{
    if (value.isNull())
        return true;
    switch (value.typeId())
    {
    case QMetaType::QString:
        return static_cast<const QString*>(value.constData())->isNull();
    case QMetaType::QByteArray:
        return static_cast<const QByteArray*>(value.constData())->isNull();
    case QMetaType::QDateTime:
        return !static_cast<const QDateTime*>(value.constData())->isValid();
    case QMetaType::QDate:
        return static_cast<const QDate*>(value.constData())->isNull();
    case QMetaType::QTime:
        return !static_cast<const QTime*>(value.constData())->isValid();
    default:
        return false;
    }
}

int bindText16(sqlite3_stmt* stmt, int index, const QString& text)
{
    return sqlite3_bind_text16(stmt, index, text.utf16(), static_cast<int>(text.size() * sizeof(QChar)),
                               SQLITE_TRANSIENT);
}

// The value of a column as QtSql's SQLite driver reads it.
QVariant columnValue(sqlite3_stmt* stmt, int column)
{
    switch (sqlite3_column_type(stmt, column))
    {
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, column)),
                          sqlite3_column_bytes(stmt, column));
    case SQLITE_INTEGER:
        return QVariant(static_cast<qlonglong>(sqlite3_column_int64(stmt, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, column));
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    default:
        return QString(static_cast<const QChar*>(sqlite3_column_text16(stmt, column)),
                       sqlite3_column_bytes16(stmt, column) / static_cast<int>(sizeof(QChar)));
    }
}

std::string variantText(const QVariant& value)
{
    return value.isNull() ? std::string() : value.toString().toStdString();
}
} // namespace

void CStatementRun::setDirectSqlite(bool direct)
{
    g_directSqlite = direct;
}

CStatementRun::CStatementRun(IDatabase* database, const QString& sql) : m_database(database), m_sql(sql)
{
    if (m_database && !acquire())
        m_failed = true;
}

CStatementRun::~CStatementRun()
{
    finish();
}

bool CStatementRun::acquire()
{
    // A cached statement whose connection was closed and opened again has been finalized by the
    // driver; it is then prepared afresh once.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        QSqlQuery* query = CStatementCache::prepared(m_database, m_sql);
        if (!query)
            return false;
        bool sqlite = false;
        sqlite3_stmt* stmt = sqliteHandle(query, sqlite);
        if (!sqlite || !g_directSqlite)
        {
            m_query = query;
            return true;
        }
        if (stmt)
        {
            m_stmt = stmt;
            sqlite3_reset(m_stmt);
            return true;
        }
        CStatementCache::forget(m_database, m_sql);
    }
    return false;
}

void CStatementRun::bindNull()
{
    if (m_query)
        m_values << QVariant(QMetaType::fromType<int>());
    else if (m_stmt && sqlite3_bind_null(m_stmt, ++m_bound) != SQLITE_OK)
        m_bindFailed = true;
}

void CStatementRun::bindInt(int value)
{
    if (m_query)
        m_values << value;
    else if (m_stmt && sqlite3_bind_int(m_stmt, ++m_bound, value) != SQLITE_OK)
        m_bindFailed = true;
}

void CStatementRun::bindReal(double value)
{
    if (m_query)
        m_values << value;
    else if (m_stmt && sqlite3_bind_double(m_stmt, ++m_bound, value) != SQLITE_OK)
        m_bindFailed = true;
}

void CStatementRun::bindText(const std::string& text)
{
    if (m_query)
    {
        m_values << QString::fromStdString(text);
        return;
    }
    if (!m_stmt)
        return;
    // ASCII is the same in UTF-8 and as QtSql's UTF-16; other text takes QtSql's way, so that
    // malformed UTF-8 is stored exactly as before.
    const int result = isAscii(text) ? sqlite3_bind_text(m_stmt, ++m_bound, text.data(),
                                                         static_cast<int>(text.size()), SQLITE_TRANSIENT)
                                     : bindText16(m_stmt, ++m_bound, QString::fromStdString(text));
    if (result != SQLITE_OK)
        m_bindFailed = true;
}

void CStatementRun::bindValue(const QVariant& value)
{
    if (m_query)
    {
        m_values << value;
        return;
    }
    if (!m_stmt)
        return;
    const int index = ++m_bound;
    int result = SQLITE_OK;
    if (isNullForBinding(value))
        result = sqlite3_bind_null(m_stmt, index);
    else
    {
        switch (value.typeId())
        {
        case QMetaType::QByteArray:
        {
            const auto* bytes = static_cast<const QByteArray*>(value.constData());
            result = sqlite3_bind_blob(m_stmt, index, bytes->constData(), static_cast<int>(bytes->size()),
                                       SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::Int:
        case QMetaType::Bool:
            result = sqlite3_bind_int(m_stmt, index, value.toInt());
            break;
        case QMetaType::Double:
            result = sqlite3_bind_double(m_stmt, index, value.toDouble());
            break;
        case QMetaType::UInt:
        case QMetaType::LongLong:
            result = sqlite3_bind_int64(m_stmt, index, value.toLongLong());
            break;
        case QMetaType::QDateTime:
            result = bindText16(m_stmt, index, value.toDateTime().toString(Qt::ISODateWithMs));
            break;
        case QMetaType::QTime:
            result = bindText16(m_stmt, index, value.toTime().toString(u"hh:mm:ss.zzz"));
            break;
        case QMetaType::QString:
            result = bindText16(m_stmt, index, *static_cast<const QString*>(value.constData()));
            break;
        default:
            result = bindText16(m_stmt, index, value.toString());
            break;
        }
    }
    if (result != SQLITE_OK)
        m_bindFailed = true;
}

void CStatementRun::bindValues(const QVariantList& values)
{
    for (const QVariant& value : values)
        bindValue(value);
}

void CStatementRun::fail(const QString& error)
{
    m_failed = true;
    qWarning("A database statement failed: %s [%s]", qPrintable(error), qPrintable(m_sql.left(120)));
}

bool CStatementRun::exec()
{
    if (m_query)
        return execQuery();
    if (!m_stmt)
        return false;
    m_rowWaiting = m_onRow = false;
    if (m_bindFailed || m_bound != sqlite3_bind_parameter_count(m_stmt))
    {
        fail(QStringLiteral("Parameter count mismatch"));
        return false;
    }
    const int result = sqlite3_step(m_stmt);
    if (result == SQLITE_ROW)
    {
        m_rowWaiting = true;
        return true;
    }
    if (result == SQLITE_DONE)
    {
        sqlite3_reset(m_stmt);
        return true;
    }
    fail(QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(m_stmt))));
    sqlite3_reset(m_stmt);
    return false;
}

bool CStatementRun::execQuery()
{
    QString error;
    for (int attempt = 0; attempt < 2 && m_query; ++attempt)
    {
        for (int i = 0; i < m_values.size(); ++i)
            m_query->bindValue(i, m_values.at(i));
        if (m_query->exec())
            return true;
        error = m_query->lastError().text();
        m_query->finish();
        // A cached statement can be stale when its connection was closed and opened again.
        CStatementCache::forget(m_database, m_sql);
        m_query = CStatementCache::prepared(m_database, m_sql);
    }
    fail(error);
    return false;
}

bool CStatementRun::next()
{
    if (m_query)
    {
        if (m_query->next())
            return true;
        if (m_query->lastError().isValid())
            fail(m_query->lastError().text());
        return false;
    }
    if (m_rowWaiting)
    {
        m_rowWaiting = false;
        m_onRow = true;
        return true;
    }
    if (!m_onRow)
        return false;
    const int result = sqlite3_step(m_stmt);
    if (result == SQLITE_ROW)
        return true;
    m_onRow = false;
    if (result != SQLITE_DONE)
        fail(QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(m_stmt))));
    sqlite3_reset(m_stmt);
    return false;
}

void CStatementRun::finish()
{
    if (m_query)
        m_query->finish();
    else if (m_stmt)
        sqlite3_reset(m_stmt);
    m_rowWaiting = m_onRow = false;
}

bool CStatementRun::isNull(int column) const
{
    if (m_stmt)
        return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
    return value(column).isNull();
}

int CStatementRun::toInt(int column) const
{
    if (m_stmt)
    {
        switch (sqlite3_column_type(m_stmt, column))
        {
        case SQLITE_INTEGER:
            return static_cast<int>(sqlite3_column_int64(m_stmt, column));
        case SQLITE_NULL:
            return 0;
        default:
            break;
        }
    }
    return value(column).toInt();
}

double CStatementRun::toReal(int column) const
{
    if (m_stmt)
    {
        switch (sqlite3_column_type(m_stmt, column))
        {
        case SQLITE_FLOAT:
            return sqlite3_column_double(m_stmt, column);
        case SQLITE_INTEGER:
            return static_cast<double>(sqlite3_column_int64(m_stmt, column));
        case SQLITE_NULL:
            return 0.0;
        default:
            break;
        }
    }
    return value(column).toDouble();
}

std::string CStatementRun::toText(int column) const
{
    if (m_stmt)
    {
        switch (sqlite3_column_type(m_stmt, column))
        {
        case SQLITE_TEXT:
        {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
            std::string result(text ? text : "",
                               static_cast<std::size_t>(sqlite3_column_bytes(m_stmt, column)));
            if (isAscii(result))
                return result;
            break;
        }
        case SQLITE_NULL:
            return std::string();
        default:
            break;
        }
    }
    return variantText(value(column));
}

QVariant CStatementRun::value(int column) const
{
    if (m_stmt)
        return columnValue(m_stmt, column);
    return m_query ? m_query->value(column) : QVariant();
}

qint64 CStatementRun::lastInsertId() const
{
    if (m_stmt)
        return sqlite3_last_insert_rowid(sqlite3_db_handle(m_stmt));
    return m_query ? m_query->lastInsertId().toLongLong() : 0;
}

int CStatementRun::rowsAffected() const
{
    if (m_stmt)
        return sqlite3_changes(sqlite3_db_handle(m_stmt));
    return m_query ? m_query->numRowsAffected() : -1;
}
