#include "app/SingleApplication.h"

#include "app/InstanceSegment.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTimer>

#include <cstring>
#include <unistd.h>

namespace
{
// Files the guard leaves behind are readable and writable by their user only.
void makePrivate(const QString& path)
{
    if (!path.isEmpty() && QFile::exists(path))
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
} // namespace

QString SingleApplication::userKey(const QString& key, uint userId)
{
    return key + QStringLiteral(" user ") + QString::number(userId);
}

QString SingleApplication::userKey(const QString& key)
{
    return userKey(key, static_cast<uint>(::getuid()));
}

QString SingleApplication::ownerLockPath(const QString& key)
{
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex();
    // The runtime folder is the user's own (mode 0700), so nobody else can place or hold the lock.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        folder = QDir::tempPath();
    return QDir(folder).absoluteFilePath("tw-instance-" + QString::fromLatin1(hash.left(16)) + ".lock");
}

SingleApplication::SingleApplication(int& argc, char** argv, const QString& key)
    : QApplication(argc, argv), m_segment(std::make_unique<InstanceSegment>(key))
{
    m_ownerLock = std::make_unique<QLockFile>(ownerLockPath(key));
    m_ownerLock->setStaleLockTime(0);

    // A live owner holds the lock: this is a later start.
    if (!m_ownerLock->tryLock(0))
    {
        m_ownerLock.reset();
        m_running = true;
        m_segment->attach();
        return;
    }
    makePrivate(m_ownerLock->fileName());

    if (m_segment->attach())
    {
        // The segment outlived the instance that made it (a crash): take it over.
        m_tookOver = true;
        m_segment->takeOwnership();
    }
    else if (!m_segment->create(kSegmentSize))
    {
        // Without a segment this instance runs alone and never polls.
        return;
    }
    writeSegment(QByteArray("0", 1));

    m_pollTimer = new QTimer(this);
    connect(m_pollTimer, &QTimer::timeout, this, &SingleApplication::checkForMessage);
    m_pollTimer->start(1000);
}

SingleApplication::~SingleApplication()
{
    if (m_pollTimer)
        m_pollTimer->stop();
    m_segment->detach();
    m_ownerLock.reset();
}

bool SingleApplication::writeSegment(const QByteArray& bytes)
{
    return m_segment->write(bytes);
}

bool SingleApplication::sendMessage(const QString& message)
{
    if (!m_running)
        return false;
    QByteArray bytes("1", 1);
    bytes.append(message.toUtf8());
    bytes.append('\0');
    return writeSegment(bytes);
}

void SingleApplication::checkForMessage()
{
    const QByteArray buffer = m_segment->read();
    if (buffer.isEmpty() || buffer.at(0) == '0')
        return;

    QByteArray text = buffer.mid(1);
    const qsizetype end = text.indexOf('\0');
    if (end >= 0)
        text.truncate(end);
    emit messageAvailable(QString::fromUtf8(text));
    writeSegment(QByteArray("0", 1));
}
