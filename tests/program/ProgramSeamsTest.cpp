// The composition root against the hook registry: the hooks the program links, by name, each installed
// once it has run, and the installations that are not hooks.
#include "program/ProgramSeams.h"

#include "common/WarningCapture.h"
#include "forms/PanelHooks.h"
#include "model/ModelHooks.h"
#include "platform/Hook.h"
#include "platform/TerminationHandler.h"
#include "platformwidgets/SpinBoxWheelGuard.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace
{
// Every hook of the libraries the program links, sorted. A hook added to a library is added here once
// the root installs it.
const std::vector<std::string> ProgramHooks = {
    "The Save As prompt",
    "The board detail dialogs",
    "The board orientation and material dialog",
    "The board's scene environment",
    "The busy presenter",
    "The change announcer",
    "The clone dialog",
    "The close-project handler",
    "The colour material maker",
    "The containers' scene hidden flag",
    "The containers' scene hide switch",
    "The controller's current model",
    "The dimension drawing print",
    "The dimension overlay element maker",
    "The dimensioning coordinator maker",
    "The drawing preview renderer",
    "The engine material lookup",
    "The engine's material reset",
    "The explosion distance sink",
    "The import's material mapping",
    "The import's name mapping",
    "The message presenter",
    "The origin marker switch",
    "The origin marker test",
    "The outline editor disposer",
    "The outline editor maker",
    "The panels' colour prompt",
    "The panels' text prompt",
    "The photo render views",
    "The photo renderer hand-off",
    "The photo save-file chooser",
    "The picked surface's key",
    "The planned material preview",
    "The planned material reset",
    "The report dialogs",
    "The rotation command test",
    "The save prompt before an upgrade",
    "The scene board finder",
    "The shrink/stretch command",
    "The shrink/stretch panel",
    "The slanting editor disposer",
    "The slanting editor maker",
    "The spreadsheet filter exchange",
    "The spreadsheet filter factory",
    "The standard items' name prompt",
    "The standard-item preview",
    "The storage dialogs",
    "The text-area overlay element maker",
    "The view panel maker",
    "The view title maker",
    "The views' unit switch",
    "The wall tolerance",
};

std::string join(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "\"" : ", \"") + name + "\"";
    return text;
}

std::vector<std::string> registeredNames()
{
    std::vector<std::string> names;
    for (const platform::HookBase* hook : platform::registeredHooks())
        names.emplace_back(hook->name());
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace

TEST(ProgramSeamsTest, InstallsEveryHookTheProgramLinks)
{
    ASSERT_TRUE(std::is_sorted(ProgramHooks.begin(), ProgramHooks.end()));
    ASSERT_EQ(std::adjacent_find(ProgramHooks.begin(), ProgramHooks.end()), ProgramHooks.end());
    // The names are unique: two hooks of one name would be one line in the log for two seams.
    const std::vector<std::string> registered = registeredNames();
    std::vector<std::string> unlisted;
    std::vector<std::string> gone;
    std::set_difference(registered.begin(), registered.end(), ProgramHooks.begin(), ProgramHooks.end(),
                        std::back_inserter(unlisted));
    std::set_difference(ProgramHooks.begin(), ProgramHooks.end(), registered.begin(), registered.end(),
                        std::back_inserter(gone));
    EXPECT_EQ(registered, ProgramHooks) << "not listed: " << join(unlisted) << "\nlisted, not linked: " << join(gone);

    installProgramSeams();
    QStringList missing;
    for (const std::string& name : platform::uninstalledHooks())
        missing << QString::fromStdString(name);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral(", ")).toStdString();
    // The two installations that are not hooks.
    EXPECT_TRUE(platform::isSpinBoxWheelGuardInstalled());
    EXPECT_TRUE(platform::isTerminationHandlerInstalled());
    // The controller is made and reached through the model's hooks.
    EXPECT_NE(modelhooks::currentModel(), nullptr);
    EXPECT_TRUE(panelhooks::hasPreview());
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
