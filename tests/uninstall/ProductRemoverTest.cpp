// Removing a product by its code: exactly the listed files below its prefix, or nothing at all when the
// code or the entry is not to be trusted.
#include "uninstall/ProductRemover.h"

#include "common/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>

using uninstall::ProductList;
using uninstall::ProductRemover;
using Result = uninstall::ProductRemover::Result;

namespace
{
const QString kCode = QStringLiteral("{0EAD13EE-F082-476C-9E87-7C3350BAD3C4}");
const QString kOtherCode = QStringLiteral("{11111111-2222-3333-4444-555555555555}");

// A prefix with an installed product, a foreign file beside it, a folder outside the prefix, and the
// product list with the product's entry and another product's.
class ProductRemoverTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        m_prefix = m_root.filePath("prefix");
        m_outside = m_root.filePath("outside");
        m_list = m_root.filePath("list");
        m_program = m_prefix + "/lib/tarnwick-3d-pro";
        m_files = {m_program + "/TW_V21", m_program + "/media/fonts/a.fontdef",
                   m_prefix + "/share/applications/tarnwick-3d-pro.desktop"};
        m_folders = {m_program, m_program + "/media", m_program + "/media/fonts"};
        for (const QString& file : m_files)
            ASSERT_TRUE(testsupport::writeFile(file, "installed"));
        m_foreign = {m_prefix + "/share/applications/other.desktop", m_outside + "/keep.txt",
                     m_list + "/" + kOtherCode + ".json"};
        for (const QString& file : m_foreign)
            ASSERT_TRUE(testsupport::writeFile(file, "foreign"));
        ASSERT_TRUE(QDir().mkpath(m_outside + "/empty"));
        writeEntry(kCode, [](QJsonObject&) {});
    }

    QJsonObject entry(const QString& code) const
    {
        return QJsonObject{{"DisplayName", "Tarnwick 3D Pro"},
                           {"ProductCode", code},
                           {"InstallLocation", m_prefix},
                           {"UninstallCommand", m_program + "/Uninstall"},
                           {"Files", QJsonArray::fromStringList(m_files)},
                           {"Folders", QJsonArray::fromStringList(m_folders)}};
    }
    void writeEntry(const QString& key, const std::function<void(QJsonObject&)>& change) const
    {
        QJsonObject object = entry(key);
        change(object);
        ASSERT_TRUE(testsupport::writeFile(list().entryPath(key), QJsonDocument(object).toJson()));
    }
    ProductList list() const { return ProductList(m_list); }
    Result remove(const QString& code) const { return ProductRemover(list()).remove(code); }

    void expectNothingRemoved(const QString& what) const
    {
        for (const QString& file : m_files + m_foreign)
            EXPECT_TRUE(QFileInfo::exists(file)) << what.toStdString() << ": " << file.toStdString();
        EXPECT_TRUE(QFileInfo(m_outside + "/empty").isDir()) << what.toStdString();
        EXPECT_EQ(testsupport::readFile(m_outside + "/keep.txt"), "foreign") << what.toStdString();
    }

    QTemporaryDir m_root;
    QString m_prefix, m_outside, m_list, m_program;
    QStringList m_files, m_folders, m_foreign;
};
} // namespace

TEST_F(ProductRemoverTest, RemovesTheListedFilesTheEmptiedFoldersAndTheEntry)
{
    // A listed file already gone does not hold the removal up.
    QFile::remove(m_files[1]);
    EXPECT_EQ(remove(kCode), Result::Removed);
    for (const QString& file : m_files)
        EXPECT_FALSE(QFileInfo::exists(file)) << file.toStdString();
    EXPECT_FALSE(QFileInfo::exists(m_program));
    EXPECT_FALSE(QFileInfo::exists(list().entryPath(kCode)));
    for (const QString& file : m_foreign)
        EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    EXPECT_TRUE(QFileInfo(m_prefix + "/lib").isDir());
    EXPECT_EQ(remove(kCode), Result::NotInstalled);
}

TEST_F(ProductRemoverTest, FolderHoldingTheUsersFilesStays)
{
    ASSERT_TRUE(testsupport::writeFile(m_program + "/media/notes.txt", "mine"));
    EXPECT_EQ(remove(kCode), Result::Removed);
    EXPECT_EQ(testsupport::readFile(m_program + "/media/notes.txt"), "mine");
    EXPECT_FALSE(QFileInfo::exists(m_program + "/media/fonts"));
}

TEST_F(ProductRemoverTest, ListedLinkIsRemovedNotItsTarget)
{
    const QString link = m_program + "/outside-link";
    ASSERT_TRUE(QFile::link(m_outside + "/keep.txt", link));
    writeEntry(kCode,
               [&](QJsonObject& o) { o["Files"] = QJsonArray::fromStringList(m_files + QStringList{link}); });
    EXPECT_EQ(remove(kCode), Result::Removed);
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_EQ(testsupport::readFile(m_outside + "/keep.txt"), "foreign");
}

TEST_F(ProductRemoverTest, HostileEntryRemovesNothing)
{
    const auto withFile = [this](const QString& file)
    {
        return [this, file](QJsonObject& o)
        { o["Files"] = QJsonArray::fromStringList(m_files + QStringList{file}); };
    };
    ASSERT_TRUE(QFile::link(m_outside, m_prefix + "/escape"));
    const struct
    {
        const char* what;
        std::function<void(QJsonObject&)> change;
    } cases[] = {
        {"file reaching out with ..", withFile(m_prefix + "/../outside/keep.txt")},
        {"absolute file outside", withFile(m_outside + "/keep.txt")},
        {"relative file", withFile("outside/keep.txt")},
        {"file through a linked folder", withFile(m_prefix + "/escape/keep.txt")},
        {"the prefix itself", withFile(m_prefix)},
        {"a folder as a file", withFile(m_prefix + "/share")},
        {"folder outside", [this](QJsonObject& o)
         { o["Folders"] = QJsonArray::fromStringList(m_folders + QStringList{m_outside + "/empty"}); }},
        {"root as prefix",
         [this](QJsonObject& o)
         {
             o["InstallLocation"] = "/";
             o["Files"] = QJsonArray::fromStringList(m_files + QStringList{m_outside + "/keep.txt"});
         }},
        {"relative prefix", [](QJsonObject& o) { o["InstallLocation"] = "prefix"; }},
        {"missing prefix", [](QJsonObject& o) { o.remove("InstallLocation"); }},
        {"other product code", [](QJsonObject& o) { o["ProductCode"] = kOtherCode; }},
        {"file list not a list", [this](QJsonObject& o) { o["Files"] = m_files.join(';'); }},
        {"file list with a number",
         [this](QJsonObject& o) {
             o["Files"] = QJsonArray{m_files[0], 42};
         }},
        {"no folder list", [](QJsonObject& o) { o.remove("Folders"); }},
    };
    for (const auto& c : cases)
    {
        writeEntry(kCode, c.change);
        EXPECT_EQ(remove(kCode), Result::Refused) << c.what;
        expectNothingRemoved(c.what);
        EXPECT_TRUE(QFileInfo::exists(list().entryPath(kCode))) << c.what;
    }
    ASSERT_TRUE(testsupport::writeFile(list().entryPath(kCode), "{\"ProductCode\": "));
    EXPECT_EQ(remove(kCode), Result::Refused);
    expectNothingRemoved("malformed entry");
}

TEST_F(ProductRemoverTest, ProductCodeWithShellCharactersIsRefused)
{
    // Each hostile key names an entry that lists the product's files and carries the display name, so
    // the search finds it first.
    QFile::remove(list().entryPath(kCode));
    const QStringList codes = {"{0EAD13EE-F082-476C-9E87-7C3350BAD3C4}; touch PWNED",
                               "$(touch PWNED)",
                               "`touch PWNED`",
                               "{0EAD13EE-F082-476C-9E87-7C3350BAD3C4} & touch PWNED",
                               "{0EAD13EE-F082-476C-9E87-7C3350BAD3C4}\ntouch PWNED",
                               "..",
                               "{0EAD13EE-F082-476C-9E87-7C3350BAD3C}"};
    QTemporaryDir work;
    for (const QString& code : codes)
    {
        writeEntry(code, [](QJsonObject&) {});
        ASSERT_EQ(list().findProductUninstallKey(), code);
        EXPECT_EQ(remove(code), Result::Refused) << code.toStdString();

        // The program itself, run on that list, starts nothing, removes nothing and says so.
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TW_PRODUCT_LIST_DIR", m_list);
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(work.path());
        program.start(testsupport::programFolder() + "/Uninstall", {});
        ASSERT_TRUE(program.waitForFinished(30000));
        EXPECT_EQ(program.exitCode(), 1);
        EXPECT_EQ(QString::fromLocal8Bit(program.readAllStandardError()),
                  "Tarnwick 3D Pro was not removed: its entry " + list().entryPath(code) +
                      " cannot be trusted (it cannot be read, names files outside its install folder, or is "
                      "not named by a product code). Nothing was removed.\n");
        EXPECT_EQ(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        expectNothingRemoved(code);
        QFile::remove(list().entryPath(code));
    }
}

TEST_F(ProductRemoverTest, FileThatCannotBeRemovedKeepsTheEntry)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser removes files from read-only folders";
    QFile::setPermissions(m_program + "/media/fonts", QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_EQ(remove(kCode), Result::Incomplete);
    QFile::setPermissions(m_program + "/media/fonts", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(QFileInfo::exists(m_files[1]));
    EXPECT_TRUE(QFileInfo::exists(list().entryPath(kCode)));
    EXPECT_EQ(remove(kCode), Result::Removed);
}
