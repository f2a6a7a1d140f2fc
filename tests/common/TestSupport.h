// Helpers shared by the test executables.
#pragma once

#include <QByteArray>
#include <QString>

namespace testsupport
{
// The folder that holds the built programs and the default database.
QString programFolder();
// Points the per-user data, configuration and cache folders into a temporary folder, so tests never
// touch the real user's files. Call before the Qt application object is made.
void isolateUserFolders();
QByteArray readFile(const QString& path);
bool writeFile(const QString& path, const QByteArray& bytes);
} // namespace testsupport
