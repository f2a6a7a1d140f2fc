// The project manager window.
#include "CConfigurationWizard.h"

#include "CCustomerInfoDialog.h"

#include "WizardBanner.h"

#include <QIcon>

CConfigurationWizard::CConfigurationWizard(QWidget* parent, int lastProjectId)
    : CHelpWizard(QStringLiteral("projectwizard.html"), parent)
{
    setWizardStyle(QWizard::ModernStyle);
    setOption(QWizard::NoBackButtonOnLastPage);
    m_page = new CCustomerInfoDialog(this, lastProjectId);
    addPage(m_page);
    setWindowTitle(tr("Project Set-Up Wizard"));
    setWindowIcon(QIcon(QStringLiteral(":/TW_V21/Resources/AppIcon.PNG")));
    setButtonText(QWizard::FinishButton, tr("Load selected project"));
    fitBannersToPages(*this);
    // Room for the projects table with its 100-pixel previews.
    resize(900, 680);
}

int CConfigurationWizard::getSelectedProjectId() const
{
    return m_page->getSelectedProjectId();
}

bool CConfigurationWizard::restoreBackup()
{
    return m_page->onRestoreBackupClick();
}
