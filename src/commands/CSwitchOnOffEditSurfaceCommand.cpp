// Surface-edit (outline editing) mode command.
#include "commands/CSwitchOnOffEditSurfaceCommand.h"

#include "model/CProject.h"
#include "model/IModel.h"

ActionDetails* CSwitchOnOffEditSurfaceCommand::swap(IModel* model)
{
    if (CProject* project = model->getProject())
    {
        const bool previous = project->isEditSurfaceMode();
        project->setEditSurfaceMode(m_on);
        m_on = previous;
    }
    return nullptr;
}

ICommand* createSwitchEditSurfaceCommand(bool on)
{
    return new CSwitchOnOffEditSurfaceCommand(on);
}
