// The shrink and stretch planner on the cabinet fixture: a press set up like the panel sets it up, and
// prompts that answer like the user would and record what they were asked.
#pragma once

#include "CabinetFixture.h"

#include "commands/CController.h"
#include "dialogs/assemblyplanner/MaterialStretchCheck.h"
#include "dialogs/assemblyplanner/ShrinkStretchPlanner.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

class RecordingPrompts : public IShrinkStretchPrompts
{
  public:
    void warnBoardThickness() override { ++thicknessWarnings; }
    bool checkMaterial(CollectedEntities& crossing, int axis, double amount,
                       CollectedEntities& refused) override
    {
        shrinkstretch::takeOutRefusedBoards(crossing, axis, amount, getController()->getModel(), refused,
                                            rows);
        if (rows.empty())
            return true;
        ++materialDialogs;
        return acceptMaterialCheck;
    }
    void showErrors(const std::list<std::string>& messages) override
    {
        errors = messages;
        ++errorBoxes;
    }

    int thicknessWarnings = 0;
    int materialDialogs = 0;
    bool acceptMaterialCheck = true;
    std::vector<shrinkstretch::RefusedBoardRow> rows;
    std::list<std::string> errors;
    int errorBoxes = 0;
};

class PlannerTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        controller->newModel();
        c = cabinetfixture::install();
    }
    void TearDown() override { controller->newModel(); }

    // The panel's default plane across the whole cabinet at `at` on the axis (batch move: at 0).
    ShrinkStretchSetup plane(int axis, double at, bool moveMode = false) const
    {
        ShrinkStretchSetup setup;
        setup.axis = axis;
        setup.moveMode = moveMode;
        for (int i = 0; i < 3; ++i)
        {
            setup.assemblySize[i] = c.cabinet->getDimensions()[i];
            setup.planeExtent[i] = setup.assemblySize[i];
        }
        setup.planeLocation[axis] = at;
        setup.planeExtent[axis] = 0.0;
        c.cabinet->makeIdentifier(&setup.assemblyId);
        return setup;
    }
    ShrinkStretchPlanner::Result stretch(const ShrinkStretchSetup& setup, double amount)
    {
        return ShrinkStretchPlanner(setup, controller).stretch(amount, prompts);
    }
    ShrinkStretchPlanner::Result shrink(const ShrinkStretchSetup& setup, double amount,
                                        bool changeDimensions = true)
    {
        return ShrinkStretchPlanner(setup, controller).shrink(amount, changeDimensions, prompts);
    }
    static cabinetfixture::Triple at(const IBoard* board)
    {
        return cabinetfixture::locationOf(board->getLocation());
    }
    static cabinetfixture::Triple size(const IBoard* board)
    {
        return cabinetfixture::locationOf(board->getDimensions());
    }

    // The controller with the model's hooks to it, as the composition root installs them.
    CController* controller = (installControllerHooks(), dynamic_cast<CController*>(getController()));
    cabinetfixture::Cabinet c;
    RecordingPrompts prompts;
};
