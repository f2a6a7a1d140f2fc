// The updater's transport: FTP and HTTP downloads over libcurl, each on a worker thread, reported
// back on the owner's thread as Qt signals. Every transfer has a connect and a stall timeout.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <atomic>
#include <memory>
#include <vector>

class QFile;
class QThread;

class UpdateTransport : public QObject
{
    Q_OBJECT

  public:
    enum class Failure
    {
        None,
        Unreachable, // no connection or refused login: nothing was transferred
        Missing,     // the server answered, but has no such file
        NoAnswer,    // connected, but the server said nothing within the time-out
        Transfer,    // the download broke or stalled part way
        Aborted
    };

    explicit UpdateTransport(QObject* parent = nullptr);
    // Aborts the running transfers and waits for their threads.
    ~UpdateTransport() override;

    // Login for FTP; an empty user name logs in anonymously. Never written to the log.
    void setCredentials(const QString& userName, const QString& password);
    // Seconds to wait for a connection, and for any byte while connected, before giving up.
    void setTimeouts(long connectSeconds, long stallSeconds);

    // Starts downloading url into target, which must be open for writing and is left alone by the
    // caller until commandFinished reports this transfer. Returns the transfer's id.
    int get(const QUrl& url, QFile* target);
    void abortAll();

    Failure failure(int id) const;
    QString errorString(int id) const;

  signals:
    void dataTransferProgress(qint64 received, qint64 total);
    void commandFinished(int id, bool error);

  private:
    struct Transfer;
    void finish(int id, Failure failure, const QString& error);

    QString m_userName;
    QString m_password;
    long m_connectSeconds = 20;
    long m_stallSeconds = 30;
    int m_nextId = 1;
    std::shared_ptr<std::atomic_bool> m_abort;
    std::vector<QThread*> m_threads;
    struct Result
    {
        int id;
        Failure failure;
        QString error;
    };
    std::vector<Result> m_results;
};
