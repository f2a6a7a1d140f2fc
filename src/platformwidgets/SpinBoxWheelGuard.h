// Spin boxes take the mouse wheel only while they have the keyboard focus: a wheel turned over an
// unfocused spin box scrolls what holds it (a panel, a table, a dialog) and leaves its value alone.
#pragma once

namespace platform
{
// Installs the guard on the application once; later calls do nothing.
void installSpinBoxWheelGuard();
bool isSpinBoxWheelGuardInstalled();
} // namespace platform
