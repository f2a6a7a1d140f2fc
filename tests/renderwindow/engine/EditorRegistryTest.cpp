// Reference counts of the shared in-view editors.
#include "renderwindow/engine/EditorRegistry.h"

#include <gtest/gtest.h>

namespace
{
// Counts living fake editors to show when EditorRegistry makes and disposes of them. The registry
// maps a scene object to one shared editor, calling the maker hook on the first acquire and the
// disposer hook on the last release or when the registry itself is destroyed.
struct FakeEditor
{
    explicit FakeEditor(int* alive_) : alive(alive_) { ++*alive; }
    ~FakeEditor() { --*alive; }
    int* alive;
};

// Fresh hooks for each test, empty until install is called, so no maker carries over.
struct FakeHooks
{
    EditorRegistry<FakeEditor>::MakerHook maker{"The fake editor maker", "no fake editor opens"};
    EditorRegistry<FakeEditor>::DisposerHook disposer{"The fake editor disposer", "fake editors stay"};
};
} // namespace

TEST(EditorRegistryTest, EditorLivesUntilItsLastRelease)
{
    int alive = 0;
    FakeHooks hooks;
    EditorRegistry<FakeEditor> registry(hooks.maker, hooks.disposer);
    // Serves purely as a key; the fake maker ignores its argument, so the address is never read.
    auto* board = reinterpret_cast<ISceneObject*>(0x10);
    // This failed acquire must not count: below, two acquires are balanced by exactly two
    // releases.
    EXPECT_EQ(registry.acquire(board), nullptr) << "no editor library has installed a maker";

    hooks.maker.install([&](ISceneObject*) { return new FakeEditor(&alive); });
    hooks.disposer.install([](FakeEditor* e) { delete e; });
    FakeEditor* first = registry.acquire(board);
    EXPECT_EQ(registry.acquire(board), first);
    EXPECT_EQ(alive, 1);
    registry.release(board);
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(registry.find(board), first);
    registry.release(board);
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(registry.find(board), nullptr);
    registry.release(board); // unknown objects are ignored
    EXPECT_EQ(alive, 0);
}

TEST(EditorRegistryTest, ClearDeletesEveryEditorStillHeld)
{
    // The counter and the hooks stand outside the block because the registry's destructor still
    // uses them.
    int alive = 0;
    FakeHooks hooks;
    hooks.maker.install([&](ISceneObject*) { return new FakeEditor(&alive); });
    hooks.disposer.install([](FakeEditor* e) { delete e; });
    {
        EditorRegistry<FakeEditor> registry(hooks.maker, hooks.disposer);
        registry.acquire(reinterpret_cast<ISceneObject*>(0x10));
        registry.acquire(reinterpret_cast<ISceneObject*>(0x20));
        EXPECT_EQ(alive, 2);
    }
    EXPECT_EQ(alive, 0);
}
