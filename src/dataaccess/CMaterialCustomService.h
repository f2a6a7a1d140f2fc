// The custom queries of materials: the materials of one group and which stored projects use which
// material.
#pragma once

#include "codes/MaterialGroup.h"
#include "dataaccess/CMaterialService.h"

#include <map>
#include <set>

class CMaterialCustomService : public CMaterialService
{
  public:
    // The materials of the group, in id order.
    bool getByMaterialGroup(IDatabase* database, eMaterialGroup group, Sink& sink);
    bool getByMaterialGroup(eMaterialGroup group, Sink& sink);
    // Material id -> ids of the projects whose boards, edgings or surfacings use it; a material used
    // only by standard items (which belong to no project) is listed with project id 0. A material
    // that is not a key is unused.
    bool getUsedMaterialIds(IDatabase* database, std::map<int, std::set<int>>& used);
    bool getUsedMaterialIds(std::map<int, std::set<int>>& used);
};
