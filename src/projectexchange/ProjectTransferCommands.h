// The project manager's export and import commands after their file dialogs: the steps in order,
// with the texts and boxes that report each outcome to the user.
#pragma once

#include <QString>

class IDatabase;
class QObject;

// The text the import shows for a result code of importProject (empty for 0).
QString importResultText(int result, const QString& path);

// Exports the project and, on success, says so; failures have shown their box. True on success.
bool exportProjectCommand(QObject* parent, const QString& path, int projectId);
bool exportProjectCommand(QObject* parent, IDatabase* local, const QString& localFile, const QString& path,
                          int projectId);

// Checks the file, copies its project into the local database under the customer and shows the
// outcome in an "Import Project" box. True when the project was imported (the caller then reloads
// the customer's projects); the project name receives its name in the local database.
bool importProjectCommand(QObject* parent, const QString& path, int customerId, QString* projectName);
bool importProjectCommand(QObject* parent, IDatabase* local, const QString& path, int customerId,
                          QString* projectName);
