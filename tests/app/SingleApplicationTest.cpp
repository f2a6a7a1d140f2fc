// The guard's protocol, seen from a writer that attaches to the first instance's segment the way a
// later start does.
#include "app/SingleApplication.h"
#include "common/TestSupport.h"

#include <QSharedMemory>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstring>
#include <unistd.h>

namespace
{
SingleApplication* g_app = nullptr;
QString g_key;

void writeRaw(const QByteArray& bytes)
{
    QSharedMemory writer(g_key);
    ASSERT_TRUE(writer.attach());
    ASSERT_TRUE(writer.lock());
    std::memcpy(writer.data(), bytes.constData(), std::min<size_t>(bytes.size(), writer.size()));
    writer.unlock();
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

int main(int argc, char** argv)
{
    testsupport::isolateUserFolders();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    g_key = QString("tw-guard-test-%1").arg(::getpid());
    SingleApplication app(argc, argv, g_key);
    g_app = &app;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
