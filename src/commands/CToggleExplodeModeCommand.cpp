// Explode mode command.
#include "commands/CToggleExplodeModeCommand.h"

#include "commands/CController.h"
#include "model/CAssembly.h"
#include "model/IModel.h"

namespace
{
void postModeMessage(bool exploded)
{
    if (auto* controller = dynamic_cast<CController*>(getController()))
        controller->postInfoMessage(exploded ? QStringLiteral("Explode mode ON") : QStringLiteral("Ready"));
}
} // namespace

ActionDetails* CToggleExplodeModeCommand::execute(IModel* model)
{
    if (CAssembly* assembly = model->getCurrentAssembly())
    {
        m_previousExploded = assembly->isExploded();
        assembly->setExploded(m_exploded);
    }
    else
        m_previousExploded = false;
    postModeMessage(m_exploded);
    return nullptr;
}

ActionDetails* CToggleExplodeModeCommand::undo(IModel* model)
{
    if (CAssembly* assembly = model->getCurrentAssembly())
        assembly->setExploded(m_previousExploded);
    postModeMessage(m_previousExploded);
    return nullptr;
}

ICommand* createToggleExplodeModeCommand(bool exploded)
{
    return new CToggleExplodeModeCommand(exploded);
}
