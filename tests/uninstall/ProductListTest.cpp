// Finding the product's entry by its display name, and where the installed uninstaller looks.
#include "uninstall/ProductList.h"

#include "common/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

using uninstall::ProductList;

namespace
{
const QString kProduct = QStringLiteral("Tarnwick 3D Pro");
const QString kFirst = QStringLiteral("{10000000-0000-0000-0000-000000000000}");
const QString kSecond = QStringLiteral("{20000000-0000-0000-0000-000000000000}");
const QString kThird = QStringLiteral("{30000000-0000-0000-0000-000000000000}");

class ProductListTest : public ::testing::Test
{
  protected:
    QString entryPath(const QString& key) const { return ProductList(m_dir.path()).entryPath(key); }
    void writeEntry(const QString& key, const QByteArray& bytes) const
    {
        ASSERT_TRUE(testsupport::writeFile(entryPath(key), bytes));
    }
    void writeNamed(const QString& key, const QString& displayName) const
    {
        writeEntry(key, QJsonDocument(QJsonObject{{"DisplayName", displayName}}).toJson());
    }
    QString find() const { return ProductList(m_dir.path()).findProductUninstallKey(); }

    QTemporaryDir m_dir;
};
} // namespace

TEST_F(ProductListTest, DisplayNameMatchesExactly)
{
    const struct
    {
        const char* name;
        bool found;
    } cases[] = {
        {"Tarnwick 3D Pro", true},   {"tarnwick 3d pro", false},   {"TARNWICK 3D PRO", false},
        {" Tarnwick 3D Pro", false}, {"Tarnwick 3D Pro ", false},  {"Tarnwick  3D Pro", false},
        {"Tarnwick 3D", false},      {"Tarnwick 3D Pro 2", false},
    };
    for (const auto& c : cases)
    {
        writeNamed(kFirst, QString::fromUtf8(c.name));
        EXPECT_EQ(find(), c.found ? kFirst : QString()) << c.name;
    }
}

TEST_F(ProductListTest, FirstEntryInNameOrderWins)
{
    writeNamed(kThird, kProduct);
    writeNamed(kSecond, QStringLiteral("Another Product"));
    // Names are ordered without regard to case, as the system's list enumerates them.
    writeNamed(QStringLiteral("{b0000000-0000-0000-0000-000000000000}"), kProduct);
    writeNamed(QStringLiteral("{A0000000-0000-0000-0000-000000000000}"), kProduct);
    EXPECT_EQ(find(), kThird);
    QFile::remove(entryPath(kThird));
    EXPECT_EQ(find(), QStringLiteral("{A0000000-0000-0000-0000-000000000000}"));
}

TEST_F(ProductListTest, EntriesWithoutReadableDisplayNameArePassedOver)
{
    writeEntry(QStringLiteral("{01000000-0000-0000-0000-000000000000}"), "{\"ProductCode\": \"x\"}");
    writeEntry(QStringLiteral("{02000000-0000-0000-0000-000000000000}"), "{\"DisplayName\": 42}");
    writeEntry(QStringLiteral("{03000000-0000-0000-0000-000000000000}"),
               "{\"DisplayName\": \"Tarnwick 3D Pro\"");
    writeEntry(QStringLiteral("{04000000-0000-0000-0000-000000000000}"), "[\"Tarnwick 3D Pro\"]");
    writeEntry(QStringLiteral("{05000000-0000-0000-0000-000000000000}"), "");
    writeNamed(QStringLiteral("{06000000-0000-0000-0000-000000000000}"),
               kProduct + QString(3000, QChar(' ')));
    ASSERT_TRUE(testsupport::writeFile(m_dir.filePath("{07000000-0000-0000-0000-000000000000}"),
                                       QJsonDocument(QJsonObject{{"DisplayName", kProduct}}).toJson()));
    writeNamed(kSecond, kProduct);
    EXPECT_EQ(find(), kSecond);
}

TEST_F(ProductListTest, DisplayNameUpToTheLimitIsCompared)
{
    // Two-byte characters: the limit counts bytes.
    const QString atLimit(ProductList::kMaxDisplayNameBytes / 2, QChar(0x00e9));
    const QString overLimit = atLimit + QLatin1Char('x');
    writeNamed(kFirst, atLimit);
    writeNamed(kSecond, overLimit);
    const ProductList list(m_dir.path());
    EXPECT_EQ(list.findProductUninstallKey(atLimit), kFirst);
    EXPECT_EQ(list.findProductUninstallKey(overLimit), QString());
}

TEST_F(ProductListTest, EntryThatCannotBeOpenedEndsTheSearch)
{
    writeNamed(kSecond, kProduct);
    const QString blocker = entryPath(kFirst);
    const QString after = entryPath(kThird);
    const struct
    {
        const char* what;
        std::function<bool(const QString&)> make;
    } kinds[] = {
        {"link to nothing", [](const QString& p) { return QFile::link(p + ".missing", p); }},
        {"folder", [](const QString& p) { return QDir().mkpath(p); }},
        {"FIFO", [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0644) == 0; }},
    };
    for (const auto& kind : kinds)
    {
        ASSERT_TRUE(kind.make(blocker)) << kind.what;
        EXPECT_EQ(find(), QString()) << kind.what;
        ASSERT_TRUE(QFile::rename(blocker, after)) << kind.what;
        EXPECT_EQ(find(), kSecond) << kind.what << " after the product's entry";
        QDir(after).removeRecursively();
        QFile::remove(after);
    }
}

TEST_F(ProductListTest, MissingListFindsNothing)
{
    EXPECT_EQ(ProductList(m_dir.filePath("missing")).findProductUninstallKey(), QString());
    EXPECT_EQ(ProductList(QString()).findProductUninstallKey(), QString());
}

TEST(ProductListLocationTest, SystemFolderFollowsTheInstalledProgramFolder)
{
    const QByteArray saved = qgetenv("TW_PRODUCT_LIST_DIR");
    qunsetenv("TW_PRODUCT_LIST_DIR");
    const QString configured = QStringLiteral(TW_TEST_PRODUCT_LIST_DIR);
    const QString programFolder =
        QStringLiteral("/opt/some prefix/") + QStringLiteral(TW_TEST_INSTALL_PROGRAM_DIR);
    const QString expected = QDir::isAbsolutePath(configured) ? configured : "/opt/some prefix/" + configured;
    EXPECT_EQ(ProductList::systemFolder(programFolder), expected);
    if (!QDir::isAbsolutePath(configured))
    {
        EXPECT_EQ(ProductList::systemFolder(QStringLiteral("/home/someone/build/bin")), QString());
    }

    qputenv("TW_PRODUCT_LIST_DIR", "/tmp/products");
    EXPECT_EQ(ProductList::systemFolder(programFolder), QStringLiteral("/tmp/products"));
    if (saved.isNull())
        qunsetenv("TW_PRODUCT_LIST_DIR");
    else
        qputenv("TW_PRODUCT_LIST_DIR", saved);
}
