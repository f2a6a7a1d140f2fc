// The model's calls into the layers above it.
#include "model/ModelHooks.h"

#include "platform/Hook.h"

namespace modelhooks
{
namespace
{
TW_DEFINE_HOOK(currentModelHook, "The controller's current model", "the model sees no current model",
               IModel*());
TW_DEFINE_HOOK(announceHook, "The change announcer", "model changes are not announced",
               void(eElementChangeSource, int, const ItemIdentifier*));
TW_DEFINE_HOOK(clearMaterialsHook, "The engine's material reset", "the 3D engine keeps its materials",
               void());
TW_DEFINE_HOOK(setImperialHook, "The views' unit switch", "the 3D views keep their units", void(bool));
TW_DEFINE_HOOK(wallToleranceHook, "The wall tolerance", "the assembly-against-wall test takes 2.0", double());
TW_DEFINE_HOOK(originShownHook, "The origin marker test", "no element shows its origin",
               bool(const ItemIdentifier&));
TW_DEFINE_HOOK(showOriginHook, "The origin marker switch", "no element shows its origin",
               bool(const ItemIdentifier&, bool));
} // namespace

void installCurrentModel(CurrentModelFunction function)
{
    currentModelHook().install(std::move(function));
}

void installAnnouncer(AnnounceFunction function)
{
    announceHook().install(std::move(function));
}

void installViewUpdates(ClearEngineMaterialsFunction clearMaterials, SetViewsImperialFunction setImperial)
{
    clearMaterialsHook().install(std::move(clearMaterials));
    setImperialHook().install(std::move(setImperial));
}

void installViewsImperial(SetViewsImperialFunction setImperial)
{
    setImperialHook().install(std::move(setImperial));
}

void installWallTolerance(WallToleranceFunction function)
{
    wallToleranceHook().install(std::move(function));
}

void installOriginMarkers(OriginShownFunction shown, ShowOriginFunction show)
{
    originShownHook().install(std::move(shown));
    showOriginHook().install(std::move(show));
}

IModel* currentModel()
{
    return currentModelHook().callOr(nullptr);
}

void announce(eElementChangeSource source, int action, const ItemIdentifier* identifier)
{
    announceHook()(source, action, identifier);
}

void clearEngineMaterials()
{
    clearMaterialsHook()();
}

void setViewsImperial(bool imperial)
{
    setImperialHook()(imperial);
}

double wallTolerance()
{
    return wallToleranceHook().callOr(2.0);
}

bool isOriginShown(const ItemIdentifier& element)
{
    return originShownHook().callOr(false, element);
}

bool showOrigin(const ItemIdentifier& element, bool show)
{
    return showOriginHook().callOr(false, element, show);
}
} // namespace modelhooks
