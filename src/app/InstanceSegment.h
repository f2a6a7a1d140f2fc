// The single-instance guard's shared memory: a POSIX shared-memory object named after the guard's owner
// lock (key, user and runtime folder), so two guards never meet as System V keys from ftok can, and a lock
// file beside the owner lock that serialises every read and write of the segment between processes.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>

class InstanceSegment
{
  public:
    explicit InstanceSegment(const QString& key);
    ~InstanceSegment();
    InstanceSegment(const InstanceSegment&) = delete;
    InstanceSegment& operator=(const InstanceSegment&) = delete;

    // Makes the segment of the given size (mode 0600); false when it exists or cannot be made. The maker
    // removes the segment's name when it detaches.
    bool create(std::size_t size);
    // Opens the existing segment; false when there is none.
    bool attach();
    void detach();
    // This process removes the segment's name when it detaches (it took over a segment left behind).
    void takeOwnership() { m_owner = isAttached(); }
    bool isAttached() const { return m_data != nullptr; }
    std::size_t size() const { return m_size; }

    // Copies up to size() bytes into the segment's start, under the lock.
    bool write(const QByteArray& bytes);
    // The whole segment, read under the lock; empty when not attached.
    QByteArray read();

    // The shared-memory object's name, for tests.
    QString name() const { return m_name; }

  private:
    bool map(int fd, std::size_t size);
    bool lock();
    void unlock();

    QString m_name;
    QString m_lockPath;
    int m_lockFd = -1;
    void* m_data = nullptr;
    std::size_t m_size = 0;
    bool m_owner = false;
};
