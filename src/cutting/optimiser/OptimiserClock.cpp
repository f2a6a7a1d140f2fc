#include "cutting/optimiser/OptimiserClock.h"

#include <atomic>

namespace cutting
{
namespace
{
std::atomic<bool> g_stepped{false};
std::atomic<long long> g_readings{0};
OptimiserClock::time_point g_start;
OptimiserClock::duration g_step{0};
} // namespace

OptimiserClock::time_point OptimiserClock::now()
{
    if (!g_stepped.load(std::memory_order_acquire))
        return std::chrono::steady_clock::now();
    return g_start + g_step * (g_readings.fetch_add(1, std::memory_order_relaxed) + 1);
}

OptimiserClock::WorkClock::WorkClock(duration step)
{
    g_start = std::chrono::steady_clock::now();
    g_step = step;
    g_readings = 0;
    g_stepped.store(true, std::memory_order_release);
}

OptimiserClock::WorkClock::~WorkClock()
{
    g_stepped.store(false, std::memory_order_release);
}

long long OptimiserClock::WorkClock::readings() const
{
    return g_readings.load(std::memory_order_relaxed);
}
} // namespace cutting
