#include "ProjectDialogsFixture.h"

#include "appcore/CApplicationSettings.h"
#include "appcore/CCommandDB.h"
#include "appcore/IDatabase.h"
#include "commands/IController.h"
#include "common/DefaultDatabaseCopy.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CStatementCache.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTimer>
#include <QWidget>

void ProjectDialogsFixture::SetUp()
{
    // The model's hooks to the controller, as the composition root installs them.
    installControllerHooks();
    getController()->newModel();
    CDatabaseServiceManager::init(nullptr, nullptr);
    databaseFile = getDatabaseFilePath();
    ASSERT_TRUE(testsupport::replaceProgramDatabase(QStringLiteral(TW_DEFAULT_DATABASE_FILE)));
    ASSERT_NE(currentDatabase(), nullptr);
    CDatabaseServiceManager::init(currentDatabase(), &m_factory);
    m_presenter = std::make_unique<platform::ScopedMessagePresenter>(
        [this](const platform::MessageRequest& request)
        {
            m_boxes.push_back(request);
            if (!m_answers.empty())
            {
                const platform::MessageButton next = m_answers.front();
                m_answers.pop_front();
                return next;
            }
            if (request.defaultButton != platform::NoButton)
                return request.defaultButton;
            return (request.buttons & platform::Ok) ? platform::Ok : platform::Yes;
        });
}

void ProjectDialogsFixture::TearDown()
{
    getController()->newModel();
    m_presenter.reset();
    CStatementCache::releaseAll();
    if (IDatabase* db = currentDatabase())
        db->close();
    CDatabaseServiceManager::init(nullptr, nullptr);
}

bool ProjectDialogsFixture::exec(const QString& sql, const QVariantList& values)
{
    IDatabase* db = currentDatabase();
    const bool wasOpen = db->isOpen();
    if (!wasOpen)
        db->open();
    QSqlQuery query = db->newQuery();
    query.prepare(sql);
    for (const QVariant& v : values)
        query.addBindValue(v);
    const bool ok = query.exec();
    if (!wasOpen)
    {
        query.finish();
        CStatementCache::release(db);
        db->close();
    }
    return ok;
}

QVariant ProjectDialogsFixture::value(const QString& sql, const QVariantList& values)
{
    IDatabase* db = currentDatabase();
    const bool wasOpen = db->isOpen();
    if (!wasOpen)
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
    if (!wasOpen)
    {
        CStatementCache::release(db);
        db->close();
    }
    return result;
}

int ProjectDialogsFixture::count(const QString& sql, const QVariantList& values)
{
    return value(sql, values).toInt();
}

int ProjectDialogsFixture::addCustomer(const QString& name)
{
    exec(QStringLiteral("INSERT INTO customer_info (customer_info_name, customer_info_city) VALUES (?, ?)"),
         {name, name + QStringLiteral(" Town")});
    return value(QStringLiteral("SELECT MAX(customer_info_id) FROM customer_info")).toInt();
}

int ProjectDialogsFixture::addProject(int customerId, const ProjectRow& row)
{
    exec(QStringLiteral(
             "INSERT INTO project (customer_info_id, project_project_name, project_completeness, "
             "project_acceptance_status, project_units, project_start_date, project_delivery_date, "
             "project_due_date, project_height, project_width, project_length, project_project_notes) "
             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
         {customerId, row.name, row.completeness, row.status, row.units, row.start.toString(Qt::ISODate),
          row.delivery.toString(Qt::ISODate), row.due.toString(Qt::ISODate), row.height, row.width, row.depth,
          row.notes});
    return value(QStringLiteral("SELECT MAX(project_id) FROM project")).toInt();
}

int ProjectDialogsFixture::addWall(int projectId, double startWidth, double startDepth, double endWidth,
                                   double endDepth)
{
    exec(QStringLiteral("INSERT INTO wall (project_id, wall_start_width, wall_start_depth, wall_end_width, "
                        "wall_end_depth, wall_wall_name) VALUES (?, ?, ?, ?, ?, 'Wall')"),
         {projectId, startWidth, startDepth, endWidth, endDepth});
    return value(QStringLiteral("SELECT MAX(wall_id) FROM wall")).toInt();
}

int ProjectDialogsFixture::addAssembly(int projectId, const QString& name, double height, double width,
                                       double depth)
{
    exec(QStringLiteral(
             "INSERT INTO assembly (project_id, assembly_assembly_name, assembly_height, assembly_width, "
             "assembly_depth) VALUES (?, ?, ?, ?, ?)"),
         {projectId, name, height, width, depth});
    return value(QStringLiteral("SELECT MAX(assembly_id) FROM assembly")).toInt();
}

void ProjectDialogsFixture::whenModalShown(std::function<void(QWidget*)> work)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer,
                     [timer, work]
                     {
                         QWidget* modal = QApplication::activeModalWidget();
                         if (!modal || !modal->isVisible())
                             return;
                         timer->stop();
                         timer->deleteLater();
                         work(modal);
                     });
    timer->start();
}

void ProjectDialogsFixture::shoot(QWidget* widget, const QString& name)
{
    QDir().mkpath(QStringLiteral("/tmp/projects-shots"));
    widget->grab().save(QStringLiteral("/tmp/projects-shots/%1.png").arg(name));
}
