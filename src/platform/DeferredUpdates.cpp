// Deferred updates of a run of announcements.
#include "platform/DeferredUpdates.h"

#include <utility>
#include <vector>

namespace platform
{
namespace
{
struct Queued
{
    const void* key;
    std::function<void()> work;
};

int g_depth = 0;
std::vector<Queued>& queue()
{
    static std::vector<Queued> queued;
    return queued;
}
} // namespace

DeferredUpdates::DeferredUpdates()
{
    ++g_depth;
}

DeferredUpdates::~DeferredUpdates()
{
    if (g_depth > 1)
    {
        --g_depth;
        return;
    }
    // Work done here may queue more (a rebuild that asks for a repaint): it still belongs to this
    // scope, which closes once nothing is left.
    while (!queue().empty())
    {
        std::vector<Queued> taken;
        taken.swap(queue());
        for (Queued& entry : taken)
            if (entry.work)
                entry.work();
    }
    g_depth = 0;
}

void DeferredUpdates::run(const void* key, std::function<void()> work)
{
    if (g_depth == 0)
    {
        if (work)
            work();
        return;
    }
    for (Queued& entry : queue())
        if (entry.key == key)
        {
            entry.work = std::move(work);
            return;
        }
    queue().push_back({key, std::move(work)});
}

void DeferredUpdates::forget(const void* key)
{
    for (Queued& entry : queue())
        if (entry.key == key)
            entry.work = nullptr;
}

bool DeferredUpdates::isActive()
{
    return g_depth > 0;
}
} // namespace platform
