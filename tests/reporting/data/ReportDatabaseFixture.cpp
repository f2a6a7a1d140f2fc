/*
 * Gives each test its own database file, an empty model and a recorder for message boxes, and
 * undoes this afterwards. SetUp replaces the file before a test touches it, the add functions
 * insert rows through exec, and loadMaterials then brings the materials into the model. The
 * helpers that run SQL open the shared connection and close it again themselves. Queries and
 * cached statements have to be gone before that connection closes, which sets the order of steps
 * in several places.
 */
#include "ReportDatabaseFixture.h"

#include "appcore/CApplicationSettings.h"
#include "appcore/CCommandDB.h"
#include "appcore/IDatabase.h"
#include "commands/IController.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CStatementCache.h"
#include "model/CProject.h"
#include "model/IModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

// The null keeps the type Int, so it binds as SQL NULL: 0 becomes NULL, 7 stays 7.
QVariant idOrNull(int id)
{
    return id ? QVariant(id) : QVariant(QMetaType(QMetaType::Int));
}

void ReportDatabaseFixture::SetUp()
{
    // The model's hooks to the controller, as the composition root installs them.
    installControllerHooks();
    // Starts from an empty model, so nothing of an earlier test's project or materials carries
    // over.
    getController()->newModel();
    // A connection left open would hold on to the old file while it is being replaced.
    if (IDatabase* old = currentDatabase())
        old->close();
    const QString databaseFile = getDatabaseFilePath();
    // QFile::copy neither creates missing folders nor overwrites an existing file, so the folder
    // is made and the old file removed first.
    QDir().mkpath(QFileInfo(databaseFile).absolutePath());
    QFile::remove(databaseFile);
    ASSERT_TRUE(QFile::copy(QStringLiteral(TW_DEFAULT_DATABASE_FILE), databaseFile));
    // The copy takes over the permissions of its source; with a read-only source the inserts would
    // fail.
    QFile::setPermissions(databaseFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_NE(currentDatabase(), nullptr);
    // Each message is recorded and answered with Ok, so no test stops at a dialog and tests can
    // check through boxes() that nothing was shown.
    m_presenter = std::make_unique<platform::ScopedMessagePresenter>(
        [this](const platform::MessageRequest& request)
        {
            m_boxes.push_back(request);
            return platform::Ok;
        });
}

void ReportDatabaseFixture::TearDown()
{
    // The model is emptied while the presenter is still installed, so a message raised on the way
    // is recorded rather than shown.
    getController()->newModel();
    m_presenter.reset();
    // SQLite does not fully close a connection that still has prepared statements, so the cached
    // ones go first.
    CStatementCache::releaseAll();
    if (IDatabase* db = currentDatabase())
        db->close();
    // Withdraws the address of m_factory, which is destroyed together with the fixture.
    CDatabaseServiceManager::init(nullptr, nullptr);
}

void ReportDatabaseFixture::loadMaterials()
{
    IDatabase* db = currentDatabase();
    // The data-access library needs its database and entity factory before the model can load
    // through it.
    CDatabaseServiceManager::init(db, &m_factory);
    ASSERT_TRUE(db->open());
    getController()->getModel()->loadMaterials(db);
    // The load may leave cached statements on this connection; they are released before it closes.
    CStatementCache::release(db);
    db->close();
}

// Values are bound in the order of the question marks. The new id is returned only if the text
// starts with "INSERT" in capitals; a lower-case insert runs but returns 0. The connection is
// closed at the end even if the caller had opened it.
int ReportDatabaseFixture::exec(const QString& sql, const QVariantList& values)
{
    IDatabase* db = currentDatabase();
    db->open();
    int result = -1;
    {
        // The inner block destroys the query before the connection is closed below.
        QSqlQuery query = db->newQuery();
        query.prepare(sql);
        for (const QVariant& v : values)
            query.addBindValue(v);
        if (query.exec())
            result = sql.startsWith(QLatin1String("INSERT")) ? query.lastInsertId().toInt() : 0;
    }
    db->close();
    return result;
}

// Gives the first column of the first row. A failed statement and one without rows both give an
// invalid QVariant.
QVariant ReportDatabaseFixture::value(const QString& sql, const QVariantList& values)
{
    IDatabase* db = currentDatabase();
    db->open();
    QVariant result;
    {
        QSqlQuery query = db->newQuery();
        query.prepare(sql);
        for (const QVariant& v : values)
            query.addBindValue(v);
        if (query.exec() && query.next())
            result = query.value(0);
    }
    db->close();
    return result;
}

// The raw file content, so two calls can show that a statement changed nothing on disk, header and
// schema included.
QByteArray ReportDatabaseFixture::databaseBytes() const
{
    QFile file(getDatabaseFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void ReportDatabaseFixture::openProject(int projectId)
{
    // Only the id is set and no stored data is loaded; the id is what the parts-list statement
    // uses to limit its rows to one project.
    auto* project = new CProject;
    project->setDatabaseId(projectId);
    getController()->getModel()->setProject(project);
}

int ReportDatabaseFixture::addProject(const QString& name)
{
    return exec(QStringLiteral("INSERT INTO project (project_project_name) VALUES (?)"), {name});
}

int ReportDatabaseFixture::addAssembly(int projectId, const QString& name)
{
    return exec(QStringLiteral("INSERT INTO assembly (project_id, assembly_assembly_name, assembly_width, "
                               "assembly_height, assembly_depth, assembly_assembly_notes) VALUES (?, ?, 600, "
                               "720, 560, 'assembly notes')"),
                {projectId, name});
}

// Type, currency and units are the stored codes that the report turns into words: 1, 3 and 2 read
// as "Sheet Goods ", the euro sign and "Sheets".
int ReportDatabaseFixture::addMaterial(const QString& name, int type, double thickness, double width,
                                       double length, double costPerUnit, int currency, int units)
{
    return exec(
        QStringLiteral("INSERT INTO material (material_material_name, material_material_type, "
                       "material_thickness, material_width, material_length, material_cost_per_units, "
                       "material_currency_units, material_units, material_supplier) VALUES (?, ?, ?, ?, "
                       "?, ?, ?, ?, 'Timber Co')"),
        {name, type, thickness, width, length, costPerUnit, currency, units});
}

// A holder id or material id of 0 is stored as NULL, so the board belongs to no such holder.
// Thickness and grain are direction codes; the measurements are the last three values.
int ReportDatabaseFixture::addBoard(const QString& name, int assemblyId, int doorId, int drawerId,
                                    int hardwareId, int materialId, int thickness, int grain, double height,
                                    double width, double depth)
{
    return exec(
        QStringLiteral("INSERT INTO board (board_board_name, assembly_id, door_id, drawer_id, hardware_id, "
                       "material_id, board_board_thickness_direction, board_board_grain_direction, "
                       "board_height, board_width, board_depth, board_board_notes) VALUES (?, ?, ?, ?, ?, "
                       "?, ?, ?, ?, ?, ?, 'board notes')"),
        {name, idOrNull(assemblyId), idOrNull(doorId), idOrNull(drawerId), idOrNull(hardwareId),
         idOrNull(materialId), thickness, grain, height, width, depth});
}

// The assembly id is bound as it is: unlike for boards and hardware, 0 would be stored as 0 and
// not as NULL.
int ReportDatabaseFixture::addDoor(int assemblyId, const QString& name)
{
    return exec(
        QStringLiteral("INSERT INTO door (assembly_id, door_door_name, door_door_notes) VALUES (?, ?, "
                       "'door notes')"),
        {assemblyId, name});
}

int ReportDatabaseFixture::addDrawer(int assemblyId, const QString& name)
{
    return exec(QStringLiteral("INSERT INTO drawer (assembly_id, drawer_drawer_name) VALUES (?, ?)"),
                {assemblyId, name});
}

int ReportDatabaseFixture::addHardware(int assemblyId, int doorId, int drawerId, const QString& name)
{
    // The two unused holders become NULL, which leaves the hardware with a single holder.
    return exec(
        QStringLiteral("INSERT INTO hardware (assembly_id, door_id, drawer_id, hardware_hardware_name, "
                       "hardware_hardware_notes) VALUES (?, ?, ?, ?, 'hardware notes')"),
        {idOrNull(assemblyId), idOrNull(doorId), idOrNull(drawerId), name});
}
