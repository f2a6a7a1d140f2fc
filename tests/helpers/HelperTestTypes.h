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
    static constexpr int kind = H::kind;
    // Kinds 5-16 answer isChildRemoved from the removed map and keep notes; holes do neither.
    static constexpr bool tracksRemoved = kind >= 5 && kind <= 16;
    static constexpr bool hasNotes = tracksRemoved;

    static std::unique_ptr<Parent> makeParent() { return std::make_unique<Parent>(); }
};

using CollectionHelperTypes =
    ::testing::Types<CAssemblyHelper, CBoardInAssemblyHelper, CHardwareInAssemblyHelper, CDoorHelper,
                     CDrawerHelper, CBoardInDoorHelper, CBoardInDrawerHelper, CHardwareInDoorHelper,
                     CHardwareInDrawerHelper, CBoardInHardwareHelper<14>, CBoardInHardwareHelper<15>,
                     CBoardInHardwareHelper<16>, CHoleInEdgeHelper, CHoleInSurfaceHelper>;
