// The import's table registry and the standard item names of the target.
#include "projectexchange/TableNameRegistry.h"

#include "appcore/IDatabase.h"
#include "codes/EntityTypes.h"
#include "codes/KindValue.h"
#include "dataaccess/SchemaRegistry.h"
#include "storage/SchemaConversion.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

// Links table names, entity types and name columns, and uses those links to collect the standard
// item names of a target. The constructor fills the two lookup maps from the schema's export
// tables; loadStandardNames then reads the names of each named kind into one set per type.
// makeUniqueName works on those sets, so the names must be loaded first or every name passes
// unchanged.
TableNameRegistry::TableNameRegistry()
{
    for (const schema::TableName& entry : schema::exportTables())
    {
        m_typeOfTable[QLatin1String(entry.table)] = entry.entityType;
        if (entry.nameColumn)
            m_nameColumnOfType[entry.entityType] = QLatin1String(entry.nameColumn);
    }
}

int TableNameRegistry::getEntityType(const QString& table) const
{
    // The comparison is case-sensitive, so the table must be spelled as in the schema.
    const auto found = m_typeOfTable.find(table);
    return found == m_typeOfTable.end() ? 0 : found->second;
}

QString TableNameRegistry::getNameColumn(int entityType) const
{
    const auto found = m_nameColumnOfType.find(entityType);
    return found == m_nameColumnOfType.end() ? QString() : found->second;
}

bool TableNameRegistry::isNamedKind(int entityType)
{
    // Relies on the order of EntityType: a kind inserted between Assembly and Board becomes a
    // named kind too.
    const auto type = kindFromValue<EntityType>(entityType);
    return type >= EntityType::Assembly && type <= EntityType::Board;
}

void TableNameRegistry::loadStandardNames(IDatabase& database)
{
    // The table names are collected first, so that the catalogue query is finished before the
    // tables themselves are read.
    QStringList tables;
    {
        QSqlQuery list = database.newQuery();
        if (list.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
            while (list.next())
                tables << list.value(0).toString();
    }
    for (const QString& table : tables)
    {
        const int type = getEntityType(table);
        if (!isNamedKind(type))
            continue;
        // Created before the query runs, so a table that is empty or unreadable still gives its
        // type a set.
        ImportNameSet& names = m_standardNames[type];
        // The flag column is the table name plus a suffix: a table t is filtered on t_standard.
        // Identifiers cannot be bound as parameters, hence the quoting.
        const QString sql =
            QStringLiteral("SELECT %1 FROM %2 WHERE %3 <> 0")
                .arg(storage::quoteIdentifier(getNameColumn(type)), storage::quoteIdentifier(table),
                     storage::quoteIdentifier(table + QStringLiteral("_standard")));
        QSqlQuery query = database.newQuery();
        query.setForwardOnly(true);
        if (!query.exec(sql))
        {
            qWarning().noquote() << "Import: the standard item names of" << table
                                 << "cannot be read:" << query.lastError().text();
            // One unreadable table does not stop the others from being loaded.
            continue;
        }
        while (query.next())
            names.insert(query.value(0).toString().toStdString());
    }
}

std::string TableNameRegistry::makeUniqueName(const std::string& name, int entityType)
{
    const auto found = m_standardNames.find(entityType);
    return found == m_standardNames.end() ? name : found->second.makeUnique(name);
}

const ImportNameSet* TableNameRegistry::getNameSet(int entityType) const
{
    const auto found = m_standardNames.find(entityType);
    // The pointer leads into the map and stays valid while the registry lives, even when sets for
    // other types are added.
    return found == m_standardNames.end() ? nullptr : &found->second;
}
