// Backups of the database file: naming, listing, pruning, restore and the restore box.
#include "storage/CBackupManager.h"

#include "appcore/CApplicationSettings.h"
#include "appcore/DatabaseCopy.h"
#include "appcore/DatabaseFunctions.h"
#include "appcore/PrivateFiles.h"
#include "appcore/WorkFiles.h"
#include "platform/UserMessages.h"
#include "storage/FileReplacement.h"
#include "storage/StorageDialogs.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>

namespace
{
const char* const kTitle = "Restore Backup";

// Invalid dates sort before every valid one; all invalid dates are one key.
struct DateOrder
{
    bool operator()(const QDateTime& a, const QDateTime& b) const
    {
        if (a.isValid() != b.isValid())
            return !a.isValid();
        return a.isValid() && a < b;
    }
};

QDateTime makeDateTime(int year, int month, int day, int hour, int minute, int second, int msec)
{
    const QDate date(year, month, day);
    const QTime time(hour, minute, second, msec);
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time);
}
} // namespace

CBackupManager::CBackupManager(const QString& databaseFile) : CBackupManager(databaseFile, getBackupsFolder())
{
}

CBackupManager::CBackupManager(const QString& databaseFile, const QString& backupsFolder, Clock clock)
    : m_backupsFolder(backupsFolder), m_databaseFile(databaseFile), m_clock(std::move(clock))
{
}

QStringList CBackupManager::backupNameFilters()
{
    return {QStringLiteral("backup*.woodworking.local.db3")};
}

QString CBackupManager::backupFileName(const QDateTime& time)
{
    // The milliseconds without leading zeros, as the names have always been written.
    return QStringLiteral("backup") + time.toString(QStringLiteral("dd.MM.yyyy hh-mm-ss-")) +
           QString::number(time.time().msec()) + QStringLiteral(".woodworking.local.db3");
}

QDateTime CBackupManager::parseBackupFileName(const QString& name)
{
    static const QRegularExpression pattern(
        QStringLiteral("^backup(\\d{2})\\.(\\d{2})\\.(\\d{4}) "
                       "(\\d{2})-(\\d{2})-(\\d{2})-(\\d{1,3})\\.woodworking\\.local\\.db3$"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch())
        return QDateTime();
    auto n = [&match](int i) { return match.captured(i).toInt(); };
    return makeDateTime(n(3), n(2), n(1), n(4), n(5), n(6), n(7));
}

QDateTime CBackupManager::parseOldInstallationBackupName(const QString& name)
{
    static const QRegularExpression pattern(
        QStringLiteral("^backup (\\d{2})\\.(\\d{2})\\.(\\d{4}) "
                       "\\((\\d{2})(\\d{2})(\\d{2})\\)\\.woodworking\\.local\\.db3$"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch())
        return QDateTime();
    auto n = [&match](int i) { return match.captured(i).toInt(); };
    return makeDateTime(n(3), n(1), n(2), n(4), n(5), n(6), 0);
}

QStringList CBackupManager::orderedBackupFiles(const QDir& folder, QDateTime (*parse)(const QString&))
{
    QStringList ordered;
    if (!folder.exists())
        return ordered;
    std::map<QDateTime, QString, DateOrder> byDate;
    const QStringList names =
        folder.entryList(backupNameFilters(), QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    for (const QString& name : names)
        byDate[parse(name)] = name;
    for (auto it = byDate.rbegin(); it != byDate.rend(); ++it)
        ordered << it->second;
    return ordered;
}

int CBackupManager::countBackups() const
{
    if (!m_backupsFolder.exists())
        return 0;
    return static_cast<int>(
        m_backupsFolder.entryList(backupNameFilters(), QDir::Files | QDir::Hidden | QDir::NoSymLinks).size());
}

namespace
{
// A copy in progress carries a name outside the backup pattern until it is complete.
const char* const kUnfinishedPrefix = "unfinished-";

// Two database files hold the same pages; the header fields that every write stamps (the change
// counter and the version that wrote it) take no part.
bool sameDatabaseContent(const QString& a, const QString& b)
{
    QFile first(a);
    QFile second(b);
    if (first.size() != second.size() || !first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 kChunk = 1 << 20;
    bool header = true;
    for (;;)
    {
        QByteArray x = first.read(kChunk);
        QByteArray y = second.read(kChunk);
        if (x.size() != y.size())
            return false;
        if (x.isEmpty())
            return true;
        if (header && x.size() >= 100)
        {
            for (int i : {24, 25, 26, 27, 92, 93, 94, 95, 96, 97, 98, 99})
                x[i] = y[i] = 0;
        }
        header = false;
        if (x != y)
            return false;
    }
}

void removeWithJournal(const QString& path)
{
    for (const QString& file : {path, path + QStringLiteral("-journal")})
        if (QFileInfo::exists(file) && !QFile::remove(file))
            qWarning().noquote() << "Cannot remove" << file;
}
} // namespace

bool CBackupManager::makeBackupCopy()
{
    return copyIntoBackup(false);
}

bool CBackupManager::copyIntoBackup(bool skipWhenUnchanged)
{
    if (!QFileInfo(m_databaseFile).isFile())
        return false;
    if (!privatefiles::makeFolder(m_backupsFolder.absolutePath()))
    {
        qWarning().noquote() << "Cannot create the backups folder" << m_backupsFolder.absolutePath();
        return false;
    }
    QDateTime time = m_clock ? m_clock() : QDateTime::currentDateTime();
    // Two copies within one millisecond would share a name; the later one moves on a millisecond.
    QString target = m_backupsFolder.absoluteFilePath(backupFileName(time));
    for (int tries = 0; QFileInfo::exists(target) && tries < 1000; ++tries)
    {
        time = time.addMSecs(1);
        target = m_backupsFolder.absoluteFilePath(backupFileName(time));
    }
    // Written under a name no listing counts, and given its own name only when it is complete: a
    // copy cut short (a kill, a full disk) never passes for a backup.
    const QString unfinished =
        m_backupsFolder.absoluteFilePath(QLatin1String(kUnfinishedPrefix) + QFileInfo(target).fileName());
    // Through SQLite, so that a write in progress or an interrupted one never reaches the backup.
    if (!copyDatabaseFile(m_databaseFile, unfinished))
    {
        qWarning().noquote() << "Cannot back up" << m_databaseFile << "to" << target;
        removeWithJournal(unfinished);
        return false;
    }
    if (skipWhenUnchanged)
    {
        QStringList names;
        QStringList labels;
        listBackups(names, labels);
        if (!names.isEmpty() && sameDatabaseContent(unfinished, m_backupsFolder.absoluteFilePath(names.first())))
        {
            qDebug().noquote() << "The database is unchanged since the backup" << names.first();
            removeWithJournal(unfinished);
            return true;
        }
    }
    if (!QFile::rename(unfinished, target))
    {
        qWarning().noquote() << "Cannot give the backup" << unfinished << "its name" << target;
        removeWithJournal(unfinished);
        return false;
    }
    return true;
}

void CBackupManager::removeUnfinishedCopies()
{
    if (!m_backupsFolder.exists())
        return;
    const auto filters = QDir::Files | QDir::Hidden | QDir::NoSymLinks;
    for (const QString& name :
         m_backupsFolder.entryList({QLatin1String(kUnfinishedPrefix) + QStringLiteral("*")}, filters))
        removeWithJournal(m_backupsFolder.absoluteFilePath(name));
    // Copies cut short before they were made under a name of their own: an empty file is no backup,
    // and no journal belongs beside a finished one.
    for (const QString& name : m_backupsFolder.entryList(backupNameFilters(), filters))
        if (QFileInfo(m_backupsFolder.absoluteFilePath(name)).size() == 0)
            removeWithJournal(m_backupsFolder.absoluteFilePath(name));
    for (const QString& name :
         m_backupsFolder.entryList({QStringLiteral("backup*.woodworking.local.db3-journal")}, filters))
        QFile::remove(m_backupsFolder.absoluteFilePath(name));
}

bool CBackupManager::deleteBackup(const QString& name)
{
    const QString path = m_backupsFolder.absoluteFilePath(name);
    if (QFile::remove(path))
    {
        QFile::remove(path + QStringLiteral("-journal"));
        return true;
    }
    qWarning().noquote() << "Cannot delete the backup" << name;
    return false;
}

bool CBackupManager::createBackup()
{
    if (!privatefiles::makeFolder(m_backupsFolder.absolutePath()))
    {
        qWarning().noquote() << "Cannot create the backups folder" << m_backupsFolder.absolutePath();
        return false;
    }
    removeUnfinishedCopies();
    // A start after a start without changes adds no copy: the newest backup already holds them.
    if (!copyIntoBackup(true))
        return false;
    while (countBackups() > kMaximumBackups)
    {
        QStringList names;
        QStringList labels;
        listBackups(names, labels);
        // An oldest backup that cannot be deleted ends the pruning.
        if (names.isEmpty() || !deleteBackup(names.last()))
            break;
    }
    return true;
}

QString CBackupManager::backupFault(const QString& name) const
{
    return databaseFileFault(m_backupsFolder.absoluteFilePath(name));
}

void CBackupManager::listBackups(QStringList& names, QStringList& labels) const
{
    for (const QString& name : orderedBackupFiles(m_backupsFolder, &CBackupManager::parseBackupFileName))
    {
        const QDateTime date = parseBackupFileName(name);
        names << name;
        labels << QStringLiteral("Backup created on: ") +
                      date.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) +
                      QStringLiteral(", backup size: ") +
                      QString::number(QFileInfo(m_backupsFolder.absoluteFilePath(name)).size());
    }
}

CBackupManager::RestoreResult CBackupManager::restoreBackup(const QString& backupName)
{
    // Only a file of the backups folder itself can be restored.
    if (backupName.isEmpty() || QFileInfo(backupName).fileName() != backupName)
        return RestoreCopyFailed;
    const QString source = m_backupsFolder.absoluteFilePath(backupName);
    if (!QFileInfo(source).isFile())
        return RestoreCopyFailed;
    // A file under an open SQLite connection must not be swapped.
    if (storage::isOpenDatabaseFile(m_databaseFile))
        return RestoreDatabaseInUse;
    // Checked on a private copy, which is then what replaces the database: a backup that is no
    // database, is cut short or damaged, or lacks the program's tables never replaces anything.
    QTemporaryDir work(workfiles::folderTemplate());
    const QString copy = work.filePath(QStringLiteral("restore.db3"));
    if (!work.isValid() || !QFile::copy(source, copy))
        return RestoreCopyFailed;
    const QString fault = databaseFileFault(copy);
    if (!fault.isEmpty())
    {
        qWarning().noquote() << "The backup" << backupName << "is not restored:" << fault;
        return RestoreBackupDamaged;
    }
    switch (storage::replaceFile(copy, m_databaseFile, false))
    {
    case storage::ReplaceResult::Done:
        return RestoreDone;
    case storage::ReplaceResult::CopyFailed:
        return RestoreCopyFailed;
    case storage::ReplaceResult::TargetFailed:
        break;
    }
    return RestoreDatabaseInUse;
}

bool CBackupManager::showRestoreBackupDialog()
{
    const QString title = QString::fromLatin1(kTitle);
    QStringList names;
    QStringList labels;
    listBackups(names, labels);
    // Backups that fail the check are listed, marked, and never restored.
    QStringList faults;
    QStringList shown = labels;
    for (int i = 0; i < names.size(); ++i)
    {
        faults << backupFault(names.at(i));
        if (!faults.last().isEmpty())
            shown[i] += QStringLiteral(" - damaged, cannot be restored");
    }

    storage::ListChoiceRequest request;
    request.title = title;
    request.text =
        QStringLiteral("Available backups are listed below. Newest backups are on the top of the list.");
    request.informativeText = QStringLiteral("Press \"Restore Backup\" to load selected database.");
    request.items = shown;
    request.acceptButton = QStringLiteral("Restore Backup");
    request.rejectButton = QStringLiteral("Cancel");
    request.fontPixelSize = 14;
    request.listHeight = 320;

    for (;;)
    {
        const storage::ListChoice choice = storage::chooseFromList(request);
        if (!choice.accepted)
            return false;
        if (names.isEmpty() || choice.row < 0 || choice.row >= names.size())
            continue;
        const QString name = names.at(choice.row);
        const QString label = labels.at(choice.row);
        auto reportDamaged = [&](const QString& fault)
        {
            platform::critical(nullptr, title,
                               QStringLiteral("The backup is damaged and is not used.\n") + label +
                                   (fault.isEmpty() ? QString() : QStringLiteral("\n") + fault) +
                                   QStringLiteral("\nCurrent database was not replaced."));
        };
        // A backup known to be damaged is refused before anything is asked or copied.
        if (!faults.at(choice.row).isEmpty())
        {
            reportDamaged(faults.at(choice.row));
            return false;
        }
        if (platform::question(nullptr, title,
                               QStringLiteral("Replace current database with the selected backup.\n") +
                                   label + QStringLiteral("\nAre you sure?"),
                               platform::Yes | platform::No) != platform::Yes)
            continue;

        bool madeBackup = false;
        if (platform::question(
                nullptr, title,
                QStringLiteral("Would you like to make a backup of the current database before "
                               "continuing with restore?"),
                platform::Yes | platform::No, platform::Yes) == platform::Yes)
        {
            madeBackup = makeBackupCopy();
            // The user asked to keep the current database: without its backup it is not replaced.
            if (!madeBackup)
            {
                platform::critical(nullptr, title,
                                   QStringLiteral("Error while making a backup of the current database.\n"
                                                  "Current database was not replaced."));
                return false;
            }
        }

        const RestoreResult result = restoreBackup(name);
        if (result == RestoreDone)
        {
            platform::information(nullptr, title, QStringLiteral("Backup successfully loaded."));
            if (madeBackup && names.size() > kMaximumBackups)
                deleteBackup(names.last());
            return true;
        }
        if (result == RestoreBackupDamaged)
            reportDamaged(backupFault(name));
        else
            platform::critical(nullptr, title,
                           result == RestoreCopyFailed
                               ? QStringLiteral("Error while copying backup.")
                               : QStringLiteral("Error while copying backup.\nCurrent database is opened and "
                                                "cannot be overwritten."));
        if (madeBackup && names.size() == kMaximumBackups)
            deleteBackup(names.last());
        return false;
    }
}
