#include "PhotoRenderViews.h"

namespace photoviews
{
namespace
{
RenderViews& slot()
{
    static RenderViews views;
    return views;
}
} // namespace

void install(const RenderViews& views)
{
    slot() = views;
}
const RenderViews& installed()
{
    return slot();
}
} // namespace photoviews
