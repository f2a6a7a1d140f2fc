// Schema version stamp, epochs and the first-run copy of the default database.
#include "app/DatabaseFunctions.h"

#include "app/CApplicationSettings.h"
#include "app/IDatabase.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include <array>

namespace
{
const std::array<int, 4> kEpochBoundaries = {644, 764, 814, 951};
}

bool vacuumDatabase(IDatabase* db)
{
    if (!db)
        return false;
    QSqlQuery query = db->newQuery();
    return query.exec(QStringLiteral("VACUUM;"));
}

void setSchemaVersion(IDatabase* db, bool openFirst)
{
    if (!db || (openFirst && !db->open()))
        return;
    {
        QSqlQuery query = db->newQuery();
        query.exec(QStringLiteral("PRAGMA user_version(%1);").arg(getBuildNumber().toInt()));
    }
    if (openFirst)
        db->close();
}

int getSchemaVersion(IDatabase* db, bool openFirst)
{
    if (!db || (openFirst && !db->open()))
        return -1;
    int version = -1;
    {
        QSqlQuery query = db->newQuery();
        if (query.exec(QStringLiteral("PRAGMA user_version;")) && query.next())
            version = query.value(0).toInt();
    }
    if (openFirst)
        db->close();
    return version;
}

int schemaEpoch(int version)
{
    int index = 0;
    while (index < int(kEpochBoundaries.size()) && version >= kEpochBoundaries[index])
        ++index;
    return index;
}

bool isSameSchemaEpoch(int version1, int version2)
{
    return schemaEpoch(version1) == schemaEpoch(version2);
}

void ensureDataFolderAndDatabase()
{
    const QString folder = getUserDataFolder();
    if (!QFileInfo(folder).isDir())
    {
        qWarning().noquote() << "Folder '" + folder + "' not found. Creating";
        // The parent is the platform's data location, which a fresh account may not have yet.
        QDir().mkpath(folder);
    }

    const QString path = getDatabaseFilePath();
    if (QFileInfo::exists(path))
        return;
    const QString source = joinPath(getProgramFolder(), "DefaultDatabase");
    qWarning().noquote() << "File '" + path + "' not found. Copying from " + source;
    if (QFile::copy(joinPath(source, "woodworking.local.db3"), path))
    {
        // An installed default copy may be read-only; the user's own database must not be.
        QFile::setPermissions(path,
                              QFile::permissions(path) | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}
