// Filter texts turned into SQL: captions become expressions, values stay values, and anything that
// could change what the statement does is refused with a reason.
#include "reporting/data/ReportFilter.h"

#include <gtest/gtest.h>

using namespace reporting;

namespace
{
// Written out instead of asked from the column catalogue, so a changed expression there makes
// these tests fail. Within the square brackets the double quotes are part of the name.
const QString kPartWidth = QStringLiteral("[\"parts_list\"].part_width");
const QString kPartName = QStringLiteral("[\"parts_list\"].board_board_name");
} // namespace

TEST(ReportFilter, TranslatesCaptionsValuesAndOperators)
{
    struct Case
    {
        QString filter;
        QString sql;
    };
    // The translation is rebuilt token by token: single spaces between tokens, keywords in
    // capitals, numbers as typed. A double-quoted text that is a caption becomes its expression,
    // and one standing as a value becomes a single-quoted text. The two minus signs of "- -2" must
    // stay apart, because "--" would start an SQL comment.
    const Case cases[] = {
        {"", ""},
        {"   ", ""},
        {"\"Part Width\" > 300", kPartWidth + " > 300"},
        // Older filters wrote text values in double quotes; "left" is also a column of the source.
        {"\"Part Name\" = \"left\"", kPartName + " = 'left'"},
        {"\"Part Name\" = 'O''Brien -- /* ; DROP TABLE board'",
         kPartName + " = 'O''Brien -- /* ; DROP TABLE board'"},
        {"(\"Part Width\">=1.5e2 or \"Part Name\" like 'S%') AND NOT \"Notes\" IS NULL",
         "( " + kPartWidth + " >= 1.5e2 OR " + kPartName +
             " LIKE 'S%' ) AND NOT [\"parts_list\"].notes IS NULL"},
        {"\"Part Name\" in (\"Side\", 'Top')", kPartName + " IN ( 'Side' , 'Top' )"},
        {"\"Part Width\" between \"1\" and 5", kPartWidth + " BETWEEN '1' AND 5"},
        {"\"Part Width\" = \"Part Length\"", kPartWidth + " = [\"parts_list\"].part_length"},
        {"\"Part Width\" - -2 <> .5", kPartWidth + " - - 2 <> .5"},
    };
    for (const Case& c : cases)
    {
        const ReportFilterTranslation result = translateReportFilter(c.filter, kPartsListColumns);
        // The filter is printed with each failure, since all cases share these lines.
        EXPECT_TRUE(result.isValid()) << c.filter.toStdString() << ": " << result.error.toStdString();
        EXPECT_EQ(result.sql, c.sql) << c.filter.toStdString();
    }
}

TEST(ReportFilter, RefusesWhatIsNotACondition)
{
    struct Case
    {
        QString filter;
        QString reason; // a part of the message
    };
    // Counting parentheses is not enough: "'x') OR (1=1" has one of each, but closes before it
    // opens and would break out of the brackets put around the filter. Unknown names are refused
    // on the left of a comparison, and captions must match in case. A ? or :value would be a
    // placeholder that no value is bound to.
    const Case cases[] = {
        {"\"Part Width\" > 3; DELETE FROM board", "semicolon"},
        {"\"Part Width\" > 3 -- and the rest", "comments"},
        {"\"Part Width\" > 3 /* x */", "comments"},
        {"\"Part Name\" = 'x') OR (1=1", "parentheses"},
        {"(\"Part Width\" > 3", "parentheses"},
        {"\"Part Name\" IN (SELECT board_board_name FROM board)", "SELECT"},
        {"\"Part Name\" = Oak", "Oak"},
        {"\"Part Name\" = 'unclosed", "single quote"},
        {"\"Part Name = 'x'", "double quote"},
        {"\"Width\" > 3", "\"Width\" is not a column"},
        {"\"part name\" = 'x'", "\"part name\" is not a column"},
        {"\"Part Width\" > 12abc", "12abc is not a number"},
        {"\"Part Width\" > ?", "character ?"},
        {"\"Part Width\" > :value", "character :"},
        {"[\"parts_list\"].board_id > 0", "character ["},
    };
    for (const Case& c : cases)
    {
        const ReportFilterTranslation result = translateReportFilter(c.filter, kPartsListColumns);
        EXPECT_FALSE(result.isValid()) << c.filter.toStdString();
        // Only a part of the message is compared, so its wording can change as long as it still
        // names the cause.
        EXPECT_TRUE(result.error.contains(c.reason))
            << c.filter.toStdString() << ": " << result.error.toStdString();
        // A refusal gives no partial SQL along with the error.
        EXPECT_TRUE(result.sql.isEmpty());
    }
}

TEST(ReportFilter, CaptionsOfTheOtherBandAreNotColumns)
{
    // "Width" is a caption of the purchase list only and "Part Width" of the parts list only, so
    // the band passed in decides which filter is valid.
    EXPECT_TRUE(translateReportFilter("\"Width\" > 3", kPurchaseListColumns).isValid());
    EXPECT_FALSE(translateReportFilter("\"Part Width\" > 3", kPurchaseListColumns).isValid());
}

TEST(ReportFilter, ComparisonsQuoteTextValues)
{
    // A single quote inside the value is doubled; double quotes need no change within a
    // single-quoted text.
    EXPECT_EQ(reportFilterComparison("Part Name", "=", "O'Brien \"x\"", false),
              "\"Part Name\" = 'O''Brien \"x\"'");
    // The last argument says that the column is numeric, which leaves a real number such as 12.5
    // without quotes.
    EXPECT_EQ(reportFilterComparison("Part Width", ">", "12.5", true), "\"Part Width\" > 12.5");
    // A numeric column with a typed word still gets a text value, never a bare word.
    EXPECT_EQ(reportFilterComparison("Part Width", "=", "1 OR 1=1", true), "\"Part Width\" = '1 OR 1=1'");
    // A round trip: the written comparison is read back by the translator. The doubled quote keeps
    // everything after the a inside one text value, so the semicolon and the dashes are not taken
    // as SQL.
    const QString written = reportFilterComparison("Part Name", "=", "a'; DROP TABLE board; --", false);
    const ReportFilterTranslation read = translateReportFilter(written, kPartsListColumns);
    ASSERT_TRUE(read.isValid()) << read.error.toStdString();
    EXPECT_EQ(read.sql, kPartName + " = 'a''; DROP TABLE board; --'");
}
