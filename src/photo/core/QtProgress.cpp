#include "QtProgress.h"

#include "ProgressUpdateEvent.h"

#include <QCoreApplication>

QtProgress::QtProgress(QObject* target, int width) : ConsoleProgressBar_t(width), target(target) {}

void QtProgress::init(int total)
{
    doneSteps = 0;
    totalSteps = total;
    if (target)
        QCoreApplication::postEvent(target, new ProgressUpdateEvent(0, 0, total));
    ConsoleProgressBar_t::init(total);
}

void QtProgress::update(int steps)
{
    doneSteps += steps;
    if (target)
        QCoreApplication::postEvent(target, new ProgressUpdateEvent(doneSteps, -1, -1));
    ConsoleProgressBar_t::update(steps);
}

void QtProgress::done()
{
    doneSteps = totalSteps;
    if (target)
        QCoreApplication::postEvent(target, new ProgressUpdateEvent(doneSteps, -1, -1));
    ConsoleProgressBar_t::done();
}
