// The working-time counter of the open project: one second per timer tick while it runs, announced
// as "days hh:mm:ss", handed to the model when the project is saved.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

class QTimer;

class TimeManager : public QObject
{
    Q_OBJECT

  public:
    // The one tracker, created on first use and destroyed at process exit.
    static TimeManager& instance();

    // Takes a project's stored time (an invalid value counts as zero) and starts counting.
    void setElapsed(const QDateTime& elapsed);
    // The counted time as the project stores it: the epoch plus the elapsed duration.
    QDateTime getElapsed() const;
    void start();
    void stop();
    bool isRunning() const { return m_running; }
    // Stops and shows zero; the counted value stays until the next setElapsed.
    void reset();

    // "%1 %2": whole days since the epoch's date and the time of day as hh:mm:ss.
    static QString formatElapsed(const QDateTime& elapsed);
    static QString zeroElapsedText();
    static QDateTime validOrEpoch(const QDateTime& value);

  signals:
    void updateProjectTime(QString sTime);

  public slots:
    void startstopTimer();
    void updateTimer();

  private:
    TimeManager();
    ~TimeManager() override;

    // Seconds counted since the epoch; the date-time form is derived from it, so a daylight-saving
    // change of the local clock never shifts the shown time of day.
    static qint64 toSeconds(const QDateTime& value);
    static QDateTime fromSeconds(qint64 seconds);

    QTimer* m_timer;
    bool m_running = false;
    qint64 m_seconds = 0;
};

// Forwards to TimeManager::instance.
TimeManager& getTimeManager();
