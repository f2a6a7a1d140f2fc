// Wait cursor and progress window of long steps. The step runs on the GUI thread without returning
// to the event loop, so what is shown is painted at once and sent to the display directly.
#include "platformwidgets/WidgetBusyPresenter.h"

#include "platform/BusyStep.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QSize>

#include <cstdlib>

#include <xcb/xcb.h>

namespace platform
{
namespace
{
constexpr qint64 kShowProgressAfterMs = 1000;
constexpr qint64 kRepaintEveryMs = 150;

struct State
{
    QString text;
    QElapsedTimer running;
    QElapsedTimer sinceRepaint;
    QPointer<QProgressDialog> window;
    int step = 0;
    // The window's picture on the display (0 before the window is painted).
    uint32_t background = 0;
    QSize backgroundSize;
};

State& state()
{
    static State s;
    return s;
}

xcb_connection_t* displayConnection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Hands what was asked of the display (cursor, window) to the X server without processing any event.
void flushDisplay()
{
    if (xcb_connection_t* connection = displayConnection())
        xcb_flush(connection);
}

// Qt paints a window only once the event loop has seen it exposed, which it does not while the step
// runs: the window's picture becomes its background on the display, which the X server itself draws
// whenever the window is mapped or uncovered, so that it never shows what was on the screen before.
void paintWindow(QWidget* window)
{
    xcb_connection_t* connection = displayConnection();
    if (!connection)
    {
        window->repaint();
        return;
    }
    State& s = state();
    const auto target = xcb_window_t(window->winId());
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, target), nullptr);
    if (!geometry)
        return;
    const uint8_t depth = geometry->depth;
    free(geometry);
    const QImage picture = window->grab().toImage().convertToFormat(
        depth == 32 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (picture.isNull())
        return;
    if (s.background && s.backgroundSize != picture.size())
    {
        xcb_free_pixmap(connection, s.background);
        s.background = 0;
    }
    if (!s.background)
    {
        s.background = xcb_generate_id(connection);
        xcb_create_pixmap(connection, depth, s.background, target, uint16_t(picture.width()),
                          uint16_t(picture.height()));
        s.backgroundSize = picture.size();
    }
    const xcb_gcontext_t context = xcb_generate_id(connection);
    xcb_create_gc(connection, context, s.background, 0, nullptr);
    xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, s.background, context, uint16_t(picture.width()),
                  uint16_t(picture.height()), 0, 0, 0, depth, uint32_t(picture.sizeInBytes()), picture.constBits());
    xcb_free_gc(connection, context);
    const uint32_t background = s.background;
    xcb_change_window_attributes(connection, target, XCB_CW_BACK_PIXMAP, &background);
    xcb_clear_area(connection, 0, target, 0, 0, 0, 0);
    xcb_flush(connection);
}

// A visible window to centre the progress window on: the active one unless a dialog that has just
// closed is still taken for it.
QWidget* progressParent()
{
    QWidget* active = QApplication::activeWindow();
    if (active && active->isVisible())
        return active;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->inherits("QMainWindow"))
            return widget;
    return nullptr;
}

void begin(const QString& text)
{
    State& s = state();
    s.text = text;
    s.step = 0;
    s.running.start();
    s.sinceRepaint.start();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    flushDisplay();
}

void tick()
{
    State& s = state();
    if (s.running.elapsed() < kShowProgressAfterMs || s.sinceRepaint.elapsed() < kRepaintEveryMs)
        return;
    s.sinceRepaint.restart();
    if (!s.window)
    {
        auto* window = new QProgressDialog(s.text, QString(), 0, 100, progressParent());
        window->setWindowTitle(QCoreApplication::applicationName().isEmpty()
                                   ? QStringLiteral("Tarnwick 3D")
                                   : QCoreApplication::applicationName());
        window->setWindowModality(Qt::ApplicationModal);
        window->setAutoReset(false);
        window->setAutoClose(false);
        window->setMinimumDuration(0);
        window->setMinimumWidth(320);
        window->show();
        s.window = window;
        // Painted before it is mapped: the window appears with its own picture.
        paintWindow(window);
    }
    // The bar runs round while the step goes on: how far the step is is not known, so no percentage.
    if (auto* bar = s.window->findChild<QProgressBar*>())
    {
        bar->setTextVisible(false);
        bar->setValue((s.step += 5) % 105);
    }
    paintWindow(s.window);
}

void end()
{
    State& s = state();
    delete s.window.data();
    s.window = nullptr;
    if (s.background)
    {
        if (xcb_connection_t* connection = displayConnection())
            xcb_free_pixmap(connection, s.background);
        s.background = 0;
    }
    QGuiApplication::restoreOverrideCursor();
    flushDisplay();
}
} // namespace

void installWidgetBusyPresenter()
{
    setBusyPresenter({&begin, &tick, &end});
}
} // namespace platform
