// The widget side of long steps: the wait cursor at once and, past a second, a progress window,
// both drawn without running the event loop inside the step.
#pragma once

namespace platform
{
void installWidgetBusyPresenter();
} // namespace platform
