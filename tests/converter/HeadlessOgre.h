// The engine without any display, as the converter runs it: one Root for the whole test program.
#pragma once

namespace convertertest
{
// Creates the engine on first use; later calls return at once.
void ensureHeadlessOgre();
} // namespace convertertest
