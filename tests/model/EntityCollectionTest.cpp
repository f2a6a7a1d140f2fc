// The child collection: keys, current key, next free key, the removed map, walks and deep copies.
#include "model/EntityCollection.h"
#include "model/CWall.h"
#include "model/IItemDelegate.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
// A wall that counts live objects, so ownership mistakes show up as leaks or double deletes.
struct TrackedWall : CWall
{
    // The database id decides who owns a wall after remove: with 0 it goes back to the caller,
    // with another value the collection keeps it in the removed map.
    explicit TrackedWall(int databaseId = 0)
    {
        setDatabaseId(databaseId);
        // Paired with the decrement in the destructor. Copies made by cloneFrom are not counted,
        // as TrackedWall overrides no cloning method.
        ++alive;
    }
    ~TrackedWall() override { --alive; }
    static int alive;
};
// Shared by all tests and never reset, so a leak in one test also fails the end check of those run
// after it in the same process.
int TrackedWall::alive = 0;

// Records the visited entities and the collection's current key at each visit.
struct RecordingDelegate : IItemDelegate
{
    RecordingDelegate(EntityCollection<IWall>* collection, std::function<bool(int visitIndex)> answer)
        : collection(collection), answer(std::move(answer))
    {
    }
    // The entity is recorded before the answer is asked for, so size minus one is the zero-based
    // visit index: 0 for the first entity. Returning false asks the walk to stop.
    bool visit(IEntity* entity) override
    {
        visited.push_back(entity);
        // The collection may be null when a test doesn't look at the current key;
        // currentDuringVisit then stays empty.
        if (collection)
            currentDuringVisit.push_back(collection->getCurrentKey());
        return answer(static_cast<int>(visited.size()) - 1);
    }
    EntityCollection<IWall>* collection;
    std::function<bool(int)> answer;
    std::vector<IEntity*> visited;
    std::vector<int> currentDuringVisit;
};

class EntityCollectionTest : public ::testing::Test
{
  protected:
    // Runs after the test body has ended, so collections local to the body are already destroyed
    // and their deletions are part of the count.
    void TearDown() override { EXPECT_EQ(TrackedWall::alive, 0) << "entities leaked or deleted twice"; }
};

// Adds children under the given keys; returns the keys used.
std::vector<int> addAll(EntityCollection<IWall>& collection, const std::vector<int>& keys)
{
    // A key of -1 lets the collection choose, so the returned keys can differ from the ones passed
    // in. The walls all have database id 0, which means a test that removes one must delete it
    // itself.
    std::vector<int> used;
    for (int key : keys)
        used.push_back(collection.add(new TrackedWall, key));
    return used;
}
} // namespace

TEST_F(EntityCollectionTest, AddTakesNextFreeKeyOrLiftsItAboveAGivenKey)
{
    struct Case
    {
        const char* name;
        std::vector<int> keys;
        std::vector<int> expectedKeys;
        int expectedNextFree;
    };
    // Next free stays above the highest key given so far. In the third case the walls take 0 and
    // 1, key 7 lifts next free to 8, and the later 5 leaves it at 8.
    const std::vector<Case> cases = {
        {"three without key", {-1, -1, -1}, {0, 1, 2}, 3},
        {"given key above next free", {-1, -1, -1, 7}, {0, 1, 2, 7}, 8},
        {"given key below next free afterwards", {-1, -1, 7, 5}, {0, 1, 7, 5}, 8},
        {"no key after a given key", {4, -1}, {4, 5}, 6},
        {"given key equal to next free", {-1, 1}, {0, 1}, 2},
    };
    for (const Case& c : cases)
    {
        EntityCollection<IWall> collection;
        EXPECT_EQ(addAll(collection, c.keys), c.expectedKeys) << c.name;
        EXPECT_EQ(collection.getNextFreeKey(), c.expectedNextFree) << c.name;
        // Starts at -2 because -1 is what the collection reports for no current entry; an output
        // left unwritten would show up.
        int current = -2;
        IWall* last = collection.getCurrent(&current);
        EXPECT_EQ(current, c.expectedKeys.back()) << c.name << ": the last added is current";
        ASSERT_NE(last, nullptr) << c.name;
        EXPECT_EQ(last->getCollectionKey(), c.expectedKeys.back()) << c.name;
    }
}

TEST_F(EntityCollectionTest, RemoveMakesTheNeighbourBeforeOrElseAfterCurrent)
{
    struct Case
    {
        const char* name;
        std::vector<int> keys;
        int current;
        int removed;
        int expectedCurrent;
    };
    // The current key moves even when another entry is removed: with 9 current, removing 5 makes 2
    // current. Removing 2 finds nothing before it, so 5 follows. An emptied collection gives -1.
    const std::vector<Case> cases = {
        {"middle entry", {2, 5, 9}, 9, 5, 2},
        {"first entry", {2, 5, 9}, 9, 2, 5},
        {"last entry", {2, 5, 9}, 2, 9, 5},
        {"only entry", {4}, 4, 4, -1},
        {"absent key changes nothing", {2, 5}, 5, 3, 5},
    };
    for (const Case& c : cases)
    {
        EntityCollection<IWall> collection;
        addAll(collection, c.keys);
        collection.setCurrentId(c.current);
        // Fetched before the removal, because afterwards the key no longer finds it. It is null
        // for the absent key 3, where there is nothing to delete.
        IWall* child = collection.getById(c.removed);
        collection.remove(c.removed);
        EXPECT_EQ(collection.getCurrentKey(), c.expectedCurrent) << c.name;
        if (child)
        {
            EXPECT_EQ(child->getCollectionKey(), -1) << c.name;
            EXPECT_EQ(child->getParent(), nullptr) << c.name;
            delete child; // never stored: the caller owns it now
        }
    }
}

TEST_F(EntityCollectionTest, RemovedChildWaitsInRemovedMapOnlyWhenStored)
{
    EntityCollection<IWall> collection;
    CWall parent;
    auto* unstored = new TrackedWall(0);
    auto* stored = new TrackedWall(12);
    // Given a parent up front so that the null check after the removal proves something was
    // cleared.
    unstored->setParent(&parent);
    collection.add(unstored, -1);
    collection.add(stored, -1);
    // Stays in the collection throughout, so the counts of 1 below show that removing and clearing
    // touch only the other two.
    collection.add(new TrackedWall(3), -1);

    collection.remove(0);
    EXPECT_FALSE(collection.isRemoved(0));
    EXPECT_EQ(collection.getById(0), nullptr);
    EXPECT_EQ(unstored->getParent(), nullptr);
    delete unstored; // the collection gave it back

    collection.remove(1);
    EXPECT_TRUE(collection.isRemoved(1));
    EXPECT_EQ(collection.getById(1), nullptr);
    EXPECT_EQ(collection.getCount(), 1);
    EXPECT_EQ(collection.getRemoved(1), stored);

    // An undo takes it back out of the removed map and re-adds it.
    EXPECT_TRUE(collection.forgetRemoved(1));
    // The first call took the entry out without deleting the wall, which is added again next; a
    // second call finds nothing.
    EXPECT_FALSE(collection.forgetRemoved(1));
    collection.add(stored, 1);
    EXPECT_EQ(collection.getById(1), stored);

    collection.remove(1);
    // Deletes the stored wall waiting under key 1, so the live count falls from 2 to 1.
    collection.clearRemoved();
    EXPECT_EQ(collection.getRemovedCount(), 0);
    EXPECT_EQ(collection.getCount(), 1);
    EXPECT_EQ(TrackedWall::alive, 1);
}

TEST_F(EntityCollectionTest, ClearAndDestructorDeleteItemsAndRemovedEntries)
{
    {
        EntityCollection<IWall> collection;
        addAll(collection, {-1, -1});
        collection.add(new TrackedWall(8), -1);
        collection.remove(2);
        // Two items plus the stored wall in the removed map, which still counts as alive.
        ASSERT_EQ(TrackedWall::alive, 3);
        collection.clear();
        EXPECT_EQ(TrackedWall::alive, 0);
        EXPECT_EQ(collection.getNextFreeKey(), 0);
        EXPECT_EQ(collection.getCurrentKey(), -1);
        EXPECT_EQ(collection.getRemovedCount(), 0);
        // Numbering restarts at 0 after clear, so the stored wall added next gets key 1. One item
        // and one removed entry are then left for the destructor.
        addAll(collection, {-1});
        collection.add(new TrackedWall(9), -1);
        collection.remove(1);
    }
    EXPECT_EQ(TrackedWall::alive, 0);
}

// An add over a key in use used to drop the held entity without deleting it.
TEST_F(EntityCollectionTest, AddOverAKeyInUseDeletesTheEntityItReplaces)
{
    EntityCollection<IWall> collection;
    addAll(collection, {3});
    auto* replacement = new TrackedWall;
    collection.add(replacement, 3);
    // Two walls were created and one is left, so the replaced one was deleted by add.
    EXPECT_EQ(TrackedWall::alive, 1);
    EXPECT_EQ(collection.getById(3), replacement);
    // Re-adding the same object under its own key keeps it.
    collection.add(replacement, 3);
    EXPECT_EQ(collection.getById(3), replacement);
}

// Two stored children removed under one key before a save: both records must still be deleted.
TEST_F(EntityCollectionTest, SecondRemovalUnderOneKeyKeepsTheFirstForDeletion)
{
    EntityCollection<IWall> collection;
    auto* first = new TrackedWall(20);
    auto* second = new TrackedWall(21);
    collection.add(first, 5);
    collection.remove(5);
    collection.add(second, 5);
    collection.remove(5);

    // Looking up key 5 yields just the later removal, so a walk is needed to see that the earlier
    // wall is still held too.
    RecordingDelegate delegate(nullptr, [](int) { return true; });
    EXPECT_TRUE(collection.traverseRemoved(&delegate));
    EXPECT_EQ(delegate.visited.size(), 2u);
    EXPECT_TRUE(collection.isRemoved(5));
    EXPECT_EQ(collection.getRemoved(5), second);
}

TEST_F(EntityCollectionTest, WalkStopsAtFirstFalseAndRestoresCurrentKey)
{
    EntityCollection<IWall> collection;
    addAll(collection, {1, 4, 6, 9});
    collection.setCurrentId(6);

    // Index 1 is the second visit, so the walk sees keys 1 and 4 and never reaches 6 or 9.
    RecordingDelegate stopAtSecond(&collection, [](int visit) { return visit != 1; });
    EXPECT_FALSE(collection.traverseItems(&stopAtSecond));
    EXPECT_EQ(stopAtSecond.visited.size(), 2u);
    EXPECT_EQ(stopAtSecond.currentDuringVisit, (std::vector<int>{1, 4}));
    // The walk moves the current key along with each visit, so it has to put 6 back even when it
    // ends early.
    EXPECT_EQ(collection.getCurrentKey(), 6);

    RecordingDelegate all(&collection, [](int) { return true; });
    EXPECT_TRUE(collection.traverseItems(&all));
    EXPECT_EQ(all.currentDuringVisit, (std::vector<int>{1, 4, 6, 9}));
    EXPECT_EQ(collection.getCurrentKey(), 6);
}

TEST_F(EntityCollectionTest, TraverseAllVisitsRemovedEntriesOnlyAfterItemsWentThrough)
{
    EntityCollection<IWall> collection;
    addAll(collection, {-1, -1});
    collection.add(new TrackedWall(30), -1);
    collection.remove(2);

    RecordingDelegate failing(nullptr, [](int) { return false; });
    EXPECT_FALSE(collection.traverseAll(&failing, true));
    // The refusal comes at the first item, so neither the second item nor the removed entry is
    // reached.
    EXPECT_EQ(failing.visited.size(), 1u);

    RecordingDelegate passing(nullptr, [](int) { return true; });
    EXPECT_TRUE(collection.traverseAll(&passing, true));
    // Two items and one removed entry.
    EXPECT_EQ(passing.visited.size(), 3u);

    RecordingDelegate withoutRemoved(nullptr, [](int) { return true; });
    EXPECT_TRUE(collection.traverseAll(&withoutRemoved, false));
    EXPECT_EQ(withoutRemoved.visited.size(), 2u);
}

TEST_F(EntityCollectionTest, GetAtOutsideTheItemsGivesMinusOneAndNull)
{
    EntityCollection<IWall> collection;
    int key = 99;
    EXPECT_EQ(collection.getAt(0, &key), nullptr);
    EXPECT_EQ(key, -1);
    addAll(collection, {3, 8});
    // The first argument is a position, not a key: position 1 of keys 3 and 8 gives 8. The key can
    // be received through a reference, as here, or through a pointer.
    EXPECT_NE(collection.getAt(1, key), nullptr);
    EXPECT_EQ(key, 8);
    EXPECT_EQ(collection.getAt(2, &key), nullptr);
    EXPECT_EQ(key, -1);
    EXPECT_EQ(collection.getAt(-1, &key), nullptr);
}

TEST_F(EntityCollectionTest, CloneFromKeepsKeysAndNextFreeKeyButNotRemovedEntries)
{
    EntityCollection<IWall> source;
    source.add(new TrackedWall(40), 2);
    source.add(new TrackedWall(41), 6);
    source.add(new TrackedWall(42), 7);
    // Leaves items 2 and 6 while next free remains 8, so the copy can't derive it from its own
    // highest key.
    source.remove(7);

    for (bool keepIds : {false, true})
    {
        // Set again in each round, because the newcomer added and removed at the end of the loop
        // shifts the current key.
        source.setCurrentId(2);
        EntityCollection<IWall> copy;
        // An item already in the copy must be gone after cloneFrom; otherwise the count would be
        // 3.
        addAll(copy, {-1});
        copy.cloneFrom(source, keepIds);
        ASSERT_EQ(copy.getCount(), 2);
        EXPECT_EQ(copy.getRemovedCount(), 0);
        EXPECT_EQ(copy.getCurrentKey(), 2);
        EXPECT_NE(copy.getById(6), source.getById(6));
        EXPECT_EQ(copy.getById(6)->getCollectionKey(), 6);
        // Without keepIds the copied wall counts as not stored yet, with database id 0.
        EXPECT_EQ(copy.getById(6)->getDatabaseId(), keepIds ? 41 : 0);
        // In the first round both sides must hand out 8; a copy counting up from its highest item
        // would give 7.
        const int sourceKey = source.add(new TrackedWall, -1);
        EXPECT_EQ(copy.add(new TrackedWall, -1), sourceKey);
        IWall* newcomer = source.getById(sourceKey);
        source.remove(sourceKey); // unstored: handed back to us
        delete newcomer;
    }
}

TEST_F(EntityCollectionTest, LoadedEntitiesArriveUnderNextFreeKeys)
{
    EntityCollection<IWall> collection;
    // The sink interface takes no key, so loaded entities are numbered in order of arrival,
    // starting at 0 here.
    IEntitySink<IWall>& sink = collection;
    EXPECT_EQ(sink.appendLoaded(new TrackedWall(1)), 0);
    EXPECT_EQ(sink.appendLoaded(new TrackedWall(2)), 1);
    EXPECT_EQ(collection.getById(1)->getDatabaseId(), 2);
}

// Re-adding a removed stored child without forgetRemoved left it in both maps, and clear deleted it twice.
TEST_F(EntityCollectionTest, ReAddingAChildLeavesItsOldEntry)
{
    EntityCollection<IWall> collection;
    auto* stored = new TrackedWall(15);
    collection.add(stored, 2);
    collection.remove(2);
    collection.add(stored, 2);
    // The second add must take the wall out of the removed map, so that one map alone owns it.
    EXPECT_FALSE(collection.isRemoved(2));
    EXPECT_EQ(collection.getById(2), stored);

    collection.add(stored, 6); // moved to another key
    // The old entry goes without deleting the wall, since the same object now sits under 6.
    EXPECT_EQ(collection.getById(2), nullptr);
    EXPECT_EQ(collection.getCount(), 1);
    collection.clear();
    // A wall held twice would be deleted twice and bring the count to -1.
    EXPECT_EQ(TrackedWall::alive, 0);
}
