// Start-up offer of earlier installations' backups; one of them may become the database.
#include "storage/OldInstallationBackups.h"

#include "appcore/CApplicationSettings.h"
#include "platform/UserMessages.h"
#include "storage/FileReplacement.h"
#include "storage/ImportFileCheck.h"
#include "storage/StorageDialogs.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{
// Offers the backups of an earlier installation in a list, puts the chosen one in place of the
// database and then takes the dated backup. The longer offerOldBackupsAtStartup does the work:
// each chosen file goes through importProject and, if that succeeds, through takeOver, while
// resultText words a failure for the user. The list of names carries the state between these
// steps: a file leaves it once tried, and whatever is still listed when the loop ends is deleted
// from the disk. The dated backup comes last, so it is taken of the database that is in place by
// then.
QString resultText(int result, const QString& fileName)
{
    switch (result)
    {
    case ImportConversionFailed:
        return QStringLiteral("File format is not valid. Conversion failed due to the following reason:\r\n"
                              "Unable to generate conversion script.");
    case ImportProjectEmpty:
        return QStringLiteral("Import failed due to the following reason:\r\nImported projects are empty.");
    case ImportFileNotFound:
        return QStringLiteral("File not found:\r\n") + fileName;
    case ImportOtherEpoch:
        return QStringLiteral("File structure is not valid anymore. Imported project is too old.");
    case ImportNewerVersion:
        return QStringLiteral("The file was made by a newer version of Tarnwick 3D Pro and cannot be "
                              "imported.\r\nPlease update Tarnwick 3D Pro to import it.");
    default:
        return QStringLiteral("Unknown error occured.");
    }
}

// Puts the checked backup in place of the database, after a backup of the database it replaces.
int takeOver(const QString& chosenPath, const QString& databaseFile, CBackupManager& backups)
{
    // Without a database file there is nothing to back up, so the copy is skipped. If a file
    // exists and its copy fails, the function returns before the replacement, and the current
    // database stays.
    if (QFileInfo(databaseFile).exists() && !backups.makeBackupCopy())
    {
        qWarning().noquote() << "The database could not be backed up; the earlier backup" << chosenPath
                             << "is not taken over.";
        return ImportUnknownError;
    }
    // The open check comes first, so replaceFile is not even tried on a database file that is
    // open.
    if (storage::isOpenDatabaseFile(databaseFile) ||
        storage::replaceFile(chosenPath, databaseFile, true) != storage::ReplaceResult::Done)
        return ImportUnknownError;
    return ImportReady;
}
} // namespace

void offerOldBackupsAtStartup(IDatabase* local, bool takeBackup)
{
    offerOldBackupsAtStartup(local, getUserDataFolder(), getDatabaseFilePath(), getBackupsFolder(), {},
                             takeBackup);
}

void offerOldBackupsAtStartup(IDatabase* local, const QString& userDataFolder, const QString& databaseFile,
                              const QString& backupsFolder, const CBackupManager::Clock& clock, bool takeBackup)
{
    CBackupManager backups(databaseFile, backupsFolder, clock);
    const QDir folder(userDataFolder);
    QStringList names =
        CBackupManager::orderedBackupFiles(folder, &CBackupManager::parseOldInstallationBackupName);

    if (!names.isEmpty())
    {
        storage::ListChoiceRequest request;
        request.title = QStringLiteral("Backups found");
        request.text = QStringLiteral(
            "Database backups from the uninstalled versions of Tarnwick 3D Pro were found.\n(Newest backups "
            "are on "
            "the top of the list)\nDo you want to load one of them or replace it with a new database?");
        request.informativeText = QStringLiteral("Press \"Keep old database\" to load selected "
                                                 "database.\nPress \"Overwrite data with blank database\" "
                                                 "to use a blank database.");
        request.questionIcon = true;
        request.acceptButton = QStringLiteral("Keep old database");
        request.rejectButton = QStringLiteral("Overwrite data with blank database");
        // A single backup leaves nothing to select, so the hint appears from two names on.
        if (names.size() >= 2)
            request.hint = QStringLiteral("Please select backup with proper date");

        // Ends when the user declines, when a backup has been taken over, or when each listed file
        // has been tried.
        while (!names.isEmpty())
        {
            request.items = names;
            const storage::ListChoice choice = storage::chooseFromList(request);
            // Declining leaves the untried names in the list, and the loop further down deletes
            // their files.
            if (!choice.accepted)
                break;
            // A row outside the list, such as -1 for no selection, falls back to the first entry.
            // The loop condition guarantees that there is one.
            const int row = choice.row >= 0 && choice.row < names.size() ? choice.row : 0;
            const QString name = names.at(row);
            const QString path = folder.absoluteFilePath(name);

            // The import may rewrite the file at this path with its converted copy, so takeOver
            // must run after it. The outcome of takeOver then replaces the result, and a failed
            // replacement is reported like a failed import.
            int result = importProject(local, path, true);
            if (result == ImportReady)
                result = takeOver(path, databaseFile, backups);
            // Tried either way: it leaves the list; a file that failed stays where it is.
            names.removeAt(row);
            if (result == ImportReady)
                break;
            platform::information(nullptr, QStringLiteral("Import Projects"), resultText(result, name));
        }

        // With A, B and C listed, if B is tried and fails and A is then taken over, only C is
        // deleted here: A and B left the list when they were tried.
        for (const QString& name : names)
        {
            const QString path = folder.absoluteFilePath(name);
            if (QFileInfo::exists(path) && !QFile::remove(path))
                qWarning().noquote() << "Cannot delete the earlier backup" << path;
        }
    }

    // The flag is tested first, so createBackup does not run at all when no backup is wanted.
    if (takeBackup && !backups.createBackup())
    {
        qWarning().noquote() << "No backup of the database was made.";
        platform::warning(nullptr, QStringLiteral("Database Backup"),
                          QStringLiteral("No backup of the database was made at this start.\nCheck that the "
                                         "disk has free space and that no other program holds the database "
                                         "'%1'.")
                              .arg(databaseFile));
    }
}
