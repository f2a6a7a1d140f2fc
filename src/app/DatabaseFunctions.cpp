// Schema version stamp, epochs and the first-run copy of the default database.
#include "app/DatabaseFunctions.h"

#include "app/CApplicationSettings.h"
#include "app/IDatabase.h"
#include "platform/UserMessages.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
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

bool setSchemaVersion(IDatabase* db, bool openFirst)
{
    if (!db || (openFirst && !db->open()))
    {
        qWarning().noquote() << "The schema version cannot be written: the database is not open.";
        return false;
    }
    bool written = false;
    {
        QSqlQuery query = db->newQuery();
        written = query.exec(QStringLiteral("PRAGMA user_version(%1);").arg(getBuildNumber().toInt()));
        if (!written)
            qWarning().noquote() << "The schema version cannot be written:" << query.lastError().text();
    }
    if (openFirst)
        db->close();
    return written;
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
        if (!QDir().mkpath(folder))
            qWarning().noquote() << "Folder '" + folder + "' cannot be created";
    }

    const QString path = getDatabaseFilePath();
    if (QFileInfo::exists(path))
        return;
    const QString source = joinPath(getProgramFolder(), "DefaultDatabase");
    qWarning().noquote() << "File '" + path + "' not found. Copying from " + source;
    if (!QFile::copy(joinPath(source, "woodworking.local.db3"), path))
    {
        // start-up then stops at its "Database not found" box.
        qWarning().noquote() << "File '" + path + "' cannot be copied from " + source;
        return;
    }
    // An installed default copy may be read-only; the user's own database must not be, or no change
    // could ever be saved.
    if (!QFile::setPermissions(path,
                               QFile::permissions(path) | QFileDevice::ReadOwner | QFileDevice::WriteOwner))
    {
        qWarning().noquote() << "File '" + path + "' cannot be made writable";
        platform::warning(nullptr, QStringLiteral("Database Error"),
                          QStringLiteral("The database file '%1' cannot be made writable; changes cannot "
                                         "be saved.")
                              .arg(path));
    }
}
