// Gathers, in one walk over an assembly, its boards, hardware items, doors, drawers, profiled edges
// and holes, each with its box in the assembly's own coordinates.
#pragma once

#include "model/IItemDelegate.h"

#include <OgreAxisAlignedBox.h>

#include <utility>
#include <vector>

class IEntity;

// One gathered entity (not owned; valid while the model is unchanged) with its box.
using CollectedEntity = std::pair<IEntity*, Ogre::AxisAlignedBox>;
using CollectedEntities = std::vector<CollectedEntity>;

class CollectEntitiesWithBBoxesInAssemblyDelegate : public IItemDelegate
{
  public:
    // Appends the entity when it is of a gathered kind; always goes on.
    bool visit(IEntity* entity) override;
    CollectedEntities& getEntities() { return m_entities; }

  private:
    CollectedEntities m_entities;
};
