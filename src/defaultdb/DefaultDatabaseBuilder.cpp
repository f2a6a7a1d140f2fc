// The default database from the schema script and the seed files in resources/seed.
#include "defaultdb/DefaultDatabaseBuilder.h"

#include "codes/GrainDirection.h"
#include "codes/KindValue.h"

#include "appcore/CApplicationSettings.h"
#include "defaultdb/StandardItemsSeed.h"
#include "defaultdb/TexturePainter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

#include <sqlite3.h>

namespace
{
const char* const kConnection = "DEFAULT_DATABASE_BUILDER";

// Seed words and the codes the material columns hold.
const QHash<QString, int> kGroups = {{"board", 0}, {"edging", 1}, {"surface", 2}, {"miscellaneous", 3}};
const QHash<QString, int> kTypes = {
    {"dimensioned lumber", 0}, {"sheet goods", 1}, {"boards", 2}, {"miscellaneous", 3}};
const QHash<QString, int> kGrains = {{"none", kindValue(MaterialGrain::None)},
                                     {"width", kindValue(MaterialGrain::AlongSheetWidth)},
                                     {"length", kindValue(MaterialGrain::AlongSheetLength)}};
const QHash<QString, int> kMetrics = {{"metric", 0}, {"imperial", 1}};
const QHash<QString, int> kUnits = {{"pieces", 0}, {"boards", 1}, {"sheets", 2}};
const QHash<QString, int> kCurrencies = {{"USD", 0}, {"AUD", 1}, {"CAD", 2}, {"EUR", 3}, {"GBP", 4}};

QString quoted(const QString& identifier)
{
    return '"' + QString(identifier).replace('"', "\"\"") + '"';
}

// Texts are never NULL in the schema.
QVariant text(const QString& value)
{
    return value.isNull() ? QVariant(QString("")) : QVariant(value);
}

// The seed object with the fields of its defaults that it does not set itself.
QJsonObject merged(QJsonObject item, const QJsonObject& defaults)
{
    for (auto it = defaults.begin(); it != defaults.end(); ++it)
        if (!item.contains(it.key()))
            item.insert(it.key(), it.value());
    return item;
}
} // namespace

DefaultDatabaseBuilder::DefaultDatabaseBuilder(const QString& schemaFile, const QString& seedFolder)
    : m_schemaFile(schemaFile), m_seedFolder(seedFolder)
{
}

bool DefaultDatabaseBuilder::fail(const QString& text)
{
    if (m_error.isEmpty())
        m_error = text;
    return false;
}

bool DefaultDatabaseBuilder::build(const QString& outputFile)
{
    m_error.clear();
    m_textureIds.clear();
    QDir().mkpath(QFileInfo(outputFile).absolutePath());
    // Built beside the target and moved over it at the end, so a failed build leaves no file.
    const QString part = outputFile + ".part";
    QFile::remove(part);
    QFile::remove(outputFile);

    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", kConnection);
        db.setDatabaseName(part);
        if (!db.open())
            fail("Cannot create " + part + ": " + db.lastError().text());
        else
        {
            ok =
                runSchema(db) && db.transaction() && insertTextures(db) && insertMaterials(db) &&
                insertRecords(db, "machines.json", "machines",
                              {{"name", "machines_machines_name"}, {"hourlyCost", "machines_hourly_cost"}}) &&
                insertRecords(
                    db, "personnel.json", "personnel",
                    {{"name", "personnel_personnel_name"}, {"hourlyCost", "personnel_hourly_cost"}}) &&
                insertRecords(db, "software_user.json", "software_user",
                              {{"name", "software_user_name"},
                               {"address", "software_user_address"},
                               {"city", "software_user_city"},
                               {"state", "software_user_state"},
                               {"postalCode", "software_user_postal_code"},
                               {"phone", "software_user_phone"},
                               {"fax", "software_user_fax"},
                               {"email", "software_user_email"},
                               {"taxpayerId", "software_user_taxpayer_id"},
                               {"company", "software_user_company"}});
            ok = ok && insertStandardItems(db);
            if (ok && !db.commit())
                ok = fail("Cannot commit the seed data: " + db.lastError().text());
            if (ok)
            {
                QSqlQuery stamp(db);
                ok = stamp.exec(QString("PRAGMA user_version(%1);").arg(getBuildNumber().toInt())) &&
                     stamp.exec("VACUUM;");
                if (!ok)
                    fail("Cannot stamp the database: " + stamp.lastError().text());
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(kConnection);
    if (ok && !QFile::rename(part, outputFile))
        ok = fail("Cannot move " + part + " to " + outputFile);
    if (!ok)
        QFile::remove(part);
    return ok;
}

bool DefaultDatabaseBuilder::runSchema(QSqlDatabase& db)
{
    QFile file(m_schemaFile);
    if (!file.open(QIODevice::ReadOnly))
        return fail("Cannot read the schema " + m_schemaFile + ": " + file.errorString());
    const QByteArray script = file.readAll();
    // The script holds many statements (and maybe triggers); SQLite's own runner splits them.
    const QVariant handle = db.driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return fail("The SQLite driver gives no native handle.");
    sqlite3* native = *static_cast<sqlite3* const*>(handle.data());
    char* message = nullptr;
    if (sqlite3_exec(native, script.constData(), nullptr, nullptr, &message) != SQLITE_OK)
    {
        const QString text = QString::fromUtf8(message ? message : "unknown error");
        sqlite3_free(message);
        return fail("The schema " + m_schemaFile + " failed: " + text);
    }
    return true;
}

bool DefaultDatabaseBuilder::readSeed(const QString& name, QJsonDocument* document)
{
    const QString path = QDir(m_seedFolder).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail("Cannot read " + path + ": " + file.errorString());
    QJsonParseError error;
    *document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        return fail(QString("%1: %2 at offset %3").arg(path, error.errorString()).arg(error.offset));
    return true;
}

bool DefaultDatabaseBuilder::insert(QSqlDatabase& db, const QString& table, const Row& row, QVariant* id)
{
    const QSqlRecord columns = db.record(table);
    if (columns.isEmpty())
        return fail("The schema has no table " + table + ".");
    QStringList names, marks;
    for (const auto& [column, value] : row)
    {
        if (!columns.contains(column))
            return fail("The table " + table + " has no column " + column + ".");
        names << quoted(column);
        marks << "?";
    }
    QSqlQuery query(db);
    const QString sql = row.empty() ? "INSERT INTO " + quoted(table) + " DEFAULT VALUES"
                                    : "INSERT INTO " + quoted(table) + " (" + names.join(", ") +
                                          ") VALUES (" + marks.join(", ") + ")";
    if (!query.prepare(sql))
        return fail(sql + ": " + query.lastError().text());
    for (const auto& entry : row)
        query.addBindValue(entry.second);
    if (!query.exec())
        return fail(sql + ": " + query.lastError().text());
    if (id)
        *id = query.lastInsertId();
    return true;
}

bool DefaultDatabaseBuilder::insertTextures(QSqlDatabase& db)
{
    QJsonDocument document;
    if (!readSeed("textures.json", &document))
        return false;
    for (const QJsonValue& value : document.array())
    {
        const QJsonObject item = value.toObject();
        const QString name = item["name"].toString();
        TextureDescription description;
        if (name.isEmpty() ||
            !TexturePainter::patternFromName(item["pattern"].toString(), &description.pattern))
            return fail("textures.json: a texture needs a name and the pattern plain, grain or speckle.");
        description.colour = QColor(item["colour"].toString());
        description.detail = QColor(item["detail"].toString(item["colour"].toString()));
        if (!description.colour.isValid() || !description.detail.isValid())
            return fail("textures.json: " + name + " has an invalid colour.");
        description.rings = item["rings"].toInt(description.rings);
        description.figure = item["figure"].toDouble(description.figure);
        description.seed = quint32(item["seed"].toInt(int(description.seed)));
        description.size =
            item["size"].toInt(description.pattern == TextureDescription::Pattern::Plain ? 64 : 256);
        if (m_textureIds.contains(name))
            return fail("textures.json: the texture " + name + " is listed twice.");

        // Plain colours are colour records (a filled picture, no file name). Wood and fibre
        // pictures are image textures: a file of the textures folder, the picture also stored so
        // that it shows where the file cannot be read, and the real size one copy covers.
        const QByteArray png = TexturePainter::paintPng(description);
        QString fileName;
        double realSize = 0.0;
        if (description.pattern != TextureDescription::Pattern::Plain)
        {
            realSize = item["mm"].toDouble(
                description.pattern == TextureDescription::Pattern::Grain ? 600.0 : 300.0);
            if (!(realSize > 0.0))
                return fail("textures.json: " + name + " needs a positive size in mm.");
            fileName = name + ".png";
            if (!m_texturesFolder.isEmpty() && !writeTextureFile(fileName, png))
                return false;
        }
        QVariant id;
        const Row row = {{"texture_name", name},
                         {"texture_image", png},
                         {"texture_file_name", text(fileName)},
                         {"texture_factor_1", realSize}};
        if (!insert(db, "texture", row, &id))
            return false;
        m_textureIds.insert(name, id);
    }
    return true;
}

bool DefaultDatabaseBuilder::writeTextureFile(const QString& fileName, const QByteArray& png)
{
    if (!QDir().mkpath(m_texturesFolder))
        return fail("Cannot create the textures folder " + m_texturesFolder + ".");
    QFile file(QDir(m_texturesFolder).filePath(fileName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(png) != png.size())
        return fail("Cannot write the texture file " + file.fileName() + ": " + file.errorString());
    return true;
}

bool DefaultDatabaseBuilder::materialRow(const QJsonObject& item, Row* row)
{
    const QString name = item["name"].toString();
    auto code = [&](const char* field, const QHash<QString, int>& codes, int* result)
    {
        const QString word = item[field].toString();
        if (!codes.contains(word))
            return fail(QString("materials.json: %1 has the %2 \"%3\", which is not one of: %4")
                            .arg(name, field, word, QStringList(codes.keys()).join(", ")));
        *result = codes.value(word);
        return true;
    };
    int group = 0, type = 0, grain = 0, metrics = 0, units = 0, currency = 0;
    if (name.isEmpty())
        return fail("materials.json: a material has no name.");
    if (!code("group", kGroups, &group) || !code("type", kTypes, &type) || !code("grain", kGrains, &grain) ||
        !code("metrics", kMetrics, &metrics) || !code("units", kUnits, &units) ||
        !code("currency", kCurrencies, &currency))
        return false;
    QVariant texture; // NULL: no texture
    const QString textureName = item["texture"].toString();
    if (!textureName.isEmpty())
    {
        if (!m_textureIds.contains(textureName))
            return fail("materials.json: " + name + " uses the unknown texture " + textureName + ".");
        texture = m_textureIds.value(textureName);
    }
    for (const char* size : {"thickness", "width", "length", "cost"})
        if (!item[size].isDouble() || item[size].toDouble() < 0)
            return fail(QString("materials.json: %1 needs a %2 of zero or more.").arg(name, size));

    *row = {{"material_material_group", group},
            {"material_material_type", type},
            {"material_material_name", text(name)},
            {"material_material_grain_direction", grain},
            {"texture_id", texture},
            {"material_material_transparency", item["transparency"].toInt(0)},
            {"material_metrics", metrics},
            {"material_thickness", item["thickness"].toDouble()},
            {"material_width", item["width"].toDouble()},
            {"material_length", item["length"].toDouble()},
            {"material_units", units},
            {"material_cost_per_units", item["cost"].toDouble()},
            {"material_currency_units", currency},
            {"material_cost_last_update_date",
             item["costDate"].isString() ? item["costDate"].toVariant() : QVariant()},
            {"material_units_on_hand", item["onHand"].toInt(0)},
            {"material_supplier", text(item["supplier"].toString())},
            {"material_material_notes", text(item["notes"].toString())}};
    return true;
}

// materials.json: {"defaults": {...}, "families": [{<fields shared by the family>, "items": [...]}]};
// an item's own fields win over its family's, and the family's over the defaults.
bool DefaultDatabaseBuilder::insertMaterials(QSqlDatabase& db)
{
    QJsonDocument document;
    if (!readSeed("materials.json", &document))
        return false;
    const QJsonObject defaults = document.object()["defaults"].toObject();
    QSet<QString> names;
    for (const QJsonValue& familyValue : document.object()["families"].toArray())
    {
        QJsonObject family = merged(familyValue.toObject(), defaults);
        const QJsonArray items = family.take("items").toArray();
        for (const QJsonValue& itemValue : items)
        {
            Row row;
            const QJsonObject item = merged(itemValue.toObject(), family);
            if (!materialRow(item, &row))
                return false;
            if (names.contains(item["name"].toString()))
                return fail("materials.json: the material " + item["name"].toString() + " is listed twice.");
            names.insert(item["name"].toString());
            if (!insert(db, "material", row))
                return false;
        }
    }
    return true;
}

// A list of flat records: each seed field goes into its column as text or number.
bool DefaultDatabaseBuilder::insertRecords(QSqlDatabase& db, const QString& seedFile, const QString& table,
                                           const std::vector<std::pair<QString, QString>>& fields)
{
    QJsonDocument document;
    if (!readSeed(seedFile, &document))
        return false;
    for (const QJsonValue& value : document.array())
    {
        const QJsonObject item = value.toObject();
        for (auto it = item.begin(); it != item.end(); ++it)
        {
            const bool known = std::any_of(fields.begin(), fields.end(),
                                           [&](const auto& field) { return field.first == it.key(); });
            if (!known)
                return fail(seedFile + ": unknown field " + it.key() + ".");
        }
        Row row;
        for (const auto& [field, column] : fields)
        {
            if (!item.contains(field))
                continue; // the column's default
            const QJsonValue v = item[field];
            row.emplace_back(column, v.isDouble() ? QVariant(v.toDouble()) : text(v.toString()));
        }
        if (!insert(db, table, row))
            return false;
    }
    return true;
}

// standard_items.json (metric) and standard_items_imperial.json, those the seed has: the starter
// library of standard items in both unit systems, made of the materials above.
bool DefaultDatabaseBuilder::insertStandardItems(QSqlDatabase& db)
{
    QStringList names;
    for (const char* file : {"standard_items.json", "standard_items_imperial.json"})
        if (QFileInfo::exists(QDir(m_seedFolder).filePath(QString::fromLatin1(file))))
            names << QString::fromLatin1(file);
    if (names.isEmpty())
        return true;
    QHash<QString, int> materialIds;
    QSqlQuery query(db);
    if (!query.exec("SELECT material_id, material_material_name FROM material"))
        return fail("Cannot read the materials: " + query.lastError().text());
    while (query.next())
        materialIds.insert(query.value(1).toString(), query.value(0).toInt());
    // The colour of a material in the previews: the mean colour of its texture's picture.
    QHash<int, QColor> colours;
    if (!query.exec("SELECT material_id, texture_image FROM material JOIN texture USING (texture_id)"))
        return fail("Cannot read the material textures: " + query.lastError().text());
    while (query.next())
    {
        const QImage picture = QImage::fromData(query.value(1).toByteArray());
        if (!picture.isNull())
            colours.insert(query.value(0).toInt(),
                           picture.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0));
    }
    for (const QString& name : names)
    {
        QJsonDocument document;
        if (!readSeed(name, &document))
            return false;
        StandardItemsSeed seed(materialIds, colours);
        if (!seed.insert(db, document.object(), name))
            return fail(seed.errorText());
    }
    return true;
}
