// Builds the default database that ships beside the program: the schema script, then the seed
// data (textures, materials, machines, personnel, the shop record) as bound values.
#pragma once

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

class DefaultDatabaseBuilder
{
  public:
    DefaultDatabaseBuilder(const QString& schemaFile, const QString& seedFolder);

    // The folder the picture files of the image textures are written to (the program's textures
    // folder). Without one, image textures are stored as pictures only.
    void setTexturesFolder(const QString& folder) { m_texturesFolder = folder; }

    // Writes a new database at outputFile (replacing any file there) stamped with the build
    // number; on failure no file is left at outputFile and errorText says why.
    bool build(const QString& outputFile);
    QString errorText() const { return m_error; }

  private:
    using Row = std::vector<std::pair<QString, QVariant>>;

    bool runSchema(QSqlDatabase& db);
    bool insertTextures(QSqlDatabase& db);
    bool writeTextureFile(const QString& fileName, const QByteArray& png);
    bool insertMaterials(QSqlDatabase& db);
    bool insertRecords(QSqlDatabase& db, const QString& seedFile, const QString& table,
                       const std::vector<std::pair<QString, QString>>& fields);
    bool insert(QSqlDatabase& db, const QString& table, const Row& row, QVariant* id = nullptr);
    bool insertStandardItems(QSqlDatabase& db);
    bool materialRow(const QJsonObject& item, Row* row);
    bool readSeed(const QString& name, QJsonDocument* document);
    bool fail(const QString& text);

    QString m_schemaFile;
    QString m_seedFolder;
    QString m_texturesFolder;
    QString m_error;
    QHash<QString, QVariant> m_textureIds;
};
