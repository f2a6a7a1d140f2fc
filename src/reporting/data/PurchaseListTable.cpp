// Statements of the purchase_list table; each is checked, and the whole rewrite commits or nothing does.
#include "reporting/data/PurchaseListTable.h"

#include "appcore/IDatabase.h"
#include "cutting/run/ModelLookup.h"
#include "dataaccess/CConnectionScope.h"
#include "dataaccess/IMaterial.h"
#include "materialtables/EnumerationTexts.h"
#include "model/IModel.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace
{
const char* const kDropTable = "DROP TABLE IF EXISTS \"purchase_list\";";
// Width and thickness are stored in their own columns: the material's size is thickness, width, length.
const char* const kCreateTable =
    "CREATE TABLE \"purchase_list\"(\"sheet_id\" INT,\"sheet_supplier\" VARCHAR(256),\"sheet_name\" "
    "VARCHAR(256),\"sheet_type\" VARCHAR(256),\"sheet_width\" REAL,\"sheet_length\" REAL,\"sheet_thickness\" "
    "REAL,\"sheet_used\" REAL,\"sheet_scrap\" REAL,\"sheet_drawing_length\" REAL,\"sheet_drawing_width\" "
    "REAL,\"sheet_texture_id\" INT);";
const char* const kInsertRow =
    "INSERT INTO purchase_list VALUES(:sheet_id,:sheet_supplier,:sheet_name,:sheet_type,:sheet_width,"
    ":sheet_length,:sheet_thickness,:sheet_used,:sheet_scrap,:sheet_drawing_length,:sheet_drawing_width,"
    ":sheet_texture_id)";

bool fail(const QSqlQuery& query, QString* error)
{
    if (error)
        *error = query.lastError().text();
    return false;
}

QVariant nullOf(QMetaType::Type type)
{
    return QVariant(QMetaType(type));
}
} // namespace

bool createPurchaseListTable(IDatabase* database, QString* error)
{
    QSqlQuery query = database->newQuery();
    if (!query.exec(QString::fromLatin1(kDropTable)))
        return fail(query, error);
    if (!query.exec(QString::fromLatin1(kCreateTable)))
        return fail(query, error);
    return true;
}

bool insertPurchaseListRows(IDatabase* database, IModel& model, const std::vector<PurchaseListSheet>& sheets,
                            QString* error)
{
    QSqlQuery query = database->newQuery();
    if (!query.prepare(QString::fromLatin1(kInsertRow)))
        return fail(query, error);
    for (const PurchaseListSheet& sheet : sheets)
    {
        const double area = sheet.length * sheet.width;
        // A sheet without area has no used share.
        const double fraction = area > 0.0 ? sheet.usedArea / area : 0.0;
        query.bindValue(QStringLiteral(":sheet_id"), sheet.materialId);
        query.bindValue(QStringLiteral(":sheet_used"), fraction * 100.0);
        query.bindValue(QStringLiteral(":sheet_scrap"), (1.0 - fraction) * 100.0);
        query.bindValue(QStringLiteral(":sheet_drawing_length"), sheet.length);
        query.bindValue(QStringLiteral(":sheet_drawing_width"), sheet.width);
        // Found in the model's collection itself, also when it was added after the library was loaded.
        if (const IMaterial* material = cutting::findMaterial(model, sheet.materialId))
        {
            const double* size = material->getSize();
            query.bindValue(QStringLiteral(":sheet_supplier"),
                            QString::fromStdString(material->getSupplier()));
            query.bindValue(QStringLiteral(":sheet_name"), QString::fromStdString(material->getName()));
            query.bindValue(QStringLiteral(":sheet_type"),
                            codeTextOrNotice(&materialTypeText, material->getMaterialType()));
            query.bindValue(QStringLiteral(":sheet_width"), size[1]);
            query.bindValue(QStringLiteral(":sheet_length"), size[2]);
            query.bindValue(QStringLiteral(":sheet_thickness"), size[0]);
            query.bindValue(QStringLiteral(":sheet_texture_id"), material->getTextureId());
        }
        else
        {
            for (const char* name : {":sheet_supplier", ":sheet_name", ":sheet_type"})
                query.bindValue(QLatin1String(name), nullOf(QMetaType::QString));
            for (const char* name : {":sheet_width", ":sheet_length", ":sheet_thickness"})
                query.bindValue(QLatin1String(name), nullOf(QMetaType::Double));
            query.bindValue(QStringLiteral(":sheet_texture_id"), nullOf(QMetaType::Int));
        }
        if (!query.exec())
            return fail(query, error);
    }
    return true;
}

bool writePurchaseListTables(IDatabase* database, IModel& model, const std::vector<PurchaseListSheet>& sheets,
                             QString* error)
{
    if (!database)
    {
        if (error)
            *error = QStringLiteral("There is no local database.");
        return false;
    }
    CConnectionScope scope(database);
    IDatabase* open = scope.database();
    if (!open)
    {
        if (error)
            *error = QStringLiteral("The database could not be opened.");
        return false;
    }
    if (!open->transaction())
    {
        if (error)
            *error = QStringLiteral("No transaction could be started on the database.");
        return false;
    }
    QString reason;
    bool written =
        createPurchaseListTable(open, &reason) && insertPurchaseListRows(open, model, sheets, &reason);
    if (written && !open->commit())
    {
        written = false;
        reason = QStringLiteral("The changes could not be committed.");
    }
    if (!written)
    {
        open->rollback();
        if (error)
            *error = reason;
    }
    return written;
}
