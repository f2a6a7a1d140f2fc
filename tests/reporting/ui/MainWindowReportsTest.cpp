// The report entries of the real main window open the reports.
#include "MainWindowFixture.h"

#include "reporting/ui/images_report_dialog_views.h"
#include "reporting/ui/optimized_layouts_report_widget.h"
#include "reporting/ui/report_customization_dialog.h"

#include <QApplication>
#include <QTimer>

namespace
{
// Closes the first modal window and hands back its title.
void closeNextModal(QString* title)
{
    // Only starts a timer and returns, so it must be called before the action is triggered: a
    // modal dialog runs its own event loop inside trigger(), and that loop fires the timer.
    QTimer::singleShot(10,
                       [title]
                       {
                           QWidget* modal = QApplication::activeModalWidget();
                           if (!modal)
                           {
                               // No dialog is up yet, so another 10 ms wait begins. The caller's
                               // string must stay alive until a dialog has been closed.
                               closeNextModal(title);
                               return;
                           }
                           *title = modal->windowTitle();
                           modal->close();
                       });
}

// Gives null for an unknown object name, which the test asserts against before it triggers.
QAction* action(QWidget* window, const char* name)
{
    return window->findChild<QAction*>(QString::fromLatin1(name));
}
} // namespace

TEST_F(MainWindowTest, ReportEntriesOpenTheirReports)
{
    openKitchen(2);
    const struct
    {
        const char* action;
        const char* title;
    } entries[] = {{"actionCustomizeReport", "Customize Template"},
                   {"actionImagesReport", "2D Images Report"},
                   {"actionOptimizedLayoutsReport", "Optimized Layouts Report"}};
    for (const auto& entry : entries)
    {
        QString title;
        closeNextModal(&title);
        ASSERT_NE(action(window.get(), entry.action), nullptr) << entry.action;
        action(window.get(), entry.action)->trigger();
        // Already filled here, since trigger() returns only after the dialog has closed.
        EXPECT_EQ(title, entry.title) << entry.action;
    }
    // The kitchen has no shop drawing: the report is not opened.
    boxes.clear();
    // Needs no closeNextModal(): the refusal arrives as a message in boxes.
    action(window.get(), "actionDimensionDrawingsReport")->trigger();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, "No Shop Drawing created yet.");
}
