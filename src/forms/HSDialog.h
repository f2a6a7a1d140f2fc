// The holes dialog of the board details panel: the hole table of the current board. Its title-bar
// close only hides it and Escape does nothing, so that it reports finished only on an explicit accept
// or reject.
#pragma once

#include "help/CHelpDialog.h"

class HSDialog : public CHelpDialog
{
    Q_OBJECT

  public:
    explicit HSDialog(QWidget* parent = nullptr);

  protected:
    bool event(QEvent* event) override;
};
