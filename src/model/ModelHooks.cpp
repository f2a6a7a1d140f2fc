// The model's calls into the layers above it.
#include "model/ModelHooks.h"

namespace modelhooks
{
namespace
{
struct Hooks
{
    CurrentModelFunction currentModel;
    AnnounceFunction announce;
    ClearEngineMaterialsFunction clearMaterials;
    SetViewsImperialFunction setImperial;
    WallToleranceFunction wallTolerance;
};

Hooks& hooks()
{
    static Hooks installed;
    return installed;
}
} // namespace

void installCurrentModel(CurrentModelFunction function)
{
    hooks().currentModel = std::move(function);
}

void installAnnouncer(AnnounceFunction function)
{
    hooks().announce = std::move(function);
}

void installViewUpdates(ClearEngineMaterialsFunction clearMaterials, SetViewsImperialFunction setImperial)
{
    hooks().clearMaterials = std::move(clearMaterials);
    hooks().setImperial = std::move(setImperial);
}

void installWallTolerance(WallToleranceFunction function)
{
    hooks().wallTolerance = std::move(function);
}

IModel* currentModel()
{
    return hooks().currentModel ? hooks().currentModel() : nullptr;
}

void announce(int changeSource, int action, const ItemIdentifier* identifier)
{
    if (hooks().announce)
        hooks().announce(changeSource, action, identifier);
}

void clearEngineMaterials()
{
    if (hooks().clearMaterials)
        hooks().clearMaterials();
}

void setViewsImperial(bool imperial)
{
    if (hooks().setImperial)
        hooks().setImperial(imperial);
}
double wallTolerance()
{
    return hooks().wallTolerance ? hooks().wallTolerance() : 2.0;
}
} // namespace modelhooks
