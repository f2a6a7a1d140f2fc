// The kitchen of the benchmark (assemblies of boards) furnished in its first assembly with a door, a
// drawer and hardware items (in the assembly, in the door and in the drawer), in a model over a
// temporary database, with message boxes and name prompts answered by the test.
#pragma once

#include "../commands/TestProject.h"
#include "TestDatabase.h"

#include "commands/CController.h"
#include "dataaccess/ItemIdentifier.h"
#include "forms/PanelHooks.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CControlPoint.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CHardware.h"
#include "model/CModel.h"
#include "platform/UserMessages.h"

#include <QDir>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <deque>
#include <vector>

class PanelFixture : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(database.isReady());
        controller->setModelFactory([this] { return new CModel(&database); });
        controller->newModel();
        CProject* project = installTestProject(3, 2);
        // Room for clones: each cabinet 2200 wide, side by side, in a long room.
        const double roomSize[3] = {3000.0, 20000.0, 10000.0};
        project->setSize(roomSize);
        for (int a = 0; a < 3; ++a)
        {
            CAssembly* assembly = project->CAssemblyMixinCollection::getById(a);
            const double location[3] = {0.0, 2300.0 * a, 0.0};
            const double dimensions[3] = {800.0, 2200.0, 600.0};
            assembly->setLocation(location);
            assembly->setDimensions(dimensions);
        }
        CAssembly* first = assembly();
        door = addBox<CDoor>("Door0", {0.0, 0.0, 0.0}, {700.0, 500.0, 19.0});
        first->CDoorMixinCollection::add(door);
        first->CDoorMixinCollection::add(addBox<CDoor>("Door1", {0.0, 600.0, 0.0}, {700.0, 400.0, 19.0}));
        drawer = addBox<CDrawer>("Drawer0", {0.0, 1200.0, 0.0}, {200.0, 500.0, 500.0});
        first->CDrawerMixinCollection::add(drawer);
        hardware = addBox<CHardware>("Hinge", {10.0, 1800.0, 10.0}, {50.0, 30.0, 20.0});
        first->CHardwareMixinCollection::add(hardware);
        doorHardware = addBox<CHardware>("Knob", {300.0, 200.0, 0.0}, {30.0, 30.0, 15.0});
        door->CHardwareMixinCollection::add(doorHardware);
        drawerHardware = addBox<CHardware>("Pull", {50.0, 200.0, 0.0}, {30.0, 80.0, 15.0});
        drawer->CHardwareMixinCollection::add(drawerHardware);
        const double pivot[3] = {1.0, 2.0, 3.0};
        door->setPivotPoint(pivot);
        door->setRotationAngle(30.0);
        door->setRotationDirection(1);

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
        previousPrompt = panelhooks::installTextPrompt(
            [this](const QString& title, const QString& label, QString& text)
            {
                prompts.push_back({title, label, text});
                if (names.empty())
                    return false;
                text = names.front();
                names.pop_front();
                return true;
            });
    }

    void TearDown() override
    {
        platform::setMessagePresenter(previousPresenter);
        panelhooks::installTextPrompt(previousPrompt);
        panelhooks::installCloneDialog(nullptr);
        panelhooks::installShrinkStretchCommand(nullptr);
        controller->setModelFactory(nullptr);
        controller->newModel();
    }

    template <class T>
    static T* addBox(const char* name, std::vector<double> location, std::vector<double> size)
    {
        auto* item = new T;
        item->setName(name);
        item->setLocation(location.data());
        item->setDimensions(size.data());
        return item;
    }

    // Gives the board's outline the plain rectangle of its face (x by y).
    static void setOutline(CBoard& board, double x, double y)
    {
        const std::vector<CControlPoint*> points = board.getControlPoints();
        const double xy[4][2] = {{0.0, 0.0}, {x, 0.0}, {x, y}, {0.0, y}};
        for (std::size_t i = 0; i < 4 && i < points.size(); ++i)
        {
            points[i]->setX(xy[i][0]);
            points[i]->setY(xy[i][1]);
        }
    }

    IModel* model() const { return controller->getModel(); }
    CProject* project() const { return model()->getProject(); }
    CAssembly* assembly(int key = 0) const { return project()->CAssemblyMixinCollection::getById(key); }
    void makeCurrent(const ItemIdentifier& identifier) { model()->setCurrentItem(identifier); }
    // Runs a command on the program's controller.
    bool run(ICommand* command) { return controller->executeCommand(command, nullptr); }

    // Saves a widget's picture for a look.
    static void grab(QWidget& widget, const char* name)
    {
        QDir().mkpath(QStringLiteral("/tmp/panels-shots"));
        widget.grab().save(QStringLiteral("/tmp/panels-shots/%1.png").arg(QLatin1String(name)));
    }

    struct Prompt
    {
        QString title;
        QString label;
        QString proposal;
    };

    TestDatabase database;
    // The controller with the model's hooks to it, as the composition root installs them.
    CController* controller = (installControllerHooks(), static_cast<CController*>(getController()));
    CDoor* door = nullptr;
    CDrawer* drawer = nullptr;
    CHardware* hardware = nullptr;
    CHardware* doorHardware = nullptr;
    CHardware* drawerHardware = nullptr;
    std::vector<platform::MessageRequest> boxes;
    std::deque<platform::MessageButton> answers;
    std::vector<Prompt> prompts;
    std::deque<QString> names;

  private:
    platform::MessagePresenter previousPresenter;
    panelhooks::TextPromptFunction previousPrompt;
};
