// The model root: a whole project tree saved and read back, failed loads and saves, removed children,
// identifier resolution and the current item, and the calls of the project export.
#include "ProjectTreeFixtures.h"
#include "TestDatabase.h"
#include "TestImportNameMap.h"
#include "codes/KindValue.h"

#include "appcore/CDatabase.h"
#include "appcore/StaticData.h"
#include "appcore/TimeManager.h"
#include "dataaccess/AttributeIdentifier.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CCustomerInfo.h"
#include "model/CDimensionDrawing.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CEdge.h"
#include "model/CEdging.h"
#include "model/CHardware.h"
#include "model/CHole.h"
#include "model/CModel.h"
#include "model/CProject.h"
#include "model/CSurface.h"
#include "model/CSurfacing.h"
#include "model/FloatSetting.h"
#include "model/IItemDelegate.h"
#include "platform/UserMessages.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace
{
using projectfixtures::expectSameProject;

// Every row of every table as text, per table: what a save may change.
std::map<QString, QStringList> dumpTables(TestDatabase& db)
{
    std::map<QString, QStringList> tables;
    QSqlQuery names = db.newQuery();
    names.exec(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"));
    QStringList tableNames;
    while (names.next())
        tableNames << names.value(0).toString();
    for (const QString& table : tableNames)
    {
        QSqlQuery rows = db.newQuery();
        rows.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(table));
        QStringList& dump = tables[table];
        while (rows.next())
        {
            QStringList fields;
            for (int i = 0; i < rows.record().count(); ++i)
                fields << rows.value(i).toString();
            dump << fields.join(QLatin1Char('|'));
        }
        dump.sort();
    }
    return tables;
}

std::map<QString, int> rowCounts(TestDatabase& db)
{
    std::map<QString, int> counts;
    for (const auto& table : dumpTables(db))
        counts[table.first] = table.second.size();
    return counts;
}

class ModelRootTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.isReady());
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO customer_info (customer_info_name) VALUES ('Ada')")));
    }

    // A model holding the furnished project under customer 1, saved.
    std::unique_ptr<CModel> savedModel()
    {
        auto model = std::make_unique<CModel>(&db);
        CProject* project = projectfixtures::makeProject();
        project->setCustomerInfoId(1);
        model->setProject(project);
        auto* customer = new CCustomerInfo;
        customer->setDatabaseId(1);
        customer->setName("Ada");
        model->setCustomerInfo(customer);
        getTimeManager().setElapsed(project->getTimeSpent());
        getTimeManager().stop();
        EXPECT_TRUE(model->save());
        return model;
    }

    std::unique_ptr<CModel> loadedModel(int projectId)
    {
        auto model = std::make_unique<CModel>(&db);
        EXPECT_TRUE(model->load(0, projectId));
        getTimeManager().stop();
        return model;
    }

    TestDatabase db;
};
} // namespace

TEST_F(ModelRootTest, WholeTreeSurvivesSaveAndReload)
{
    auto saved = savedModel();
    const int projectId = saved->getProject()->getDatabaseId();
    ASSERT_GT(projectId, 0);
    auto loaded = loadedModel(projectId);
    ASSERT_TRUE(loaded->getProject());
    expectSameProject(*saved->getProject(), *loaded->getProject(), true);
    EXPECT_EQ(loaded->getCustomerInfo()->getName(), "Ada");
    EXPECT_EQ(getTimeManager().getElapsed(), saved->getProject()->getTimeSpent())
        << "the tracker takes over the stored time";

    // A second save of the unchanged tree writes the same rows again.
    const auto before = dumpTables(db);
    getTimeManager().setElapsed(loaded->getProject()->getTimeSpent());
    getTimeManager().stop();
    EXPECT_TRUE(loaded->save());
    EXPECT_EQ(dumpTables(db), before);
}

TEST_F(ModelRootTest, UnknownProjectFailsToLoadAndLeavesNothingToSave)
{
    const auto before = dumpTables(db);
    CModel model(&db);
    EXPECT_FALSE(model.load(0, 4711));
    EXPECT_EQ(model.getProject(), nullptr);
    EXPECT_EQ(model.getCustomerInfo(), nullptr);
    EXPECT_FALSE(model.save());
    EXPECT_EQ(dumpTables(db), before) << "no new customer or project";
}

TEST_F(ModelRootTest, TreeThatFailsToLoadIsNotLoaded)
{
    auto saved = savedModel();
    const int projectId = saved->getProject()->getDatabaseId();
    // The drawer table is gone: the assemblies' queries fail.
    ASSERT_TRUE(db.exec(QStringLiteral("ALTER TABLE drawer RENAME TO drawer_gone")));
    CModel model(&db);
    EXPECT_FALSE(model.load(0, projectId));
    EXPECT_EQ(model.getProject(), nullptr);
    EXPECT_FALSE(model.save());

    // The same failure below a single assembly: false, and no children left to write.
    ASSERT_TRUE(db.exec(QStringLiteral("ALTER TABLE drawer_gone RENAME TO drawer")));
    auto* stored = saved->getProject()->CAssemblyMixinCollection::getAt(0, nullptr);
    CAssembly assembly;
    assembly.setDatabaseId(stored->getDatabaseId());
    ASSERT_TRUE(db.exec(QStringLiteral("ALTER TABLE hardware RENAME TO hardware_gone")));
    EXPECT_FALSE(assembly.loadChildren(&db, false));
    EXPECT_EQ(assembly.CBoardMixinCollection::getCount(), 0);
    EXPECT_EQ(assembly.CDoorMixinCollection::getCount(), 0);
}

TEST_F(ModelRootTest, FailedSaveLeavesTheDatabaseAsItWasAndCanBeRepeated)
{
    auto model = savedModel();
    CProject* project = model->getProject();
    // New items (a door with furnished boards among them), a removed board and replaced attribute
    // records, then a write that fails half-way (the second drawer insert).
    project->CAssemblyMixinCollection::getAt(0, nullptr)->CDrawerMixinCollection::add(new CDrawer);
    CAssembly* second = project->CAssemblyMixinCollection::getAt(1, nullptr);
    second->CDoorMixinCollection::add(projectfixtures::makeDoor("new"));
    second->CHardwareMixinCollection::add(new CHardware);
    second->CDrawerMixinCollection::add(new CDrawer);
    CBoard* kept = second->CBoardMixinCollection::getAt(0, nullptr);
    kept->CSurfaceMixinCollection::getAt(0, nullptr)->setSurfacing(new CSurfacing);
    kept->CEdgeMixinCollection::getEdgeAt(0, nullptr)->setEdging(new CEdging);
    project->CAssemblyMixinCollection::getAt(0, nullptr)
        ->removeChild(ItemIdentifier::makeTwoLevels(0, 0, ItemKind::BoardInAssembly));
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE TRIGGER refuse_drawer BEFORE INSERT ON drawer "
                                       "WHEN (SELECT COUNT(*) FROM drawer) >= 3 "
                                       "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    const auto before = dumpTables(db);
    EXPECT_FALSE(model->save());
    EXPECT_EQ(dumpTables(db), before);
    EXPECT_EQ(second->CDoorMixinCollection::getAt(1, nullptr)->getDatabaseId(), 0)
        << "the ids the failed transaction handed out are taken back";

    // Once the cause is gone the same model saves, and what is stored is what it holds.
    ASSERT_TRUE(db.exec(QStringLiteral("DROP TRIGGER refuse_drawer")));
    EXPECT_TRUE(model->save());
    auto reloaded = loadedModel(project->getDatabaseId());
    expectSameProject(*project, *reloaded->getProject(), false);
}

// A project whose customer row is gone (or that never had one) is linked to the customer saved with
// it: one new customer at the first save, none at every later load and save.
TEST_F(ModelRootTest, AProjectWithoutItsCustomerRowDoesNotGainACustomerPerSave)
{
    for (const int missing : {0, 99})
    {
        SCOPED_TRACE(missing);
        const int projectId = savedModel()->getProject()->getDatabaseId();
        ASSERT_TRUE(db.exec(QStringLiteral("UPDATE project SET customer_info_id = ? WHERE project_id = ?"),
                            {missing, projectId}));
        const int customers = db.count(QStringLiteral("SELECT * FROM customer_info"));
        for (int save = 0; save < 20; ++save)
        {
            auto model = loadedModel(projectId);
            ASSERT_TRUE(model->save());
            EXPECT_EQ(model->getProject()->getCustomerInfoId(), model->getCustomerInfo()->getDatabaseId());
        }
        EXPECT_EQ(db.count(QStringLiteral("SELECT * FROM customer_info")), customers + 1);
        EXPECT_EQ(
            db.count(QStringLiteral("SELECT * FROM project p JOIN customer_info c USING (customer_info_id) "
                                    "WHERE p.project_id = %1")
                         .arg(projectId)),
            1);
    }
}

TEST_F(ModelRootTest, CustomerIsWrittenFirstAndItsFailureStopsTheSave)
{
    CModel model(&db);
    model.setProject(projectfixtures::makeProject());
    model.setCustomerInfo(new CCustomerInfo);
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE TRIGGER refuse_customer BEFORE INSERT ON customer_info "
                                       "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    const auto before = dumpTables(db);
    EXPECT_FALSE(model.save());
    EXPECT_EQ(dumpTables(db), before);
    EXPECT_EQ(model.getProject()->getDatabaseId(), 0) << "the project was not written";
}

TEST_F(ModelRootTest, RemovedChildTakesExactlyItsRows)
{
    auto model = savedModel();
    CProject* project = model->getProject();
    // A door with its board, hardware, hardware board and drawing; a wall; an assembly's drawing.
    CAssembly* assembly = project->CAssemblyMixinCollection::getAt(1, nullptr);
    int doorKey = -1;
    assembly->CDoorMixinCollection::getAt(0, &doorKey);
    assembly->removeChild(
        ItemIdentifier::makeTwoLevels(assembly->getCollectionKey(), doorKey, ItemKind::DoorInAssembly));
    project->CWallMixinCollection::remove(0);
    assembly->CDimensionDrawingMixinCollection::remove(0);
    EXPECT_TRUE(model->save());
    const auto after = rowCounts(db);

    // The same tree written afresh into an empty database has the same rows in every table.
    auto reloaded = loadedModel(project->getDatabaseId());
    expectSameProject(*project, *reloaded->getProject(), false);
    std::unique_ptr<IProject> copy(project->clone(true, false));
    {
        TestDatabase fresh;
        ASSERT_TRUE(
            fresh.exec(QStringLiteral("INSERT INTO customer_info (customer_info_name) VALUES ('Ada')")));
        ASSERT_TRUE(copy->save(&fresh, 1, EntityType::CustomerInfo));
        EXPECT_EQ(rowCounts(fresh), after);
    }
}

TEST_F(ModelRootTest, DeleteRemovedChildrenDeletesAtOnce)
{
    auto model = savedModel();
    CAssembly* assembly = model->getProject()->CAssemblyMixinCollection::getAt(0, nullptr);
    const int drawings = rowCounts(db)[QStringLiteral("dimension_drawing")];
    assembly->CDimensionDrawingMixinCollection::remove(0);
    model->deleteRemovedChildren(assembly);
    EXPECT_EQ(rowCounts(db)[QStringLiteral("dimension_drawing")], drawings - 1);
    EXPECT_EQ(assembly->CDimensionDrawingMixinCollection::getCollection().getRemovedCount(), 0);
}

TEST_F(ModelRootTest, IdentifiersResolveToTheirEntities)
{
    auto model = savedModel();
    CProject* project = model->getProject();
    CAssembly* assembly = project->CAssemblyMixinCollection::getById(1);
    CDoor* door = assembly->CDoorMixinCollection::getById(0);
    CDrawer* drawer = assembly->CDrawerMixinCollection::getById(0);
    CHardware* leg = assembly->CHardwareMixinCollection::getById(0);
    CHardware* hinge = door->CHardwareMixinCollection::getById(0);
    CHardware* runner = drawer->CHardwareMixinCollection::getById(0);
    const struct
    {
        ItemIdentifier identifier;
        IEntity* expected;
    } cases[] = {
        {ItemIdentifier::makeOneLevel(-1, ItemKind::Project), project},
        {ItemIdentifier::makeOneLevel(1, ItemKind::Assembly), assembly},
        {ItemIdentifier::makeTwoLevels(1, 1, ItemKind::BoardInAssembly),
         assembly->CBoardMixinCollection::getById(1)},
        {ItemIdentifier::makeTwoLevels(1, 0, ItemKind::HardwareInAssembly), leg},
        {ItemIdentifier::makeTwoLevels(1, 0, ItemKind::DoorInAssembly), door},
        {ItemIdentifier::makeTwoLevels(1, 0, ItemKind::DrawerInAssembly), drawer},
        {ItemIdentifier::makeThreeLevels(1, 0, 0, ItemKind::BoardInDoor),
         door->CBoardMixinCollection::getById(0)},
        {ItemIdentifier::makeThreeLevels(1, 0, 0, ItemKind::BoardInDrawer),
         drawer->CBoardMixinCollection::getById(0)},
        {ItemIdentifier::makeThreeLevels(1, 0, 0, ItemKind::HardwareInDoor), hinge},
        {ItemIdentifier::makeThreeLevels(1, 0, 0, ItemKind::HardwareInDrawer), runner},
        {ItemIdentifier::makeThreeLevels(1, 0, 0, ItemKind::BoardInHardware),
         leg->CBoardMixinCollection::getById(0)},
        {ItemIdentifier::makeThreeLevels(7, 0, 0, ItemKind::BoardInHardware), nullptr},
        {ItemIdentifier::makeTwoLevels(1, 9, ItemKind::DoorInAssembly), nullptr},
        {ItemIdentifier::makeOneLevel(1, ItemKind::None), nullptr},
        {ItemIdentifier::makeOneLevel(1, ItemKind::Edge), nullptr},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(model->getEntityFromId(&c.identifier), c.expected) << c.identifier.keyText();
        if (c.expected && c.identifier.itemKind > ItemKind::Project)
        {
            ItemIdentifier made;
            ASSERT_TRUE(c.expected->makeIdentifier(&made));
            EXPECT_EQ(made, c.identifier) << "the entity names itself the same way";
        }
    }
    for (ItemKind kind : {ItemKind::BoardInHardwareInDoor, ItemKind::BoardInHardwareInDrawer})
    {
        ItemIdentifier four;
        four.path = {1, 0, 0, 0};
        four.itemLevelCount = 4;
        four.itemKind = kind;
        IEntity* board =
            (kind == ItemKind::BoardInHardwareInDoor ? hinge : runner)->CBoardMixinCollection::getById(0);
        EXPECT_EQ(model->getEntityFromId(&four), board);
        EXPECT_EQ(board->getItemKind(), kind);
    }

    // Faces and holes of a board in a door.
    auto* board = door->CBoardMixinCollection::getById(0);
    int edgeKey = -1;
    auto* edge = board->CEdgeMixinCollection::getCollection().getAt(0, &edgeKey);
    FaceIdentifier face;
    ASSERT_TRUE(edge->makeIdentifier(&face));
    EXPECT_EQ(model->getEntityFromId(&face), edge);
    auto* holes = dynamic_cast<CEdge*>(edge);
    ASSERT_TRUE(holes && holes->getHoleCollection().getCount() > 0);
    IHole* hole = holes->getHoleCollection().getAt(0, nullptr);
    AttributeIdentifier attribute;
    ASSERT_TRUE(hole->makeIdentifier(&attribute));
    EXPECT_EQ(model->getEntityFromId(&attribute), hole);

    // A face of a board that does not exist: null, and one line in the log.
    static int faceMessages = 0;
    faceMessages = 0;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text)
        { faceMessages += text.contains(QLatin1String("getFaceEntityFromId")) ? 1 : 0; });
    FaceIdentifier missing = face;
    missing.path[0] = 42;
    EXPECT_EQ(model->getEntityFromId(&missing), nullptr);
    qInstallMessageHandler(previous);
    EXPECT_EQ(faceMessages, 1);
    EXPECT_EQ(model->getEntityFromId(nullptr), nullptr);
}

TEST_F(ModelRootTest, CurrentItemAndLevels)
{
    auto model = savedModel();
    CProject* project = model->getProject();
    CAssembly* first = project->CAssemblyMixinCollection::getById(0);
    CAssembly* second = project->CAssemblyMixinCollection::getById(1);
    CDoor* door = second->CDoorMixinCollection::getById(0);
    CHardware* hinge = door->CHardwareMixinCollection::getById(0);
    project->CAssemblyMixinCollection::setCurrentId(0);
    second->CDoorMixinCollection::setCurrentId(-1);

    ItemIdentifier boardInHinge;
    boardInHinge.path = {1, 0, 0, 0};
    boardInHinge.itemLevelCount = 4;
    boardInHinge.itemKind = ItemKind::BoardInHardwareInDoor;
    model->setCurrentItem(boardInHinge);
    EXPECT_EQ(model->getCurrentAssembly(), second);
    EXPECT_EQ(second->CDoorMixinCollection::getCurrentKey(), 0);
    EXPECT_EQ(door->CHardwareMixinCollection::getCurrentKey(), 0);
    EXPECT_EQ(hinge->CBoardMixinCollection::getCurrentKey(), 0);
    EXPECT_EQ(model->getCurrentEntity(), hinge->CBoardMixinCollection::getById(0));
    EXPECT_EQ(model->getCurrentIdentifier(), boardInHinge);

    // The level decides which containers count as current.
    const struct
    {
        int level;
        bool door;
        bool hardware;
        IEntity* board;
    } levels[] = {
        {1, false, false, second->CBoardMixinCollection::getCurrent(nullptr)},
        {3, true, false, door->CBoardMixinCollection::getCurrent(nullptr)},
        {8, false, true, hinge->CBoardMixinCollection::getById(0)},
        {0, false, false, nullptr},
    };
    for (const auto& l : levels)
    {
        model->setLevel(kindFromValue<EditingLevel>(l.level));
        EXPECT_EQ(model->getCurrentDoor() != nullptr, l.door) << l.level;
        EXPECT_EQ(model->getCurrentHardware() != nullptr, l.hardware) << l.level;
        EXPECT_EQ(static_cast<IEntity*>(model->getCurrentBoard()), l.board) << l.level;
    }

    // The dimension drawings of the editing level's element, and of an identified element.
    const struct
    {
        int level;
        IEntity* owner;
    } owners[] = {
        {0, project},  {1, second}, {3, door}, {7, hinge}, {8, hinge->CBoardMixinCollection::getById(0)},
        {13, nullptr},
    };
    for (const auto& o : owners)
    {
        model->setLevel(kindFromValue<EditingLevel>(o.level));
        EXPECT_EQ(getLevelDimensionDrawingOwner(*model), o.owner) << o.level;
        EXPECT_EQ(getLevelDimensionDrawings(*model), dynamic_cast<CDimensionDrawingMixinCollection*>(o.owner))
            << o.level;
    }
    EXPECT_EQ(
        getDimensionDrawingCollection(*model, ItemIdentifier::makeTwoLevels(1, 0, ItemKind::DoorInAssembly)),
        static_cast<CDimensionDrawingMixinCollection*>(door));
    EXPECT_EQ(
        getDimensionDrawingCollection(*model, ItemIdentifier::makeTwoLevels(1, 5, ItemKind::DoorInAssembly)),
        nullptr);

    // An entity made current names itself; null clears.
    EXPECT_EQ(model->setCurrentEntity(first), hinge->CBoardMixinCollection::getById(0));
    EXPECT_EQ(model->getCurrentIdentifier(), ItemIdentifier::makeOneLevel(0, ItemKind::Assembly));
    EXPECT_EQ(model->getCurrentAssembly(), first);
    EXPECT_EQ(model->setCurrentEntity(nullptr), nullptr);
    EXPECT_EQ(model->getCurrentEntity(), nullptr);
    EXPECT_EQ(model->getCurrentIdentifier().itemKind, ItemKind::None);

    // Replacing the project forgets the current item with it.
    model->setCurrentEntity(first);
    model->setProject(new CProject);
    EXPECT_EQ(model->getCurrentEntity(), nullptr);
    EXPECT_EQ(model->getUnits(), 1);
}

TEST_F(ModelRootTest, EmptyModelAnswersNull)
{
    CModel model(&db);
    EXPECT_EQ(model.getUnits(), 2);
    EXPECT_FALSE(model.save());
    EXPECT_EQ(model.getCurrentAssembly(), nullptr);
    EXPECT_EQ(model.getCurrentBoard(), nullptr);
    EXPECT_EQ(model.getFilter(0), nullptr);
    EXPECT_EQ(model.getGraphicalOptions(), nullptr);
    const ItemIdentifier project = ItemIdentifier::makeOneLevel(-1, ItemKind::Project);
    EXPECT_EQ(model.getEntityFromId(&project), nullptr);
    EXPECT_FALSE(model.traverseProject(nullptr));
}

namespace
{
class CountingVisitor : public IItemDelegate
{
  public:
    bool visit(IEntity* entity) override
    {
        if (visited.empty())
            first = entity;
        visited.push_back(entity);
        return true;
    }
    std::vector<IEntity*> visited;
    IEntity* first = nullptr;
};
} // namespace

TEST_F(ModelRootTest, LoadReadsLibrariesAndTraversesFromTheProject)
{
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO material (material_material_name) VALUES ('Oak')")));
    auto saved = savedModel();
    auto loaded = loadedModel(saved->getProject()->getDatabaseId());
    EXPECT_EQ(loaded->getMaterials().getCount(), 1);
    ASSERT_TRUE(loaded->getMaterialById(1));
    EXPECT_EQ(loaded->getMaterialById(2), nullptr);
    ASSERT_TRUE(loaded->getGraphicalOptions());
    EXPECT_EQ(loaded->getGraphicalOptions()->get(), 5.0f);
    EXPECT_EQ(loaded->getCurrentAssembly(), loaded->getProject()->CAssemblyMixinCollection::getById(1))
        << "the last loaded assembly is current";
    EXPECT_EQ(loaded->getCurrentIdentifier(), ItemIdentifier::makeOneLevel(1, ItemKind::Assembly));

    CountingVisitor visitor;
    EXPECT_TRUE(loaded->traverseProject(&visitor));
    EXPECT_EQ(visitor.first, loaded->getProject());
    EXPECT_GT(visitor.visited.size(), 100u);
}

TEST_F(ModelRootTest, ProjectCopyGoesIntoAnotherDatabaseAsANewProject)
{
    auto saved = savedModel();
    const int projectId = saved->getProject()->getDatabaseId();
    CModel source(&db);
    ASSERT_TRUE(source.loadProjectForCopy(&db, 7, projectId));
    EXPECT_EQ(source.getProject()->getCustomerInfoId(), 7);
    CModel missing(&db);
    EXPECT_FALSE(missing.loadProjectForCopy(&db, 7, 999));

    std::unique_ptr<IProject> expected(source.getProject()->clone(true, false));
    {
        TestDatabase target;
        ImportNameMap map;
        std::string asked;
        ASSERT_TRUE(source.saveProjectCopy(&target, map,
                                           [&asked](const std::string& name)
                                           {
                                               asked = name;
                                               return name + "_import_1";
                                           }));
        EXPECT_EQ(asked, "Kitchen");
        CModel copy(&target);
        ASSERT_TRUE(copy.load(0, source.getProject()->getDatabaseId()));
        getTimeManager().stop();
        EXPECT_EQ(copy.getProject()->getName(), "Kitchen_import_1");
        static_cast<CProject*>(expected.get())->setName("Kitchen_import_1");
        expectSameProject(*static_cast<CProject*>(expected.get()), *copy.getProject(), false);
    }
}

// The database file deleted by something else while the project is open: the save fails and says so,
// creates no file in its place, and the project stays in the model to be saved elsewhere.
TEST_F(ModelRootTest, ASaveAfterTheDatabaseFileVanishedCreatesNothingAndKeepsTheProject)
{
    const int projectId = savedModel()->getProject()->getDatabaseId();
    const QString file = db.database().databaseName();
    const QString copy = file + QStringLiteral(".program.db3");
    ASSERT_TRUE(QFile::copy(file, copy));
    std::vector<platform::MessageRequest> boxes;
    platform::ScopedMessagePresenter presenter(
        [&boxes](const platform::MessageRequest& request)
        {
            boxes.push_back(request);
            return platform::Ok;
        });
    {
        CDatabase local(QStringLiteral("QSQLITE"), QStringLiteral("VANISHING"), copy);
        local.setMustExist(true);
        CModel model(&local);
        ASSERT_TRUE(model.load(0, projectId));
        getTimeManager().stop();
        ASSERT_TRUE(QFile::remove(copy));

        EXPECT_FALSE(model.save());
        EXPECT_FALSE(QFileInfo::exists(copy));
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Database Error");
        EXPECT_EQ(boxes[0].text, QStringLiteral("The database file '%1' no longer exists.").arg(copy));
        ASSERT_TRUE(model.getProject());
        EXPECT_EQ(model.getProject()->getName(), "Kitchen");
        local.close();
    }
}
