// Makes a panel's input blink after a failed apply: alternates an off state (black) and an on state
// (red), one change per interval.
#pragma once

#include <QColor>
#include <QObject>
#include <QTimer>

class CBlinker : public QObject
{
    Q_OBJECT

  public:
    CBlinker();

    // Starts or restarts the timer with the stored interval; the state is kept.
    void start();
    // Stops the timer and emits the off state once, also when it was not running.
    void stop();
    void setInterval(int milliseconds);
    int interval() const { return m_nInterval; }
    bool isActive() const { return m_timer.isActive(); }

  signals:
    // Points at the blinker's own colour, valid as long as the blinker lives.
    void stateChanged(QColor* p_pColor);
    void stateChanged(bool l_bOn);

  public slots:
    void onBlinkingTimer();

  private:
    void emitState(bool on);

    QTimer m_timer;
    int m_nInterval = 1000;
    bool m_bOn = false;
    QColor m_offColor{0, 0, 0, 255};
    QColor m_onColor{255, 0, 0, 255};
};
