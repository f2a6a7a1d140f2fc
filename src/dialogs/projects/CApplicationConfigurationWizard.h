// The "Application Set-Up Wizard": the company information page and a closing page.
#pragma once

#include "help/CHelpWizard.h"

class CApplicationConfigurator;

class CApplicationConfigurationWizard : public CHelpWizard
{
  public:
    CApplicationConfigurationWizard(bool isShowAtStartupCheckboxVisible, QWidget* parent = nullptr);

    CApplicationConfigurator* companyPage() const { return m_configurator; }

    // Finish stores what was typed on the company page; a failed store keeps the wizard open.
    void accept() override;

  private:
    CApplicationConfigurator* m_configurator;
};
