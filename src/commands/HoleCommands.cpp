// Hole command builders.
#include "commands/HoleCommands.h"

#include "commands/CCloneHole.h"
#include "commands/CDeleteHole.h"
#include "commands/CInsertHole.h"
#include "commands/CNestedCommands.h"
#include "commands/CUpdateHole.h"
#include "commands/DimensionLineCleanup.h"
#include "commands/HoleCommandSupport.h"
#include "commands/IController.h"
#include "model/CContouring.h"
#include "model/CHole.h"

namespace
{
// Twice the first width parameter of the hole's profile; 0 without a profile.
double profileExtent(const CHole& hole)
{
    const CContouring* profile = hole.getContouring();
    if (!profile)
        return 0.0;
    // The list can be empty even when a profile exists, so it is checked before the first entry is
    // read; a first parameter of 3 gives an extent of 6.
    const std::vector<double> parameters = profile->getParameters();
    return parameters.empty() ? 0.0 : 2.0 * parameters[0];
}
} // namespace

CInsertHole* createInsertHoleCommand(const FaceIdentifier& face, CHole* hole)
{
    return new CInsertHole(face, hole);
}

CUpdateHole* createUpdateHoleCommand(const AttributeIdentifier& hole, CHole* newValues)
{
    return new CUpdateHole(hole, newValues);
}

CCloneHole* createCloneHoleCommand(const AttributeIdentifier& source, double x, double y, double z,
                                   const std::string& name)
{
    const double position[3] = {x, y, z};
    return new CCloneHole(source, position, name);
}

CCloneHole* createCloneHoleCommandOffset(const AttributeIdentifier& source)
{
    // These zeros stay in place when the source hole is not found, and the clone command is still
    // built with them.
    double position[3] = {0.0, 0.0, 0.0};
    if (const CHole* hole = holesupport::holeOf(getController()->getModel(), source))
    {
        for (int i = 0; i < 3; ++i)
            position[i] = hole->getPosition()[i];
        const double width = hole->isRound() ? hole->getDiameter() : hole->getSize()[1];
        // Only the second component moves: a round hole of diameter 8 at 100 whose profile starts
        // with parameter 3 gives 100 + 0.5 + 8 + 6 = 114.5.
        position[1] += 0.5 + width + profileExtent(*hole);
    }
    return new CCloneHole(source, position, std::string());
}

void deleteHole(const AttributeIdentifier& identifier)
{
    IController* controller = getController();
    IModel* model = controller->getModel();
    CHole* hole = holesupport::holeOf(model, identifier);
    // A hole that is already gone ends the call here, before any command reaches the controller.
    if (!hole)
        return;
    // The lines that measure the hole go in the same undoable step: a refused deletion keeps them.
    auto step = std::make_unique<CNestedCommands>();
    step->setNotifyPerChild(true);
    dimensionlines::appendDeletionsOf(*model, *hole, *step);
    // With no dimension lines to delete, the composite is dropped by its unique_ptr and the hole
    // deletion runs as a plain command.
    if (step->getCommands().empty())
    {
        controller->executeCommand(new CDeleteHole(identifier), nullptr);
        return;
    }
    step->addCommand(new CDeleteHole(identifier));
    // The controller takes ownership whatever the outcome, so the pointer must be released;
    // keeping it here would free the step twice.
    controller->executeCommand(step.release(), nullptr);
}
