// The box in which the user picks the second assembly of a merge from the project's other assemblies.
#pragma once

#include <QStringList>

class QWidget;

class AssemblyPickDialog
{
  public:
    // The index of the chosen name, or -1 when the box is cancelled or the list is empty.
    static int pick(QWidget* parent, const QStringList& names);
};
