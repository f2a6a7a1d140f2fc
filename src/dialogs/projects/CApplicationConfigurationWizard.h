// The "Application Set-Up Wizard": the company information page and a closing page.
#pragma once

#include "mainwindow/help/CHelpWizard.h"

class CApplicationConfigurator;

class CApplicationConfigurationWizard : public CHelpWizard
{
  public:
    CApplicationConfigurationWizard(bool isShowAtStartupCheckboxVisible, QWidget* parent = nullptr);

    CApplicationConfigurator* companyPage() const { return m_configurator; }

  private:
    CApplicationConfigurator* m_configurator;
};
