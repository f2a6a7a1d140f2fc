// The helper classes that the typed tests run over, with what each kind's contract says.
#pragma once

#include "helpers/CHoleInEdgeHelper.h"
#include "helpers/CHoleInSurfaceHelper.h"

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

using CollectionHelperTypes = ::testing::Types<CHoleInEdgeHelper, CHoleInSurfaceHelper>;
