// Work that a run of announcements would otherwise repeat after each one (a repaint of the views, a
// board's meshes): inside a scope it is queued once per key and done when the outermost scope
// closes, in the order first queued; outside any scope it is done at once. GUI thread only.
#pragma once

#include <functional>

namespace platform
{
class DeferredUpdates
{
  public:
    DeferredUpdates();
    // The outermost scope does the queued work.
    ~DeferredUpdates();
    DeferredUpdates(const DeferredUpdates&) = delete;
    DeferredUpdates& operator=(const DeferredUpdates&) = delete;

    // Does the work now outside a scope; inside one, queues it under the key, replacing the work
    // queued under that key before (the key keeps its place in the order).
    static void run(const void* key, std::function<void()> work);
    // Drops the work queued under the key (its owner is going away).
    static void forget(const void* key);
    static bool isActive();
};
} // namespace platform
