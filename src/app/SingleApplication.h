// The program's Qt application and its single-instance guard: the first instance owns a shared
// memory segment and polls it once a second for messages that later starts write into it.
#pragma once

#include <QApplication>
#include <QLockFile>

#include <memory>

class InstanceSegment;
class QTimer;

class SingleApplication : public QApplication
{
    Q_OBJECT
public:
    // Size of the segment: the status byte, the UTF-8 message and its ending NUL byte.
    static constexpr int kSegmentSize = 4096;

    // The key names the segment as given; the program passes userKey of its own key.
    SingleApplication(int& argc, char** argv, const QString& key);
    ~SingleApplication() override;

    bool isRunning() const { return m_running; }
    // Writes the message for the running instance; false when no other instance runs.
    bool sendMessage(const QString& message);
    // True when this process took over a segment left behind by an instance that is gone.
    bool tookOverStaleSegment() const { return m_tookOver; }

    // The key of one user's guard: every user of a machine runs an instance of their own.
    static QString userKey(const QString& key, uint userId);
    static QString userKey(const QString& key);
    // Where the owner lock of a key lives: the user's private runtime folder when there is one.
    static QString ownerLockPath(const QString& key);

signals:
    void messageAvailable(QString message);

public slots:
    void checkForMessage();

private:
    bool writeSegment(const QByteArray& bytes);

    bool m_running = false;
    bool m_tookOver = false;
    std::unique_ptr<InstanceSegment> m_segment;
    // Held by the first instance while it lives; the operating system frees it with the
    // process, so a segment whose lock is free belongs to no living instance.
    std::unique_ptr<QLockFile> m_ownerLock;
    QTimer* m_pollTimer = nullptr;
};
