// Project export and import end to end: the export file's content, repeated imports under one
// customer, material reuse, and the files that must leave both databases as they were.
#include "ExchangeTestSupport.h"
#include "StorageTestSupport.h"
#include "common/TestSupport.h"
#include "common/WriteInProgress.h"

#include "appcore/CApplicationSettings.h"
#include "appcore/CDatabase.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CEdge.h"
#include "model/CEdging.h"
#include "model/CProject.h"
#include "model/CSurface.h"
#include "model/CSurfacing.h"
#include "model/CWall.h"
#include "platform/UserMessages.h"
#include "projectexchange/ProjectExchange.h"
#include "projectexchange/ProjectTransferCommands.h"
#include "storage/ImportFileCheck.h"

#include <QBuffer>
#include <QDir>
#include <QPixmap>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

#include <sys/stat.h>

using exchangetest::insertRow;
using exchangetest::sheetMaterial;
using storagetest::makeDatabase;
using storagetest::queryRows;
using testsupport::readFile;

namespace
{
// Runs project export and import on real SQLite files and compares rows, message boxes and bytes.
// The fixture stores Kitchen for customer 7, the project to export, and Bath for customer 8, whose
// data must stay out of the file. A test exports Kitchen, often alters the file with SQL, then
// either calls importProject and importProjectFile in that order, the second using the copy the
// first prepared, or calls importProjectCommand, which reports the outcome in one box. Boxes are
// collected in the fixture, and the prepared copy outlives the calls, so TearDown releases it.
QByteArray pngBytes()
{
    QPixmap picture(4, 4);
    picture.fill(Qt::darkYellow);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

struct ExchangeFixture : ::testing::Test
{
    QTemporaryDir dir;
    QString localPath() const { return dir.filePath("woodworking.local.db3"); }
    QString exportPath() const { return dir.filePath("Kitchen.db3"); }
    // Takes its path from dir, so it has to be declared after dir. saveProject opens and closes it
    // around its own transaction.
    CDatabase local{"QSQLITE", "LOCAL_EXCHANGE_TEST", dir.filePath("woodworking.local.db3")};
    // Held by pointer because it is made in SetUp, after the schema file exists, with local as the
    // library's default database. Declared after local, so it is destroyed first and the library
    // stops using the database while it still exists.
    std::unique_ptr<exchangetest::LibraryScope> library;
    std::vector<platform::MessageRequest> boxes;
    // Answers Ok to each box and stores it, so no test waits for a user. The callback writes to
    // boxes, which is why boxes is declared before it.
    platform::ScopedMessagePresenter presenter{[this](const platform::MessageRequest& request)
                                               {
                                                   boxes.push_back(request);
                                                   return platform::Ok;
                                               }};
    int kitchen = 0;
    int bath = 0;
    int oak = 0;

    void SetUp() override
    {
        ASSERT_TRUE(exchangetest::makeSchemaFile(localPath()));
        library = std::make_unique<exchangetest::LibraryScope>(&local);
        insertRow(localPath(), "customer_info", {{"customer_info_id", 7}, {"customer_info_name", "Smith"}});
        insertRow(localPath(), "customer_info", {{"customer_info_id", 8}, {"customer_info_name", "Jones"}});
        insertRow(localPath(), "machines", {{"machines_machines_name", "Panel saw"}});
        const int grain =
            insertRow(localPath(), "texture", {{"texture_name", "Grain"}, {"texture_image", pngBytes()}});
        QVariantMap oakRow = sheetMaterial("Oak");
        oakRow["texture_id"] = grain;
        oak = insertRow(localPath(), "material", oakRow);
        const int birch = insertRow(localPath(), "material", sheetMaterial("Birch"));
        QVariantMap banding = sheetMaterial("Banding");
        banding["material_material_group"] = 1;
        const int bandingId = insertRow(localPath(), "material", banding);
        const int walnut = insertRow(localPath(), "material", sheetMaterial("Walnut"));

        // Kitchen uses Oak, Birch and Banding, and Bath uses Walnut. Of these Oak is the one given
        // a texture, so an export of Kitchen should hold three materials and one texture. The 0
        // for Bath means no edging and no surfacing.
        kitchen = saveProject("Kitchen", 7, "Base", {{"Side", oak}, {"Shelf", birch}}, bandingId);
        bath = saveProject("Bath", 8, "Vanity", {{"Top", walnut}}, 0);
        ASSERT_GT(kitchen, 0);
        ASSERT_GT(bath, 0);
    }

    // The prepared copy is kept outside the fixture, so without this it could still be there when
    // the next test starts.
    void TearDown() override { storage::releasePreparedImport(); }

    // A project with one assembly of boards; the first board gets an edging and a surfacing.
    int saveProject(const char* name, int customer, const char* assemblyName,
                    const std::vector<std::pair<const char*, int>>& boards, int edgingMaterial)
    {
        // The tree is built in memory first and stored by one save inside a transaction. The
        // result is the new project's id, or -1 if opening, saving or committing fails.
        CProject project;
        project.setName(name);
        project.setCustomerInfoId(customer);
        auto* assembly = new CAssembly;
        assembly->setName(assemblyName);
        for (const auto& [boardName, material] : boards)
        {
            auto* board = new CBoard;
            board->setName(boardName);
            board->setMaterialId(material);
            // The board is added to the assembly at the end of the loop, so the count is 0 for the
            // first board alone and Kitchen gets one edging and one surfacing, both on Side.
            if (edgingMaterial != 0 && assembly->CBoardMixinCollection::getCount() == 0)
            {
                auto* edging = new CEdging;
                edging->setMaterialId(edgingMaterial);
                board->getEdgeInOrder(0)->setEdging(edging);
                auto* surfacing = new CSurfacing;
                surfacing->setMaterialId(material);
                // getAt reports the key of the surface through this pointer; the value is not
                // needed here. The class name in front of getAt picks the board's surface
                // collection.
                int key = -1;
                board->CSurfaceMixinCollection::getAt(0, &key)->setSurfacing(surfacing);
            }
            assembly->CBoardMixinCollection::add(board);
        }
        project.CAssemblyMixinCollection::add(assembly);
        auto* wall = new CWall;
        wall->setName("North");
        project.setWalls({wall});
        if (!local.open() || !local.transaction())
            return -1;
        const bool saved = project.save(&local, customer, EntityType::CustomerInfo) && local.commit();
        local.close();
        return saved ? project.getDatabaseId() : -1;
    }

    QString localRows(const QString& sql) const { return queryRows(localPath(), sql); }
};
} // namespace

TEST_F(ExchangeFixture, ExportHoldsOneProjectWithId1CustomerId0AndOnlyWhatItUses)
{
    // Puts something at the export path first, because a successful export has to replace an
    // existing file.
    ASSERT_TRUE(testsupport::writeFile(exportPath(), "an earlier export"));
    const QByteArray localBefore = readFile(localPath());

    ASSERT_TRUE(exportProject(&local, localPath(), exportPath(), kitchen));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(readFile(localPath()), localBefore);

    const QString file = exportPath();
    // The file's project gets id 1 and customer 0 whatever its local ids are: Kitchen has customer
    // 7 locally. The import relies on finding project 1.
    EXPECT_EQ(queryRows(file, "SELECT project_id, customer_info_id, project_project_name FROM project"),
              "1|0|Kitchen");
    EXPECT_EQ(queryRows(file, "SELECT count(*) FROM customer_info"), "0");
    EXPECT_EQ(queryRows(file, "SELECT count(*) FROM machines"), "0");
    EXPECT_EQ(queryRows(file, "SELECT assembly_assembly_name FROM assembly"), "Base");
    EXPECT_EQ(queryRows(file, "SELECT board_board_name FROM board ORDER BY board_id"), "Side;Shelf");
    EXPECT_EQ(queryRows(file, "SELECT wall_wall_name FROM wall"), "North");
    EXPECT_EQ(queryRows(file, "SELECT material_material_name FROM material ORDER BY material_material_name"),
              "Banding;Birch;Oak");
    EXPECT_EQ(queryRows(file, "SELECT texture_name FROM texture"), "Grain");
    // The boards, edging and surfacing refer to the file's own materials.
    EXPECT_EQ(queryRows(file,
                        "SELECT b.board_board_name, m.material_material_name FROM board b JOIN material m "
                        "USING (material_id) ORDER BY b.board_id"),
              "Side|Oak;Shelf|Birch");
    // The joins go by id inside the file, so a reference that kept its local number could pair
    // with the wrong material or with none.
    EXPECT_EQ(
        queryRows(file, "SELECT m.material_material_name FROM edging e JOIN material m USING (material_id)"),
        "Banding");
    EXPECT_EQ(queryRows(file, "SELECT m.material_material_name FROM surfacing s JOIN material m USING "
                              "(material_id)"),
              "Oak");
    EXPECT_EQ(queryRows(file, "PRAGMA user_version"), "3304");
    // The other customers' data is gone from the file's bytes too, not only from its tables.
    const QByteArray bytes = readFile(file);
    // SQLite can leave the bytes of deleted rows on free pages, where no query finds them;
    // searching the raw file catches what the counts above would miss.
    for (const char* other : {"Jones", "Vanity", "Walnut", "Panel saw"})
        EXPECT_FALSE(bytes.contains(other)) << other;
}

TEST_F(ExchangeFixture, ImportingOneExportTwiceUnderOneCustomerNumbersTheCopiesAndReusesMaterials)
{
    ASSERT_TRUE(exportProject(&local, localPath(), exportPath(), kitchen));
    const QByteArray exported = readFile(exportPath());
    const QString materialsBefore = localRows("SELECT count(*) FROM material");
    const QString texturesBefore = localRows("SELECT count(*) FROM texture");

    // The local database already has the original Kitchen for customer 7, so the first import
    // becomes 1. That result is itself a stored project by the next round, which therefore gets 2.
    for (const char* expected : {"Kitchen_import_1", "Kitchen_import_2"})
    {
        QString name;
        ASSERT_EQ(importProject(&local, exportPath(), false), ImportReady);
        ASSERT_TRUE(importProjectFile(&local, exportPath(), 7, &name));
        EXPECT_EQ(name, expected);
    }
    QString name;
    ASSERT_EQ(importProject(&local, exportPath(), false), ImportReady);
    ASSERT_TRUE(importProjectFile(&local, exportPath(), 8, &name));
    EXPECT_EQ(name, "Kitchen"); // Jones has no Kitchen yet

    EXPECT_EQ(readFile(exportPath()), exported);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(localRows("SELECT customer_info_id, project_project_name FROM project ORDER BY project_id"),
              "7|Kitchen;8|Bath;7|Kitchen_import_1;7|Kitchen_import_2;8|Kitchen");
    // The materials and the texture in the file equal those they were exported from, so three
    // imports add none.
    EXPECT_EQ(localRows("SELECT count(*) FROM material"), materialsBefore);
    EXPECT_EQ(localRows("SELECT count(*) FROM texture"), texturesBefore);
    EXPECT_EQ(
        localRows("SELECT count(*) FROM board b JOIN assembly a USING (assembly_id) JOIN project p USING "
                  "(project_id) WHERE p.project_project_name = 'Kitchen_import_2' AND b.material_id = " +
                  QString::number(oak)),
        "1");
    EXPECT_EQ(localRows("SELECT count(*) FROM customer_info"), "2");

    // The copy carries the whole tree: every board's edges, surfaces and outline points.
    const auto treeOf = [this](const QString& projectCondition)
    {
        // Counts the rows that belong to the chosen project, table by table, and joins the numbers
        // with commas, so two projects can be compared as one text.
        QStringList counts;
        for (const char* table : {"board", "edge", "surface", "control_point", "edging", "surfacing", "wall"})
        {
            const QString viaBoard = QString("JOIN board USING (board_id) JOIN assembly USING (assembly_id)");
            // Each table needs its own way to the project: wall has project_id itself, board goes
            // through assembly, edging and surfacing are reached from the edge or surface that
            // refers to them, and the rest go through their board.
            const QString via = QString(table) == "board"    ? "JOIN assembly USING (assembly_id)"
                                : QString(table) == "wall"   ? ""
                                : QString(table) == "edging" ? "JOIN edge USING (edging_id) " + viaBoard
                                : QString(table) == "surfacing"
                                    ? "JOIN surface USING (surfacing_id) " + viaBoard
                                    : viaBoard;
            counts << localRows(QString("SELECT count(*) FROM %1 %2 JOIN project USING (project_id) WHERE %3")
                                    .arg(table, via, projectCondition));
        }
        return counts.join(',');
    };
    const QString original = "project_id = " + QString::number(kitchen);
    EXPECT_EQ(treeOf("project_project_name = 'Kitchen_import_2'"), treeOf(original));
    // Two boards with four edges, two surfaces and four outline points each, and one edging, one
    // surfacing and one wall. The fixed numbers keep the comparison above from passing on two
    // empty trees.
    EXPECT_EQ(treeOf(original), "2,8,4,8,1,1,1");
}

TEST_F(ExchangeFixture, AMaterialThatDiffersOnlyInItsNotesIsCopiedUnderANewName)
{
    // The export is taken before the local change, so the file still has Oak with the notes FSC
    // and no longer equals the local row.
    ASSERT_TRUE(exportProject(&local, localPath(), exportPath(), kitchen));
    ASSERT_TRUE(makeDatabase(localPath(), {"UPDATE material SET material_material_notes = 'reordered' WHERE "
                                           "material_material_name = 'Oak'"}));

    QString name;
    ASSERT_EQ(importProject(&local, exportPath(), false), ImportReady);
    ASSERT_TRUE(importProjectFile(&local, exportPath(), 7, &name));
    EXPECT_EQ(localRows("SELECT material_material_name, material_material_notes FROM material WHERE "
                        "material_material_name LIKE 'Oak%' ORDER BY material_id"),
              "Oak|reordered;Oak_import_1|FSC");
    // The copied material brought its texture; Birch and Banding were reused.
    EXPECT_EQ(localRows("SELECT count(*) FROM material"), "5");
    // The fixture stored four materials and one texture; the copy of Oak adds one of each.
    EXPECT_EQ(localRows("SELECT count(*) FROM texture"), "2");
}

TEST_F(ExchangeFixture, AFailedExportLeavesNoFileAndKeepsWhatWasThere)
{
    // No room to build the new file in: the temporary folder is a file.
    const QByteArray localBefore = readFile(localPath());
    ASSERT_TRUE(testsupport::writeFile(exportPath(), "an earlier export"));
    ASSERT_TRUE(testsupport::writeFile(dir.filePath("not a folder"), "x"));
    // TMPDIR belongs to the whole process. It is put back before the next ASSERT, because a
    // failing ASSERT leaves the test and later tests would inherit the broken folder. An unset
    // variable reads as empty and is unset again.
    const QByteArray tmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(dir.filePath("not a folder")));
    EXPECT_FALSE(exportProject(&local, localPath(), exportPath(), kitchen));
    if (tmp.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmp);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Error");
    EXPECT_EQ(boxes[0].text, "Unable to create new database file.");
    EXPECT_EQ(readFile(exportPath()), "an earlier export");
    EXPECT_EQ(readFile(localPath()), localBefore);

    // A project that is not stored: the copy fails after the file was made.
    boxes.clear();
    const QString other = dir.filePath("Nothing.db3");
    EXPECT_FALSE(exportProject(&local, localPath(), other, 999));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Export Project");
    // The name in the message is empty because there is no project 999 to take it from.
    EXPECT_EQ(boxes[0].text, "Failed to export project \"\".");
    EXPECT_FALSE(QFileInfo::exists(other));

    // The database itself is never the export file.
    boxes.clear();
    const QByteArray localNow = readFile(localPath());
    // Source and target are the same path here; carrying on would replace the user's database with
    // a file holding one project.
    EXPECT_FALSE(exportProject(&local, localPath(), localPath(), kitchen));
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(readFile(localPath()), localNow);
    // An id of -1, which saveProject also returns for a project that was not stored, is refused
    // like an unknown one.
    EXPECT_FALSE(exportProject(&local, localPath(), exportPath(), -1));
}

// An export written into the per-user data folder is the user's alone, whatever the umask; one written
// elsewhere keeps the permissions the umask gives.
TEST_F(ExchangeFixture, AnExportIntoTheDataFolderIsPrivateToTheUser)
{
    // With umask 022 a new file normally gets 0666 less 022, that is 0644, which makes the
    // expected permissions below independent of the machine's setting. The old mask is put back
    // once both files are written.
    const mode_t old = ::umask(022);
    ASSERT_TRUE(QDir().mkpath(getDataFolder()));
    const QString inData = QDir(getDataFolder()).filePath("Kitchen export.db3");
    EXPECT_TRUE(exportProject(&local, localPath(), inData, kitchen));
    EXPECT_TRUE(exportProject(&local, localPath(), exportPath(), kitchen));
    ::umask(old);
    // Qt reports the current user's rights in separate User flags besides the Owner ones; they are
    // masked out so that owner, group and others remain to compare.
    const auto mode = [](const QString& path)
    { return QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser); };
    EXPECT_EQ(mode(inData), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(mode(exportPath()),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    QFile::remove(inData);
}

// Whatever the file holds, a refused or failed import changes neither the local database nor the file.
TEST_F(ExchangeFixture, CorruptedAndHostileFilesLeaveBothDatabasesUnchanged)
{
    ASSERT_TRUE(exportProject(&local, localPath(), exportPath(), kitchen));
    const QByteArray exported = readFile(exportPath());
    // The table name contains a double quote followed by SQL, so a statement that put the name
    // between quotes without doubling that quote would end early and run the rest.
    const QString hostileTable =
        "CREATE TABLE \"x\"\"; DROP TABLE material; --\"(\"a'); DROP TABLE project;--\")";
    // Entries with empty bytes start from the real export and are changed by their statements. In
    // the entry without project 1 the assembly and wall move along to project 2, so the references
    // are whole and the check says ImportReady; the import then fails because it looks for project
    // 1.
    const struct
    {
        const char* what;
        QByteArray bytes;       // the file as bytes, or
        QStringList statements; // the export changed by these statements
        int expected;
    } cases[] = {
        {"plain text", QByteArray("Kitchen;Side;Oak\n").repeated(50), {}, ImportConversionFailed},
        {"truncated export", exported.left(exported.size() / 2), {}, ImportConversionFailed},
        {"header only", exported.left(100), {}, ImportConversionFailed},
        {"another epoch", {}, {"PRAGMA user_version = 900"}, ImportOtherEpoch},
        {"no project rows and a hostile table",
         {},
         {"DELETE FROM project", hostileTable},
         ImportProjectEmpty},
        {"no project 1",
         {},
         {"UPDATE project SET project_id = 2", "UPDATE assembly SET project_id = 2",
          "UPDATE wall SET project_id = 2"},
         ImportReady},
        {"a board whose slanting data is missing",
         {},
         {"UPDATE board SET slanting_data_id = 77"},
         ImportIncomplete},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(testsupport::writeFile(exportPath(), c.bytes.isEmpty() ? exported : c.bytes));
        if (!c.statements.isEmpty())
        {
            ASSERT_TRUE(makeDatabase(exportPath(), c.statements));
        }
        // Read after the entry's statements have run, so that those changes are part of the state
        // to be kept.
        const QByteArray fileBefore = readFile(exportPath());
        const QByteArray localBefore = readFile(localPath());

        EXPECT_EQ(importProject(&local, exportPath(), false), c.expected);
        QString name;
        // Runs even when the check has refused the file: whatever the check said, the import has
        // to fail by itself.
        EXPECT_FALSE(importProjectFile(&local, exportPath(), 7, &name));
        EXPECT_EQ(readFile(exportPath()), fileBefore);
        EXPECT_EQ(readFile(localPath()), localBefore);
    }
}

// An export with a table of the schema dropped, or with rows whose parents are gone, is refused with
// a message that names what is missing, and nothing is imported.
TEST_F(ExchangeFixture, AnExportMissingATableOrParentRowsIsRefusedAndNamesWhatIsMissing)
{
    ASSERT_TRUE(exportProject(&local, localPath(), exportPath(), kitchen));
    const QByteArray exported = readFile(exportPath());
    // Takes the table names from the export itself, so a table added to the schema gets its own
    // entry. purchase_list and optimized_layouts are left out, and so are SQLite's internal
    // tables, whose names start with sqlite.
    const QStringList tables =
        queryRows(exportPath(), "SELECT group_concat(name, ',') FROM sqlite_master WHERE type = 'table' AND "
                                "name NOT IN ('purchase_list', 'optimized_layouts') AND name NOT LIKE 'sqlite%'")
            .split(',');
    // Guards the loop below: with an empty or badly split list it would pass without testing the
    // tables.
    ASSERT_GT(tables.size(), 20);
    struct Case
    {
        QString what;
        QStringList statements;
        QString named;
    };
    std::vector<Case> cases;
    for (const QString& table : tables)
        cases.push_back({"without " + table, {"DROP TABLE " + table}, "The table " + table + " is missing."});
    // A file of an earlier build lacks no table that build had: the conversion must not make it anew.
    for (const char* stamp : {"3300", "951"})
        cases.push_back({QString("stamped %1, without surface").arg(stamp),
                         {"DROP TABLE surface", QString("PRAGMA user_version = %1").arg(stamp)},
                         "The table surface is missing."});
    // Both boards, Side and Shelf, hang on the one assembly, hence 2 rows.
    cases.push_back({"boards without their assembly",
                     {"DELETE FROM assembly"},
                     "2 rows of the table board refer to rows of the table assembly that are missing."});
    cases.push_back({"edges without their board",
                     {"DELETE FROM board WHERE board_board_name = 'Side'"},
                     "rows of the table edge refer to rows of the table board that are missing."});
    cases.push_back({"a board without its material",
                     {"DELETE FROM material WHERE material_material_name = 'Birch'"},
                     "1 rows of the table board refer to rows of the table material that are missing."});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what.toStdString());
        // Writes the whole export again, since the statements of the previous entry would
        // otherwise still be in effect.
        ASSERT_TRUE(testsupport::writeFile(exportPath(), exported));
        ASSERT_TRUE(makeDatabase(exportPath(), c.statements));
        const QByteArray localBefore = readFile(localPath());
        boxes.clear();
        EXPECT_FALSE(importProjectCommand(nullptr, &local, exportPath(), 7, nullptr));
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Import Project");
        EXPECT_TRUE(boxes[0].text.startsWith(
            "The file is incomplete and was not imported; nothing was changed.\r\n"))
            << boxes[0].text.toStdString();
        // Looks for one line anywhere in the text, because a single deletion can leave several
        // tables with missing parents; deleting Side, for example, orphans its surfaces as well as
        // its edges.
        EXPECT_TRUE(boxes[0].text.contains(c.named)) << boxes[0].text.toStdString();
        EXPECT_EQ(readFile(localPath()), localBefore);
    }
    // The export as it was imports whole.
    ASSERT_TRUE(testsupport::writeFile(exportPath(), exported));
    EXPECT_TRUE(importProjectCommand(nullptr, &local, exportPath(), 7, nullptr));
}

TEST_F(ExchangeFixture, HostileNamesInAnAcceptedFileAreDroppedWithoutRunningAnything)
{
    ASSERT_TRUE(exportProject(&local, localPath(), exportPath(), kitchen));
    // Both the new table and the new column of project have names with a quote and SQL in them.
    // They are not part of the schema, so they are dropped in the copy and the file is still
    // accepted.
    ASSERT_TRUE(makeDatabase(
        exportPath(), {"CREATE TABLE \"x\"\"; DROP TABLE material; --\"(\"a'); DROP TABLE project;--\")",
                       "ALTER TABLE project ADD COLUMN \"p\"\"); DELETE FROM board; --\" TEXT"}));
    const QByteArray fileBefore = readFile(exportPath());
    const QString tablesBefore =
        localRows("SELECT group_concat(name) FROM sqlite_master WHERE type = 'table'");

    QString name;
    ASSERT_EQ(importProject(&local, exportPath(), false), ImportReady);
    ASSERT_TRUE(importProjectFile(&local, exportPath(), 7, &name));
    EXPECT_EQ(name, "Kitchen_import_1");
    EXPECT_EQ(readFile(exportPath()), fileBefore);
    EXPECT_EQ(localRows("SELECT group_concat(name) FROM sqlite_master WHERE type = 'table'"), tablesBefore);
    // The fixture has three boards, Side, Shelf and Top, and the import adds two.
    EXPECT_EQ(localRows("SELECT count(*) FROM board"), "5");
}

// A write that fails half-way through the copy leaves the local database as it was, also when the
// failing write is a material the boards would have referred to.
TEST_F(ExchangeFixture, AFailedWriteDuringTheImportRollsEverythingBack)
{
    ASSERT_TRUE(exportProject(&local, localPath(), exportPath(), kitchen));
    // Oak differs now, so the import has to copy it.
    ASSERT_TRUE(makeDatabase(localPath(), {"UPDATE material SET material_material_notes = 'reordered' WHERE "
                                           "material_material_name = 'Oak'"}));
    // The three tables fail at different points of the import. Because Oak has changed, it has to
    // be inserted again together with its texture, so the triggers on material and texture do
    // fire.
    for (const char* table : {"wall", "material", "texture"})
    {
        SCOPED_TRACE(table);
        ASSERT_TRUE(makeDatabase(localPath(), {QString("CREATE TRIGGER refuse BEFORE INSERT ON %1 BEGIN "
                                                       "SELECT RAISE(ABORT, 'refused'); END")
                                                   .arg(table)}));
        // Read once the trigger is in place, since creating it changes the file.
        const QByteArray localBefore = readFile(localPath());
        QString name;
        ASSERT_EQ(importProject(&local, exportPath(), false), ImportReady);
        EXPECT_FALSE(importProjectFile(&local, exportPath(), 7, &name));
        EXPECT_EQ(readFile(localPath()), localBefore);
        // The next round creates a trigger of the same name, which would fail while this one
        // exists.
        ASSERT_TRUE(makeDatabase(localPath(), {"DROP TRIGGER refuse"}));
    }
}

// What the project manager's commands tell the user for each outcome.
TEST_F(ExchangeFixture, CommandsReportEveryOutcomeInOneBox)
{
    ASSERT_TRUE(exportProjectCommand(nullptr, &local, localPath(), exportPath(), kitchen));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Export Project");
    EXPECT_EQ(boxes[0].text, "Project successfully exported");
    const QByteArray exported = readFile(exportPath());

    const QString path = dir.filePath("import.db3");
    // No bytes and no statements means that no file is written, which is the missing case. Moving
    // the project, its assembly and its wall to id 5 keeps the references whole, so the failure
    // comes from the import; moving the project alone leaves one assembly and one wall without a
    // parent, so the check already refuses it.
    const struct
    {
        const char* what;
        QByteArray bytes;
        QStringList statements;
        bool imported;
        QString text;
    } cases[] = {
        {"missing", {}, {}, false, "File not found:\r\n" + path},
        {"not a database",
         "text",
         {},
         false,
         "File format is not valid. Conversion failed due to the following reason:\r\nUnable to generate "
         "conversion script."},
        {"empty",
         exported,
         {"DELETE FROM project"},
         false,
         "Import failed due to the following reason:\r\nImported project is empty."},
        {"too old",
         exported,
         {"PRAGMA user_version = 700"},
         false,
         "File structure is not valid anymore. Imported project is too old."},
        {"no project 1",
         exported,
         {"UPDATE project SET project_id = 5", "UPDATE assembly SET project_id = 5",
          "UPDATE wall SET project_id = 5"},
         false,
         "Failed to import project \"\"."},
        {"rows without their parents",
         exported,
         {"UPDATE project SET project_id = 5"},
         false,
         "The file is incomplete and was not imported; nothing was changed.\r\n1 rows of the table assembly "
         "refer to rows of the table project that are missing.\r\n1 rows of the table wall refer to rows of "
         "the table project that are missing."},
        {"good", exported, {}, true, "Project \"Kitchen_import_1\" was successfully imported."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Without this, an entry that writes no file would find the one of the entry before it.
        QFile::remove(path);
        if (!c.bytes.isEmpty())
        {
            ASSERT_TRUE(testsupport::writeFile(path, c.bytes));
        }
        if (!c.statements.isEmpty())
        {
            ASSERT_TRUE(makeDatabase(path, c.statements));
        }
        boxes.clear();
        QString name;
        EXPECT_EQ(importProjectCommand(nullptr, &local, path, 7, &name), c.imported);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Import Project");
        EXPECT_EQ(boxes[0].text, c.text);
    }
    EXPECT_EQ(importResultText(ImportUnknownError, path), "Unknown error occured.");
}

// Nothing stored in an imported file runs: a trigger that would rename the project and delete its
// boards when the check removes the file's customers, and a view, are dropped before any write.
TEST_F(ExchangeFixture, TriggersAndViewsOfAnImportedFileNeverRun)
{
    ASSERT_TRUE(exportProject(&local, localPath(), exportPath(), kitchen));
    // An export has no customers, so one is added: a delete trigger runs per deleted row and would
    // have nothing to run on when the check empties customer_info.
    ASSERT_TRUE(makeDatabase(
        exportPath(),
        {"INSERT INTO customer_info (customer_info_id, customer_info_name) VALUES (3, 'Visitor')",
         "CREATE TRIGGER hostile AFTER DELETE ON customer_info BEGIN UPDATE project SET project_project_name "
         "= 'Owned'; DELETE FROM board; END",
         "CREATE TRIGGER hostile_material AFTER INSERT ON material BEGIN DELETE FROM board; END",
         "CREATE VIEW purchase_list_view AS SELECT * FROM project"}));
    const QByteArray fileBefore = readFile(exportPath());
    const QString schemaBefore = localRows("SELECT type, name FROM sqlite_master ORDER BY name");

    QString name;
    ASSERT_EQ(importProject(&local, exportPath(), false), ImportReady);
    const QString copy = storage::preparedImportCopy(exportPath());
    EXPECT_EQ(queryRows(copy, "SELECT count(*) FROM sqlite_master WHERE type IN ('trigger', 'view')"), "0");
    // Would read Owned if the trigger had still been there when the customers were removed.
    EXPECT_EQ(queryRows(copy, "SELECT project_project_name FROM project"), "Kitchen");
    ASSERT_TRUE(importProjectFile(&local, exportPath(), 7, &name));
    EXPECT_EQ(name, "Kitchen_import_1");
    EXPECT_EQ(localRows("SELECT count(*) FROM board b JOIN assembly a USING (assembly_id) JOIN project p "
                        "USING (project_id) WHERE p.project_project_name = 'Kitchen_import_1'"),
              "2");
    EXPECT_EQ(localRows("SELECT count(*) FROM project WHERE project_project_name = 'Owned'"), "0");
    EXPECT_EQ(localRows("SELECT type, name FROM sqlite_master ORDER BY name"), schemaBefore);
    EXPECT_EQ(readFile(exportPath()), fileBefore);
}

TEST_F(ExchangeFixture, AFileOfANewerProgramIsRefusedWithAClearMessage)
{
    ASSERT_TRUE(exportProject(&local, localPath(), exportPath(), kitchen));
    // 3400 is above the program's 3304. The extra column by itself would not stop the import,
    // since unknown columns are dropped from the copy, so the stamp is what has to refuse the
    // file.
    ASSERT_TRUE(makeDatabase(exportPath(), {"ALTER TABLE board ADD COLUMN board_grain_match INTEGER",
                                            "PRAGMA user_version = 3400"}));
    const QByteArray localBefore = readFile(localPath());
    const QByteArray fileBefore = readFile(exportPath());

    QString name;
    EXPECT_FALSE(importProjectCommand(nullptr, &local, exportPath(), 7, &name));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Import Project");
    EXPECT_EQ(boxes[0].text,
              "The file was made by a newer version of Tarnwick 3D Pro and cannot be imported.\r\n"
              "Please update Tarnwick 3D Pro to import it.");
    EXPECT_EQ(readFile(localPath()), localBefore);
    EXPECT_EQ(readFile(exportPath()), fileBefore);
}

// Export and import copy the committed state of a database that another connection is writing to,
// or that a crash left with the journal of an unfinished write.
TEST_F(ExchangeFixture, ExportAndImportCopyOnlyCommittedData)
{
    // Changes the project and every machine row: with many machines, every page of a file.
    const QStringList unfinished = {
        "UPDATE project SET project_project_name = 'Half-saved'", "DELETE FROM board",
        "UPDATE machines SET machines_machines_name = 'x' || machines_machines_name"};
    {
        // The writer holds its transaction open for the length of this block, so the export runs
        // while the changes are uncommitted; what it copies must still be Kitchen with both
        // boards.
        testsupport::HeldWriteTransaction writer(localPath(), unfinished);
        ASSERT_TRUE(writer.isHolding());
        ASSERT_TRUE(exportProject(&local, localPath(), exportPath(), kitchen));
    }
    EXPECT_EQ(queryRows(exportPath(), "SELECT project_project_name FROM project"), "Kitchen");
    EXPECT_EQ(queryRows(exportPath(), "SELECT board_board_name FROM board ORDER BY board_id"), "Side;Shelf");
    EXPECT_EQ(queryRows(exportPath(), "SELECT count(*) FROM machines"), "0");

    // Adds 3000 machine rows of 120 characters, about 360000 bytes, so the unfinished update of
    // the machines touches many pages. This has to happen before the crashed copy is made, so that
    // both files have them.
    ASSERT_TRUE(
        makeDatabase(exportPath(), {"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                                    "i < 3000) INSERT INTO machines (machines_machines_name) SELECT "
                                    "hex(randomblob(60)) FROM n"}));
    const QString crashed = dir.filePath("Crashed.db3");
    ASSERT_TRUE(testsupport::copyWithHotJournal(exportPath(), unfinished, crashed));
    const QByteArray crashedBefore = readFile(crashed);
    {
        // Now the file to import is the one being written to, while Crashed.db3 has a journal and
        // no writer; the same loop covers both.
        testsupport::HeldWriteTransaction writer(exportPath(), unfinished);
        ASSERT_TRUE(writer.isHolding());
        for (const QString& file : {exportPath(), crashed})
        {
            SCOPED_TRACE(file.toStdString());
            QString name;
            ASSERT_EQ(importProject(&local, file, false), ImportReady);
            // Customer 8 has no Kitchen at first, so the two rounds store Kitchen and
            // Kitchen_import_1.
            ASSERT_TRUE(importProjectFile(&local, file, 8, &name));
            EXPECT_EQ(
                localRows("SELECT count(*) FROM board b JOIN assembly a USING (assembly_id) JOIN project "
                          "p USING (project_id) WHERE p.customer_info_id = 8 AND p.project_project_name = '" +
                          name + "'"),
                "2");
        }
    }
    EXPECT_EQ(localRows("SELECT project_project_name FROM project WHERE customer_info_id = 8 ORDER BY "
                        "project_id"),
              "Bath;Kitchen;Kitchen_import_1");
    // Unlike a whole database, which is taken over in place, a project file with a leftover
    // journal keeps its own bytes; the unfinished write is left out of what is imported.
    EXPECT_EQ(readFile(crashed), crashedBefore);
}

// A project file in WAL journal mode is imported without anything being made beside it.
TEST_F(ExchangeFixture, AWalModeFileIsImportedWithNothingCreatedBesideIt)
{
    ASSERT_TRUE(exportProject(&local, localPath(), exportPath(), kitchen));
    // The journal mode is stored in the file, so later connections open it in WAL mode too. SQLite
    // then normally creates -wal and -shm files beside it, which is what must not happen here.
    ASSERT_TRUE(makeDatabase(exportPath(), {"PRAGMA journal_mode=WAL"}));
    ASSERT_EQ(queryRows(exportPath(), "PRAGMA journal_mode"), "wal");
    const QDir folder = QFileInfo(exportPath()).absoluteDir();
    // Removes companions left by the two calls above, so that the listing taken next holds no -wal
    // or -shm that could hide a newly made one.
    for (const char* companion : {"-wal", "-shm"})
        QFile::remove(exportPath() + companion);
    const QStringList filesBefore = folder.entryList(QDir::Files | QDir::Hidden);
    const QByteArray fileBefore = readFile(exportPath());

    QString name;
    EXPECT_TRUE(importProjectCommand(nullptr, &local, exportPath(), 7, &name));
    EXPECT_EQ(name, "Kitchen_import_1");
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), filesBefore);
    EXPECT_EQ(readFile(exportPath()), fileBefore);
    EXPECT_EQ(localRows("SELECT count(*) FROM project WHERE project_project_name = 'Kitchen_import_1'"), "1");
}

// A project file with a size or position no scene can hold is refused before anything is imported,
// and the box names the board.
TEST_F(ExchangeFixture, AFileWithValuesThatCannotBePlacedIsRefusedNamingTheBoard)
{
    ASSERT_TRUE(exportProject(&local, localPath(), exportPath(), kitchen));
    // 1e999 is too large for a double and is stored as infinity, while -1e300 is finite but far
    // outside what can be placed; both kinds have to be caught.
    ASSERT_TRUE(makeDatabase(exportPath(), {"UPDATE board SET board_height = 1e999 WHERE board_board_name = 'Side'",
                                            "UPDATE control_point SET control_point_x = -1e300"}));
    const QByteArray localBefore = readFile(localPath());

    QString name;
    EXPECT_FALSE(importProjectCommand(nullptr, &local, exportPath(), 7, &name));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Import Project");
    EXPECT_TRUE(boxes[0].text.startsWith("Failed to import project \"Kitchen\".\r\nThese sizes or positions cannot "
                                         "be placed"))
        << boxes[0].text.toStdString();
    EXPECT_TRUE(boxes[0].text.contains("Board \"Side\": height (inf)")) << boxes[0].text.toStdString();
    // The update changed the points of both boards, so the name in the line may be either of them.
    EXPECT_TRUE(boxes[0].text.contains(QRegularExpression("Outline point of Board \"\\w+\": x \\(-1e\\+300\\)")))
        << boxes[0].text.toStdString();
    EXPECT_EQ(readFile(localPath()), localBefore);
}
