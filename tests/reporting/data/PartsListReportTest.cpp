// The parts list on a seeded database: holders, sizes, edge and surface texts, sort orders, the
// current-project condition, and filters that select exactly what they say and write nothing.
#include "QueryRows.h"
#include "ReportDatabaseFixture.h"

#include "appcore/CCommandDB.h"
#include "commands/IController.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CDoor.h"
#include "model/CHardware.h"
#include "model/CProject.h"
#include "model/IModel.h"
#include "reporting/data/parts_list_report.h"

#include <QSqlError>

using namespace reporting;

namespace
{
// Two projects; the first holds a board in each kind of holder.
class PartsListReportTest : public ReportDatabaseFixture
{
  protected:
    void SetUp() override
    {
        ReportDatabaseFixture::SetUp();
        project = addProject("Kitchen");
        const int other = addProject("Garage");
        birch = addMaterial("Birch", 1, 18, 1220, 2440);
        const int oak = addMaterial("Oak", 2, 1, 20, 2000);
        const int walnut = addMaterial("Walnut", 3, 0.5, 600, 1200);
        const int maple = addMaterial("Maple", 3, 0.5, 600, 1200);

        const int base = addAssembly(project, "Base");
        addAssembly(project, "Wall");
        // Thickness along the depth, grain 1: width 400, length 600.
        side = addBoard("Side", base, 0, 0, 0, birch, 2, 1, 400, 600, 18);
        const int door = addDoor(base, "Door A");
        panel = addBoard("Panel", 0, door, 0, 0, birch);
        const int hinge = addHardware(0, door, 0, "Hinge");
        addBoard("Hinge plate", 0, 0, 0, hinge, birch);
        const int drawer = addDrawer(base, "Drawer A");
        addBoard("Front", 0, 0, drawer, 0, birch);
        const int rail = addHardware(base, 0, 0, "Rail");
        const int railBoard = addBoard("Rail board", 0, 0, 0, rail, birch);
        addBoard("Elsewhere", addAssembly(other, "Other"), 0, 0, 0, birch);

        // Side: an edging of Oak beside a contouring; joineries; a contouring before a joinery.
        const int edging = exec("INSERT INTO edging (material_id) VALUES (?)", {oak});
        const int roundOver = exec("INSERT INTO contouring (contouring_contouring_type) VALUES (1)");
        const int champer = exec("INSERT INTO contouring (contouring_contouring_type) VALUES (2)");
        addEdge(side, 0, edging, roundOver, joinery(1, 2));
        addEdge(side, 1, 0, 0, joinery(1, 1));
        addEdge(side, 2, 0, champer, joinery(2, 2));
        addEdge(side, 3, 0, 0, joinery(3, 1));
        // Panel: a joinery of type 0 takes no part.
        addEdge(panel, 0, 0, 0, joinery(0, 5));
        addSurface(panel, walnut);
        addSurface(railBoard, walnut);
        addSurface(railBoard, maple);
        openProject(project);
        report = std::make_unique<parts_list_report>(getController()->getModel());
    }

    int joinery(int type, double dimension)
    {
        return exec("INSERT INTO joinery (joinery_joinery_type, joinery_dimension_0) VALUES (?, ?)",
                    {type, dimension});
    }
    void addEdge(int board, int index, int edging, int contouring, int joineryId)
    {
        exec("INSERT INTO edge (board_id, edge_index, edging_id, contouring_id, joinery_id) VALUES (?, ?, ?, "
             "?, ?)",
             {board, index, idOrNull(edging), idOrNull(contouring), idOrNull(joineryId)});
    }
    void addSurface(int board, int material)
    {
        const int surfacing = exec("INSERT INTO surfacing (material_id) VALUES (?)", {material});
        exec("INSERT INTO surface (board_id, surfacing_id) VALUES (?, ?)", {board, surfacing});
    }

    std::vector<QStringList> run(const QStringList& captions, const ReportOrderList& order = {},
                                 const QString& filter = QString())
    {
        QString error;
        QSqlQuery query = report->createQuery(captions, order, filter, error);
        EXPECT_TRUE(query.isActive()) << query.lastError().text().toStdString();
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        EXPECT_EQ(columnNames(query), captions);
        return rowTexts(query);
    }

    // On the model the fixture opens the project in.
    std::unique_ptr<parts_list_report> report;
    int project = 0;
    int birch = 0;
    int side = 0;
    int panel = 0;
};

const QString kBoardsOnly = QStringLiteral("\"Part Name\" IS NOT NULL");
} // namespace

TEST_F(PartsListReportTest, BoardsCarryTheirHolders)
{
    const auto rows =
        run({"Part Name", "Assembly", "Sub-assembly", "Sub-detail"}, {{"Part Name", true}}, kBoardsOnly);
    const std::vector<QStringList> expected = {
        {"Front", "Base", "Drawer A", ""},  {"Hinge plate", "Base", "Door A", "Hinge"},
        {"Panel", "Base", "Door A", ""},    {"Rail board", "Base", "Rail", ""},
        {"Rail board", "Base", "Rail", ""}, {"Side", "Base", "", ""},
    };
    EXPECT_EQ(rows, expected);
}

TEST_F(PartsListReportTest, ContainersGiveRowsOfTheirOwn)
{
    const auto rows =
        run({"Assembly", "Sub-assembly", "Sub-detail", "Container Width", "Notes"},
            {{"Sub-assembly", true}, {"Sub-detail", true}, {"Assembly", true}}, "\"Part Name\" IS NULL");
    const std::vector<QStringList> expected = {
        {"Base", "<null>", "<null>", "600", "assembly notes"},
        {"Base", "Door A", "<null>", "1", "door notes"},
        {"Base", "Door A", "Hinge", "1", "hardware notes"},
        {"Base", "Drawer A", "<null>", "1", ""},
        {"Base", "Rail", "<null>", "1", "hardware notes"},
        {"Wall", "<null>", "<null>", "600", "assembly notes"},
    };
    EXPECT_EQ(rows, expected);
}

TEST_F(PartsListReportTest, SizesEdgesSurfacesAndMaterial)
{
    const QStringList captions = {"Part Name",     "Part Thickness", "Part Width", "Part Length",
                                  "Cut Width",     "Cut Length",     "Edge 1",     "Edge 2",
                                  "Edge 3",        "Edge 4",         "Grain",      "Material Type",
                                  "Material Name", "Surface A",      "Surface B"};
    const auto rows = run(captions, {{"Part Name", true}, {"Surface A", true}},
                          "\"Part Name\" IN ('Side', 'Panel', 'Front', 'Rail board')");
    ASSERT_EQ(rows.size(), 5u);
    // No edge row: NULL texts and a NULL cut size.
    EXPECT_EQ(rows[0].mid(0, 10), QStringList({"Front", "18", "560", "720", "<null>", "<null>", "<null>",
                                               "<null>", "<null>", "<null>"}));
    EXPECT_EQ(rows[1].mid(4, 6), QStringList({"560", "720", "", "", "", ""}));
    EXPECT_EQ(rows[1].mid(13), QStringList({"Walnut", "<null>"}));
    // Two surfacings of different materials: two rows with the names exchanged.
    EXPECT_EQ(rows[2].mid(13), QStringList({"Maple", "Walnut"}));
    EXPECT_EQ(rows[3].mid(13), QStringList({"Walnut", "Maple"}));
    // Edge texts by the codes the boards store: contouring 2 is a cove; the grain runs along the length.
    // Of the side's joinery only the tenon on edge 4 makes the blank longer (by 1); butt and biscuit
    // add nothing.
    const QStringList sideRow = {"Side", "18",          "400",   "600",    "400",
                                 "601",  "Oak",         "Butt",  "Cove",   "Mortise Tenon",
                                 "L",    "Sheet Goods", "Birch", "<null>", "<null>"};
    EXPECT_EQ(rows[4], sideRow);
}

// Every edge treatment a board can store is named, rabbets included, and a board without grain says so.
TEST_F(PartsListReportTest, EdgeTreatmentsAndGrainByTheBoardsNumbering)
{
    struct Case
    {
        int contouring; // 0: a joinery of the code instead
        int code;
        const char* text;
    };
    const Case cases[] = {{1, 1, "Round Over"}, {1, 2, "Cove"},     {1, 3, "Chamfer"},
                          {1, 4, "V Groove"},   {1, 5, "Bull Nose"}, {1, 6, "Roman"},
                          {0, 6, "Miter Flipped"}, {0, 8, "Through Dovetail"}, {0, 10, "Groove"},
                          {0, 11, "Rabbet"},    {0, 12, "Rabbet Flipped"}, {0, 13, "Groove Flipped"}};
    const int base = addAssembly(project, "Bookcase");
    int n = 0;
    for (const Case& c : cases)
    {
        // Grain 3: no grain.
        const int board = addBoard(QStringLiteral("Edge %1").arg(++n, 2, 10, QLatin1Char('0')), base, 0, 0, 0,
                                   birch, 2, 3, 400, 600, 18);
        if (c.contouring)
            addEdge(board, 0, 0, exec("INSERT INTO contouring (contouring_contouring_type) VALUES (?)", {c.code}),
                    0);
        else
            addEdge(board, 0, 0, 0, joinery(c.code, 6));
    }
    const auto rows = run({"Part Name", "Edge 1", "Grain"}, {{"Part Name", true}},
                          "\"Part Name\" LIKE 'Edge %'");
    ASSERT_EQ(rows.size(), std::size(cases));
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].mid(1), QStringList({QLatin1String(cases[i].text), "None"})) << cases[i].text;
}

TEST_F(PartsListReportTest, SortTermsFollowTheColumnIds)
{
    // "Cut Length" (id 16) is listed first but "Part Name" (id 4) sorts first.
    QString error;
    exec("UPDATE board SET board_board_name = 'Side' WHERE board_id = ?", {panel});
    QSqlQuery query =
        report->createQuery({"Part Name", "Cut Length"}, {{"Cut Length", false}, {"Part Name", true}},
                           "\"Part Name\" = 'Side'", error);
    EXPECT_EQ(rowTexts(query), (std::vector<QStringList>{{"Side", "720"}, {"Side", "601"}}));
    EXPECT_TRUE(query.lastQuery().contains("board_board_name ASC,[\"parts_list\"].cut_length DESC"));
}

TEST_F(PartsListReportTest, OnlyTheOpenProjectUnlessNoneIsOpen)
{
    EXPECT_EQ(run({"Part Name"}, {}, "\"Part Name\" = 'Elsewhere'").size(), 0u);
    getController()->newModel();
    // A model without a project, and no model at all, list every stored project.
    parts_list_report withoutProject(getController()->getModel());
    parts_list_report withoutModel;
    for (parts_list_report* everyProject : {&withoutProject, &withoutModel})
    {
        QString error;
        QSqlQuery query = everyProject->createQuery({"Part Name"}, {}, "\"Part Name\" = 'Elsewhere'", error);
        EXPECT_EQ(rowTexts(query).size(), 1u);
    }
}

TEST_F(PartsListReportTest, CaptionsOutsideTheBandAndRepeatsFallBackToThePartNumber)
{
    QString error;
    QSqlQuery query = report->createQuery({"Part Name", "Width", "Part Name"}, {{"Nothing", true}},
                                         "\"Part Name\" = 'Side'", error);
    EXPECT_EQ(columnNames(query), QStringList({"Part Name", "Part #", "Part #"}));
    EXPECT_EQ(rowTexts(query),
              (std::vector<QStringList>{{"Side", QString::number(side), QString::number(side)}}));
}

TEST_F(PartsListReportTest, DefaultQueryRunsEveryColumn)
{
    QString error;
    QSqlQuery query = report->createDefaultQuery(error);
    ASSERT_TRUE(query.isActive()) << query.lastError().text().toStdString();
    QStringList captions;
    for (int id = kPartsListColumns.first; id < kPartsListColumns.end; ++id)
        captions << reportColumnText(id, true);
    EXPECT_EQ(columnNames(query), captions);
    // Five boards (one twice for its two surfacings) and six containers of the open project.
    EXPECT_EQ(rowTexts(query).size(), 12u);
    EXPECT_TRUE(error.isEmpty());
    EXPECT_TRUE(report->getTotalColumn().isEmpty());
    EXPECT_EQ(report->getName(), "Parts list");
}

TEST_F(PartsListReportTest, NoColumnsRunNothing)
{
    QString error;
    QSqlQuery query = report->createQuery({}, {}, QString(), error);
    EXPECT_FALSE(query.isActive());
    EXPECT_TRUE(error.isEmpty());
}

TEST_F(PartsListReportTest, HostileFiltersSelectExactlyWhatTheySayAndWriteNothing)
{
    const QString hostile = QStringLiteral("O'Brien\"; DROP TABLE board; -- /* */");
    exec("UPDATE board SET board_board_name = ? WHERE board_id = ?", {hostile, side});
    const QByteArray before = databaseBytes();

    // The value as a text literal: one board, named exactly so.
    const QString byValue = QStringLiteral("\"Part Name\" = 'O''Brien\"; DROP TABLE board; -- /* */'");
    auto rows = run({"Part Name"}, {}, byValue);
    EXPECT_EQ(rows, std::vector<QStringList>{{hostile}});
    // Keywords inside a value are text.
    EXPECT_TRUE(run({"Part Name"}, {}, "\"Part Name\" = 'x'' OR ''1''=''1'").empty());
    // A tautology selects what it says, and no more than the open project.
    EXPECT_EQ(run({"Part Name"}, {}, "\"Part Name\" = 'nothing' OR 1 = 1").size(), 12u);

    struct Case
    {
        QString filter;
        QString reason;
    };
    const Case refused[] = {
        {"\"Part Name\" = 'x'; DELETE FROM board", "semicolon"},
        {"\"Part Name\" = 'x') OR (1 = 1", "parentheses"},
        {"1 = 1 -- ", "comments"},
        {"\"Part Name\" IN (SELECT name FROM sqlite_master)", "SELECT"},
        {"\"Part Name\" = 'x' OR \"Total cost\" > 0", "\"Total cost\" is not a column"},
    };
    for (const Case& c : refused)
    {
        QString error;
        QSqlQuery query = report->createQuery({"Part Name"}, {}, c.filter, error);
        EXPECT_FALSE(query.isActive()) << c.filter.toStdString();
        EXPECT_TRUE(error.contains(c.reason)) << error.toStdString();
        EXPECT_TRUE(query.lastError().text().contains(c.reason));
    }
    EXPECT_EQ(databaseBytes(), before);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(PartsListReportTest, AFilterTheDatabaseRejectsSaysSo)
{
    QString error;
    QSqlQuery query = report->createQuery({"Part Name"}, {}, "\"Part Width\" >", error);
    EXPECT_FALSE(query.isActive());
    EXPECT_TRUE(error.startsWith("The filter is not valid: ")) << error.toStdString();
    EXPECT_TRUE(query.lastError().isValid());
}

// The parts list reads what the model saves: a project written through the data-access library.
using SavedProjectPartsListTest = ReportDatabaseFixture;

TEST_F(SavedProjectPartsListTest, BoardsOfASavedProjectWithTheirHolders)
{
    loadMaterials();
    IModel* model = getController()->getModel();
    auto* project = new CProject;
    project->setName("Saved");
    auto* assembly = new CAssembly;
    assembly->setName("Base");
    auto* side = new CBoard;
    side->setName("Side");
    side->setThicknessDirection(kindValue(ThicknessAxis::Vertical));
    const double sideSize[3] = {720.0, 18.0, 560.0};
    side->setDimensions(sideSize);
    assembly->CBoardMixinCollection::add(side);
    auto* door = new CDoor;
    door->setName("Door A");
    auto* hinge = new CHardware;
    hinge->setName("Hinge");
    auto* plate = new CBoard;
    plate->setName("Plate");
    hinge->CBoardMixinCollection::add(plate);
    door->CHardwareMixinCollection::add(hinge);
    assembly->CDoorMixinCollection::add(door);
    project->CAssemblyMixinCollection::add(assembly);
    model->setProject(project);
    ASSERT_TRUE(model->save());

    parts_list_report report(model);
    QString error;
    QSqlQuery query =
        report.createQuery({"Part Name", "Assembly", "Sub-assembly", "Sub-detail", "Part Length"},
                           {{"Part Name", true}}, "\"Part Name\" IS NOT NULL", error);
    ASSERT_TRUE(query.isActive()) << query.lastError().text().toStdString();
    const auto rows = rowTexts(query);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].mid(0, 4), QStringList({"Plate", "Base", "Door A", "Hinge"}));
    // Thickness along the width and grain 0: the length is the height.
    EXPECT_EQ(rows[1], QStringList({"Side", "Base", "", "", "720"}));
}
