// Pieces of the panels' hand-built layouts: object names, tab chains and the groups several panels
// carry alike.
#pragma once

#include "lengthinputs/LayoutMinimum.h"

#include <QWidget>

#include <initializer_list>

class QBoxLayout;
class QGridLayout;
class QGroupBox;
class QLabel;

namespace Ui
{
template <class T> T* named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Tab order from each widget to the next, in the order given.
void setTabChain(std::initializer_list<QWidget*> widgets);

// The "Errors" group (groupBoxErrors) with its word-wrapped list (listErrors), added to the layout.
// Returns the group's grid.
QGridLayout* addErrorGroup(QWidget* panel, QBoxLayout* layout, QGroupBox*& group, QLabel*& list);

// The "Material" group (groupBoxMaterial) with its word-wrapped caption (labelMaterial), added to the
// layout.
void addMaterialGroup(QWidget* panel, QBoxLayout* layout, QGroupBox*& group, QLabel*& caption);
} // namespace Ui
