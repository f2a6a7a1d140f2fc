// The assemblies of a project (item kind 5).
#pragma once

#include "helpers/CCollectionChildHelper.h"
#include "helpers/ChildNameAccess.h"
#include "model/CAssembly.h"
#include "model/CProject.h"

class CAssemblyHelper : public CCollectionChildHelper<CProject, CAssembly, ItemKind::Assembly,
                                                      CAssemblyMixinCollection, NameAndNotesAccess>
{
};
