// Placement steps of the object commands over the model's entity classes.
#include "commands/ObjectGeometry.h"

#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CHardware.h"
#include "model/CSlantingData.h"
#include "platform/Hook.h"

#include <cmath>

namespace objectgeometry
{
namespace
{
// A null source writes zeros, so the output is filled in either case; getLocation and
// getDimensions depend on this for entities they do not recognise.
void copy3(const double* from, double* to)
{
    for (int i = 0; i < 3; ++i)
        to[i] = from ? from[i] : 0.0;
}

// This hook and the next are filled together by installContainerSceneHidden, so this code can ask
// about and change the hidden state of containers without knowing who keeps it.
TW_DEFINE_HOOK(hiddenGetterHook, "The containers' scene hidden flag",
               "containers are never hidden in the scene", bool(const IEntity&));
TW_DEFINE_HOOK(hiddenSetterHook, "The containers' scene hide switch",
               "containers are never hidden in the scene", void(const IEntity&, bool));

// Boards are left out on purpose of the test: they answer for their own hidden state, while these
// four classes go through the hooks.
bool isContainer(const IEntity& entity)
{
    return dynamic_cast<const CAssembly*>(&entity) || dynamic_cast<const CDoor*>(&entity) ||
           dynamic_cast<const CDrawer*>(&entity) || dynamic_cast<const CHardware*>(&entity);
}

bool hasContainerHooks()
{
    // Both hooks are required even for a read. With just one installed, containers report as
    // visible and hiding them does nothing, so a state that can be set can also be read back.
    return hiddenGetterHook().available() && hiddenSetterHook().available();
}

} // namespace

// The classes are tried in turn because the name is read through each concrete class here. A null
// entity fails each cast and gives an empty name, the same result as an entity of another class.
std::string getName(const IEntity* entity)
{
    if (auto* assembly = dynamic_cast<const CAssembly*>(entity))
        return assembly->getName();
    if (auto* board = dynamic_cast<const CBoard*>(entity))
        return board->getName();
    if (auto* door = dynamic_cast<const CDoor*>(entity))
        return door->getName();
    if (auto* drawer = dynamic_cast<const CDrawer*>(entity))
        return drawer->getName();
    if (auto* hardware = dynamic_cast<const CHardware*>(entity))
        return hardware->getName();
    return std::string();
}

void setName(IEntity* entity, const std::string& name)
{
    // An entity that matches none of the classes, or a null one, is left without any change or
    // message. Uniqueness is not checked here; that is the work of assignUniqueName.
    if (auto* assembly = dynamic_cast<CAssembly*>(entity))
        assembly->setName(name);
    else if (auto* board = dynamic_cast<CBoard*>(entity))
        board->setName(name);
    else if (auto* door = dynamic_cast<CDoor*>(entity))
        door->setName(name);
    else if (auto* drawer = dynamic_cast<CDrawer*>(entity))
        drawer->setName(name);
    else if (auto* hardware = dynamic_cast<CHardware*>(entity))
        hardware->setName(name);
}

void getLocation(const IEntity* entity, double location[3])
{
    // Stays null when no class matches, and copy3 then writes a location of 0, 0, 0. Callers
    // cannot tell this from an element that really sits at the origin.
    const double* values = nullptr;
    if (auto* assembly = dynamic_cast<const CAssembly*>(entity))
        values = assembly->getLocation();
    else if (auto* board = dynamic_cast<const CBoard*>(entity))
        values = board->getLocation();
    else if (auto* door = dynamic_cast<const CDoor*>(entity))
        values = door->getLocation();
    else if (auto* drawer = dynamic_cast<const CDrawer*>(entity))
        values = drawer->getLocation();
    else if (auto* hardware = dynamic_cast<const CHardware*>(entity))
        values = hardware->getLocation();
    copy3(values, location);
}

void getDimensions(const IEntity* entity, double dimensions[3])
{
    // The same pattern as getLocation: an unrecognised or null entity yields three zero sizes, and
    // the output array is fully written.
    const double* values = nullptr;
    if (auto* assembly = dynamic_cast<const CAssembly*>(entity))
        values = assembly->getDimensions();
    else if (auto* board = dynamic_cast<const CBoard*>(entity))
        values = board->getDimensions();
    else if (auto* door = dynamic_cast<const CDoor*>(entity))
        values = door->getDimensions();
    else if (auto* drawer = dynamic_cast<const CDrawer*>(entity))
        values = drawer->getDimensions();
    else if (auto* hardware = dynamic_cast<const CHardware*>(entity))
        values = hardware->getDimensions();
    copy3(values, dimensions);
}

void moveTo(IEntity* entity, const double location[3])
{
    // A board is moved through its box instead of a plain location setter. Its current dimensions
    // are read and handed back with the new location: a box of 600, 300, 18 moved from 0, 0, 0 to
    // 100, 0, 0 is resized to the same 600, 300, 18 at the new place.
    if (auto* board = dynamic_cast<CBoard*>(entity))
    {
        // Filled because getBoardBox returns both halves of the box; only the dimensions are used
        // afterwards.
        double oldLocation[3];
        double dimensions[3];
        getBoardBox(*board, oldLocation, dimensions);
        setBoardBox(*board, location, dimensions, CBoard::kKeepThicknessDirection, 0.0, nullptr);
    }
    else if (auto* assembly = dynamic_cast<CAssembly*>(entity))
        assembly->setLocation(location);
    else if (auto* door = dynamic_cast<CDoor*>(entity))
        door->setLocation(location);
    else if (auto* drawer = dynamic_cast<CDrawer*>(entity))
        drawer->setLocation(location);
    else if (auto* hardware = dynamic_cast<CHardware*>(entity))
        hardware->setLocation(location);
}

void installContainerSceneHidden(ContainerHiddenGetter getter, ContainerHiddenSetter setter)
{
    // Until both functions have been installed, isHiddenInScene answers false for containers and
    // setHiddenInScene leaves them alone. The parameters are moved into the hooks, so they must
    // not be used after these lines.
    hiddenGetterHook().install(std::move(getter));
    hiddenSetterHook().install(std::move(setter));
}

bool isHiddenInScene(const IEntity& entity)
{
    if (auto* board = dynamic_cast<const CBoard*>(&entity))
        return board->isHiddenInScene();
    // The order of the tests matters: the hook is called only once the entity is known to be a
    // container and both hooks are available. Anything else counts as not hidden.
    return isContainer(entity) && hasContainerHooks() && hiddenGetterHook()(entity);
}

void setHiddenInScene(IEntity& entity, bool hidden)
{
    // Mirrors the choice made in isHiddenInScene, so both must be changed together if another
    // class gains a hidden state.
    if (auto* board = dynamic_cast<CBoard*>(&entity))
        board->setHiddenInScene(hidden);
    else if (isContainer(entity) && hasContainerHooks())
        hiddenSetterHook()(entity, hidden);
}

// Passes the axis unchanged to the mirror method of the entity's own class; a null or unrecognised
// entity is left as it is.
void mirror(IEntity* entity, int axis)
{
    if (auto* assembly = dynamic_cast<CAssembly*>(entity))
        assembly->mirror(axis);
    else if (auto* door = dynamic_cast<CDoor*>(entity))
        door->mirror(axis);
    else if (auto* drawer = dynamic_cast<CDrawer*>(entity))
        drawer->mirror(axis);
    else if (auto* hardware = dynamic_cast<CHardware*>(entity))
        hardware->mirror(axis);
    else if (auto* board = dynamic_cast<CBoard*>(entity))
        board->mirror(axis);
}

void getBoardBox(const CBoard& board, double location[3], double dimensions[3])
{
    board.getLocationAndDimensions(location, dimensions);
}

// The limits may be null, as in the call from moveTo, which also passes a material thickness of
// 0.0 and kKeepThicknessDirection.
void setBoardBox(CBoard& board, const double location[3], const double dimensions[3], int thicknessDirection,
                 double materialThickness, const double* limits)
{
    board.resize(location, dimensions, thicknessDirection, materialThickness, limits);
}

void adjustForSlant(CBoard& board, const double location[3], const double dimensions[3],
                    double outLocation[3], double outDimensions[3])
{
    // Copies first: the outputs may be the inputs.
    const double l[3] = {location[0], location[1], location[2]};
    const double d[3] = {dimensions[0], dimensions[1], dimensions[2]};
    // A board without slant gets its box back unchanged, so callers can send any board through
    // here without testing it first.
    if (!board.hasNonZeroSlant())
    {
        copy3(l, outLocation);
        copy3(d, outDimensions);
        return;
    }
    // Reads from the local copies, so writing outLocation cannot disturb the input even when a
    // caller passes the same arrays for both.
    board.getSlantedPlacement(l, d, outLocation, outDimensions);
}

bool hasNonZeroSlant(const CBoard& board)
{
    return board.hasNonZeroSlant();
}

double getFirstSlant(const CBoard& board)
{
    const CSlantingData* slanting = board.getSlantingData();
    // A board without slanting data gives 0.0, the same answer as one whose first parameter is
    // zero.
    return slanting ? slanting->getParameterA() : 0.0;
}

void setFirstSlant(CBoard& board, double value)
{
    // When no slanting data comes back, the value is dropped silently, and a later getFirstSlant
    // may still report 0.0.
    if (CSlantingData* slanting = board.getSlantingData(false))
        slanting->setParameterA(value);
}

void rotateBoard(CBoard& board, int code, bool onItsOwn)
{
    board.rotate(code, onItsOwn);
}
} // namespace objectgeometry
