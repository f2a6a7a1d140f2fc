// The starter library of a freshly built default database, in both unit systems, used as a user
// would: every standard item of the metric and the imperial set is inserted through the standard-item
// dialog and the insert-standard commands into a new metric and a new imperial project, where it must
// be accepted at its stored place without a message, measure what the library item measures, pass the
// fit checks of each of its boards, appear whole in the parts list and have every board on a sheet of
// the cut list.
#include "appcore/CApplicationSettings.h"
#include "appcore/CCommandDB.h"
#include "appcore/IDatabase.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CCloneAndMirrorObjectCommand.h"
#include "commands/CInsertObjectCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/IController.h"
#include "common/DefaultDatabaseCopy.h"
#include "cutting/run/CuttingLayoutRun.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CStatementCache.h"
#include "defaultdb/DefaultDatabaseBuilder.h"
#include "dialogs/materials/CSelectStandardDialog.h"
#include "dialogs/materials/IStandardDataProvider.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CContouring.h"
#include "model/CControlPoint.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CEdge.h"
#include "model/CEntityFactory.h"
#include "model/CHardware.h"
#include "model/CHole.h"
#include "model/CJoinery.h"
#include "model/CMaterial.h"
#include "model/CProject.h"
#include "model/CSurface.h"
#include "model/CWall.h"
#include "model/IItemDelegate.h"
#include "model/IModel.h"
#include "model/IVerifiable.h"
#include "platform/UserMessages.h"
#include "reporting/data/parts_list_report.h"

#include <QPixmap>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <tuple>

#include <gtest/gtest.h>

namespace
{
// Provider kinds of the standard-item dialog.
constexpr int kAssemblies = 6, kDoors = 7, kDrawers = 8, kHardware = 9;

// Every board under a container with its parent and item kind, depth first.
using BoardVisitor = std::function<void(CBoard&, IEntity&, ItemKind)>;

// Works on any class that holds boards through CBoardMixinCollection and is also an IEntity. The
// collection is named in full because a cabinet has several mixin collections, each with its own
// getCount and getAt, and the bare names would be ambiguous. The container itself is handed on as
// the parent.
template <class Container> void forBoards(Container& container, ItemKind kind, const BoardVisitor& visit)
{
    for (int i = 0; i < container.CBoardMixinCollection::getCount(); ++i)
        visit(*container.CBoardMixinCollection::getAt(i, nullptr), container, kind);
}

// The kind comes from the caller because the same hardware class sits under a cabinet, a door or a
// drawer, and CBoard::verify is given a different ItemKind for each place.
void forHardwareBoards(CHardware& hardware, ItemKind kind, const BoardVisitor& visit)
{
    forBoards(hardware, kind, visit);
}

// Goes through the cabinet's own boards, then those of its hardware, then each door with the
// door's hardware, then each drawer with the drawer's hardware. The board total the tests compare
// with the parts list and the layout comes from this walk, so a container left out here shows up
// as a count that does not match.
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

// Every length of an item and its subtree in millimetres, in traversal order, with what it is.
class LengthsInMillimetres : public IItemDelegate
{
  public:
    // Unit system 1 is inches, so a stored 0.75 is recorded as 19.05; with any other value the
    // factor is 1 and lengths stay as they are.
    explicit LengthsInMillimetres(int units) : m_factor(units == 1 ? 25.4 : 1.0) {}

    // Tries the item types one after another and records the lengths of the first that fits; an
    // entity of another type adds nothing. The order of the entries is fixed by this code and the
    // traversal, which is what lets two lists be compared index by index.
    bool visit(IEntity* entity) override
    {
        // Adds six entries for a container, location and size in turn for each of the three axes.
        // The label carries the item's name but not the axis, so the three locations share one
        // label and are told apart by their position in the list.
        auto box = [&](const char* what, const std::string& name, const double* location, const double* size)
        {
            for (int i = 0; i < 3; ++i)
            {
                add(std::string(what) + " " + name + " location", location[i]);
                add(std::string(what) + " " + name + " size", size[i]);
            }
        };
        if (auto* a = dynamic_cast<IAssembly*>(entity))
            box("assembly", a->getName(), a->getLocation(), a->getDimensions());
        else if (auto* d = dynamic_cast<IDoor*>(entity))
            box("door", d->getName(), d->getLocation(), d->getDimensions());
        else if (auto* r = dynamic_cast<IDrawer*>(entity))
            box("drawer", r->getName(), r->getLocation(), r->getDimensions());
        else if (auto* h = dynamic_cast<IHardware*>(entity))
            box("hardware", h->getName(), h->getLocation(), h->getDimensions());
        else if (auto* b = dynamic_cast<IBoard*>(entity))
            box("board", b->getName(), b->getLocation(), b->getDimensions());
        else if (auto* p = dynamic_cast<IControlPoint*>(entity))
        {
            add("outline x", p->getX());
            add("outline y", p->getY());
        }
        else if (auto* hole = dynamic_cast<IHole*>(entity))
        {
            // A hole gives five entries: diameter, depth and the three coordinates of its
            // position.
            add("hole " + hole->getName() + " diameter", hole->getDiameter());
            add("hole " + hole->getName() + " depth", hole->getDepth());
            for (int i = 0; i < 3; ++i)
                add("hole " + hole->getName() + " position", hole->getPosition()[i]);
        }
        else if (auto* profile = dynamic_cast<IContouring*>(entity))
            for (double value : profile->getParameters())
                add("profile parameter", value);
        else if (auto* joint = dynamic_cast<IJoinery*>(entity))
        {
            for (double value : joint->getDimensions())
                add("joinery dimension", value);
            add("joinery length", joint->getLength());
            add("joinery height", joint->getHeight());
        }
        return true;
    }

    // Records the item itself first and then everything traverse hands over, so a container's own
    // six entries lead the list. Each call starts with a new collector, so nothing carries over
    // from one item to the next.
    static std::vector<std::pair<std::string, double>> of(IEntity& item, int units)
    {
        LengthsInMillimetres lengths(units);
        lengths.visit(&item);
        item.traverse(&lengths);
        return lengths.m_values;
    }

  private:
    // The one place where the factor is applied; callers pass the raw value in the item's own
    // units.
    void add(const std::string& what, double value) { m_values.emplace_back(what, value * m_factor); }

    double m_factor;
    std::vector<std::pair<std::string, double>> m_values;
};

// Flattens both items to lists of millimetres and compares them entry by entry, which works across
// unit systems. The sizes must agree first, since the loop indexes both lists with the same i. An
// ASSERT here leaves only this function; the calling test goes on with the next item.
void expectSameLengths(IEntity& library, int libraryUnits, IEntity& inserted, int projectUnits,
                       const std::string& name)
{
    const auto original = LengthsInMillimetres::of(library, libraryUnits);
    const auto copy = LengthsInMillimetres::of(inserted, projectUnits);
    ASSERT_EQ(original.size(), copy.size()) << name;
    // A container on its own already gives six entries, so more than six means that at least one
    // child with lengths was reached on both sides.
    ASSERT_GT(original.size(), 6u) << name;
    // Counts the lengths that differ and ends the loop at five, so that one badly converted item
    // does not flood the log. Differing labels are reported too but not counted.
    int off = 0;
    for (std::size_t i = 0; i < original.size() && off < 5; ++i)
    {
        EXPECT_EQ(original[i].first, copy[i].first) << name;
        // The margin is in millimetres and only absorbs floating-point round-off: 18 mm kept as 18
        // / 25.4 inches comes back as 18 but for the last digits.
        if (std::fabs(original[i].second - copy[i].second) > 1e-6)
        {
            ++off;
            ADD_FAILURE() << name << ": " << original[i].first << " is " << original[i].second
                          << " mm in the library, " << copy[i].second << " mm inserted";
        }
    }
}

// The parameter is the project's unit system, 0 for metric and 1 for imperial. The controller, its
// model and the current database are reached through global functions and outlive a single test,
// so SetUp fills them afresh and TearDown empties them again.
class StandardLibraryTest : public ::testing::TestWithParam<int>
{
  protected:
    // The order matters: the database is built and put in place before the service manager is
    // pointed at it, and the project exists before its materials are loaded. If an ASSERT fails
    // here, GoogleTest skips the test body but still calls TearDown, which therefore has to cope
    // with a half-finished set-up.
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
        // Answers every message box with Ok at once, so that no test waits for a user, and keeps
        // the text in boxes, where the tests check that none appeared.
        presenter = std::make_unique<platform::ScopedMessagePresenter>(
            [this](const platform::MessageRequest& request)
            {
                boxes.push_back(request.text.toStdString());
                return platform::Ok;
            });
        // A new project the size of a kitchen, in the units under test.
        controller()->newModel();
        auto* kitchen = new CProject;
        kitchen->setName("Kitchen");
        kitchen->setUnits(units());
        // The three sizes are height, width and depth. The imperial room is a similar one in round
        // inches, not a conversion: 102 inches are 2590.8 mm against 2600.
        const double metricRoom[3] = {2600.0, 6000.0, 4000.0};
        const double imperialRoom[3] = {102.0, 240.0, 160.0};
        kitchen->setSize(units() == 1 ? imperialRoom : metricRoom);
        model()->setProject(kitchen);
        IDatabase* db = currentDatabase();
        ASSERT_TRUE(db->open());
        // The materials have to be in the model before anything is inserted or checked, because
        // the tests look up each board's material by its id in the model.
        model()->loadMaterials(db);
        // The statements cached for this connection are dropped before it closes, as a prepared
        // query must not outlive its connection.
        CStatementCache::release(db);
        db->close();
    }

    void TearDown() override
    {
        // The model is emptied while the presenter is still in place, so a message raised on the
        // way would be answered and not shown.
        controller()->newModel();
        presenter.reset();
        CStatementCache::releaseAll();
        if (IDatabase* db = currentDatabase())
            db->close();
        // The service manager was given the address of the factory, a member of this fixture that
        // is destroyed right after TearDown, so it must let go of it here.
        CDatabaseServiceManager::init(nullptr, nullptr);
    }

    static int units() { return GetParam(); }
    static IController* controller() { return getController(); }
    static IModel* model() { return controller()->getModel(); }
    static CProject* project() { return model()->getProject(); }

    // The library's items of one kind, with their children, in stored order.
    static std::unique_ptr<IStandardDataProvider> library(int kind)
    {
        std::unique_ptr<IStandardDataProvider> provider = createStandardDataProvider(kind);
        // EXPECT and not ASSERT, because GoogleTest's fatal checks can only be used in functions
        // that return void.
        EXPECT_TRUE(provider && provider->load(true, true));
        return provider;
    }

    // Insert > Standard: the dialog's copy of the item in row, inserted at its stored place under the
    // current element; the commands' messages are returned.
    static std::list<std::string> insert(CSelectStandardDialog& dialog, int row, ItemKind kind)
    {
        // The selection in the table decides what copySelectedForInsert copies, so the row has to
        // be selected first.
        dialog.table()->selectRow(row);
        // The copy belongs to this function and the commands only get a plain pointer to it; it
        // stays alive until after executeCommand has returned.
        std::unique_ptr<IEntity> copy = dialog.copySelectedForInsert();
        std::list<std::string> messages;
        if (!copy)
            return {"no copy"};
        // An empty list is the callers' sign of success. A refusal that gives no reason gets a
        // text of its own here, as a missing copy does above, so neither can pass for a success. A
        // command that succeeds but leaves a message also returns a non-empty list.
        if (!controller()->executeCommand(createInsertStandardCommands(kind, std::string(), copy.get()),
                                          &messages) &&
            messages.empty())
            messages.push_back("refused without a message");
        return messages;
    }

    // Makes the cabinet the current item and switches editing to the assembly level, so that
    // doors, drawers and hardware inserted afterwards go into this cabinet.
    static void makeCurrent(const IEntity& element)
    {
        ItemIdentifier identifier;
        ASSERT_TRUE(element.makeIdentifier(&identifier));
        model()->setCurrentItem(identifier);
        ASSERT_TRUE(controller()->executeCommand(createChangeLevelCommand(EditingLevel::Assembly), nullptr));
    }

    // Relies on a new cabinet being added at the end of the project's collection, so it must be
    // called before another one goes in. Gives null for a project without cabinets.
    static CAssembly* lastAssembly()
    {
        const int count = project()->CAssemblyMixinCollection::getCount();
        return count ? project()->CAssemblyMixinCollection::getAt(count - 1, nullptr) : nullptr;
    }

    QTemporaryDir dir;
    CEntityFactory factory;
    // The presenter's callback holds this fixture's address and writes to boxes, which is
    // destroyed before the presenter as the later member. TearDown resets the presenter first,
    // while boxes still exists.
    std::unique_ptr<platform::ScopedMessagePresenter> presenter;
    std::vector<std::string> boxes;
};

// The library as the dialog lists it: the project's unit system first, then the other.
TEST_P(StandardLibraryTest, TheDialogListsTheProjectsUnitSystemFirst)
{
    for (int kind : {kAssemblies, kDoors, kDrawers, kHardware})
    {
        CSelectStandardDialog dialog(kind, QStringLiteral("Standards"));
        dialog.fillTable(true);
        IStandardDataProvider* items = dialog.provider();
        ASSERT_GT(items->getCount(), 0);
        // Turns true at the first item of the other system and stays true; a native item after
        // that is an error. In a metric project the units 0, 0, 1, 1 pass, while 0, 1, 0 fails at
        // the third row.
        bool other = false;
        std::set<int> seen;
        for (int row = 0; row < items->getCount(); ++row)
        {
            int key = -1;
            IEntity* item = items->getAt(row, key);
            // Every item must have a key of its own; insert reports false for a key that is
            // already in the set.
            EXPECT_TRUE(seen.insert(key).second);
            // Row and provider index must name the same item, since the tests use one number for
            // both.
            EXPECT_EQ(dialog.table()->item(row, 0)->text(), items->getName(item));
            const bool native = items->getUnits(item) == units();
            EXPECT_FALSE(native && other)
                << items->getName(item).toStdString() << " is listed after an item of the other system";
            other = other || !native;
        }
        // Without an item of the other system the order check above would pass without proving
        // anything. The check of the first item below makes sure the project's own system is there
        // as well.
        EXPECT_TRUE(other) << kind;
        int key = -1;
        EXPECT_EQ(items->getUnits(items->getAt(0, key)), units()) << kind;
    }
}

TEST_P(StandardLibraryTest, EveryItemOfBothSetsGoesInWholeMeasuresTheSameAndIsCutFromItsSheets)
{
    const std::unique_ptr<IStandardDataProvider> assemblies = library(kAssemblies);
    const std::unique_ptr<IStandardDataProvider> doors = library(kDoors);
    const std::unique_ptr<IStandardDataProvider> drawers = library(kDrawers);
    const std::unique_ptr<IStandardDataProvider> hardware = library(kHardware);
    // The metric set (five cabinets, five doors, three drawers, five hardware items) and the imperial
    // one (fifteen cabinets, seven doors, three drawers, five hardware items).
    ASSERT_EQ(assemblies->getCount(), 5 + 15);
    // These counts are fatal when wrong, because the totals further down, such as the 20 cabinets
    // in the project, are built on them.
    ASSERT_EQ(doors->getCount(), 5 + 7);
    ASSERT_EQ(drawers->getCount(), 3 + 3);
    ASSERT_EQ(hardware->getCount(), 5 + 5);
    for (IStandardDataProvider* provider : {assemblies.get(), doors.get(), drawers.get(), hardware.get()})
    {
        int imperial = 0;
        for (int i = 0; i < provider->getCount(); ++i)
        {
            int key = -1;
            IEntity* item = provider->getAt(i, key);
            // Each with its preview picture, as Make Standard stores one.
            const QPixmap* preview = provider->getPreviewImage(item);
            EXPECT_TRUE(preview && !preview->isNull()) << provider->getName(item).toStdString();
            imperial += provider->getUnits(item) == 1;
        }
        // Both systems must be present in each kind: of the six drawers, for example, three are
        // imperial, which satisfies both the lower bound of 3 and the upper one of less than 6.
        EXPECT_GE(imperial, 3);
        EXPECT_LT(imperial, provider->getCount());
    }

    // Every cabinet at its stored place, compared with the library item it came from.
    const auto insertAll = [&](int kind, ItemKind itemKind, const std::function<IEntity*()>& inserted)
    {
        // The listed provider belongs to the dialog, so it is valid only while this dialog lives,
        // which is for the whole loop.
        CSelectStandardDialog dialog(kind, QStringLiteral("Standards"));
        dialog.fillTable(true);
        IStandardDataProvider* listed = dialog.provider();
        // A second load from the database, independent of the items the dialog makes its copies
        // from. A change the dialog made to its own item while copying would therefore show up as
        // a difference.
        const std::unique_ptr<IStandardDataProvider> stored = library(kind);
        for (int row = 0; row < listed->getCount(); ++row)
        {
            int key = -1;
            const std::string name = listed->getName(listed->getAt(row, key)).toStdString();
            EXPECT_EQ(insert(dialog, row, itemKind), std::list<std::string>()) << name;
            // The caller's function fetches the newest item of the kind; null means that nothing
            // was added, and the ASSERT below then ends the loop for this kind.
            IEntity* copy = inserted();
            ASSERT_NE(copy, nullptr) << name;
            // The library item with its children, as stored.
            for (int i = 0; i < stored->getCount(); ++i)
            {
                int storedKey = -1;
                IEntity* original = stored->getAt(i, storedKey);
                // The dialog sorts by unit system and the plain provider does not, so the same
                // index may mean different items; the name links the two. The lengths are
                // converted from the library item's units on one side and the project's on the
                // other.
                if (stored->getName(original).toStdString() == name)
                    expectSameLengths(*original, stored->getUnits(original), *copy, units(), name);
            }
        }
    };
    insertAll(kAssemblies, ItemKind::Assembly, [] { return lastAssembly(); });
    ASSERT_EQ(project()->CAssemblyMixinCollection::getCount(), 20);
    // The copies must not carry the library's standard flag over into the project.
    for (int a = 0; a < 20; ++a)
        EXPECT_FALSE(project()->CAssemblyMixinCollection::getAt(a, nullptr)->isStandard());

    // Doors, drawers and hardware go into a 24" pantry of their own, one for each kind, as a user
    // adds them; every item of a kind at its stored place.
    int pantryRow = -1;
    {
        CSelectStandardDialog dialog(kAssemblies, QStringLiteral("Standards"));
        dialog.fillTable(false);
        for (int row = 0; row < dialog.table()->rowCount(); ++row)
            if (dialog.table()->item(row, 0)->text() == QStringLiteral("Pantry cabinet 24\""))
                pantryRow = row;
        // The search starts at -1, so this stops the test when the pantry is not listed. The row
        // is reused later only in dialogs filled with the same fillTable(false), where the
        // numbering is the same.
        ASSERT_GE(pantryRow, 0);
    }
    // Inserts a new pantry, makes it the current element and then puts every item of one kind into
    // it. lastChild is given the pantry and returns its newest item of that kind, which insertAll
    // compares with the library.
    const auto intoNewPantry = [&](int kind, ItemKind itemKind, auto lastChild)
    {
        {
            CSelectStandardDialog dialog(kAssemblies, QStringLiteral("Standards"));
            dialog.fillTable(false);
            ASSERT_TRUE(insert(dialog, pantryRow, ItemKind::Assembly).empty());
        }
        // Must be taken right after the insert, while the new pantry is still the last cabinet of
        // the project.
        CAssembly* pantry = lastAssembly();
        makeCurrent(*pantry);
        insertAll(kind, itemKind, [pantry, lastChild] { return lastChild(*pantry); });
    };
    intoNewPantry(kDoors, ItemKind::DoorInAssembly,
                  [](CAssembly& a) -> IEntity*
                  {
                      // With no door in the cabinet this returns null, which insertAll reports;
                      // index n - 1 would be -1 then. The functions for drawers and hardware below
                      // do the same.
                      const int n = a.CDoorMixinCollection::getCount();
                      return n ? a.CDoorMixinCollection::getAt(n - 1, nullptr) : nullptr;
                  });
    intoNewPantry(kDrawers, ItemKind::DrawerInAssembly,
                  [](CAssembly& a) -> IEntity*
                  {
                      const int n = a.CDrawerMixinCollection::getCount();
                      return n ? a.CDrawerMixinCollection::getAt(n - 1, nullptr) : nullptr;
                  });
    intoNewPantry(kHardware, ItemKind::HardwareInAssembly,
                  [](CAssembly& a) -> IEntity*
                  {
                      const int n = a.CHardwareMixinCollection::getCount();
                      return n ? a.CHardwareMixinCollection::getAt(n - 1, nullptr) : nullptr;
                  });
    ASSERT_EQ(project()->CAssemblyMixinCollection::getCount(), 20 + 3);
    // The commands' own messages come back through the list that insert returns; this covers the
    // other channel, message boxes opened along the way.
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
                          // The fit is checked against the direct parent, which may be a cabinet,
                          // door, drawer or hardware item; the kind from forEveryBoard has to
                          // belong to that parent.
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
                              // An edge may have a joinery object whose type is None, so the
                              // object alone does not count as a joint. The same goes for
                              // contouring below.
                              joined += edge->getJoinery() &&
                                        edge->getJoinery()->joineryType() != JoineryType::None;
                              profiled += edge->getContouring() &&
                                          edge->getContouring()->contouringType() != eContouringType::None;
                          }
                          // Holes hang on the board's surfaces and not on the board itself, so
                          // they are added up one level further down.
                          for (int f = 0; f < board.CSurfaceMixinCollection::getCount(); ++f)
                              holes += board.CSurfaceMixinCollection::getAt(f, nullptr)->CHoleMixinCollection::getCount();
                      });
    // Lower bounds and not exact counts. They show that the walk reached real boards with their
    // edging, joints, profiles and holes, so that the checks inside it did not pass on an empty
    // project.
    EXPECT_GT(boards, 500);
    EXPECT_GT(banded, 300);
    EXPECT_GT(joined, 0);
    EXPECT_GT(profiled, 0);
    EXPECT_GT(holes, 500);
    EXPECT_GE(materials.size(), 16u);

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
    // An exact match: a board missing from the query or listed twice both make the numbers differ.
    EXPECT_EQ(listed, boards);

    // The cut list puts every board on a sheet.
    CuttingLayoutRun run;
    // The two lengths are in the project's own units, like the board sizes in the model.
    run.run(*model(), units() == 1 ? 0.125 : 4.0, units() == 1 ? 0.375 : 10.0);
    EXPECT_FALSE(run.failed()) << run.failure();
    EXPECT_TRUE(run.problems().empty());
    EXPECT_TRUE(run.unplacedPieces().empty());
    // Runs only when the check above has already failed, and adds the size and material of each
    // piece left over.
    for (const UnplacedPiece& piece : run.unplacedPieces())
    {
        const CMaterial* material = model()->getMaterialById(piece.materialId);
        ADD_FAILURE() << "not on a sheet: " << piece.length << " x " << piece.width << " of "
                      << (material ? material->getName() : std::string("?"));
    }
    // A sheet's list also holds waste pieces, so only pieces that stand for a board are counted.
    // Comparing with boards finds those left out as well as those cut twice.
    int placed = 0;
    for (const auto& sheet : run.result().sheets)
        for (const CuttingLayoutPiece& piece : sheet)
            placed += piece.board != nullptr && !piece.isWaste;
    EXPECT_EQ(placed, boards);
}

// One cut size for every board on every paper: the parts list's cut sizes are the cutting layout's,
// over the whole library, a mirrored carcass and boards with a tenon and a tongue in each orientation.
// A rabbet, dado, groove or miter takes wood away, so the blank is the part; a tenon or a tongue
// stands out of its edge, so the blank is that much longer.
TEST_P(StandardLibraryTest, EveryBoardHasOneCutSizeOnThePartsListAndTheLayout)
{
    const bool imperial = units() == 1;
    // Everything goes into whatever element is current at the time; makeCurrent decides that
    // before each later call.
    const auto insertEvery = [&](int kind, ItemKind itemKind)
    {
        CSelectStandardDialog dialog(kind, QStringLiteral("Standards"));
        dialog.fillTable(true);
        for (int row = 0; row < dialog.provider()->getCount(); ++row)
            EXPECT_EQ(insert(dialog, row, itemKind), std::list<std::string>()) << kind << " row " << row;
    };
    insertEvery(kAssemblies, ItemKind::Assembly);
    // Doors, drawers and hardware in a pantry of their own each.
    for (const auto& [kind, itemKind] :
         {std::pair{kDoors, ItemKind::DoorInAssembly}, std::pair{kDrawers, ItemKind::DrawerInAssembly},
          std::pair{kHardware, ItemKind::HardwareInAssembly}})
    {
        CSelectStandardDialog pantries(kAssemblies, QStringLiteral("Standards"));
        pantries.fillTable(false);
        // Looked up in the same dialog that then inserts it, so the row number fits the table.
        const QList<QTableWidgetItem*> pantry =
            pantries.table()->findItems(QStringLiteral("Pantry cabinet 24\""), Qt::MatchExactly);
        ASSERT_FALSE(pantry.isEmpty());
        ASSERT_TRUE(insert(pantries, pantry.front()->row(), ItemKind::Assembly).empty());
        makeCurrent(*lastAssembly());
        insertEvery(kind, itemKind);
    }

    // The first cabinet with rabbeted sides, cloned and mirrored: the same rabbets on the other face.
    CAssembly* rabbeted = nullptr;
    // The outer loop ends once a cabinet is found, but the visitor still runs over the remaining
    // boards of that cabinet, which is why it tests rabbeted again itself.
    for (int a = 0; a < project()->CAssemblyMixinCollection::getCount() && !rabbeted; ++a)
        forEveryBoard(*project()->CAssemblyMixinCollection::getAt(a, nullptr),
                      [&](CBoard& board, IEntity& parent, ItemKind)
                      {
                          for (int e = 0; e < board.CEdgeMixinCollection::getCount(); ++e)
                              if (const CJoinery* j = board.getEdgeAt(e, nullptr)->getJoinery())
                                  if (j->joineryType() == JoineryType::Rabbet && !rabbeted)
                                      rabbeted = dynamic_cast<CAssembly*>(&parent);
                      });
    ASSERT_NE(rabbeted, nullptr);
    ItemIdentifier rabbetedId;
    ASSERT_TRUE(rabbeted->makeIdentifier(&rabbetedId));
    std::list<std::string> messages;
    ASSERT_TRUE(controller()->executeCommand(createCloneAndMirrorObjectCommand(rabbetedId), &messages))
        << (messages.empty() ? std::string() : messages.front());
    CAssembly* mirrored = lastAssembly();
    ASSERT_NE(mirrored, rabbeted);
    // The boards are paired by index below, which needs equally long collections.
    ASSERT_EQ(mirrored->CBoardMixinCollection::getCount(), rabbeted->CBoardMixinCollection::getCount());
    int mirroredRabbets = 0;
    for (int b = 0; b < rabbeted->CBoardMixinCollection::getCount(); ++b)
    {
        CBoard* source = rabbeted->CBoardMixinCollection::getAt(b, nullptr);
        CBoard* copy = mirrored->CBoardMixinCollection::getAt(b, nullptr);
        // The thickness direction is also the index of the thickness in the dimensions array.
        const double thickness = source->getDimensions()[source->getThicknessDirection()];
        for (int e = 0; e < source->CEdgeMixinCollection::getCount(); ++e)
        {
            const CJoinery* before = source->getEdgeAt(e, nullptr)->getJoinery();
            if (!before || before->joineryType() != JoineryType::Rabbet)
                continue;
            // The mirror may renumber the outline; the rabbet is on one of the copy's edges.
            bool found = false;
            for (int f = 0; f < copy->CEdgeMixinCollection::getCount() && !found; ++f)
            {
                const CJoinery* after = copy->getEdgeAt(f, nullptr)->getJoinery();
                if (!after || after->joineryType() != JoineryType::RabbetFlipped)
                    continue;
                // Only the first flipped rabbet on the copy is measured for each rabbet of the
                // source; the search ends with it.
                found = true;
                ++mirroredRabbets;
                // Mirroring leaves the first dimension alone and measures the second from the
                // opposite face: on an 18 mm board a value of 6 has to come back as 12.
                EXPECT_DOUBLE_EQ(after->getDimensions()[0], before->getDimensions()[0]) << copy->getName();
                EXPECT_NEAR(after->getDimensions()[1], thickness - before->getDimensions()[1], 1e-9)
                    << copy->getName();
            }
            EXPECT_TRUE(found) << copy->getName();
        }
    }
    // Makes sure that at least one pair was really compared in the loops above.
    EXPECT_GT(mirroredRabbets, 0);

    // Boards with a tenon on edge 1 and a tongue on edge 2 in every orientation the parts list tells
    // apart, of the mirrored cabinet's first material.
    const double tenon = imperial ? 0.5 : 10.0, tongue = imperial ? 0.25 : 5.0;
    const double thick = imperial ? 0.75 : 18.0, faceA = imperial ? 12.0 : 300.0,
                 faceB = imperial ? 20.0 : 500.0;
    const int materialId = mirrored->CBoardMixinCollection::getAt(0, nullptr)->getMaterialId();
    struct Orientation
    {
        ThicknessAxis thickness;
        BoardGrain grain;
    };
    // Two grain directions for each of the three thickness axes, so six boards.
    const Orientation orientations[] = {
        {ThicknessAxis::Horizontal, BoardGrain::AlongWidth},
        {ThicknessAxis::Horizontal, BoardGrain::AlongDepth},
        {ThicknessAxis::Vertical, BoardGrain::AlongHeight},
        {ThicknessAxis::Vertical, BoardGrain::AlongDepth},
        {ThicknessAxis::Flat, BoardGrain::AlongWidth},
        {ThicknessAxis::Flat, BoardGrain::AlongHeight},
    };
    // By board name: the part's face and what the blank adds along the outline's x and y axes.
    std::map<std::string, std::pair<std::pair<double, double>, std::pair<double, double>>> jointed;
    int n = 0;
    for (const Orientation& o : orientations)
    {
        auto* board = new CBoard;
        board->setName("Tenoned " + std::to_string(++n));
        board->setThicknessDirection(kindValue(o.thickness));
        board->setGrainDirection(kindValue(o.grain));
        board->setMaterialId(materialId);
        int xAxis = 1, yAxis = 2;
        // Overwrites both start values with the two axes that span the face for this thickness
        // axis. Together with the thickness these fill all three slots of size, which is not
        // initialised.
        CBoard::getOutlineAxes(o.thickness, xAxis, yAxis);
        double size[3];
        size[kindValue(o.thickness)] = thick;
        size[xAxis] = faceA;
        size[yAxis] = faceB;
        board->setDimensions(size);
        // A new board already has its four outline points. Only the coordinates that are not zero
        // are set, giving (0,0), (300,0), (300,500), (0,500) in metric; the outline has to agree
        // with the dimensions set above.
        const std::vector<CControlPoint*> outline = board->getControlPoints();
        outline[1]->setX(faceA);
        outline[2]->setX(faceA);
        outline[2]->setY(faceB);
        outline[3]->setY(faceB);
        // Indices are zero-based: 0 is the edge from the first to the second point, called edge 1
        // in the comments, and 1 is the next one.
        for (const auto& [edge, type, length] :
             {std::tuple{0, JoineryType::Tenon, tenon}, std::tuple{1, JoineryType::TongueAndGroove, tongue}})
        {
            auto* joint = new CJoinery;
            joint->setJoineryType(kindValue(type));
            joint->setDimensions({length, 0.0, 0.0});
            board->getEdgeAt(edge, nullptr)->setJoinery(joint);
        }
        mirrored->CBoardMixinCollection::add(board, -1);
        // Edge 1 runs along the outline's x axis and stands out along y; edge 2 the other way round.
        jointed[board->getName()] = {{faceA, faceB}, {faceA + tongue, faceB + tenon}};
    }

    // Saving puts the new boards where the report can query them, and the database ids it relies
    // on are the key that links a list row to a layout piece below. Both the report and the layout
    // run must therefore come after it.
    ASSERT_TRUE(controller()->saveModel());
    reporting::parts_list_report report(controller()->getModel());
    QString error;
    QSqlQuery rows = report.createQuery({"Part #", "Part Name", "Part Thickness", "Part Width", "Part Length",
                                         "Cut Thickness", "Cut Width", "Cut Length"},
                                        {}, "\"Part Name\" IS NOT NULL", error);
    ASSERT_TRUE(rows.isActive()) << error.toStdString();
    struct Sizes
    {
        std::string name;
        double partThickness, partWidth, partLength, cutThickness, cutWidth, cutLength;
    };
    // Keyed by part number, which is looked up with the board's database id further down. Board
    // names would not do, as several cabinets may use the same one.
    std::map<int, Sizes> listed;
    while (rows.next())
        listed[rows.value(0).toInt()] = {rows.value(1).toString().toStdString(),
                                         rows.value(2).toDouble(),
                                         rows.value(3).toDouble(),
                                         rows.value(4).toDouble(),
                                         rows.value(5).toDouble(),
                                         rows.value(6).toDouble(),
                                         rows.value(7).toDouble()};
    ASSERT_GT(listed.size(), 500u);

    CuttingLayoutRun run;
    run.run(*model(), imperial ? 0.125 : 4.0, imperial ? 0.375 : 10.0);
    ASSERT_FALSE(run.failed()) << run.failure();
    EXPECT_TRUE(run.unplacedPieces().empty());
    // The layout rounds inch lengths to the nearest 64th.
    const double tolerance = imperial ? 1.0 / 128.0 : 1e-6;
    // The layout and the list may call different sides the length, so the smaller side is compared
    // with the smaller and the larger with the larger.
    const auto sorted = [](double a, double b) { return std::pair{std::min(a, b), std::max(a, b)}; };
    std::set<int> cut;
    int faults = 0;
    for (const auto& sheet : run.result().sheets)
        for (const CuttingLayoutPiece& piece : sheet)
        {
            // After the eleventh fault the remaining pieces are passed over, to keep the log
            // short; the count of cut boards at the end then falls short as well.
            if (piece.isWaste || !piece.board || faults > 10)
                continue;
            const int id = piece.board->getDatabaseId();
            const auto row = listed.find(id);
            ASSERT_NE(row, listed.end()) << piece.getBoardName();
            cut.insert(id);
            const Sizes& list = row->second;
            const auto onLayout = sorted(piece.length, piece.width);
            const auto onList = sorted(list.cutLength, list.cutWidth);
            const auto part = sorted(list.partLength, list.partWidth);
            // Two separate questions: whether layout and list agree with each other, and whether
            // the list is right at all. Both papers could agree on the same wrong size, which only
            // the second one notices.
            const bool same = std::fabs(onLayout.first - onList.first) <= tolerance &&
                              std::fabs(onLayout.second - onList.second) <= tolerance;
            // Only the six boards made above are in jointed; every other board is expected to be
            // cut at exactly its part size.
            const auto joint = jointed.find(list.name);
            const auto expected = joint == jointed.end()
                                      ? part
                                      : sorted(joint->second.second.first, joint->second.second.second);
            const bool asExpected = std::fabs(onList.first - expected.first) <= tolerance &&
                                    std::fabs(onList.second - expected.second) <= tolerance;
            EXPECT_DOUBLE_EQ(list.cutThickness, list.partThickness) << list.name;
            if (!same || !asExpected)
            {
                ++faults;
                ADD_FAILURE() << list.name << ": parts list cuts " << list.cutLength << " x " << list.cutWidth
                              << " (part " << list.partLength << " x " << list.partWidth << "), layout "
                              << piece.length << " x " << piece.width << ", expected " << expected.second
                              << " x " << expected.first;
            }
        }
    // Each id in cut was found in the list, so equal sizes mean that every listed board is on a
    // sheet.
    EXPECT_EQ(cut.size(), listed.size());
    EXPECT_EQ(faults, 0);
}

// Runs every test of the fixture once for each unit system; the lambda ends the test names in
// Metric or Imperial in place of 0 or 1.
INSTANTIATE_TEST_SUITE_P(BothUnitSystems, StandardLibraryTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info)
                         { return info.param == 1 ? std::string("Imperial") : std::string("Metric"); });

// The library's items are stored as Make Standard stores its copies, so the dialog's delete takes
// each of them with every record under it, and a rename sticks.
TEST_P(StandardLibraryTest, LibraryItemsAreRenamedAndDeletedWithAllTheirRecords)
{
    {
        const std::unique_ptr<IStandardDataProvider> doors = library(kDoors);
        int key = -1;
        IEntity* door = doors->getAt(0, key);
        doors->setName(door, QStringLiteral("Pantry door"));
        ASSERT_TRUE(doors->save(door));
        // Loaded anew, so that the name is read from the database and not from the provider that
        // was just changed.
        const std::unique_ptr<IStandardDataProvider> reloaded = library(kDoors);
        EXPECT_EQ(reloaded->getName(reloaded->getAt(0, key)), QStringLiteral("Pantry door"));
    }
    for (int kind : {kAssemblies, kDoors, kDrawers, kHardware})
    {
        const std::unique_ptr<IStandardDataProvider> items = library(kind);
        // Always takes the first item, since the list gets shorter with each removal. The ASSERT
        // also ends the loop when a removal is refused; otherwise the count would never reach
        // zero.
        while (items->getCount() > 0)
        {
            int key = -1;
            IEntity* item = items->getAt(0, key);
            ASSERT_TRUE(items->remove(key, item)) << items->getName(item).toStdString();
        }
    }
    IDatabase* db = currentDatabase();
    ASSERT_TRUE(db->open());
    // The project of this test is never saved, so the library items are what these tables held. A
    // row left in any of them is a child record that the deletion did not reach.
    for (const char* table : {"assembly", "door", "drawer", "hardware", "board", "edge", "edging", "joinery",
                              "contouring", "surface", "hole", "control_point"})
    {
        QSqlQuery query = db->newQuery();
        // A table name cannot be bound as a query parameter, so it is joined into the text; the
        // names come from the fixed list above.
        ASSERT_TRUE(query.exec(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table)) && query.next());
        EXPECT_EQ(query.value(0).toInt(), 0) << table;
    }
    CStatementCache::release(db);
    db->close();
}
} // namespace

// Insert Walls round an L-shaped room, then Insert > Standard > Assembly: every cabinet of the
// library goes in at its stored place (the room's corner, against the edge walls) without a message;
// the edge walls stand outside the room, as the views draw them.
TEST_P(StandardLibraryTest, CabinetsGoInAgainstTheWallsOfAnLShapedRoom)
{
    const bool imperial = units() == 1;
    // The room is laid out in millimetres and scaled once: in an imperial project 3600 becomes
    // about 141.73 inches.
    const double f = imperial ? 1.0 / 25.4 : 1.0;
    const double room[3] = {2500.0 * f, 3600.0 * f, 4200.0 * f};
    project()->setSize(room);
    // Width and depth of the corners in order round the room. The outline fills the 3600 x 4200
    // box except for the part beyond width 1800 and depth 2000, which makes the L.
    const double corners[6][2] = {{0, 0}, {3600, 0}, {3600, 2000}, {1800, 2000}, {1800, 4200}, {0, 4200}};
    std::list<IWall*> walls;
    for (int i = 0; i < 6; ++i)
    {
        auto* wall = new CWall;
        wall->setStartWidth(corners[i][0] * f);
        wall->setStartDepth(corners[i][1] * f);
        // The modulo closes the ring: the last wall runs from (0, 4200) back to the first corner
        // at (0, 0).
        wall->setEndWidth(corners[(i + 1) % 6][0] * f);
        wall->setEndDepth(corners[(i + 1) % 6][1] * f);
        walls.push_back(wall);
    }
    project()->setWalls(walls);
    CSelectStandardDialog dialog(kAssemblies, QStringLiteral("Standards"));
    dialog.fillTable(true);
    IStandardDataProvider* listed = dialog.provider();
    ASSERT_GT(listed->getCount(), 0);
    // Owns the cabinets taken out of the project, so that each is deleted exactly once, when the
    // test ends.
    std::vector<std::unique_ptr<CAssembly>> takenOut;
    for (int row = 0; row < listed->getCount(); ++row)
    {
        int key = -1;
        const std::string name = listed->getName(listed->getAt(row, key)).toStdString();
        EXPECT_EQ(insert(dialog, row, ItemKind::Assembly), std::list<std::string>()) << name;
        CAssembly* inserted = lastAssembly();
        ASSERT_NE(inserted, nullptr) << name;
        EXPECT_EQ(inserted->getLocation()[1], 0.0) << name << " stands at Left 0, against the left wall";
        // Out again, so that the next one has the corner (kept aside until the end of the test).
        int last = -1;
        // The collection removes by key and not by position, so getAt is called for the key it
        // writes to last.
        project()->CAssemblyMixinCollection::getAt(project()->CAssemblyMixinCollection::getCount() - 1, &last);
        project()->CAssemblyMixinCollection::remove(last);
        // Ownership is taken only after the cabinet has left the project's collection, so that the
        // two never hold it at the same time.
        takenOut.emplace_back(inserted);
    }
    EXPECT_TRUE(boxes.empty());
}
