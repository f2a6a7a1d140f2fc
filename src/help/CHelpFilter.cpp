/*
 * Offers events of a visible watched widget to the shared help handler and stops those it takes
 * from going further.
 */
#include "help/CHelpFilter.h"

#include "help/HelpViewer.h"

#include <QWidget>

CHelpFilter::CHelpFilter(const QString& helpPage, QObject* parent) : QObject(parent), m_helpPage(helpPage) {}

bool CHelpFilter::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget && widget->isVisible() && handleHelpEvent(event, m_helpPage);
}
