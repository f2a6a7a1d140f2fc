// The column catalogue: one fixed table per report band, assembled into expressions on request.
#include "reporting/data/ReportColumns.h"

#include <array>

namespace
{
struct PartsListColumn
{
    const char* caption;
    const char* sourceColumn;
};

// Ids 0 to 27: every expression reads a column of the parts-list source.
const std::array<PartsListColumn, 28> kPartsList = {{
    {"Part #", "board_id"},
    {"Assembly", "assembly_assembly_name"},
    {"Sub-assembly", "container1"},
    {"Sub-detail", "container2"},
    {"Part Name", "board_board_name"},
    {"Bottom", "bottom"},
    {"Left", "left"},
    {"Front", "front"},
    {"Container Width", "container_width"},
    {"Container Height", "container_height"},
    {"Container Depth", "container_depth"},
    {"Part Width", "part_width"},
    {"Part Thickness", "part_thickness"},
    {"Part Length", "part_length"},
    {"Cut Thickness", "cut_thickness"},
    {"Cut Width", "cut_width"},
    {"Cut Length", "cut_length"},
    {"Grain", "board_board_grain_direction"},
    {"Material Type", "material_type"},
    {"Material Size", "material_size"},
    {"Material Name", "material_name"},
    {"Edge 1", "edge1"},
    {"Edge 2", "edge2"},
    {"Edge 3", "edge3"},
    {"Edge 4", "edge4"},
    {"Surface A", "surface_a"},
    {"Surface B", "surface_b"},
    {"Notes", "notes"},
}};

// A CASE over a number column of the material table: value i gives texts[i], any other value NULL.
QString caseText(const char* column, std::initializer_list<QString> texts)
{
    QString sql = QStringLiteral(" (CASE ");
    int value = 0;
    for (const QString& text : texts)
        sql +=
            QStringLiteral("\t\tWHEN %1 = %2 THEN \"%3\"").arg(QLatin1String(column)).arg(value++).arg(text);
    return sql + QStringLiteral(" END)");
}

const char* const kQuantity = "(select count(*) from purchase_list where sheet_id=material_id)";

struct PurchaseListColumn
{
    const char* caption;
    QString (*expression)();
};

// Ids 101 to 111: the purchase-list source joins the scratch table with the material table.
const std::array<PurchaseListColumn, 11> kPurchaseList = {{
    {"Material type",
     []
     {
         return caseText("material_material_type",
                         {QStringLiteral("Dimensioned Lumber "), QStringLiteral("Sheet Goods "),
                          QStringLiteral("Boards "), QStringLiteral("Other ")});
     }},
    {"Material name", [] { return QStringLiteral("material_material_name"); }},
    {"Thickness", [] { return QStringLiteral("material_thickness"); }},
    {"Width", [] { return QStringLiteral("material_width"); }},
    {"Length", [] { return QStringLiteral("material_length"); }},
    {"Supplier", [] { return QStringLiteral("material_supplier"); }},
    {"Units",
     []
     {
         return caseText("material_units",
                         {QStringLiteral("Pieces"), QStringLiteral("Boards"), QStringLiteral("Sheets")});
     }},
    {"Cost per unit", [] { return QStringLiteral("material_cost_per_units"); }},
    {"Quantity", [] { return QString::fromLatin1(kQuantity); }},
    {"Total cost",
     [] { return QStringLiteral("(%1 * material_cost_per_units)").arg(QLatin1String(kQuantity)); }},
    {"Currency",
     []
     {
         return caseText("material_currency_units",
                         {QStringLiteral("US$"), QStringLiteral("AU$"), QStringLiteral("C$"),
                          QString(QChar(0x20AC)), QString(QChar(0x00A3))});
     }},
}};
} // namespace

QString reportColumnText(int id, bool caption)
{
    if (id >= 0 && id < static_cast<int>(kPartsList.size()))
    {
        const PartsListColumn& column = kPartsList[static_cast<size_t>(id)];
        if (caption)
            return QString::fromLatin1(column.caption);
        return QStringLiteral("[\"parts_list\"].") + QLatin1String(column.sourceColumn);
    }
    if (reporting::kPurchaseListColumns.contains(id))
    {
        const PurchaseListColumn& column =
            kPurchaseList[static_cast<size_t>(id - reporting::kPurchaseListColumns.first)];
        return caption ? QString::fromLatin1(column.caption) : column.expression();
    }
    return QString();
}
