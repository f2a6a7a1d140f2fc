// A lower library calls a higher one through hooks that the higher one installs at start-up. A hook
// used before its owner has installed it says so in the program log, once per hook and run, and the
// caller goes on without it.
#pragma once

namespace platform
{
// Logs "Warning: <hook> is not installed: <consequence>." at the hook's first uninstalled use.
void reportMissingHook(const char* hook, const char* consequence);
// Whether the hook has been reported in this run.
bool isMissingHookReported(const char* hook);
// Forgets what was reported, so that a test sees a first use again.
void forgetMissingHookReports();
} // namespace platform
