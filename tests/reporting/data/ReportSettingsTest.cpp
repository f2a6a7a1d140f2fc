// The report settings file: defaults, the read rules, round trips, removal from the stored file, and
// files that are not report settings left as they are.
#include "QueryRows.h"

#include "common/TestSupport.h"
#include "platform/UserMessages.h"
#include "reporting/data/CReportSettings.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
// Exercises the report settings store through a file in a temporary folder that lives as long as
// one test. A typical case saves a store or writes XML by hand, loads it into a new
// CReportSettings, and then checks both the objects in memory and the bytes or DOM on disk. The
// fixture is built anew for each case, so a case starts with no settings file and leaves nothing
// for the next. Entries built by the helper go into the table sections by addEntry() and are
// looked up again by name. The last case looks at the program's single instance instead of the
// folder.
class ReportSettingsTest : public ::testing::Test
{
  protected:
    QString path() const { return m_folder.filePath("reporting_settings.xml"); }
    // A fatal assertion leaves only the function it stands in, so a failed write is reported here
    // while the calling test runs on.
    void writeSettings(const QByteArray& xml) { ASSERT_TRUE(testsupport::writeFile(path(), xml)); }
    QByteArray stored() const { return testsupport::readFile(path()); }
    // Parses the file afresh on each call, so a check sees what is on disk at that moment. A
    // caller may keep an element of the temporary document, because a QDom handle holds its node
    // and the node holds its children.
    QDomDocument storedDocument() const
    {
        QDomDocument document;
        document.setContent(stored());
        return document;
    }

    QTemporaryDir m_folder;
};

// Builds the entry and its two lists on the heap and deletes none of them. The tests pass the
// result to addEntry() and do not delete it either, so each entry added needs a call of its own.
CReportConfigurationEntry* makeEntry(const QString& name, const QStringList& fields,
                                     const ReportOrderList& order, const QString& where)
{
    auto* entry = new CReportConfigurationEntry;
    entry->setName(name);
    entry->setFields(new CReportFieldList(fields));
    entry->setOrderBy(new CReportOrderList(order));
    entry->setWhereClause(where);
    return entry;
}
} // namespace

// A path without a file is a valid start: the store takes its defaults, and saving it must still
// write all four sections although they hold no entries.
TEST_F(ReportSettingsTest, WithoutAFileEverythingIsDefault)
{
    CReportSettings settings(path());
    for (CTableReportSettings* section :
         {settings.getPartsListSettings(), settings.getPurchaseListSettings()})
    {
        EXPECT_TRUE(section->getEntryNames().isEmpty());
        const CReportPreviewOptions* options = section->getPreviewOptions();
        EXPECT_EQ(options->getPageSize(), QPageSize::Letter);
        EXPECT_EQ(options->getOrientation(), QPageLayout::Landscape);
        EXPECT_EQ(options->getColor(), QColor(Qt::black));
        EXPECT_EQ(options->getFontSize(), 8);
        EXPECT_TRUE(options->hasPageMarkers());
        EXPECT_FALSE(options->isBold());
    }
    const CReportViewSelection* views = settings.getImagesSettings()->getViewSelection();
    EXPECT_FALSE(views->getFront() || views->getBack() || views->getTop() || views->getBottom() ||
                 views->getLeft() || views->getRight());
    EXPECT_EQ(views->getColumns(), 1);
    EXPECT_EQ(views->getRows(), 1);
    EXPECT_TRUE(settings.headerTexts().isEmpty());

    ASSERT_TRUE(settings.save(path()));
    const QByteArray text = stored();
    // Checked on the raw bytes, because a parser accepts the file with or without an XML
    // declaration and the DOM checks below would not notice one.
    EXPECT_FALSE(text.startsWith("<?xml"));
    const QDomElement root = storedDocument().documentElement();
    EXPECT_EQ(root.tagName(), "reporting");
    QStringList sections;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        sections << e.tagName();
    // The exact list also shows that empty header texts produce no header element after the four
    // sections.
    EXPECT_EQ(sections, QStringList({"parts_list", "purchase_list", "optimized_layouts", "images"}));
    // Pins the layout of the text: one space of indent per level, preview options directly after
    // the section tag when there is no configuration, and save_path written even when it is empty.
    EXPECT_TRUE(text.contains("\n <parts_list save_path=\"\">\n  <preview_options>\n   <font "));
    EXPECT_TRUE(text.contains("color=\"#000000\""));
    EXPECT_TRUE(text.contains("<page_parameters orientation=\"Landscape\" size=\"Letter\"/>"));
}

// Saves from one store and loads into another. The first is gone before the second is built, so a
// value can only come back by way of the file.
TEST_F(ReportSettingsTest, ConfigurationsAndOptionsRoundTrip)
{
    {
        CReportSettings settings(path());
        CTableReportSettings* parts = settings.getPartsListSettings();
        // Zeta goes in before Alpha, so the name list checked after the load shows sorting by name
        // and not the order of adding. The empty caption and the blanks around the clause have to
        // survive as well.
        parts->addEntry(makeEntry("Zeta", {"#", "Part Name", ""}, {{"Part Name", false}, {"Grain", true}},
                                  "  \"Part Width\" > 3 "));
        parts->addEntry(makeEntry("Alpha", {"Assembly"}, {}, "   "));
        // The name carries letters outside ASCII and the characters XML must escape. The clause
        // doubles its inner quote, as SQL does for an apostrophe inside a string, and must come
        // back with both quotes.
        settings.getPurchaseListSettings()->addEntry(makeEntry(
            QString::fromUtf8("Ünïcode & <x>"), {"Quantity"}, {}, "\"Material name\" = 'O''Brien'"));
        CReportPreviewOptions* options = parts->getPreviewOptions();
        options->setFace("DejaVu Sans");
        options->setColor(QColor(0x12, 0xAB, 0xEF));
        options->setBold(true);
        options->setUnderline(true);
        options->setPageMarkers(false);
        options->setPageSize(QPageSize::A3);
        options->setOrientation(QPageLayout::Portrait);
        options->setFontSize(14);
        CReportViewSelection* views = settings.getImagesSettings()->getViewSelection();
        views->setTop(true);
        views->setLeft(true);
        views->setColumns(2);
        views->setRows(3);
        // headerTexts() hands out a reference, so the assignment changes the store itself. The
        // three header texts return with the empty one still in the middle, while the footer list
        // of two texts comes back empty.
        settings.headerTexts() = QStringList({"%PROJECT%", "", "%PAGE%"});
        settings.footerTexts() = QStringList({"only two", "texts"});
        ASSERT_TRUE(settings.save(path()));
    }
    // Kept for the comparison at the end, after the loaded store has been saved over the same
    // path.
    const QByteArray first = stored();
    CReportSettings settings(path());
    CTableReportSettings* parts = settings.getPartsListSettings();
    EXPECT_EQ(parts->getEntryNames(), QStringList({"Alpha", "Zeta"}));
    const CReportConfigurationEntry* zeta = parts->findEntry("Zeta");
    ASSERT_NE(zeta, nullptr);
    EXPECT_EQ(zeta->getFields()->getCaptions(), QStringList({"#", "Part Name", ""}));
    // The parentheses around the braced list are needed: the preprocessor would otherwise split
    // the macro's arguments at the commas inside the braces.
    EXPECT_EQ(zeta->getOrderBy()->getFields(), (ReportOrderList{{"Part Name", false}, {"Grain", true}}));
    EXPECT_EQ(zeta->getWhereClause(), "  \"Part Width\" > 3 ");
    EXPECT_TRUE(parts->findEntry("Alpha")->getWhereClause().isEmpty());
    // A where clause of blanks is not written; one with text is written as kept.
    const QDomElement written = storedDocument().documentElement().firstChildElement("parts_list");
    // Joins each name with its clause. Without a where_clause child, firstChildElement() gives a
    // null element whose attribute() returns the default, so Alpha becomes "Alpha:none". An
    // element written with an empty value would give "Alpha:" and fail.
    QStringList whereClauses;
    for (QDomElement c = written.firstChildElement("configuration"); !c.isNull();
         c = c.nextSiblingElement("configuration"))
        whereClauses << c.attribute("name") + ":" +
                            c.firstChildElement("where_clause").attribute("value", "none");
    EXPECT_EQ(whereClauses, QStringList({"Alpha:none", "Zeta:  \"Part Width\" > 3 "}));
    const CReportConfigurationEntry* unicode =
        settings.getPurchaseListSettings()->findEntry(QString::fromUtf8("Ünïcode & <x>"));
    ASSERT_NE(unicode, nullptr);
    EXPECT_EQ(unicode->getWhereClause(), "\"Material name\" = 'O''Brien'");

    const CReportPreviewOptions* options = parts->getPreviewOptions();
    EXPECT_EQ(options->getFace(), "DejaVu Sans");
    EXPECT_EQ(options->getColor(), QColor(0x12, 0xAB, 0xEF));
    EXPECT_TRUE(options->isBold());
    EXPECT_FALSE(options->isItalic());
    EXPECT_TRUE(options->isUnderline());
    EXPECT_FALSE(options->hasPageMarkers());
    EXPECT_EQ(options->getPageSize(), QPageSize::A3);
    EXPECT_EQ(options->getOrientation(), QPageLayout::Portrait);
    EXPECT_EQ(options->getFontSize(), 14); // kept for the next run
    const CReportViewSelection* views = settings.getImagesSettings()->getViewSelection();
    EXPECT_TRUE(views->getTop() && views->getLeft());
    EXPECT_FALSE(views->getFront() || views->getRight());
    EXPECT_EQ(views->getColumns(), 2);
    EXPECT_EQ(views->getRows(), 3);
    EXPECT_EQ(settings.headerTexts(), QStringList({"%PROJECT%", "", "%PAGE%"}));
    EXPECT_TRUE(settings.footerTexts().isEmpty());

    // Nothing was changed since the load, so the second save must repeat the first byte for byte.
    // A value lost in reading or an unstable order in writing shows up here.
    ASSERT_TRUE(settings.save(path()));
    EXPECT_EQ(stored(), first);
}

// Loads a file kept with the tests but saves to the temporary folder, so the kept file is not
// overwritten. The comparison covers the whole text, which makes a change of indent or attribute
// order fail just like a changed value.
TEST_F(ReportSettingsTest, GoldenFileLoadsAndSavesUnchanged)
{
    const QString golden = QStringLiteral(TW_REPORTDATA_FIXTURES "/reporting_settings.xml");
    CReportSettings settings(golden);
    EXPECT_EQ(settings.getPartsListSettings()->findEntry("By assembly")->getWhereClause(),
              "\"Part Name\" = 'O''Brien' and \"Cut Length\" > 300");
    EXPECT_EQ(settings.getImagesSettings()->getPreviewOptions()->getPageSize(), QPageSize::A0);
    ASSERT_TRUE(settings.save(path()));
    EXPECT_EQ(QString::fromUtf8(stored()), QString::fromUtf8(testsupport::readFile(golden)));
}

TEST_F(ReportSettingsTest, ReadRulesOfTheFile)
{
    // One text covers many rules: a repeated name, three spellings of an order, three of a flag,
    // elements without attributes, an unlisted page size, views in two letter cases, and counts
    // that are no number or zero.
    writeSettings(R"(<reporting>
 <unknown/>
 <parts_list save_path="/tmp/out">
  <configuration name="B"><fields><field name="x"/></fields>
   <order_by><field name="a" order="DESC"/><field name="b" order="descending"/><field name="c" order="desc"/></order_by>
  </configuration>
  <configuration name="A"><fields><field name="first"/></fields></configuration>
  <configuration name="A"><fields><field name="second"/><field/></fields></configuration>
  <preview_options><font face="  " color="red" bold="1" italic=" true " underline="yes"/><page_markers/></preview_options>
 </parts_list>
 <purchase_list><preview_options><page_parameters size="B5" orientation="portrait"/></preview_options></purchase_list>
 <images save_path="pics"><views number_of_columns="abc" number_of_rows="0"><view value="front"/><view value="Front"/><view value="side"/></views></images>
 <header left="L" right="R"/>
</reporting>)");
    CReportSettings settings(path());
    CTableReportSettings* parts = settings.getPartsListSettings();
    EXPECT_EQ(parts->getEntryNames(), QStringList({"A", "B"}));
    // The name A occurs twice and the later configuration wins, hence "second" and not "first".
    // Its field element without a name is kept as an empty caption, so the column count stays as
    // stored.
    EXPECT_EQ(parts->findEntry("A")->getFields()->getCaptions(), QStringList({"second", ""}));
    // Of the three spellings only the exact "desc" gives false. "DESC" and "descending" both read
    // as true.
    EXPECT_EQ(parts->findEntry("B")->getOrderBy()->getFields(),
              (ReportOrderList{{"a", true}, {"b", true}, {"c", false}}));
    const CReportPreviewOptions* options = parts->getPreviewOptions();
    // A face made of blanks counts as no face.
    EXPECT_TRUE(options->getFace().isEmpty());
    EXPECT_EQ(options->getColor(), QColor(Qt::red));
    // "1" and "true" with blanks around it switch a flag on, whereas "yes" leaves underline off.
    EXPECT_TRUE(options->isBold());
    EXPECT_TRUE(options->isItalic());
    EXPECT_FALSE(options->isUnderline());
    // An element without its attribute sets the field from the empty text; a missing one keeps it.
    EXPECT_FALSE(options->hasPageMarkers());
    EXPECT_EQ(options->getPageSize(), QPageSize::Letter);
    EXPECT_EQ(options->getOrientation(), QPageLayout::Landscape);
    const CReportPreviewOptions* purchases = settings.getPurchaseListSettings()->getPreviewOptions();
    // B5 reads as A4, unlike the missing page_parameters element of the parts list, which left the
    // default Letter. The lower-case "portrait" is not taken as Portrait, so the orientation is
    // Landscape.
    EXPECT_EQ(purchases->getPageSize(), QPageSize::A4);
    EXPECT_EQ(purchases->getOrientation(), QPageLayout::Landscape);
    const CReportViewSelection* views = settings.getImagesSettings()->getViewSelection();
    EXPECT_TRUE(views->getFront());
    EXPECT_FALSE(views->getBack() || views->getLeft());
    // The text "abc" gives 1, but 0 is a number and is kept. Code that uses these counts has to be
    // ready for zero.
    EXPECT_EQ(views->getColumns(), 1);
    EXPECT_EQ(views->getRows(), 0);
    // The header element has no center attribute, and the gap is filled with an empty text so that
    // the right text stays in third place.
    EXPECT_EQ(settings.headerTexts(), QStringList({"L", "", "R"}));

    settings.getPurchaseListSettings()->getPreviewOptions()->setPageSize(QPageSize::Legal);
    ASSERT_TRUE(settings.save(path()));
    const QByteArray text = stored();
    // A now stands before B, although the file that was read had B first: the save writes
    // configurations in name order.
    EXPECT_TRUE(text.contains("<parts_list save_path=\"/tmp/out\">\n  <configuration name=\"A\">"));
    EXPECT_TRUE(text.contains("size=\"Letter\"")); // Legal is written as Letter
    EXPECT_TRUE(text.contains("<images save_path=\"pics\">"));
    const QDomElement header = storedDocument().documentElement().firstChildElement("header");
    EXPECT_EQ(header.attribute("left"), "L");
    // attribute() returns an empty text both for a missing attribute and for an empty one, so
    // hasAttribute() is needed to show that center is written.
    EXPECT_TRUE(header.hasAttribute("center"));
    EXPECT_EQ(header.attribute("right"), "R");
    // Elements the reader does not know are dropped by the next save and not carried along.
    EXPECT_FALSE(text.contains("unknown"));
}

// Puts the name Shared in both lists, so a removal that searched the file by name alone would also
// take the parts list's entry and fail the checks at the end.
TEST_F(ReportSettingsTest, RemovingEditsTheStoredFileOnly)
{
    {
        CReportSettings settings(path());
        settings.getPartsListSettings()->addEntry(makeEntry("Shared", {"Assembly"}, {}, QString()));
        settings.getPurchaseListSettings()->addEntry(makeEntry("Shared", {"Quantity"}, {}, QString()));
        settings.getPurchaseListSettings()->addEntry(makeEntry("Other", {"Quantity"}, {}, QString()));
        ASSERT_TRUE(settings.save(path()));
    }
    CReportSettings settings(path());
    // Fetched before the removal and read after it, which is valid only as long as removing an
    // entry from the list does not delete the object.
    CReportConfigurationEntry* held = settings.getPurchaseListSettings()->findEntry("Shared");
    // Lives in memory only. If the removal saved the whole store, this entry would turn up in the
    // file.
    settings.getPartsListSettings()->addEntry(makeEntry("Unsaved", {"Assembly"}, {}, QString()));
    QString error;
    ASSERT_TRUE(settings.removePurchaseListConfiguration("Shared", path(), &error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(held->getName(), "Shared"); // still valid for a dialog that shows it
    EXPECT_EQ(settings.getPurchaseListSettings()->getEntryNames(), QStringList({"Other"}));
    EXPECT_EQ(settings.getPartsListSettings()->getEntryNames(), QStringList({"Shared", "Unsaved"}));

    // A fresh store knows only what is on disk: the purchase entry is gone, the parts entry of the
    // same name is still there, and Unsaved was not written.
    CReportSettings reread(path());
    EXPECT_EQ(reread.getPurchaseListSettings()->getEntryNames(), QStringList({"Other"}));
    EXPECT_EQ(reread.getPartsListSettings()->getEntryNames(), QStringList({"Shared"}));
}

// Loading an unusable file gives an empty store without an error, a removal refuses and changes
// neither the file nor the memory, and a save goes ahead after setting the old content aside.
TEST_F(ReportSettingsTest, AFileThatIsNotReportSettingsIsLeftAsItIs)
{
    std::vector<platform::MessageRequest> boxes;
    // Catches messages while it lives and answers them with Ok. The vector is declared first, so
    // it outlives the lambda that refers to it.
    platform::ScopedMessagePresenter presenter(
        [&boxes](const platform::MessageRequest& request)
        {
            boxes.push_back(request);
            return platform::Ok;
        });
    const QByteArray damaged = "<reporting><parts_list><configuration name=\"Kept\"><fields>";
    // Three kinds of content: XML cut off midway, well-formed XML with another root, and bytes
    // that are not XML. The last needs its length spelled out, 2 bytes plus 8 characters, because
    // a plain C string would end at its leading zero byte.
    for (const QByteArray& content : {damaged, QByteArray("<other/>"), QByteArray("\x00\x01 not xml", 10)})
    {
        writeSettings(content);
        CReportSettings settings(path());
        EXPECT_TRUE(settings.getPartsListSettings()->getEntryNames().isEmpty());
        // Gives the removal an entry that does exist in memory, so the refusal comes from the
        // file. The entry must still be found afterwards.
        settings.getPartsListSettings()->addEntry(makeEntry("Kept", {"Assembly"}, {}, QString()));
        QString error;
        EXPECT_FALSE(settings.removePartsListConfiguration("Kept", path(), &error));
        EXPECT_TRUE(error.contains("cannot be read")) << error.toStdString();
        // Fatal on purpose, since back() on an empty vector is undefined.
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.back().text, error);
        EXPECT_EQ(boxes.back().kind, platform::MessageKind::Warning);
        EXPECT_EQ(stored(), content);
        EXPECT_NE(settings.getPartsListSettings()->findEntry("Kept"), nullptr);
    }
    // A save keeps what the damaged file holds beside it.
    writeSettings(damaged);
    CReportSettings settings(path());
    // The store loaded from the damaged text is empty, so this writes a new, valid file at the
    // path, and the old bytes move to the same name with ".damaged" added.
    ASSERT_TRUE(settings.save(path()));
    EXPECT_EQ(testsupport::readFile(path() + ".damaged"), damaged);
    EXPECT_EQ(storedDocument().documentElement().tagName(), "reporting");
}

TEST_F(ReportSettingsTest, AFailedSaveLeavesThePreviousFile)
{
    CReportSettings settings(path());
    ASSERT_TRUE(settings.save(path()));
    const QByteArray before = stored();
    // The target is a folder: nothing can be written there.
    const QString folder = m_folder.filePath("folder");
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_FALSE(settings.save(folder));
    // This target treats the settings file itself as a folder. The save must return false without
    // replacing that file to make room.
    EXPECT_FALSE(settings.save(path() + "/below-a-file.xml"));
    EXPECT_EQ(stored(), before);
}

// getInstance() takes no path, so the temporary folder cannot stand behind it. The case therefore
// only looks at the instance and saves nothing.
TEST(ReportSettingsInstance, OneStoreFromTheProgramsPath)
{
    CReportSettings* first = CReportSettings::getInstance();
    EXPECT_EQ(first, CReportSettings::getInstance());
    EXPECT_TRUE(getReportSettingsFilePath().endsWith("/reporting_settings.xml"));
    EXPECT_NE(first->getPartsListSettings(), nullptr);
}
