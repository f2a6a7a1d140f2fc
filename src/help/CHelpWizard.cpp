/*
 * While the wizard is visible, offers each event to the help handler first and passes those it
 * declines to QWizard.
 */
#include "help/CHelpWizard.h"

#include "help/HelpViewer.h"

CHelpWizard::CHelpWizard(const QString& helpPage, QWidget* parent, Qt::WindowFlags flags)
    : QWizard(parent, flags), m_helpPage(helpPage)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, true);
}

bool CHelpWizard::event(QEvent* event)
{
    if (isVisible() && handleHelpEvent(event, m_helpPage))
        return true;
    return QWizard::event(event);
}
