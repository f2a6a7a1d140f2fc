// The progress window under X while the step keeps the event loop from running: its own picture
// shows, also where another window covered it for a moment.
#include "platform/BusyStep.h"
#include "platformwidgets/WidgetBusyPresenter.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProgressDialog>
#include <QScreen>
#include <QThread>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

namespace
{
QProgressDialog* progressWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QProgressDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// Maps a red window over the rectangle and takes it away again, all on the display alone.
void coverAndUncover(const QRect& rect)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_NE(x11, nullptr);
    xcb_connection_t* connection = x11->connection();
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t cover = xcb_generate_id(connection);
    const uint32_t values[2] = {0xff0000u, 1u};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, cover, screen->root, int16_t(rect.x()), int16_t(rect.y()),
                      uint16_t(rect.width()), uint16_t(rect.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(connection, cover);
    xcb_flush(connection);
    QThread::msleep(200);
    xcb_destroy_window(connection, cover);
    xcb_flush(connection);
    QThread::msleep(200);
}

// The share of pixels of the screen's rectangle that are as the window paints itself.
double shareAsPainted(QWidget* window)
{
    const QImage own = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect rect(window->geometry().topLeft(), own.size());
    const QImage shown =
        QGuiApplication::primaryScreen()->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height()).toImage()
            .convertToFormat(QImage::Format_RGB32);
    if (shown.size() != own.size())
        return 0.0;
    long same = 0;
    for (int y = 0; y < own.height(); ++y)
        for (int x = 0; x < own.width(); ++x)
            same += own.pixel(x, y) == shown.pixel(x, y) ? 1 : 0;
    return double(same) / double(own.width() * own.height());
}
} // namespace

// The window used to show pieces of whatever had been on the screen where it opened.
TEST(ProgressWindowPaintTest, ThePictureStaysWhileTheStepRuns)
{
    platform::installWidgetBusyPresenter();
    {
        platform::BusyStep step("Opening the project...");
        QThread::msleep(1100);
        platform::busyTick();
        QProgressDialog* window = progressWindow();
        ASSERT_NE(window, nullptr);
        QThread::msleep(200);
        EXPECT_GT(shareAsPainted(window), 0.95);
        coverAndUncover(window->geometry());
        EXPECT_GT(shareAsPainted(window), 0.95) << "the uncovered window shows what covered it";
    }
    platform::setBusyPresenter({});
}
