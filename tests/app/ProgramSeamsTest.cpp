// The composition root against the hook registry: every seam of the linked libraries is installed
// once it has run.
#include "program/ProgramSeams.h"

#include "common/WarningCapture.h"
#include "forms/PanelHooks.h"
#include "model/ModelHooks.h"
#include "platform/Hook.h"

#include <QStringList>

#include <gtest/gtest.h>

TEST(ProgramSeamsTest, LeavesNoRegisteredHookUninstalled)
{
    installProgramSeams();
    QStringList missing;
    for (const std::string& name : platform::uninstalledHooks())
        missing << QString::fromStdString(name);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral(", ")).toStdString();
    // The seams of the model, the element panels and the updater are among those registered.
    EXPECT_GE(platform::registeredHooks().size(), 16u);
    EXPECT_TRUE(panelhooks::hasPreview());
    EXPECT_NE(modelhooks::currentModel(), nullptr);
    // A picked object the scene does not know names no surface.
    EXPECT_EQ(panelhooks::surfaceKeyOf(nullptr, 0), -1);
}

TEST(ProgramSeamsTest, UninstalledHookIsListedLogsOnceAndCanBeOverridden)
{
    platform::Hook<int(int)> hook("The probe hook", "probes answer 7");
    const auto listed = []
    {
        for (const std::string& name : platform::uninstalledHooks())
            if (name == "The probe hook")
                return true;
        return false;
    };
    EXPECT_TRUE(listed());
    {
        testsupport::WarningCapture capture;
        EXPECT_EQ(hook.callOr(7, 1), 7);
        EXPECT_EQ(hook(2), 0);
        EXPECT_EQ(capture.count(QStringLiteral("The probe hook is not installed: probes answer 7.")), 1);
    }
    {
        platform::Hook<int(int)>::Override doubled(hook, [](int value) { return 2 * value; });
        EXPECT_FALSE(listed());
        EXPECT_EQ(hook(21), 42);
    }
    EXPECT_TRUE(listed());
    EXPECT_FALSE(hook.installed());
}
