#include "commands/ChangeMaterialsCommand.h"

#include "dataaccess/ItemIdentifier.h"
#include "model/CProject.h"
#include "model/IModel.h"

ChangeMaterialsCommand::ChangeMaterialsCommand(const MaterialReplacementList& list)
    : m_details(ActionDetails::Updated, nullptr), m_list(list)
{
    m_details.source = static_cast<int>(eElementChangeSource::ecsInsertMaterialsMode);
}

ActionDetails* ChangeMaterialsCommand::exchange(IModel* model, bool isUndo)
{
    CProject* project = model ? model->getProject() : nullptr;
    if (!project)
        return &m_details;
    ItemIdentifier identifier;
    project->makeIdentifier(&identifier);
    m_details.setItemIdentifier(&identifier);
    m_details.undone = isUndo;
    MaterialReplacementList& plan = project->getMaterialReplacements();
    const MaterialReplacementList previous = plan;
    for (const auto& entry : previous)
    {
        IBoard* first = entry.second.empty() ? nullptr : entry.second.front();
        bool named = false;
        for (const auto& own : m_list)
            named = named || (!own.second.empty() && own.second.front() == first);
        if (!named)
            m_list.insert(entry);
    }
    plan.applyToBoards(m_list);
    m_list = previous;
    return &m_details;
}
