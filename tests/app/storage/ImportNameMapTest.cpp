// The import name map: unique names across one import, the target's taken names, and the reuse or
// copy of materials and textures.
#include "ExchangeTestSupport.h"
#include "StorageTestSupport.h"
#include "codes/KindValue.h"

#include "codes/EntityTypes.h"
#include "model/CMaterial.h"
#include "model/ImportNameMapHooks.h"
#include "projectexchange/ImportNameMap.h"
#include "projectexchange/MaterialImport.h"
#include "projectexchange/ProjectExchange.h"

#include <QBuffer>
#include <QColor>
#include <QPixmap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using exchangetest::insertRow;
using exchangetest::sheetMaterial;
using storagetest::FileDatabase;
using storagetest::queryRows;

// Checks how an import picks names free in the target and how it decides whether a material of the
// file is reused or copied. ImportNameSet is tried by itself first; the other tests fill two
// schema files, source for the imported file and target for the local database, and build an
// ImportNameMap over both. The map takes the target's names when it is constructed, so the rows
// have to be inserted before that. Afterwards it carries the ids already mapped, which is how
// repeated calls of remapImportedMaterial give one copy.
TEST(ImportNameSet, EveryChosenNameJoinsTheTakenNames)
{
    ImportNameSet names;
    names.insert("Base");
    names.insert("Base_import_2");
    // The steps share one set and depend on their order, since each result is added to the taken
    // names. Base first gives _import_1; the second time, 1 is taken by that result and 2 by the
    // insert above, so it gets 3.
    const struct
    {
        const char* name;
        const char* expected;
    } steps[] = {
        {"Base", "Base_import_1"}, // taken in the target
        {"Base", "Base_import_3"}, // _import_1 was chosen just now, _import_2 is the target's
        {"Wall unit", "Wall unit"}, {"Wall unit", "Wall unit_import_1"}, // two clashing names of one import
        {"", "_import_1"},
    };
    // Makes the empty name taken, so the last step gets a suffix instead of returning the empty
    // name unchanged.
    names.insert("");
    for (const auto& step : steps)
        EXPECT_EQ(names.makeUnique(step.name), step.expected) << step.name;
}

namespace
{
struct TargetFixture : ::testing::Test
{
    QTemporaryDir dir;
    QString targetPath() const { return dir.filePath("target.db3"); }
    QString sourcePath() const { return dir.filePath("source.db3"); }
    // Both database objects are made before their files exist; SetUp creates the files. dir has to
    // come first because the paths are taken from it.
    FileDatabase target{"EXCHANGE_TARGET", dir.filePath("target.db3")};
    FileDatabase source{"EXCHANGE_SOURCE", dir.filePath("source.db3")};
    exchangetest::LibraryScope library;

    void SetUp() override
    {
        ASSERT_TRUE(exchangetest::makeSchemaFile(targetPath()));
        ASSERT_TRUE(exchangetest::makeSchemaFile(sourcePath()));
    }
};
} // namespace

TEST_F(TargetFixture, TakenNamesAreTheTargetsStandardItemsCustomerProjectsAndMaterials)
{
    insertRow(targetPath(), "assembly", {{"assembly_assembly_name", "Base"}, {"assembly_standard", 1}});
    insertRow(targetPath(), "assembly", {{"assembly_assembly_name", "Tall"}, {"assembly_standard", 0}});
    insertRow(targetPath(), "board", {{"board_board_name", "Shelf"}, {"board_standard", 1}});
    insertRow(targetPath(), "project", {{"project_project_name", "Kitchen"}, {"customer_info_id", 7}});
    insertRow(targetPath(), "project", {{"project_project_name", "Bath"}, {"customer_info_id", 8}});
    insertRow(targetPath(), "material", sheetMaterial("Oak"));

    // Customer 7 owns Kitchen and customer 8 owns Bath, so just Kitchen counts as a taken project
    // name for this map.
    ImportNameMap map(&source, &target, 7);
    EXPECT_FALSE(target.isOpen()); // opened for the reading only

    EXPECT_EQ(map.makeUniqueName("Base", kindValue(EntityType::Assembly)), "Base_import_1");
    EXPECT_EQ(map.makeUniqueName("Tall", kindValue(EntityType::Assembly)), "Tall"); // not a standard item
    // Names are kept apart by type: the standard assembly Base does not block a board called Base.
    EXPECT_EQ(map.makeUniqueName("Base", kindValue(EntityType::Board)), "Base");
    EXPECT_EQ(map.makeUniqueName("Shelf", kindValue(EntityType::Board)), "Shelf_import_1");
    EXPECT_EQ(map.makeUniqueName("Shelf", kindValue(EntityType::Wall)), "Shelf"); // a type without a name set
    EXPECT_EQ(map.makeUniqueProjectName("Kitchen"), "Kitchen_import_1");
    EXPECT_EQ(map.makeUniqueProjectName("Bath"), "Bath"); // another customer's project
    EXPECT_EQ(map.makeUniqueMaterialName("Oak"), "Oak_import_1");

    // -1 means not mapped yet. Materials and textures have separate maps, so mapping material 3 to
    // 9 leaves texture 3 unmapped.
    EXPECT_EQ(map.getMappedMaterialId(3), -1);
    map.setMappedMaterialId(3, 9);
    EXPECT_EQ(map.getMappedMaterialId(3), 9);
    EXPECT_EQ(map.getMappedTextureId(3), -1);
}

TEST_F(TargetFixture, AnOpenTargetStaysOpen)
{
    // The constructor closes a database that it opened itself, as the previous test shows, but has
    // to leave open the connection of a caller that is in the middle of its own work.
    ASSERT_TRUE(target.open());
    ImportNameMap map(&source, &target, 0);
    EXPECT_TRUE(target.isOpen());
    target.close();
}

TEST_F(TargetFixture, EqualMaterialsAreReusedOthersCopiedOnceWithTheirTextureOnce)
{
    QPixmap picture(4, 4);
    picture.fill(QColor(120, 80, 40));
    QByteArray png;
    {
        // The buffer writes straight into png; the block ends it before png is stored as a column
        // value.
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
    }
    const int oak = insertRow(targetPath(), "material", sheetMaterial("Oak"));
    insertRow(targetPath(), "material", sheetMaterial("Birch"));

    const int grain = insertRow(sourcePath(), "texture", {{"texture_name", "Grain"}, {"texture_image", png}});
    QVariantMap equal = sheetMaterial("Oak");
    equal["texture_id"] = grain; // the texture and the cost date take no part
    equal["material_cost_last_update_date"] = "2020-02-02";
    // Differs from the target's Oak in the notes, so it is copied; as the name Oak is taken there,
    // the copy becomes Oak_import_1.
    QVariantMap otherNotes = sheetMaterial("Oak");
    otherNotes["material_material_notes"] = "not FSC";
    otherNotes["texture_id"] = grain;
    // This name is not taken in the target, so it has to arrive character for character, quotes
    // and SQL included.
    QVariantMap hostile = sheetMaterial("Oak\"; DELETE FROM material; --'");
    hostile["texture_id"] = grain;
    const int sourceEqual = insertRow(sourcePath(), "material", equal);
    const int sourceOther = insertRow(sourcePath(), "material", otherNotes);
    const int sourceHostile = insertRow(sourcePath(), "material", hostile);

    ASSERT_TRUE(source.open());
    ASSERT_TRUE(target.open());
    ImportNameMap map(&source, &target, 0);

    // Id 0 stands for no material and comes back as 0. An id that the file lacks gives 0 as well,
    // without marking the map as failed.
    EXPECT_EQ(remapImportedMaterial(map, 0), 0);
    EXPECT_EQ(remapImportedMaterial(map, sourceEqual), oak);
    const int copied = remapImportedMaterial(map, sourceOther);
    const int copiedHostile = remapImportedMaterial(map, sourceHostile);
    EXPECT_GT(copied, 0);
    EXPECT_GT(copiedHostile, 0);
    EXPECT_NE(copied, copiedHostile);
    EXPECT_EQ(remapImportedMaterial(map, sourceOther), copied); // once per copy
    EXPECT_EQ(remapImportedMaterial(map, 999), 0);              // not in the file: no material
    EXPECT_FALSE(map.hasFailed());
    source.close();
    target.close();

    // Two rows were there and two were copied; the equal material added none.
    EXPECT_EQ(queryRows(targetPath(), "SELECT material_material_name, material_material_notes FROM material "
                                      "ORDER BY material_id"),
              "Oak|FSC;Birch|FSC;Oak_import_1|not FSC;Oak\"; DELETE FROM material; --'|FSC");
    EXPECT_EQ(
        queryRows(targetPath(), "SELECT count(*), texture_name, length(texture_image) > 0 FROM texture"),
        "1|Grain|1");
    // Pairs both copies with the single texture row; DISTINCT shrinks the result to one 1 only if
    // both refer to it.
    EXPECT_EQ(
        queryRows(targetPath(), "SELECT DISTINCT m.texture_id = t.texture_id FROM material m, texture t "
                                "WHERE m.material_id IN (" +
                                    QString::number(copied) + "," + QString::number(copiedHostile) + ")"),
        "1");
}

TEST_F(TargetFixture, FindEquivalentMaterialComparesTheFifteenColumns)
{
    const int oak = insertRow(targetPath(), "material", sheetMaterial("Oak"));
    ImportNameMap map(&source, &target, 0);
    // Each entry changes one column of the row that matches, and that alone must break the match.
    // The name entry shows that case counts: oak is not Oak.
    const struct
    {
        const char* column;
        QVariant value;
    } changes[] = {
        {"material_material_group", 1},        {"material_material_type", 0},
        {"material_material_name", "oak"},     {"material_material_grain_direction", 1},
        {"material_material_transparency", 5}, {"material_metrics", 1},
        {"material_thickness", 18.0},          {"material_width", 1200.0},
        {"material_length", 2400.0},           {"material_units", 0},
        {"material_cost_per_units", 54.25},    {"material_currency_units", 0},
        {"material_units_on_hand", 11},        {"material_supplier", "Holz GmbH"},
        {"material_material_notes", ""},
    };
    CMaterial material;
    // Sets the fifteen compared fields anew, so one material object serves the whole loop and the
    // change of the previous round is gone. The size array is in the order thickness, width,
    // length.
    const auto fill = [&material](const QVariantMap& row)
    {
        material.setMaterialGroup(row["material_material_group"].toInt());
        material.setMaterialType(row["material_material_type"].toInt());
        material.setName(row["material_material_name"].toString().toStdString());
        material.setGrainDirection(row["material_material_grain_direction"].toInt());
        material.setTransparency(row["material_material_transparency"].toInt());
        material.setMetrics(row["material_metrics"].toInt());
        const double size[3] = {row["material_thickness"].toDouble(), row["material_width"].toDouble(),
                                row["material_length"].toDouble()};
        material.setSize(size);
        material.setUnits(row["material_units"].toInt());
        material.setCostPerUnits(row["material_cost_per_units"].toDouble());
        material.setCurrencyUnits(row["material_currency_units"].toInt());
        material.setUnitsOnHand(row["material_units_on_hand"].toInt());
        material.setSupplier(row["material_supplier"].toString().toStdString());
        material.setNotes(row["material_material_notes"].toString().toStdString());
    };
    fill(sheetMaterial("Oak"));
    // The texture id is not compared. fill leaves it alone, so it stays 42 through the loop.
    material.setTextureId(42);
    EXPECT_EQ(findEquivalentMaterial(map, material), oak);
    for (const auto& change : changes)
    {
        QVariantMap row = sheetMaterial("Oak");
        row[change.column] = change.value;
        fill(row);
        EXPECT_EQ(findEquivalentMaterial(map, material), -1) << change.column;
    }
}

TEST_F(TargetFixture, InstalledHooksReachTheMap)
{
    // The functions in importhooks reach the map through what is installed here, so this has to
    // come before they are called.
    storage::installImportHooks();
    insertRow(targetPath(), "door", {{"door_door_name", "Left"}, {"door_standard", 1}});
    const int oak = insertRow(targetPath(), "material", sheetMaterial("Oak"));
    const int sourceOak = insertRow(sourcePath(), "material", sheetMaterial("Oak"));
    ImportNameMap map(&source, &target, 0);
    EXPECT_EQ(importhooks::makeUniqueName(map, "Left", kindValue(EntityType::Door)), "Left_import_1");
    EXPECT_EQ(importhooks::remapImportedMaterial(map, sourceOak), oak);
}
