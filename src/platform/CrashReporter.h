// Crash reporter: records the application's identity and log files, and on a fatal signal
// appends a "Fatal:" line to the program log before the process ends.
#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>

void BT_SetAppName(const QString& name);
void BT_SetSupportEMail(const QString& email);
void BT_SetFlags(unsigned flags);
void BT_SetSupportURL(const QString& url);
void BT_AddLogFile(const QString& path);
// Installs the fatal-signal handlers; calling it again is harmless.
void BT_InstallSehFilter();

namespace platform
{
// What the crash reporter was told, for the about box and for tests.
struct CrashReporterSetup
{
    QString appName;
    QString supportEMail;
    QString supportUrl;
    unsigned flags = 0;
    QStringList logFiles;
    bool filterInstalled = false;
};
CrashReporterSetup crashReporterSetup();
// Writes the log's line stamp "[YYYY-MM-DDTHH:MM:SS] " for seconds since 1970-01-01 00:00:00 (already
// shifted to local time) into out, which holds at least 24 characters, and returns its length.
// Plain arithmetic: the fatal-signal handler calls it.
size_t formatLogStamp(long long secondsSinceEpoch, char* out);
} // namespace platform
