// The default database that ships beside the program, as the program will open it.
#include "appcore/CCommandDB.h"
#include "appcore/DatabaseFunctions.h"
#include "common/TestSupport.h"
#include "platform/UserMessages.h"

#include <QFileInfo>
#include <QImage>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// A query that fails gives -1, which satisfies neither the "is 0" nor the "greater than 0" checks
// below, so a misspelt column cannot pass for an empty table.
int count(IDatabase* db, const QString& sql)
{
    QSqlQuery query = db->newQuery();
    return query.exec(sql) && query.next() ? query.value(0).toInt() : -1;
}
} // namespace

TEST(DefaultDatabaseTest, ShipsAStampedStarterLibrary)
{
    std::unique_ptr<CDatabase> db(
        CCommandDB::getLocalTemp(testsupport::programFolder() + "/DefaultDatabase/woodworking.local.db3"));
    // Turns any message raised from here on into a test failure and answers Ok, so nothing waits
    // for a click. It has to be in place before open() to catch what opening reports.
    platform::ScopedMessagePresenter noBoxes(
        [](const platform::MessageRequest& request)
        {
            ADD_FAILURE() << request.text.toStdString();
            return platform::Ok;
        });
    // Every later check queries this connection, so the test stops here if it cannot be opened.
    ASSERT_TRUE(db->open());
    EXPECT_EQ(getSchemaVersion(db.get(), false), 3304);

    // A lower bound, so that materials can be added without touching the test.
    EXPECT_GE(count(db.get(), "SELECT COUNT(*) FROM material"), 60);
    // Each group, and metric and imperial sheet goods, are there to start from.
    for (const char* where :
         {"material_material_group = 0 AND material_metrics = 0",
          "material_material_group = 0 AND material_metrics = 1", "material_material_group = 1",
          "material_material_group = 2", "material_material_type = 1", "material_material_type = 2"})
        EXPECT_GT(count(db.get(), QString("SELECT COUNT(*) FROM material WHERE ") + where), 0) << where;
    // Nothing half-filled: sizes, prices, suppliers, dates and a texture that exists.
    EXPECT_EQ(count(db.get(),
                    "SELECT COUNT(*) FROM material LEFT JOIN texture USING (texture_id)"
                    " WHERE texture.texture_id IS NULL OR material_thickness <= 0 OR material_width <= 0"
                    " OR material_length <= 0 OR material_cost_per_units <= 0 OR material_supplier = ''"
                    " OR material_cost_last_update_date IS NULL"),
              0);
    // Zero only when no name repeats: 60 rows with 59 different names give -1.
    EXPECT_EQ(count(db.get(), "SELECT COUNT(DISTINCT material_material_name) - COUNT(*) FROM material"), 0);

    // Colours are colour records (a filled picture, no file); wood and fibre pictures are files of the
    // program's Textures folder with the real size one copy covers.
    QSqlQuery textures = db->newQuery();
    ASSERT_TRUE(
        textures.exec("SELECT texture_name, texture_image, texture_file_name, texture_factor_1 FROM texture"));
    int imageTextures = 0;
    while (textures.next())
    {
        SCOPED_TRACE(textures.value(0).toString().toStdString());
        const QImage picture = QImage::fromData(textures.value(1).toByteArray());
        // Has to stop the test: a null image has no pixels, so the scan below would leave plain
        // true and take it for a colour.
        ASSERT_FALSE(picture.isNull());
        const QString file = textures.value(2).toString();
        // One common format without alpha lets the pixels be compared by colour alone.
        const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
        // The kind of texture is judged from its picture, not its name: one pixel that differs
        // from the top left corner makes it an image texture and ends both loops.
        bool plain = true;
        for (int y = 0; plain && y < rgb.height(); ++y)
            for (int x = 0; plain && x < rgb.width(); ++x)
                plain = rgb.pixel(x, y) == rgb.pixel(0, 0);
        if (plain)
        {
            EXPECT_EQ(file, "");
            continue;
        }
        ++imageTextures;
        // Checked apart from the next line, because with an empty name that path is the Textures
        // folder itself, which exists.
        EXPECT_FALSE(file.isEmpty());
        EXPECT_TRUE(QFileInfo::exists(testsupport::programFolder() + "/Textures/" + file));
        EXPECT_GT(textures.value(3).toDouble(), 0.0);
    }
    EXPECT_GT(imageTextures, 0);

    // The zero count in the next check would also hold for an empty table, so at least one priced
    // machine is required first.
    EXPECT_GT(count(db.get(), "SELECT COUNT(*) FROM machines WHERE machines_hourly_cost > 0"), 0);
    EXPECT_EQ(count(db.get(), "SELECT COUNT(*) FROM machines WHERE machines_hourly_cost <= 0"), 0);
    EXPECT_GT(count(db.get(), "SELECT COUNT(*) FROM personnel WHERE personnel_hourly_cost > 0"), 0);
    EXPECT_EQ(count(db.get(), "SELECT COUNT(*) FROM software_user"), 1);
    // Together with the total of 1 above, this means that the only user row is the blank one.
    EXPECT_EQ(count(db.get(), "SELECT COUNT(*) FROM software_user WHERE software_user_name = ''"
                              " AND software_user_company = '' AND software_user_email = ''"),
              1);
    for (const char* table : {"project", "customer_info"})
        EXPECT_EQ(count(db.get(), QString("SELECT COUNT(*) FROM ") + table), 0) << table;
    // The library's standard items, and no assembly of any project.
    for (const char* table : {"assembly", "door", "drawer", "hardware"})
        EXPECT_GT(count(db.get(), QString("SELECT COUNT(*) FROM %1 WHERE %1_standard <> 0").arg(table)), 0)
            << table;
    // The loop above shows that standard assemblies exist; this shows that none is marked
    // non-standard or tied to a project.
    EXPECT_EQ(count(db.get(), "SELECT COUNT(*) FROM assembly WHERE assembly_standard = 0 OR project_id IS NOT NULL"),
              0);
    // Closed by hand while noBoxes still catches messages, since noBoxes is destroyed before db.
    db->close();
}
