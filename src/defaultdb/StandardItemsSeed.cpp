// A seed of standard items: {"units": "metric" or "imperial", "hardware": [...], "doors": [...],
// "drawers": [...], "assemblies": [...]}, stored in that order so that a later item may "use" an
// earlier one. Lengths in millimetres or inches as the units say, which every item records; triples
// are (height, width, depth) and locations (bottom, left, back) in the parent.
#include "defaultdb/StandardItemsSeed.h"

#include "appcore/IDatabase.h"
#include "codes/KindValue.h"
#include "codes/Units.h"
#include "dataaccess/CAssemblyCustomService.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CDoorCustomService.h"
#include "dataaccess/CDrawerCustomService.h"
#include "dataaccess/CHardwareCustomService.h"
#include "defaultdb/StandardItemPreview.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CContouring.h"
#include "model/CControlPoint.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CEdge.h"
#include "model/CEdging.h"
#include "model/CHardware.h"
#include "model/CHole.h"
#include "model/CJoinery.h"
#include "model/CSurface.h"

#include <QJsonArray>
#include <QSqlQuery>

#include <type_traits>
#include <vector>

namespace
{
// The builder's open connection as the data-access library sees one; the builder owns the
// connection and its transaction, the services work in savepoints inside it.
class BuilderConnection : public IDatabase
{
  public:
    // Keeps only a reference, so the database object must outlive this one; insert() makes it as a
    // local for the length of one call.
    explicit BuilderConnection(QSqlDatabase& db) : m_db(db) {}
    QString getDriverName() const override { return m_db.driverName(); }
    bool open() override { return m_db.isOpen(); }
    // Closing does nothing, so a service that closes its connection leaves the builder's database
    // open for the next item.
    void close() override {}
    bool isOpen() const override { return m_db.isOpen(); }
    QSqlQuery newQuery() override { return QSqlQuery(m_db); }
    // These three report success without touching the database. What the services write therefore
    // becomes permanent, or is undone, only when the owner of the connection ends its own
    // transaction.
    bool transaction() override { return true; }
    bool rollback() override { return true; }
    bool commit() override { return true; }

  private:
    QSqlDatabase& m_db;
};

// The seed names the extent that is the thickness. makeBoard also uses the number of the enum
// value as an index into the (height, width, depth) triple, so the enum's numbering has to agree
// with that order.
const QHash<QString, ThicknessAxis> kThicknessAxes = {{"height", ThicknessAxis::Horizontal},
                                                      {"width", ThicknessAxis::Vertical},
                                                      {"depth", ThicknessAxis::Flat}};

// Raises no error of its own: a value that is not an array gives an empty list, and an element
// that is not a number becomes 0.
std::vector<double> numbers(const QJsonValue& value)
{
    std::vector<double> result;
    for (const QJsonValue& v : value.toArray())
        result.push_back(v.toDouble());
    return result;
}

// The outline spans the board's face: (0, 0), (A, 0), (A, B), (0, B).
void fitOutline(CBoard& board)
{
    int xAxis = 1, yAxis = 2;
    // Which two extents span the face depends on the thickness axis. Both results index the
    // (height, width, depth) triple: with axes 1 and 2, a board of (18, 600, 300) gets the corners
    // (0, 0), (600, 0), (600, 300) and (0, 300).
    CBoard::getOutlineAxes(board.thicknessAxis(), xAxis, yAxis);
    const double a = board.getDimensions()[xAxis];
    const double b = board.getDimensions()[yAxis];
    // The corners go round the face with the x side first. makeBoard relies on this when it takes
    // even edge numbers as running along x and odd ones along y.
    const double corners[4][2] = {{0.0, 0.0}, {a, 0.0}, {a, b}, {0.0, b}};
    const std::vector<CControlPoint*> points = board.getControlPoints();
    for (std::size_t i = 0; i < points.size() && i < 4; ++i)
    {
        points[i]->setX(corners[i][0]);
        points[i]->setY(corners[i][1]);
    }
}
} // namespace

StandardItemsSeed::StandardItemsSeed(QHash<QString, int> materialIds, QHash<int, QColor> materialColours)
    : m_materialIds(std::move(materialIds)), m_materialColours(std::move(materialColours))
{
}

// Defined here and not in the header because the maps hold unique_ptrs to classes the header only
// declares; deleting them needs the full types.
StandardItemsSeed::~StandardItemsSeed() = default;

// Keeps the first message, so the most specific one, set where the fault was found, survives while
// callers pass the failure upwards. It returns false so that a caller can report and leave in one
// statement.
bool StandardItemsSeed::fail(const QString& text)
{
    if (m_error.isEmpty())
        m_error = text;
    return false;
}

bool StandardItemsSeed::material(const QJsonValue& name, int* id, const QString& where)
{
    // Asked separately because value() gives 0 for an unknown name, which could not be told from
    // an id. On failure *id is left as it was.
    if (!m_materialIds.contains(name.toString()))
        return fail(where + " uses the unknown material \"" + name.toString() + "\".");
    *id = m_materialIds.value(name.toString());
    return true;
}

// A missing field reads as an empty array and fails the size test. On failure the values may be
// partly written: [10, -1, 5] stores 10 and then stops, so callers must not use them. Zero passes
// because locations need it.
bool StandardItemsSeed::readTriple(const QJsonObject& object, const char* field, double values[3],
                                   const QString& where)
{
    const QJsonArray array = object[field].toArray();
    if (array.size() != 3)
        return fail(QString("%1 needs a %2 of three numbers.").arg(where, field));
    for (int i = 0; i < 3; ++i)
    {
        if (!array[i].isDouble() || array[i].toDouble() < 0)
            return fail(QString("%1 has a %2 that is not three numbers of zero or more.").arg(where, field));
        values[i] = array[i].toDouble();
    }
    return true;
}

// Name, notes, location and size of an assembly, door, drawer or hardware item.
bool StandardItemsSeed::readContainer(const QJsonObject& object, IEntity& entity, const QString& where)
{
    double location[3], size[3];
    // Both triples are read and checked before the first setter runs, so a faulty description
    // leaves the entity unchanged.
    if (!readTriple(object, "location", location, where) || !readTriple(object, "size", size, where))
        return false;
    if (size[0] <= 0 || size[1] <= 0 || size[2] <= 0)
        return fail(where + " needs a size above zero.");
    // The four classes are handled through setters of the same name, so this generic lambda is
    // compiled once for each pointer type. A failed cast arrives as null and returns false, which
    // lets the chain below try the next class.
    auto apply = [&](auto* item)
    {
        if (!item)
            return false;
        item->setName(object["name"].toString().toStdString());
        item->setNotes(object["notes"].toString().toStdString());
        item->setLocation(location);
        item->setDimensions(size);
        return true;
    };
    if (apply(dynamic_cast<CAssembly*>(&entity)) || apply(dynamic_cast<CDoor*>(&entity)) ||
        apply(dynamic_cast<CDrawer*>(&entity)) || apply(dynamic_cast<CHardware*>(&entity)))
        return true;
    return fail(where + " is not a container.");
}

// Returns a board the caller must take over, or nullptr with the error set. Until the release at
// the end the unique_ptr owns it, so each early return deletes the half-made board.
CBoard* StandardItemsSeed::makeBoard(const QJsonObject& object, const QString& parent)
{
    const QString where = parent + ", board \"" + object["name"].toString() + "\"";
    auto board = std::make_unique<CBoard>();
    double location[3], size[3];
    int materialId = 0;
    const QString axis = object["thickness"].toString();
    // The comma operator runs fail() for its message and then yields nullptr, since fail() itself
    // returns a bool and not a pointer.
    if (object["name"].toString().isEmpty())
        return fail(parent + " has a board without a name."), nullptr;
    if (!kThicknessAxes.contains(axis))
        return fail(where + " needs the thickness height, width or depth."), nullptr;
    if (!readTriple(object, "location", location, where) || !readTriple(object, "size", size, where) ||
        !material(object["material"], &materialId, where))
        return nullptr;
    board->setName(object["name"].toString().toStdString());
    board->setNotes(object["notes"].toString().toStdString());
    board->setThicknessDirection(kindValue(kThicknessAxes.value(axis)));
    // The grain is given as a number; a missing or non-integer value means no grain.
    board->setGrainDirection(object["grain"].toInt(kindValue(BoardGrain::NoGrain)));
    board->setMaterialId(materialId);
    board->setDimensions(size);
    board->setLocation(location);
    // Has to follow setThicknessDirection and setDimensions, because it reads both back from the
    // board to place the corners.
    fitOutline(*board);

    const int edges = board->CEdgeMixinCollection::getCount();
    const QJsonObject edging = object["edging"].toObject();
    // Edging is optional, but once the object has content its material must be known, even if it
    // lists no edges.
    if (!edging.isEmpty())
    {
        int edgingMaterial = 0;
        if (!material(edging["material"], &edgingMaterial, where + " edging"))
            return nullptr;
        for (const QJsonValue& index : edging["edges"].toArray())
        {
            // The default of -1 keeps an index that is missing or not a whole number from being
            // taken for edge 0.
            CEdge* edge = board->getEdgeAt(index.toInt(-1), nullptr);
            if (!edge || index.toInt(-1) >= edges)
                return fail(where + " has edging on an edge it does not have."), nullptr;
            // Each listed edge gets an object of its own, all with the one edging material.
            auto* banding = new CEdging;
            banding->setMaterialId(edgingMaterial);
            edge->setEdging(banding);
        }
    }
    for (const QJsonValue& value : object["joinery"].toArray())
    {
        const QJsonObject item = value.toObject();
        CEdge* edge = board->getEdgeAt(item["edge"].toInt(-1), nullptr);
        if (!edge)
            return fail(where + " has joinery on an edge it does not have."), nullptr;
        auto* joinery = new CJoinery;
        joinery->setJoineryType(item["type"].toInt());
        joinery->setDimensions(numbers(item["dimensions"]));
        // Along the whole edge and across the whole thickness unless the seed says otherwise.
        const int index = item["edge"].toInt();
        int xAxis = 1, yAxis = 2;
        CBoard::getOutlineAxes(board->thicknessAxis(), xAxis, yAxis);
        joinery->setCenteredHorizontally(true);
        joinery->setCenteredVertically(true);
        // Even edges run along the outline's x axis and odd ones along y. For a size of (18, 600,
        // 300) with axes 1 and 2, edge 0 defaults to a length of 600 and edge 1 to 300; a number
        // in the seed takes precedence.
        joinery->setLength(item["length"].toDouble(size[index % 2 == 0 ? xAxis : yAxis]));
        // The thickness direction serves as an index into the size here: direction 0 of the same
        // board gives a height of 18.
        joinery->setHeight(item["height"].toDouble(size[board->getThicknessDirection()]));
        joinery->setMachine(item["machine"].toInt(0));
        edge->setJoinery(joinery);
    }
    for (const QJsonValue& value : object["contouring"].toArray())
    {
        const QJsonObject item = value.toObject();
        CEdge* edge = board->getEdgeAt(item["edge"].toInt(-1), nullptr);
        if (!edge)
            return fail(where + " has an edge profile on an edge it does not have."), nullptr;
        auto* profile = new CContouring;
        profile->setContourType(item["type"].toInt());
        profile->setParameters(numbers(item["parameters"]));
        // A profile without a machine number gets 1, whereas joinery without one gets 0.
        profile->setMachine(item["machine"].toInt(1));
        edge->setContouring(profile);
    }
    // Round holes in a face: the position's first value runs along the face's first extent, the
    // second along its other; surface 1 is drilled from the far face of the thickness.
    const double thickness = size[kindValue(kThicknessAxes.value(axis))];
    for (const QJsonValue& value : object["holes"].toArray())
    {
        const QJsonObject item = value.toObject();
        const int face = item["surface"].toInt(-1);
        // Only 0 and 1 are looked up. Another number, or none, leaves the surface null and is
        // reported with the other hole faults below.
        CSurface* surface = face == 0 || face == 1 ? board->CSurfaceMixinCollection::getAt(face, nullptr) : nullptr;
        const QJsonArray at = item["position"].toArray();
        const double depth = item["depth"].toDouble();
        const double diameter = item["diameter"].toDouble();
        // A missing depth or diameter reads as 0 and is refused here. A depth equal to the
        // thickness passes, which makes a hole right through the board.
        if (!surface || at.size() != 2 || !(depth > 0) || depth > thickness || !(diameter > 0))
            return fail(where + " has a hole \"" + item["name"].toString() +
                        "\" without a surface 0 or 1, a position, a diameter or a depth within the board."),
                   nullptr;
        auto* hole = new CHole;
        hole->setName(item["name"].toString().toStdString());
        hole->setRound(true);
        hole->setUnits(m_units);
        hole->setDiameter(diameter);
        hole->setDepth(depth);
        // The third value is where the hole begins, counted from face 0. In a board 18 thick, a
        // hole 12 deep starts at 0 on surface 0 and at 18 - 12 = 6 on surface 1; a through hole
        // starts at 0 from either side.
        const double position[3] = {at[0].toDouble(), at[1].toDouble(), face == 1 ? thickness - depth : 0.0};
        hole->setPosition(position);
        surface->CHoleMixinCollection::add(hole, -1);
    }
    return board.release();
}

// No "boards" field means no boards and still success. On a fault the boards already added stay in
// the container, which makeContainer then discards as a whole.
template <class Container>
bool StandardItemsSeed::addBoards(Container& container, const QJsonObject& object, const QString& where)
{
    for (const QJsonValue& value : object["boards"].toArray())
    {
        CBoard* board = makeBoard(value.toObject(), where);
        if (!board)
            return false;
        // The collection is named because an assembly also inherits add from its hardware, door
        // and drawer collections.
        container.CBoardMixinCollection::add(board);
    }
    return true;
}

// Only the location, which is required, and the name are read beside "use"; size, boards and other
// content come from the stored item. The lookup sees only items finished earlier, so the order
// within the seed matters.
template <class T>
T* StandardItemsSeed::reuse(const std::map<std::string, std::unique_ptr<T>>& items, const QJsonObject& object,
                            const QString& where)
{
    const std::string name = object["use"].toString().toStdString();
    const auto found = items.find(name);
    if (found == items.end())
        return fail(where + " uses \"" + object["use"].toString() + "\", which is not listed before it."),
               nullptr;
    // The stored item stays in its map for further uses. The copy is held by a unique_ptr so that
    // it is deleted if the location turns out faulty.
    std::unique_ptr<T> copy(dynamic_cast<T*>(found->second->clone(true, false)));
    double location[3];
    if (!readTriple(object, "location", location, where))
        return nullptr;
    copy->setLocation(location);
    // Without a "name" field the copy keeps the name of the item it was made from.
    if (object.contains("name"))
        copy->setName(object["name"].toString().toStdString());
    return copy.release();
}

template <class Container>
bool StandardItemsSeed::addHardware(Container& container, const QJsonObject& object, const QString& where)
{
    for (const QJsonValue& value : object["hardware"].toArray())
    {
        const QJsonObject item = value.toObject();
        // An entry with "use" is copied from the library, and one without it is built from its own
        // description; both give a new object to hand to the container.
        CHardware* hardware = item.contains("use") ? reuse(m_hardware, item, where) : makeHardware(item, where);
        if (!hardware)
            return false;
        container.CHardwareMixinCollection::add(hardware);
    }
    return true;
}

// An item of one of the container classes with its boards, and its hardware where it holds any.
template <class T> T* StandardItemsSeed::makeContainer(const QJsonObject& object, const QString& where)
{
    // Owned locally until its children are complete, so one faulty board or hardware entry
    // discards the whole item.
    auto item = std::make_unique<T>();
    if (!readContainer(object, *item, where) || !addBoards(*item, object, where))
        return nullptr;
    // Decided at compile time, so addHardware is not instantiated for CHardware; a "hardware" list
    // inside a hardware item is not read. The added comma separates the levels in a message, as
    // in: door "Left", hardware "Hinge".
    if constexpr (!std::is_same_v<T, CHardware>)
        if (!addHardware(*item, object, where + ", "))
            return nullptr;
    return item.release();
}

// The parent text must already end in its separator: the seed name with a colon at the top level,
// or the enclosing item's text with a comma when nested.
CHardware* StandardItemsSeed::makeHardware(const QJsonObject& object, const QString& parent)
{
    return makeContainer<CHardware>(object, parent + "hardware \"" + object["name"].toString() + "\"");
}

CDoor* StandardItemsSeed::makeDoor(const QJsonObject& object, const QString& parent)
{
    return makeContainer<CDoor>(object, parent + "door \"" + object["name"].toString() + "\"");
}

CDrawer* StandardItemsSeed::makeDrawer(const QJsonObject& object, const QString& parent)
{
    return makeContainer<CDrawer>(object, parent + "drawer \"" + object["name"].toString() + "\"");
}

// Boards and hardware come from makeContainer, then doors and drawers are added here. A list of
// assemblies inside an assembly is not read.
CAssembly* StandardItemsSeed::makeAssembly(const QJsonObject& object, const QString& parent)
{
    const QString where = parent + "assembly \"" + object["name"].toString() + "\"";
    std::unique_ptr<CAssembly> assembly(makeContainer<CAssembly>(object, where));
    if (!assembly)
        return nullptr;
    // Doors and drawers are new or copies of the library's own.
    auto addFronts = [&](const char* field, auto& stored, auto make, auto& collection)
    {
        for (const QJsonValue& value : object[field].toArray())
        {
            const QJsonObject item = value.toObject();
            // The map and the member function pointer are passed in together, so the same lambda
            // serves doors and drawers; the two must be of the same kind for both branches to have
            // one type.
            auto* front = item.contains("use") ? reuse(stored, item, where) : (this->*make)(item, where + ", ");
            if (!front)
                return false;
            collection.add(front);
        }
        return true;
    };
    // The casts choose one of the assembly's inherited collections, so that the lambda's add is
    // unambiguous. Drawers are not attempted once a door has failed.
    if (!addFronts("doors", m_doors, &StandardItemsSeed::makeDoor,
                   static_cast<CDoorMixinCollection&>(*assembly)) ||
        !addFronts("drawers", m_drawers, &StandardItemsSeed::makeDrawer,
                   static_cast<CDrawerMixinCollection&>(*assembly)))
        return nullptr;
    return assembly.release();
}

bool StandardItemsSeed::insert(QSqlDatabase& db, const QJsonObject& seed, const QString& seedName)
{
    // Only the error is reset. The maps of finished items carry over, so a second seed given to
    // the same object can use items of the first.
    m_error.clear();
    const QString units = seed["units"].toString();
    if (units != "metric" && units != "imperial")
        return fail(seedName + ": the standard items need \"units\": \"metric\" or \"imperial\".");
    // Must be set before the first item is made, as makeBoard writes it into each hole.
    m_units = kindValue(units == "imperial" ? Units::Imperial : Units::Metric);
    BuilderConnection connection(db);
    const QString prefix = seedName + ": ";

    // Each item is stored as Make Standard stores a copy: a unique standard name, a preview picture,
    // then the standard item service's save with all its children.
    auto store = [&](auto* service, auto& item, const QString& where)
    {
        if (!service)
            return fail("The data-access library has no standard item service.");
        if (item.getName().empty())
            return fail(where + " has no name.");
        // Earlier items are already in the database by now, so a repeated name within the seed is
        // found by the same question as a name that was there before.
        if (!service->isUniqueName(&connection, item.getName()))
            return fail(where + " is listed twice.");
        // The units and the picture go onto a copy, so the item that later serves "use" stays as
        // it was built. decltype(item) is a reference type, which has to be stripped to name the
        // class.
        std::unique_ptr<std::remove_reference_t<decltype(item)>> copy(
            dynamic_cast<std::remove_reference_t<decltype(item)>*>(item.clone(true, false)));
        copy->setUnits(m_units);
        // Painted before the save, so that the picture is stored with the item.
        copy->setPreviewImageData(standarditempreview::paint(*copy, m_materialColours));
        if (!service->saveStandard(&connection, *copy))
            return fail(where + " could not be stored.");
        return true;
    };
    for (const QJsonValue& value : seed["hardware"].toArray())
    {
        std::unique_ptr<CHardware> item(makeHardware(value.toObject(), prefix));
        // A null item has already set its error, and the short circuit keeps it from being
        // dereferenced.
        if (!item || !store(CDatabaseServiceManager::HardwareCustomService(), *item,
                            prefix + "hardware \"" + value["name"].toString() + "\""))
            return false;
        // Kept only after it was stored. std::move is just a cast here; the pointer changes hands
        // in the assignment, after getName() has been called.
        m_hardware[item->getName()] = std::move(item);
    }
    // Doors follow hardware because their hardware entries may refer to m_hardware; drawers do the
    // same below.
    for (const QJsonValue& value : seed["doors"].toArray())
    {
        std::unique_ptr<CDoor> item(makeDoor(value.toObject(), prefix));
        if (!item ||
            !store(CDatabaseServiceManager::DoorCustomService(), *item, prefix + "door \"" + value["name"].toString() + "\""))
            return false;
        m_doors[item->getName()] = std::move(item);
    }
    for (const QJsonValue& value : seed["drawers"].toArray())
    {
        std::unique_ptr<CDrawer> item(makeDrawer(value.toObject(), prefix));
        if (!item || !store(CDatabaseServiceManager::DrawerCustomService(), *item,
                            prefix + "drawer \"" + value["name"].toString() + "\""))
            return false;
        m_drawers[item->getName()] = std::move(item);
    }
    // Last, because an assembly can draw on all three maps. Assemblies are not kept themselves, so
    // each is deleted at the end of its turn.
    for (const QJsonValue& value : seed["assemblies"].toArray())
    {
        std::unique_ptr<CAssembly> item(makeAssembly(value.toObject(), prefix));
        if (!item || !store(CDatabaseServiceManager::AssemblyCustomService(), *item,
                            prefix + "assembly \"" + value["name"].toString() + "\""))
            return false;
    }
    return true;
}
