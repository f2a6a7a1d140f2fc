// The editor of the view-side number boxes: the same select-all-on-first-click line edit as the
// panels' boxes use.
#pragma once

#include "forms/FractionLineEdit.h"

namespace Widgets
{
using FractionLineEdit = ::FractionLineEdit;
} // namespace Widgets
