/*
 * Runs one render on its own thread, with a progress reporter that lives exactly as long as run.
 */
#include "Worker.h"

#include "QtOutput.h"
#include "QtProgress.h"
#include "yafrayInterface_t.h"

Worker::Worker(yafaray::yafrayInterface_t* renderer, QObject* eventTarget, QtOutput* output)
    : renderer(renderer), output(output), eventTarget(eventTarget)
{
}

void Worker::run()
{
    QtProgress progress(eventTarget, 80);
    renderer->render(*output, &progress);
}
