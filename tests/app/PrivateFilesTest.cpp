// Folders and files made private to the user whatever the umask, and the start-up pass over what
// earlier runs left.
#include "appcore/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace
{
QFileDevice::Permissions ownerAndOthers(const QString& path)
{
    return QFile::permissions(path) &
           ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

const QFileDevice::Permissions kOpenFile =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
} // namespace

TEST(PrivateFilesTest, FoldersAreMadeAndFilesRestrictedWhateverTheUmask)
{
    QTemporaryDir root;
    const mode_t old = ::umask(022);
    const QString nested = root.filePath("a/b/c");
    EXPECT_TRUE(privatefiles::makeFolder(nested));
    ::umask(old);
    for (const QString& folder : {root.filePath("a"), root.filePath("a/b"), nested})
        EXPECT_EQ(ownerAndOthers(folder), privatefiles::kFolder) << folder.toStdString();

    // A tree an earlier run left open to all; a link in it points at a file outside, which stays as it is.
    const QString outside = root.filePath("outside.txt");
    for (const QString& file : {nested + "/Log.txt", root.filePath("a/b/backup.db3"), outside})
    {
        QFile made(file);
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        made.close();
        ASSERT_TRUE(QFile::setPermissions(file, kOpenFile));
    }
    ASSERT_TRUE(QFile::link(outside, nested + "/link.txt"));
    ASSERT_TRUE(QFile::setPermissions(root.filePath("a/b"), privatefiles::kFolder | QFileDevice::ReadOther |
                                                                QFileDevice::ExeOther));
    privatefiles::restrictTree(root.filePath("a"));
    EXPECT_EQ(ownerAndOthers(nested + "/Log.txt"), privatefiles::kFile);
    EXPECT_EQ(ownerAndOthers(root.filePath("a/b/backup.db3")), privatefiles::kFile);
    EXPECT_EQ(ownerAndOthers(root.filePath("a/b")), privatefiles::kFolder);
    EXPECT_EQ(ownerAndOthers(outside), kOpenFile);

    // A file that is not there needs nothing; one that is gets the private mode.
    EXPECT_TRUE(privatefiles::restrictFile(root.filePath("missing")));
    EXPECT_TRUE(privatefiles::restrictFile(outside));
    EXPECT_EQ(ownerAndOthers(outside), privatefiles::kFile);
}

// The organisation's settings file keeps the update server's credentials: private from its first
// write on, and an open one left by an earlier run is closed at start.
TEST(PrivateFilesTest, TheOrganisationSettingsFileStaysPrivate)
{
    const QString path =
        QSettings(QStringLiteral("Tarnwick Inc."), QStringLiteral("Tarnwick 3D Pro")).fileName();
    QFile::remove(path);
    const mode_t old = ::umask(022);
    privatefiles::restrictUserFolders();
    {
        QSettings settings(QStringLiteral("Tarnwick Inc."), QStringLiteral("Tarnwick 3D Pro"));
        settings.setValue(QStringLiteral("views/numberOfViews"), 4);
        settings.sync();
        EXPECT_EQ(settings.status(), QSettings::NoError);
    }
    ::umask(old);
    EXPECT_EQ(ownerAndOthers(path), privatefiles::kFile);
    EXPECT_EQ(ownerAndOthers(QFileInfo(path).absolutePath()), privatefiles::kFolder);
    ASSERT_TRUE(QFile::setPermissions(path, kOpenFile));
    privatefiles::restrictUserFolders();
    EXPECT_EQ(ownerAndOthers(path), privatefiles::kFile);
}
