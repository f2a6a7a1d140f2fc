// Assembly update command.
#include "commands/CUpdateAssemblyCommand.h"

#include "model/CAssembly.h"
#include "model/CProject.h"
#include "model/IModel.h"

ActionDetails* CUpdateAssemblyCommand::apply(IModel* model, bool undone)
{
    CProject* project = model->getProject();
    CAssembly* assembly = project ? project->CAssemblyMixinCollection::getById(m_assemblyId) : nullptr;
    if (!undone)
        setMissed(!assembly);
    return runContainerUpdate(assembly, m_values, undone, m_details);
}
