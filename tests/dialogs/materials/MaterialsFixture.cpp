#include "MaterialsFixture.h"

#include "appcore/CApplicationSettings.h"
#include "appcore/CCommandDB.h"
#include "appcore/IDatabase.h"
#include "commands/IController.h"
#include "common/DefaultDatabaseCopy.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CStatementCache.h"
#include "dialogs/materials/TextureIconCache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QWidget>

void MaterialsFixture::SetUp()
{
    // The model's hooks to the controller, as the composition root installs them.
    installControllerHooks();
    getController()->newModel();
    CDatabaseServiceManager::init(nullptr, nullptr);
    ASSERT_TRUE(testsupport::replaceProgramDatabase(QStringLiteral(TW_DEFAULT_DATABASE_FILE)));
    ASSERT_NE(currentDatabase(), nullptr);
    CDatabaseServiceManager::init(currentDatabase(), &m_factory);
    TextureIconCache::instance().invalidate();
    m_presenter = std::make_unique<platform::ScopedMessagePresenter>(
        [this](const platform::MessageRequest& request)
        {
            m_boxes.push_back(request);
            if (request.defaultButton != platform::NoButton)
                return request.defaultButton;
            return (request.buttons & platform::Ok) ? platform::Ok : platform::Yes;
        });
}

void MaterialsFixture::TearDown()
{
    getController()->newModel();
    m_presenter.reset();
    CStatementCache::releaseAll();
    if (IDatabase* db = currentDatabase())
        db->close();
    CDatabaseServiceManager::init(nullptr, nullptr);
    TextureIconCache::instance().invalidate();
}

bool MaterialsFixture::exec(const QString& sql, const QVariantList& values)
{
    IDatabase* db = currentDatabase();
    db->open();
    bool ok = false;
    {
        QSqlQuery query = db->newQuery();
        query.prepare(sql);
        for (const QVariant& v : values)
            query.addBindValue(v);
        ok = query.exec();
    }
    CStatementCache::release(db);
    db->close();
    return ok;
}

QVariant MaterialsFixture::value(const QString& sql, const QVariantList& values)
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
    CStatementCache::release(db);
    db->close();
    return result;
}

int MaterialsFixture::addProjectUsing(const QString& name, int materialId)
{
    exec(QStringLiteral("INSERT INTO customer_info (customer_info_name) VALUES ('Customer')"));
    const int customer = value(QStringLiteral("SELECT MAX(customer_info_id) FROM customer_info")).toInt();
    exec(QStringLiteral("INSERT INTO project (customer_info_id, project_project_name) VALUES (?, ?)"),
         {customer, name});
    const int project = value(QStringLiteral("SELECT MAX(project_id) FROM project")).toInt();
    exec(QStringLiteral("INSERT INTO assembly (project_id, assembly_assembly_name) VALUES (?, 'Cabinet')"),
         {project});
    const int assembly = value(QStringLiteral("SELECT MAX(assembly_id) FROM assembly")).toInt();
    EXPECT_TRUE(exec(QStringLiteral("INSERT INTO board (assembly_id, material_id) VALUES (?, ?)"),
                     {assembly, materialId}));
    return project;
}

void MaterialsFixture::shoot(QWidget* widget, const QString& name)
{
    QDir().mkpath(QStringLiteral("/tmp/materials-shots"));
    widget->grab().save(QStringLiteral("/tmp/materials-shots/%1.png").arg(name));
}
