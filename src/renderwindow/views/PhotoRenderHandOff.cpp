#include "PhotoRenderHandOff.h"

#include "platform/Hook.h"

namespace photohandoff
{
namespace
{
TW_DEFINE_HOOK(rendererHook, "The photo renderer hand-off", "the views render no photo",
               const PhotoRenderer*());
} // namespace

void install(std::function<const PhotoRenderer*()> renderer)
{
    rendererHook().install(std::move(renderer));
}

const PhotoRenderer& installed()
{
    static const PhotoRenderer none;
    const PhotoRenderer* renderer = rendererHook().callOr(&none);
    return renderer ? *renderer : none;
}
} // namespace photohandoff
