// The project time tracker.
#include "appcore/TimeManager.h"

#include "appcore/StaticData.h"

#include <QTimer>

namespace
{
constexpr qint64 kSecondsPerDay = 24 * 60 * 60;
}

TimeManager& TimeManager::instance()
{
    static TimeManager tracker;
    return tracker;
}

TimeManager& getTimeManager()
{
    return TimeManager::instance();
}

TimeManager::TimeManager() : m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &TimeManager::updateTimer);
}

TimeManager::~TimeManager() = default;

// Counts whole days and the time of day separately and drops the milliseconds: 2000-01-02
// 01:00:05.900 gives 1 * 86400 + 3605 = 90005.
qint64 TimeManager::toSeconds(const QDateTime& value)
{
    const QDateTime valid = validOrEpoch(value);
    const qint64 days = statics::timeEpoch().date().daysTo(valid.date());
    return days * kSecondsPerDay + valid.time().msecsSinceStartOfDay() / 1000;
}

// Reverses toSeconds: 90005 / 86400 gives one day after the epoch's date, and the remainder 3605
// gives 01:00:05.
QDateTime TimeManager::fromSeconds(qint64 seconds)
{
    const QDate date = statics::timeEpoch().date().addDays(seconds / kSecondsPerDay);
    const QTime time = QTime(0, 0).addSecs(static_cast<int>(seconds % kSecondsPerDay));
    return QDateTime(date, time, Qt::LocalTime);
}

void TimeManager::setElapsed(const QDateTime& elapsed)
{
    m_seconds = toSeconds(elapsed);
    // A timer that already runs keeps its current interval, and the new count goes up at its next
    // tick.
    start();
}

QDateTime TimeManager::getElapsed() const
{
    return fromSeconds(m_seconds);
}

void TimeManager::start()
{
    // Starting a running QTimer again would restart its interval and lose the part of a second
    // already passed.
    if (m_running)
        return;
    m_running = true;
    m_timer->start(1000);
}

void TimeManager::stop()
{
    if (!m_running)
        return;
    m_running = false;
    m_timer->stop();
}

void TimeManager::reset()
{
    // Stopping comes first so that no later tick replaces the zero being announced.
    stop();
    emit updateProjectTime(zeroElapsedText());
}

void TimeManager::startstopTimer()
{
    if (m_running)
        stop();
    else
        start();
}

void TimeManager::updateTimer()
{
    // The count follows ticks, not the clock, so time spent stopped adds nothing.
    ++m_seconds;
    emit updateProjectTime(formatElapsed(fromSeconds(m_seconds)));
}

QString TimeManager::formatElapsed(const QDateTime& elapsed)
{
    const QDateTime valid = validOrEpoch(elapsed);
    // The days come from the dates alone, so a count of 90005 seconds reads "1 01:00:05".
    const qint64 days = statics::timeEpoch().date().daysTo(valid.date());
    return QStringLiteral("%1 %2").arg(days).arg(valid.time().toString(QStringLiteral("hh:mm:ss")));
}

QString TimeManager::zeroElapsedText()
{
    return formatElapsed(statics::timeEpoch());
}

QDateTime TimeManager::validOrEpoch(const QDateTime& value)
{
    return value.isValid() ? value : statics::timeEpoch();
}
