// The service of one entity table: insert, update, save, delete by id and the reads, each with the
// connection as first argument or, in the overloads without it, on the connection given to init
// (opened for the call when it is closed). Entities are read and written only through their
// interface's getters and setters and created only through the entity factory.
#pragma once

#include "dataaccess/CConnectionScope.h"
#include "dataaccess/CServiceBase.h"
#include "dataaccess/FieldBinding.h"
#include "dataaccess/IEntityFactory.h"
#include "dataaccess/IEntitySink.h"

#include <QSqlQuery>
#include <QStringList>

#include <memory>
#include <vector>

template <class I> class CTableService : public CServiceBase
{
  public:
    using Sink = IEntitySink<I>;
    using Create = I* (IEntityFactory::*)();

    // A new entity (database id 0) is inserted and gets its id; any other is updated, and written
    // anew under its id when its row is gone (a caller that deleted the rows before saving them again
    // keeps its records).
    bool save(IDatabase* database, I& entity)
    {
        if (entity.getDatabaseId() <= 0)
            return insert(database, entity);
        QVariantList values;
        readFields(entity, values);
        values << entity.getDatabaseId();
        QSqlQuery* query = execute(database, m_updateSql, values);
        if (!query)
            return false;
        const int changed = query->numRowsAffected();
        query->finish();
        if (changed == 1)
            return true;
        values.removeLast();
        values.prepend(entity.getDatabaseId());
        return run(database, m_insertWithIdSql, values);
    }
    bool save(I& entity)
    {
        return withDefault([&](IDatabase* db) { return save(db, entity); });
    }

    // Always a new row; the entity gets its new database id.
    bool insert(IDatabase* database, I& entity)
    {
        QVariantList values;
        readFields(entity, values);
        QSqlQuery* query = execute(database, m_insertSql, values);
        if (!query)
            return false;
        const int id = query->lastInsertId().toInt();
        query->finish();
        if (id <= 0)
            return false;
        entity.setDatabaseId(id);
        return true;
    }
    bool insert(I& entity)
    {
        return withDefault([&](IDatabase* db) { return insert(db, entity); });
    }

    // Writes the row of the entity's id; false when there is no such row.
    bool update(IDatabase* database, I& entity)
    {
        if (entity.getDatabaseId() <= 0)
            return false;
        QVariantList values;
        readFields(entity, values);
        values << entity.getDatabaseId();
        QSqlQuery* query = execute(database, m_updateSql, values);
        if (!query)
            return false;
        const int changed = query->numRowsAffected();
        query->finish();
        return changed == 1;
    }
    bool update(I& entity)
    {
        return withDefault([&](IDatabase* db) { return update(db, entity); });
    }

    // Deletes the row (only this record; children are the caller's). True also when it was gone.
    bool deleteById(IDatabase* database, int id) { return run(database, m_deleteSql, {id}); }
    bool deleteById(int id)
    {
        return withDefault([&](IDatabase* db) { return deleteById(db, id); });
    }

    // Fills the given entity from the row; false when there is none.
    bool getById(IDatabase* database, int id, I& entity)
    {
        QSqlQuery* query = execute(database, m_selectByIdSql, {id});
        if (!query)
            return false;
        const bool found = query->next();
        if (found)
            readRow(*query, entity, true);
        query->finish();
        return found;
    }
    bool getById(int id, I& entity)
    {
        return withDefault([&](IDatabase* db) { return getById(db, id, entity); });
    }

    // A new entity from the row (the caller owns it); null with found false when there is none.
    I* getById(IDatabase* database, int id, bool& found)
    {
        found = false;
        std::unique_ptr<I> entity(createEntity());
        if (!entity || !getById(database, id, *entity))
            return nullptr;
        found = true;
        return entity.release();
    }
    I* getById(int id, bool& found)
    {
        found = false;
        I* entity = nullptr;
        withDefault(
            [&](IDatabase* db)
            {
                entity = getById(db, id, found);
                return found;
            });
        return entity;
    }

    // Adds every record to the sink, in id order.
    void getAll(IDatabase* database, Sink& sink) { getWhere(database, QString(), {}, sink); }
    void getAll(Sink& sink)
    {
        withDefault(
            [&](IDatabase* db)
            {
                getAll(db, sink);
                return true;
            });
    }

    const QString& tableName() const { return m_table; }
    const QString& idColumn() const { return m_idColumn; }

  protected:
    CTableService(const char* table, Create create, std::vector<FieldBinding<I>> fields)
        : m_table(QLatin1String(table)), m_idColumn(m_table + QLatin1String("_id")), m_create(create),
          m_fields(std::move(fields))
    {
        QStringList columns;
        for (const FieldBinding<I>& field : m_fields)
            columns << field.columns;
        QStringList marks;
        QStringList assignments;
        for (const QString& column : columns)
        {
            marks << QStringLiteral("?");
            assignments << column + QLatin1String(" = ?");
        }
        m_insertSql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(m_table, columns.join(QLatin1String(", ")), marks.join(QLatin1String(", ")));
        m_insertWithIdSql =
            QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, %4)")
                .arg(m_table, m_idColumn, columns.join(QLatin1String(", ")), marks.join(QLatin1String(", ")));
        m_updateSql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                          .arg(m_table, assignments.join(QLatin1String(", ")), m_idColumn);
        m_deleteSql = QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(m_table, m_idColumn);
        m_selectSql = QStringLiteral("SELECT %1, %2 FROM %3")
                          .arg(m_idColumn, columns.join(QLatin1String(", ")), m_table);
        m_selectByIdSql = m_selectSql + QStringLiteral(" WHERE %1 = ?").arg(m_idColumn);
    }

    I* createEntity() const
    {
        IEntityFactory* entityFactory = factory();
        return entityFactory ? (entityFactory->*m_create)() : nullptr;
    }

    // Loads the records that satisfy the condition (an SQL condition of constant text with "?" for
    // the values; empty for all) in id order. The caller owns the entities.
    bool loadWhere(IDatabase* database, const QString& condition, const QVariantList& values,
                   std::vector<std::unique_ptr<I>>& entities, bool withPictures = true)
    {
        QString sql = m_selectSql;
        if (!condition.isEmpty())
            sql += QLatin1String(" WHERE ") + condition;
        sql += QLatin1String(" ORDER BY ") + m_idColumn;
        QSqlQuery* query = execute(database, sql, values);
        if (!query)
            return false;
        bool created = true;
        while (query->next())
        {
            std::unique_ptr<I> entity(createEntity());
            if (!entity)
            {
                created = false;
                break;
            }
            readRow(*query, *entity, withPictures);
            entities.push_back(std::move(entity));
        }
        query->finish();
        return created;
    }

    // Adds the records that satisfy the condition to the sink, in id order.
    bool getWhere(IDatabase* database, const QString& condition, const QVariantList& values, Sink& sink,
                  bool withPictures = true)
    {
        std::vector<std::unique_ptr<I>> entities;
        const bool ok = loadWhere(database, condition, values, entities, withPictures);
        for (auto& entity : entities)
            sink.appendLoaded(entity.release());
        return ok;
    }

    // Adds the records whose column equals the id (a parent id) to the sink, in id order; the extra
    // condition (constant text) narrows them further.
    bool getByColumn(IDatabase* database, const char* column, int id, Sink& sink,
                     const QString& extraCondition = QString())
    {
        QString condition = QLatin1String(column) + QLatin1String(" = ?");
        if (!extraCondition.isEmpty())
            condition += QLatin1String(" AND ") + extraCondition;
        return getWhere(database, condition, {id}, sink);
    }

    // Runs work on the connection given to init, opened for the call when needed.
    template <class Work> static bool withDefault(Work work)
    {
        CConnectionScope scope(defaultDatabase());
        if (!scope.database())
            return false;
        return work(scope.database());
    }

    void readFields(const I& entity, QVariantList& values) const
    {
        values.reserve(values.size() + m_fields.size() * 2);
        for (const FieldBinding<I>& field : m_fields)
            field.read(entity, values);
    }

    void readRow(const QSqlQuery& query, I& entity, bool withPictures) const
    {
        entity.setDatabaseId(query.value(0).toInt());
        int column = 1;
        QVariant values[3];
        for (const FieldBinding<I>& field : m_fields)
        {
            const int count = static_cast<int>(field.columns.size());
            if (field.picture && !withPictures)
            {
                column += count;
                continue;
            }
            for (int i = 0; i < count && i < 3; ++i)
                values[i] = query.value(column + i);
            field.write(entity, values);
            column += count;
        }
    }

  private:
    QString m_table;
    QString m_idColumn;
    Create m_create;
    std::vector<FieldBinding<I>> m_fields;
    QString m_insertSql;
    QString m_insertWithIdSql;
    QString m_updateSql;
    QString m_deleteSql;
    QString m_selectSql;
    QString m_selectByIdSql;
};
