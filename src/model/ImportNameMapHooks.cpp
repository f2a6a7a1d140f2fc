// The project import's name-map calls, installed by the storage layer.
#include "model/ImportNameMapHooks.h"

#include <QtGlobal>

namespace importhooks
{
namespace
{
RemapMaterialFunction& remapFunction()
{
    static RemapMaterialFunction function;
    return function;
}

UniqueNameFunction& uniqueNameFunction()
{
    static UniqueNameFunction function;
    return function;
}
} // namespace

void install(RemapMaterialFunction remapMaterial, UniqueNameFunction uniqueName)
{
    remapFunction() = std::move(remapMaterial);
    uniqueNameFunction() = std::move(uniqueName);
}

bool isInstalled()
{
    return remapFunction() && uniqueNameFunction();
}

int remapImportedMaterial(ImportNameMap& map, int sourceMaterialId)
{
    if (sourceMaterialId == 0)
        return 0;
    if (!remapFunction())
    {
        qWarning("Import: no material mapping is installed; material id %d is kept.", sourceMaterialId);
        return sourceMaterialId;
    }
    return remapFunction()(map, sourceMaterialId);
}

std::string makeUniqueName(ImportNameMap& map, const std::string& name, int entityType)
{
    if (!uniqueNameFunction())
    {
        qWarning("Import: no name mapping is installed; the name \"%s\" is kept.", name.c_str());
        return name;
    }
    return uniqueNameFunction()(map, name, entityType);
}
} // namespace importhooks
