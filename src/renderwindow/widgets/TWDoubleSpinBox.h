// The plain double spin box of the view-side widget set: the same box as the panels' one, whose
// editor selects all on the first click.
#pragma once

#include "lengthinputs/TWDoubleSpinBox.h"
#include "renderwindow/widgets/FractionLineEdit.h"

namespace Widgets
{
using TWDoubleSpinBox = ::TWDoubleSpinBox;
} // namespace Widgets
