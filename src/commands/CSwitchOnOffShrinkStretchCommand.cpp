// Shrink/stretch mode switch.
#include "commands/CSwitchOnOffShrinkStretchCommand.h"

#include "model/CProject.h"
#include "model/IModel.h"

CSwitchOnOffShrinkStretchCommand* CSwitchOnOffShrinkStretchCommand::create(bool shrinkStretch, bool batchMove)
{
    return new CSwitchOnOffShrinkStretchCommand(shrinkStretch, batchMove);
}

ActionDetails* CSwitchOnOffShrinkStretchCommand::exchange(IModel* model)
{
    CProject* project = model ? model->getProject() : nullptr;
    if (!project)
        return nullptr;
    const bool shrinkStretch = project->isShrinkStretchMode();
    const bool batchMove = project->isBatchMoveMode();
    project->setShrinkStretchMode(m_shrinkStretch);
    project->setBatchMoveMode(m_batchMove);
    m_shrinkStretch = shrinkStretch;
    m_batchMove = batchMove;
    return nullptr;
}
