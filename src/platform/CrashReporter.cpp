#include "platform/CrashReporter.h"

#include <QByteArray>
#include <QStringList>

#include <atomic>
#include <cerrno>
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

// The handler runs only async-signal-safe calls (clock_gettime, open, write, close, sigaction, raise):
// everything it needs is prepared before a signal can come. The path of the first log file is kept
// in a fixed buffer, published once it is complete.
char g_logPath[4096] = {0};
std::atomic<bool> g_logPathReady{false};
// Local time is UTC plus this offset in seconds, taken when the handlers are installed; a change of
// daylight saving time since then shows in the stamp. localtime_r may take the time zone lock, so
// the handler cannot call it.
std::atomic<long> g_utcOffset{0};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<long>::is_always_lock_free,
              "the signal handler reads these without locks");

const char* signalName(int sig)
{
    switch (sig)
    {
    case SIGSEGV:
        return "Segmentation fault";
    case SIGBUS:
        return "Bus error";
    case SIGFPE:
        return "Floating-point exception";
    case SIGILL:
        return "Illegal instruction";
    case SIGABRT:
        return "Aborted";
    default:
        return "Fatal signal";
    }
}

long currentUtcOffset()
{
    const time_t now = ::time(nullptr);
    struct tm local;
    if (!::localtime_r(&now, &local))
        return 0;
    return local.tm_gmtoff;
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

size_t textLength(const char* text)
{
    size_t n = 0;
    while (text[n] != '\0')
        ++n;
    return n;
}

// Writes value with exactly digits digits, leading zeros included.
char* putNumber(char* out, long value, int digits)
{
    for (int i = digits - 1; i >= 0; --i)
    {
        out[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return out + digits;
}
} // namespace

namespace platform
{
size_t formatLogStamp(long long secondsSinceEpoch, char* out)
{
    // Civil date from days since 1970-01-01 (proleptic Gregorian calendar, eras of 400 years).
    long long days = secondsSinceEpoch / 86400;
    long long seconds = secondsSinceEpoch % 86400;
    if (seconds < 0)
    {
        seconds += 86400;
        --days;
    }
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long monthIndex = (5 * dayOfYear + 2) / 153;
    const long long day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const long long month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    const long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);

    char* p = out;
    *p++ = '[';
    p = putNumber(p, static_cast<long>(year), 4);
    *p++ = '-';
    p = putNumber(p, static_cast<long>(month), 2);
    *p++ = '-';
    p = putNumber(p, static_cast<long>(day), 2);
    *p++ = 'T';
    p = putNumber(p, static_cast<long>(seconds / 3600), 2);
    *p++ = ':';
    p = putNumber(p, static_cast<long>(seconds / 60 % 60), 2);
    *p++ = ':';
    p = putNumber(p, static_cast<long>(seconds % 60), 2);
    *p++ = ']';
    *p++ = ' ';
    return static_cast<size_t>(p - out);
}
} // namespace platform

namespace
{
void onFatalSignal(int sig)
{
    const int savedErrno = errno;
    if (g_logPathReady.load())
    {
        const int fd = ::open(g_logPath, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        if (fd >= 0)
        {
            struct timespec now = {0, 0};
            ::clock_gettime(CLOCK_REALTIME, &now);
            char stamp[32];
            const size_t stampLength =
                platform::formatLogStamp(static_cast<long long>(now.tv_sec) + g_utcOffset.load(), stamp);
            writeAll(fd, stamp, stampLength);
            writeAll(fd, "Fatal: ", 7);
            const char* name = signalName(sig);
            writeAll(fd, name, textLength(name));
            writeAll(fd, "\n", 1);
            ::close(fd);
        }
    }
    errno = savedErrno;
    // End the process with the same signal so the exit status tells what happened.
    struct sigaction fallBack = {};
    fallBack.sa_handler = SIG_DFL;
    sigemptyset(&fallBack.sa_mask);
    ::sigaction(sig, &fallBack, nullptr);
    ::raise(sig);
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
    if (g_setup.logFiles.size() == 1 && !g_logPathReady.load())
    {
        const QByteArray local = path.toLocal8Bit();
        const size_t n = std::min(sizeof g_logPath - 1, static_cast<size_t>(local.size()));
        std::memcpy(g_logPath, local.constData(), n);
        g_logPath[n] = '\0';
        g_logPathReady.store(true);
    }
}

void BT_InstallSehFilter()
{
    g_utcOffset.store(currentUtcOffset());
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
