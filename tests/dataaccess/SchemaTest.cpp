// The schema carries what other parts of the program read by name: the export registry's tables
// and name columns, the standard flags, the compared material columns; it numbers rows from 1
// again once emptied, and compares edge indexes with text digits.
#include "DataAccessFixture.h"

#include "dataaccess/CAssemblyCustomService.h"
#include "dataaccess/CEdgeService.h"
#include "dataaccess/CMaterialService.h"
#include "dataaccess/CProjectService.h"
#include "dataaccess/SchemaRegistry.h"
#include "dataaccess/SchemaScript.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gmock/gmock.h>

namespace
{
// Returns the column names in declared order. The list is empty when the query fails and also when
// there is no such table, because table_info then yields no rows; the tests use this to see
// whether a table exists. The name is pasted into the SQL, so pass a plain table name.
QStringList columnsOf(TestDatabase& db, const QString& table)
{
    QStringList columns;
    QSqlQuery query = db.newQuery();
    if (!query.exec("PRAGMA table_info(" + table + ")"))
        return columns;
    // Column 0 of table_info is the position, column 1 the name.
    while (query.next())
        columns << query.value(1).toString();
    return columns;
}
} // namespace

class SchemaTest : public DataAccessFixture
{
};

TEST_F(SchemaTest, RegistryTablesAndColumnsExist)
{
    // The loop below checks just the entries it is given, so an entry dropped from the registry
    // would go unnoticed without this count.
    ASSERT_EQ(schema::exportTables().size(), 20u);
    for (const schema::TableName& entry : schema::exportTables())
    {
        SCOPED_TRACE(entry.table);
        const QStringList columns = columnsOf(*m_db, entry.table);
        // An assertion, since first() below must not be called on an empty list.
        ASSERT_FALSE(columns.isEmpty());
        // The key column comes first and is named after its table, as material_id is for material.
        EXPECT_EQ(columns.first(), QString(entry.table) + "_id");
        // A null and an empty name column both mean that the table has none to look for.
        if (entry.nameColumn && *entry.nameColumn)
        {
            EXPECT_TRUE(columns.contains(entry.nameColumn));
        }
        // The lookup by table name must lead back to the type of the entry it started from.
        EXPECT_EQ(schema::entityTypeOfTable(entry.table), entry.entityType);
        if (const char* standard = schema::standardColumnOfType(entry.entityType))
        {
            EXPECT_TRUE(columns.contains(standard));
        }
    }
    // What the lookups answer when they have nothing: 0 for a type, and a null pointer, not an
    // empty text, for a column.
    EXPECT_EQ(schema::entityTypeOfTable("purchase_list"), 0);
    EXPECT_STREQ(schema::nameColumnOfType(10), "board_board_name");
    EXPECT_EQ(schema::nameColumnOfType(14), nullptr);
    EXPECT_EQ(schema::standardColumnOfType(5), nullptr);

    const QStringList materialColumns = columnsOf(*m_db, "material");
    ASSERT_EQ(schema::materialComparisonColumns().size(), 15u);
    for (const char* column : schema::materialComparisonColumns())
        EXPECT_TRUE(materialColumns.contains(column)) << column;
}

TEST_F(SchemaTest, EqualMaterialIsFoundByTheFifteenComparedColumns)
{
    TMaterial stored;
    stored.fill(4);
    ASSERT_TRUE(CDatabaseServiceManager::MaterialService()->save(m_db.get(), stored));

    // The comparison query as the import builds it: quoted identifiers, named parameters.
    QStringList terms;
    // One arg() fills both places, so a column serves as quoted identifier and as parameter name:
    // for a column x the term is "x" = :x.
    for (const char* column : schema::materialComparisonColumns())
        terms << QStringLiteral("\"%1\" = :%1").arg(column);
    const QString sql = "SELECT \"material_id\" FROM \"material\" WHERE " + terms.join(" AND ");
    // Gives the id of the first matching row, or -1 for none. Doubles are compared with a plain =,
    // without tolerance, so they must come back from the database exactly as they were stored.
    const auto find = [&](const TMaterial& material)
    {
        QSqlQuery query = m_db->newQuery();
        EXPECT_TRUE(query.prepare(sql)) << qPrintable(query.lastError().text());
        const double* size = material.getSize();
        // In the order of materialComparisonColumns(): the loop below pairs value i with column i.
        // A change of order on one side alone would compare values with the wrong columns.
        const QVariantList values = {material.getMaterialGroup(),
                                     material.getMaterialType(),
                                     QString::fromStdString(material.getName()),
                                     material.getGrainDirection(),
                                     material.getTransparency(),
                                     material.getMetrics(),
                                     size[0],
                                     size[1],
                                     size[2],
                                     material.getUnits(),
                                     material.getCostPerUnits(),
                                     material.getCurrencyUnits(),
                                     material.getUnitsOnHand(),
                                     QString::fromStdString(material.getSupplier()),
                                     QString::fromStdString(material.getNotes())};
        for (int i = 0; i < values.size(); ++i)
            query.bindValue(
                QStringLiteral(":%1").arg(schema::materialComparisonColumns()[static_cast<std::size_t>(i)]),
                values[i]);
        EXPECT_TRUE(query.exec()) << qPrintable(query.lastError().text());
        return query.next() ? query.value(0).toInt() : -1;
    };
    EXPECT_EQ(find(stored), stored.getDatabaseId());
    TMaterial otherNotes = stored;
    // One different column out of the fifteen is enough for no match.
    otherNotes.setNotes("different");
    EXPECT_EQ(find(otherNotes), -1);
    // Empty texts are stored as empty texts, so they compare equal too.
    TMaterial plain;
    // In SQL, = is not true for NULL, so the row is found only if none of its compared columns was
    // stored as NULL.
    ASSERT_TRUE(CDatabaseServiceManager::MaterialService()->save(m_db.get(), plain));
    EXPECT_EQ(find(plain), plain.getDatabaseId());
}

TEST_F(SchemaTest, EmptiedTablesNumberTheirRowsFromOneAgain)
{
    // SQLite creates sqlite_sequence once a table is declared AUTOINCREMENT, so its absence shows
    // that no table here remembers its highest id.
    EXPECT_EQ(m_db->count("SELECT * FROM sqlite_master WHERE name = 'sqlite_sequence'"), 0);
    for (int i = 0; i < 3; ++i)
    {
        TProject project;
        ASSERT_TRUE(CDatabaseServiceManager::ProjectService()->save(m_db.get(), project));
    }
    QSqlQuery empty = m_db->newQuery();
    ASSERT_TRUE(empty.exec("DELETE FROM project"));
    TProject exported;
    ASSERT_TRUE(CDatabaseServiceManager::ProjectService()->save(m_db.get(), exported));
    // The deleted rows had the ids 1 to 3. Without AUTOINCREMENT a new id is the highest one
    // present plus one, so the emptied table gives 1 and not 4.
    EXPECT_EQ(exported.getDatabaseId(), 1);
}

TEST_F(SchemaTest, EdgeIndexComparesWithTextDigits)
{
    for (int index = 0; index < 4; ++index)
    {
        TEdge edge;
        edge.setBoardId(1);
        edge.setEdgeIndex(index);
        ASSERT_TRUE(CDatabaseServiceManager::EdgeService()->save(m_db.get(), edge));
    }
    // The column's declared type makes SQLite convert before it compares. In a column without a
    // type, the number 2 and the text '2' are different and the count would be 0.
    EXPECT_EQ(m_db->count("SELECT * FROM edge WHERE edge_index = '2'"), 1);
    // Double quotes normally enclose an identifier. SQLite takes "3" as a text because no column
    // has that name, and then compares it as above.
    EXPECT_EQ(m_db->count("SELECT * FROM edge WHERE edge_index = \"3\""), 1);
}

TEST_F(SchemaTest, CompiledSchemaMatchesTheFileAndSplitsIntoStatements)
{
    QFile file(QStringLiteral(TW_DATAACCESS_SCHEMA_FILE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Whole texts are compared, so a change made on one side alone fails here, even one in a blank
    // or a comment.
    EXPECT_EQ(schema::schemaSql(), QString::fromUtf8(file.readAll()));
    const QStringList statements = schema::schemaStatements();
    // The pattern matches at the start of a statement, so one that kept a comment or a blank
    // before CREATE TABLE would not be counted.
    EXPECT_EQ(statements.filter(QRegularExpression("^CREATE TABLE")).size(), 25);
    for (const QString& statement : statements)
        EXPECT_FALSE(statement.contains("AUTOINCREMENT", Qt::CaseInsensitive));
}

// A database of an earlier version lacks tables and columns added since: they are added with their
// defaults, the rows it holds stay and read the defaults, and nothing else changes.
TEST_F(SchemaTest, AnEarlierDatabaseGetsTheTablesAndColumnsAddedSince)
{
    // The earlier state is made from the current one by dropping three columns and a table. The
    // insert runs last, so its row is written while assembly_units does not exist.
    QSqlQuery query = m_db->newQuery();
    for (const char* statement :
         {"ALTER TABLE assembly DROP COLUMN assembly_units", "ALTER TABLE board DROP COLUMN board_units",
          "ALTER TABLE surfacing DROP COLUMN surfacing_orientation", "DROP TABLE wall",
          "INSERT INTO assembly (assembly_assembly_name, assembly_standard, assembly_width) "
          "VALUES ('Base cabinet 600', 1, 600)"})
        ASSERT_TRUE(query.exec(QLatin1String(statement)))
            << statement << query.lastError().text().toStdString();
    const QStringList assemblyBefore = columnsOf(*m_db, "assembly");

    int added = 0;
    ASSERT_TRUE(schema::addMissingColumns(m_db.get(), &added));
    // Three columns and the wall table, which counts as one however many columns it has.
    EXPECT_EQ(added, 4);
    // ALTER TABLE appends a new column at the end, so the old list plus one name also shows that
    // no other column was added or moved.
    EXPECT_EQ(columnsOf(*m_db, "assembly"), assemblyBefore + QStringList{"assembly_units"});
    EXPECT_TRUE(columnsOf(*m_db, "board").contains("board_units"));
    EXPECT_TRUE(columnsOf(*m_db, "surfacing").contains("surfacing_orientation"));
    EXPECT_FALSE(columnsOf(*m_db, "wall").isEmpty());
    // Dropping the table dropped its index with it, so adding the table has to create the index
    // again.
    EXPECT_EQ(m_db->count("SELECT * FROM sqlite_master WHERE type = 'index' AND tbl_name = 'wall'"), 1);
    // The stored standard item's units are not recorded: it reads as it always did.
    EXPECT_EQ(m_db->count("SELECT * FROM assembly WHERE assembly_assembly_name = 'Base cabinet 600' AND "
                          "assembly_units IS NULL AND assembly_width = 600"),
              1);
    TestSink<IAssembly> library;
    ASSERT_TRUE(CDatabaseServiceManager::AssemblyCustomService()->getByStandard(m_db.get(), false, library, false));
    ASSERT_EQ(library.size(), 1);
    // The same row read through the service: NULL units arrive in the entity as -1.
    EXPECT_EQ(library.items[0]->getUnits(), -1);

    // Up to date: nothing more to add.
    ASSERT_TRUE(schema::addMissingColumns(m_db.get(), &added));
    // The variable still held 4 before this call, so the count has to be written even when there
    // is nothing to add.
    EXPECT_EQ(added, 0);
}
