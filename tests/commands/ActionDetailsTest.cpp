// Change records: effective actions, defaults and copies.
#include "commands/ActionDetails.h"
#include "commands/DimLineActionDetails.h"
#include "dataaccess/AttributeIdentifier.h"
#include "model/EditingLevel.h"
#include "model/ElementChangeSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

TEST(ActionDetailsTest, EffectiveActionMirrorsUndoneInsertsClonesAndRemovals)
{
    struct Case
    {
        int action;
        int executed;
        int undone;
    };
    const Case cases[] = {{ActionDetails::Inserted, 0, 1},       {ActionDetails::Removed, 1, 0},
                          {ActionDetails::Cloned, 2, 1},         {ActionDetails::Updated, 3, 3},
                          {ActionDetails::CurrentChanged, 4, 4}, {ActionDetails::NoAction, 5, 5}};
    for (const Case& c : cases)
    {
        ActionDetails record(c.action, nullptr);
        EXPECT_EQ(record.getEffectiveAction(), c.executed) << "action " << c.action;
        record.undone = true;
        EXPECT_EQ(record.getEffectiveAction(), c.undone) << "undone action " << c.action;
        EXPECT_EQ(record.action, c.action) << "the execute direction stays readable";
    }
}

TEST(ActionDetailsTest, DefaultRecordIsNoActionWithRebuild)
{
    const ActionDetails record;
    EXPECT_EQ(record.action, 5);
    EXPECT_FALSE(record.undone);
    EXPECT_EQ(record.getItemIdentifier(), nullptr);
    EXPECT_TRUE(record.needsRebuild);
    EXPECT_FALSE(record.multipleSelection);

    const DimLineActionDetails dimension;
    EXPECT_EQ(dimension.lineKey, -1);
    EXPECT_EQ(dimension.ownerIdentifier.itemKind, ItemKind::None);
}

TEST(ActionDetailsTest, CopyHoldsOwnPlainIdentifierWithWholePath)
{
    FaceIdentifier face;
    face.path = {3, 12, 1};
    face.itemLevelCount = 2;
    face.itemKind = ItemKind::BoardInAssembly;
    face.faceKind = ItemKind::Surface;
    face.faceLevelCount = 1;
    auto original = std::make_unique<ActionDetails>(ActionDetails::Updated, &face, true);
    original->needsRebuild = false;
    original->multipleSelection = true;
    original->source = 6;
    ASSERT_EQ(original->getItemIdentifier()->getIdentifierClass(), 1) << "the record keeps the face";

    ActionDetails copy(*original);
    original.reset();
    ASSERT_NE(copy.getItemIdentifier(), nullptr);
    EXPECT_EQ(copy.getItemIdentifier()->getIdentifierClass(), 0);
    EXPECT_EQ(copy.getItemIdentifier()->path, (std::vector<int>{3, 12, 1}));
    EXPECT_EQ(copy.getItemIdentifier()->itemLevelCount, 2);
    EXPECT_EQ(copy.getItemIdentifier()->itemKind, ItemKind::BoardInAssembly);
    EXPECT_TRUE(copy.undone);
    EXPECT_FALSE(copy.needsRebuild);
    EXPECT_TRUE(copy.multipleSelection);
    EXPECT_EQ(copy.source, 6);

    ActionDetails assigned;
    assigned = copy;
    EXPECT_NE(assigned.getItemIdentifier(), copy.getItemIdentifier());
    EXPECT_EQ(*assigned.getItemIdentifier(), *copy.getItemIdentifier());
    ActionDetails empty;
    assigned = empty;
    EXPECT_EQ(assigned.getItemIdentifier(), nullptr);
}

// Change sources and editing levels are numberings of their own; a change source and an item kind
// cross only through changeSourceOf and itemKindOf.
static_assert(!std::is_convertible_v<ItemKind, eElementChangeSource>);
static_assert(!std::is_convertible_v<eElementChangeSource, ItemKind>);
static_assert(!std::is_convertible_v<eElementChangeSource, int>);
static_assert(!std::is_convertible_v<EditingLevel, int>);
static_assert(!std::is_convertible_v<int, EditingLevel>);
static_assert(changeSourceOf(ItemKind::DoorInAssembly) == eElementChangeSource::ecsDoor);
static_assert(changeSourceOf(ItemKind::HoleInSurface) == eElementChangeSource::ecsHoleInSurface);
static_assert(itemKindOf(eElementChangeSource::ecsBoardInHardwareInDrawer) ==
              ItemKind::BoardInHardwareInDrawer);
