#include "mainwindow/updater/UpdateTransport.h"

#include <QFile>
#include <QMetaObject>
#include <QPointer>
#include <QThread>

#include <curl/curl.h>

namespace
{
struct CurlGlobal
{
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

struct TransferState
{
    QFile* target = nullptr;
    std::shared_ptr<std::atomic_bool> abort;
    QPointer<UpdateTransport> owner;
    qint64 lastReported = -1;
    qint64 lastTotal = -1;
    bool writeFailed = false;
};

size_t writeData(char* data, size_t size, size_t count, void* user)
{
    auto* state = static_cast<TransferState*>(user);
    const qint64 bytes = qint64(size * count);
    if (state->target->write(data, bytes) != bytes)
    {
        state->writeFailed = true;
        return 0;
    }
    return size_t(bytes);
}

int reportProgress(void* user, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t)
{
    auto* state = static_cast<TransferState*>(user);
    if (state->abort->load())
        return 1;
    if (received != state->lastReported || total != state->lastTotal)
    {
        state->lastReported = received;
        state->lastTotal = total;
        const qint64 r = received;
        const qint64 t = total;
        QMetaObject::invokeMethod(
            state->owner,
            [owner = state->owner, r, t]
            {
                if (owner)
                    emit owner->dataTransferProgress(r, t);
            },
            Qt::QueuedConnection);
    }
    return 0;
}

UpdateTransport::Failure classify(CURLcode code, long responseCode, qint64 received)
{
    switch (code)
    {
    case CURLE_OK:
        return UpdateTransport::Failure::None;
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_FTP_COULDNT_RETR_FILE:
        return UpdateTransport::Failure::Missing;
    case CURLE_HTTP_RETURNED_ERROR:
        return responseCode == 404 || responseCode == 410 ? UpdateTransport::Failure::Missing
                                                          : UpdateTransport::Failure::Transfer;
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_GOT_NOTHING:
    case CURLE_FTP_ACCEPT_TIMEOUT:
        // A stall after the first bytes is a download cut off; before them, a server that is silent.
        return received > 0 ? UpdateTransport::Failure::Transfer : UpdateTransport::Failure::NoAnswer;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    case CURLE_LOGIN_DENIED:
    case CURLE_FTP_ACCESS_DENIED:
        return UpdateTransport::Failure::Unreachable;
    case CURLE_ABORTED_BY_CALLBACK:
        return UpdateTransport::Failure::Aborted;
    default:
        return UpdateTransport::Failure::Transfer;
    }
}
} // namespace

UpdateTransport::UpdateTransport(QObject* parent)
    : QObject(parent), m_abort(std::make_shared<std::atomic_bool>(false))
{
    static CurlGlobal global;
}

UpdateTransport::~UpdateTransport()
{
    abortAll();
    for (QThread* thread : m_threads)
    {
        thread->wait();
        delete thread;
    }
}

void UpdateTransport::setCredentials(const QString& userName, const QString& password)
{
    m_userName = userName;
    m_password = password;
}

void UpdateTransport::setTimeouts(long connectSeconds, long stallSeconds)
{
    m_connectSeconds = connectSeconds;
    m_stallSeconds = stallSeconds;
}

void UpdateTransport::abortAll()
{
    m_abort->store(true);
    // Later transfers run again; the aborted ones keep the old flag.
    m_abort = std::make_shared<std::atomic_bool>(false);
}

UpdateTransport::Failure UpdateTransport::failure(int id) const
{
    for (const Result& result : m_results)
        if (result.id == id)
            return result.failure;
    return Failure::None;
}

QString UpdateTransport::errorString(int id) const
{
    for (const Result& result : m_results)
        if (result.id == id)
            return result.error;
    return QString();
}

void UpdateTransport::finish(int id, Failure failure, const QString& error)
{
    m_results.push_back({id, failure, error});
    emit commandFinished(id, failure != Failure::None);
}

int UpdateTransport::get(const QUrl& url, QFile* target)
{
    const int id = m_nextId++;
    const QByteArray address = url.toEncoded();
    const QByteArray user = m_userName.toUtf8();
    const QByteArray password = m_password.toUtf8();
    const long connectSeconds = m_connectSeconds;
    const long stallSeconds = m_stallSeconds;
    auto state = std::make_shared<TransferState>();
    state->target = target;
    state->abort = m_abort;
    state->owner = this;

    QThread* thread = QThread::create(
        [=]
        {
            char errorBuffer[CURL_ERROR_SIZE] = {};
            CURL* curl = curl_easy_init();
            CURLcode code = CURLE_FAILED_INIT;
            long responseCode = 0;
            if (curl)
            {
                curl_easy_setopt(curl, CURLOPT_URL, address.constData());
                curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp,ftps,http,https");
                curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
                curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
                if (!user.isEmpty())
                {
                    curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
                    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
                }
                // The login goes encrypted whenever the server offers TLS.
                curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
                curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, connectSeconds);
                curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, stallSeconds);
                curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
                curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, stallSeconds);
                curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
                curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &writeData);
                curl_easy_setopt(curl, CURLOPT_WRITEDATA, state.get());
                curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &reportProgress);
                curl_easy_setopt(curl, CURLOPT_XFERINFODATA, state.get());
                curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
                curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
                code = curl_easy_perform(curl);
                curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &responseCode);
                curl_easy_cleanup(curl);
            }
            state->target->flush();
            Failure failure = classify(code, responseCode, state->target->size());
            QString error = QString::fromUtf8(errorBuffer[0] ? errorBuffer : curl_easy_strerror(code));
            if (state->writeFailed)
            {
                failure = Failure::Transfer;
                error = QStringLiteral("cannot write to ") + state->target->fileName();
            }
            const qint64 received = state->target->size();
            const bool reportEnd = failure == Failure::None && state->lastReported != state->lastTotal;
            QMetaObject::invokeMethod(
                state->owner,
                [owner = state->owner, id, failure, error, received, reportEnd]
                {
                    if (!owner)
                        return;
                    // The size was unknown or never reported whole: the end is the whole size.
                    if (reportEnd)
                        emit owner->dataTransferProgress(received, received);
                    owner->finish(id, failure, error);
                },
                Qt::QueuedConnection);
        });
    m_threads.push_back(thread);
    thread->start();
    return id;
}
