// Rotating copies of the database file in the backups folder, and their restore.
#pragma once

#include <QDateTime>
#include <QDir>
#include <QString>
#include <QStringList>

#include <functional>

class CBackupManager
{
  public:
    static constexpr int kMaximumBackups = 15;

    enum RestoreResult
    {
        RestoreDone = 0,
        RestoreCopyFailed = 1,
        RestoreDatabaseInUse = 2,
        RestoreBackupDamaged = 3 // the backup fails the check: no database, cut short or damaged
    };

    using Clock = std::function<QDateTime()>;

    // Backs up databaseFile into the backups folder of the application settings.
    explicit CBackupManager(const QString& databaseFile);
    // Backs up into backupsFolder; the clock gives the time a backup is named after.
    CBackupManager(const QString& databaseFile, const QString& backupsFolder, Clock clock = Clock());

    int countBackups() const;
    // Copies the database to a new backup named for the current time, through SQLite's online backup so
    // that the copy holds only committed data; does not prune.
    bool makeBackupCopy();
    // The backup taken at start: makes the folder when needed, removes what interrupted copies left,
    // makes a backup copy unless the newest backup holds the same database, and prunes to the newest
    // kMaximumBackups.
    bool createBackup();
    // Removes the files of backup copies that never completed (a kill or a full disk mid-copy).
    void removeUnfinishedCopies();
    // Why the named backup cannot serve as the database; empty when it can.
    QString backupFault(const QString& name) const;
    // Newest first: the backup file names and their labels.
    void listBackups(QStringList& names, QStringList& labels) const;
    // Puts a copy of the named backup in place of the database file.
    RestoreResult restoreBackup(const QString& backupName);
    // The restore box with its questions; true when a backup was restored.
    bool showRestoreBackupDialog();

    QString backupsFolder() const { return m_backupsFolder.path(); }
    QString databaseFile() const { return m_databaseFile; }

    // The backup name for a time, and the time a backup name carries (invalid when it carries none).
    static QString backupFileName(const QDateTime& time);
    static QDateTime parseBackupFileName(const QString& name);
    // The date an earlier installation wrote into its backup names (invalid when there is none).
    static QDateTime parseOldInstallationBackupName(const QString& name);
    // Matching files of a folder, newest first by the date each name carries; names giving the same
    // date keep one entry, names without a date come last.
    static QStringList orderedBackupFiles(const QDir& folder, QDateTime (*parse)(const QString&));
    static QStringList backupNameFilters();

  private:
    bool copyIntoBackup(bool skipWhenUnchanged);
    // Deletes the backup with any journal beside it.
    bool deleteBackup(const QString& name);

    QDir m_backupsFolder;
    QString m_databaseFile;
    Clock m_clock;
};
