// Helpers shared by the test executables.
#pragma once

#include <QByteArray>
#include <QString>

namespace testsupport
{
// The folder that holds the built programs and the default database.
QString programFolder();
QByteArray readFile(const QString& path);
bool writeFile(const QString& path, const QByteArray& bytes);
} // namespace testsupport
