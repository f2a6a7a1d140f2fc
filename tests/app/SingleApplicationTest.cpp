// The guard's protocol, seen from a writer that attaches to the first instance's segment the way a
// later start does.
#include "app/SingleApplication.h"
#include "app/InstanceSegment.h"
#include "common/TestSupport.h"

#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

namespace
{
SingleApplication* g_app = nullptr;
QString g_key;

void writeRaw(const QByteArray& bytes)
{
    InstanceSegment writer(g_key);
    ASSERT_TRUE(writer.attach());
    ASSERT_TRUE(writer.write(bytes));
}

QStringList poll()
{
    QSignalSpy spy(g_app, &SingleApplication::messageAvailable);
    g_app->checkForMessage();
    QStringList messages;
    for (const QList<QVariant>& args : spy)
        messages << args.at(0).toString();
    return messages;
}
} // namespace

TEST(SingleApplicationTest, FirstInstanceOwnsAnIdleSegment)
{
    EXPECT_FALSE(g_app->isRunning());
    EXPECT_FALSE(g_app->sendMessage("x")); // nobody else to send to
    EXPECT_TRUE(poll().isEmpty());
}

TEST(SingleApplicationTest, MessagesArriveOnceAndEndAtTheirNul)
{
    writeRaw(QByteArray("1a long first message") + '\0');
    EXPECT_EQ(poll(), QStringList{"a long first message"});
    EXPECT_TRUE(poll().isEmpty()); // status was reset to "0"

    // A shorter message after a longer one shows no tail of the earlier text.
    writeRaw(QByteArray("1short") + '\0');
    EXPECT_EQ(poll(), QStringList{"short"});

    // Two starts before one poll: the later message overwrites the first.
    writeRaw(QByteArray("1first start") + '\0');
    writeRaw(QByteArray("1second") + '\0');
    EXPECT_EQ(poll(), QStringList{"second"});
}

TEST(SingleApplicationTest, AnyStatusOtherThanZeroMeansAWaitingMessage)
{
    writeRaw(QByteArray("Xnon-ascii ünïcode") + '\0');
    EXPECT_EQ(poll(), QStringList{QString::fromUtf8("non-ascii ünïcode")});
}

TEST(SingleApplicationTest, TheInstanceMessageFitsTheSegment)
{
    const QString message("There has been an attempt to start a new\r\ninstance of the Tarnwick 3D Pro application.");
    writeRaw("1" + message.toUtf8() + '\0');
    EXPECT_EQ(poll(), QStringList{message});
    EXPECT_GE(SingleApplication::kSegmentSize, 4096);
}

namespace
{
// One more start of the guard in a process of its own, as another start of the program would be: it
// prints "first" or "running"; a first instance then prints the messages it receives until its stdin
// closes, a later one sends "hello".
int runGuardChild(int argc, char** argv, const QString& key)
{
    SingleApplication app(argc, argv, key);
    std::printf("%s\n", app.isRunning() ? "running" : "first");
    std::fflush(stdout);
    if (app.isRunning())
        return app.sendMessage(QStringLiteral("hello")) ? 0 : 1;
    QObject::connect(&app, &SingleApplication::messageAvailable, [](const QString& message) {
        std::printf("message %s\n", qPrintable(message));
        std::fflush(stdout);
    });
    QTimer::singleShot(10000, &app, &QCoreApplication::quit);
    return app.exec();
}

struct GuardChild
{
    explicit GuardChild(const QString& key) : key(key)
    {
        process.start(QCoreApplication::applicationFilePath(), {"--guard-child", key});
    }
    ~GuardChild()
    {
        process.kill();
        process.waitForFinished(5000);
        // A killed first instance leaves its segment's name behind, as a crashed program would.
        ::shm_unlink(InstanceSegment(key).name().toUtf8().constData());
    }
    QString readLine()
    {
        while (!process.canReadLine())
            if (!process.waitForReadyRead(5000))
                return QString();
        return QString::fromUtf8(process.readLine()).trimmed();
    }
    QString key;
    QProcess process;
};

QString childBaseKey()
{
    return QString("tw-guard-child-%1").arg(::getpid());
}
} // namespace

// Two users of one machine each get an instance of their own; one user's second start still reaches
// the first with its message.
TEST(SingleApplicationTest, EachUserRunsAnInstanceOfTheirOwn)
{
    const QString base = childBaseKey();
    ASSERT_NE(SingleApplication::userKey(base, 1000), SingleApplication::userKey(base, 1001));

    GuardChild firstUser(SingleApplication::userKey(base, 1000));
    ASSERT_EQ(firstUser.readLine(), "first");
    GuardChild secondUser(SingleApplication::userKey(base, 1001));
    EXPECT_EQ(secondUser.readLine(), "first") << "another user's running instance must not end this start";

    GuardChild again(SingleApplication::userKey(base, 1000));
    EXPECT_EQ(again.readLine(), "running");
    EXPECT_EQ(firstUser.readLine(), "message hello");
}

// A lock that another user's guard left behind (here: held by a live process under that user's key)
// neither blocks this user's guard nor is taken over by it; this user's lock file is private.
TEST(SingleApplicationTest, AnotherUsersLockIsIgnoredAndOwnFilesArePrivate)
{
    const QString base = childBaseKey() + "-lock";
    QLockFile otherUsersLock(SingleApplication::ownerLockPath(SingleApplication::userKey(base, 4242)));
    ASSERT_TRUE(otherUsersLock.tryLock(0));

    const QString mine = SingleApplication::userKey(base, 1000);
    GuardChild child(mine);
    ASSERT_EQ(child.readLine(), "first");
    const QFileInfo lock(SingleApplication::ownerLockPath(mine));
    ASSERT_TRUE(lock.exists());
    EXPECT_EQ(lock.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                                    QFileDevice::WriteOther),
              QFileDevice::Permissions());
    EXPECT_TRUE(otherUsersLock.isLocked());
}

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--guard-child") == 0)
    {
        testsupport::isolateUserFolders();
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return runGuardChild(argc, argv, QString::fromUtf8(argv[2]));
    }
    testsupport::isolateUserFolders();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    g_key = QString("tw-guard-test-%1").arg(::getpid());
    SingleApplication app(argc, argv, g_key);
    g_app = &app;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
