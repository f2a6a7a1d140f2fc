// The dialogs of the start: the set-up wizard while its option is on, then the project manager.
#include "e2e/ProgramRunner.h"

#include <gtest/gtest.h>

#include <X11/keysym.h>

namespace
{
bool windowShown(QProcess* process, const QString& title)
{
    return ProgramRunner::windowTitles(process->processId()).contains(title);
}
} // namespace

TEST(ProjectManagerStartupTest, SetUpWizardThenProjectManagerComeUpAtStart)
{
    ProgramRunner runner;
    QProcess* program = runner.start();
    ASSERT_TRUE(ProgramRunner::waitFor([&] { return windowShown(program, "Application Set-Up Wizard"); }));
    ProgramRunner::screenshot("startup-setup-wizard");
    ASSERT_TRUE(ProgramRunner::pressKey(program->processId(), "Application Set-Up Wizard", XK_Escape));
    ASSERT_TRUE(ProgramRunner::waitFor([&] { return windowShown(program, "Project Set-Up Wizard"); }));
    ProgramRunner::screenshot("startup-project-manager");
    EXPECT_TRUE(windowShown(program, "Tarnwick 3D Pro"));
    EXPECT_TRUE(ProgramRunner::terminate(program));
}
