// Slanting-edit mode command.
#include "commands/CSwitchOnOffEditSlantingCommand.h"

#include "model/CProject.h"
#include "model/IModel.h"

ActionDetails* CSwitchOnOffEditSlantingCommand::swap(IModel* model)
{
    if (CProject* project = model->getProject())
    {
        const bool previous = project->isEditSlantingMode();
        project->setEditSlantingMode(m_on);
        m_on = previous;
    }
    return nullptr;
}

ICommand* createSwitchEditSlantingCommand(bool on)
{
    return new CSwitchOnOffEditSlantingCommand(on);
}
