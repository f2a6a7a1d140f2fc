// Factories of the named connections.
#include "appcore/CCommandDB.h"

#include "appcore/CApplicationSettings.h"

#include <QFileInfo>

IDatabase* CCommandDB::getLocal()
{
    const QString path = getDatabaseFilePath();
    if (!QFileInfo(path).isFile())
        return nullptr;
    static CDatabase& local = []() -> CDatabase&
    {
        static CDatabase database(QStringLiteral("QSQLITE"), QStringLiteral("LOCAL"), getDatabaseFilePath());
        // The program's database is made only by the first-run copy, never by a connection.
        database.setMustExist(true);
        return database;
    }();
    return &local;
}

CDatabase* CCommandDB::getLocalTemp(const QString& filePath)
{
    return new CDatabase(QStringLiteral("QSQLITE"), QStringLiteral("LOCAL_TEMP"), filePath);
}

CDatabase* CCommandDB::getGlobal()
{
    static CDatabase global(QStringLiteral("QPSQL"), QStringLiteral("GLOBAL"), QStringLiteral("localhost"),
                            QStringLiteral("woodworking"), getGlobalDatabaseUserName(),
                            getGlobalDatabasePassword());
    return &global;
}

IDatabase* currentDatabase()
{
    return CCommandDB::getLocal();
}
