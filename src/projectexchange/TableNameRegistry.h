// The tables the project import knows by name: each table's entity type and name column, and the
// names of the target's standard items (assemblies, doors, drawers, hardware items, boards) that an
// imported standard item must not repeat.
#pragma once

#include "projectexchange/ImportNameSet.h"

#include <QString>

#include <map>
#include <string>

class IDatabase;

class TableNameRegistry
{
  public:
    TableNameRegistry();

    // The entity type of a table; 0 for a table that is not in the registry.
    int getEntityType(const QString& table) const;
    // The name column of an entity type: empty for types without one and for unknown types.
    QString getNameColumn(int entityType) const;
    // Entity types Assembly to Board, whose standard items carry names the import keeps unique.
    static bool isNamedKind(int entityType);

    // Reads the names of the standard items from every registered table of those types that the open
    // database has. Table and column names are written as quoted identifiers.
    void loadStandardNames(IDatabase& database);
    // The name made unique among the standard items of its type (and the names chosen before in this
    // import); unchanged for types without a name set.
    std::string makeUniqueName(const std::string& name, int entityType);
    const ImportNameSet* getNameSet(int entityType) const;

  private:
    std::map<QString, int> m_typeOfTable;
    std::map<int, QString> m_nameColumnOfType;
    std::map<int, ImportNameSet> m_standardNames;
};
