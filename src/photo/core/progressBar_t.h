// How a render reports its progress in steps, and the console bar that prints it.
#pragma once

#include <mutex>

namespace yafaray
{
class progressBar_t
{
  public:
    virtual ~progressBar_t() = default;
    virtual void init(int totalSteps) = 0;
    virtual void update(int steps) = 0;
    virtual void done() = 0;
};

// Prints a bar of the given width to standard error whenever the shown percentage changes.
class ConsoleProgressBar_t : public progressBar_t
{
  public:
    explicit ConsoleProgressBar_t(int width = 80) : m_width(width) {}
    void init(int totalSteps) override;
    void update(int steps) override;
    void done() override;

  private:
    void print();

    int m_width;
    int m_total = 0;
    int m_done = 0;
    int m_lastPercent = -1;
};
} // namespace yafaray
