// The main window over the kitchen project in a model on a temporary database, with a headless 3D
// engine for its views and message boxes answered by the test.
#pragma once

#include "../spreadsheets/KitchenFixture.h"
#include "TestDatabase.h"
#include "ViewsTestSupport.h"

#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CController.h"
#include "commands/CNestedCommands.h"
#include "forms/PanelHooks.h"
#include "mainframe/CMainWindow.h"
#include "model/CModel.h"
#include "platform/UserMessages.h"
#include "program/ProgramSeams.h"
#include "spreadsheets/SpreadsheetSetup.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

class MainWindowTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(database.isReady());
        ASSERT_NE(engine.engine(), nullptr);
        installProgramSeams();
        // The tests answer message boxes but no modal dialog: the panels take their dialog-free paths.
        panelhooks::installOrientationDialog(nullptr);
        panelhooks::installCloneDialog(nullptr);
        controller->setModelFactory([this] { return new CModel(&database); });
        controller->newModel();
        previousPresenter = platform::setMessagePresenter(
            [this](const platform::MessageRequest& request)
            {
                boxes.push_back(request);
                if (answers.empty())
                    return request.defaultButton != platform::NoButton ? request.defaultButton : platform::Ok;
                const platform::MessageButton answer = answers.front();
                answers.pop_front();
                return answer;
            });
        window = std::make_unique<CMainWindow>();
        window->resize(1400, 900);
    }

    void TearDown() override
    {
        window.reset();
        platform::setMessagePresenter(previousPresenter);
        controller->setModelFactory(nullptr);
        controller->newModel();
    }

    // The kitchen in the model, announced as a loaded project at the project level.
    CProject* openKitchen(int assemblies = 2)
    {
        CProject* project = kitchen::install(assemblies, 2);
        controller->notifyModelChanged(eElementChangeSource::ecsProjectLoaded, nullptr);
        window->SetCurrentLevel(eElementChangeSource::ecsCurrentLevel, nullptr);
        return project;
    }

    // Makes the element current and moves to the level as the level selector would.
    void goTo(const IEntity& element, EditingLevel level)
    {
        ItemIdentifier identifier;
        element.makeIdentifier(&identifier);
        model()->setCurrentItem(identifier);
        ASSERT_TRUE(controller->executeCommand(createChangeLevelCommand(level), nullptr));
    }

    // The window's state after a menu opened.
    void openMenus()
    {
        window->onViewMenuOpened();
        window->onInsertMenuOpened();
    }

    IModel* model() const { return controller->getModel(); }
    CProject* project() const { return model()->getProject(); }
    CAssembly* assembly(int i = 0) const { return project()->CAssemblyMixinCollection::getAt(i, nullptr); }
    CDoor* door() const { return assembly()->CDoorMixinCollection::getAt(0, nullptr); }
    CDrawer* drawer() const { return assembly()->CDrawerMixinCollection::getAt(0, nullptr); }
    CBoard* board(int i = 0) const { return assembly()->CBoardMixinCollection::getAt(i, nullptr); }

    TestDatabase database;
    viewstest::ViewsEngine engine{true};
    CController* controller = static_cast<CController*>(getController());
    std::unique_ptr<CMainWindow> window;
    std::vector<platform::MessageRequest> boxes;
    std::deque<platform::MessageButton> answers;
    platform::MessagePresenter previousPresenter;
};
