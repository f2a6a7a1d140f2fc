// The starter library of a freshly built default database, used as a user would: every standard
// item is inserted through the insert-standard commands into a new metric project, where it must be
// accepted at its stored place without a message, pass the fit checks of each of its boards, appear
// whole in the parts list and have every board on a sheet of the cut list.
#include "app/CApplicationSettings.h"
#include "app/IDatabase.h"
#include "app/defaultdb/DefaultDatabaseBuilder.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "app/CCommandDB.h"
#include "commands/CInsertObjectCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/IController.h"
#include "common/DefaultDatabaseCopy.h"
#include "cutting/layouts/CuttingLayoutRun.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CStatementCache.h"
#include "dialogs/materials/IStandardDataProvider.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CEdge.h"
#include "model/CEntityFactory.h"
#include "model/CContouring.h"
#include "model/CHardware.h"
#include "model/CJoinery.h"
#include "model/CMaterial.h"
#include "model/CSurface.h"
#include "model/CProject.h"
#include "model/IModel.h"
#include "model/IVerifiable.h"
#include "platform/UserMessages.h"
#include "reporting/data/parts_list_report.h"

#include <QPixmap>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <functional>
#include <set>

#include <gtest/gtest.h>

namespace
{
// Provider kinds of the standard-item dialog.
constexpr int kAssemblies = 6, kDoors = 7, kDrawers = 8, kHardware = 9;

// Every board under a container with its parent and item kind, depth first.
using BoardVisitor = std::function<void(CBoard&, IEntity&, ItemKind)>;

template <class Container> void forBoards(Container& container, ItemKind kind, const BoardVisitor& visit)
{
    for (int i = 0; i < container.CBoardMixinCollection::getCount(); ++i)
        visit(*container.CBoardMixinCollection::getAt(i, nullptr), container, kind);
}

void forHardwareBoards(CHardware& hardware, ItemKind kind, const BoardVisitor& visit)
{
    forBoards(hardware, kind, visit);
}

void forEveryBoard(CAssembly& assembly, const BoardVisitor& visit)
{
    forBoards(assembly, ItemKind::BoardInAssembly, visit);
    for (int h = 0; h < assembly.CHardwareMixinCollection::getCount(); ++h)
        forHardwareBoards(*assembly.CHardwareMixinCollection::getAt(h, nullptr), ItemKind::BoardInHardware, visit);
    for (int d = 0; d < assembly.CDoorMixinCollection::getCount(); ++d)
    {
        CDoor& door = *assembly.CDoorMixinCollection::getAt(d, nullptr);
        forBoards(door, ItemKind::BoardInDoor, visit);
        for (int h = 0; h < door.CHardwareMixinCollection::getCount(); ++h)
            forHardwareBoards(*door.CHardwareMixinCollection::getAt(h, nullptr), ItemKind::BoardInHardwareInDoor,
                              visit);
    }
    for (int d = 0; d < assembly.CDrawerMixinCollection::getCount(); ++d)
    {
        CDrawer& drawer = *assembly.CDrawerMixinCollection::getAt(d, nullptr);
        forBoards(drawer, ItemKind::BoardInDrawer, visit);
        for (int h = 0; h < drawer.CHardwareMixinCollection::getCount(); ++h)
            forHardwareBoards(*drawer.CHardwareMixinCollection::getAt(h, nullptr),
                              ItemKind::BoardInHardwareInDrawer, visit);
    }
}

class StandardLibraryTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // A fresh default database from the schema and the seed, as the build makes it.
        ASSERT_TRUE(dir.isValid());
        const QString file = dir.filePath("woodworking.local.db3");
        DefaultDatabaseBuilder builder(QStringLiteral(TW_SCHEMA_FILE), QStringLiteral(TW_SEED_FOLDER));
        ASSERT_TRUE(builder.build(file)) << builder.errorText().toStdString();
        controller()->newModel();
        ASSERT_TRUE(testsupport::replaceProgramDatabase(file));
        CDatabaseServiceManager::init(currentDatabase(), &factory);
        presenter = std::make_unique<platform::ScopedMessagePresenter>(
            [this](const platform::MessageRequest& request)
            {
                boxes.push_back(request.text.toStdString());
                return platform::Ok;
            });
        // A new metric project the size of a kitchen.
        controller()->newModel();
        auto* kitchen = new CProject;
        kitchen->setName("Kitchen");
        kitchen->setUnits(0);
        const double room[3] = {2600.0, 6000.0, 4000.0};
        kitchen->setSize(room);
        model()->setProject(kitchen);
        IDatabase* db = currentDatabase();
        ASSERT_TRUE(db->open());
        model()->loadMaterials(db);
        CStatementCache::release(db);
        db->close();
    }

    void TearDown() override
    {
        controller()->newModel();
        presenter.reset();
        CStatementCache::releaseAll();
        if (IDatabase* db = currentDatabase())
            db->close();
        CDatabaseServiceManager::init(nullptr, nullptr);
    }

    static IController* controller() { return getController(); }
    static IModel* model() { return controller()->getModel(); }
    static CProject* project() { return model()->getProject(); }

    // The library's items of one kind, with their children, as the standard-item dialog lists them.
    static std::unique_ptr<IStandardDataProvider> library(int kind)
    {
        std::unique_ptr<IStandardDataProvider> provider = createStandardDataProvider(kind);
        EXPECT_TRUE(provider && provider->load(true, true));
        return provider;
    }

    // The insert of the Insert > Standard entries: the dialog's copy, inserted at its stored place
    // under the current element; the commands' messages are returned.
    static std::list<std::string> insert(IStandardDataProvider& provider, int index, ItemKind kind)
    {
        int key = -1;
        std::unique_ptr<IEntity> copy = provider.copyForInsert(provider.getAt(index, key));
        std::list<std::string> messages;
        if (!copy)
            return {"no copy"};
        if (!controller()->executeCommand(createInsertStandardCommands(kind, std::string(), copy.get()),
                                          &messages) &&
            messages.empty())
            messages.push_back("refused without a message");
        return messages;
    }

    static void makeCurrent(const IEntity& element)
    {
        ItemIdentifier identifier;
        ASSERT_TRUE(element.makeIdentifier(&identifier));
        model()->setCurrentItem(identifier);
        ASSERT_TRUE(controller()->executeCommand(createChangeLevelCommand(EditingLevel::Assembly), nullptr));
    }

    static CAssembly* lastAssembly()
    {
        const int count = project()->CAssemblyMixinCollection::getCount();
        return count ? project()->CAssemblyMixinCollection::getAt(count - 1, nullptr) : nullptr;
    }

    QTemporaryDir dir;
    CEntityFactory factory;
    std::unique_ptr<platform::ScopedMessagePresenter> presenter;
    std::vector<std::string> boxes;
};

TEST_F(StandardLibraryTest, EveryItemGoesInWholeAndIsCutFromItsSheets)
{
    const std::unique_ptr<IStandardDataProvider> assemblies = library(kAssemblies);
    const std::unique_ptr<IStandardDataProvider> doors = library(kDoors);
    const std::unique_ptr<IStandardDataProvider> drawers = library(kDrawers);
    const std::unique_ptr<IStandardDataProvider> hardware = library(kHardware);
    // The library the issue asks for: five cabinets, five doors, three drawers, five hardware items.
    ASSERT_EQ(assemblies->getCount(), 5);
    ASSERT_EQ(doors->getCount(), 5);
    ASSERT_EQ(drawers->getCount(), 3);
    ASSERT_EQ(hardware->getCount(), 5);
    // Each with its preview picture, as Make Standard stores one.
    for (IStandardDataProvider* provider : {assemblies.get(), doors.get(), drawers.get(), hardware.get()})
        for (int i = 0; i < provider->getCount(); ++i)
        {
            int key = -1;
            IEntity* item = provider->getAt(i, key);
            const QPixmap* preview = provider->getPreviewImage(item);
            EXPECT_TRUE(preview && !preview->isNull()) << provider->getName(item).toStdString();
        }

    for (int i = 0; i < assemblies->getCount(); ++i)
    {
        int key = -1;
        const QString name = assemblies->getName(assemblies->getAt(i, key));
        EXPECT_EQ(insert(*assemblies, i, ItemKind::Assembly), std::list<std::string>()) << name.toStdString();
        CAssembly* inserted = lastAssembly();
        ASSERT_NE(inserted, nullptr);
        EXPECT_FALSE(inserted->isStandard());
    }
    ASSERT_EQ(project()->CAssemblyMixinCollection::getCount(), 5);

    // Doors, drawers and hardware go into a base cabinet of their own, as a user adds them.
    const auto intoNewCabinet = [&](IStandardDataProvider& provider, ItemKind kind)
    {
        for (int i = 0; i < provider.getCount(); ++i)
        {
            ASSERT_TRUE(insert(*assemblies, 0, ItemKind::Assembly).empty());
            makeCurrent(*lastAssembly());
            int key = -1;
            const std::string name = provider.getName(provider.getAt(i, key)).toStdString();
            EXPECT_EQ(insert(provider, i, kind), std::list<std::string>()) << name;
        }
    };
    intoNewCabinet(*doors, ItemKind::DoorInAssembly);
    intoNewCabinet(*drawers, ItemKind::DrawerInAssembly);
    intoNewCabinet(*hardware, ItemKind::HardwareInAssembly);
    ASSERT_EQ(project()->CAssemblyMixinCollection::getCount(), 5 + 5 + 3 + 5);
    EXPECT_EQ(boxes, std::vector<std::string>());

    // Each board passes the fit checks in its parent and is made of a material of the database;
    // edges, holes and joinery came along.
    int boards = 0, banded = 0, joined = 0, profiled = 0, holes = 0;
    std::set<std::string> materials;
    for (int a = 0; a < project()->CAssemblyMixinCollection::getCount(); ++a)
        forEveryBoard(*project()->CAssemblyMixinCollection::getAt(a, nullptr),
                      [&](CBoard& board, IEntity& parent, ItemKind kind)
                      {
                          ++boards;
                          std::list<std::string> messages;
                          EXPECT_TRUE(board.verify(&parent, nullptr, kind, &messages)) << board.getName();
                          EXPECT_EQ(messages, std::list<std::string>()) << board.getName();
                          const CMaterial* material = model()->getMaterialById(board.getMaterialId());
                          EXPECT_NE(material, nullptr) << board.getName();
                          if (material)
                              materials.insert(material->getName());
                          for (int e = 0; e < board.CEdgeMixinCollection::getCount(); ++e)
                          {
                              const CEdge* edge = board.getEdgeAt(e, nullptr);
                              banded += edge->getEdging() != nullptr;
                              joined += edge->getJoinery() && edge->getJoinery()->getJoineryType() != 0;
                              profiled += edge->getContouring() && edge->getContouring()->getContourType() != 0;
                          }
                          for (int f = 0; f < board.CSurfaceMixinCollection::getCount(); ++f)
                              holes += board.CSurfaceMixinCollection::getAt(f, nullptr)->CHoleMixinCollection::getCount();
                      });
    EXPECT_GT(boards, 200);
    EXPECT_GT(banded, 100);
    EXPECT_GT(joined, 0);
    EXPECT_GT(profiled, 0);
    EXPECT_GT(holes, 100);
    EXPECT_GE(materials.size(), 8u);

    // The parts list of the saved project holds every board with its material.
    ASSERT_TRUE(controller()->saveModel());
    reporting::parts_list_report report(controller()->getModel());
    QString error;
    QSqlQuery rows = report.createQuery({"Part Name", "Material Name"}, {}, "\"Part Name\" IS NOT NULL", error);
    ASSERT_TRUE(rows.isActive()) << error.toStdString();
    int listed = 0;
    while (rows.next())
    {
        ++listed;
        EXPECT_FALSE(rows.value(1).toString().isEmpty()) << rows.value(0).toString().toStdString();
    }
    EXPECT_EQ(listed, boards);

    // The cut list puts every board on a sheet.
    CuttingLayoutRun run;
    run.run(*model(), 4.0, 10.0);
    EXPECT_FALSE(run.failed()) << run.failure();
    EXPECT_TRUE(run.problems().empty());
    EXPECT_TRUE(run.unplacedPieces().empty());
    int placed = 0;
    for (const auto& sheet : run.result().sheets)
        for (const CuttingLayoutPiece& piece : sheet)
            placed += piece.board != nullptr && !piece.isWaste;
    EXPECT_EQ(placed, boards);
}

// The library's items are stored as Make Standard stores its copies, so the dialog's delete takes
// each of them with every record under it, and a rename sticks.
TEST_F(StandardLibraryTest, LibraryItemsAreRenamedAndDeletedWithAllTheirRecords)
{
    {
        const std::unique_ptr<IStandardDataProvider> doors = library(kDoors);
        int key = -1;
        IEntity* door = doors->getAt(0, key);
        doors->setName(door, QStringLiteral("Pantry door"));
        ASSERT_TRUE(doors->save(door));
        const std::unique_ptr<IStandardDataProvider> reloaded = library(kDoors);
        EXPECT_EQ(reloaded->getName(reloaded->getAt(0, key)), QStringLiteral("Pantry door"));
    }
    for (int kind : {kAssemblies, kDoors, kDrawers, kHardware})
    {
        const std::unique_ptr<IStandardDataProvider> items = library(kind);
        while (items->getCount() > 0)
        {
            int key = -1;
            IEntity* item = items->getAt(0, key);
            ASSERT_TRUE(items->remove(key, item)) << items->getName(item).toStdString();
        }
    }
    IDatabase* db = currentDatabase();
    ASSERT_TRUE(db->open());
    for (const char* table : {"assembly", "door", "drawer", "hardware", "board", "edge", "edging", "joinery",
                              "contouring", "surface", "hole", "control_point"})
    {
        QSqlQuery query = db->newQuery();
        ASSERT_TRUE(query.exec(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table)) && query.next());
        EXPECT_EQ(query.value(0).toInt(), 0) << table;
    }
    CStatementCache::release(db);
    db->close();
}
} // namespace
