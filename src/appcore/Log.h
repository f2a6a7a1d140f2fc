// The program log Log.txt: one time-stamped line per Qt debug, warning, critical or fatal message.
#pragma once

#include <QString>
#include <QtGlobal>

// Moves the previous run's log aside (Log.previous.txt, replacing the one before) and installs
// logMessage as Qt's message handler.
void installMessageHandler();
// Installs the handler for a log file of the caller's choice, moving the old one aside (tests).
void installMessageHandler(const QString& logFilePath);
// Where the previous run's log is kept: "Log.txt" gives "Log.previous.txt" in the same folder.
QString previousLogFilePath(const QString& logFilePath);
void logMessage(QtMsgType type, const QMessageLogContext& context, const QString& message);
// Appends one "[date-time] text" line to the log; safe to call from several threads.
void appendLogLine(const QString& text);
// Writes the version banner and sets up the crash reporter.
void logVersionBanner();
// The text a message of the given kind becomes in the log, or an empty text for an unknown kind.
QString formatLogText(int kind, const QString& message);
