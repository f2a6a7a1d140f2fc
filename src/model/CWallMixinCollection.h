// The walls of a project.
#pragma once

#include "dataaccess/IWall.h"
#include "model/CMixinCollection.h"

class CWall;

class CWallMixinCollection : public CMixinCollection<IWall, CWall>
{
  public:
    explicit CWallMixinCollection(IEntity* owner) : CMixinCollection<IWall, CWall>(owner) {}
};
