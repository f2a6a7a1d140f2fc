// The parts-list source: one derived table of seven branches, the first one row per board with its
// holder, sizes, material, edge and surface texts, the others one row per assembly, door, drawer and
// hardware item. Every row carries its project's id for the current-project condition.
#include "reporting/data/CReportTableProvider.h"

#include "codes/ContouringType.h"
#include "codes/JoineryType.h"
#include "codes/KindValue.h"

#include <QStringList>

#include <array>
#include <utility>

namespace reporting
{
namespace
{
// Builds the text of a UNION of seven SELECTs; nothing here touches the database. boardBranch
// writes the column list and the first joins, and edgeAttributes and surfaceAttributes append the
// derived tables that list already refers to, so the three strings parse only together and in that
// order. containerBranch then adds the remaining six SELECTs. A UNION matches columns by position
// and takes their names from the first SELECT, so a column added, moved or dropped in boardBranch
// needs the same change in containerBranch.
const QString kThicknessDirection = QStringLiteral("[\"board\"].board_board_thickness_direction");
const QString kGrainDirection = QStringLiteral("[\"board\"].board_board_grain_direction");

QString boardColumn(const char* column)
{
    return QStringLiteral("[\"board\"].") + QLatin1String(column);
}

// Starts with " + " so that it can be appended straight to an extent: for 1 and 3 it adds
// edge1_value1 and edge3_value1 of the edge table.
QString edgeValues(int first, int second)
{
    return QStringLiteral(" + [\"edge_attributes\"].edge%1_value1 + [\"edge_attributes\"].edge%2_value1")
        .arg(first)
        .arg(second);
}

// Which board extent is the part's width and length, by thickness direction and grain.
struct SizeBranch
{
    // The two rows of one thickness direction differ in the operator and swap width and length. As
    // "=" and "<>" exclude each other, one of them applies to any stored grain code, so a board
    // without grain takes the "<>" row.
    ThicknessAxis direction;
    const char* op;
    BoardGrain grain;
    const char* width;
    const char* length;
    bool widthAlongEdges1And3; // the cut width adds edges 1 and 3 (else 2 and 4), the length the others
};

// Edges 1 and 3 run along the outline's x axis and so stand out along its y axis, edges 2 and 4 the
// other way round: the part width takes the pair that stands out along the extent it is.
const std::array<SizeBranch, 6> kSizeBranches = {{
    {ThicknessAxis::Horizontal, "=", BoardGrain::AlongWidth, "board_depth", "board_width", true},
    {ThicknessAxis::Horizontal, "<>", BoardGrain::AlongWidth, "board_width", "board_depth", false},
    {ThicknessAxis::Vertical, "=", BoardGrain::AlongHeight, "board_depth", "board_height", true},
    {ThicknessAxis::Vertical, "<>", BoardGrain::AlongHeight, "board_height", "board_depth", false},
    {ThicknessAxis::Flat, "=", BoardGrain::AlongWidth, "board_height", "board_width", true},
    {ThicknessAxis::Flat, "<>", BoardGrain::AlongWidth, "board_width", "board_height", false},
}};

// The extent that is the thickness, by thickness direction.
const std::array<std::pair<ThicknessAxis, const char*>, 3> kThicknessExtent = {{
    {ThicknessAxis::Horizontal, "board_height"},
    {ThicknessAxis::Vertical, "board_width"},
    {ThicknessAxis::Flat, "board_depth"},
}};

// Without an ELSE, a board whose thickness direction is none of the three codes gets NULL. The
// blank before END comes from the last branch, which ends in one.
QString thicknessCase(const char* alias)
{
    QString sql = QStringLiteral("CASE");
    for (const auto& [direction, extent] : kThicknessExtent)
        sql += thicknessCaseBranch(direction, boardColumn(extent));
    return sql + QStringLiteral("END AS ") + QLatin1String(alias);
}

// Part sizes are the board's extents as stored; cut sizes add what the joinery on two of the edges
// adds to the blank.
enum class SizeColumn
{
    PartWidth,
    PartLength,
    CutWidth,
    CutLength
};

// Writes one WHEN for each size branch. Take a horizontal board with the grain along its width,
// width 800, depth 300 and edge values 10, 0, 5 and 8. The first branch applies: part width is the
// depth, 300, and part length the width, 800. Cut width adds edges 1 and 3, 300 + 10 + 5 = 315,
// and cut length adds edges 2 and 4, 800 + 0 + 8 = 808.
QString sizeCase(SizeColumn column, const char* alias)
{
    QString sql = QStringLiteral("CASE");
    for (const SizeBranch& branch : kSizeBranches)
    {
        const bool width = column == SizeColumn::PartWidth || column == SizeColumn::CutWidth;
        QString value = boardColumn(width ? branch.width : branch.length);
        // Width and length take opposite pairs from the same flag, so each edge is counted in one
        // of the two cut sizes and not in both.
        if (column == SizeColumn::CutWidth)
            value += branch.widthAlongEdges1And3 ? edgeValues(1, 3) : edgeValues(2, 4);
        else if (column == SizeColumn::CutLength)
            value += branch.widthAlongEdges1And3 ? edgeValues(2, 4) : edgeValues(1, 3);
        sql += grainCaseBranch(branch.direction, QLatin1String(branch.op), branch.grain, value);
    }
    return sql + QStringLiteral("END AS ") + QLatin1String(alias);
}

// The text a report gives one stored type code.
template <class Code> struct CodeText
{
    Code code;
    const char* text;
};

// A CASE over a type column giving the texts of the listed codes, and "" for any other code.
template <class Code, std::size_t N>
QString typeText(const QString& column, const std::array<CodeText<Code>, N>& texts)
{
    QString sql = QStringLiteral("(CASE ") + column;
    for (const CodeText<Code>& entry : texts)
        sql +=
            QStringLiteral(" WHEN %1 THEN \"%2\"").arg(kindValue(entry.code)).arg(QLatin1String(entry.text));
    // The parentheses let the whole CASE stand as an operand, as edgeAttributes needs when it
    // compares the text with "".
    return sql + QStringLiteral(" ELSE \"\" END)");
}

// The edge treatments by the codes the boards store.
const std::array<CodeText<eContouringType>, 6> kContouringTypes = {{
    {eContouringType::RoundOver, "Round Over"},
    {eContouringType::Cove, "Cove"},
    {eContouringType::Chamfer, "Chamfer"},
    {eContouringType::VGroove, "V Groove"},
    {eContouringType::BullNose, "Bull Nose"},
    {eContouringType::Roman, "Roman"},
}};
// JoineryType::None is not listed, so it falls to the ELSE of typeText and reads as "".
const std::array<CodeText<JoineryType>, 13> kJoineryTypes = {{
    {JoineryType::Butt, "Butt"},
    {JoineryType::Biscuit, "Biscuit"},
    {JoineryType::Tenon, "Mortise Tenon"},
    {JoineryType::TongueAndGroove, "Tongue and Groove"},
    {JoineryType::Miter, "Miter"},
    {JoineryType::MiterFlipped, "Miter Flipped"},
    {JoineryType::Dado, "Dado"},
    {JoineryType::ThroughDovetail, "Through Dovetail"},
    {JoineryType::BlindDovetail, "Blind Dovetail"},
    {JoineryType::Groove, "Groove"},
    {JoineryType::Rabbet, "Rabbet"},
    {JoineryType::RabbetFlipped, "Rabbet Flipped"},
    {JoineryType::GrooveFlipped, "Groove Flipped"},
}};

// The holder tests of a board row, in order; each names what is read from the holder's row.
QString holderCase(const char* assemblyValue, const char* doorValue, const char* drawerValue,
                   const char* hardwareInAssembly, const char* hardwareInDoor, const char* hardwareInDrawer,
                   const char* otherwise, const char* alias)
{
    // Template for the three hardware tests below; arg() returns a copy, so %1 stays open for the
    // next one. A board without hardware finds no row, the subselect is NULL and the test fails.
    const QString hardware = QStringLiteral("(SELECT h.%1 FROM \"hardware\" h WHERE h.hardware_id = "
                                            "[\"board\"].hardware_id) IS NOT NULL");
    QString sql = QStringLiteral("CASE");
    // CASE takes the first test that holds, so the order is assembly, door, drawer, hardware. A
    // null assemblyValue leaves this test out, and the joins to the assembly below with it: a
    // board placed directly in an assembly then ends in the ELSE. The test is on the value read,
    // not on the board's assembly_id.
    if (assemblyValue)
        sql += QStringLiteral(" WHEN [\"assembly\"].%1 IS NOT NULL THEN [\"assembly\"].%1")
                   .arg(QLatin1String(assemblyValue));
    // doorValue and drawerValue are plain columns of the subselect written here, so they must use
    // its aliases: d for the door, r for the drawer, and a for the assembly, which is there only
    // when assemblyValue is given.
    sql += QStringLiteral(
               " WHEN [\"board\"].door_id IS NOT NULL THEN (SELECT %1 FROM \"door\" d%2 WHERE d.door_id "
               "= [\"board\"].door_id)")
               .arg(QLatin1String(doorValue))
               .arg(assemblyValue ? QStringLiteral(" JOIN \"assembly\" a ON a.assembly_id = d.assembly_id")
                                  : QString());
    sql += QStringLiteral(" WHEN [\"board\"].drawer_id IS NOT NULL THEN (SELECT %1 FROM \"drawer\" r%2 WHERE "
                          "r.drawer_id = [\"board\"].drawer_id)")
               .arg(QLatin1String(drawerValue))
               .arg(assemblyValue ? QStringLiteral(" JOIN \"assembly\" a ON a.assembly_id = r.assembly_id")
                                  : QString());
    // Unlike the door and drawer values, the hardware values are complete subselects in their own
    // parentheses, since each needs a different chain of joins. They are placed after THEN
    // unchanged.
    sql += QStringLiteral(" WHEN ") + hardware.arg(QStringLiteral("assembly_id")) + QStringLiteral(" THEN ") +
           QLatin1String(hardwareInAssembly);
    sql += QStringLiteral(" WHEN ") + hardware.arg(QStringLiteral("door_id")) + QStringLiteral(" THEN ") +
           QLatin1String(hardwareInDoor);
    sql += QStringLiteral(" WHEN ") + hardware.arg(QStringLiteral("drawer_id")) + QStringLiteral(" THEN ") +
           QLatin1String(hardwareInDrawer);
    return sql + QStringLiteral(" ELSE ") + QLatin1String(otherwise) + QStringLiteral(" END AS ") +
           QLatin1String(alias);
}

// These join with the neighbouring string literals at compile time. The second one also closes the
// parenthesis that the text before it opened with "(SELECT".
#define TW_HARDWARE_ROW "FROM \"hardware\" h "
#define TW_OF_BOARD_HARDWARE " WHERE h.hardware_id = [\"board\"].hardware_id)"

QString boardBranch()
{
    QStringList columns;
    // The id keeps board rows apart in the UNION, which merges rows that are equal in every
    // column.
    columns << QStringLiteral("[\"board\"].board_id AS board_id");
    // Finds the assembly however deep the board sits: directly, through a door or drawer, or
    // through hardware that itself belongs to an assembly, door or drawer. A board with no holder
    // gets "".
    columns << holderCase(
        "assembly_assembly_name", "a.assembly_assembly_name", "a.assembly_assembly_name",
        "(SELECT a.assembly_assembly_name " TW_HARDWARE_ROW
        "JOIN \"assembly\" a ON a.assembly_id = h.assembly_id" TW_OF_BOARD_HARDWARE,
        "(SELECT a.assembly_assembly_name " TW_HARDWARE_ROW "JOIN \"door\" d ON d.door_id = h.door_id JOIN "
        "\"assembly\" a ON a.assembly_id = d.assembly_id" TW_OF_BOARD_HARDWARE,
        "(SELECT a.assembly_assembly_name " TW_HARDWARE_ROW "JOIN \"drawer\" r ON r.drawer_id = h.drawer_id "
        "JOIN \"assembly\" a ON a.assembly_id = r.assembly_id" TW_OF_BOARD_HARDWARE,
        "\"\"", "assembly_assembly_name");
    // Names the holder one step below the assembly, hence the null first argument. A board of
    // hardware "Rack" on door "Left" reads container1 "Left"; if the hardware sits directly in the
    // assembly, container1 is "Rack"; a board placed directly in the assembly has "".
    columns << holderCase(nullptr, "d.door_door_name", "r.drawer_drawer_name",
                          "(SELECT h.hardware_hardware_name " TW_HARDWARE_ROW "WHERE h.hardware_id = "
                          "[\"board\"].hardware_id)",
                          "(SELECT d.door_door_name " TW_HARDWARE_ROW
                          "JOIN \"door\" d ON d.door_id = h.door_id" TW_OF_BOARD_HARDWARE,
                          "(SELECT r.drawer_drawer_name " TW_HARDWARE_ROW
                          "JOIN \"drawer\" r ON r.drawer_id = h.drawer_id" TW_OF_BOARD_HARDWARE,
                          "\"\"", "container1");
    // Filled only when the board's hardware hangs on a door or drawer, as container1 then names
    // that door or drawer. In the example above it is "Rack" for the hardware on door "Left", and
    // "" for the hardware placed directly in the assembly.
    columns << QStringLiteral("CASE WHEN (SELECT h.door_id " TW_HARDWARE_ROW
                              "WHERE h.hardware_id = [\"board\"].hardware_id) IS NOT "
                              "NULL OR (SELECT h.drawer_id " TW_HARDWARE_ROW
                              "WHERE h.hardware_id = [\"board\"].hardware_id) IS NOT "
                              "NULL THEN (SELECT h.hardware_hardware_name " TW_HARDWARE_ROW
                              "WHERE h.hardware_id = "
                              "[\"board\"].hardware_id) ELSE \"\" END AS container2");
    // The column called front is filled from board_back. containerBranch puts its back value at
    // the same position, so board and container rows agree.
    columns << QStringLiteral("[\"board\"].board_board_name AS board_board_name, [\"board\"].board_bottom AS "
                              "bottom, [\"board\"].board_left AS left, [\"board\"].board_back AS front");
    // Only container rows fill these three; the board's own extents go into the part and cut
    // columns.
    columns << QStringLiteral("NULL AS container_width, NULL AS container_height, NULL AS container_depth");
    columns << thicknessCase("part_thickness");
    columns << sizeCase(SizeColumn::PartWidth, "part_width");
    columns << sizeCase(SizeColumn::PartLength, "part_length");
    // The same CASE as for the part: edge values are added to width and length, not to thickness.
    columns << thicknessCase("cut_thickness");
    columns << sizeCase(SizeColumn::CutWidth, "cut_width");
    columns << sizeCase(SizeColumn::CutLength, "cut_length");
    // A board's grain runs along one of its axes (0-2) or it has none (3); the part's length is taken
    // along the grain, so a grain on any axis but the thickness's runs along the part's length.
    const auto code = [](auto value) { return QString::number(kindValue(value)); };
    // Comparing the grain column with the thickness column relies on both enumerations numbering
    // the axes alike. A grain along the thickness matches neither WHEN and, without an ELSE, gives
    // NULL instead of "None".
    columns << QStringLiteral("CASE WHEN ") + kGrainDirection + QStringLiteral(" = ") +
                   code(BoardGrain::NoGrain) + QStringLiteral(" THEN \"None\" WHEN ") + kGrainDirection +
                   QStringLiteral(" IN (") + code(BoardGrain::AlongHeight) + QStringLiteral(", ") +
                   code(BoardGrain::AlongWidth) + QStringLiteral(", ") + code(BoardGrain::AlongDepth) +
                   QStringLiteral(") AND ") + kGrainDirection + QStringLiteral(" <> ") + kThicknessDirection +
                   QStringLiteral(" THEN \"L\" END AS board_board_grain_direction");
    // The material columns carry no table name. That works while no other table joined here has
    // columns of these names, so a derived table added later must not export them. A code outside
    // 0 to 3, or a board without material, gives NULL.
    columns << QStringLiteral(
        "CASE material_material_type WHEN 0 THEN \"Dimensioned Lumber\" WHEN 1 THEN "
        "\"Sheet Goods\" WHEN 2 THEN \"Boards\" WHEN 3 THEN \"Misc\" END AS material_type");
    columns << QStringLiteral("material_material_name AS material_name");
    // The order is thickness, length, width: integers 18, 2440 and 1220 give 18x2440x1220. One
    // NULL part makes the whole text NULL, as it is for a board without material.
    columns << QStringLiteral(
        "material_thickness || \"x\" || material_length || \"x\" || material_width AS material_size");
    // The table named here is joined by edgeAttributes, whose text has to follow this branch. A
    // board without edge rows has NULL in all four.
    columns << QStringLiteral("[\"edge_attributes\"].edge1 AS edge1, [\"edge_attributes\"].edge2 AS edge2, "
                              "[\"edge_attributes\"].edge3 AS edge3, [\"edge_attributes\"].edge4 AS edge4");
    columns << QStringLiteral(
        "[\"surface_attributes\"].surface_a AS surface_a, [\"surface_attributes\"].surface_b "
        "AS surface_b");
    // Takes the same paths as the assembly name, but reads the assembly's project. The condition
    // that CReportTableProvider adds compares this column, so a board without a holder, which gets
    // 0, does not show up under a project with any other id.
    columns << holderCase("project_id", "a.project_id", "a.project_id",
                          "(SELECT a.project_id " TW_HARDWARE_ROW
                          "JOIN \"assembly\" a ON a.assembly_id = h.assembly_id" TW_OF_BOARD_HARDWARE,
                          "(SELECT a.project_id " TW_HARDWARE_ROW
                          "JOIN \"door\" d ON d.door_id = h.door_id JOIN \"assembly\" a ON "
                          "a.assembly_id = d.assembly_id" TW_OF_BOARD_HARDWARE,
                          "(SELECT a.project_id " TW_HARDWARE_ROW
                          "JOIN \"drawer\" r ON r.drawer_id = h.drawer_id JOIN \"assembly\" "
                          "a ON a.assembly_id = r.assembly_id" TW_OF_BOARD_HARDWARE,
                          "0", "project_id");
    columns << QStringLiteral("[\"board\"].board_board_notes AS notes");
    // The left joins keep boards that have no assembly or no material. The text stops inside the
    // FROM clause, without a WHERE, so that further joins can be appended.
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(",\n  ")) +
           QStringLiteral("\n FROM \"board\" AS [\"board\"]"
                          "\n LEFT JOIN \"assembly\" AS [\"assembly\"] ON [\"assembly\"].assembly_id = "
                          "[\"board\"].assembly_id"
                          "\n LEFT JOIN \"material\" AS [\"material\"] ON [\"material\"].material_id = "
                          "[\"board\"].material_id");
}

#undef TW_HARDWARE_ROW
#undef TW_OF_BOARD_HARDWARE

// The joinery codes whose first dimension makes the blank longer; a cut that takes wood away (rabbet,
// dado, groove, miter) leaves the blank the size of the part.
QString lengtheningTypes()
{
    QStringList codes;
    // Walks the numeric codes, so the enumeration has to run without gaps from None to
    // GrooveFlipped; a joinery type numbered after GrooveFlipped would not be looked at.
    for (int code = kindValue(JoineryType::None); code <= kindValue(JoineryType::GrooveFlipped); ++code)
        if (joinery::lengthensBoard(static_cast<JoineryType>(code)))
            codes << QString::number(code);
    return codes.join(QStringLiteral(", "));
}

// One row per board with edges: the text and value of each of its first four edges; the value is what
// the edge's joinery adds to the blank.
QString edgeAttributes()
{
    // Turns up to four edge rows into one row of eight columns, with stored index 0 becoming
    // edge1. Under GROUP BY, each MAX sees the wanted edge's entry next to "" or 0 for the others,
    // and a text or a positive value wins. Index 0 with "Oak" and index 2 with "Mortise Tenon" and
    // 12 give edge1 "Oak", edge3 "Mortise Tenon" and edge3_value1 12; the rest are "" and 0.
    QStringList maxima;
    for (int index = 0; index < 4; ++index)
        maxima << QStringLiteral(
                      "MAX(CASE WHEN e.edge_index = '%1' THEN e.attribute_text ELSE \"\" END) AS edge%2")
                      .arg(index)
                      .arg(index + 1);
    for (int index = 0; index < 4; ++index)
        maxima << QStringLiteral("MAX(CASE WHEN e.edge_index = '%1' THEN e.attribute_value ELSE 0 END) AS "
                                 "edge%2_value1")
                      .arg(index)
                      .arg(index + 1);
    // Each of these CASE texts goes into the statement twice, once to test for a text and once to
    // give it.
    const QString contouring =
        typeText(QStringLiteral("[\"contouring\"].contouring_contouring_type"), kContouringTypes);
    const QString joinery = typeText(QStringLiteral("[\"joinery\"].joinery_joinery_type"), kJoineryTypes);
    // The edging material's name comes first, then the contouring, then the joinery. The value is
    // chosen independently: an edge with "Oak" edging and a lengthening joint of 12 reads "Oak"
    // and still adds 12. Joinery of type None is excluded in the join condition, not in a WHERE,
    // so such an edge keeps its row. The arg() calls belong to the last literal alone and fill
    // markers by number, so %2 may stand before %1.
    return QStringLiteral(" LEFT JOIN (SELECT e.board_id AS board_id,\n    ") +
           maxima.join(QStringLiteral(",\n    ")) +
           QStringLiteral(
               "\n  FROM (SELECT [\"edge\"].board_id AS board_id, [\"edge\"].edge_index AS edge_index,"
               "\n    CASE WHEN COALESCE([\"edging_custom\"].material_material_name, \"\") <> \"\" THEN "
               "[\"edging_custom\"].material_material_name") +
           QStringLiteral("\n      WHEN ") + contouring + QStringLiteral(" <> \"\" THEN ") + contouring +
           QStringLiteral("\n      WHEN ") + joinery + QStringLiteral(" <> \"\" THEN ") + joinery +
           QStringLiteral(
               "\n      ELSE \"\" END AS attribute_text,"
               "\n    CASE WHEN [\"joinery\"].joinery_joinery_type IN (%2) THEN "
               "[\"joinery\"].joinery_dimension_0 ELSE 0 END AS attribute_value"
               "\n   FROM \"edge\" AS [\"edge\"]"
               "\n   LEFT JOIN \"edging\" AS [\"edging\"] ON [\"edging\"].edging_id = [\"edge\"].edging_id"
               "\n   LEFT JOIN \"material\" AS [\"edging_custom\"] ON [\"edging_custom\"].material_id = "
               "[\"edging\"].material_id"
               "\n   LEFT JOIN \"contouring\" AS [\"contouring\"] ON [\"contouring\"].contouring_id = "
               "[\"edge\"].contouring_id"
               "\n   LEFT JOIN \"joinery\" AS [\"joinery\"] ON [\"joinery\"].joinery_id = "
               "[\"edge\"].joinery_id AND [\"joinery\"].joinery_joinery_type <> %1) AS e"
               "\n  GROUP BY e.board_id) AS [\"edge_attributes\"] ON [\"edge_attributes\"].board_id = "
               "[\"board\"].board_id")
               .arg(kindValue(JoineryType::None))
               .arg(lengtheningTypes());
}

// The surfaced surfaces with their surfacing's material name, and per board its two names.
QString surfaceAttributes()
{
    // The inner joins drop every surface without a surfacing or whose surfacing has no material.
    // The text is used twice below, as s and as o, to compare a board's surfaces with each other.
    const QString surfaced = QStringLiteral(
        "(SELECT [\"surface\"].surface_id AS surface_id, [\"surface\"].board_id AS board_id, "
        "[\"surfacing\"].surfacing_id AS surfacing_id, [\"material\"].material_material_name AS "
        "material_name "
        "FROM \"surface\" AS [\"surface\"] JOIN \"surfacing\" AS [\"surfacing\"] ON "
        "[\"surfacing\"].surfacing_id = "
        "[\"surface\"].surfacing_id JOIN \"material\" AS [\"material\"] ON [\"material\"].material_id = "
        "[\"surfacing\"].material_id)");
    // surface_b looks for a name that differs from surface_a. With "Oak" on both sides there is
    // none, so it is NULL, and DISTINCT merges the two equal rows into one.
    return QStringLiteral(
               "\n LEFT JOIN (SELECT DISTINCT s.board_id AS board_id, s.material_name AS surface_a,"
               "\n    (SELECT o.material_name FROM ") +
           surfaced +
           QStringLiteral(" AS o WHERE o.board_id = s.board_id AND o.material_name <> s.material_name) AS "
                          "surface_b\n  FROM ") +
           surfaced +
           QStringLiteral(" AS s) AS [\"surface_attributes\"] ON [\"surface_attributes\"].board_id = "
                          "[\"board\"].board_id");
}

// A container branch: NULL in every column the container does not fill.
QString containerBranch(const char* assemblyName, const char* container1, const char* container2,
                        const char* prefix, const char* notes, const char* from)
{
    // The prefix holds both the table alias and the start of the column name: "d.door_" and
    // "width" make d.door_width.
    const QString p = QLatin1String(prefix);
    // In the order of boardBranch: board id, assembly name, container1, container2 and board name.
    QStringList columns = {QStringLiteral("NULL"), QLatin1String(assemblyName), QLatin1String(container1),
                           QLatin1String(container2), QStringLiteral("NULL")};
    columns << p + QStringLiteral("bottom") << p + QStringLiteral("left") << p + QStringLiteral("back");
    columns << p + QStringLiteral("width") << p + QStringLiteral("height") << p + QStringLiteral("depth");
    // The 16 are six sizes, the grain, three material columns, four edges and two surfaces. With
    // the 11 columns before and the two after they make 29, the number boardBranch selects; any
    // other count makes the UNION invalid.
    for (int i = 0; i < 16; ++i) // part and cut sizes, grain, material, edges and surfaces
        columns << QStringLiteral("NULL");
    // Takes the project from alias a, so every from text passed in has to name the assembly table
    // a.
    columns << QStringLiteral("a.project_id") << QLatin1String(notes);
    return QStringLiteral("\nUNION\nSELECT ") + columns.join(QStringLiteral(", ")) +
           QStringLiteral(" FROM ") + QLatin1String(from);
}
} // namespace

// The blanks at both ends let branches be strung together between CASE and END without a
// separator.
QString thicknessCaseBranch(ThicknessAxis direction, const QString& value)
{
    return QStringLiteral(" WHEN ") + kThicknessDirection + QStringLiteral(" = ") +
           QString::number(kindValue(direction)) + QStringLiteral(" THEN ") + value + QLatin1Char(' ');
}

// The operator goes into the SQL as given. A NULL grain satisfies neither "=" nor "<>", so in
// sizeCase such a board passes all six branches and its sizes are NULL.
QString grainCaseBranch(ThicknessAxis direction, const QString& op, BoardGrain grain, const QString& value)
{
    return QStringLiteral(" WHEN ") + kThicknessDirection + QStringLiteral(" = ") +
           QString::number(kindValue(direction)) + QStringLiteral(" AND ") + kGrainDirection +
           QLatin1Char(' ') + op + QLatin1Char(' ') + QString::number(kindValue(grain)) +
           QStringLiteral(" THEN ") + value + QLatin1Char(' ');
}

QString CReportTableProvider::buildPartsListSource()
{
    // Opens the parenthesis that the last line closes. The pieces need no separator, as each
    // appended text starts with a blank or a line break.
    QString sql = QStringLiteral("(") + boardBranch() + edgeAttributes() + surfaceAttributes();
    sql += containerBranch("a.assembly_assembly_name", "NULL", "NULL", "a.assembly_",
                           "a.assembly_assembly_notes", "\"assembly\" a");
    sql += containerBranch("a.assembly_assembly_name", "d.door_door_name", "NULL", "d.door_",
                           "d.door_door_notes",
                           "\"door\" d JOIN \"assembly\" a ON a.assembly_id = d.assembly_id");
    sql += containerBranch("a.assembly_assembly_name", "r.drawer_drawer_name", "NULL", "r.drawer_",
                           "r.drawer_drawer_notes",
                           "\"drawer\" r JOIN \"assembly\" a ON a.assembly_id = r.assembly_id");
    // Hardware takes three branches, one for each kind of holder, and the inner join on the
    // holder's id picks the rows. Directly in an assembly, its own name is container1, as in
    // boardBranch.
    sql += containerBranch("a.assembly_assembly_name", "h.hardware_hardware_name", "NULL", "h.hardware_",
                           "h.hardware_hardware_notes",
                           "\"hardware\" h JOIN \"assembly\" a ON a.assembly_id = h.assembly_id");
    // On a door, the door becomes container1 and the hardware moves to container2, while position,
    // size and notes still come from the hardware. The assembly is reached through the door, not
    // through the hardware's own assembly_id.
    sql += containerBranch("a.assembly_assembly_name", "d.door_door_name", "h.hardware_hardware_name",
                           "h.hardware_", "h.hardware_hardware_notes",
                           "\"hardware\" h JOIN \"door\" d ON d.door_id = h.door_id JOIN \"assembly\" a ON "
                           "a.assembly_id = d.assembly_id");
    sql += containerBranch(
        "a.assembly_assembly_name", "r.drawer_drawer_name", "h.hardware_hardware_name", "h.hardware_",
        "h.hardware_hardware_notes",
        "\"hardware\" h JOIN \"drawer\" r ON r.drawer_id = h.drawer_id JOIN \"assembly\" a ON "
        "a.assembly_id = r.assembly_id");
    // projectCondition writes this alias with the same brackets and quotes, so the two must change
    // together.
    return sql + QStringLiteral(") AS [\"parts_list\"]");
}
} // namespace reporting
