// The real install step into a temporary prefix, then the installed Uninstall: every installed file
// and the entry go, and nothing else is touched.
#include "uninstall/ProductList.h"

#include "common/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
const QString kCode = QStringLiteral(TW_TEST_PRODUCT_CODE);
// This entry of another product shares the list with the tested one and must outlive the
// uninstall.
const QString kOtherEntry = QStringLiteral("{11111111-2222-3333-4444-555555555555}.json");

// Files and links below folder, as absolute paths.
QSet<QString> filesBelow(const QString& folder)
{
    QSet<QString> files;
    // Hidden files and, through System, broken links are found too, so nothing left behind is
    // missed. Folders are not listed; their removal is checked by path.
    QDirIterator it(folder, QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.insert(it.next());
    return files;
}

QSet<QString> relativeFilesBelow(const QString& folder)
{
    // Relative paths let the build's program folder be compared with the installed one, which lies
    // elsewhere.
    QSet<QString> files;
    for (const QString& file : filesBelow(folder))
        files.insert(QDir(folder).relativeFilePath(file));
    return files;
}

// Runs a program with TW_PRODUCT_LIST_DIR set to list, or unset when list is empty.
int run(const QString& program, const QStringList& arguments, const QString& list,
        QByteArray* output = nullptr)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Both variables are dropped first, so the settings of the calling shell can't redirect a run.
    // DESTDIR would put a further folder before the paths of the install step.
    environment.remove("TW_PRODUCT_LIST_DIR");
    environment.remove("DESTDIR");
    if (!list.isEmpty())
        environment.insert("TW_PRODUCT_LIST_DIR", list);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // The limit is two minutes. A program that can't be started, runs longer or crashes gives -1,
    // which no test expects; without a finish, output keeps its old content.
    if (!process.waitForFinished(120000))
        return -1;
    if (output)
        *output = process.readAll();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QStringList strings(const QJsonValue& value)
{
    // A value that is not an array gives an empty list.
    QStringList out;
    for (const QJsonValue& item : value.toArray())
        out.append(item.toString());
    return out;
}

void installAndUninstall(bool listFromEnvironment)
{
    // The folder is deleted with this object, also when an assertion or a skip leaves the function
    // early.
    QTemporaryDir root;
    // A prefix with a space and characters that a shell or a desktop entry would read.
    const QString prefix = root.filePath("pre fix $HOME");
    const QString program = prefix + "/" + TW_TEST_INSTALL_PROGRAM_DIR;
    const QString configured = QStringLiteral(TW_TEST_PRODUCT_LIST_DIR);
    // The list lies beside the prefix when the environment names it, and otherwise below the
    // prefix at the configured relative path. An absolute configured path leaves it empty, and the
    // test is skipped before anything is written.
    const QString list = listFromEnvironment                ? root.filePath("list")
                         : QDir::isAbsolutePath(configured) ? QString()
                                                            : prefix + "/" + configured;
    if (list.isEmpty())
        GTEST_SKIP() << "the product list is configured outside the prefix";
    // This file sits in the folder that will also receive the product's desktop entry, so the
    // uninstaller must take its own file and leave the folder.
    const QString sentinel = prefix + "/share/applications/keep.desktop";
    ASSERT_TRUE(testsupport::writeFile(sentinel, "[Desktop Entry]\n"));
    ASSERT_TRUE(testsupport::writeFile(list + "/" + kOtherEntry, "{\"DisplayName\": \"Another Product\"}"));
    const QSet<QString> programFiles = relativeFilesBelow(testsupport::programFolder());

    QByteArray output;
    ASSERT_EQ(run(TW_CMAKE_COMMAND, {"--install", TW_BUILD_DIR, "--prefix", prefix},
                  listFromEnvironment ? list : QString(), &output),
              0)
        << output.toStdString();

    // Everything the build's program folder holds, in the installed program folder.
    const QSet<QString> installed = relativeFilesBelow(program);
    // The check goes one way: the installed folder may hold more than the build's.
    for (const QString& file : programFiles)
        EXPECT_TRUE(installed.contains(file)) << file.toStdString();
    EXPECT_TRUE(QFileInfo(program + "/TW_V21").isExecutable());
    EXPECT_TRUE(QFileInfo(program + "/Uninstall").isExecutable());
    EXPECT_TRUE(QFileInfo::exists(program + "/DefaultDatabase/woodworking.local.db3"));
    EXPECT_TRUE(QFileInfo::exists(program + "/resources.cfg"));

    const QString desktop = prefix + "/share/applications/tarnwick-3d-pro.desktop";
    const QByteArray desktopText = testsupport::readFile(desktop);
    EXPECT_TRUE(desktopText.contains("\nName=Tarnwick 3D Pro\n"));
    // The literal stands for two backslashes before $HOME. Reading the desktop file turns them
    // into one, and the quoting rules of Exec then turn \$ into a plain $. The double quotes take
    // care of the space.
    EXPECT_TRUE(desktopText.contains("\nExec=\"" + root.filePath("pre fix \\\\$HOME").toUtf8() + "/" +
                                     TW_TEST_INSTALL_PROGRAM_DIR + "/TW_V21\"\n"))
        << desktopText.toStdString();

    // The entry lists exactly the installed files.
    const QString entryPath = uninstall::ProductList(list).entryPath(kCode);
    const QJsonObject entry = QJsonDocument::fromJson(testsupport::readFile(entryPath)).object();
    EXPECT_EQ(entry.value("DisplayName").toString(), "Tarnwick 3D Pro");
    EXPECT_EQ(entry.value("ProductCode").toString(), kCode);
    EXPECT_EQ(entry.value("InstallLocation").toString(), prefix);
    EXPECT_EQ(entry.value("UninstallCommand").toString(), program + "/Uninstall");
    const QStringList listed = strings(entry.value("Files"));
    // All files below the prefix count, less the one placed there beforehand and the two entries.
    // With the list outside the prefix the last two removals find nothing and do no harm.
    QSet<QString> expected = filesBelow(prefix);
    expected.remove(sentinel);
    expected.remove(entryPath);
    expected.remove(list + "/" + kOtherEntry);
    EXPECT_EQ(QSet<QString>(listed.begin(), listed.end()), expected);
    EXPECT_TRUE(strings(entry.value("Folders")).contains(program));

    // The installed uninstaller finds its list by itself unless the environment names it.
    ASSERT_EQ(run(program + "/Uninstall", {}, listFromEnvironment ? list : QString()), 0);
    // The uninstaller ran from this folder, so it has to remove itself as well.
    EXPECT_FALSE(QFileInfo::exists(program));
    EXPECT_FALSE(QFileInfo::exists(desktop));
    EXPECT_FALSE(QFileInfo::exists(entryPath));
    // The list may lie inside or outside the prefix; in the joined set a file found twice counts
    // once.
    QSet<QString> left = filesBelow(prefix) + filesBelow(list);
    EXPECT_EQ(left, (QSet<QString>{sentinel, list + "/" + kOtherEntry}));
    EXPECT_EQ(testsupport::readFile(sentinel), "[Desktop Entry]\n");

    // Run again, it finds nothing: it says so, where it looked, and fails.
    EXPECT_EQ(run(TW_BUILD_DIR "/bin/Uninstall", {}, list, &output), 1);
    EXPECT_EQ(output, "No installed product was found: the list of installed products in " + list.toUtf8() +
                          " has no entry for Tarnwick 3D Pro.\n");
    EXPECT_EQ(left, filesBelow(prefix) + filesBelow(list));
}
} // namespace

TEST(InstallTest, InstallAndUninstallWithTheListFromTheEnvironment)
{
    // The list lies outside the prefix, and both the install step and the uninstaller learn of it
    // from the environment.
    installAndUninstall(true);
}

TEST(InstallTest, InstallAndUninstallWithTheListBelowThePrefix)
{
    // The variable stays unset, so the uninstaller has to find the list from its own place.
    installAndUninstall(false);
}

TEST(InstallTest, UninstallOutsideAnInstalledProgramFolderFindsNothing)
{
    if (QDir::isAbsolutePath(QStringLiteral(TW_TEST_PRODUCT_LIST_DIR)))
        GTEST_SKIP() << "the product list is configured at a fixed place";
    QByteArray output;
    // No list is named and the program runs from the build's bin folder, so neither way to a list
    // works. The exit code is 1 and the message names both.
    EXPECT_EQ(run(TW_BUILD_DIR "/bin/Uninstall", {}, QString(), &output), 1);
    EXPECT_EQ(output, "No installed product was found: " + QByteArray(TW_BUILD_DIR) +
                          "/bin is not an installed program folder of Tarnwick 3D Pro, and TW_PRODUCT_LIST_DIR "
                          "names no list of installed products.\n");
}
