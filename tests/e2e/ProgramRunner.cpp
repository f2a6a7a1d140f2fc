#include "e2e/ProgramRunner.h"

#include "common/TestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <memory>

ProgramRunner::ProgramRunner()
{
    QDir(m_home.path()).mkpath("tmp");
    // No update server unless a test names one: the program under test never reaches out of the machine.
    QDir(m_home.path()).mkpath(".config/Tarnwick Inc.");
    testsupport::writeFile(m_home.filePath(".config/Tarnwick Inc./Tarnwick 3D Pro.conf"),
                           "[AutoUpdate]\nhost=\n");
}

ProgramRunner::~ProgramRunner()
{
    for (auto& process : m_processes)
        if (process->state() != QProcess::NotRunning)
        {
            process->kill();
            process->waitForFinished(5000);
        }
}

QString ProgramRunner::dataFolder() const
{
    return m_home.filePath(".local/share/Tarnwick 3D");
}
QString ProgramRunner::configFile() const
{
    return m_home.filePath(".config/Tarnwick 3D/TW_V21.config");
}
QString ProgramRunner::logFile() const
{
    return dataFolder() + "/Log.txt";
}

QProcess* ProgramRunner::start()
{
    return start(testsupport::programFolder() + "/TW_V21");
}

namespace
{
// Waits until the display DISPLAY names takes a connection, so that a program started next does not
// fail for the display's sake; says so when it never does.
void waitForDisplay()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    QDeadlineTimer deadline(15000);
    while (true)
    {
        if (Display* display = XOpenDisplay(nullptr))
        {
            XCloseDisplay(display);
            return;
        }
        if (deadline.hasExpired())
        {
            std::fprintf(stderr, "display %s takes no connection\n", qgetenv("DISPLAY").constData());
            return;
        }
        QThread::msleep(100);
    }
}
} // namespace

QProcess* ProgramRunner::start(const QString& program)
{
    waitForDisplay();
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", m_home.path());
    // The private TMPDIR also gives this HOME its own single-instance segment.
    env.insert("TMPDIR", m_home.filePath("tmp"));
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        env.remove(name);
    env.insert("QT_QPA_PLATFORM", "xcb");
    process->setProcessEnvironment(env);
    process->setWorkingDirectory(m_home.path());
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(program, {});
    process->waitForStarted(10000);
    m_processes.push_back(std::move(process));
    return m_processes.back().get();
}

namespace
{
// (window id, title) of every titled window on the display.
QList<std::pair<QString, QString>> titledWindows()
{
    QProcess xwininfo;
    xwininfo.start("xwininfo", {"-root", "-tree"});
    xwininfo.waitForFinished(10000);
    QList<std::pair<QString, QString>> windows;
    const QRegularExpression title(R"re((0x[0-9a-f]+) "([^"]*)")re");
    auto it = title.globalMatch(QString::fromUtf8(xwininfo.readAllStandardOutput()));
    while (it.hasNext())
    {
        const QRegularExpressionMatch match = it.next();
        windows.append({match.captured(1), match.captured(2)});
    }
    return windows;
}
} // namespace

QStringList ProgramRunner::windowTitles(qint64 pid)
{
    QStringList titles;
    for (const auto& [id, title] : titledWindows())
        if (pid == 0 || windowPid(id) == pid)
            titles << title;
    return titles;
}

QStringList ProgramRunner::windowIds(qint64 pid, const QString& title)
{
    QStringList ids;
    for (const auto& [id, windowTitle] : titledWindows())
        if (windowTitle == title && (pid == 0 || windowPid(id) == pid))
            ids << id;
    return ids;
}

bool ProgramRunner::pressKey(qint64 pid, const QString& title, unsigned long keySymbol)
{
    const QStringList ids = windowIds(pid, title);
    if (ids.isEmpty())
        return false;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    for (const QString& id : ids)
    {
        XKeyEvent event{};
        event.display = display;
        event.window = id.toULong(nullptr, 16);
        event.root = DefaultRootWindow(display);
        event.time = CurrentTime;
        event.same_screen = True;
        event.keycode = XKeysymToKeycode(display, keySymbol);
        event.type = KeyPress;
        XSendEvent(display, event.window, True, KeyPressMask, reinterpret_cast<XEvent*>(&event));
        event.type = KeyRelease;
        XSendEvent(display, event.window, True, KeyReleaseMask, reinterpret_cast<XEvent*>(&event));
    }
    XFlush(display);
    XCloseDisplay(display);
    return true;
}

qint64 ProgramRunner::windowPid(const QString& windowId)
{
    QProcess xprop;
    xprop.start("xprop", {"-id", windowId, "_NET_WM_PID"});
    xprop.waitForFinished(10000);
    const QString out = QString::fromUtf8(xprop.readAllStandardOutput());
    return out.section('=', 1).trimmed().toLongLong();
}

bool ProgramRunner::waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired())
    {
        if (condition())
            return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(100);
    }
    return condition();
}

namespace
{
std::unique_ptr<QProcess>& privateDisplay()
{
    static std::unique_ptr<QProcess> server;
    return server;
}

// The picture of the root window of the display that DISPLAY names.
QImage grabDisplay()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return QImage();
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, root, &attributes);
    QImage picture;
    if (XImage* image =
            XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap))
    {
        if (image->bits_per_pixel == 32)
            picture = QImage(reinterpret_cast<const uchar*>(image->data), image->width, image->height,
                             image->bytes_per_line, QImage::Format_RGB32)
                          .copy();
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return picture;
}
} // namespace

bool ProgramRunner::usePrivateDisplay(int width, int height)
{
    auto server = std::make_unique<QProcess>();
    // What the server says goes to the test's output.
    server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Xvfb writes the number of the display it took to the descriptor given. -noreset: the server
    // stays as it is when its last client goes, as it does each time a test kills the program.
    server->start("Xvfb", {"-displayfd", "1", "-screen", "0", QString("%1x%2x24").arg(width).arg(height),
                           "-nolisten", "tcp", "-noreset"});
    if (!server->waitForStarted(10000) || !server->waitForReadyRead(20000))
        return false;
    const QByteArray number = server->readAllStandardOutput().trimmed();
    if (number.isEmpty())
        return false;
    qputenv("DISPLAY", ":" + number);
    qunsetenv("XAUTHORITY");
    privateDisplay() = std::move(server);
    return true;
}

QString ProgramRunner::screenshot(const QString& name)
{
    QDir().mkpath(TW_SCREENSHOT_DIR);
    const QString path = QString(TW_SCREENSHOT_DIR) + "/" + name + ".png";
    if (privateDisplay())
        grabDisplay().save(path);
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        screen->grabWindow(0).save(path);
    return path;
}

bool ProgramRunner::terminate(QProcess* process, int timeoutMs)
{
    process->terminate();
    return process->waitForFinished(timeoutMs);
}

namespace
{
bool runXdotool(const QStringList& arguments)
{
    QProcess xdotool;
    xdotool.start("xdotool", arguments);
    return xdotool.waitForFinished(10000) && xdotool.exitStatus() == QProcess::NormalExit &&
           xdotool.exitCode() == 0;
}

// Lets the program take the input in before the next step.
void settle(int ms)
{
    ProgramRunner::waitFor([] { return false; }, ms);
}
} // namespace

bool ProgramRunner::click(int x, int y)
{
    const bool done = runXdotool({"mousemove", QString::number(x), QString::number(y), "click", "1"});
    settle(600);
    return done;
}

bool ProgramRunner::type(const QString& text)
{
    const bool done = runXdotool({"type", "--delay", "30", text});
    settle(300);
    return done;
}

bool ProgramRunner::key(const QString& combination)
{
    const bool done = runXdotool({"key", combination});
    settle(400);
    return done;
}

namespace
{
// Gives the window the keyboard focus, as a window manager would on a click into it; typed input
// then arrives as real key presses.
bool focusWindow(qint64 pid, const QString& title)
{
    const QStringList ids = ProgramRunner::windowIds(pid, title);
    return !ids.isEmpty() && runXdotool({"windowfocus", ids.first()});
}
} // namespace

bool ProgramRunner::type(qint64 pid, const QString& title, const QString& text)
{
    return focusWindow(pid, title) && type(text);
}

bool ProgramRunner::key(qint64 pid, const QString& title, const QString& combination)
{
    return focusWindow(pid, title) && key(combination);
}

bool ProgramRunner::waitForWindow(QProcess* process, const QString& title, int timeoutMs)
{
    return waitFor([&] { return windowTitles(process->processId()).contains(title); }, timeoutMs);
}
