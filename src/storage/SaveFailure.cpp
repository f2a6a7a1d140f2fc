// The cause of a failed write to the database file.
#include "storage/SaveFailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStorageInfo>

#include <sqlite3.h>

#include <unistd.h>

namespace storage
{
namespace
{
// Below this a save of a project, with its journal, does not fit.
constexpr qint64 kLowSpace = 4 * 1024 * 1024;

// Whether another connection holds the file's write lock (waited for briefly).
bool isLockedByAnother(const QString& path)
{
    sqlite3* handle = nullptr;
    bool locked = false;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, SQLITE_OPEN_READWRITE, nullptr) ==
        SQLITE_OK)
    {
        sqlite3_busy_timeout(handle, 200);
        const int result = sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        locked = (result & 0xff) == SQLITE_BUSY || (result & 0xff) == SQLITE_LOCKED;
        if (result == SQLITE_OK)
            sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_close_v2(handle);
    return locked;
}
} // namespace

QString describeWriteFailure(const QString& databaseFile)
{
    const QFileInfo file(databaseFile);
    const QString where = QDir::toNativeSeparators(file.absoluteFilePath());
    const QString folder = QDir::toNativeSeparators(file.absolutePath());
    if (!file.absoluteDir().exists())
        return QStringLiteral("The folder '%1' of the database is gone.").arg(folder);
    if (!file.isFile())
        return QStringLiteral("The database file '%1' is gone.").arg(where);
    // SQLite writes its journal beside the file: the folder must take new files.
    if (::access(QFile::encodeName(file.absolutePath()).constData(), W_OK | X_OK) != 0)
        return QStringLiteral("The folder '%1' cannot be written to, so the database file '%2' cannot be "
                              "changed.")
            .arg(folder, where);
    if (::access(QFile::encodeName(file.absoluteFilePath()).constData(), W_OK) != 0)
        return QStringLiteral("The database file '%1' is read-only.").arg(where);
    const QStorageInfo disk(file.absolutePath());
    if (disk.isValid() && disk.bytesAvailable() >= 0 && disk.bytesAvailable() < kLowSpace)
        return QStringLiteral("The disk of the database file '%1' is full (%2 free).")
            .arg(where, QLocale::system().formattedDataSize(disk.bytesAvailable()));
    if (isLockedByAnother(databaseFile))
        return QStringLiteral("Another program is using the database file '%1'. Close it and save again.")
            .arg(where);
    return QStringLiteral("The database file '%1' did not accept the changes.").arg(where);
}
} // namespace storage
