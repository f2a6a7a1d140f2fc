// Extraction of the built help file, the per-object step with hostile names, and a hostile help file
// whose entries climb out, are absolute or too long: nothing may land outside the target folder.
#include "HelpTestSupport.h"

#include "help/CHelpFileReader.h"
#include "help/HelpFileExtraction.h"

#include "common/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// A reader over bytes in memory; failAfter > 0 makes reads past that offset fail.
HelpObjectReader memoryReader(const QByteArray& bytes, unsigned long long failAfter = 0)
{
    // The lambda holds its own copy of bytes, so the reader stays usable after the argument is
    // gone, such as the temporary built from the literal in memoryReader("evil").
    return [bytes, failAfter](unsigned long long offset, unsigned char* buffer, long long length) -> long long
    {
        // Only the offset where a read starts counts. With failAfter 32768 a read of 32768 bytes
        // at offset 0 is served in full, and the next one, at offset 32768, returns 0.
        if (failAfter > 0 && offset >= failAfter)
            return 0;
        // The subtraction is signed, so an offset past the end gives a negative count and ends in
        // the return of 0 below instead of turning into a huge length.
        const long long available = bytes.size() - static_cast<long long>(offset);
        const long long n = std::min(length, available);
        if (n <= 0)
            return 0;
        std::memcpy(buffer, bytes.constData() + offset, static_cast<size_t>(n));
        return n;
    };
}

// outer/a/b/c/d/Help as target: three or four climbs still land inside outer, where a test sees them.
struct Nest
{
    // Must stay declared before target: members are initialised in declaration order, and the
    // initialiser of target reads outer.path().
    QTemporaryDir outer;
    QString target = QDir(outer.path()).filePath(QStringLiteral("a/b/c/d/Help"));
    Nest() { QDir().mkpath(target); }
    // Files anywhere in outer that are not inside the target folder.
    QStringList strayFiles() const
    {
        QStringList stray;
        for (const QString& file : helptest::filesBelow(outer.path()))
        {
            // The slash after Help matters: a sibling such as a/b/c/d/Helpful.html counts as
            // stray. The exempt hostile.chm is the input that the hostile file test stores in
            // outer itself.
            if (!file.startsWith(QLatin1String("a/b/c/d/Help/")) && file != QLatin1String("hostile.chm"))
                stray << file;
        }
        return stray;
    }
};
} // namespace

TEST(HelpExtractionTest, BuiltHelpFileHoldsEveryPageAndItsContents)
{
    const QStringList pages = helptest::projectPages();
    // projectPages returns an empty list when the project cannot be opened, and the loop below
    // would then pass without comparing a single page.
    ASSERT_GE(pages.size(), 26);
    QTemporaryDir folder;
    CHelpFileReader reader(helptest::builtHelpFile());
    ASSERT_TRUE(reader.open()) << qPrintable(helptest::builtHelpFile());
    ASSERT_TRUE(reader.extractAll(folder.path()));
    for (const QString& page : pages)
    {
        const QByteArray extracted = testsupport::readFile(QDir(folder.path()).filePath(page));
        // Without this check a page that is empty on both sides would pass the comparison that
        // follows.
        EXPECT_FALSE(extracted.isEmpty()) << qPrintable(page);
        EXPECT_EQ(extracted, testsupport::readFile(QDir(helptest::helpSourceFolder()).filePath(page)))
            << qPrintable(page);
    }
    EXPECT_EQ(QFileInfo(reader.contentsFilePath()).fileName(), QStringLiteral("TW3D.hhc"));
    EXPECT_TRUE(QFileInfo::exists(reader.contentsFilePath()));
}

TEST(HelpExtractionTest, UnreadableFilesExtractNothing)
{
    QTemporaryDir folder;
    CHelpFileReader missing(QDir(folder.path()).filePath(QStringLiteral("none.chm")));
    EXPECT_FALSE(missing.open());
    // A reader whose open failed has to refuse the extraction with false, not report success for
    // zero objects.
    EXPECT_FALSE(missing.extractAll(folder.path()));

    const QString garbage = QDir(folder.path()).filePath(QStringLiteral("garbage.chm"));
    // This file exists and can be read, so open has to reject it by its content, unlike the
    // missing file above.
    testsupport::writeFile(garbage, QByteArray(5000, 'x'));
    CHelpFileReader reader(garbage);
    EXPECT_FALSE(reader.open());
    EXPECT_EQ(helptest::filesBelow(folder.path()), QStringList{QStringLiteral("garbage.chm")});
}

TEST(HelpExtractionTest, HostileNamesWriteNothingAnywhere)
{
    // The names climb with plain, backslashed, once or twice percent-encoded and overlong UTF-8
    // dots, lack the leading slash, double it, name a drive or hold a control character. Taken
    // literally, "/a/../../../../x.html" goes into a, back to Help and up three more folders to
    // outer/a/b/x.html, which is still below outer and so would be seen.
    const char* names[] = {
        "/../x.html",
        "/a/../../../../x.html",
        "/..",
        "x.html",
        "a/../x.html",
        "//x.html",
        "/\\x.html",
        "/..\\..\\..\\x.html",
        "/a\\..\\..\\..\\..\\x.html",
        "/%2e%2e/%2e%2e/%2e%2e/x.html",
        "/%2E%2E%2F%2E%2E%2Fx.html",
        "/%252e%252e/%252e%252e/x.html",
        "/.%2e/.%2e/.%2e/x.html",
        "/C:/x.html",
        "/c:\\x.html",
        "/a\001b.html",
        "/\xc0\xae\xc0\xae/x.html",
        "/./../x.html",
    };
    for (const char* name : names)
    {
        // Each name gets a fresh nest, so a file written for one name cannot be blamed on the
        // next.
        Nest nest;
        QString contents;
        HelpExtractionContext context{nest.target, &contents};
        // Continue is the right answer for a refused name too: one bad entry must not stop the
        // extraction of the objects after it.
        EXPECT_EQ(extractHelpObjectData(QByteArray(name), 4, memoryReader("evil"), context),
                  HelpObjectResult::Continue)
            << name;
        // The whole of outer is listed, target included, so writing the object inside under a
        // repaired name would fail as well. Folders are not listed, just files.
        EXPECT_EQ(helptest::filesBelow(nest.outer.path()), QStringList()) << name;
    }

    Nest nest;
    HelpExtractionContext context{nest.target, nullptr};
    // A single part of 305 characters, above the 255 that common file systems allow for one name.
    const QByteArray longPart = "/" + QByteArray(300, 'n') + ".html";
    // Twenty parts of 200 characters, each acceptable as a name, make 4027 characters with the
    // slashes and the file name. Here the total is too long, not one part.
    const QByteArray longPath =
        "/" + QByteArray(200, 'p') + "/" + QByteArray(200, 'q') + "/" + QByteArray(200, 'r') + "/" +
        QByteArray(200, 's') + "/" + QByteArray(200, 't') + "/" + QByteArray(200, 'u') + "/" +
        QByteArray(200, 'v') + "/" + QByteArray(200, 'w') + "/" + QByteArray(200, 'x') + "/" +
        QByteArray(200, 'y') + "/" + QByteArray(200, 'z') + "/" + QByteArray(200, 'o') + "/" +
        QByteArray(200, 'm') + "/" + QByteArray(200, 'l') + "/" + QByteArray(200, 'k') + "/" +
        QByteArray(200, 'j') + "/" + QByteArray(200, 'i') + "/" + QByteArray(200, 'h') + "/" +
        QByteArray(200, 'g') + "/" + QByteArray(200, 'f') + "/x.html";
    EXPECT_EQ(extractHelpObjectData(longPart, 4, memoryReader("long"), context), HelpObjectResult::Continue);
    EXPECT_EQ(extractHelpObjectData(longPath, 4, memoryReader("long"), context), HelpObjectResult::Continue);
    EXPECT_EQ(helptest::filesBelow(nest.outer.path()), QStringList());
}

TEST(HelpExtractionTest, OrdinaryNamesLandInsideWithFoldersMadeOnTheWay)
{
    Nest nest;
    QString contents;
    HelpExtractionContext context{nest.target, &contents};
    // Three blocks of 32768 and a rest of 123, 98427 bytes in all, so the copy has to loop and
    // finish with a short block.
    const QByteArray big(3 * 32768 + 123, 'b');
    EXPECT_EQ(extractHelpObjectData("/deep/er/page.html", 4, memoryReader("page"), context),
              HelpObjectResult::Continue);
    EXPECT_EQ(extractHelpObjectData("/big.html", big.size(), memoryReader(big), context),
              HelpObjectResult::Continue);
    // Leading dots alone do not climb; a part has to be exactly ".." for that. A check that merely
    // looks for two dots would wrongly drop this page.
    EXPECT_EQ(extractHelpObjectData("/..dots are fine.html", 2, memoryReader("ok"), context),
              HelpObjectResult::Continue);
    // The trailing slash makes this object a folder. Length 0 does not decide it, since the next
    // object is just as empty and has to become a file.
    EXPECT_EQ(extractHelpObjectData("/empty/", 0, memoryReader(""), context), HelpObjectResult::Continue);
    EXPECT_EQ(extractHelpObjectData("/blank.css", 0, memoryReader(""), context), HelpObjectResult::Continue);
    // The upper-case suffix checks that the contents file is recognised whatever its case.
    EXPECT_EQ(extractHelpObjectData("/Sub/Toc.HHC", 3, memoryReader("toc"), context),
              HelpObjectResult::Continue);
    // This object and the next are internals of the help format: they are skipped without a file
    // and still answered with Continue.
    EXPECT_EQ(extractHelpObjectData("/$OBJINST", 3, memoryReader("int"), context),
              HelpObjectResult::Continue);
    EXPECT_EQ(extractHelpObjectData("::DataSpace/NameList", 3, memoryReader("int"), context),
              HelpObjectResult::Continue);

    const QDir target(nest.target);
    EXPECT_EQ(testsupport::readFile(target.filePath(QStringLiteral("deep/er/page.html"))),
              QByteArray("page"));
    EXPECT_EQ(testsupport::readFile(target.filePath(QStringLiteral("big.html"))), big);
    EXPECT_TRUE(QFileInfo(target.filePath(QStringLiteral("empty"))).isDir());
    // An empty file stays a file (not a folder of that name).
    EXPECT_TRUE(QFileInfo(target.filePath(QStringLiteral("blank.css"))).isFile());
    // The contents path is the full path on disk and keeps the case of the stored name.
    EXPECT_EQ(contents, target.filePath(QStringLiteral("Sub/Toc.HHC")));
    EXPECT_EQ(nest.strayFiles(), QStringList());
    // The five are page.html, big.html, the dotted name, blank.css and Toc.HHC. The folder empty
    // is not a file, and a sixth entry would mean that an internal object was written.
    EXPECT_EQ(helptest::filesBelow(nest.target).size(), 5);
}

TEST(HelpExtractionTest, ReadErrorLeavesTheObjectTruncatedAndGoesOn)
{
    Nest nest;
    HelpExtractionContext context{nest.target, nullptr};
    const QByteArray bytes(3 * 32768, 'r');
    EXPECT_EQ(extractHelpObjectData("/cut.html", bytes.size(), memoryReader(bytes, 32768), context),
              HelpObjectResult::Continue);
    // The object claims 98304 bytes, but the reader fails from 32768 on. The first block stays on
    // disk, neither deleted nor padded to the claimed size.
    EXPECT_EQ(testsupport::readFile(QDir(nest.target).filePath(QStringLiteral("cut.html"))).size(), 32768);
}

TEST(HelpExtractionTest, HostileHelpFileWritesOnlyInsideTheTargetFolder)
{
    QByteArray bytes = testsupport::readFile(QStringLiteral(TW_HOSTILE_HELP_FILE));
    ASSERT_FALSE(bytes.isEmpty());
    // Same-length renames in the file's directory.
    const QByteArray longName(TW_LONG_NAME);
    QByteArray longJoined = longName;
    // Turning the first slash into a letter joins two parts into one overlong part at the same
    // length. TW_LONG_NAME has to contain a slash, or indexOf gives -1 and the index is out of
    // range.
    longJoined[longName.indexOf('/')] = 'L';
    const std::pair<QByteArray, QByteArray> renames[] = {
        {"/zz/zz/zz/climb.html", "/../../../climb.html"},
        {"/aaaaaa/bbbbbb/enc1.html", "/%2e%2e/%2e%2e/enc1.html"},
        {"/yyyyyy/bs.html", "/..\\..\\\\bs.html"},
        {"/wwww/abs.html", "C:/ww/abs.html"},
        {"/vvvv/abs2.html", "//tmp/abs2.html"},
        {"/" + longName, "/" + longJoined},
    };
    for (const auto& [from, to] : renames)
    {
        // The names sit inside a binary file that finds its data by offsets and lengths. A longer
        // or shorter name would shift the bytes after it, which is why the bs.html entry has a
        // doubled backslash to reach 15 characters.
        ASSERT_EQ(from.size(), to.size());
        // If the old name were absent, replace would change nothing and the test would pass
        // without the hostile entry.
        ASSERT_TRUE(bytes.contains(from)) << from.constData();
        bytes.replace(from, to);
    }

    Nest nest;
    const QString file = QDir(nest.outer.path()).filePath(QStringLiteral("hostile.chm"));
    ASSERT_TRUE(testsupport::writeFile(file, bytes));
    CHelpFileReader reader(file);
    ASSERT_TRUE(reader.open());
    // Refused entries do not make the extraction fail; the ordinary pages around them still have
    // to arrive, as checked below.
    EXPECT_TRUE(reader.extractAll(nest.target));

    EXPECT_EQ(nest.strayFiles(), QStringList());
    const QStringList extracted = helptest::filesBelow(nest.target);
    EXPECT_TRUE(extracted.contains(QStringLiteral("index.html")));
    EXPECT_TRUE(extracted.contains(QStringLiteral("deep/er/page.html")));
    EXPECT_TRUE(extracted.contains(QStringLiteral("hostile.hhc")));
    for (const QString& name : extracted)
    {
        // strayFiles covers the outside; this covers refused entries that turn up inside the
        // target under a shortened or cleaned name. "abs" matches both abs.html and abs2.html.
        EXPECT_FALSE(name.contains(QLatin1String("climb")) || name.contains(QLatin1String("enc1")) ||
                     name.contains(QLatin1String("bs.html")) || name.contains(QLatin1String("abs")) ||
                     name.startsWith(QLatin1String("LLL")))
            << qPrintable(name);
    }
    // The page of more than one copy step arrives whole.
    const QByteArray big = testsupport::readFile(QDir(nest.target).filePath(QStringLiteral("big.html")));
    EXPECT_GT(big.size(), 32768 * 2);
    // The size shows that more than two steps were needed, and the closing tags show that the last
    // one was written too.
    EXPECT_TRUE(big.endsWith("</body></html>\n"));
}

// The welcome page counts the views as the view chooser offers them: one to seven.
TEST(HelpExtractionTest, WelcomePageCountsTheViewsTheChooserOffers)
{
    QTemporaryDir folder;
    CHelpFileReader reader(helptest::builtHelpFile());
    ASSERT_TRUE(reader.open());
    ASSERT_TRUE(reader.extractAll(folder.path()));
    const QString welcome = QString::fromUtf8(
        testsupport::readFile(QDir(folder.path()).filePath(QStringLiteral("welcome.html"))));
    EXPECT_TRUE(welcome.contains(QStringLiteral("one to seven views")));
    // Needed beside the check above: a page could state the right count in one place and another
    // count elsewhere.
    EXPECT_FALSE(welcome.contains(QStringLiteral("one to four views")));
}
