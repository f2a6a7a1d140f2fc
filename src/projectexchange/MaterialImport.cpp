// Reuse or copy of the materials and textures an imported project refers to.
#include "projectexchange/MaterialImport.h"

#include "appcore/IDatabase.h"
#include "dataaccess/CConnectionScope.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CMaterialService.h"
#include "dataaccess/CTextureService.h"
#include "dataaccess/SchemaRegistry.h"
#include "model/CMaterial.h"
#include "model/CTexture.h"
#include "projectexchange/ImportNameMap.h"
#include "storage/SchemaConversion.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace
{
// The values of the compared columns, in the order of schema::materialComparisonColumns().
QVariantList comparedValues(const IMaterial& material)
{
    const double* size = material.getSize();
    // findEquivalentMaterial pairs these values with the column list by index, so a column added,
    // removed or moved there needs the same change here. The texture is not among them: a material
    // that differs only in its texture counts as equal, and the target's own is used.
    return {material.getMaterialGroup(),
            material.getMaterialType(),
            QString::fromStdString(material.getName()),
            material.getGrainDirection(),
            material.getTransparency(),
            material.getMetrics(),
            size[0],
            size[1],
            size[2],
            material.getUnits(),
            material.getCostPerUnits(),
            material.getCurrencyUnits(),
            material.getUnitsOnHand(),
            QString::fromStdString(material.getSupplier()),
            QString::fromStdString(material.getNotes())};
}

const QString& equivalentMaterialSql()
{
    // Built on the first call and kept for the run, since the column list gives the same text each
    // time.
    static const QString sql = []
    {
        QStringList conditions;
        // Each column name also serves as its placeholder, which findEquivalentMaterial binds as a
        // colon and the name. As SQL's = is never true for NULL, a target row with NULL in a
        // compared column does not match.
        for (const char* column : schema::materialComparisonColumns())
            conditions << storage::quoteIdentifier(QLatin1String(column)) + QStringLiteral(" = :") +
                              QLatin1String(column);
        return QStringLiteral("SELECT \"material_id\" FROM \"material\" WHERE ") +
               conditions.join(QStringLiteral(" AND "));
    }();
    return sql;
}

// The target's id of a source texture, copying it on first use; 0 for a texture the source does not
// hold, -1 when it could not be written.
int remapTexture(ImportNameMap& map, IDatabase* source, IDatabase* target, int sourceTextureId)
{
    // A remembered 0 returns here as well, so a missing texture is looked up and logged once,
    // however many materials use it.
    const int mapped = map.getMappedTextureId(sourceTextureId);
    if (mapped >= 0)
        return mapped;
    CTexture texture;
    int result = 0;
    if (!CDatabaseServiceManager::TextureService()->getById(source, sourceTextureId, texture))
    {
        qWarning("Import: texture %d is not in the imported file; its materials go without.",
                 sourceTextureId);
    }
    else
    {
        // The source's id has no meaning in the target. It is cleared before the save, and the id
        // read back afterwards is the target's.
        texture.setDatabaseId(0);
        if (!CDatabaseServiceManager::TextureService()->save(target, texture))
        {
            // Nothing is mapped on this path; the recorded failure marks the whole copy as not to
            // be kept.
            map.setFailed("texture " + std::to_string(sourceTextureId) + " cannot be written");
            return -1;
        }
        result = texture.getDatabaseId();
    }
    map.setMappedTextureId(sourceTextureId, result);
    return result;
}
} // namespace

// Gives the id of a target material equal in all compared columns, or -1. Errors give -1 too, so
// the caller then makes a copy instead of stopping. If several rows match, the first one the
// database returns is used.
int findEquivalentMaterial(ImportNameMap& map, const IMaterial& material)
{
    CConnectionScope scope(map.getTargetDatabase());
    if (!scope.database())
        return -1;
    QSqlQuery query = scope.database()->newQuery();
    query.setForwardOnly(true);
    if (!query.prepare(equivalentMaterialSql()))
    {
        qWarning().noquote() << "Import: the material comparison cannot be prepared:"
                             << query.lastError().text();
        return -1;
    }
    const QVariantList values = comparedValues(material);
    const std::vector<const char*>& columns = schema::materialComparisonColumns();
    for (std::size_t i = 0; i < columns.size(); ++i)
        query.bindValue(QLatin1Char(':') + QLatin1String(columns[i]), values.at(static_cast<int>(i)));
    if (!query.exec() || !query.next())
        return -1;
    return query.value(0).toInt();
}

// Returns the target's id for a source material: from the map, else an equal material already in
// the target, else a new copy. 0 means no material, and -1 that the copy has failed.
int remapImportedMaterial(ImportNameMap& map, int sourceMaterialId)
{
    if (sourceMaterialId == 0)
        return 0;
    const int mapped = map.getMappedMaterialId(sourceMaterialId);
    if (mapped >= 0)
        return mapped;

    // Both scopes last until the function returns, so the lookup, the texture copy and the save
    // all work on open connections.
    CConnectionScope sourceScope(map.getSourceDatabase());
    CConnectionScope targetScope(map.getTargetDatabase());
    IDatabase* source = sourceScope.database();
    IDatabase* target = targetScope.database();
    if (!source || !target)
    {
        map.setFailed("the databases of the copy cannot be opened");
        return -1;
    }

    CMaterial material;
    int result = 0;
    // A material missing from the source is no failure: result stays 0 and is mapped below, so its
    // users end up without a material.
    if (!CDatabaseServiceManager::MaterialService()->getById(source, sourceMaterialId, material))
    {
        qWarning("Import: material %d is not in the imported file; its users go without.", sourceMaterialId);
    }
    else if ((result = findEquivalentMaterial(map, material)) < 0)
    {
        // The texture goes first, because the material's row must be saved with the target's
        // texture id. A texture the source lacks comes back as 0, and the material is saved
        // without one.
        if (material.getTextureId() != 0)
        {
            const int textureId = remapTexture(map, source, target, material.getTextureId());
            if (textureId < 0)
                return -1;
            material.setTextureId(textureId);
        }
        // Renaming has to follow the comparison, which includes the name. If the target has an
        // "Oak" at another cost, nothing matches and the copy becomes "Oak_import_1"; an identical
        // "Oak" is reused and never gets here.
        material.setName(map.makeUniqueMaterialName(material.getName()));
        material.setDatabaseId(0);
        if (!CDatabaseServiceManager::MaterialService()->save(target, material))
        {
            map.setFailed("material " + std::to_string(sourceMaterialId) + " cannot be written");
            return -1;
        }
        result = material.getDatabaseId();
    }
    // Reached for a missing, a reused and a copied material alike, so the next reference to this
    // id is answered from the map.
    map.setMappedMaterialId(sourceMaterialId, result);
    return result;
}
