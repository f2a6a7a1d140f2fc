// Mode, filter, surfacing and project-information commands run through the controller on a real model.
#include "ScriptedCommand.h"
#include "TestProject.h"
#include "codes/KindValue.h"

#include "commands/CApplyFilterCommand.h"
#include "commands/CSelectSurfacingCommand.h"
#include "commands/CSwitchOnOffEditSlantingCommand.h"
#include "commands/CSwitchOnOffEditSurfaceCommand.h"
#include "commands/CToggleExplodeModeCommand.h"
#include "commands/CUpdateProjectInfoCommand.h"
#include "common/WarningCapture.h"
#include "model/CSurface.h"
#include "model/CSurfacing.h"
#include "platform/MissingHooks.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>

// The spreadsheet layer's filter, as far as the row-filter command sees it.
class SHFilter
{
  public:
    int currentColumn = -1;
    std::map<int, QStringList> hiddenValues;
};

namespace
{
class ModeCommandsTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        controller->newModel();
        project = installTestProject(1, 1);
        model = controller->getModel();
    }
    void TearDown() override { controller->newModel(); }

    CController* controller = AnnouncementRecorder::controller();
    CProject* project = nullptr;
    IModel* model = nullptr;
};
} // namespace

TEST_F(ModeCommandsTest, ExplodeModeTellsTheStatusBar)
{
    CAssembly* assembly = model->getCurrentAssembly();
    ASSERT_NE(assembly, nullptr);
    QSignalSpy messages(controller, &CController::broadcastInfoMessage);
    AnnouncementRecorder recorder;

    ASSERT_TRUE(controller->executeCommand(createToggleExplodeModeCommand(true), nullptr));
    EXPECT_TRUE(assembly->isExploded());
    controller->Undo();
    EXPECT_FALSE(assembly->isExploded());
    ASSERT_EQ(messages.count(), 2);
    EXPECT_EQ(messages.at(0).at(0).toString(), "Explode mode ON");
    EXPECT_EQ(messages.at(1).at(0).toString(), "Ready");
    EXPECT_EQ(recorder.sources(), (std::vector<int>{21, 21}));
    EXPECT_EQ(recorder.entries[0].details, nullptr);

    // Without a current assembly nothing changes, but the status bar still hears of it.
    model->setProject(nullptr);
    ASSERT_TRUE(controller->executeCommand(createToggleExplodeModeCommand(true), nullptr));
    EXPECT_EQ(messages.count(), 3);
}

TEST_F(ModeCommandsTest, EditModeSwitchesExchangeTheProjectFlag)
{
    struct Case
    {
        const char* name;
        ICommand* (*create)(bool);
        bool (CProject::*get)() const;
        void (CProject::*set)(bool);
        int source;
    };
    const Case cases[] = {{"surface", createSwitchEditSurfaceCommand, &CProject::isEditSurfaceMode,
                           &CProject::setEditSurfaceMode, 22},
                          {"slanting", createSwitchEditSlantingCommand, &CProject::isEditSlantingMode,
                           &CProject::setEditSlantingMode, 23}};
    CProject& target = *project;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        (target.*c.set)(false);
        ICommand* off = c.create(false);
        EXPECT_EQ(kindValue(off->getChangeSource()), c.source);
        ASSERT_TRUE(controller->executeCommand(off, nullptr));
        EXPECT_FALSE((target.*c.get)());
        controller->Undo();
        EXPECT_FALSE((target.*c.get)()) << "off when already off stays off after undo";

        ASSERT_TRUE(controller->executeCommand(c.create(true), nullptr));
        EXPECT_TRUE((target.*c.get)());
        controller->Undo();
        EXPECT_FALSE((target.*c.get)());
        controller->Redo();
        EXPECT_TRUE((target.*c.get)());
    }
}

TEST_F(ModeCommandsTest, FilterUndoRestoresTheColumnListInItsOrder)
{
    CApplyFilterCommand::installColumnExchange(
        [](SHFilter& filter, int column, const QStringList& values)
        {
            const QStringList previous = filter.hiddenValues[column];
            filter.currentColumn = column;
            filter.hiddenValues[column] = values;
            return previous;
        });
    CModel::setFilterFactory([] { return std::make_shared<SHFilter>(); });
    static_cast<CModel*>(model)->resetFilters();
    SHFilter* filter = model->getFilter(1);
    ASSERT_NE(filter, nullptr);
    filter->hiddenValues[2] = {"Z", "Y"};

    auto* command = new CApplyFilterCommand(2, {"A", "B"});
    command->setChangeSource(eElementChangeSource::ecsRowFilter);
    AnnouncementRecorder recorder;
    ASSERT_TRUE(controller->executeCommand(command, nullptr));
    EXPECT_EQ(filter->hiddenValues[2], (QStringList{"A", "B"}));
    EXPECT_EQ(filter->currentColumn, 2);
    controller->Undo();
    EXPECT_EQ(filter->hiddenValues[2], (QStringList{"Z", "Y"}));
    EXPECT_EQ(recorder.sources(), (std::vector<int>{3, 3}));
    EXPECT_EQ(recorder.entries[0].action, ActionDetails::Updated);
    EXPECT_TRUE(recorder.entries[1].undone);

    CModel::setFilterFactory(nullptr);
    CApplyFilterCommand::installColumnExchange(nullptr);
}

TEST_F(ModeCommandsTest, SurfacingSelectionSwapsWithTheCurrentSurface)
{
    CBoard* board = model->getCurrentAssembly()->CBoardMixinCollection::getById(0);
    ASSERT_NE(board, nullptr);
    board->CSurfaceMixinCollection::setCurrentId(1);
    CSurface* surface = board->CSurfaceMixinCollection::getById(1);
    auto* earlier = new CSurfacing;
    surface->setSurfacing(earlier);
    auto* chosen = new CSurfacing;

    ItemIdentifier identifier;
    ASSERT_TRUE(board->makeIdentifier(&identifier));
    auto* command = new CSelectSurfacingCommand(identifier, chosen);
    AnnouncementRecorder recorder;
    ASSERT_TRUE(controller->executeCommand(command, nullptr));
    EXPECT_EQ(surface->getSurfacing(), chosen);
    EXPECT_EQ(command->getSurfacing(), earlier);
    EXPECT_EQ(command->getSurfaceKey(), 1);
    controller->Undo();
    EXPECT_EQ(surface->getSurfacing(), earlier);
    controller->Redo();
    EXPECT_EQ(surface->getSurfacing(), chosen);
    EXPECT_EQ(command->getSurfacing(), earlier);
    EXPECT_EQ(recorder.sources(), (std::vector<int>{6, 6, 6}));
    EXPECT_EQ(recorder.entries[0].action, ActionDetails::Updated);
}

TEST_F(ModeCommandsTest, ProjectInformationIsExchangedAndUndone)
{
    project->setStartDate(QDate(2024, 1, 2));
    project->setDeliveryDate(QDate(2024, 2, 3));
    project->setDueDate(QDate(2024, 3, 4));
    const double size[3] = {2500.0, 4000.0, 5000.0};
    project->setSize(size);

    auto* command = new CUpdateProjectInfoCommand;
    command->name = "Galley";
    command->startDate = QDate(2025, 5, 6);
    command->deliveryDate = QDate(2025, 6, 7);
    command->dueDate = QDate(2025, 7, 8);
    command->size = {2400.0, 3900.0, 4900.0};
    command->units = 0;
    command->notes = "oak";
    AnnouncementRecorder recorder;
    ASSERT_TRUE(controller->executeCommand(command, nullptr));
    EXPECT_EQ(project->getName(), "Galley");
    EXPECT_EQ(project->getStartDate(), QDate(2025, 5, 6));
    EXPECT_EQ(project->getDeliveryDate(), QDate(2025, 6, 7));
    EXPECT_EQ(project->getDueDate(), QDate(2025, 7, 8));
    EXPECT_EQ(project->getSize()[1], 3900.0);
    EXPECT_EQ(project->getUnits(), 0);

    controller->Undo();
    EXPECT_EQ(project->getName(), "Kitchen");
    EXPECT_EQ(project->getStartDate(), QDate(2024, 1, 2));
    EXPECT_EQ(project->getDeliveryDate(), QDate(2024, 2, 3));
    EXPECT_EQ(project->getDueDate(), QDate(2024, 3, 4));
    EXPECT_EQ(project->getSize()[2], 5000.0);
    EXPECT_EQ(project->getUnits(), 1);
    EXPECT_EQ(project->getNotes(), "");
    EXPECT_EQ(recorder.sources(), (std::vector<int>{4, 4}));
    EXPECT_TRUE(recorder.entries[1].undone);
}

// Until the spreadsheets install their column exchange, a filter command changes nothing and its first
// run says so in the log.
TEST_F(ModeCommandsTest, FilterWithoutTheSpreadsheetsExchangeIsLoggedOnce)
{
    CModel::setFilterFactory([] { return std::make_shared<SHFilter>(); });
    static_cast<CModel*>(model)->resetFilters();
    SHFilter* filter = model->getFilter(1);
    ASSERT_NE(filter, nullptr);
    filter->hiddenValues[2] = {"Z"};

    platform::forgetMissingHookReports();
    testsupport::WarningCapture capture;
    ASSERT_TRUE(controller->executeCommand(new CApplyFilterCommand(2, {"A"}), nullptr));
    controller->Undo();
    EXPECT_EQ(filter->hiddenValues[2], (QStringList{"Z"}));
    EXPECT_EQ(capture.count("The spreadsheet filter exchange is not installed: "), 1);
    CModel::setFilterFactory(nullptr);
}
