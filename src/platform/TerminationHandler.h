// Turns SIGTERM, SIGINT and SIGHUP into an orderly quit of the Qt event loop, so that a session
// logout or a kill from the shell still runs the normal shut-down.
#pragma once

class QCoreApplication;

namespace platform
{
// Installs the handler once, its notifier a child of app; later calls do nothing.
void installTerminationHandler(QCoreApplication* app);
bool isTerminationHandlerInstalled();
} // namespace platform
