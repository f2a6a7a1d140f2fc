// Takes the URLs the program asks the desktop to open, in place of the desktop.
#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace programtest
{
class UrlSink : public QObject
{
    Q_OBJECT
  public slots:
    void open(const QUrl& url) { opened << url; }

  public:
    QList<QUrl> opened;
};
} // namespace programtest
