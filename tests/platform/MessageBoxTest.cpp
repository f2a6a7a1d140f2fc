// The real message boxes: wide enough for their titles, centred over a shown window.
#include "platformwidgets/WidgetMessagePresenter.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{
// Runs the work on the box once it is up, then closes it.
void whenBoxShown(const std::function<void(QMessageBox*)>& work)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer,
                     [timer, work]
                     {
                         auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                         if (!box || !box->isVisible())
                             return;
                         timer->stop();
                         work(box);
                         box->reject();
                         timer->deleteLater();
                     });
    timer->start(10);
}

int titleWidth(const QString& title)
{
    QFont bold = QApplication::font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(title);
}
} // namespace

// A short text under a longer title: the box grows so that the title bar is not cut to "Unab...o load".
TEST(MessageBoxTest, BoxIsWideEnoughForItsTitle)
{
    int width = 0;
    whenBoxShown([&](QMessageBox* box) { width = box->width(); });
    platform::MessageRequest request;
    request.kind = platform::MessageKind::Information;
    request.title = QStringLiteral("Unable to load");
    request.text = QStringLiteral("No project selected");
    request.buttons = platform::Ok;
    platform::showMessageBox(request);
    EXPECT_GE(width, titleWidth(request.title) + 100);
}

// A box asked for by a widget of a hidden window is centred over the active window instead.
TEST(MessageBoxTest, BoxOfAHiddenWidgetIsCentredOverTheActiveWindow)
{
    QWidget main;
    main.setGeometry(200, 150, 700, 500);
    main.show();
    QApplication::setActiveWindow(&main);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    QWidget hiddenWindow;
    QWidget* inside = new QWidget(&hiddenWindow);
    EXPECT_EQ(platform::boxOwner(inside), &main);
    EXPECT_EQ(platform::boxOwner(&main), &main);

    QPoint centre;
    whenBoxShown([&](QMessageBox* box) { centre = box->geometry().center(); });
    platform::MessageRequest request;
    request.title = QStringLiteral("Warning");
    request.text = QStringLiteral("Text");
    request.buttons = platform::Ok;
    request.parent = inside;
    platform::showMessageBox(request);
    EXPECT_LT((centre - main.geometry().center()).manhattanLength(), 60);
}
