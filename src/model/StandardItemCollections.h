// The standard-item set that the containers append their standard children to.
#pragma once

#include "dataaccess/IAssembly.h"
#include "dataaccess/IBoard.h"
#include "dataaccess/IDoor.h"
#include "dataaccess/IDrawer.h"
#include "dataaccess/IHardware.h"
#include "model/EntityCollection.h"

struct StandardItemCollections
{
    EntityCollection<IAssembly> assemblies;
    EntityCollection<IDoor> doors;
    EntityCollection<IDrawer> drawers;
    EntityCollection<IHardware> hardware;
    EntityCollection<IBoard> boards;
};
