#include "platform/CrashReporter.h"

#include <QByteArray>
#include <QStringList>

#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace
{
std::mutex g_setupMutex;
platform::CrashReporterSetup g_setup;

// The handler must not allocate: the path of the first log file is kept in a fixed buffer.
char g_logPath[4096] = {0};

const char* signalName(int sig)
{
    switch (sig)
    {
    case SIGSEGV: return "Segmentation fault";
    case SIGBUS: return "Bus error";
    case SIGFPE: return "Floating-point exception";
    case SIGILL: return "Illegal instruction";
    case SIGABRT: return "Aborted";
    default: return "Fatal signal";
    }
}

void writeAll(int fd, const char* text, size_t length)
{
    while (length > 0)
    {
        const ssize_t n = ::write(fd, text, length);
        if (n <= 0)
            return;
        text += n;
        length -= static_cast<size_t>(n);
    }
}

void onFatalSignal(int sig)
{
    if (g_logPath[0] != '\0')
    {
        const int fd = ::open(g_logPath, O_WRONLY | O_APPEND | O_CREAT, 0644);
        if (fd >= 0)
        {
            char stamp[32] = "[";
            const time_t now = ::time(nullptr);
            struct tm local;
            if (::localtime_r(&now, &local))
                ::strftime(stamp + 1, sizeof stamp - 2, "%Y-%m-%dT%H:%M:%S", &local);
            std::strcat(stamp, "] ");
            writeAll(fd, stamp, std::strlen(stamp));
            writeAll(fd, "Fatal: ", 7);
            const char* name = signalName(sig);
            writeAll(fd, name, std::strlen(name));
            writeAll(fd, "\n", 1);
            ::close(fd);
        }
    }
    // End the process with the same signal so the exit status tells what happened.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}
} // namespace

void BT_SetAppName(const QString& name)
{
    std::lock_guard<std::mutex> lock(g_setupMutex);
    g_setup.appName = name;
}

void BT_SetSupportEMail(const QString& email)
{
    std::lock_guard<std::mutex> lock(g_setupMutex);
    g_setup.supportEMail = email;
}

void BT_SetFlags(unsigned flags)
{
    std::lock_guard<std::mutex> lock(g_setupMutex);
    g_setup.flags = flags;
}

void BT_SetSupportURL(const QString& url)
{
    std::lock_guard<std::mutex> lock(g_setupMutex);
    g_setup.supportUrl = url;
}

void BT_AddLogFile(const QString& path)
{
    std::lock_guard<std::mutex> lock(g_setupMutex);
    g_setup.logFiles.append(path);
    if (g_setup.logFiles.size() == 1)
    {
        const QByteArray local = path.toLocal8Bit();
        const size_t n = std::min(sizeof g_logPath - 1, static_cast<size_t>(local.size()));
        std::memcpy(g_logPath, local.constData(), n);
        g_logPath[n] = '\0';
    }
}

void BT_InstallSehFilter()
{
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = onFatalSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL})
        ::sigaction(sig, &action, nullptr);
    std::lock_guard<std::mutex> lock(g_setupMutex);
    g_setup.filterInstalled = true;
}

namespace platform
{
CrashReporterSetup crashReporterSetup()
{
    std::lock_guard<std::mutex> lock(g_setupMutex);
    return g_setup;
}
} // namespace platform
