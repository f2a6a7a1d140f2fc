// The reports' parts-list statement (fixtures/parts_list_source.sql) on rows written by the services:
// it runs on the schema and finds holders, sizes, edge and surface texts as the reports expect.
#include "DataAccessFixture.h"

#include "dataaccess/CAssemblyService.h"
#include "dataaccess/CBoardService.h"
#include "dataaccess/CContouringService.h"
#include "dataaccess/CDoorService.h"
#include "dataaccess/CEdgeService.h"
#include "dataaccess/CEdgingService.h"
#include "dataaccess/CHardwareService.h"
#include "dataaccess/CJoineryService.h"
#include "dataaccess/CMaterialService.h"
#include "dataaccess/CProjectService.h"
#include "dataaccess/CSurfaceService.h"
#include "dataaccess/CSurfacingService.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <map>
#include <optional>

namespace
{
// Returns the statement text for use after FROM, or an empty string if the file cannot be opened,
// which the test checks before it builds the query.
QString partsListSource()
{
    QFile file(QStringLiteral(TW_DATAACCESS_FIXTURES "/parts_list_source.sql"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QStringList lines;
    // Drops lines that start with -- in the first column. Indented or trailing comments stay in,
    // and the line breaks put back by join keep them from swallowing the SQL that follows.
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n'))
        if (!line.startsWith("--"))
            lines << line;
    return lines.join('\n');
}

// Describes one edge for edges(). The defaults mean an edge without any treatment, so {} still
// stores an edge row.
struct EdgeSpec
{
    // Id of the material, not of an edging record; 0 means no edging.
    int edgingMaterial = 0;
    eContouringType contourType = eContouringType::None;
    // Being optional, it can tell a missing record from a stored record of type None, and the
    // query has to cope with both.
    std::optional<JoineryType> joineryType; // none: no joinery record
    double joineryDimension = 0;
};
} // namespace

// The helpers use EXPECT because gtest's ASSERT macros do not compile in functions that return a
// value. After a failed save they carry on and return whatever id the object has.
class PartsListQueryTest : public DataAccessFixture
{
  protected:
    IDatabase* db() { return m_db.get(); }

    int material(const std::string& name, int type, double thickness, double width, double length)
    {
        TMaterial m;
        m.setName(name);
        m.setMaterialType(type);
        // The order is thickness, width, length; the expected material_size text depends on it.
        const double size[3] = {thickness, width, length};
        m.setSize(size);
        EXPECT_TRUE(CDatabaseServiceManager::MaterialService()->save(db(), m));
        return m.getDatabaseId();
    }

    // A holder or material id of 0 means none. The tests pass at most one holder, and the query
    // has to find the outer ones from it.
    int board(const std::string& name, int assembly, int door, int hardware, int thickness, int grain,
              double height, double width, double depth, int materialId)
    {
        TBoard b;
        b.setName(name);
        b.setAssemblyId(assembly);
        b.setDoorId(door);
        b.setHardwareId(hardware);
        b.setThicknessDirection(thickness);
        b.setGrainDirection(grain);
        // The thickness direction picks one of these three: 1 the width, 2 the depth.
        const double dimensions[3] = {height, width, depth};
        b.setDimensions(dimensions);
        b.setMaterialId(materialId);
        EXPECT_TRUE(CDatabaseServiceManager::BoardService()->save(db(), b));
        return b.getDatabaseId();
    }

    // Edging, contouring and joinery are saved before the edge, because the edge stores their ids
    // and they have none until saved.
    void edges(int boardId, const std::vector<EdgeSpec>& edgeSetups)
    {
        for (std::size_t i = 0; i < edgeSetups.size(); ++i)
        {
            TEdge edge;
            edge.setBoardId(boardId);
            // Indexes count from 0 while the result columns count from 1, so the first spec ends
            // up in edge1.
            edge.setEdgeIndex(static_cast<int>(i));
            if (edgeSetups[i].edgingMaterial)
            {
                TEdging edging;
                edging.setMaterialId(edgeSetups[i].edgingMaterial);
                EXPECT_TRUE(CDatabaseServiceManager::EdgingService()->save(db(), edging));
                edge.setEdgingId(edging.getDatabaseId());
            }
            if (edgeSetups[i].contourType != eContouringType::None)
            {
                TContouring contouring;
                contouring.setContourType(kindValue(edgeSetups[i].contourType));
                EXPECT_TRUE(CDatabaseServiceManager::ContouringService()->save(db(), contouring));
                edge.setContouringId(contouring.getDatabaseId());
            }
            // Tests whether a value is present, not what it is, so JoineryType::None still writes
            // a record.
            if (edgeSetups[i].joineryType)
            {
                TJoinery joinery;
                joinery.setJoineryType(kindValue(*edgeSetups[i].joineryType));
                // Just the first dimension varies. The fixed 7 and 9 would show up in the cut
                // sizes if the query used the wrong one.
                joinery.setDimensions({edgeSetups[i].joineryDimension, 7.0, 9.0});
                EXPECT_TRUE(CDatabaseServiceManager::JoineryService()->save(db(), joinery));
                edge.setJoineryId(joinery.getDatabaseId());
            }
            EXPECT_TRUE(CDatabaseServiceManager::EdgeService()->save(db(), edge));
        }
    }
};

TEST_F(PartsListQueryTest, OneRowPerBoardAndContainerOfTheProject)
{
    const int birch = material("Birch ply", 1, 18, 1220, 2440);
    const int oak = material("Oak", 0, 1, 22, 5000);
    const int walnut = material("Walnut veneer", 1, 0.5, 1220, 2440);

    // The second project gets an assembly and a board of its own, to show that the project filter
    // keeps them out.
    TProject project, other;
    ASSERT_TRUE(CDatabaseServiceManager::ProjectService()->save(db(), project));
    ASSERT_TRUE(CDatabaseServiceManager::ProjectService()->save(db(), other));
    TAssembly base, elsewhere;
    base.setProjectId(project.getDatabaseId());
    base.setName("Base");
    elsewhere.setProjectId(other.getDatabaseId());
    elsewhere.setName("Other");
    ASSERT_TRUE(CDatabaseServiceManager::AssemblyService()->save(db(), base));
    ASSERT_TRUE(CDatabaseServiceManager::AssemblyService()->save(db(), elsewhere));
    TDoor front;
    front.setAssemblyId(base.getDatabaseId());
    front.setName("Front");
    ASSERT_TRUE(CDatabaseServiceManager::DoorService()->save(db(), front));
    // The hinge knows its door but not its assembly, so a query must go through the door to reach
    // "Base".
    THardware hinge;
    hinge.setDoorId(front.getDatabaseId());
    hinge.setName("Hinge");
    ASSERT_TRUE(CDatabaseServiceManager::HardwareService()->save(db(), hinge));

    // A side (thickness along the width, no grain): an edge with edging and contouring shows the
    // edging's material, a joinery of type 0 counts as none.
    const int side = board("Side", base.getDatabaseId(), 0, 0, 1, 0, 700, 18, 500, birch);
    edges(side, {{oak, eContouringType::RoundOver, std::nullopt, 0},
                 {0, eContouringType::None, JoineryType::None, 5},
                 {0, eContouringType::VGroove, std::nullopt, 0},
                 {}});
    TSurfacing veneer;
    veneer.setMaterialId(walnut);
    ASSERT_TRUE(CDatabaseServiceManager::SurfacingService()->save(db(), veneer));
    // Apart from the surfacing, nothing set here tells the faces apart, so keep the order in which
    // they are saved.
    TSurface faceA, faceB;
    faceA.setBoardId(side);
    faceA.setSurfacingId(veneer.getDatabaseId());
    faceB.setBoardId(side);
    ASSERT_TRUE(CDatabaseServiceManager::SurfaceService()->save(db(), faceA));
    ASSERT_TRUE(CDatabaseServiceManager::SurfaceService()->save(db(), faceB));
    // A door panel (thickness along the depth, grain 1) with joinery values 2 on edges 1 and 3 and 1
    // on edges 2 and 4.
    const int panel = board("Panel", 0, front.getDatabaseId(), 0, 2, 1, 400, 600, 18, birch);
    const EdgeSpec biscuit{0, eContouringType::None, JoineryType::Biscuit, 2};
    const EdgeSpec butt{0, eContouringType::None, JoineryType::Butt, 1};
    edges(panel, {biscuit, butt, biscuit, butt});
    // No edges and no material: this board checks that the query keeps boards for which such rows
    // are missing.
    const int pin = board("Pin", 0, 0, hinge.getDatabaseId(), 0, 3, 10, 8, 8, 0);
    board("Elsewhere", elsewhere.getDatabaseId(), 0, 0, 0, 0, 1, 1, 1, birch);

    QSqlQuery query = m_db->newQuery();
    const QString source = partsListSource();
    ASSERT_FALSE(source.isEmpty());
    // The source goes in as a FROM item that must go by the name \"parts_list\", quotes included,
    // as the square brackets show. The project id is an integer, so it can be joined into the text
    // directly.
    const QString sql =
        "SELECT board_id, assembly_assembly_name, container1, container2, board_board_name, part_thickness, "
        "part_width, part_length, cut_width, cut_length, edge1, edge2, edge3, edge4, surface_a, surface_b, "
        "material_size, board_board_grain_direction, material_type, container_width FROM " +
        source + " WHERE [\"parts_list\"].project_id = " + QString::number(project.getDatabaseId());
    ASSERT_TRUE(query.exec(sql)) << qPrintable(query.lastError().text());

    // Keyed by board name, so names must stay unique within the project: a later row with the same
    // name would replace the earlier one.
    std::map<QString, QSqlRecord> boards;
    std::vector<QSqlRecord> containers;
    while (query.next())
    {
        const QSqlRecord row = query.record();
        // A row without a board id stands for a container itself, not for a part.
        if (row.value("board_id").isNull())
            containers.push_back(row);
        else
            boards[row.value("board_board_name").toString()] = row;
    }
    ASSERT_EQ(boards.size(), 3u);
    ASSERT_EQ(containers.size(), 3u); // the assembly, the door, the hardware item in the door

    const QSqlRecord& s = boards.at("Side");
    EXPECT_EQ(s.value("board_id").toInt(), side);
    EXPECT_EQ(s.value("assembly_assembly_name").toString(), "Base");
    EXPECT_EQ(s.value("container1").toString(), "");
    // The thickness direction takes 18 out of 700, 18 and 500; the 500 that is left becomes the
    // width and the 700 the length.
    EXPECT_EQ(s.value("part_thickness").toDouble(), 18);
    EXPECT_EQ(s.value("part_width").toDouble(), 500);
    EXPECT_EQ(s.value("part_length").toDouble(), 700);
    EXPECT_EQ(s.value("cut_width").toDouble(), 500);
    // Edge 1 has both edging and a contour, and the edging's material name wins.
    EXPECT_EQ(s.value("edge1").toString(), "Oak");
    EXPECT_EQ(s.value("edge2").toString(), "");
    EXPECT_EQ(s.value("edge3").toString(), "Cove");
    EXPECT_EQ(s.value("surface_a").toString(), "Walnut veneer");
    // The second face exists but has no surfacing, which gives NULL.
    EXPECT_TRUE(s.value("surface_b").isNull());
    // The text puts length before width: the stored 18, 1220, 2440 reads 18, 2440, 1220.
    EXPECT_EQ(s.value("material_size").toString(), "18.0x2440.0x1220.0");
    EXPECT_EQ(s.value("board_board_grain_direction").toString(), "None");
    EXPECT_EQ(s.value("material_type").toString(), "Sheet Goods");

    const QSqlRecord& p = boards.at("Panel");
    EXPECT_EQ(p.value("board_id").toInt(), panel);
    EXPECT_EQ(p.value("assembly_assembly_name").toString(), "Base");
    EXPECT_EQ(p.value("container1").toString(), "Front");
    EXPECT_EQ(p.value("container2").toString(), "");
    EXPECT_EQ(p.value("part_width").toDouble(), 400);
    EXPECT_EQ(p.value("part_length").toDouble(), 600);
    // Joinery on edges 1 and 3 adds to the width, 400 + 2 + 2 = 404, and on edges 2 and 4 to the
    // length, 600 + 1 + 1 = 602. The part sizes above stay without these additions.
    EXPECT_EQ(p.value("cut_width").toDouble(), 404);
    EXPECT_EQ(p.value("cut_length").toDouble(), 602);
    EXPECT_EQ(p.value("edge1").toString(), "Biscuit");
    EXPECT_EQ(p.value("edge2").toString(), "Butt");

    const QSqlRecord& n = boards.at("Pin");
    EXPECT_EQ(n.value("board_id").toInt(), pin);
    // Found by going up from the hardware item to its door and on to the assembly; the board
    // itself stores just the hardware id.
    EXPECT_EQ(n.value("assembly_assembly_name").toString(), "Base");
    EXPECT_EQ(n.value("container1").toString(), "Front");
    EXPECT_EQ(n.value("container2").toString(), "Hinge");
    // NULL here, since there is no edge row at all, whereas an existing edge without treatment
    // gives an empty text, as edge2 of the side does.
    EXPECT_TRUE(n.value("edge1").isNull());
    EXPECT_TRUE(n.value("cut_width").isNull());
    EXPECT_TRUE(n.value("board_board_grain_direction").isNull());

    // Counts the rows of the hinge, so that the check on its door cannot pass merely because no
    // such row came back.
    int hingeRows = 0;
    for (const QSqlRecord& row : containers)
    {
        EXPECT_EQ(row.value("assembly_assembly_name").toString(), "Base");
        if (row.value("container2").toString() == "Hinge")
        {
            ++hingeRows;
            EXPECT_EQ(row.value("container1").toString(), "Front");
        }
    }
    EXPECT_EQ(hingeRows, 1);
}
