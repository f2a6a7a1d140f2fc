// Holes that a board reads for all its edges and surfaces in one query and hands to each face
// before the face loads its subtree.
#pragma once

#include "dataaccess/IHole.h"
#include "model/EntityCollection.h"

#include <memory>
#include <optional>
#include <vector>

using HoleList = std::vector<std::unique_ptr<IHole>>;
using PreloadedHoles = std::optional<HoleList>;

// Adds the preloaded holes to the collection in their order, or runs the face's own query when
// nothing was preloaded.
template <class Query> bool loadFaceHoles(PreloadedHoles preloaded, EntityCollection<IHole>& holes, Query query)
{
    if (!preloaded)
        return query();
    for (std::unique_ptr<IHole>& hole : *preloaded)
        holes.appendLoaded(hole.release());
    return true;
}
