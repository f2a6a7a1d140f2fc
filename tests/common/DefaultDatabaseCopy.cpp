#include "common/DefaultDatabaseCopy.h"

#include "appcore/CApplicationSettings.h"
#include "appcore/CCommandDB.h"
#include "appcore/IDatabase.h"
#include "dataaccess/CStatementCache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testsupport
{
bool replaceProgramDatabase(const QString& source)
{
    CStatementCache::releaseAll();
    if (IDatabase* old = currentDatabase())
        old->close();
    const QString file = getDatabaseFilePath();
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile::remove(file);
    if (!QFile::copy(source, file))
        return false;
    return QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
} // namespace testsupport
