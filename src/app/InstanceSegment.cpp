#include "app/InstanceSegment.h"

#include "app/SingleApplication.h"

#include <QCryptographicHash>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

InstanceSegment::InstanceSegment(const QString& key)
{
    // Named after the owner lock's path, which holds the key and the user's runtime folder.
    const QString ownerLock = SingleApplication::ownerLockPath(key);
    const QByteArray hash = QCryptographicHash::hash(ownerLock.toUtf8(), QCryptographicHash::Sha1).toHex();
    m_name = QStringLiteral("/tw-instance-") + QString::fromLatin1(hash.left(32));
    m_lockPath = ownerLock + QStringLiteral(".segment");
}

InstanceSegment::~InstanceSegment()
{
    detach();
}

bool InstanceSegment::map(int fd, std::size_t size)
{
    void* data = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    ::close(fd);
    if (data == MAP_FAILED)
        return false;
    m_data = data;
    m_size = size;
    return true;
}

bool InstanceSegment::create(std::size_t size)
{
    if (isAttached() || size == 0)
        return false;
    const QByteArray name = m_name.toUtf8();
    const int fd = ::shm_open(name.constData(), O_RDWR | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return false;
    if (::ftruncate(fd, static_cast<off_t>(size)) != 0 || !map(fd, size))
    {
        ::shm_unlink(name.constData());
        return false;
    }
    m_owner = true;
    return true;
}

bool InstanceSegment::attach()
{
    if (isAttached())
        return true;
    const int fd = ::shm_open(m_name.toUtf8().constData(), O_RDWR, 0);
    if (fd < 0)
        return false;
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || info.st_size <= 0)
    {
        ::close(fd);
        return false;
    }
    return map(fd, static_cast<std::size_t>(info.st_size));
}

void InstanceSegment::detach()
{
    if (m_data)
        ::munmap(m_data, m_size);
    m_data = nullptr;
    m_size = 0;
    if (m_owner)
        ::shm_unlink(m_name.toUtf8().constData());
    m_owner = false;
    if (m_lockFd >= 0)
        ::close(m_lockFd);
    m_lockFd = -1;
}

bool InstanceSegment::lock()
{
    if (m_lockFd < 0)
    {
        m_lockFd = ::open(QFile::encodeName(m_lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (m_lockFd < 0)
            return false;
    }
    int result;
    do
        result = ::flock(m_lockFd, LOCK_EX);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

void InstanceSegment::unlock()
{
    ::flock(m_lockFd, LOCK_UN);
}

bool InstanceSegment::write(const QByteArray& bytes)
{
    if (!isAttached() || !lock())
        return false;
    std::memcpy(m_data, bytes.constData(), std::min<std::size_t>(static_cast<std::size_t>(bytes.size()), m_size));
    unlock();
    return true;
}

QByteArray InstanceSegment::read()
{
    if (!isAttached() || !lock())
        return QByteArray();
    const QByteArray bytes(static_cast<const char*>(m_data), static_cast<qsizetype>(m_size));
    unlock();
    return bytes;
}
