// The current assembly and the container changes of the assembly item panels.
#include "forms/AssemblyItems.h"

#include "model/CProject.h"
#include "model/IModel.h"

namespace assemblyitems
{
CAssembly* currentAssembly(IModel* model, int& assemblyKey)
{
    CProject* project = model ? model->getProject() : nullptr;
    return project ? project->CAssemblyMixinCollection::getCurrent(assemblyKey) : nullptr;
}

bool isContainerChange(eElementChangeSource source, eElementChangeSource container,
                       eElementChangeSource boardIn, eElementChangeSource hardwareIn)
{
    return source == container || source == boardIn || source == hardwareIn ||
           source == eElementChangeSource::ecsInsertMaterialsMode ||
           source == eElementChangeSource::ecsDimInsertMode;
}
} // namespace assemblyitems
