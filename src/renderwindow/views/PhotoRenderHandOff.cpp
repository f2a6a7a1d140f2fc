#include "PhotoRenderHandOff.h"

#include "platform/Hook.h"

namespace photohandoff
{
namespace
{
TW_DEFINE_HOOK(rendererHook, "The photo renderer hand-off", "the views render no photo",
               const PhotoRenderer*());
} // namespace

void install(const PhotoRenderer& renderer)
{
    static PhotoRenderer installedRenderer;
    installedRenderer = renderer;
    rendererHook().install([] { return &installedRenderer; });
}
const PhotoRenderer& installed()
{
    static const PhotoRenderer none;
    return *rendererHook().callOr(&none);
}
} // namespace photohandoff
