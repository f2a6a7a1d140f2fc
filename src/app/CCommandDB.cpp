// Factories of the named connections.
#include "app/CCommandDB.h"

#include "app/CApplicationSettings.h"

#include <QFileInfo>

IDatabase* CCommandDB::getLocal()
{
    const QString path = getDatabaseFilePath();
    if (!QFileInfo(path).isFile())
        return nullptr;
    static CDatabase local(QStringLiteral("QSQLITE"), QStringLiteral("LOCAL"), path);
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
