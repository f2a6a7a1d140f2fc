// The design panel's view layout calls.
#include "renderwindow/designpanel/DesignViews.h"

#include "renderwindow/views/OgreViewLayout.h"

void DesignViews::requestRepaint(bool immediate)
{
    m_layout->requestRepaint(immediate);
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
