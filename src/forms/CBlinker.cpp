#include "forms/CBlinker.h"

CBlinker::CBlinker()
{
    m_timer.setSingleShot(false);
    connect(&m_timer, &QTimer::timeout, this, &CBlinker::onBlinkingTimer);
}

void CBlinker::start()
{
    m_timer.start(m_nInterval);
}

void CBlinker::stop()
{
    m_timer.stop();
    m_bOn = false;
    emitState(false);
}

void CBlinker::setInterval(int milliseconds)
{
    m_nInterval = milliseconds;
    m_timer.setInterval(milliseconds);
}

void CBlinker::onBlinkingTimer()
{
    emitState(m_bOn);
    m_bOn = !m_bOn;
}

void CBlinker::emitState(bool on)
{
    emit stateChanged(on);
    emit stateChanged(on ? &m_onColor : &m_offColor);
}
