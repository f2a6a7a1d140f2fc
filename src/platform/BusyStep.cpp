// The long-step marker and its installed presenter.
#include "platform/BusyStep.h"

#include <QCoreApplication>
#include <QThread>

namespace platform
{
namespace
{
int g_depth = 0;

bool onGuiThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}
} // namespace

TW_DEFINE_HOOK(busyPresenter, "The busy presenter", "long steps show no wait cursor and no progress window",
               BusyPresenter());

BusyPresenter setBusyPresenter(BusyPresenter next)
{
    Hook<BusyPresenter()>::Function installed;
    if (next.begin || next.tick || next.end)
        installed = [next] { return next; };
    const Hook<BusyPresenter()>::Function previous = busyPresenter().install(std::move(installed));
    return previous ? previous() : BusyPresenter();
}

BusyStep::BusyStep(const QString& text)
{
    if (!onGuiThread())
        return;
    if (g_depth++ == 0)
        if (const BusyPresenter presenter = busyPresenter()(); presenter.begin)
            presenter.begin(text);
}

BusyStep::~BusyStep()
{
    if (!onGuiThread() || g_depth == 0)
        return;
    if (--g_depth == 0)
        if (const BusyPresenter presenter = busyPresenter()(); presenter.end)
            presenter.end();
}

void busyTick()
{
    if (g_depth == 0 || !onGuiThread())
        return;
    if (const BusyPresenter presenter = busyPresenter()(); presenter.tick)
        presenter.tick();
}

bool isBusy()
{
    return g_depth > 0;
}
} // namespace platform
