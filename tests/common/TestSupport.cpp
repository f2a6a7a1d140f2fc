#include "common/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testsupport
{
QString programFolder()
{
    const QString folder = qEnvironmentVariable("TW_TEST_PROGRAM_DIR");
    if (!folder.isEmpty())
        return folder;
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../../bin");
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}
} // namespace testsupport
