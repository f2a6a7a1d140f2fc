// A minimum size that a widget's layout may raise.
#pragma once

class QWidget;

namespace Ui
{
// Gives the widget a minimum size that its layout raises while it needs more room: a plain explicit
// minimum overrides the layout's own, and a parent (a scroll area, a dock) may then squeeze the
// controls below their minimum size hints.
void setLayoutMinimumSize(QWidget* widget, int width, int height);
} // namespace Ui
