#include "commands/CInsertMaterialsModeCommand.h"

#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/IBoard.h"
#include "dataaccess/ItemIdentifier.h"
#include "model/CProject.h"
#include "model/IModel.h"
#include "platform/UserMessages.h"

CInsertMaterialsModeCommand::CInsertMaterialsModeCommand(const MaterialReplacementList& list)
    : m_modeToSet(true), m_commit(false), m_details(ActionDetails::Updated, nullptr), m_list(list)
{
    m_details.source = static_cast<int>(eElementChangeSource::ecsInsertMaterialsMode);
}

CInsertMaterialsModeCommand::CInsertMaterialsModeCommand(bool modeToSet, bool commit)
    : m_modeToSet(modeToSet), m_commit(commit), m_details(ActionDetails::Updated, nullptr)
{
    m_details.source = static_cast<int>(eElementChangeSource::ecsInsertMaterialsMode);
}

ActionDetails* CInsertMaterialsModeCommand::toggle(IModel* model, bool isUndo)
{
    m_failed = false;
    CProject* project = model ? model->getProject() : nullptr;
    if (!project)
        return &m_details;
    ItemIdentifier identifier;
    project->makeIdentifier(&identifier);
    m_details.setItemIdentifier(&identifier);
    m_details.undone = isUndo;
    MaterialReplacementList& plan = project->getMaterialReplacements();
    if (m_modeToSet)
    {
        if (isUndo && m_inserted)
        {
            for (const auto& [board, materialId] : m_oldMaterialIds)
                board->setMaterialId(materialId);
        }
        plan.applyToBoards(m_list);
    }
    else
    {
        if (isUndo || !m_commit)
        {
            plan.refreshBoards();
        }
        else
        {
            if (m_inserted)
            {
                plan.pointBoardsAtNewMaterials();
            }
            else if (!plan.insertNewMaterials(CDatabaseServiceManager::getDatabase(), m_oldMaterialIds))
            {
                m_failed = true;
                platform::critical(
                    nullptr, QStringLiteral("Tarnwick"),
                    QStringLiteral("The new materials could not be stored. The project keeps its "
                                   "materials and stays in change-materials mode."));
                return nullptr;
            }
            else
            {
                m_inserted = true;
            }
        }
        m_list = plan;
    }
    const bool previous = project->isInsertMaterialsMode();
    project->setInsertMaterialsMode(m_modeToSet);
    m_modeToSet = previous;
    return &m_details;
}
