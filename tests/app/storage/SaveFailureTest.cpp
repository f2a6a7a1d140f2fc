// The cause of a failed write to the database file, as the message of a failed save names it.
#include "storage/SaveFailure.h"
#include "StorageTestSupport.h"
#include "common/WriteInProgress.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(SaveFailureTest, NamesTheFileAndTheCause)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("woodworking.local.db3");
    ASSERT_TRUE(storagetest::writeDatabase(file, "saved"));
    EXPECT_EQ(storage::describeWriteFailure(file),
              "The database file '" + file + "' did not accept the changes.");
    {
        testsupport::HeldWriteTransaction other(file, {"UPDATE content SET v = 'other'"});
        ASSERT_TRUE(other.isHolding());
        EXPECT_EQ(storage::describeWriteFailure(file),
                  "Another program is using the database file '" + file + "'. Close it and save again.");
    }
    ASSERT_TRUE(QFile::remove(file));
    EXPECT_EQ(storage::describeWriteFailure(file), "The database file '" + file + "' is gone.");
    const QString inGoneFolder = dir.filePath("gone/woodworking.local.db3");
    EXPECT_EQ(storage::describeWriteFailure(inGoneFolder),
              "The folder '" + dir.filePath("gone") + "' of the database is gone.");
}
