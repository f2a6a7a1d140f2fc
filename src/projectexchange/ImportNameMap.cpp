// The name map of one project copy: the target's taken names and the id maps.
#include "projectexchange/ImportNameMap.h"

#include "appcore/IDatabase.h"
#include "dataaccess/CConnectionScope.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

namespace
{
// Adds the first column of each row to the set, keeping what it already holds. A query that fails
// is logged and adds nothing; the caller is not told.
void readNames(IDatabase& database, const QString& sql, const QVariantList& values, ImportNameSet& names)
{
    QSqlQuery query = database.newQuery();
    query.setForwardOnly(true);
    bool ok = query.prepare(sql);
    // Values go to the ? marks by position. After a failed prepare the loop is skipped, and the
    // log below shows the error of the prepare.
    for (int i = 0; ok && i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    if (!ok || !query.exec())
    {
        qWarning().noquote() << "Import: the taken names cannot be read:" << query.lastError().text();
        return;
    }
    while (query.next())
        names.insert(query.value(0).toString().toStdString());
}

} // namespace

ImportNameMap::ImportNameMap(IDatabase* sourceDatabase, IDatabase* targetDatabase, int customerId)
    : m_registry(std::make_unique<TableNameRegistry>()), m_projectNames(std::make_unique<ImportNameSet>()),
      m_materialNames(std::make_unique<ImportNameSet>()), m_sourceDatabase(sourceDatabase),
      m_targetDatabase(targetDatabase), m_customerId(customerId)
{
    // The names are read once, here. Names the import hands out later are added by the sets
    // themselves, not by reading the target again.
    loadTargetNames();
}

ImportNameMap::~ImportNameMap() = default;

void ImportNameMap::loadTargetNames()
{
    CConnectionScope scope(m_targetDatabase);
    IDatabase* target = scope.database();
    if (!target)
    {
        qWarning() << "Import: the target database cannot be opened to read its names.";
        return;
    }
    m_registry->loadStandardNames(*target);
    // Project names have to be unique within one customer only, so another customer's project of
    // the same name is no clash. Material names are compared across the whole table.
    readNames(*target, QStringLiteral("SELECT project_project_name FROM project WHERE customer_info_id = ?"),
              {m_customerId}, *m_projectNames);
    readNames(*target, QStringLiteral("SELECT material_material_name FROM material"), {}, *m_materialNames);
}

std::string ImportNameMap::makeUniqueName(const std::string& name, int entityType)
{
    return m_registry->makeUniqueName(name, entityType);
}

std::string ImportNameMap::makeUniqueMaterialName(const std::string& name)
{
    // With "Oak" taken, the first call for "Oak" gives "Oak_import_1" and the second
    // "Oak_import_2", even before either is saved.
    return m_materialNames->makeUnique(name);
}

std::string ImportNameMap::makeUniqueProjectName(const std::string& name)
{
    return m_projectNames->makeUnique(name);
}

int ImportNameMap::getMappedMaterialId(int sourceId) const
{
    // A stored 0 is an entry too: it records a source material that was not found. Callers must
    // therefore test for >= 0, not for > 0.
    const auto found = m_materialIds.find(sourceId);
    return found == m_materialIds.end() ? -1 : found->second;
}

void ImportNameMap::setMappedMaterialId(int sourceId, int targetId)
{
    m_materialIds[sourceId] = targetId;
}

int ImportNameMap::getMappedTextureId(int sourceId) const
{
    const auto found = m_textureIds.find(sourceId);
    return found == m_textureIds.end() ? -1 : found->second;
}

void ImportNameMap::setMappedTextureId(int sourceId, int targetId)
{
    m_textureIds[sourceId] = targetId;
}

void ImportNameMap::setFailed(const std::string& reason)
{
    qWarning("Import: %s", reason.c_str());
    // The first reason is kept and later ones are only logged. The reason must not be empty,
    // because hasFailed() tests this text.
    if (m_failure.empty())
        m_failure = reason;
}
