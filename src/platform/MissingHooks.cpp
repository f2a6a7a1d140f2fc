#include "platform/MissingHooks.h"

#include <QDebug>
#include <QMutex>
#include <QSet>
#include <QString>

namespace
{
QMutex g_mutex;

QSet<QString>& reported()
{
    static QSet<QString> hooks;
    return hooks;
}
} // namespace

namespace platform
{
void reportMissingHook(const char* hook, const char* consequence)
{
    const QString name = QString::fromUtf8(hook);
    {
        QMutexLocker lock(&g_mutex);
        if (reported().contains(name))
            return;
        reported().insert(name);
    }
    qWarning().noquote()
        << QStringLiteral("%1 is not installed: %2.").arg(name, QString::fromUtf8(consequence));
}

bool isMissingHookReported(const char* hook)
{
    QMutexLocker lock(&g_mutex);
    return reported().contains(QString::fromUtf8(hook));
}

void forgetMissingHookReports()
{
    QMutexLocker lock(&g_mutex);
    reported().clear();
}
} // namespace platform
