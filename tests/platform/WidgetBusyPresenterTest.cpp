// The widget side of long steps: the wait cursor from the start, a progress window once a step has
// run for a second, and both gone when it ends.
#include "platformwidgets/WidgetBusyPresenter.h"
#include "platform/BusyStep.h"

#include <QApplication>
#include <QProgressDialog>
#include <QThread>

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
} // namespace

// Long steps froze the window with the arrow cursor and no sign of work.
TEST(WidgetBusyPresenterTest, WaitCursorAtOnceAndProgressPastASecond)
{
    platform::installWidgetBusyPresenter();
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    {
        platform::BusyStep step("Opening the project...");
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        platform::busyTick();
        EXPECT_EQ(progressWindow(), nullptr) << "a short step shows no window";
        QThread::msleep(1100);
        platform::busyTick();
        QProgressDialog* window = progressWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->labelText(), "Opening the project...");
        EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
    }
    EXPECT_EQ(progressWindow(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    platform::setBusyPresenter({});
}
