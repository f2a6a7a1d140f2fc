// The helpers whose children sit in one collection of the parent (kinds 5-16 and the holes): keys,
// current child, order, removal with the removed map, names and notes, one test body for every kind.
#include "HelperTestTypes.h"

#include <gtest/gtest.h>

template <class H> class ChildCollectionHelperTest : public ::testing::Test
{
  protected:
    using Traits = HelperTraits<H>;
    using Child = typename Traits::Child;

    H helper;
    std::unique_ptr<typename Traits::Parent> parent = Traits::makeParent();

    Child* insertNew(int key)
    {
        Child* child = helper.createChild();
        helper.insertChild(parent.get(), child, key);
        return child;
    }
};

TYPED_TEST_SUITE(ChildCollectionHelperTest, CollectionHelperTypes);

TYPED_TEST(ChildCollectionHelperTest, InsertTakesTheNextFreeKeyAndMakesTheChildCurrent)
{
    auto& helper = this->helper;
    auto* parent = this->parent.get();
    int key = 99;
    EXPECT_EQ(helper.getChildCount(parent), 0);
    EXPECT_EQ(helper.getCurrentChild(parent, &key), nullptr);
    EXPECT_EQ(key, -1);
    key = 99;
    EXPECT_EQ(helper.getChildAt(parent, 0, &key), nullptr);
    EXPECT_EQ(key, -1);

    auto* first = helper.createChild();
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(helper.insertChild(parent, first, -1), 0);
    EXPECT_EQ(first->getParent(), parent);
    EXPECT_EQ(first->getCollectionKey(), 0);
    EXPECT_EQ(helper.getCurrentChild(parent, &key), first);
    EXPECT_EQ(key, 0);

    auto* seventh = this->insertNew(7);
    EXPECT_EQ(seventh->getCollectionKey(), 7);
    auto* next = this->insertNew(-1);
    EXPECT_EQ(next->getCollectionKey(), 8);
    EXPECT_EQ(helper.getCurrentChild(parent, &key), next);
    EXPECT_EQ(helper.getChildById(parent, 7), seventh);
    EXPECT_EQ(helper.getChildById(parent, 3), nullptr);
    EXPECT_EQ(helper.getChildCount(parent), 3);

    // The current key is stored as given, checked by nobody.
    helper.setCurrentChildId(parent, 42);
    EXPECT_EQ(helper.getCurrentChild(parent, &key), nullptr);
    EXPECT_EQ(key, 42);
    helper.setCurrentChildId(parent, 7);
    EXPECT_EQ(helper.getCurrentChild(parent, &key), seventh);
}

TYPED_TEST(ChildCollectionHelperTest, GetChildAtWalksInAscendingKeyOrder)
{
    auto* five = this->insertNew(5);
    auto* two = this->insertNew(2);
    auto* nine = this->insertNew(9);
    int key = -1;
    EXPECT_EQ(this->helper.getChildAt(this->parent.get(), 0, &key), two);
    EXPECT_EQ(key, 2);
    EXPECT_EQ(this->helper.getChildAt(this->parent.get(), 1, &key), five);
    EXPECT_EQ(this->helper.getChildAt(this->parent.get(), 2, &key), nine);
    EXPECT_EQ(key, 9);
    EXPECT_EQ(this->helper.getChildAt(this->parent.get(), 3, &key), nullptr);
    EXPECT_EQ(key, -1);
}

TYPED_TEST(ChildCollectionHelperTest, RemovedStoredChildrenWaitInTheRemovedMapUnstoredOnesGoBack)
{
    using Traits = typename TestFixture::Traits;
    auto& helper = this->helper;
    auto* parent = this->parent.get();
    auto* stored = this->insertNew(-1);
    stored->setDatabaseId(12);
    auto* unstored = this->insertNew(-1);
    auto* kept = this->insertNew(-1);

    helper.removeChild(parent, 0);
    helper.removeChild(parent, 1);
    EXPECT_EQ(helper.getChildCount(parent), 1);
    EXPECT_EQ(helper.getChildById(parent, 0), nullptr);
    int key = -1;
    EXPECT_EQ(helper.getChildAt(parent, 0, &key), kept);
    // The unstored child is the caller's again.
    EXPECT_EQ(unstored->getParent(), nullptr);
    EXPECT_EQ(unstored->getCollectionKey(), -1);
    std::unique_ptr<typename Traits::Child> released(unstored);

    typename Traits::Collection* collection = parent;
    EXPECT_TRUE(collection->isRemoved(0));
    EXPECT_FALSE(collection->isRemoved(1));
    if constexpr (Traits::tracksRemoved)
    {
        EXPECT_TRUE(helper.isChildRemoved(parent, 0));
        EXPECT_FALSE(helper.isChildRemoved(parent, 1));
        EXPECT_FALSE(helper.isChildRemoved(parent, 55));
    }
    else
    {
        for (int any : {-1, 0, 1, 55})
            EXPECT_TRUE(helper.isChildRemoved(parent, any)) << any;
    }

    helper.forgetRemovedChild(parent, 0);
    EXPECT_FALSE(collection->isRemoved(0));
    if constexpr (Traits::tracksRemoved)
    {
        EXPECT_FALSE(helper.isChildRemoved(parent, 0));
    }
    // Forgotten means no longer the collection's: the caller (an undo) re-inserts it.
    EXPECT_EQ(helper.insertChild(parent, stored, 0), 0);
    EXPECT_EQ(helper.getChildById(parent, 0), stored);
    helper.forgetRemovedChild(parent, 77);
    EXPECT_EQ(helper.getChildCount(parent), 2);
}

TYPED_TEST(ChildCollectionHelperTest, NamesAreReadAndWrittenNotesOnlyWhereTheKindHasThem)
{
    using Traits = typename TestFixture::Traits;
    auto* child = this->insertNew(-1);
    this->helper.setChildName(child, "Side \xC3\xBC");
    EXPECT_EQ(this->helper.getChildName(child), "Side \xC3\xBC");
    EXPECT_EQ(child->getName(), "Side \xC3\xBC");

    this->helper.setChildNotes(child, "glue only");
    if constexpr (Traits::hasNotes)
    {
        EXPECT_EQ(this->helper.getChildNotes(child), "glue only");
    }
    else
    {
        EXPECT_EQ(this->helper.getChildNotes(child), "");
        EXPECT_EQ(child->getNotes(), "");
    }
}
