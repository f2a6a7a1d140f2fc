#include "help/CHelpDialog.h"

#include "help/HelpViewer.h"

CHelpDialog::CHelpDialog(const QString& helpPage, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_helpPage(helpPage)
{
    // Qt 6 leaves the What's-This button off dialogs unless asked.
    setWindowFlag(Qt::WindowContextHelpButtonHint, true);
}

bool CHelpDialog::event(QEvent* event)
{
    if (isVisible() && handleHelpEvent(event, m_helpPage))
        return true;
    return QDialog::event(event);
}
