// The project manager: a one-page wizard whose Finish ("Load selected project") hands the selected
// project's database id to the caller.
#pragma once

#include "help/CHelpWizard.h"

class CCustomerInfoDialog;

class CConfigurationWizard : public CHelpWizard
{
  public:
    // lastProjectId: the project the program loaded last, -1 before the first load.
    CConfigurationWizard(QWidget* parent, int lastProjectId);

    int getSelectedProjectId() const;
    // Runs the page's restore of a backup (before the wizard is shown).
    // The page's restore; false when the open project's save question was cancelled.
    bool restoreBackup();
    CCustomerInfoDialog* page() const { return m_page; }

  private:
    CCustomerInfoDialog* m_page;
};
