// The value swap of the update commands: the item's current value is read, the command's value is
// written into the item and the value read is kept in the command, so that undo is the same swap.
// A changed flag collects whether a compared value differed.
#pragma once

#include <utility>

// Every component differs by less than 0.001.
inline bool vectorsNearlyEqual(const double* a, const double* b)
{
    for (int i = 0; i < 3; ++i)
    {
        const double difference = a[i] - b[i];
        if (!(difference < 0.001 && difference > -0.001))
            return false;
    }
    return true;
}

class ValueSwap
{
  public:
    // A value compared for equality (doubles exactly).
    template <class T, class Write> void compared(const T& current, T& held, Write write)
    {
        if (!(current == held))
            m_changed = true;
        swapOnly(current, held, write);
    }
    // A value written and kept without comparison.
    template <class T, class Write> void swapOnly(const T& current, T& held, Write write)
    {
        T previous = current;
        write(held);
        held = std::move(previous);
    }
    // A 3-vector compared with vectorsNearlyEqual.
    template <class Write> void vector(const double* current, double* held, Write write)
    {
        double previous[3] = {current[0], current[1], current[2]};
        if (!vectorsNearlyEqual(previous, held))
            m_changed = true;
        write(static_cast<const double*>(held));
        for (int i = 0; i < 3; ++i)
            held[i] = previous[i];
    }
    void markChanged(bool changed) { m_changed = m_changed || changed; }
    bool isChanged() const { return m_changed; }

  private:
    bool m_changed = false;
};
