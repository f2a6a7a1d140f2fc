// The design panel's view layout calls.
#include "renderwindow/designpanel/DesignViews.h"

#include "renderwindow/views/OgreViewLayout.h"

#include <QTimer>

void DesignViews::requestRepaint(bool immediate)
{
    // While a project loads the layout's throttle decides at once: the first request draws the
    // emptied scene, so that the views let go of the old project's meshes before the new ones are made.
    const int state = m_layout->repaintState();
    if (state == OgreViewLayout::ThrottleRequested || state == OgreViewLayout::Throttling)
    {
        m_layout->requestRepaint(immediate);
        return;
    }
    m_immediate = m_immediate || immediate;
    if (m_pending)
        return;
    m_pending = true;
    // The layout is the panel's child: it outlives every call made here.
    QTimer::singleShot(0, m_layout, [this] { drawPendingFrame(); });
}

bool DesignViews::drawPendingFrame()
{
    if (!m_pending)
        return false;
    m_pending = false;
    const bool immediate = m_immediate;
    m_immediate = false;
    m_layout->requestRepaint(immediate);
    return true;
}

void DesignViews::setRenderingSuspended(bool on)
{
    m_layout->setRenderingSuspended(on);
}

void DesignViews::setRootObject(Object* object)
{
    m_layout->setRootObject(object);
}

void DesignViews::focusObject(Object* object)
{
    m_layout->focusObject(object);
}

void DesignViews::focusBoard(Object* board)
{
    m_layout->focusBoard(board);
}

void DesignViews::releaseObject(Object* object)
{
    m_layout->releaseObject(object);
}

void DesignViews::reapplyExplosion()
{
    m_layout->reapplyExplosion();
}
