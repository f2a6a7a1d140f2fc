// Saved work survives the program being killed: during the save of a large project, during the backup
// taken at start and after an option was changed; and nothing that the killed runs were working with
// is left behind once the program has started again.
#include "e2e/ProgramRunner.h"

#include "appcore/CDatabase.h"
#include "common/TestSupport.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CStatementCache.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CControlPoint.h"
#include "model/CEdge.h"
#include "model/CEntityFactory.h"
#include "model/CProject.h"
#include "model/CSurface.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <iostream>

#include <X11/keysym.h>

namespace
{
// Where the controls are on the 1600 x 1000 screen of the test display.
constexpr int kFirstProjectRow[] = {495, 421};
constexpr int kLoadProject[] = {1062, 777};
constexpr int kSaveButton[] = {61, 38};
const QString kManager = QStringLiteral("Project Set-Up Wizard");
const QString kMainTitle = QStringLiteral("Tarnwick 3D Pro - Workshop");
const QString kBoardsOfTheProject =
    QStringLiteral("SELECT count(*) FROM board b JOIN assembly a ON b.assembly_id = a.assembly_id JOIN project p "
                   "ON a.project_id = p.project_id WHERE p.project_project_name = 'Workshop'");

QString databaseOf(const ProgramRunner& runner)
{
    return runner.dataFolder() + "/woodworking.local.db3";
}

// The first column of the first row of a query on a file; an invalid value when there is none.
QVariant scalar(const QString& file, const QString& sql)
{
    QVariant result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "saved-work-read");
        db.setDatabaseName(file);
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        if (db.open())
        {
            QSqlQuery query(db);
            if (query.exec(sql) && query.next())
                result = query.value(0);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("saved-work-read");
    return result;
}

// The options file: no set-up wizard, no update check.
void writeOptions(const ProgramRunner& runner, bool wizard)
{
    QDir().mkpath(QFileInfo(runner.configFile()).absolutePath());
    ASSERT_TRUE(testsupport::writeFile(
        runner.configFile(),
        QStringLiteral("<root><database path=\"%1\"/><configurationWizard showAtStartup=\"%2\"/>"
                       "<showTimer showAtStartup=\"true\"/><showAutoupdater showAtStartup=\"false\"/></root>")
            .arg(databaseOf(runner), wizard ? "true" : "false")
            .toUtf8()));
}

// The default database with one customer and a project of many cabinets of six boards each.
void makeLargeProject(const ProgramRunner& runner, int cabinets)
{
    const QString file = databaseOf(runner);
    ASSERT_TRUE(QDir().mkpath(runner.dataFolder()));
    ASSERT_TRUE(QFile::copy(testsupport::programFolder() + "/DefaultDatabase/woodworking.local.db3", file));
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const int material =
        scalar(file, "SELECT material_id FROM material WHERE material_material_group = 0 ORDER BY material_id")
            .toInt();
    ASSERT_GT(material, 0);
    CEntityFactory factory;
    CDatabase db("QSQLITE", "SAVED_WORK_BUILD", file);
    CDatabaseServiceManager::init(&db, &factory);
    ASSERT_TRUE(db.open());
    {
        QSqlQuery customer = db.newQuery();
        ASSERT_TRUE(customer.exec("INSERT INTO customer_info (customer_info_name) VALUES ('Ada')"));
    }
    const int customerId = scalar(file, "SELECT max(customer_info_id) FROM customer_info").toInt();
    CProject project;
    project.setName("Workshop");
    project.setCustomerInfoId(customerId);
    const double size[3] = {3000, 20000, 3000};
    project.setSize(size);
    project.setUnits(0);
    for (int c = 0; c < cabinets; ++c)
    {
        auto* assembly = new CAssembly;
        assembly->setName("Cabinet " + std::to_string(c + 1));
        const double parts[6][6] = {{0, 0, 0, 18, 720, 560},   {582, 0, 0, 18, 720, 560},
                                    {18, 0, 0, 564, 18, 560},  {18, 702, 0, 564, 18, 560},
                                    {18, 18, 0, 564, 684, 8},  {18, 360, 0, 564, 18, 540}};
        for (int b = 0; b < 6; ++b)
        {
            auto* board = new CBoard;
            board->setName("Part " + std::to_string(b + 1));
            board->setMaterialId(material);
            const double location[3] = {parts[b][0] + 620.0 * c, parts[b][1], parts[b][2]};
            board->setLocation(location);
            board->setDimensions(parts[b] + 3);
            // The outline every board has: four corner points, four edges and two surfaces.
            board->createDefaultControlPoints();
            const std::vector<CControlPoint*> points = board->getControlPoints();
            for (size_t i = 0; i < points.size(); ++i)
            {
                auto* edge = new CEdge;
                edge->setStartPoint(points[i]);
                edge->setEndPoint(points[(i + 1) % points.size()]);
                board->CEdgeMixinCollection::add(edge, -1);
            }
            for (int i = 0; i < 2; ++i)
                board->CSurfaceMixinCollection::add(new CSurface, -1);
            assembly->CBoardMixinCollection::add(board);
        }
        project.CAssemblyMixinCollection::add(assembly);
    }
    ASSERT_TRUE(db.transaction());
    ASSERT_TRUE(project.save(&db, customerId, EntityType::CustomerInfo));
    ASSERT_TRUE(db.commit());
    CStatementCache::release(&db);
    db.close();
    CDatabaseServiceManager::init(nullptr, nullptr);
    CStatementCache::releaseAll();
}

// Another writer changes every board row of the project under the open program, so that the program's
// next save, which writes back what its model holds, rewrites them all: a save as large as the project.
void changeEveryBoardRow(const QString& file)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "saved-work-write");
        db.setDatabaseName(file);
        db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=30000");
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec("UPDATE board SET board_board_notes = hex(randomblob(400)) WHERE assembly_id IN "
                               "(SELECT a.assembly_id FROM assembly a JOIN project p ON a.project_id = "
                               "p.project_id WHERE p.project_project_name = 'Workshop')"));
        db.close();
    }
    QSqlDatabase::removeDatabase("saved-work-write");
}

bool hasWindow(QProcess* program, const QString& title)
{
    return ProgramRunner::windowTitles(program->processId()).contains(title);
}

// Starts the program and opens the project from the manager; false when that does not happen.
bool startAndOpen(ProgramRunner& runner, QProcess*& program, QStringList& seen)
{
    program = runner.start();
    if (!ProgramRunner::waitFor(
            [&]
            {
                seen << ProgramRunner::windowTitles(program->processId());
                seen.removeDuplicates();
                return hasWindow(program, kManager);
            },
            60000))
        return false;
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        ProgramRunner::waitFor([] { return false; }, 500);
        ProgramRunner::click(kFirstProjectRow[0], kFirstProjectRow[1]);
        ProgramRunner::click(kLoadProject[0], kLoadProject[1]);
        if (ProgramRunner::waitFor([&] { return hasWindow(program, kMainTitle) && !hasWindow(program, kManager); },
                                   60000))
            return true;
    }
    return false;
}

// A journal that SQLite rolls back when the file is next opened: its header is written and synced.
bool isHot(const QString& journal)
{
    QFile file(journal);
    return file.open(QIODevice::ReadOnly) &&
           file.read(8) == QByteArray::fromHex("d9d505f920a163d7");
}

// A click on the save button that returns at once, so that the save's journal is watched from its start.
void clickSaveWithoutWaiting()
{
    QProcess::startDetached("xdotool", {"mousemove", QString::number(kSaveButton[0]),
                                        QString::number(kSaveButton[1]), "click", "1"});
}

void kill9(QProcess* program)
{
    ::kill(pid_t(program->processId()), SIGKILL);
    program->waitForFinished(10000);
}

QStringList workLeftovers(const ProgramRunner& runner)
{
    QStringList found = QDir(runner.home() + "/tmp").entryList({"Tarnwick 3D-work-*"}, QDir::Dirs | QDir::Hidden);
    found << QDir(runner.dataFolder() + "/DBBackups").entryList({"unfinished-*", "*-journal"}, QDir::Files | QDir::Hidden);
    found << QDir(runner.dataFolder() + "/PartFiles").entryList(QDir::Files | QDir::Hidden);
    return found;
}
} // namespace

// A save of a large project killed while its journal is hot, again and again at random moments: every
// next start opens the database without a box, with the whole project and every save that returned.
TEST(SavedWorkTest, ASaveKilledWhileItsJournalIsHotLosesNoSaveThatReturned)
{
    ASSERT_TRUE(ProgramRunner::usePrivateDisplay(1600, 1000));
    ProgramRunner runner;
    writeOptions(runner, false);
    constexpr int kCabinets = 150;
    makeLargeProject(runner, kCabinets);
    const QString file = databaseOf(runner);
    const QString journal = file + "-journal";
    const int boards = scalar(file, kBoardsOfTheProject).toInt();
    ASSERT_EQ(boards, kCabinets * 6);

    int hotKills = 0;
    QDateTime lastReturned;
    for (int attempt = 0; hotKills < 20 && attempt < 40; ++attempt)
    {
        SCOPED_TRACE(attempt);
        QProcess* program = nullptr;
        QStringList seen;
        ASSERT_TRUE(startAndOpen(runner, program, seen)) << seen.join(", ").toStdString();
        EXPECT_FALSE(seen.contains("Database Error")) << seen.join(", ").toStdString();
        // The saves that returned before the last kill are all there.
        EXPECT_EQ(scalar(file, kBoardsOfTheProject).toInt(), boards);
        EXPECT_EQ(scalar(file, "PRAGMA integrity_check").toString(), "ok");
        const QDateTime stored = scalar(file, "SELECT project_time_spent FROM project WHERE "
                                              "project_project_name = 'Workshop'")
                                     .toDateTime();
        if (lastReturned.isValid())
        {
            EXPECT_GE(stored, lastReturned);
        }

        // A save that returns: the box says so. The project's time, counted by the second, marks it.
        // How long its journal lives tells when a kill of the next one finds it hot.
        ProgramRunner::waitFor([] { return false; }, 300);
        changeEveryBoardRow(file);
        clickSaveWithoutWaiting();
        QElapsedTimer watch;
        watch.start();
        while (!isHot(journal) && watch.elapsed() < 20000)
            QThread::usleep(10);
        const qint64 hotSince = watch.nsecsElapsed();
        while (QFileInfo::exists(journal) && watch.elapsed() < 60000)
            QThread::usleep(10);
        const qint64 hotMicroseconds = (watch.nsecsElapsed() - hotSince) / 1000;
        ASSERT_TRUE(ProgramRunner::waitForWindow(program, "Tarnwick 3D", 60000));
        ProgramRunner::key(program->processId(), "Tarnwick 3D", "Return");
        lastReturned = scalar(file, "SELECT project_time_spent FROM project WHERE "
                                    "project_project_name = 'Workshop'")
                           .toDateTime();
        ASSERT_TRUE(lastReturned.isValid());
        ProgramRunner::waitFor([&] { return !hasWindow(program, "Tarnwick 3D"); }, 10000);

        // Another save, killed at a random moment while its journal is hot: written and synced, with the
        // file's pages being overwritten.
        ProgramRunner::waitFor([] { return false; }, 300);
        changeEveryBoardRow(file);
        clickSaveWithoutWaiting();
        watch.restart();
        while (!isHot(journal) && watch.elapsed() < 20000)
            QThread::usleep(10);
        QThread::usleep(QRandomGenerator::global()->bounded(qMax<qint64>(1, hotMicroseconds * 9 / 10)));
        kill9(program);
        const bool hot = isHot(journal);
        hotKills += hot ? 1 : 0;
        std::cerr << "save " << attempt << ": journal hot for " << hotMicroseconds << " us, killed "
                  << (hot ? "while it was hot" : "outside it") << "\n";
    }
    EXPECT_EQ(hotKills, 20);

    // The start after the last kill.
    QProcess* program = nullptr;
    QStringList seen;
    ASSERT_TRUE(startAndOpen(runner, program, seen));
    EXPECT_FALSE(seen.contains("Database Error")) << seen.join(", ").toStdString();
    EXPECT_EQ(scalar(file, kBoardsOfTheProject).toInt(), boards);
    EXPECT_GE(scalar(file, "SELECT project_time_spent FROM project WHERE project_project_name = 'Workshop'")
                  .toDateTime(),
              lastReturned);
    EXPECT_TRUE(QDir(runner.dataFolder()).entryList({"*.unusable-*"}).isEmpty());
    EXPECT_TRUE(workLeftovers(runner).isEmpty()) << workLeftovers(runner).join(", ").toStdString();
    EXPECT_TRUE(ProgramRunner::terminate(program));
}

namespace
{
// The top-left corner of a window on the screen.
QPoint windowCorner(const QString& windowId)
{
    QProcess info;
    info.start("xwininfo", {"-id", windowId});
    info.waitForFinished(10000);
    QPoint corner(-1, -1);
    for (const QString& line : QString::fromLocal8Bit(info.readAllStandardOutput()).split('\n'))
    {
        if (line.contains("Absolute upper-left X:"))
            corner.setX(line.section(':', 1).trimmed().toInt());
        if (line.contains("Absolute upper-left Y:"))
            corner.setY(line.section(':', 1).trimmed().toInt());
    }
    return corner;
}

// What a backup file holds as SQLite sees it: "ok" for a whole database.
QString checked(const QString& file)
{
    return scalar(file, "PRAGMA integrity_check").toString();
}
} // namespace

// The backup taken at start killed half-way, again and again: no torn file ever passes for a backup,
// nothing of the killed copies stays once the program has started again, and the database opens
// without a box.
TEST(SavedWorkTest, AStartUpBackupKilledMidCopyLeavesNoTornBackup)
{
    ASSERT_TRUE(ProgramRunner::usePrivateDisplay(1600, 1000));
    ProgramRunner runner;
    writeOptions(runner, false);
    makeLargeProject(runner, 150);
    const QDir backups(runner.dataFolder() + "/DBBackups");
    int midCopy = 0;
    for (int attempt = 0; midCopy < 8 && attempt < 30; ++attempt)
    {
        SCOPED_TRACE(attempt);
        // A change between starts, so that each start takes a backup of its own.
        changeEveryBoardRow(databaseOf(runner));
        QProcess* program = runner.start();
        QElapsedTimer watch;
        watch.start();
        auto unfinished = [&] { return !backups.entryList({"unfinished-*"}, QDir::Files | QDir::Hidden).isEmpty(); };
        while (!unfinished() && watch.elapsed() < 30000 && program->state() == QProcess::Running)
            QThread::usleep(20);
        QThread::usleep(QRandomGenerator::global()->bounded(3000));
        kill9(program);
        midCopy += unfinished() ? 1 : 0;
        // Whatever the kill left, every file under a backup's name is a whole database.
        for (const QString& name : backups.entryList({"backup*.woodworking.local.db3"}, QDir::Files | QDir::Hidden))
            EXPECT_EQ(checked(backups.filePath(name)), "ok") << name.toStdString();
    }
    EXPECT_EQ(midCopy, 8);

    QProcess* program = nullptr;
    QStringList seen;
    ASSERT_TRUE(startAndOpen(runner, program, seen));
    EXPECT_FALSE(seen.contains("Database Error")) << seen.join(", ").toStdString();
    EXPECT_TRUE(workLeftovers(runner).isEmpty()) << workLeftovers(runner).join(", ").toStdString();
    const QStringList names = backups.entryList({"backup*.woodworking.local.db3"}, QDir::Files | QDir::Hidden);
    EXPECT_FALSE(names.isEmpty());
    for (const QString& name : names)
        EXPECT_EQ(checked(backups.filePath(name)), "ok") << name.toStdString();
    EXPECT_TRUE(ProgramRunner::terminate(program));
}

// "Show at startup" cleared in the set-up wizard and the program killed at once, at random moments:
// the options file is always whole, and once the change is in it the next start honours it.
TEST(SavedWorkTest, AnOptionChangeSurvivesAKill)
{
    ASSERT_TRUE(ProgramRunner::usePrivateDisplay(1600, 1000));
    ProgramRunner runner;
    writeOptions(runner, true);
    makeLargeProject(runner, 1);
    const QString wizard = QStringLiteral("Application Set-Up Wizard");
    auto stored = [&] { return QString::fromUtf8(testsupport::readFile(runner.configFile())); };
    bool changeSeen = false;
    for (int attempt = 0; attempt < 6 && !changeSeen; ++attempt)
    {
        SCOPED_TRACE(attempt);
        QProcess* program = runner.start();
        ASSERT_TRUE(ProgramRunner::waitForWindow(program, wizard, 60000));
        const QStringList ids = ProgramRunner::windowIds(program->processId(), wizard);
        ASSERT_FALSE(ids.isEmpty());
        const QPoint corner = windowCorner(ids.first());
        ProgramRunner::waitFor([] { return false; }, 300);
        // The "Show at startup" check box of the wizard; the last try gives the write time to finish.
        QProcess::startDetached("xdotool", {"mousemove", QString::number(corner.x() + 29),
                                            QString::number(corner.y() + 452), "click", "1"});
        if (attempt == 5)
            ProgramRunner::waitFor([&] { return stored().contains("configurationWizard showAtStartup=\"false\""); },
                                   10000);
        else
            QThread::msleep(QRandomGenerator::global()->bounded(400));
        kill9(program);
        const QString text = stored();
        // Whole: either as it was or with the change.
        EXPECT_TRUE(text.contains("configurationWizard showAtStartup=\"true\"") ||
                    text.contains("configurationWizard showAtStartup=\"false\""))
            << text.toStdString();
        EXPECT_TRUE(text.contains("<showAutoupdater showAtStartup=\"false\"/>")) << text.toStdString();
        changeSeen = text.contains("configurationWizard showAtStartup=\"false\"");
    }
    ASSERT_TRUE(changeSeen);

    // The next start goes straight to the project manager.
    QProcess* program = runner.start();
    ASSERT_TRUE(ProgramRunner::waitForWindow(program, kManager, 60000));
    EXPECT_FALSE(ProgramRunner::windowTitles(program->processId()).contains(wizard));
    ProgramRunner::screenshot("saved-work-3-no-wizard-after-kill");
    EXPECT_TRUE(workLeftovers(runner).isEmpty()) << workLeftovers(runner).join(", ").toStdString();
    kill9(program);
}

// The open project's details edited through the project manager's Edit Selected Project go into the
// open project: the next Save writes them instead of putting the old ones back.
TEST(SavedWorkTest, TheOpenProjectEditedInTheManagerKeepsItsEditThroughSave)
{
    ASSERT_TRUE(ProgramRunner::usePrivateDisplay(1600, 1000));
    ProgramRunner runner;
    writeOptions(runner, false);
    makeLargeProject(runner, 3);
    const QString file = databaseOf(runner);
    QProcess* program = nullptr;
    QStringList seen;
    ASSERT_TRUE(startAndOpen(runner, program, seen));
    const qint64 pid = program->processId();

    ProgramRunner::key(pid, kMainTitle, "ctrl+o");
    ASSERT_TRUE(ProgramRunner::waitForWindow(program, kManager));
    ProgramRunner::waitFor([] { return false; }, 500);
    ProgramRunner::click(kFirstProjectRow[0], kFirstProjectRow[1]);
    ProgramRunner::click(652, 717); // Edit Selected Project
    ASSERT_TRUE(ProgramRunner::waitForWindow(program, "Project Information"));
    ProgramRunner::waitFor([] { return false; }, 500);
    ProgramRunner::key(pid, "Project Information", "ctrl+a");
    ProgramRunner::type(pid, "Project Information", "Workshop North");
    ProgramRunner::screenshot("saved-work-4-manager-edits-open-project");
    ProgramRunner::click(869, 658); // OK
    ASSERT_TRUE(ProgramRunner::waitFor([&] { return !hasWindow(program, "Project Information"); }));
    ProgramRunner::screenshot("saved-work-5-manager-after-edit");
    ProgramRunner::key(pid, kManager, "Escape");
    const QString renamed = QStringLiteral("Tarnwick 3D Pro - Workshop North");
    ASSERT_TRUE(ProgramRunner::waitForWindow(program, renamed));
    ProgramRunner::click(kSaveButton[0], kSaveButton[1]);
    ASSERT_TRUE(ProgramRunner::waitForWindow(program, "Tarnwick 3D", 30000));
    ProgramRunner::key(pid, "Tarnwick 3D", "Return");
    EXPECT_EQ(scalar(file, "SELECT group_concat(project_project_name) FROM project WHERE customer_info_id = "
                           "(SELECT max(customer_info_id) FROM customer_info)")
                  .toString(),
              "Workshop North");
    EXPECT_TRUE(ProgramRunner::terminate(program));
}

namespace
{
// Every entry below the folder (and the folder) whose permissions are not the user's alone: folders
// 0700, files 0600.
QStringList notPrivate(const QString& folder)
{
    QStringList found;
    const auto check = [&](const QFileInfo& info)
    {
        const QFileDevice::Permissions mode = info.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser |
                                                                      QFileDevice::ExeUser);
        const QFileDevice::Permissions wanted =
            info.isDir() ? QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                         : QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        if (mode != wanted)
            found << info.absoluteFilePath() + QString(" (%1)").arg(int(mode), 0, 16);
    };
    check(QFileInfo(folder));
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        check(QFileInfo(it.next()));
    return found;
}

// Sets the umask for the programs a test starts, and puts the old one back.
struct Umask
{
    explicit Umask(mode_t mask) : old(::umask(mask)) {}
    ~Umask() { ::umask(old); }
    mode_t old;
};

void makeOpen(const QString& folder)
{
    const auto open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                      QFileDevice::ReadOther;
    QFile::setPermissions(folder, open | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther);
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        QFile::setPermissions(it.next(), open);
}
} // namespace

// Under the usual umask 022 the data folder, the backups, the logs and the settings file are the user's
// alone: after a first start, and after a save in a folder an earlier run left readable to all.
TEST(SavedWorkTest, TheDataFolderAndItsFilesArePrivateToTheUser)
{
    ASSERT_TRUE(ProgramRunner::usePrivateDisplay(1600, 1000));
    const Umask mask(022);
    {
        ProgramRunner runner;
        QProcess* program = runner.start();
        ASSERT_TRUE(ProgramRunner::waitFor([&] { return hasWindow(program, "Application Set-Up Wizard"); }, 60000));
        EXPECT_TRUE(QFileInfo::exists(databaseOf(runner)));
        EXPECT_TRUE(QFileInfo::exists(runner.dataFolder() + "/Ogre.log"));
        EXPECT_FALSE(QDir(runner.dataFolder() + "/DBBackups").entryList(QDir::Files).isEmpty());
        EXPECT_TRUE(ProgramRunner::terminate(program));
        EXPECT_TRUE(notPrivate(runner.dataFolder()).isEmpty()) << notPrivate(runner.dataFolder()).join(", ").toStdString();
        const QString config = QFileInfo(runner.configFile()).absolutePath();
        ASSERT_TRUE(QFileInfo::exists(runner.configFile()));
        EXPECT_TRUE(notPrivate(config).isEmpty()) << notPrivate(config).join(", ").toStdString();
    }

    ProgramRunner runner;
    writeOptions(runner, false);
    makeLargeProject(runner, 2);
    ASSERT_TRUE(QDir().mkpath(runner.dataFolder() + "/DBBackups"));
    ASSERT_TRUE(QFile::copy(databaseOf(runner), runner.dataFolder() + "/DBBackups/old copy.db3"));
    makeOpen(runner.dataFolder());
    makeOpen(QFileInfo(runner.configFile()).absolutePath());
    ASSERT_FALSE(notPrivate(runner.dataFolder()).isEmpty());
    QProcess* program = nullptr;
    QStringList seen;
    ASSERT_TRUE(startAndOpen(runner, program, seen)) << seen.join(", ").toStdString();
    changeEveryBoardRow(databaseOf(runner));
    clickSaveWithoutWaiting();
    ASSERT_TRUE(ProgramRunner::waitForWindow(program, "Tarnwick 3D", 60000));
    EXPECT_TRUE(notPrivate(runner.dataFolder()).isEmpty()) << notPrivate(runner.dataFolder()).join(", ").toStdString();
    ProgramRunner::key(program->processId(), "Tarnwick 3D", "Return");
    EXPECT_TRUE(ProgramRunner::terminate(program));
    EXPECT_TRUE(notPrivate(runner.dataFolder()).isEmpty()) << notPrivate(runner.dataFolder()).join(", ").toStdString();
    const QString config = QFileInfo(runner.configFile()).absolutePath();
    EXPECT_TRUE(notPrivate(config).isEmpty()) << notPrivate(config).join(", ").toStdString();
}
