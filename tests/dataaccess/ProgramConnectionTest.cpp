// The services on the program's own connection class, which registers its Qt connection anew on
// every open and removes it on close: cached statements must neither break nor keep a dead driver.
#include "TestFactory.h"
#include "TestSink.h"

#include "appcore/CDatabase.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CStatementCache.h"
#include "dataaccess/CWallService.h"
#include "dataaccess/SchemaScript.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
QStringList g_messages;

void collectMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_messages << message;
}
} // namespace

TEST(ProgramConnectionTest, StatementsFollowTheConnectionAcrossReopening)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    CDatabase database(QStringLiteral("QSQLITE"), QStringLiteral("dataaccess_program_connection"),
                       folder.filePath(QStringLiteral("local.db3")));
    TestFactory factory;
    CDatabaseServiceManager::init(&database, &factory);
    ASSERT_TRUE(database.open());
    ASSERT_TRUE(schema::createSchema(&database));
    database.close();

    g_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectMessage);
    for (int round = 0; round < 3; ++round)
    {
        ASSERT_TRUE(database.open());
        TWall wall;
        wall.setProjectId(2);
        EXPECT_TRUE(CDatabaseServiceManager::WallService()->save(&database, wall));
        TestSink<IWall> walls;
        EXPECT_TRUE(CDatabaseServiceManager::WallService()->getByProjectId(&database, 2, walls));
        EXPECT_EQ(walls.size(), round + 1);
        database.close();
    }
    // The overloads without a connection open and close it themselves.
    TWall last;
    last.setProjectId(2);
    EXPECT_TRUE(CDatabaseServiceManager::WallService()->save(last));
    EXPECT_FALSE(database.isOpen());
    qInstallMessageHandler(previous);
    EXPECT_TRUE(g_messages.isEmpty()) << qPrintable(g_messages.join('\n'));

    CDatabaseServiceManager::init(nullptr, nullptr);
    CStatementCache::releaseAll();
}
