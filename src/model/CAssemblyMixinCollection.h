// The assemblies of a project.
#pragma once

#include "dataaccess/IAssembly.h"
#include "model/CMixinCollection.h"

class CAssembly;

class CAssemblyMixinCollection : public CMixinCollection<IAssembly, CAssembly>
{
  public:
    explicit CAssemblyMixinCollection(IEntity* owner) : CMixinCollection<IAssembly, CAssembly>(owner) {}
};
