#include "PhotoRenderHandOff.h"

namespace photohandoff
{
namespace
{
PhotoRenderer& slot()
{
    static PhotoRenderer renderer;
    return renderer;
}
} // namespace

void install(const PhotoRenderer& renderer)
{
    slot() = renderer;
}
const PhotoRenderer& installed()
{
    return slot();
}
} // namespace photohandoff
