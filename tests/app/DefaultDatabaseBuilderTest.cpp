// The build-time generator of the default database: seed data goes in as given, textures are
// real pictures, and a broken seed fails the build instead of shipping half a database.
#include "defaultdb/DefaultDatabaseBuilder.h"
#include "common/TestSupport.h"
#include "defaultdb/TexturePainter.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
// The trigger fires only for a note of 'x;y', which kMaterials supplies, so reading back 'z' later
// proves that the whole trigger body reached the database and was not cut at an inner semicolon.
const char* kSchema = R"(
CREATE TABLE texture (texture_id INTEGER PRIMARY KEY, texture_name TEXT, texture_image BLOB,
                      texture_file_name TEXT, texture_factor_1 REAL);
CREATE TABLE material (material_id INTEGER PRIMARY KEY, material_material_group INTEGER,
    material_material_type INTEGER, material_material_name TEXT, material_material_grain_direction INTEGER,
    texture_id INTEGER, material_material_transparency INTEGER, material_metrics INTEGER,
    material_thickness REAL, material_width REAL, material_length REAL, material_units INTEGER,
    material_cost_per_units REAL, material_currency_units INTEGER, material_cost_last_update_date TEXT,
    material_units_on_hand INTEGER, material_supplier TEXT, material_material_notes TEXT);
CREATE TABLE machines (machines_id INTEGER PRIMARY KEY, machines_machines_name TEXT, machines_hourly_cost REAL);
CREATE TABLE personnel (personnel_id INTEGER PRIMARY KEY, personnel_personnel_name TEXT,
                        personnel_hourly_cost REAL);
CREATE TABLE software_user (software_user_id INTEGER PRIMARY KEY, software_user_name TEXT,
    software_user_address TEXT, software_user_city TEXT, software_user_state TEXT,
    software_user_postal_code TEXT, software_user_phone TEXT, software_user_fax TEXT,
    software_user_email TEXT, software_user_taxpayer_id TEXT, software_user_company TEXT);
-- a trigger: statements with inner semicolons must survive the script runner
CREATE TRIGGER material_name AFTER INSERT ON material WHEN NEW.material_material_notes = 'x;y'
BEGIN UPDATE material SET material_material_notes = 'z' WHERE material_id = NEW.material_id; END;
)";

// One texture of each outcome: Oak has a grain and a detail colour and ends up as a picture file,
// White has one colour and must produce no file.
const char* kTextures = R"([{"name": "Oak", "pattern": "grain", "colour": "#c99a6e", "detail": "#8e5b37"},
                            {"name": "White", "pattern": "plain", "colour": "#ffffff"}])";
// Values sit at three levels on purpose. The item has no date, supplier, group or texture of its
// own, so finding them in its row shows that the defaults and the family were passed down. The \"
// is JSON's escape, so the stored name holds a plain inch mark.
const char* kMaterials = R"({"defaults": {"costDate": "2014-10-01", "supplier": "Panel Co."},
  "families": [{"group": "board", "type": "sheet goods", "grain": "length", "units": "sheets", "texture": "Oak",
                "items": [{"name": "Oak Plywood 3/4\" 48 x 96", "metrics": "imperial", "currency": "USD",
                           "thickness": 0.75, "width": 48, "length": 96, "cost": 92.5, "notes": "x;y"}]}]})";

// Each test gets a temporary folder of its own holding both the input (schema.sql and seed/) and
// the output (bin/), so no result can come from another test.
struct BuilderFixture : ::testing::Test
{
    QTemporaryDir dir;
    QString seed(const char* name) const { return dir.filePath(QString("seed/") + name); }
    QString output() const { return dir.filePath("bin/DefaultDatabase/woodworking.local.db3"); }

    // Only the schema, textures and materials vary between tests. The other three seed files are
    // fixed and well formed, so a failing case has its cause in the argument it changed. The
    // single user entry is blank and should give exactly one blank row.
    void writeSeed(const char* schema, const char* textures, const char* materials)
    {
        testsupport::writeFile(dir.filePath("schema.sql"), schema);
        testsupport::writeFile(seed("textures.json"), textures);
        testsupport::writeFile(seed("materials.json"), materials);
        testsupport::writeFile(seed("machines.json"), R"([{"name": "CNC router", "hourlyCost": 85}])");
        testsupport::writeFile(seed("personnel.json"), R"([{"name": "Installer", "hourlyCost": 34.5}])");
        testsupport::writeFile(seed("software_user.json"), R"([{"name": "", "company": ""}])");
    }
    QString textures() const { return dir.filePath("bin/Textures"); }
    // Makes a new builder for each call, so the error text belongs to this run alone. The text is
    // copied out before the builder goes out of scope, and on success as well as on failure.
    bool build(QString* error = nullptr)
    {
        DefaultDatabaseBuilder builder(dir.filePath("schema.sql"), dir.filePath("seed"));
        builder.setTexturesFolder(textures());
        const bool ok = builder.build(output());
        if (error)
            *error = builder.errorText();
        return ok;
    }
};

// Returns the columns of the first row only. A statement that fails and one that finds nothing
// both give an empty list, which the callers notice as a wrong size or a wrong value.
QVariantList row(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery query(db);
    QVariantList values;
    if (query.exec(sql) && query.next())
        for (int i = 0; i < query.record().count(); ++i)
            values << query.value(i);
    return values;
}
} // namespace

TEST_F(BuilderFixture, SeedGoesInWithTexturesLinkedAndStamped)
{
    writeSeed(kSchema, kTextures, kMaterials);
    QString error;
    ASSERT_TRUE(build(&error)) << error.toStdString();
    {
        // A named connection stays apart from the default one. The block around it ends the life
        // of db and its queries before removeDatabase below, because Qt warns and breaks queries
        // when a connection is removed while still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "CHECK");
        db.setDatabaseName(output());
        ASSERT_TRUE(db.open());
        // SQLite starts a new file with user_version 0, so this number can only be there if the
        // build wrote it. DefaultDatabaseTest expects the same number from the shipped file.
        EXPECT_EQ(row(db, "PRAGMA user_version").value(0).toInt(), 3304);
        // The inner join drops a material whose texture_id matches no texture, so a lost link
        // shows up as an empty row in the size check.
        const QVariantList material = row(
            db, "SELECT material_material_group, material_material_type, material_material_grain_direction,"
                " material_metrics, material_thickness, material_width, material_length, material_units,"
                " material_cost_per_units, material_currency_units, material_cost_last_update_date,"
                " material_supplier, material_material_notes, material_material_name, t.texture_name"
                " FROM material JOIN texture t USING (texture_id)");
        // Seed words come back as codes: board is 0, sheet goods 1, grain along the length 2,
        // imperial 1, sheets 2 and USD 0. The note is 'z' rather than the seeded 'x;y' because the
        // trigger has run.
        const QVariantList expected = {0,
                                       1,
                                       2,
                                       1,
                                       0.75,
                                       48.0,
                                       96.0,
                                       2,
                                       92.5,
                                       0,
                                       "2014-10-01",
                                       "Panel Co.",
                                       "z",
                                       "Oak Plywood 3/4\" 48 x 96",
                                       "Oak"};
        // Must stop the test on a mismatch, since the loop indexes both lists by the same number.
        ASSERT_EQ(material.size(), expected.size());
        // Compared as text because the number types differ: SQLite hands back 64-bit integers
        // where the list holds int, yet both read "1".
        for (int i = 0; i < expected.size(); ++i)
            EXPECT_EQ(material[i].toString(), expected[i].toString()) << "column " << i;

        // Wood is an image texture: a file of the textures folder with the real size one copy
        // covers, its picture also stored. A plain colour stays a colour record.
        QSqlQuery pictures(db);
        ASSERT_TRUE(pictures.exec(
            "SELECT texture_name, texture_image, texture_file_name, texture_factor_1 FROM texture"));
        int count = 0;
        while (pictures.next())
        {
            ++count;
            const QString name = pictures.value(0).toString();
            SCOPED_TRACE(name.toStdString());
            // Naming the format makes a blob in any other format decode to a null image.
            const QImage image = QImage::fromData(pictures.value(1).toByteArray(), "PNG");
            EXPECT_FALSE(image.isNull());
            if (name == "Oak")
            {
                EXPECT_EQ(pictures.value(2).toString(), "Oak.png");
                EXPECT_EQ(pictures.value(3).toDouble(), 600.0);
                // Image equality compares the pixels, so the file on disk and the stored blob must
                // show the same picture.
                EXPECT_EQ(QImage(QDir(textures()).filePath("Oak.png")), image);
            }
            else
            {
                EXPECT_EQ(pictures.value(2).toString(), "");
                EXPECT_FALSE(QFileInfo::exists(QDir(textures()).filePath(name + ".png")));
            }
        }
        // Without this the loop would pass on an empty table.
        EXPECT_EQ(count, 2);
        EXPECT_EQ(row(db, "SELECT machines_machines_name, machines_hourly_cost FROM machines"),
                  (QVariantList{"CNC router", 85.0}));
        // The bare column beside COUNT(*) is SQLite's leniency; it takes its value from some row,
        // which is unambiguous here because the count must be 1.
        EXPECT_EQ(row(db, "SELECT COUNT(*), software_user_name FROM software_user"), (QVariantList{1, ""}));
        db.close();
    }
    QSqlDatabase::removeDatabase("CHECK");
}

TEST_F(BuilderFixture, BrokenSeedFailsWithTheCauseAndLeavesNoFile)
{
    // Each case spoils one input and names a fragment the error must contain. In the first, only
    // White is seeded while kMaterials asks for Oak; in the second, "boards" is not the known word
    // "board".
    const struct
    {
        const char* name;
        const char* schema;
        const char* textures;
        const char* materials;
        const char* cause;
    } cases[] = {
        {"unknown texture", kSchema, R"([{"name": "White", "pattern": "plain", "colour": "#fff"}])",
         kMaterials, "unknown texture Oak"},
        {"unknown code word", kSchema, kTextures,
         R"({"families": [{"items": [{"name": "A", "group": "boards"}]}]})", "group \"boards\""},
        {"column not in the schema",
         "CREATE TABLE texture (texture_id INTEGER PRIMARY KEY, texture_name TEXT);", kTextures, kMaterials,
         "no column texture_image"},
        {"schema that fails", "CREATE TABLE texture (;", kTextures, kMaterials, "syntax error"},
        {"seed that is not JSON", kSchema, "[{", kMaterials, "textures.json"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Planted afresh for each case: the check below that no output exists then shows that a
        // failed build also removes an earlier database, not merely that it writes none.
        testsupport::writeFile(output(), "an older default database");
        writeSeed(c.schema, c.textures, c.materials);
        QString error;
        EXPECT_FALSE(build(&error));
        EXPECT_TRUE(error.contains(c.cause)) << error.toStdString();
        EXPECT_FALSE(QFileInfo::exists(output()));
        // The partial file beside the target must be gone too.
        EXPECT_FALSE(QFileInfo::exists(output() + ".part"));
    }
}

TEST(TexturePainterTest, PicturesAreRepeatableAndTileWithoutSeams)
{
    TextureDescription grain;
    grain.pattern = TextureDescription::Pattern::Grain;
    grain.colour = QColor("#c99a6e");
    grain.detail = QColor("#8e5b37");
    grain.seed = 5;
    const QImage a = TexturePainter::paint(grain);
    // Painting the same description twice must give identical pixels; changing only the seed, as
    // below, must not.
    EXPECT_EQ(a, TexturePainter::paint(grain));
    EXPECT_EQ(a.size(), QSize(256, 256));
    grain.seed = 6;
    EXPECT_NE(a, TexturePainter::paint(grain));

    // Opposite edges of a tiling picture differ no more than neighbouring pixels inside it.
    auto step = [](QRgb p, QRgb q) { return std::abs(qGray(p) - qGray(q)); };
    // Both are the largest grey step found over all rows: seam between the last column and the
    // first, which meet when copies stand side by side, and inner between the first two columns.
    int seam = 0, inner = 0;
    for (int y = 0; y < a.height(); ++y)
    {
        seam = std::max(seam, step(a.pixel(a.width() - 1, y), a.pixel(0, y)));
        inner = std::max(inner, step(a.pixel(0, y), a.pixel(1, y)));
    }
    // The margin is 8 grey levels out of 255: with an inner step of 5, a seam of up to 13 passes.
    EXPECT_LE(seam, inner + 8);

    // Only the colour is set, so this also checks that a description left at its default pattern
    // paints a plain fill.
    TextureDescription plain;
    plain.colour = QColor("#123456");
    const QImage filled = TexturePainter::paint(plain);
    EXPECT_EQ(filled.pixel(10, 20), QColor("#123456").rgb());
}
