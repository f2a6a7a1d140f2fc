// Dimension lines name the elements they measure by collection keys, which have gaps after deletes
// while a load numbers every collection afresh: a saved and reopened drawing must still measure the
// same corners of the same elements, and what a fresh load reads must be what an earlier build reads.
#include "BoardFixtures.h"
#include "TestDatabase.h"

#include "appcore/TimeManager.h"
#include "dataaccess/AttributeIdentifier.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CCustomerInfo.h"
#include "model/CDimensionDrawing.h"
#include "model/CDimensionLine.h"
#include "model/CDoor.h"
#include "model/CEdge.h"
#include "model/CHardware.h"
#include "model/CHole.h"
#include "model/CModel.h"
#include "model/CProject.h"
#include "model/IItemDelegate.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace
{
// What one end of a line measures: the element (its database id, type and name) and the corner.
using End = std::tuple<int, int, std::string, int>;
// Per stored line (by database id): its two ends and its offset.
using Measures = std::map<int, std::tuple<End, End, double>>;

class LineCollector : public IItemDelegate
{
  public:
    bool visit(IEntity* entity) override
    {
        if (auto* line = dynamic_cast<CDimensionLine*>(entity))
            lines.push_back(line);
        return true;
    }
    std::vector<CDimensionLine*> lines;
};

std::string nameOf(const IEntity* entity)
{
    if (const auto* board = dynamic_cast<const CBoard*>(entity))
        return board->getName();
    if (const auto* assembly = dynamic_cast<const CAssembly*>(entity))
        return assembly->getName();
    if (const auto* door = dynamic_cast<const CDoor*>(entity))
        return door->getName();
    if (const auto* hole = dynamic_cast<const CHole*>(entity))
        return "hole " + hole->getName();
    return std::string();
}

End endOf(const CModel& model, const ItemIdentifier& identifier, int point)
{
    const IEntity* entity = model.getEntityFromId(&identifier);
    if (!entity)
        return End{0, -1, "nothing", point};
    return End{entity->getDatabaseId(), static_cast<int>(entity->getEntityType()), nameOf(entity), point};
}

Measures measures(CModel& model)
{
    LineCollector collector;
    model.getProject()->traverse(&collector);
    Measures result;
    for (CDimensionLine* line : collector.lines)
    {
        int firstPoint = 0;
        int secondPoint = 0;
        const auto first = line->getFirstReference(firstPoint);
        const auto second = line->getSecondReference(secondPoint);
        result[line->getDatabaseId()] = {endOf(model, *first, firstPoint), endOf(model, *second, secondPoint),
                                         line->getOffset()};
    }
    return result;
}

// The key paths of every line's two references, in walk order.
std::vector<std::vector<int>> referencePaths(CModel& model)
{
    LineCollector collector;
    model.getProject()->traverse(&collector);
    std::vector<std::vector<int>> paths;
    for (const CDimensionLine* line : collector.lines)
    {
        paths.push_back(line->getFirstPath());
        paths.push_back(line->getSecondPath());
    }
    return paths;
}

CBoard* plainBoard(const std::string& name)
{
    auto* board = new CBoard;
    board->setName(name);
    return board;
}

CAssembly* cabinet(int number)
{
    auto* assembly = new CAssembly;
    assembly->setName("Cabinet " + std::to_string(number));
    for (const char* part : {"Left side", "Right side", "Bottom", "Top", "Back"})
        assembly->addChild(plainBoard(std::string(part) + " " + std::to_string(number)), -1);
    return assembly;
}

ItemIdentifier boardId(CAssembly* assembly, int boardKey)
{
    return ItemIdentifier::makeTwoLevels(assembly->getCollectionKey(), boardKey, ItemKind::BoardInAssembly);
}

void addLine(CDimensionDrawing* drawing, const ItemIdentifier& first, int firstPoint,
             const ItemIdentifier& second, int secondPoint, double offset)
{
    auto* line = new CDimensionLine;
    line->setFirstReference(first, firstPoint);
    line->setSecondReference(second, secondPoint);
    line->setOffset(offset);
    drawing->CDimensionLineMixinCollection::add(line);
}

CDimensionDrawing* drawingOn(CProject* project, const std::string& name)
{
    auto* drawing = new CDimensionDrawing;
    drawing->setName(name);
    drawing->setViewNumber(1);
    project->CDimensionDrawingMixinCollection::add(drawing);
    return drawing;
}

// Removes a child as the delete commands do: a stored one waits for the save, an unstored one is gone.
template <class Mixin> void removeChild(Mixin& parent, int key)
{
    auto* child = parent.getById(key);
    ASSERT_NE(child, nullptr) << "key " << key;
    const bool stored = child->getDatabaseId() > 0;
    parent.remove(key);
    if (!stored)
        delete child;
}

class StoredReferencesTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.isReady());
        model = std::make_unique<CModel>(&db);
        project = new CProject;
        project->setName("Kitchen");
        model->setProject(project);
        auto* customer = new CCustomerInfo;
        customer->setName("Ada");
        model->setCustomerInfo(customer);
    }

    bool save(CModel& which)
    {
        getTimeManager().stop();
        return which.save();
    }

    std::unique_ptr<CModel> reopened()
    {
        auto fresh = std::make_unique<CModel>(&db);
        EXPECT_TRUE(fresh->load(0, project->getDatabaseId()));
        getTimeManager().stop();
        return fresh;
    }

    // Every line resolves to an element, and after a save and a fresh load every line measures the
    // same corners of the same elements; the in-memory lines keep their keys through the save.
    void expectSameAfterReopen(const std::string& caseName)
    {
        SCOPED_TRACE(caseName);
        ASSERT_TRUE(save(*model));
        const Measures saved = measures(*model);
        ASSERT_FALSE(saved.empty());
        for (const auto& [id, ends] : saved)
        {
            EXPECT_GT(id, 0);
            EXPECT_NE(std::get<2>(std::get<0>(ends)), "nothing") << "line " << id;
            EXPECT_NE(std::get<2>(std::get<1>(ends)), "nothing") << "line " << id;
        }
        auto fresh = reopened();
        ASSERT_TRUE(fresh->getProject());
        EXPECT_EQ(measures(*fresh), saved);

        // Saved again from the reopened model (dense keys) and read once more: still the same.
        ASSERT_TRUE(save(*fresh));
        auto again = reopened();
        EXPECT_EQ(measures(*again), saved);
    }

    TestDatabase db;
    std::unique_ptr<CModel> model;
    CProject* project = nullptr;
};

struct GapCase
{
    const char* name;
    // Builds the project (keys with gaps), its drawings and lines.
    std::function<void(CModel&, CProject*, std::function<bool()>)> build;
};

// Two cabinets, the first deleted (stored or not), a drawing on the second.
void firstOfTwoDeleted(CModel&, CProject* project, std::function<bool()> save, bool storedFirst)
{
    project->CAssemblyMixinCollection::add(cabinet(1));
    CAssembly* second = cabinet(2);
    project->CAssemblyMixinCollection::add(second);
    if (storedFirst)
    {
        ASSERT_TRUE(save());
    }
    removeChild(static_cast<CAssemblyMixinCollection&>(*project), 0);
    CDimensionDrawing* drawing = drawingOn(project, "Front");
    addLine(drawing, boardId(second, 0), 0, boardId(second, 1), 1, 20.0);
    addLine(drawing, ItemIdentifier::makeOneLevel(second->getCollectionKey(), ItemKind::Assembly), 2,
            ItemIdentifier::makeOneLevel(second->getCollectionKey(), ItemKind::Assembly), 3, 40.0);
}

// The 14-cabinet kitchen: cabinets deleted and added, boards deleted, a plan and an elevation with
// lines across cabinets.
void kitchen(CModel&, CProject* project, std::function<bool()> save)
{
    std::vector<CAssembly*> cabinets;
    for (int i = 0; i < 14; ++i)
    {
        cabinets.push_back(cabinet(i));
        project->CAssemblyMixinCollection::add(cabinets.back());
    }
    ASSERT_TRUE(save());
    // Three cabinets deleted, one replaced by a new one at the end, a shelf board added and the
    // first two boards of two cabinets deleted.
    for (int key : {2, 5, 9})
        removeChild(static_cast<CAssemblyMixinCollection&>(*project), key);
    cabinets.push_back(cabinet(14));
    project->CAssemblyMixinCollection::add(cabinets.back());
    removeChild(static_cast<CBoardMixinCollection&>(*cabinets[7]), 0);
    removeChild(static_cast<CBoardMixinCollection&>(*cabinets[7]), 1);
    removeChild(static_cast<CBoardMixinCollection&>(*cabinets[12]), 3);
    cabinets[12]->addChild(plainBoard("Shelf 12"), -1);
    ASSERT_TRUE(save());
    removeChild(static_cast<CAssemblyMixinCollection&>(*project), 0);

    CDimensionDrawing* plan = drawingOn(project, "Grundriss");
    CDimensionDrawing* elevation = drawingOn(project, "Ansicht");
    int n = 0;
    for (const auto& entry : project->CAssemblyMixinCollection::getCollection().items())
    {
        auto* assembly = static_cast<CAssembly*>(entry.second);
        const int key = entry.first;
        const int firstBoard = assembly->CBoardMixinCollection::getAt(0, nullptr)->getCollectionKey();
        int lastBoard = -1;
        assembly->CBoardMixinCollection::getAt(assembly->CBoardMixinCollection::getCount() - 1, &lastBoard);
        addLine(plan, boardId(assembly, firstBoard), 0, boardId(assembly, lastBoard), 2, 10.0 + n);
        addLine(elevation, ItemIdentifier::makeOneLevel(key, ItemKind::Assembly), 1,
                ItemIdentifier::makeOneLevel(key, ItemKind::Assembly), 4, 100.0 + n);
        ++n;
    }
    // A line from the first to the last cabinet, across every gap.
    addLine(elevation, boardId(cabinets[1], 0), 0, boardId(cabinets[14], 4), 3, 2100.0);
}

// Holes and faces: a door board and a board in a door's hardware, holes deleted before the measured
// one, lines on the face and on the hole; the drawing owned by the assembly.
void facesAndHoles(CModel&, CProject* project, std::function<bool()> save)
{
    project->CAssemblyMixinCollection::add(cabinet(0));
    auto* assembly = cabinet(1);
    project->CAssemblyMixinCollection::add(assembly);
    auto* door = new CDoor;
    door->setName("Door");
    assembly->addChild(door, -1);
    door->addChild(plainBoard("Door frame"), -1);
    CBoard* panel = boardfixtures::makeFurnishedBoard();
    panel->setName("Door panel");
    panel->setStandard(false);
    door->addChild(panel, -1);
    auto* hinge = new CHardware;
    hinge->setName("Hinge");
    door->addChild(hinge, -1);
    hinge->CBoardMixinCollection::add(plainBoard("Hinge cup"));
    hinge->CBoardMixinCollection::add(plainBoard("Hinge arm"));
    CEdge* edge = panel->getEdgeInOrder(0);
    edge->add(boardfixtures::makeHole(true, 120.0, false), -1);
    edge->add(boardfixtures::makeHole(false, 200.0, false), -1);
    ASSERT_TRUE(save());
    removeChild(static_cast<CAssemblyMixinCollection&>(*project), 0);
    removeChild(static_cast<CDoorMixinCollection&>(*assembly), 0);
    // Re-added: the door keeps no key, the container gives it the next free one.
    door = new CDoor;
    door->setName("Door");
    assembly->addChild(door, -1);
    door->addChild(plainBoard("Door frame"), -1);
    panel = boardfixtures::makeFurnishedBoard();
    panel->setName("Door panel");
    panel->setStandard(false);
    // A library board among the door's: a load reads it apart, so it takes no key.
    CBoard* filler = boardfixtures::makeFurnishedBoard();
    filler->setName("Door filler");
    door->addChild(filler, -1);
    door->addChild(panel, -1);
    removeChild(static_cast<CBoardMixinCollection&>(*door), 0);
    hinge = new CHardware;
    hinge->setName("Hinge");
    door->addChild(hinge, -1);
    hinge->CBoardMixinCollection::add(plainBoard("Hinge cup"));
    hinge->CBoardMixinCollection::add(plainBoard("Hinge arm"));
    removeChild(static_cast<CBoardMixinCollection&>(*hinge), 0);
    edge = panel->getEdgeInOrder(0);
    const int firstHole = edge->getCollection().getAt(0, nullptr)->getCollectionKey();
    edge->add(boardfixtures::makeHole(true, 120.0, false), -1);
    edge->add(boardfixtures::makeHole(false, 200.0, false), -1);
    removeChild(*static_cast<CHoleMixinCollection*>(edge), firstHole);

    const int a = assembly->getCollectionKey();
    const int d = door->getCollectionKey();
    const int p = panel->getCollectionKey();
    FaceIdentifier face;
    face.path = {a, d, p, edge->getCollectionKey()};
    face.itemLevelCount = 3;
    face.itemKind = ItemKind::BoardInDoor;
    face.faceKind = ItemKind::Edge;
    face.faceLevelCount = 1;
    AttributeIdentifier hole;
    static_cast<FaceIdentifier&>(hole) = face;
    int lastHole = -1;
    edge->getCollection().getAt(edge->getCollection().getCount() - 1, &lastHole);
    hole.path.push_back(lastHole);
    hole.attributeKind = ItemKind::HoleInEdge;
    hole.attributeLevelCount = 1;
    ItemIdentifier hingeArm;
    hingeArm.path = {a, d, hinge->getCollectionKey(), 1};
    hingeArm.itemLevelCount = 4;
    hingeArm.itemKind = ItemKind::BoardInHardwareInDoor;

    auto* drawing = new CDimensionDrawing;
    drawing->setName("Door detail");
    assembly->CDimensionDrawingMixinCollection::add(drawing);
    addLine(drawing, face, 1, hole, 2, -4.0);
    addLine(drawing, hingeArm, 0, ItemIdentifier::makeTwoLevels(a, d, ItemKind::DoorInAssembly), 5, 8.0);
}
} // namespace

TEST_F(StoredReferencesTest, ReopenedDrawingsMeasureTheSameElementsWhateverTheGaps)
{
    const std::vector<GapCase> cases = {
        {"first of two cabinets deleted before it was stored",
         [](CModel& m, CProject* p, std::function<bool()> s) { firstOfTwoDeleted(m, p, s, false); }},
        {"first of two cabinets deleted after it was stored",
         [](CModel& m, CProject* p, std::function<bool()> s) { firstOfTwoDeleted(m, p, s, true); }},
        {"14-cabinet kitchen with deleted and added cabinets and boards", kitchen},
        {"door boards, hardware boards, faces and holes with gaps", facesAndHoles},
    };
    for (const GapCase& gapCase : cases)
    {
        SetUp();
        gapCase.build(*model, project, [this] { return save(*model); });
        if (HasFatalFailure())
            return;
        const auto inMemory = referencePaths(*model);
        expectSameAfterReopen(gapCase.name);
        EXPECT_EQ(referencePaths(*model), inMemory) << gapCase.name << ": the open project keeps its keys";
    }
}

// The stored keys are the ones a load gives, so an earlier build that reads them as keys finds the
// same elements; without gaps the stored keys are the in-memory keys, as before.
TEST_F(StoredReferencesTest, StoredKeysAreTheKeysALoadGives)
{
    for (int i = 0; i < 3; ++i)
        project->CAssemblyMixinCollection::add(cabinet(i));
    CAssembly* last = project->CAssemblyMixinCollection::getById(2);
    CDimensionDrawing* drawing = drawingOn(project, "Front");
    addLine(drawing, boardId(last, 4), 0, boardId(last, 3), 1, 5.0);
    ASSERT_TRUE(save(*model));
    const auto storedPaths = [this]
    {
        QSqlQuery query = db.newQuery();
        query.exec(QStringLiteral("SELECT dimension_line_first_path, dimension_line_second_path FROM "
                                  "dimension_line"));
        std::vector<std::string> paths;
        while (query.next())
            paths.push_back((query.value(0).toString() + " " + query.value(1).toString()).toStdString());
        return paths;
    };
    EXPECT_EQ(storedPaths(), std::vector<std::string>{"2.4. 2.3."});

    removeChild(static_cast<CAssemblyMixinCollection&>(*project), 0);
    removeChild(static_cast<CBoardMixinCollection&>(*last), 0);
    ASSERT_TRUE(save(*model));
    EXPECT_EQ(storedPaths(), std::vector<std::string>{"1.3. 1.2."});
    int point = 0;
    EXPECT_EQ(drawing->CDimensionLineMixinCollection::getAt(0, nullptr)->getFirstReference(point)->path,
              (std::vector<int>{2, 4}))
        << "the open project keeps its keys";
}
