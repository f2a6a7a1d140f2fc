// The helper classes that the typed tests run over, with what each kind's contract says.
#pragma once

#include "helpers/createModelHelper.h"

#include <gtest/gtest.h>

#include <memory>

template <class H> struct HelperTraits
{
    using Helper = H;
    using Parent = typename H::ParentType;
    using Child = typename H::ChildType;
    using Collection = typename H::CollectionType;
    static constexpr ItemKind kind = H::kind;
    // Every kind answers isChildRemoved from the removed map; holes keep no notes.
    static constexpr bool tracksRemoved = true;
    static constexpr bool hasNotes = isObjectKind(kind);

    static std::unique_ptr<Parent> makeParent() { return std::make_unique<Parent>(); }
};

using CollectionHelperTypes =
    ::testing::Types<CAssemblyHelper, CBoardInAssemblyHelper, CHardwareInAssemblyHelper, CDoorHelper,
                     CDrawerHelper, CBoardInDoorHelper, CBoardInDrawerHelper, CHardwareInDoorHelper,
                     CHardwareInDrawerHelper, CBoardInHardwareHelper<ItemKind::BoardInHardware>,
                     CBoardInHardwareHelper<ItemKind::BoardInHardwareInDoor>,
                     CBoardInHardwareHelper<ItemKind::BoardInHardwareInDrawer>, CHoleInEdgeHelper,
                     CHoleInSurfaceHelper>;
