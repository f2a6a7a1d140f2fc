// The property panel of the current drawer of the current assembly.
#pragma once

#include "forms/AssemblyChildForm.h"

class DrawerForm : public AssemblyChildForm
{
    Q_OBJECT

  public:
    explicit DrawerForm(QWidget* parent = nullptr);
};
