// The walls replacement of the open project.
#include "dialogs/projects/CReplaceWallsCommand.h"

#include "model/CProject.h"
#include "model/CWall.h"
#include "model/IModel.h"

bool WallValues::samePlace(const WallValues& other) const
{
    return startWidth == other.startWidth && startDepth == other.startDepth && endWidth == other.endWidth &&
           endDepth == other.endDepth;
}

std::vector<WallValues> wallValuesOf(const CProject& project)
{
    std::vector<WallValues> values;
    for (const auto& entry : project.CWallMixinCollection::getCollection().items())
    {
        const IWall* wall = entry.second;
        if (wall)
            values.push_back({wall->getName(), wall->getNotes(), wall->getStartWidth(), wall->getStartDepth(),
                              wall->getEndWidth(), wall->getEndDepth()});
    }
    return values;
}

ActionDetails* CReplaceWallsCommand::exchange(IModel* model)
{
    CProject* project = model ? model->getProject() : nullptr;
    if (!project)
        return nullptr;
    std::vector<WallValues> present = wallValuesOf(*project);
    EntityCollection<IWall>& walls = project->CWallMixinCollection::getCollection();
    std::vector<int> keys;
    for (const auto& entry : walls.items())
        keys.push_back(entry.first);
    for (int key : keys)
    {
        IWall* wall = walls.getById(key);
        walls.remove(key);
        // A wall never stored leaves the collection's ownership; a stored one waits for the save.
        if (wall && wall->getDatabaseId() <= 0)
            delete wall;
    }
    for (const WallValues& values : m_other)
    {
        auto* wall = new CWall;
        wall->setProjectId(project->getDatabaseId());
        wall->setName(values.name);
        wall->setNotes(values.notes);
        wall->setStartWidth(values.startWidth);
        wall->setStartDepth(values.startDepth);
        wall->setEndWidth(values.endWidth);
        wall->setEndDepth(values.endDepth);
        walls.add(wall, -1);
    }
    m_other = std::move(present);
    return nullptr;
}
