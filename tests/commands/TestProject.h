// Fills the controller's model with a project of assemblies, each holding boards, for tests and the
// benchmark. Sizes are chosen so that everything lies inside its container.
#pragma once

#include "commands/IController.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CModel.h"
#include "model/CProject.h"

#include <string>

inline CProject* installTestProject(int assemblies, int boardsPerAssembly)
{
    auto* project = new CProject;
    project->setName("Kitchen");
    const double projectSize[3] = {3000.0, 10000.0, 10000.0};
    project->setSize(projectSize);
    // The model's hooks to the controller, as the composition root installs them.
    installControllerHooks();
    getController()->getModel()->setProject(project);
    for (int a = 0; a < assemblies; ++a)
    {
        auto* assembly = new CAssembly;
        assembly->setName("Assembly" + std::to_string(a));
        const double location[3] = {0.0, 100.0 * a, 0.0};
        const double dimensions[3] = {800.0, 100.0, 600.0};
        assembly->setLocation(location);
        assembly->setDimensions(dimensions);
        project->CAssemblyMixinCollection::add(assembly);
        for (int b = 0; b < boardsPerAssembly; ++b)
        {
            auto* board = new CBoard;
            board->setName("Board" + std::to_string(b));
            const double boardDimensions[3] = {700.0, 19.0, 500.0};
            board->setDimensions(boardDimensions);
            assembly->CBoardMixinCollection::add(board);
        }
    }
    return project;
}
