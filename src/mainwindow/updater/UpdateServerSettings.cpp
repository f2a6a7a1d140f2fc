#include "mainwindow/updater/UpdateServerSettings.h"

#include <QSettings>
#include <QUrl>

UpdateServerSettings UpdateServerSettings::read()
{
    const QSettings store(QStringLiteral("Tarnwick Inc."), QStringLiteral("Tarnwick 3D Pro"));
    auto text = [&store](const char* key, const QString& fallback)
    { return store.value(QLatin1String("AutoUpdate/") + QLatin1String(key), fallback).toString(); };
    UpdateServerSettings settings;
    settings.scheme = text("scheme", QStringLiteral("ftp"));
    settings.host = text("host", QStringLiteral("updates.tarnwick.com"));
    settings.port = text("port", QStringLiteral("21")).toInt();
    settings.folder = text("folder", QStringLiteral("/autoupdates/V3"));
    settings.userName =
        QUrl::fromPercentEncoding(text("userName", QStringLiteral("twcrashreports")).toUtf8());
    settings.password = text("password", QString());
    // The counter's token travels in the query, so the counter is reached over TLS.
    settings.counterUrl = text("counterUrl", QStringLiteral("https://www.tarnwick.com/tallyhub/counter.php"));
    settings.counterToken = text("counterToken", QString());
    settings.connectTimeoutSeconds = text("connectTimeout", QStringLiteral("20")).toLong();
    settings.stallTimeoutSeconds = text("stallTimeout", QStringLiteral("30")).toLong();
    return settings;
}
