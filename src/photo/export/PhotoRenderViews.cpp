#include "PhotoRenderViews.h"

#include "platform/Hook.h"

namespace photoviews
{
namespace
{
TW_DEFINE_HOOK(viewsHook, "The photo render views", "photo renders open no render view", const RenderViews*());
} // namespace

void install(const RenderViews& views)
{
    static RenderViews installedViews;
    installedViews = views;
    viewsHook().install([] { return &installedViews; });
}
const RenderViews& installed()
{
    static const RenderViews none;
    return *viewsHook().callOr(&none);
}
} // namespace photoviews
