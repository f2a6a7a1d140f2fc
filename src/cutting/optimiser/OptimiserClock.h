// The clock by which the optimiser keeps its deadlines and budgets: the steady clock, or while a
// WorkClock stands one that moves on by a fixed step at every reading and not otherwise. Under a
// WorkClock a deadline comes after the same work on every machine, however fast or loaded.
#pragma once

#include <chrono>

namespace cutting
{
struct OptimiserClock
{
    using duration = std::chrono::steady_clock::duration;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::steady_clock::time_point;
    static constexpr bool is_steady = true;

    static time_point now();

    // For tests: from its making to its end the optimiser's clock starts at the steady clock's present
    // time and moves on by `step` at every reading, from every thread. One at a time.
    class WorkClock
    {
      public:
        explicit WorkClock(duration step);
        ~WorkClock();
        WorkClock(const WorkClock&) = delete;
        WorkClock& operator=(const WorkClock&) = delete;

        // How often the clock was read since the WorkClock was made.
        long long readings() const;
    };
};
} // namespace cutting
