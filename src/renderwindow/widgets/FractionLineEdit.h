// The editor of the view-side number boxes: the same select-all-on-first-click line edit as the
// panels' boxes use.
#pragma once

#include "lengthinputs/FractionLineEdit.h"

namespace Widgets
{
using FractionLineEdit = ::FractionLineEdit;
} // namespace Widgets
