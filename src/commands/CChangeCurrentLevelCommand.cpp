// Level command and the level-change composite.
#include "commands/CChangeCurrentLevelCommand.h"

#include "commands/CChangeCurrentElement.h"
#include "commands/CChangeCurrentFace.h"
#include "commands/CNestedCommands.h"
#include "commands/CSwitchOnOffEditSlantingCommand.h"
#include "commands/CSwitchOnOffEditSurfaceCommand.h"
#include "commands/CToggleExplodeModeCommand.h"
#include "commands/IController.h"
#include "model/CAssembly.h"
#include "model/CProject.h"
#include "model/IModel.h"

ActionDetails* CChangeCurrentLevelCommand::swap(IModel* model)
{
    const EditingLevel previous = model->getLevel();
    model->setLevel(m_level);
    m_level = previous;
    m_details = std::make_unique<ActionDetails>(ActionDetails::CurrentChanged, nullptr);
    return m_details.get();
}

namespace
{
ICommand* noCurrentFace(const ItemIdentifier& element, ItemKind faceKind)
{
    FaceIdentifier face;
    static_cast<ItemIdentifier&>(face) = ItemIdentifier::fromItemPart(element);
    face.path.push_back(-1);
    face.faceKind = faceKind;
    face.faceLevelCount = 1;
    ICommand* command = createChangeCurrentFaceCommand(face);
    command->setNotifying(false);
    return command;
}
} // namespace

CNestedCommands* createChangeLevelCommand(EditingLevel level)
{
    IModel* model = getController()->getModel();
    auto* composite = new CNestedCommands;
    const ItemIdentifier current = model->getCurrentIdentifier();
    composite->addCommand(createChangeCurrentElementCommand(current, false));

    if (const CProject* project = model->getProject())
    {
        if (project->isEditSurfaceMode())
            composite->addCommand(createSwitchEditSurfaceCommand(false));
        if (project->isEditSlantingMode())
            composite->addCommand(createSwitchEditSlantingCommand(false));
    }
    // Nothing is shown exploded at the project level: an assembly stored exploded (as a reopened
    // project has it) keeps its mode on the way to its own level, where the 3D panel shows it again.
    const bool toStoredMode = model->getLevel() == EditingLevel::Project && level == EditingLevel::Assembly;
    if (const CAssembly* assembly = model->getCurrentAssembly(); assembly && assembly->isExploded() && !toStoredMode)
        composite->addCommand(createToggleExplodeModeCommand(false));

    if (isBoardLevel(level) && model->getCurrentEntity())
    {
        composite->addCommand(noCurrentFace(current, ItemKind::Edge));
        composite->addCommand(noCurrentFace(current, ItemKind::Surface));
    }
    composite->addCommand(new CChangeCurrentLevelCommand(level));
    return composite;
}
