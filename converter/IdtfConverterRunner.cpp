#include "IdtfConverterRunner.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <unistd.h>

std::string getExecutableFolder()
{
    char buffer[4096];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0)
        return std::string();
    const std::string path(buffer, static_cast<size_t>(length));
    const std::string::size_type slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(0, slash);
}

int runIdtfConverter(const std::string& u3dPath, const std::string& idtfPath)
{
    const QString program = QString::fromStdString(getExecutableFolder() + "/idtf2u3d");
    // The quality options are those the original converter was called with; ours accepts and keeps them.
    const QStringList arguments = {"-en",     "1",
                                   "-rzf",    "0",
                                   "-pq",     "1000",
                                   "-tcq",    "1000",
                                   "-nq",     "1000",
                                   "-input",  QString::fromStdString(idtfPath),
                                   "-output", QString::fromStdString(u3dPath)};
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(-1))
        return -2;
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}
