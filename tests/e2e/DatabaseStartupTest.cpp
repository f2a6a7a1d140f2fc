// Start-up and the local database as a user meets them: the first start copies the default
// database, every start stamps it, and a missing database ends the program with a box.
#include "e2e/ProgramRunner.h"

#include "common/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <X11/keysym.h>

namespace
{
QString defaultDatabase()
{
    return testsupport::programFolder() + "/DefaultDatabase/woodworking.local.db3";
}

// Runs statements on a database file; returns the first column of the last statement's first row.
QVariant onFile(const QString& path, const QStringList& statements)
{
    QVariant result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "E2E");
        db.setDatabaseName(path);
        if (db.open())
        {
            QSqlQuery query(db);
            for (const QString& statement : statements)
            {
                result = QVariant();
                if (query.exec(statement) && query.next())
                    result = query.value(0);
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("E2E");
    return result;
}

bool windowShown(QProcess* process, const QString& title)
{
    return ProgramRunner::windowTitles(process->processId()).contains(title);
}
} // namespace

TEST(DatabaseStartupTest, FirstStartCopiesTheDefaultDatabaseAndStampsIt)
{
    ASSERT_TRUE(QFileInfo::exists(defaultDatabase()));
    ProgramRunner runner;
    QProcess* program = runner.start();
    ASSERT_TRUE(ProgramRunner::waitFor([&] { return windowShown(program, "Tarnwick 3D Pro"); }));
    ASSERT_TRUE(ProgramRunner::terminate(program));
    EXPECT_EQ(program->exitCode(), 0);

    const QString file = runner.dataFolder() + "/woodworking.local.db3";
    ASSERT_TRUE(QFileInfo(file).isFile());
    EXPECT_EQ(onFile(file, {"PRAGMA user_version"}).toInt(), 3304);
    EXPECT_GE(onFile(file, {"SELECT COUNT(*) FROM material WHERE material_metrics = 0"}).toInt(), 10);
    EXPECT_GE(onFile(file, {"SELECT COUNT(*) FROM material WHERE material_metrics = 1"}).toInt(), 10);
    EXPECT_EQ(onFile(file, {"SELECT COUNT(*) FROM software_user"}).toInt(), 1);
    // The start-up backup is a sound database with the stamped content.
    const QDir backups(runner.dataFolder() + "/DBBackups");
    const QStringList names = backups.entryList({"backup*.woodworking.local.db3"}, QDir::Files);
    ASSERT_EQ(names.size(), 1);
    const QString backup = backups.filePath(names.first());
    EXPECT_EQ(onFile(backup, {"PRAGMA integrity_check"}).toString(), "ok");
    EXPECT_EQ(onFile(backup, {"PRAGMA user_version"}).toInt(), 3304);
    EXPECT_EQ(onFile(backup, {"SELECT COUNT(*) FROM material"}),
              onFile(file, {"SELECT COUNT(*) FROM material"}));
    const QString log = QString::fromUtf8(testsupport::readFile(runner.logFile()));
    const QString programFolder = QDir(testsupport::programFolder()).canonicalPath();
    EXPECT_TRUE(log.contains("Warning: File '" + file + "' not found. Copying from " + programFolder +
                             "/DefaultDatabase"))
        << log.toStdString();
}

TEST(DatabaseStartupTest, AnExistingDatabaseIsKeptAndStampedWithTheBuildNumber)
{
    ProgramRunner runner;
    const QString file = runner.dataFolder() + "/woodworking.local.db3";
    QDir().mkpath(runner.dataFolder());
    ASSERT_TRUE(QFile::copy(defaultDatabase(), file));
    QFile::setPermissions(file, QFile::permissions(file) | QFile::WriteOwner);
    onFile(file, {"PRAGMA user_version = 900", "UPDATE material SET material_supplier = 'Our own yard'"});
    ASSERT_EQ(onFile(file, {"PRAGMA user_version"}).toInt(), 900);

    QProcess* program = runner.start();
    ASSERT_TRUE(ProgramRunner::waitFor([&] { return windowShown(program, "Tarnwick 3D Pro"); }));
    ASSERT_TRUE(ProgramRunner::terminate(program));
    EXPECT_EQ(onFile(file, {"PRAGMA user_version"}).toInt(), 3304);
    EXPECT_EQ(
        onFile(file, {"SELECT COUNT(*) FROM material WHERE material_supplier <> 'Our own yard'"}).toInt(), 0);
    EXPECT_FALSE(QString::fromUtf8(testsupport::readFile(runner.logFile())).contains("not found. Copying"));
}

TEST(DatabaseStartupTest, ADamagedDatabaseIsReportedLeftAloneAndStartUpGoesOn)
{
    ProgramRunner runner;
    const QString file = runner.dataFolder() + "/woodworking.local.db3";
    const QByteArray damaged = QByteArray("this is not a database\n").repeated(100);
    ASSERT_TRUE(testsupport::writeFile(file, damaged));

    QProcess* program = runner.start();
    ASSERT_TRUE(ProgramRunner::waitFor([&] { return windowShown(program, "Database Error"); }));
    ProgramRunner::screenshot("startup-database-error");
    // Every such box is answered with OK; the main window follows.
    ASSERT_TRUE(ProgramRunner::waitFor(
        [&]
        {
            ProgramRunner::pressKey(program->processId(), "Database Error", XK_Return);
            return windowShown(program, "Tarnwick 3D Pro");
        }));
    ASSERT_TRUE(ProgramRunner::terminate(program));
    EXPECT_EQ(program->exitCode(), 0);
    EXPECT_EQ(testsupport::readFile(file), damaged);
}

TEST(DatabaseStartupTest, WithoutADefaultDatabaseTheProgramSaysSoAndEnds)
{
    ProgramRunner runner;
    // The program alone in a folder: no DefaultDatabase beside it.
    const QString folder = runner.home() + "/program";
    QDir().mkpath(folder);
    ASSERT_TRUE(QFile::copy(testsupport::programFolder() + "/TW_V21", folder + "/TW_V21"));

    QProcess* program = runner.start(folder + "/TW_V21");
    ASSERT_TRUE(ProgramRunner::waitFor([&] { return windowShown(program, "Database not found"); }));
    ProgramRunner::screenshot("startup-database-not-found");
    EXPECT_FALSE(windowShown(program, "Tarnwick 3D Pro"));
    EXPECT_EQ(program->state(), QProcess::Running); // the box waits for its answer

    // The user answers the box with Return (its OK button).
    ASSERT_TRUE(ProgramRunner::pressKey(program->processId(), "Database not found", XK_Return));
    ASSERT_TRUE(program->waitForFinished(30000));
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program->exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(runner.dataFolder() + "/woodworking.local.db3"));
    const QString log = QString::fromUtf8(testsupport::readFile(runner.logFile()));
    EXPECT_TRUE(log.contains("not found. Copying from " + folder + "/DefaultDatabase")) << log.toStdString();
}
