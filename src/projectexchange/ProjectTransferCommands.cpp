// The project manager's export and import steps and their boxes.
#include "projectexchange/ProjectTransferCommands.h"

#include "appcore/CApplicationSettings.h"
#include "appcore/CCommandDB.h"
#include "platform/UserMessages.h"
#include "projectexchange/ProjectExchange.h"
#include "storage/ImportFileCheck.h"

namespace
{
// Turns the outcome of the export and import into message boxes. An import first checks the file,
// which also prepares a converted copy, and only when that reports ready copies the project from
// it into the local database. Export goes straight to the project exchange. The short overloads
// fill in the current database and pass on to the full ones.
const QString& importTitle()
{
    static const QString title = QStringLiteral("Import Project");
    return title;
}
} // namespace

// Only the file-not-found text uses the path. A code without a case of its own gets the general
// text at the end.
QString importResultText(int result, const QString& path)
{
    switch (result)
    {
    case ImportReady:
        return QString();
    case ImportConversionFailed:
        return QStringLiteral("File format is not valid. Conversion failed due to the following reason:\r\n"
                              "Unable to generate conversion script.");
    case ImportProjectEmpty:
        return QStringLiteral("Import failed due to the following reason:\r\nImported project is empty.");
    case ImportFileNotFound:
        return QStringLiteral("File not found:\r\n") + path;
    case ImportOtherEpoch:
        return QStringLiteral("File structure is not valid anymore. Imported project is too old.");
    case ImportNewerVersion:
        return QStringLiteral("The file was made by a newer version of Tarnwick 3D Pro and cannot be "
                              "imported.\r\nPlease update Tarnwick 3D Pro to import it.");
    case ImportIncomplete:
        // The code alone does not tell what is missing, so the details are fetched from the
        // storage module at the moment of the call.
        return QStringLiteral("The file is incomplete and was not imported; nothing was changed.\r\n") +
               storage::importIncompleteDetails();
    default:
        return QStringLiteral("Unknown error occured.");
    }
}

bool exportProjectCommand(QObject* parent, const QString& path, int projectId)
{
    return exportProjectCommand(parent, currentDatabase(), getDatabaseFilePath(), path, projectId);
}

bool exportProjectCommand(QObject* parent, IDatabase* local, const QString& localFile, const QString& path,
                          int projectId)
{
    // Nothing is shown here on failure, because exportProject already shows a box when it cannot
    // build or write the file.
    if (!exportProject(local, localFile, path, projectId))
        return false;
    platform::information(parent, QStringLiteral("Export Project"),
                          QStringLiteral("Project successfully exported"));
    return true;
}

bool importProjectCommand(QObject* parent, const QString& path, int customerId, QString* projectName)
{
    return importProjectCommand(parent, currentDatabase(), path, customerId, projectName);
}

// The check has to come first: importProjectFile reads the copy it leaves behind and would
// otherwise run the check itself, without its result code being shown.
bool importProjectCommand(QObject* parent, IDatabase* local, const QString& path, int customerId,
                          QString* projectName)
{
    QString name;
    const int result = importProject(local, path, false);
    if (result != ImportReady)
    {
        // A refused file is not imported, so anything the check prepared for it is given up now.
        storage::releasePreparedImport();
        platform::information(parent, importTitle(), importResultText(result, path));
        return false;
    }
    QString reason;
    const bool imported = importProjectFile(local, path, customerId, &name, &reason);
    // Set on failure as well, when the name may be empty. A file refused by the check returns
    // earlier and leaves the caller's string as it was.
    if (projectName)
        *projectName = name;
    // The reason goes on a line of its own, and only when the copy gave one.
    platform::information(parent, importTitle(),
                          imported ? QStringLiteral("Project \"%1\" was successfully imported.").arg(name)
                                   : QStringLiteral("Failed to import project \"%1\".").arg(name) +
                                         (reason.isEmpty() ? QString() : QStringLiteral("\r\n") + reason));
    return imported;
}
