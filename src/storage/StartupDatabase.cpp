// Start-up check of the local database and the replacement of an unusable one.
#include "storage/StartupDatabase.h"

#include "appcore/CApplicationSettings.h"
#include "appcore/DatabaseFunctions.h"
#include "appcore/WorkFiles.h"
#include "platform/UserMessages.h"
#include "storage/CBackupManager.h"
#include "storage/FileReplacement.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace storage
{
namespace
{
// Decides at start whether the database file can be used, and replaces it when it can't and the
// user agrees. After the roll-back of an interrupted write, a sound file is only checked for a
// schema stamp newer than this build, and a file in use by another program ends the start. For any
// other fault the user chooses between the newest good backup, if there is one, a new database and
// cancelling. The replacement runs in a fixed order: keepAside moves the old file away under the
// name already shown to the user, then putInPlace brings in a checked copy. Nothing is moved
// before the user has answered.
const char* const kTitle = "Database Error";

// The schema stamp of the file, read without writing anything; -1 when it cannot be read.
int stampOf(const QString& path)
{
    const QString name = QStringLiteral("STARTUP_STAMP");
    // Stays -1 if the file can't be opened or queried. As -1 is not above a build number of 0 or
    // more, the caller then starts without asking.
    int version = -1;
    {
        // The query and the connection object must be gone before removeDatabase, which would
        // otherwise find the connection still in use. The inner block ends their lifetime in time.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open())
        {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("PRAGMA user_version")) && query.next())
                version = query.value(0).toInt();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return version;
}

// The newest backup that can serve as the database, with its label; empty when there is none.
QString newestGoodBackup(CBackupManager& backups, const QString& backupsFolder, QString& label)
{
    QStringList names;
    QStringList labels;
    backups.listBackups(names, labels);
    // Takes the first entry, in the order of listBackups, in which databaseFileFault finds
    // nothing. Damaged ones are passed over, so the label shown to the user belongs to the file
    // that would be restored.
    for (int i = 0; i < names.size(); ++i)
    {
        if (!databaseFileFault(QDir(backupsFolder).absoluteFilePath(names.at(i))).isEmpty())
            continue;
        label = labels.at(i);
        return names.at(i);
    }
    return QString();
}

// The name a file to be kept aside gets: beside it, with the time it was set aside.
QString asideName(const QString& databaseFile)
{
    QString aside = databaseFile + QStringLiteral(".unusable-") +
                    QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    const QString base = aside;
    // The time has a resolution of one second, so the name may be taken already. The loop then
    // tries the endings -2, -3 and so on until a name is free, as a rename with QFile does not
    // overwrite an existing file.
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = base + QStringLiteral("-%1").arg(n);
    return aside;
}

// Moves the file, with any journal or log beside it, to the given name in the same folder.
bool keepAside(const QString& databaseFile, const QString& aside)
{
    // The database itself goes first: if it can't be moved, its companions have not been touched.
    if (!QFile::rename(databaseFile, aside))
        return false;
    // SQLite finds these files by the name of the database plus the ending. A journal left behind
    // would be taken for one of the new database, and the old file would lose the changes that are
    // still in its log.
    for (const char* companion : {"-journal", "-wal", "-shm"})
    {
        const QString file = databaseFile + QLatin1String(companion);
        if (QFileInfo::exists(file) && !QFile::rename(file, aside + QLatin1String(companion)))
            qWarning().noquote() << "Cannot move" << file << "aside";
    }
    return true;
}

// Puts a checked private copy of source at the database file's place.
bool putInPlace(const QString& source, const QString& databaseFile)
{
    QTemporaryDir work(workfiles::folderTemplate());
    const QString copy = work.filePath(QStringLiteral("database.db3"));
    // The steps depend on each other from left to right. QFile::copy also copies the permissions,
    // so a read-only source gives a read-only copy, and the owner gets write access before the
    // file becomes the database. The check looks at the copy, not the source, and so also catches
    // a copy that went wrong.
    if (!work.isValid() || !QFile::copy(source, copy) ||
        !QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        !databaseFileFault(copy).isEmpty())
        return false;
    // The source itself stays as it is; the temporary folder is removed when this function
    // returns.
    return replaceFile(copy, databaseFile, false) == ReplaceResult::Done;
}
} // namespace

StartupDatabase checkDatabaseAtStartup()
{
    return checkDatabaseAtStartup(getDatabaseFilePath(), getBackupsFolder(),
                                  joinPath(joinPath(getProgramFolder(), "DefaultDatabase"),
                                           "woodworking.local.db3"));
}

StartupDatabase checkDatabaseAtStartup(const QString& databaseFile, const QString& backupsFolder,
                                       const QString& defaultDatabase)
{
    const QString title = QString::fromLatin1(kTitle);
    // A write that was interrupted (a kill, a power cut) is rolled back first, as the program's own
    // connection would do; only a file that is still unusable after that counts as damaged.
    recoverInterruptedWrite(databaseFile);
    bool inUse = false;
    // An empty text means that no fault was found. The flag separates a file that is merely held
    // by another program from a damaged one.
    const QString fault = databaseFileFault(databaseFile, &inUse);
    if (fault.isEmpty())
    {
        const int stamp = stampOf(databaseFile);
        const int build = getBuildNumber().toInt();
        // With build 11, a stamp of 11 or lower starts at once, while 12 leads to the question
        // below. No is its default button, so starting anyway takes a deliberate choice.
        if (stamp <= build)
            return StartupDatabase::Usable;
        const QString text =
            QStringLiteral("The database was last used by a newer version of Tarnwick 3D Pro (schema %1, this "
                           "version is %2). This version may not read all of its data.\n\nStart anyway?")
                .arg(stamp)
                .arg(build);
        return platform::question(nullptr, title, text, platform::Yes | platform::No, platform::No) ==
                       platform::Yes
                   ? StartupDatabase::Usable
                   : StartupDatabase::Quit;
    }
    qWarning().noquote() << "The database cannot be used:" << fault;
    // A file in use may be perfectly sound, so this case must end before the offer to replace it.
    if (inUse)
    {
        platform::critical(nullptr, title,
                           fault + QStringLiteral("\n\nClose the other program and start Tarnwick 3D again."));
        return StartupDatabase::Quit;
    }

    CBackupManager backups(databaseFile, backupsFolder);
    QString label;
    const QString backup = newestGoodBackup(backups, backupsFolder, label);
    // The name is fixed before the question because the message quotes it, and keepAside uses the
    // same one afterwards.
    const QString aside = asideName(databaseFile);
    const QString kept = QStringLiteral("\n\nThe file will be kept as '%1'; nothing in it is deleted.")
                             .arg(QDir::toNativeSeparators(aside));
    const QString newChoice = QStringLiteral(
        "New Database: start with a new database. None of your customers, projects and materials are in "
        "it.");
    const QString cancelChoice =
        QStringLiteral("Cancel: end the program now; nothing is changed.");
    platform::MessageRequest request;
    request.kind = platform::MessageKind::Question;
    request.title = title;
    request.buttons = platform::Yes | platform::Cancel;
    request.defaultButton = platform::Yes;
    if (!backup.isEmpty())
    {
        request.text = fault + kept +
                       QStringLiteral("\n\nRestore the newest good backup or start with a new database?\n") +
                       QStringLiteral("Restore Backup: put back the newest good backup (%1). Changes saved "
                                      "after it was taken are not in it.\n")
                           .arg(label) +
                       newChoice + QStringLiteral("\n") + cancelChoice;
        // Only with a backup are there three buttons: Yes restores it and No starts with a new
        // database. Without one, Yes itself stands for the new database.
        request.buttons |= platform::No;
        request.yesText = QStringLiteral("Restore Backup");
        request.noText = QStringLiteral("New Database");
    }
    else
    {
        request.text = fault + kept +
                       QStringLiteral("\n\nNo good backup was found; start with a new database?\n") +
                       newChoice + QStringLiteral("\n") + cancelChoice;
        request.yesText = QStringLiteral("New Database");
    }
    const platform::MessageButton answer = platform::showMessage(request);
    // Any answer but Yes or No, such as Cancel, ends here, before a file is moved.
    if (answer != platform::Yes && answer != platform::No)
        return StartupDatabase::Quit;
    // Yes alone is not enough, as it means New Database when no backup was found. Both conditions
    // together select the backup; otherwise the default database is the source.
    const bool restore = !backup.isEmpty() && answer == platform::Yes;

    // The old file must be out of the way before the new one comes in, since it is to be kept and
    // not overwritten.
    if (!keepAside(databaseFile, aside))
    {
        platform::critical(nullptr, title,
                           QStringLiteral("The database file '%1' cannot be moved aside.").arg(databaseFile));
        return StartupDatabase::Quit;
    }
    const QString source = restore ? QDir(backupsFolder).absoluteFilePath(backup) : defaultDatabase;
    if (!putInPlace(source, databaseFile))
    {
        // The unusable file goes back; nothing else has changed.
        QFile::rename(aside, databaseFile);
        platform::critical(nullptr, title,
                           QStringLiteral("The database cannot be replaced by '%1'.").arg(source));
        return StartupDatabase::Quit;
    }
    qWarning().noquote() << "The unusable database is kept as" << aside << "; it was replaced by" << source;
    return StartupDatabase::Replaced;
}
} // namespace storage
