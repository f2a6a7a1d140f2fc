// The two calls entities make on the project import's name map during prepareForImport. The name map
// belongs to the storage layer above the model, which installs its functions here once at start.
#pragma once

#include <functional>
#include <string>

class ImportNameMap;

namespace importhooks
{
using RemapMaterialFunction = std::function<int(ImportNameMap& map, int sourceMaterialId)>;
using UniqueNameFunction =
    std::function<std::string(ImportNameMap& map, const std::string& name, int entityType)>;

void install(RemapMaterialFunction remapMaterial, UniqueNameFunction uniqueName);
bool isInstalled();

// The target database's id for a material of the source database; 0 stays 0. Without an installed
// function the id is kept and a warning is logged.
int remapImportedMaterial(ImportNameMap& map, int sourceMaterialId);
// A standard item's name made unique among the target's standard items of that entity type. Without
// an installed function the name is kept and a warning is logged.
std::string makeUniqueName(ImportNameMap& map, const std::string& name, int entityType);
} // namespace importhooks
