// The contents-file tag reader and the handler that turns the nested lists into lines.
#include "help/QDefaultHHCHandler.h"
#include "help/QHHCParser.h"

#include "common/TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
QString parsed(const QByteArray& contents)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("c.hhc"));
    testsupport::writeFile(path, contents);
    QDefaultHHCHandler handler;
    QHHCParser parser;
    parser.parse(path, &handler);
    return handler.contents();
}
} // namespace

TEST(ContentsParserTest, StartTagsSplitIntoNameAndLowerCaseAttributes)
{
    struct Case
    {
        const char* tag;
        const char* name;
        QMap<QString, QString> attributes;
    };
    const Case cases[] = {
        {R"(<param name="Local" value="a.html">)", "param", {{"name", "Local"}, {"value", "a.html"}}},
        {R"(<PARAM NAME="Name" VALUE="Doors">)", "PARAM", {{"name", "Name"}, {"value", "Doors"}}},
        {R"(<param name="Name" value="Holes / Edges = Faces">)",
         "param",
         {{"name", "Name"}, {"value", "Holes / Edges = Faces"}}},
        {R"(<param name="Local" value="sub/page.html"/>)",
         "param",
         {{"name", "Local"}, {"value", "sub/page.html"}}},
        {"<UL>", "UL", {}},
    };
    for (const Case& c : cases)
    {
        QString name;
        QMap<QString, QString> attributes;
        QHHCParser::splitStartTag(QString::fromUtf8(c.tag), name, attributes);
        EXPECT_EQ(name, QString::fromUtf8(c.name)) << c.tag;
        EXPECT_EQ(attributes, c.attributes) << c.tag;
    }
}

TEST(ContentsParserTest, NestedListsGiveOneLinePerEntryWithOneBlankPerLevel)
{
    const QByteArray hhc = R"(<HTML><BODY>
<OBJECT type="text/site properties"><param name="ImageType" value="Folder"></OBJECT>
<!-- <param name="Name" value="Commented out"> -->
<UL>
  <LI><OBJECT type="text/sitemap"><param name="Name" value="Welcome"><param name="Local" value="welcome.html"></OBJECT>
  <LI><OBJECT type="text/sitemap"><PARAM NAME="Name" VALUE="Boards"></OBJECT>
  <UL>
    <LI><OBJECT type="text/sitemap"><param name="Name" value="Holes and Edges"><param name="Local" value="hole.html"></OBJECT>
    <ul><li><object type="text/sitemap"><param name="Name" value="Deeper"><param name="Local" value="d.html"></object></ul>
  </UL>
  <LI><OBJECT type="text/sitemap"><param name="Name" value="About"><param name="Local" value="about.html"></OBJECT>
</UL>
</BODY></HTML>
)";
    EXPECT_EQ(parsed(hhc), QStringLiteral("\nWelcome\twelcome.html\nBoards\n Holes and Edges\thole.html"
                                          "\n  Deeper\td.html\nAbout\tabout.html"));
}

TEST(ContentsParserTest, MissingOrEmptyContentsGiveNoLines)
{
    QDefaultHHCHandler handler;
    QHHCParser parser;
    parser.parse(QStringLiteral("/nonexistent/contents.hhc"), &handler);
    EXPECT_TRUE(handler.contents().isEmpty());
    EXPECT_TRUE(parsed("<HTML><BODY>no lists here</BODY></HTML>").isEmpty());
}
