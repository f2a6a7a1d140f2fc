// The modal window of the hole set-up form: carries the help page, accepts on the form's ok() and
// rejects on its cancel(); however it closes without accepting, the form's provisional changes are
// rolled back first.
#pragma once

#include "help/CHelpDialog.h"

class HoleSetupForm;

class HoleSetupDialog : public CHelpDialog
{
    Q_OBJECT

  public:
    explicit HoleSetupDialog(QWidget* parent = nullptr);

    void setForm(HoleSetupForm* form);
    HoleSetupForm* form() const { return m_form; }

    void reject() override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    HoleSetupForm* m_form = nullptr;
};
