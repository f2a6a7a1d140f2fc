// The column catalogue: captions and expressions of both bands, and the ids without a column.
#include "reporting/data/ReportColumns.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace reporting;

TEST(ReportColumns, CaptionsAndExpressionsOfBothBands)
{
    struct Case
    {
        // Ids 0 to 27 belong to the parts list and 101 to 111 to the purchase list.
        int id;
        const char* caption;
        const char* expression;
    };
    // Quantity counts the purchase_list rows of the current material. Total cost repeats that
    // subquery and multiplies it by the unit cost, so two sheets at 45.5 give 91.
    const Case cases[] = {
        {0, "Part #", "[\"parts_list\"].board_id"},
        {1, "Assembly", "[\"parts_list\"].assembly_assembly_name"},
        {11, "Part Width", "[\"parts_list\"].part_width"},
        {17, "Grain", "[\"parts_list\"].board_board_grain_direction"},
        {27, "Notes", "[\"parts_list\"].notes"},
        {102, "Material name", "material_material_name"},
        {109, "Quantity", "(select count(*) from purchase_list where sheet_id=material_id)"},
        {110, "Total cost",
         "((select count(*) from purchase_list where sheet_id=material_id) * material_cost_per_units)"},
    };
    for (const Case& c : cases)
    {
        // The flag picks the text: true gives the caption, false the SQL expression.
        EXPECT_EQ(reportColumnText(c.id, true), QString::fromUtf8(c.caption)) << c.id;
        EXPECT_EQ(reportColumnText(c.id, false), QString::fromUtf8(c.expression)) << c.id;
    }
    // The ids just outside the bands: one below the first, 28 after the parts list, and 100 and
    // 112 on either side of the purchase list.
    for (int id : {-1, 28, 100, 112})
    {
        EXPECT_TRUE(reportColumnText(id, true).isEmpty()) << id;
        EXPECT_TRUE(reportColumnText(id, false).isEmpty()) << id;
    }
}

TEST(ReportColumns, CaptionsAreUniqueWithinEachBand)
{
    for (ReportColumnBand band : {kPartsListColumns, kPurchaseListColumns})
    {
        // A new set for each band, since the same caption may occur in both. Within one band it
        // must be unique, because filters name a column by its caption alone.
        QSet<QString> captions;
        // The band's end is exclusive: it is one past the last id.
        for (int id = band.first; id < band.end; ++id)
        {
            const QString caption = reportColumnText(id, true);
            EXPECT_FALSE(caption.isEmpty()) << id;
            EXPECT_FALSE(captions.contains(caption)) << id;
            captions.insert(caption);
        }
    }
    // These two captions differ only in the case of one letter, so comparing captions without
    // regard to case would confuse the bands.
    EXPECT_EQ(reportColumnText(18, true), "Material Type");
    EXPECT_EQ(reportColumnText(101, true), "Material type");
}

TEST(ReportColumns, TextColumnsAreCaseExpressionsOverTheCodes)
{
    const QString type = reportColumnText(101, false);
    EXPECT_TRUE(type.startsWith(" (CASE ")) << type.toStdString();
    EXPECT_TRUE(type.endsWith("END)"));
    // One branch for each material type code, 0 to 3, in ascending order.
    EXPECT_EQ(type.count("WHEN"), 4);
    EXPECT_LT(type.indexOf("material_material_type = 0 THEN \"Dimensioned Lumber \""),
              type.indexOf("material_material_type = 3 THEN \"Other \""));
    // The trailing space is part of the text and reaches the report rows as "Sheet Goods ".
    EXPECT_TRUE(type.contains("\t\tWHEN material_material_type = 1 THEN \"Sheet Goods \""));

    const QString units = reportColumnText(107, false);
    EXPECT_EQ(units.count("WHEN"), 3);
    EXPECT_TRUE(units.contains("material_units = 2 THEN \"Sheets\""));

    const QString currency = reportColumnText(111, false);
    // The euro and pound signs are built from their code points, so the check does not depend on
    // the encoding of the source.
    EXPECT_TRUE(currency.contains(QStringLiteral("= 3 THEN \"") + QChar(0x20AC) + "\""));
    EXPECT_TRUE(currency.contains(QStringLiteral("= 4 THEN \"") + QChar(0x00A3) + "\""));
    // The currency codes end at 4.
    EXPECT_FALSE(currency.contains("= 5"));
}
