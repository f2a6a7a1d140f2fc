// Work folders and part files that a killed run left: removed by the next start, those of a run still
// going left alone.
#include "appcore/WorkFiles.h"
#include "common/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

TEST(WorkFilesTest, LeftoversOfEndedRunsGoAndThoseOfRunningOnesStay)
{
    QTemporaryDir dir;
    const QByteArray tmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(dir.filePath("tmp")));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("tmp")));

    // The id of a process that has ended.
    QProcess ended;
    ended.start("true", {});
    ASSERT_TRUE(ended.waitForFinished());
    const QString dead = QString::number(ended.processId());
    const QString own = QString::number(::getpid());

    const QDir temp(QDir::tempPath());
    ASSERT_TRUE(temp.mkpath("Tarnwick 3D-work-" + dead + "-abcdef/inner"));
    ASSERT_TRUE(testsupport::writeFile(temp.filePath("Tarnwick 3D-work-" + dead + "-abcdef/inner/export.db3"), "x"));
    ASSERT_TRUE(temp.mkpath("Tarnwick 3D-work-" + own + "-ghijkl"));
    ASSERT_TRUE(temp.mkpath("Other-work-" + dead));
    QTemporaryDir mine(workfiles::folderTemplate());
    ASSERT_TRUE(mine.isValid());
    EXPECT_TRUE(QFileInfo(mine.path()).fileName().startsWith("Tarnwick 3D-work-" + own + "-"));

    // Part files beside saved files: one of the ended run, one of this run, and a record naming a file
    // that is no part file.
    const QString oldPart = dir.filePath(".Parts.pdf.ABCDEF.pdf");
    const QString livePart = dir.filePath(".Parts.pdf.GHIJKL.pdf");
    const QString userFile = dir.filePath("Parts.pdf");
    for (const QString& file : {oldPart, livePart, userFile})
        ASSERT_TRUE(testsupport::writeFile(file, "%PDF"));
    workfiles::recordPartFile(livePart);
    const QDir records(workfiles::partFileRecords());
    ASSERT_EQ(records.entryList(QDir::Files).size(), 1);
    ASSERT_TRUE(testsupport::writeFile(records.filePath(dead + "-1"), oldPart.toUtf8()));
    ASSERT_TRUE(testsupport::writeFile(records.filePath(dead + "-2"), userFile.toUtf8()));

    workfiles::removeLeftovers();
    EXPECT_FALSE(temp.exists("Tarnwick 3D-work-" + dead + "-abcdef"));
    EXPECT_TRUE(temp.exists("Tarnwick 3D-work-" + own + "-ghijkl"));
    EXPECT_TRUE(QFileInfo::exists(mine.path()));
    EXPECT_TRUE(temp.exists("Other-work-" + dead));
    EXPECT_FALSE(QFileInfo::exists(oldPart));
    EXPECT_TRUE(QFileInfo::exists(livePart));
    EXPECT_TRUE(QFileInfo::exists(userFile));
    EXPECT_EQ(records.entryList(QDir::Files).size(), 1);
    workfiles::forgetPartFile(livePart);
    EXPECT_TRUE(records.entryList(QDir::Files).isEmpty());

    if (tmp.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmp);
}
