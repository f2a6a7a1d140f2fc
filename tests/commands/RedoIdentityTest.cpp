// Undo to the start and redo to the end give back the very project: every element under the key it
// had, with its sizes, places, outline, holes, slant and dimension lines, and the same rows after a
// save. The sequences are written by hand (the cases users met) and drawn at random from every kind of
// edit; a redo that cannot find what a step acts on stops there, says so and applies nothing of it.
#include "ObjectFixture.h"
#include "ScriptedCommand.h"

#include "../model/TestDatabase.h"
#include "commands/CChangeCurrentElement.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CChangeShapeCommand.h"
#include "commands/CCloneAndMirrorObjectCommand.h"
#include "commands/CCloneHole.h"
#include "commands/CCloneObjectCommand.h"
#include "commands/CDeleteObjectCommand.h"
#include "commands/CInsertDimDrawingCommand.h"
#include "commands/CInsertDimLineCommand.h"
#include "commands/CInsertHole.h"
#include "commands/CInsertObjectCommand.h"
#include "commands/CMergeAssembliesCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CRotateItemCommand.h"
#include "commands/CSlantCommand.h"
#include "commands/CSwitchOnOffShrinkStretchCommand.h"
#include "commands/CUpdateAssemblyCommand.h"
#include "commands/HoleCommands.h"
#include "dataaccess/AttributeIdentifier.h"
#include "dialogs/assemblyplanner/ShrinkStretchPlanner.h"
#include "model/CControlPoint.h"
#include "model/CDimensionDrawing.h"
#include "model/CDimensionLine.h"
#include "model/CEdge.h"
#include "model/CHole.h"
#include "model/CSlantingData.h"
#include "model/CSurface.h"
#include "platform/UserMessages.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

#include <functional>
#include <iomanip>
#include <random>
#include <sstream>

using namespace objectfixture;

namespace
{
// ---- The dump: the project tree with keys, and the stored rows ------------------------------------

void put(std::ostream& out, const double* values)
{
    // std::fixed and setprecision stay set on the stream, so the diameters, offsets and angles
    // written after a first call also come out with three decimals. Differences that vanish at
    // three decimals do not show in the dump. The pointer must reach at least three doubles.
    out << std::fixed << std::setprecision(3) << "(" << values[0] << "," << values[1] << "," << values[2]
        << ")";
}

// Takes the collection base, so dumpBoards can hand in edges and surfaces alike. The indent
// carries the words that say which of them the hole sits on.
void dumpHoles(std::ostream& out, const CHoleMixinCollection& holes, const std::string& indent)
{
    for (const auto& [key, hole] : holes.getCollection().items())
    {
        auto* h = dynamic_cast<const CHole*>(hole);
        out << indent << "hole " << key << " " << h->getName() << " d" << h->getDiameter() << " at ";
        put(out, h->getPosition());
        out << "\n";
    }
}

// Projects, assemblies and boards each pass themselves here as their drawing collection.
void dumpDrawings(std::ostream& out, const CDimensionDrawingMixinCollection& drawings,
                  const std::string& indent)
{
    for (const auto& [key, entity] : drawings.getCollection().items())
    {
        auto* drawing = dynamic_cast<const CDimensionDrawing*>(entity);
        out << indent << "drawing " << key << " " << drawing->getName() << "\n";
        for (const auto& [lineKey, lineEntity] :
             drawing->CDimensionLineMixinCollection::getCollection().items())
        {
            auto* line = dynamic_cast<const CDimensionLine*>(lineEntity);
            // Both ends of a line are written as key path, kind and point number. A redo that
            // brings a measured element back under another key therefore shows up here as well,
            // wherever the line's stored path no longer matches the one it had before.
            out << indent << "  line " << lineKey << " offset " << line->getOffset() << " from";
            for (int k : line->getFirstPath())
                out << " " << k;
            out << " kind " << line->getFirstKind() << " point " << line->getFirstPoint() << " to";
            for (int k : line->getSecondPath())
                out << " " << k;
            out << " kind " << line->getSecondKind() << " point " << line->getSecondPoint() << "\n";
        }
    }
}

// Shared by assemblies, hardware, doors and drawers. One line holds the board's name, place, size
// and turn, the next its outline, and the holes and drawings follow, indented one step deeper.
void dumpBoards(std::ostream& out, const CBoardMixinCollection& boards, const std::string& indent)
{
    for (const auto& [key, entity] : boards.getCollection().items())
    {
        auto* board = dynamic_cast<const CBoard*>(entity);
        out << indent << "board " << key << " " << board->getName() << " ";
        put(out, board->getLocation());
        put(out, board->getDimensions());
        out << " axis " << board->getThicknessDirection() << " turn " << board->getRotationAngle();
        // The word is written only for a board that has slanting data, so a slant lost or left
        // behind changes the line even when the sizes agree. Of the slant's values only parameter
        // A is printed.
        if (const CSlantingData* slant = board->getSlantingData())
            out << " slant " << slant->getParameterA();
        out << "\n" << indent << "  outline";
        // The edges are walked in outline order while the edge's key and its start point's key are
        // both printed. The same shape rebuilt under new keys, or the same keys in another order,
        // thus compares as different. A missing edge or point prints -1 and 0,0 instead of
        // stopping the dump.
        for (int i = 0; i < board->CEdgeMixinCollection::getCount(); ++i)
        {
            int edgeKey = -1;
            const CEdge* edge = board->CEdgeMixinCollection::getEdgeInOrderWithKey(i, edgeKey);
            const CControlPoint* p = edge ? edge->getStartPoint() : nullptr;
            out << " [" << edgeKey << ":" << (p ? p->getCollectionKey() : -1) << " " << (p ? p->getX() : 0)
                << "," << (p ? p->getY() : 0) << "]";
        }
        out << "\n";
        // Holes are labelled with the edge's place in the outline. The key belonging to that place
        // already stands in the outline line above.
        for (int i = 0; i < board->CEdgeMixinCollection::getCount(); ++i)
            if (const CEdge* edge = board->CEdgeMixinCollection::getEdgeInOrder(i))
                dumpHoles(out, *edge, indent + "  edge " + std::to_string(i) + " ");
        for (const auto& [surfaceKey, surface] : board->CSurfaceMixinCollection::getCollection().items())
            dumpHoles(out, *dynamic_cast<const CSurface*>(surface),
                      indent + "  surface " + std::to_string(surfaceKey) + " ");
        dumpDrawings(out, *board, indent + "  ");
    }
}

// Serves the element types that are described by name, box and turn alone. Boards have their own
// routine because they add an axis, a slant and an outline.
template <class T>
void dumpBox(std::ostream& out, const char* word, int key, const T& item, const std::string& indent)
{
    out << indent << word << " " << key << " " << item.getName() << " ";
    put(out, item.getLocation());
    put(out, item.getDimensions());
    out << " turn " << item.getRotationAngle() << "\n";
}

void dumpHardware(std::ostream& out, const CHardwareMixinCollection& items, const std::string& indent)
{
    for (const auto& [key, entity] : items.getCollection().items())
    {
        auto* hardware = dynamic_cast<const CHardware*>(entity);
        dumpBox(out, "hardware", key, *hardware, indent);
        dumpBoards(out, *hardware, indent + "  ");
    }
}

// T is named by the caller and Mixin is deduced. dumpTree casts the assembly to one collection
// base first, so that getCollection() here means the doors or the drawers and not another of the
// collections an assembly holds.
template <class T, class Mixin>
void dumpDoorsOrDrawers(std::ostream& out, const Mixin& items, const char* word, const std::string& indent)
{
    for (const auto& [key, entity] : items.getCollection().items())
    {
        auto* item = dynamic_cast<const T*>(entity);
        dumpBox(out, word, key, *item, indent);
        dumpBoards(out, *item, indent + "  ");
        dumpHardware(out, *item, indent + "  ");
    }
}

// Goes down from each assembly through boards, hardware, doors, drawers and drawings, and ends
// with the project's own drawings. Two dumps are compared as plain strings, so the order of these
// calls is part of the result and has to be the same for both.
std::string dumpTree(const CProject& project)
{
    std::ostringstream out;
    for (const auto& [key, entity] : project.CAssemblyMixinCollection::getCollection().items())
    {
        auto* assembly = dynamic_cast<const CAssembly*>(entity);
        dumpBox(out, "assembly", key, *assembly, "");
        dumpBoards(out, *assembly, "  ");
        dumpHardware(out, *assembly, "  ");
        dumpDoorsOrDrawers<CDoor>(out, static_cast<const CDoorMixinCollection&>(*assembly), "door", "  ");
        dumpDoorsOrDrawers<CDrawer>(out, static_cast<const CDrawerMixinCollection&>(*assembly), "drawer",
                                    "  ");
        dumpDrawings(out, *assembly, "  ");
    }
    dumpDrawings(out, project, "");
    return out.str();
}

// Every table's rows without their record ids and references to other records (which a re-stored
// element gets anew), sorted, so that two saves of the same project compare equal.
std::string dumpRows(TestDatabase& database)
{
    std::ostringstream out;
    QSqlQuery tables = database.newQuery();
    // Sorting by name fixes the order of the tables in the dump. The names are gathered into a
    // list first, so that this query is done before the tables themselves are read.
    tables.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    QStringList names;
    while (tables.next())
        names << tables.value(0).toString();
    for (const QString& table : names)
    {
        QSqlQuery query = database.newQuery();
        // A table that cannot be read is left out altogether, without even its row count.
        if (!query.exec(QStringLiteral("SELECT * FROM %1").arg(table)))
            continue;
        QStringList rows;
        while (query.next())
        {
            const QSqlRecord record = query.record();
            QStringList values;
            for (int i = 0; i < record.count(); ++i)
            {
                const QString column = record.fieldName(i);
                const QVariant value = record.value(i);
                // By this test a column called x_id is dropped and one called auxiliary_x_id is
                // kept, because the word auxiliary overrides the ending. Byte arrays are dropped
                // whatever their column is called.
                if ((column.endsWith(QLatin1String("_id")) && !column.contains(QLatin1String("auxiliary"))) ||
                    value.typeId() == QMetaType::QByteArray)
                    continue;
                // The column name goes in with the value, so a value that moved to a neighbouring
                // column still makes the rows differ.
                values << column + QLatin1Char('=') + value.toString();
            }
            rows << values.join(QLatin1Char(' '));
        }
        // Re-stored elements may come back in another row order, which must not count as a
        // difference. Sorting keeps duplicates, and the count written next makes a doubled or lost
        // row easy to spot.
        rows.sort();
        out << table.toStdString() << " " << rows.size() << "\n";
        for (const QString& row : rows)
            out << "  " << row.toStdString() << "\n";
    }
    return out.str();
}

// ---- The edits, each on targets drawn from the model as it is ---------------------------------------

struct Session
{
    // The model is asked for through the controller on each call of project() and not kept, so a
    // session does not hold on to a project between edits.
    CController* controller;
    // Seeded from the row, which makes a random row repeatable: the same seed draws the same edits
    // on the same targets as long as the edits make their draws in the same order.
    std::mt19937 random;
    CProject* project() const { return controller->getModel()->getProject(); }
    int below(int count)
    {
        // The remainder brings the draw into 0 to count - 1: a raw draw of 17 with a count of 5
        // gives 2. A count of 0 or 1 gives 0 without using up a number, so a caller that indexes
        // with the result must make sure that there is something at index 0.
        return count <= 1 ? 0 : static_cast<int>(random() % static_cast<unsigned>(count));
    }
    // False stands both for a refused command and for a factory that returned null. Most edits
    // ignore the result, since a refused edit is a legitimate draw; the messages are dropped.
    bool run(ICommand* command) { return command && controller->executeCommand(command, nullptr); }
    // The user's pick of an element before an edit: a current-element step on the history.
    void pick(const ItemIdentifier& item) { run(createChangeCurrentElementCommand(item, false)); }

    // Keeps the order of the collection. Several sequences take back() of this list as the
    // assembly the step before has made, so they depend on that order.
    std::vector<ItemIdentifier> assemblies() const
    {
        std::vector<ItemIdentifier> result;
        for (const auto& entry : project()->CAssemblyMixinCollection::getCollection().items())
            result.push_back(ItemIdentifier::makeOneLevel(entry.first, ItemKind::Assembly));
        return result;
    }
    // Every assembly, door, drawer, hardware item and board of every depth.
    std::vector<ItemIdentifier> elements() const
    {
        std::vector<ItemIdentifier> result;
        // Elements that cannot name themselves are left out, because the edits address their
        // targets by identifier only.
        std::function<void(const IEntity*)> add = [&](const IEntity* entity)
        {
            ItemIdentifier id;
            if (entity && entity->makeIdentifier(&id))
                result.push_back(id);
        };
        for (const auto& [key, a] : project()->CAssemblyMixinCollection::getCollection().items())
        {
            auto* assembly = dynamic_cast<CAssembly*>(a);
            add(assembly);
            for (CBoard* board : boardsIn(*assembly))
                add(board);
            for (const auto& entry : assembly->CDoorMixinCollection::getCollection().items())
                add(entry.second);
            for (const auto& entry : assembly->CDrawerMixinCollection::getCollection().items())
                add(entry.second);
            // Hardware is listed where the assembly holds it directly. Of hardware inside a door
            // or drawer only the boards come in, through boardsIn() above.
            for (const auto& entry : assembly->CHardwareMixinCollection::getCollection().items())
                add(entry.second);
        }
        return result;
    }
    // The boards of an assembly at every depth.
    static std::vector<CBoard*> boardsIn(CAssembly& assembly)
    {
        // The pointers belong to the model. The lists are built anew for each edit and not kept,
        // as a later delete or undo may take a board away.
        std::vector<CBoard*> result;
        auto boardsOf = [&](const CBoardMixinCollection& boards)
        {
            for (const auto& entry : boards.getCollection().items())
                result.push_back(dynamic_cast<CBoard*>(entry.second));
        };
        auto hardwareOf = [&](const CHardwareMixinCollection& items)
        {
            for (const auto& entry : items.getCollection().items())
                boardsOf(*dynamic_cast<CHardware*>(entry.second));
        };
        boardsOf(assembly);
        hardwareOf(assembly);
        for (const auto& entry : assembly.CDoorMixinCollection::getCollection().items())
        {
            boardsOf(*dynamic_cast<CDoor*>(entry.second));
            hardwareOf(*dynamic_cast<CDoor*>(entry.second));
        }
        for (const auto& entry : assembly.CDrawerMixinCollection::getCollection().items())
        {
            boardsOf(*dynamic_cast<CDrawer*>(entry.second));
            hardwareOf(*dynamic_cast<CDrawer*>(entry.second));
        }
        return result;
    }
    std::vector<CBoard*> boards() const
    {
        std::vector<CBoard*> result;
        for (const auto& entry : project()->CAssemblyMixinCollection::getCollection().items())
            for (CBoard* board : boardsIn(*dynamic_cast<CAssembly*>(entry.second)))
                result.push_back(board);
        return result;
    }
    template <class T> T pickFrom(const std::vector<T>& items)
    {
        // Needs a non-empty list, since below() answers 0 for an empty one. The edits whose list
        // can be filtered down to nothing, insertIntoDoor and deleteElement, test for that before
        // they call it.
        return items[below(static_cast<int>(items.size()))];
    }
    CAssembly* assembly(const ItemIdentifier& id) const
    {
        // The first key of a path is the assembly's, so the identifier of a board or door inside
        // an assembly finds the assembly around it too.
        return project()->CAssemblyMixinCollection::getById(id.path.at(0));
    }
};

// Answers the planner's questions without a user: the material check is accepted with the
// collected elements left as they are, and warnings and errors are swallowed. A press the planner
// turns down therefore does not stop the sequence.
class Prompts : public IShrinkStretchPrompts
{
  public:
    void warnBoardThickness() override {}
    bool checkMaterial(CollectedEntities&, int, double, CollectedEntities&) override { return true; }
    void showErrors(const std::list<std::string>&) override {}
};

using Edit = std::function<void(Session&)>;

void insertBoard(Session& s)
{
    // The insert is given no target of its own. The pick before it settles which assembly receives
    // the board, so the two have to stay in this order.
    s.pick(s.pickFrom(s.assemblies()));
    s.run(createInsertObjectCommands<ItemKind::BoardInAssembly>("", nullptr));
}

// A board into a door: the door picked, then the insert behind its change to the door level, and back
// to the project level.
void insertIntoDoor(Session& s)
{
    std::vector<ItemIdentifier> doors;
    for (const ItemIdentifier& id : s.elements())
        if (id.itemKind == ItemKind::DoorInAssembly)
            doors.push_back(id);
    // A project without doors makes this edit do nothing, so such a draw adds no step to the
    // history.
    if (doors.empty())
        return;
    ItemIdentifier id = s.pickFrom(doors);
    auto* door = dynamic_cast<CDoor*>(s.controller->getModel()->getEntityFromId(&id));
    // Counted before the insert, because the board could also land in the assembly around the
    // door. Comparing the door's own count tells the two apart.
    const int boards = door->CBoardMixinCollection::getCount();
    s.pick(id);
    s.run(createInsertObjectCommands<ItemKind::BoardInDoor>("", nullptr));
    EXPECT_EQ(door->CBoardMixinCollection::getCount(), boards + 1) << "the board goes into the picked door";
    // The insert leaves the session at the door level. Going back lets the next edit start from
    // the project level again.
    s.run(createChangeLevelCommand(EditingLevel::Project));
}

void insertAssembly(Session& s)
{
    // A copy of a furnished assembly, as a standard item is inserted.
    const CAssembly* source = s.assembly(s.pickFrom(s.assemblies()));
    s.run(createInsertStandardCommands(ItemKind::Assembly, "Unit", source));
}

void cloneElement(Session& s)
{
    s.run(createCloneObjectCommand(s.pickFrom(s.elements()), nullptr, QString(), 0, 0));
}

void cloneAndSpace(Session& s)
{
    const ItemIdentifier source = s.pickFrom(s.elements());
    const double direction[3] = {1.0, 0.0, 0.0};
    auto* copies = new CNestedCommands;
    // Gives two or three copies, each made from the same source and set 50, 100 and 150 along x.
    // As children of one composite they are undone and redone as a single step.
    const int count = 2 + s.below(2);
    for (int i = 1; i <= count; ++i)
        copies->addCommand(createCloneObjectCommand(source, direction, QString(), 50.0 * i, i));
    s.run(copies);
}

void cloneAndMirror(Session& s)
{
    s.run(createCloneAndMirrorObjectCommand(s.pickFrom(s.elements())));
}

void merge(Session& s)
{
    const std::vector<ItemIdentifier> all = s.assemblies();
    if (all.size() < 2)
        return;
    const int first = s.below(static_cast<int>(all.size()));
    // Adds 1 to n - 1 to the first index and wraps round, so the second can't equal the first.
    // With three assemblies and first = 2, the extra draw is 0 or 1 and gives (2 + 1 + 0) % 3 = 0
    // or (2 + 1 + 1) % 3 = 1.
    const int second = (first + 1 + s.below(static_cast<int>(all.size()) - 1)) % static_cast<int>(all.size());
    s.run(createMergeAssembliesCommand(all[static_cast<size_t>(first)], all[static_cast<size_t>(second)]));
}

void deleteElement(Session& s)
{
    std::vector<ItemIdentifier> all = s.elements();
    // The last assembly is taken off the list of candidates, because the other edits need at least
    // one assembly to draw from.
    if (s.assemblies().size() < 2)
        all.erase(std::remove_if(all.begin(), all.end(),
                                 [](const ItemIdentifier& id) { return id.itemKind == ItemKind::Assembly; }),
                  all.end());
    if (!all.empty())
        s.run(createDeleteObjectCommand(s.pickFrom(all)));
}

// One press of Stretch (or Batch Move) on a plane across the middle of an assembly, with the mode
// switched on before and off after as the panel does.
void pressPlanner(Session& s, const ItemIdentifier& id, double amount, bool moveMode, int axis)
{
    CAssembly* assembly = s.assembly(id);
    ShrinkStretchSetup setup;
    setup.axis = axis;
    setup.moveMode = moveMode;
    for (int i = 0; i < 3; ++i)
    {
        setup.assemblySize[i] = assembly->getDimensions()[i];
        setup.planeExtent[i] = setup.assemblySize[i];
    }
    // For a 600 x 2000 x 600 assembly and axis 0, Stretch puts the plane at x = 300 and Batch Move
    // at x = 0. The coordinates on the other two axes keep the defaults of the setup.
    setup.planeLocation[axis] = moveMode ? 0.0 : setup.assemblySize[axis] / 2.0;
    // Has to come after the loop, which gave the plane the full size on each axis. Flattened here,
    // the plane of the same example measures 0 x 2000 x 600.
    setup.planeExtent[axis] = 0.0;
    setup.assemblyId = id;
    // Switching the mode is a command of its own, run through the controller before and after the
    // press, so undo and redo meet these switches around the stretch as well.
    s.run(CSwitchOnOffShrinkStretchCommand::create(true, moveMode));
    Prompts prompts;
    ShrinkStretchPlanner(setup, s.controller).stretch(amount, prompts);
    s.run(CSwitchOnOffShrinkStretchCommand::create(false, moveMode));
}

void shrinkStretch(Session& s)
{
    // The amount lies between 1 and 40 and the axis is 0 or 1; axis 2 is not drawn.
    pressPlanner(s, s.pickFrom(s.assemblies()), 1.0 + s.below(40), false, s.below(2));
}

void batchMove(Session& s)
{
    pressPlanner(s, s.pickFrom(s.assemblies()), 5.0 + s.below(40), true, s.below(2));
}

void rotate(Session& s)
{
    const ItemIdentifier id = s.pickFrom(s.elements());
    // The result is ignored on purpose of the random rows: a turn that does not fit is refused and
    // the sequence goes on with the next edit.
    s.run(createRotateCommand(id.itemKind, id, raLeft90, false));
}

ContourPointData pointData(const CControlPoint& p)
{
    ContourPointData data;
    data.point = Ogre::Vector2(float(p.getX()), float(p.getY()));
    return data;
}

void shape(Session& s)
{
    CBoard* board = s.pickFrom(s.boards());
    ItemIdentifier id;
    board->makeIdentifier(&id);
    const CControlPoint* p1 = board->getEdgeStartPoint(1);
    const CControlPoint* p2 = board->getEdgeStartPoint(2);
    // Without both points there is no edge to split, and the edit ends before it has built a
    // command.
    if (!p1 || !p2)
        return;
    BoardActionData insert;
    insert.action = BoardActionData::InsertPoint;
    insert.pointIndex = 2;
    // The new point starts halfway between points 1 and 2. Between (600, 0) and (600, 400) it is
    // (600, 200), and the move below brings it to (603, 200).
    insert.pointData.point =
        Ogre::Vector2(float((p1->getX() + p2->getX()) / 2), float((p1->getY() + p2->getY()) / 2));
    // The indices 1 and 2 are those from before the insert. Afterwards the new point has index 2
    // and the old point 2 has moved up by one.
    insert.neighboursBefore = {{1, pointData(*p1)}, {2, pointData(*p2)}};
    BoardActionData move;
    move.action = BoardActionData::MovePoint;
    move.pointIndex = 2;
    // The move starts from exactly the data the insert leaves behind. The two actions go into one
    // command, so the old value of the second has to match the result of the first.
    move.pointData = insert.pointData;
    move.newPointData = insert.pointData;
    move.newPointData.point.x += 3.0f;
    s.run(new CChangeShapeCommand(id, {insert, move}, nullptr));
}

void slantBoard(Session& s, CBoard* board);

void slant(Session& s)
{
    slantBoard(s, s.pickFrom(s.boards()));
}

void slantBoard(Session& s, CBoard* board)
{
    // Boards with another number of edges, such as one that shape() has given a fifth, and boards
    // already slanted are passed over. The points and the empty previous slant below hold only for
    // a plain four-sided board.
    if (board->CEdgeMixinCollection::getCount() != 4 || board->getSlantingData())
        return;
    ItemIdentifier id;
    board->makeIdentifier(&id);
    // As the slant tool hands it over: the board's own outline, its second edge risen by 4.
    SlantingActionData data;
    const double* d = board->getDimensions();
    // The board's dimensions are reordered as 2, 0, 1: a shelf of 800 x 19 x 600 becomes (600,
    // 800, 19).
    data.sizeAfter = Ogre::Vector3(float(d[2]), float(d[0]), float(d[1]));
    Ogre::AxisAlignedBox box;
    for (int i = 0; i < 4; ++i)
    {
        const CControlPoint* p = board->getEdgeStartPoint(i);
        ContourPointData flat = pointData(*p);
        ContourPointData risen = flat;
        // Points 1 and 2 are the two ends of the edge with index 1, so raising both moves that
        // edge as a whole and leaves the opposite one in place.
        if (i == 1 || i == 2)
            risen.point.x += 4.0f;
        data.unslantedPoints.push_back(flat);
        data.slantedPoints.push_back(risen);
        box.merge(Ogre::Vector3(risen.point.x, risen.point.y, 0.0f));
    }
    // The points were merged at z = 0 only. Adding the far corner at the height of dimension 1
    // turns the flat box into a solid one, 19 high for a board of 800 x 19 x 600.
    box.merge(Ogre::Vector3(box.getMaximum().x, box.getMaximum().y, float(d[1])));
    // The 4.0 is the rise the points were given in the loop; change the two together.
    data.slant = {1, false, true, false, 4.0f, 0.0f, 0.0f};
    // An empty slant, in keeping with the test at the top that lets only boards without slanting
    // data through.
    data.previousSlant = {0, false, false, false, 0.0f, 0.0f, 0.0f};
    data.slantBox = box;
    s.run(new CSlantCommand(id, data));
}

void holes(Session& s)
{
    CBoard* board = s.pickFrom(s.boards());
    CEdge* edge = board->CEdgeMixinCollection::getEdgeInOrder(0);
    if (!edge)
        return;
    FaceIdentifier face;
    edge->makeIdentifier(&face);
    auto* hole = new CHole;
    hole->setName("Dowel");
    hole->setDiameter(8.0);
    CInsertHole* insert = createInsertHoleCommand(face, hole);
    // The copy needs a hole on the edge as its source, so the edit ends here if the insert was
    // refused or left the edge without one.
    if (!s.run(insert) || edge->CHoleMixinCollection::getCount() == 0)
        return;
    AttributeIdentifier drilled;
    edge->CHoleMixinCollection::getAt(0, nullptr)->makeIdentifier(&drilled);
    s.run(createCloneHoleCommandOffset(drilled));
}

// A drawing of the project measuring two elements, then a line of it.
void dimensions(Session& s)
{
    auto* drawing = new CInsertDimDrawingCommand;
    drawing->getDrawing()->setName("Plan");
    if (!s.run(drawing))
        return;
    // Rests on the new drawing having taken the highest key and the next free key being one above
    // it. With drawings 0 and 1 present the new one gets 2, the next free key is 3, and 3 - 1
    // leads back to it.
    const int key = s.project()->CDimensionDrawingMixinCollection::getCollection().getNextFreeKey() - 1;
    auto* line = new CDimensionLine;
    line->setOffset(20.0 + s.below(50));
    // The two ends are drawn independently and may fall on the same element. They are separate
    // statements, so the order of the draws, and with it the sequence a seed stands for, is fixed.
    line->setFirstReference(s.pickFrom(s.elements()), 0);
    line->setSecondReference(s.pickFrom(s.elements()), 7);
    auto* insert = new CInsertDimLineCommand;
    insert->setDrawingKey(key);
    insert->setLine(line);
    s.run(insert);
}

const std::vector<std::pair<const char*, Edit>>& allEdits()
{
    // The random rows choose by index from this list. Adding, removing or reordering entries
    // changes which edits each seed plays, though not the hand-written rows. The names only serve
    // the trace of a failed run.
    static const std::vector<std::pair<const char*, Edit>> edits = {{"insert board", insertBoard},
                                                                    {"insert into a door", insertIntoDoor},
                                                                    {"insert assembly", insertAssembly},
                                                                    {"clone", cloneElement},
                                                                    {"clone and space", cloneAndSpace},
                                                                    {"clone and mirror", cloneAndMirror},
                                                                    {"merge", merge},
                                                                    {"delete", deleteElement},
                                                                    {"shrink/stretch", shrinkStretch},
                                                                    {"batch move", batchMove},
                                                                    {"rotate", rotate},
                                                                    {"shape", shape},
                                                                    {"slant", slant},
                                                                    {"holes", holes},
                                                                    {"dimension lines", dimensions}};
    return edits;
}

// ---- The two cases users met, step by step ------------------------------------------------------------

// Clone and Mirror an assembly; Delete the copy.
void mirrorThenDeleteTheCopy(Session& s)
{
    // A failed ASSERT leaves only this function; roundTrip carries on with whatever steps the
    // history holds by then.
    ASSERT_TRUE(
        s.run(createCloneAndMirrorObjectCommand(ItemIdentifier::makeOneLevel(0, ItemKind::Assembly))));
    // The copy is current, as the Assembly panel shows it.
    ASSERT_TRUE(s.run(createDeleteObjectCommand(s.controller->getModel()->getCurrentIdentifier())));
}

// Merge two assemblies; Shrink/Stretch the result by 1.
void mergeThenStretchByOne(Session& s)
{
    ASSERT_TRUE(s.run(createMergeAssembliesCommand(ItemIdentifier::makeOneLevel(0, ItemKind::Assembly),
                                                   ItemIdentifier::makeOneLevel(1, ItemKind::Assembly))));
    // Takes the assembly listed last as the result of the merge and stretches it by 1 along x.
    pressPlanner(s, s.assemblies().back(), 1.0, false, 0);
}

struct Row
{
    // Becomes part of the test's name, so it must be unique among the rows and consist of letters
    // and digits that the test framework accepts.
    std::string name;
    // When this is not empty, the count is ignored. The seed still matters, as hand-written edits
    // also draw their targets: with the default 0 they draw the same ones on each run.
    std::vector<Edit> edits; // by hand
    unsigned seed = 0;       // else drawn at random
    int count = 0;
};

// Lets the test framework print a row by its name when it reports the parameter.
std::ostream& operator<<(std::ostream& out, const Row& row)
{
    return out << row.name;
}

class RedoIdentityBase : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(database.isReady());
        // The factory has to be in place before newModel(), so that the model created next works
        // on this fixture's own database.
        controller->setModelFactory([this] { return new CModel(&database); });
        controller->newModel();
        f = install();
        // Gaps in the keys, as a project that has seen deletes has them.
        f.cabinet->addChild(make<CBoard>("Shelf", {100, 500, 0}, {800, 19, 600}), -1);
        // Removing a board from the collection does not destroy it, so the pointer is fetched
        // first and deleted by hand. The shelf added before it keeps key 3, which leaves a gap at
        // 1.
        CBoard* gone = f.cabinet->CBoardMixinCollection::getById(1);
        f.cabinet->CBoardMixinCollection::remove(1);
        delete gone;
        auto* third = make<CAssembly>("Tall", {1400, 0, 0}, {600, 2000, 600});
        // The explicit key 4 leaves a gap after assemblies 0 and 1. The sequences below address
        // this assembly by that key.
        f.project->CAssemblyMixinCollection::add(third, 4);
        third->addChild(make<CBoard>("Top", {0, 1981, 0}, {600, 19, 600}), -1);
        ASSERT_TRUE(controller->saveModel());
    }
    void TearDown() override
    {
        // The factory captures this fixture and its database. It is cleared first, so that the
        // fresh model replacing the old one is not built on a database about to be destroyed.
        controller->setModelFactory(nullptr);
        controller->newModel();
    }

    std::string dump()
    {
        // The rows are read from the database, so the project must be saved before they are.
        // EXPECT is used because ASSERT cannot return from a function that yields a string.
        EXPECT_TRUE(controller->saveModel());
        return dumpTree(*controller->getModel()->getProject()) + "-- rows\n" + dumpRows(database);
    }

    // Runs the row's edits, saves and dumps; undoes to the start and redoes to the end twice, each time
    // saving and comparing the dumps.
    void roundTrip(const Row& row);

    TestDatabase database;
    CController* controller = AnnouncementRecorder::controller();
    Fixture f;
};

class RedoIdentityTest : public RedoIdentityBase, public ::testing::WithParamInterface<Row>
{
};

void RedoIdentityBase::roundTrip(const Row& row)
{
    std::vector<std::string> boxes;
    // Collects the message texts in place of showing boxes, and answers each with Ok, for as long
    // as roundTrip runs. A message raised by the edits themselves lands in the same list; it would
    // keep the redo loops from running and fail the check on the list.
    platform::ScopedMessagePresenter presenter(
        [&boxes](const platform::MessageRequest& request)
        {
            boxes.push_back(request.text.toStdString());
            return platform::Ok;
        });
    Session session{controller, std::mt19937(row.seed)};
    const std::string start = dumpTree(*controller->getModel()->getProject());
    std::vector<std::string> done;
    if (!row.edits.empty())
        for (const Edit& edit : row.edits)
            edit(session);
    else
        for (int i = 0; i < row.count; ++i)
        {
            const auto& [name, edit] = allEdits()[static_cast<size_t>(session.below(int(allEdits().size())))];
            done.push_back(name);
            edit(session);
        }
    // Must follow the edits, because the text is made from the list at this point. Hand-written
    // rows leave the list empty.
    SCOPED_TRACE(::testing::PrintToString(done));
    const int steps = controller->getPosition();
    // If nothing reached the history, the comparisons below would hold without testing anything.
    ASSERT_GT(steps, 0);
    const std::string before = dump();

    while (controller->canUndo())
        controller->Undo();
    // Only the tree is compared with the start, since no rows were dumped then.
    EXPECT_EQ(dumpTree(*controller->getModel()->getProject()), start);
    // A redo that fails leaves its step undone, so canRedo() stays true. Without the test on the
    // boxes this loop would not end.
    while (controller->canRedo() && boxes.empty())
        controller->Redo();
    EXPECT_EQ(boxes, std::vector<std::string>()) << "every step finds what it acts on";
    EXPECT_EQ(controller->getPosition(), steps);
    EXPECT_EQ(dump(), before);

    // And once more, from the state the first round left.
    while (controller->canUndo())
        controller->Undo();
    // The second round acts on elements that the first undo and redo may have created anew, so a
    // step still holding on to an earlier object shows itself here.
    while (controller->canRedo() && boxes.empty())
        controller->Redo();
    EXPECT_EQ(dump(), before);
}

TEST_P(RedoIdentityTest, UndoToTheStartAndRedoToTheEndGiveBackTheSameProject)
{
    roundTrip(GetParam());
}

std::vector<Row> rows()
{
    std::vector<Row> result = {
        {"CloneAndMirrorDeleteTheCopy", {mirrorThenDeleteTheCopy}},
        {"MergeShrinkStretchByOne", {mergeThenStretchByOne}},
        {"EveryKindOnce",
         {insertBoard, insertIntoDoor, insertAssembly, cloneElement, cloneAndSpace, cloneAndMirror, merge,
          deleteElement, shrinkStretch, batchMove, rotate, shape, slant, holes, dimensions}},
        {"SlantThenStretchAcrossIt",
         {[](Session& s)
          {
              slantBoard(s, s.assembly(ItemIdentifier::makeOneLevel(4, ItemKind::Assembly))
                                ->CBoardMixinCollection::getById(0));
          },
          [](Session& s)
          { pressPlanner(s, ItemIdentifier::makeOneLevel(4, ItemKind::Assembly), 5.0, false, 0); }}},
        {"DeleteWhatAnInsertMade",
         {insertAssembly, [](Session& s) { s.run(createDeleteObjectCommand(s.assemblies().back())); }}},
        {"MergeTheMirroredCopy",
         {[](Session& s)
          { s.run(createCloneAndMirrorObjectCommand(ItemIdentifier::makeOneLevel(4, ItemKind::Assembly))); },
          [](Session& s)
          {
              s.run(createMergeAssembliesCommand(ItemIdentifier::makeOneLevel(0, ItemKind::Assembly),
                                                 s.assemblies().back()));
          },
          shrinkStretch, holes, dimensions}},
    };
    // Twelve rows of 25 draws each. The history may hold fewer steps than draws, as some edits do
    // nothing or are refused, or more, as some run several commands.
    for (unsigned seed = 1; seed <= 12; ++seed)
        result.push_back({"Random" + std::to_string(seed), {}, seed, 25});
    return result;
}

// A slanted shelf turned (the turn fits) and then moved with the rest of its cabinet by Batch Move.
TEST_F(RedoIdentityBase, TurnedSlantedBoardMovedByBatchMove)
{
    const ItemIdentifier cabinet = ItemIdentifier::makeOneLevel(0, ItemKind::Assembly);
    const ItemIdentifier shelf = ItemIdentifier::makeTwoLevels(0, 3, ItemKind::BoardInAssembly);
    // The pointer is used again after the round trips, so the test also relies on the slant, the
    // turn and the move changing this very board and not replacing it.
    CBoard* board = f.cabinet->CBoardMixinCollection::getById(3);
    roundTrip({"TurnedSlantedBoardMovedByBatchMove",
               {[board](Session& s) { slantBoard(s, board); },
                [shelf](Session& s)
                { ASSERT_TRUE(s.run(createRotateCommand(shelf.itemKind, shelf, raLeft90, false))); },
                [cabinet](Session& s) { pressPlanner(s, cabinet, 5.0, true, 0); }}});
    EXPECT_TRUE(board->hasNonZeroSlant());
    // The shelf started at x = 100 and the move is 5. The round trip alone would also pass with a
    // refused move or turn, so these checks make sure that both took effect: before the turn
    // dimension 2 was 600, not the 19 of the thickness.
    EXPECT_EQ(board->getLocation()[0], 105.0) << "the move was applied";
    EXPECT_EQ(board->getDimensions()[2], 19.0) << "the turn was applied";
}

// The same steps on a slanted top whose turn and move do not fit: both are refused, and each, taken
// back, leaves the slant as the slant command left it.
TEST_F(RedoIdentityBase, RefusedTurnAndBatchMoveLeaveASlantedBoardAsItWas)
{
    const ItemIdentifier tall = ItemIdentifier::makeOneLevel(4, ItemKind::Assembly);
    const ItemIdentifier top = ItemIdentifier::makeTwoLevels(4, 0, ItemKind::BoardInAssembly);
    CBoard* board = f.project->CAssemblyMixinCollection::getById(4)->CBoardMixinCollection::getById(0);
    std::string slanted;
    roundTrip(
        {"RefusedTurnAndBatchMove",
         {[board, &slanted](Session& s)
          {
              slantBoard(s, board);
              // Taken inside the sequence, right after the slant, as the state both refused steps
              // have to leave untouched. The comparison at the end is made after the last redo, so
              // it covers the redone steps too.
              slanted = dumpTree(*s.project());
          },
          [top](Session& s) { EXPECT_FALSE(s.run(createRotateCommand(top.itemKind, top, raLeft90, false))); },
          [tall](Session& s) { pressPlanner(s, tall, 5.0, true, 0); }}});
    EXPECT_EQ(dumpTree(*controller->getModel()->getProject()), slanted);
}

INSTANTIATE_TEST_SUITE_P(Sequences, RedoIdentityTest, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<Row>& info) { return info.param.name; });

// ---- A redo that cannot find its target ---------------------------------------------------------------

class RedoStopTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        controller->newModel();
        f = install();
    }
    void TearDown() override { controller->newModel(); }

    CController* controller = AnnouncementRecorder::controller();
    Fixture f;
};

// An update that finds its assembly on the first run and not on the redo (someone took it away
// outside the history): the redo stops at that step with a message naming it, and the composite's
// earlier children are not left applied.
TEST_F(RedoStopTest, AStepWhoseTargetIsGoneStopsTheRedoWithNothingHalfApplied)
{
    // The update goes in before the clone, so that the redo has already widened the spare assembly
    // when the clone finds its source missing. Only in this order is there something to take back.
    auto* steps = new CNestedCommands;
    auto* widen = new CUpdateAssemblyCommand;
    widen->setAssemblyId(1);
    // All values are copied from the assembly first and one is then changed, so the update differs
    // from the present state only in the width, 450 in place of 400.
    widen->values().copyFrom(*f.spare);
    widen->values().dimensions[0] = 450.0;
    steps->addCommand(widen);
    auto* clone = createCloneObjectCommand(ItemIdentifier::makeTwoLevels(0, 0, ItemKind::BoardInAssembly),
                                           nullptr, QString(), 0, 0);
    steps->addCommand(clone);
    ASSERT_TRUE(controller->executeCommand(steps, nullptr));
    // A second entry in the history, which is why the message below counts two steps. The two
    // undos that follow bring the position back to 0.
    ASSERT_TRUE(controller->executeCommand(
        createDeleteObjectCommand(ItemIdentifier::makeTwoLevels(0, 1, ItemKind::BoardInAssembly)), nullptr));
    controller->Undo();
    controller->Undo();
    ASSERT_EQ(f.spare->getDimensions()[0], 400.0);
    // Counted with the clone undone and the source still present, so the end result must be
    // exactly one less: the source gone and no clone left over.
    const int boards = f.cabinet->CBoardMixinCollection::getCount();

    // The clone's source goes away behind the history's back.
    CBoard* side = f.cabinet->CBoardMixinCollection::getById(0);
    f.cabinet->CBoardMixinCollection::remove(0);
    delete side;
    std::vector<std::string> boxes;
    platform::ScopedMessagePresenter presenter(
        [&boxes](const platform::MessageRequest& request)
        {
            boxes.push_back(request.title.toStdString() + ": " + request.text.toStdString());
            return platform::Ok;
        });
    // Created just before the redo, so that it does not record the announcements of the steps and
    // undos above.
    AnnouncementRecorder recorder;
    controller->Redo();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0],
              "Redo: Redo stopped at step 1 of 2 (Clone board \"Side\"): what it acts on is not in the "
              "project as it was. Nothing of this step was applied; it and the steps after it stay undone.");
    EXPECT_EQ(f.spare->getDimensions()[0], 400.0) << "the update before the clone is taken back";
    EXPECT_EQ(f.cabinet->CBoardMixinCollection::getCount(), boards - 1);
    EXPECT_EQ(controller->getPosition(), 0);
    EXPECT_TRUE(controller->canRedo());
    // Only the selection's move off the vanished board may be announced; no change of the design.
    for (const auto& entry : recorder.entries)
        EXPECT_EQ(entry.details ? entry.details->action : ActionDetails::CurrentChanged,
                  ActionDetails::CurrentChanged);
}

// A step without words of its own is named by what it changes.
TEST_F(RedoStopTest, AnUpdateIsNamedByTheKindItChanges)
{
    auto* widen = new CUpdateAssemblyCommand;
    widen->setAssemblyId(1);
    widen->values().copyFrom(*f.spare);
    widen->values().dimensions[0] = 450.0;
    ASSERT_TRUE(controller->executeCommand(widen, nullptr));
    controller->Undo();
    // Again past the history: the assembly is taken out of the project and then deleted by hand.
    // The fixture's pointer to it must not be used from here on.
    f.project->CAssemblyMixinCollection::remove(1);
    delete f.spare;
    std::vector<std::string> boxes;
    platform::ScopedMessagePresenter presenter(
        [&boxes](const platform::MessageRequest& request)
        {
            boxes.push_back(request.text.toStdString());
            return platform::Ok;
        });
    controller->Redo();
    ASSERT_EQ(boxes.size(), 1u);
    // rfind with position 0 tests whether the text begins with these words; the rest of the
    // message is left open. The count is 1 of 1 because the history holds just this update.
    EXPECT_EQ(boxes[0].rfind("Redo stopped at step 1 of 1 (Change of assembly): ", 0), 0u) << boxes[0];
    EXPECT_EQ(controller->getPosition(), 0);
}

// The first run of a step that finds nothing is refused, with the reason, and leaves no history entry.
TEST_F(RedoStopTest, AStepThatFindsNothingOnItsFirstRunIsRefused)
{
    std::list<std::string> messages;
    EXPECT_FALSE(controller->executeCommand(
        createDeleteObjectCommand(ItemIdentifier::makeTwoLevels(0, 9, ItemKind::BoardInAssembly)),
        &messages));
    EXPECT_EQ(messages,
              (std::list<std::string>{"Nothing was changed: the step (Delete board) found nothing to act "
                                      "on in the project."}));
    // Unlike a redo that stops, which keeps its step to be tried again, a step refused on its
    // first run is not recorded at all.
    EXPECT_EQ(controller->getHistorySize(), 0);
}
} // namespace
