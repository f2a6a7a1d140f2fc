// The property panel of the current door of the current assembly.
#pragma once

#include "forms/AssemblyChildForm.h"

class DoorForm : public AssemblyChildForm
{
    Q_OBJECT

  public:
    explicit DoorForm(QWidget* parent = nullptr);
};
