// Long steps on the GUI thread (opening, saving, optimising, filling a report): the busy cursor while
// one runs and, once it has run for a second, a progress window that the step keeps current by
// ticking. The widget side installs the presenter; without one nothing is shown.
#pragma once

#include "platform/Hook.h"

#include <QString>

#include <functional>

namespace platform
{
struct BusyPresenter
{
    std::function<void(const QString& text)> begin;
    std::function<void()> tick;
    std::function<void()> end;
};

// The presenter seam; the composition root installs the widget side.
Hook<BusyPresenter()>& busyPresenter();
// Installs a presenter and returns the previous one; an empty one uninstalls.
BusyPresenter setBusyPresenter(BusyPresenter presenter);

// Marks a long step for its lifetime. Steps may nest; the outermost one is shown.
class BusyStep
{
  public:
    explicit BusyStep(const QString& text);
    ~BusyStep();
    BusyStep(const BusyStep&) = delete;
    BusyStep& operator=(const BusyStep&) = delete;
};

// Called from inside long loops on the GUI thread; does nothing outside a step.
void busyTick();
// True while a step runs.
bool isBusy();
} // namespace platform
