// Starts the desktop program in a private HOME under the current X display and watches what it
// shows and writes.
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class ProgramRunner
{
  public:
    ProgramRunner();
    ~ProgramRunner();

    QString home() const { return m_home.path(); }
    QString dataFolder() const;
    QString configFile() const;
    QString logFile() const;

    // Starts one more instance of the program; returns its process.
    QProcess* start();
    // Starts the given executable in the same private HOME.
    QProcess* start(const QString& program);
    // Titles of the windows on the display, of all processes or of the one with the given id.
    static QStringList windowTitles(qint64 pid = 0);
    static qint64 windowPid(const QString& windowId);
    // Waits up to timeoutMs for the condition, running the event loop meanwhile.
    static bool waitFor(const std::function<bool()>& condition, int timeoutMs = 30000);
    // Saves a picture of the whole screen under the build's screenshot folder.
    static QString screenshot(const QString& name);
    // Asks a process to end as a session logout would, and waits for it.
    static bool terminate(QProcess* process, int timeoutMs = 30000);
    // Ids of the windows of a process (or of all processes) that bear the title.
    static QStringList windowIds(qint64 pid, const QString& title);
    // Sends a key press and release of the X key symbol to each window of the process with that
    // title, as a user typing into it would; false when there is no such window.
    static bool pressKey(qint64 pid, const QString& title, unsigned long keySymbol);

    // Input as a user gives it, through xdotool: a left click at a screen position, typed text and a
    // key combination ("ctrl+s", "Return") to the window that has the keyboard focus.
    static bool click(int x, int y);
    static bool type(const QString& text);
    static bool key(const QString& combination);
    // The same sent straight to the process's window of that title, wherever the pointer is.
    static bool type(qint64 pid, const QString& title, const QString& text);
    static bool key(qint64 pid, const QString& title, const QString& combination);
    // Starts an X server of its own (Xvfb, width x height) and points the programs started from now
    // on, the X tools and the screenshots at it, so that clicks at screen positions meet only this
    // test's windows. It stops with the process. False when it could not start.
    static bool usePrivateDisplay(int width, int height);
    // Waits until the process shows a window with the title; false after the timeout.
    static bool waitForWindow(QProcess* process, const QString& title, int timeoutMs = 30000);

  private:
    QTemporaryDir m_home;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};
