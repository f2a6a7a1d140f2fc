// The furnished project tree and its comparison.
#include "ProjectTreeFixtures.h"

#include "BoardFixtures.h"

#include "dataaccess/AttributeIdentifier.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CDimensionDrawing.h"
#include "model/CDimensionLine.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CHardware.h"
#include "model/CProject.h"
#include "model/CWall.h"
#include "model/ProjectReferences.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>

namespace projectfixtures
{
namespace
{
// Builds a sample project tree and compares two such trees field by field. The make functions
// nest: makeProject calls makeAssembly, which calls makeDoor and makeHardware, and those call
// makeDrawing; each returns a new object for the caller to add to a container or keep. The compare
// functions go down the same levels and hand each pair of children to the next function through
// expectSameChildren. The withIds flag travels with them and decides whether database ids, owner
// ids and the keys held by the collections must match. Differences are reported as gtest failures,
// not returned.
void setTriple(double* values, double a, double b, double c)
{
    values[0] = a;
    values[1] = b;
    values[2] = c;
}

// Every box property of a container, varied by the seed.
template <class T> void furnishBox(T& item, const std::string& name, double seed)
{
    // One buffer is refilled before each setter that takes a triple, so the setters have to copy
    // the three numbers before they return. For seed 2 the location becomes (2, 3.5, 4.25), the
    // dimensions (120, 220, 320), the pivot (0.5, 2, 1), the handle (2, 3, 2) and the angle 6.
    double values[3];
    item.setName(name);
    item.setNotes(name + " notes");
    item.setAuxiliaryId(static_cast<int>(seed));
    setTriple(values, seed, seed + 1.5, seed + 2.25);
    item.setLocation(values);
    setTriple(values, 10 * seed + 100, 10 * seed + 200, 10 * seed + 300);
    item.setDimensions(values);
    setTriple(values, 0.5, seed, 1.0);
    item.setPivotPoint(values);
    setTriple(values, 2.0, 3.0, seed);
    item.setHandlePoint(values);
    item.setRotationDirection(0);
    item.setRotationAngle(seed * 3);
}

CBoard* furnishedBoard(const std::string& name)
{
    CBoard* board = boardfixtures::makeFurnishedBoard();
    board->setName(name);
    // A standard item is a library entry, not a child that its container loads.
    board->setStandard(false);
    return board;
}

// Both pointers must lead to at least three doubles, as neither length nor null is checked. The
// message adds the index to the label, as in "Door A pivot 1".
void expectTriple(const double* expected, const double* actual, const std::string& what)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(expected[i], actual[i]) << what << " " << i;
}

// Serves the assembly, door, drawer and hardware alike. Owner ids are left to the callers, because
// they differ by type. The item's own collection key is compared even when withIds is false,
// unlike the keys in expectSameChildren.
template <class T> void expectSameBox(const T& expected, const T& actual, bool withIds)
{
    const std::string what = expected.getName();
    if (withIds)
    {
        EXPECT_EQ(expected.getDatabaseId(), actual.getDatabaseId()) << what;
    }
    EXPECT_EQ(expected.getCollectionKey(), actual.getCollectionKey()) << what;
    EXPECT_EQ(expected.getAuxiliaryId(), actual.getAuxiliaryId()) << what;
    EXPECT_EQ(expected.getName(), actual.getName());
    EXPECT_EQ(expected.getNotes(), actual.getNotes()) << what;
    expectTriple(expected.getLocation(), actual.getLocation(), what + " location");
    expectTriple(expected.getDimensions(), actual.getDimensions(), what + " dimensions");
    expectTriple(expected.getPivotPoint(), actual.getPivotPoint(), what + " pivot");
    expectTriple(expected.getHandlePoint(), actual.getHandlePoint(), what + " handle");
    EXPECT_EQ(expected.getRotationDirection(), actual.getRotationDirection()) << what;
    EXPECT_DOUBLE_EQ(expected.getRotationAngle(), actual.getRotationAngle()) << what;
    EXPECT_EQ(expected.isStandard(), actual.isStandard()) << what;
    EXPECT_EQ(expected.getPreviewImageData(), actual.getPreviewImageData()) << what;
}

// Same keys in the same order, each pair compared; the next free key when the ids are compared too
// (a reload hands out keys afresh).
template <class C, class I>
void expectSameChildren(const EntityCollection<I>& expected, const EntityCollection<I>& actual, bool sameKeys,
                        const std::function<void(const C&, const C&)>& same)
{
    ASSERT_EQ(expected.getCount(), actual.getCount()) << typeid(C).name();
    for (int i = 0; i < expected.getCount(); ++i)
    {
        int expectedKey = -1;
        int actualKey = -1;
        auto* a = dynamic_cast<const C*>(expected.getAt(i, &expectedKey));
        auto* b = dynamic_cast<const C*>(actual.getAt(i, &actualKey));
        ASSERT_TRUE(a && b) << "child " << i;
        if (sameKeys)
        {
            EXPECT_EQ(expectedKey, actualKey);
        }
        same(*a, *b);
    }
    if (sameKeys)
    {
        // Equal children do not prove equal collections: one that has lost its last child may
        // still hold a higher next key and would number a later child differently.
        EXPECT_EQ(expected.getNextFreeKey(), actual.getNextFreeKey());
    }
}

// Naming the mixin picks the drawings out of the several collections an owner has. Here and in the
// helpers below withIds doubles as sameKeys, so both rules are switched together.
template <class Owner> void expectSameDrawings(const Owner& expected, const Owner& actual, bool withIds)
{
    expectSameChildren<CDimensionDrawing>(expected.CDimensionDrawingMixinCollection::getCollection(),
                                          actual.CDimensionDrawingMixinCollection::getCollection(), withIds,
                                          [withIds](const CDimensionDrawing& a, const CDimensionDrawing& b)
                                          { expectSameDrawing(a, b, withIds); });
}

template <class Owner> void expectSameBoards(const Owner& expected, const Owner& actual, bool withIds)
{
    expectSameChildren<CBoard>(expected.CBoardMixinCollection::getCollection(),
                               actual.CBoardMixinCollection::getCollection(), withIds,
                               [withIds](const CBoard& a, const CBoard& b)
                               {
                                   EXPECT_EQ(a.getName(), b.getName());
                                   boardfixtures::expectSameBoard(a, b, withIds);
                               });
}

template <class Owner> void expectSameHardwareItems(const Owner& expected, const Owner& actual, bool withIds)
{
    expectSameChildren<CHardware>(
        expected.CHardwareMixinCollection::getCollection(), actual.CHardwareMixinCollection::getCollection(),
        withIds, [withIds](const CHardware& a, const CHardware& b) { expectSameHardware(a, b, withIds); });
}

// Doors and drawers have the same kinds of children and the same owner id, so one template
// compares both. The drawer from makeAssembly has no drawing, so there the last call compares
// empty collections.
template <class T> void expectSameDoorOrDrawer(const T& expected, const T& actual, bool withIds)
{
    expectSameBox(expected, actual, withIds);
    if (withIds)
    {
        EXPECT_EQ(expected.getAssemblyId(), actual.getAssemblyId());
    }
    expectSameBoards(expected, actual, withIds);
    expectSameHardwareItems(expected, actual, withIds);
    expectSameDrawings(expected, actual, withIds);
}

void expectSameLine(const CDimensionLine& expected, const CDimensionLine& actual, bool withIds)
{
    if (withIds)
    {
        EXPECT_EQ(expected.getDatabaseId(), actual.getDatabaseId());
        EXPECT_EQ(expected.getDimensionDrawingId(), actual.getDimensionDrawingId());
    }
    // A stored tree names its elements by the keys a load gives them (the in-memory keys may have gaps).
    const CProject* project = nullptr;
    // Climbs from the expected line through its parents and stops at the first project. A drawing
    // compared on its own has no project above it, so project stays null and the paths are
    // compared as they stand.
    for (const IEntity* up = expected.getParent(); up && !project; up = up->getParent())
        project = dynamic_cast<const CProject*>(up);
    for (int which = 0; which < 2; ++which)
    {
        // Since the start values differ, getters that leave the point unset on both sides fail the
        // check instead of agreeing by chance.
        int expectedPoint = -1;
        int actualPoint = -2;
        auto a = which == 0 ? expected.getFirstReference(expectedPoint)
                            : expected.getSecondReference(expectedPoint);
        auto b = which == 0 ? actual.getFirstReference(actualPoint) : actual.getSecondReference(actualPoint);
        EXPECT_EQ(expectedPoint, actualPoint);
        // makeDrawing uses item, face and attribute references, which differ in class. On a
        // mismatch the function ends here, so offset and orientation are not looked at.
        ASSERT_EQ(a->getIdentifierClass(), b->getIdentifierClass());
        // Face and attribute fields belong to the derived identifiers, so both sides are turned
        // into the widest form before those are read. The item fields come from a and b directly.
        const AttributeIdentifier left = AttributeIdentifier::fromAttributePart(*a);
        const AttributeIdentifier right = AttributeIdentifier::fromAttributePart(*b);
        AttributeIdentifier loaded;
        // When this succeeds, loaded holds the path a load would give the expected reference. Only
        // the path is replaced; kinds and level counts are still compared with the expected line
        // as it is in memory.
        if (project && projectreferences::toLoadedForm(
                           *project, which == 0 ? expected.firstStoredReference() : expected.secondStoredReference(),
                           which == 0 ? expected.getFirstClass() : expected.getSecondClass(), loaded))
            EXPECT_EQ(loaded.path, b->path);
        else
            EXPECT_EQ(a->path, b->path);
        EXPECT_EQ(a->itemKind, b->itemKind);
        EXPECT_EQ(a->itemLevelCount, b->itemLevelCount);
        EXPECT_EQ(left.faceKind, right.faceKind);
        EXPECT_EQ(left.faceLevelCount, right.faceLevelCount);
        EXPECT_EQ(left.attributeKind, right.attributeKind);
        EXPECT_EQ(left.attributeLevelCount, right.attributeLevelCount);
    }
    EXPECT_DOUBLE_EQ(expected.getOffset(), actual.getOffset());
    EXPECT_EQ(expected.getOrientation(), actual.getOrientation());
}
} // namespace

// The tag goes into the name and the preview bytes; the view values and both lines are the same in
// each drawing. The references are fixed paths that are not looked up here, so the elements they
// name need not exist yet.
CDimensionDrawing* makeDrawing(const char* tag)
{
    auto* drawing = new CDimensionDrawing;
    drawing->setName(std::string("Drawing ") + tag);
    drawing->setViewNumber(2);
    drawing->setViewType(4);
    drawing->setPreviewImageData(QByteArray("picture of ") + tag);

    auto* onItem = new CDimensionLine;
    onItem->setFirstReference(ItemIdentifier::makeTwoLevels(0, 1, ItemKind::BoardInAssembly), 3);
    onItem->setSecondReference(ItemIdentifier::makeOneLevel(0, ItemKind::Assembly), 7);
    onItem->setOffset(12.5);
    onItem->setOrientation(1);
    drawing->CDimensionLineMixinCollection::add(onItem);

    FaceIdentifier face;
    // The path lists the item levels first and the face levels after them. Here 0, 2, 1 is the
    // item, as itemLevelCount is 3, and the final 3 is the face, as faceLevelCount is 1; the
    // counts must add up to the path's length.
    face.path = {0, 2, 1, 3};
    face.itemLevelCount = 3;
    face.itemKind = ItemKind::BoardInDoor;
    face.faceKind = ItemKind::Edge;
    face.faceLevelCount = 1;
    AttributeIdentifier hole;
    // Assigning through the base copies the item and face parts and leaves the attribute fields
    // alone. It must come before push_back, because it replaces the whole path; afterwards the
    // path is 0, 2, 1, 3, 0 with 3 + 1 + 1 levels.
    static_cast<FaceIdentifier&>(hole) = face;
    hole.path.push_back(0);
    hole.attributeKind = ItemKind::HoleInEdge;
    hole.attributeLevelCount = 1;
    auto* onFace = new CDimensionLine;
    onFace->setFirstReference(face, 1);
    onFace->setSecondReference(hole, 2);
    onFace->setOffset(-4.0);
    onFace->setOrientation(3);
    drawing->CDimensionLineMixinCollection::add(onFace);
    return drawing;
}

CHardware* makeHardware(const char* tag)
{
    auto* hardware = new CHardware;
    furnishBox(*hardware, std::string("Hardware ") + tag, 4);
    hardware->CBoardMixinCollection::add(furnishedBoard(std::string("Hardware board ") + tag));
    hardware->CDimensionDrawingMixinCollection::add(makeDrawing(tag));
    return hardware;
}

CDoor* makeDoor(const char* tag)
{
    auto* door = new CDoor;
    furnishBox(*door, std::string("Door ") + tag, 2);
    door->setStandard(false);
    door->CBoardMixinCollection::add(furnishedBoard(std::string("Door board ") + tag));
    // The joined string is a temporary that lives until this statement ends, long enough for
    // makeHardware to build its names from it. Tag A gives "Hardware A hinge" with the board
    // "Hardware board A hinge".
    door->CHardwareMixinCollection::add(makeHardware((std::string(tag) + " hinge").c_str()));
    door->CDimensionDrawingMixinCollection::add(makeDrawing(tag));
    return door;
}

// One call yields seven boards: two of its own, one in the door, one in the drawer and one in each
// of three hardware items. Five drawings come with them: its own, the door's and one per hardware
// item.
CAssembly* makeAssembly(const char* tag)
{
    auto* assembly = new CAssembly;
    furnishBox(*assembly, std::string("Assembly ") + tag, 1);
    assembly->setExploded(true);
    assembly->CBoardMixinCollection::add(furnishedBoard(std::string("Side ") + tag));
    assembly->CBoardMixinCollection::add(furnishedBoard(std::string("Top ") + tag));
    assembly->CDoorMixinCollection::add(makeDoor(tag));

    auto* drawer = new CDrawer;
    furnishBox(*drawer, std::string("Drawer ") + tag, 3);
    drawer->CBoardMixinCollection::add(furnishedBoard(std::string("Drawer front ") + tag));
    drawer->CHardwareMixinCollection::add(makeHardware((std::string(tag) + " runner").c_str()));
    assembly->CDrawerMixinCollection::add(drawer);

    assembly->CHardwareMixinCollection::add(makeHardware((std::string(tag) + " leg").c_str()));
    assembly->CDimensionDrawingMixinCollection::add(makeDrawing(tag));
    return assembly;
}

// Two assemblies and the room drawing make 14 boards, 6 hardware items, 11 drawings and 22
// dimension lines. The three dates and the three sizes all differ, so swapped fields show up in a
// comparison.
CProject* makeProject()
{
    auto* project = new CProject;
    project->setName("Kitchen");
    project->setNotes("Oak, soft close");
    project->setCustomerInfoId(0);
    project->setTimeSpent(QDateTime(QDate(2000, 1, 3), QTime(4, 5, 6)));
    project->setStartDate(QDate(2026, 3, 1));
    project->setDeliveryDate(QDate(2026, 4, 2));
    project->setDueDate(QDate(2026, 5, 3));
    const double size[3] = {2400.0, 4200.0, 3600.0};
    project->setSize(size);
    project->setAcceptanceStatus(1);
    project->setCompleteness(40);
    project->setUnits(0);
    project->setPreviewImageData(QByteArray("project picture"));

    // Wall 0 gets start width 0 and end depth 0, wall 1 gets 100 and 50, so walls in the wrong
    // order are noticed.
    for (int i = 0; i < 2; ++i)
    {
        auto* wall = new CWall;
        wall->setName("Wall " + std::to_string(i));
        wall->setNotes("plaster");
        wall->setStartWidth(i * 100.0);
        wall->setStartDepth(5.0);
        wall->setEndWidth(4200.0);
        wall->setEndDepth(i * 50.0);
        project->CWallMixinCollection::add(wall);
    }
    project->CDimensionDrawingMixinCollection::add(makeDrawing("room"));
    project->CAssemblyMixinCollection::add(makeAssembly("A"));
    project->CAssemblyMixinCollection::add(makeAssembly("B"));
    return project;
}

void expectSameDrawing(const CDimensionDrawing& expected, const CDimensionDrawing& actual, bool withIds)
{
    if (withIds)
    {
        EXPECT_EQ(expected.getDatabaseId(), actual.getDatabaseId());
    }
    EXPECT_EQ(expected.getName(), actual.getName());
    EXPECT_EQ(expected.getViewNumber(), actual.getViewNumber());
    EXPECT_EQ(expected.getViewType(), actual.getViewType());
    EXPECT_EQ(expected.getOwnerPath(), actual.getOwnerPath()) << expected.getName();
    EXPECT_EQ(expected.getOwnerKind(), actual.getOwnerKind()) << expected.getName();
    EXPECT_EQ(expected.getPreviewImageData(), actual.getPreviewImageData());
    expectSameChildren<CDimensionLine>(expected.CDimensionLineMixinCollection::getCollection(),
                                       actual.CDimensionLineMixinCollection::getCollection(), withIds,
                                       [withIds](const CDimensionLine& a, const CDimensionLine& b)
                                       { expectSameLine(a, b, withIds); });
}

// Hardware can hang under an assembly, a door or a drawer, so all three owner ids are compared,
// not just the one in use.
void expectSameHardware(const CHardware& expected, const CHardware& actual, bool withIds)
{
    expectSameBox(expected, actual, withIds);
    if (withIds)
    {
        EXPECT_EQ(expected.getAssemblyId(), actual.getAssemblyId());
        EXPECT_EQ(expected.getDoorId(), actual.getDoorId());
        EXPECT_EQ(expected.getDrawerId(), actual.getDrawerId());
    }
    expectSameBoards(expected, actual, withIds);
    expectSameDrawings(expected, actual, withIds);
}

void expectSameDoor(const CDoor& expected, const CDoor& actual, bool withIds)
{
    expectSameDoorOrDrawer(expected, actual, withIds);
}

void expectSameAssembly(const CAssembly& expected, const CAssembly& actual, bool withIds)
{
    expectSameBox(expected, actual, withIds);
    if (withIds)
    {
        EXPECT_EQ(expected.getProjectId(), actual.getProjectId());
    }
    EXPECT_EQ(expected.isExploded(), actual.isExploded());
    expectSameBoards(expected, actual, withIds);
    expectSameChildren<CDoor>(
        expected.CDoorMixinCollection::getCollection(), actual.CDoorMixinCollection::getCollection(), withIds,
        [withIds](const CDoor& a, const CDoor& b) { expectSameDoorOrDrawer(a, b, withIds); });
    expectSameChildren<CDrawer>(
        expected.CDrawerMixinCollection::getCollection(), actual.CDrawerMixinCollection::getCollection(),
        withIds, [withIds](const CDrawer& a, const CDrawer& b) { expectSameDoorOrDrawer(a, b, withIds); });
    expectSameHardwareItems(expected, actual, withIds);
    expectSameDrawings(expected, actual, withIds);
}

void expectSameProject(const CProject& expected, const CProject& actual, bool withIds)
{
    if (withIds)
    {
        EXPECT_EQ(expected.getDatabaseId(), actual.getDatabaseId());
    }
    EXPECT_EQ(expected.getCustomerInfoId(), actual.getCustomerInfoId());
    EXPECT_EQ(expected.getName(), actual.getName());
    EXPECT_EQ(expected.getNotes(), actual.getNotes());
    EXPECT_EQ(expected.getTimeSpent(), actual.getTimeSpent());
    EXPECT_EQ(expected.getStartDate(), actual.getStartDate());
    EXPECT_EQ(expected.getDeliveryDate(), actual.getDeliveryDate());
    EXPECT_EQ(expected.getDueDate(), actual.getDueDate());
    expectTriple(expected.getSize(), actual.getSize(), "project size");
    EXPECT_EQ(expected.getAcceptanceStatus(), actual.getAcceptanceStatus());
    EXPECT_EQ(expected.getCompleteness(), actual.getCompleteness());
    EXPECT_EQ(expected.getUnits(), actual.getUnits());
    EXPECT_EQ(expected.getPreviewImageData(), actual.getPreviewImageData());
    expectSameChildren<CWall>(expected.CWallMixinCollection::getCollection(),
                              actual.CWallMixinCollection::getCollection(), withIds,
                              [withIds](const CWall& a, const CWall& b)
                              {
                                  // The project id goes with the database ids, because saving a
                                  // wall sets it from the id of its parent.
                                  if (withIds)
                                  {
                                      EXPECT_EQ(a.getDatabaseId(), b.getDatabaseId());
                                      EXPECT_EQ(a.getProjectId(), b.getProjectId());
                                  }
                                  EXPECT_EQ(a.getName(), b.getName());
                                  EXPECT_EQ(a.getNotes(), b.getNotes());
                                  EXPECT_DOUBLE_EQ(a.getStartWidth(), b.getStartWidth());
                                  EXPECT_DOUBLE_EQ(a.getStartDepth(), b.getStartDepth());
                                  EXPECT_DOUBLE_EQ(a.getEndWidth(), b.getEndWidth());
                                  EXPECT_DOUBLE_EQ(a.getEndDepth(), b.getEndDepth());
                              });
    expectSameDrawings(expected, actual, withIds);
    expectSameChildren<CAssembly>(
        expected.CAssemblyMixinCollection::getCollection(), actual.CAssemblyMixinCollection::getCollection(),
        withIds, [withIds](const CAssembly& a, const CAssembly& b) { expectSameAssembly(a, b, withIds); });
}
} // namespace projectfixtures
