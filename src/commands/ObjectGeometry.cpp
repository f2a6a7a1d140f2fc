// Placement steps of the object commands over the model's entity classes.
#include "commands/ObjectGeometry.h"

#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CHardware.h"
#include "model/CSlantingData.h"
#include "model/ContainerSupport.h"

#include <cmath>

namespace objectgeometry
{
namespace
{
void copy3(const double* from, double* to)
{
    for (int i = 0; i < 3; ++i)
        to[i] = from ? from[i] : 0.0;
}

// The location rule of a mirror inside the parent's extent on one axis.
void mirrorLocation(double location[3], const double dimensions[3], const double* parentDimensions, int axis)
{
    if (parentDimensions && axis >= 0 && axis < 3)
        location[axis] = parentDimensions[axis] - (location[axis] + dimensions[axis]);
}

template <class Mixin> void mirrorChildren(Mixin& children, int axis)
{
    for (const auto& entry : children.getCollection().items())
        mirror(entry.second, axis);
}

template <class Container> void mirrorContainerBox(Container& item, int axis)
{
    const IEntity* parent = item.getParent();
    const int parentKind = parent ? parent->getItemKind() : -1;
    if (parentKind != 5 && parentKind != 8 && parentKind != 9)
        return;
    double location[3];
    copy3(item.getLocation(), location);
    mirrorLocation(location, item.getDimensions(), containersupport::containerDimensions(parent), axis);
    item.setLocation(location);
}
} // namespace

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
    if (auto* board = dynamic_cast<CBoard*>(entity))
    {
        double oldLocation[3];
        double dimensions[3];
        getBoardBox(*board, oldLocation, dimensions);
        setBoardBox(*board, location, dimensions, 3, 0.0, nullptr);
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

bool isHiddenInScene(const IEntity& entity)
{
    // Only boards reach their scene object from the model; containers have no scene link yet.
    auto* board = dynamic_cast<const CBoard*>(&entity);
    return board && board->isHiddenInScene();
}

void setHiddenInScene(IEntity& entity, bool hidden)
{
    if (auto* board = dynamic_cast<CBoard*>(&entity))
        board->setHiddenInScene(hidden);
}

void mirror(IEntity* entity, int axis)
{
    if (auto* assembly = dynamic_cast<CAssembly*>(entity))
    {
        mirrorChildren(static_cast<CBoardMixinCollection&>(*assembly), axis);
        mirrorChildren(static_cast<CHardwareMixinCollection&>(*assembly), axis);
        mirrorChildren(static_cast<CDoorMixinCollection&>(*assembly), axis);
        mirrorChildren(static_cast<CDrawerMixinCollection&>(*assembly), axis);
    }
    else if (auto* door = dynamic_cast<CDoor*>(entity))
    {
        mirrorContainerBox(*door, axis);
        mirrorChildren(static_cast<CBoardMixinCollection&>(*door), axis);
        mirrorChildren(static_cast<CHardwareMixinCollection&>(*door), axis);
    }
    else if (auto* drawer = dynamic_cast<CDrawer*>(entity))
    {
        mirrorContainerBox(*drawer, axis);
        mirrorChildren(static_cast<CBoardMixinCollection&>(*drawer), axis);
        mirrorChildren(static_cast<CHardwareMixinCollection&>(*drawer), axis);
    }
    else if (auto* hardware = dynamic_cast<CHardware*>(entity))
    {
        mirrorContainerBox(*hardware, axis);
        mirrorChildren(static_cast<CBoardMixinCollection&>(*hardware), axis);
    }
    else if (auto* board = dynamic_cast<CBoard*>(entity))
    {
        const IEntity* parent = board->getParent();
        double location[3];
        double dimensions[3];
        getBoardBox(*board, location, dimensions);
        mirrorLocation(location, dimensions, containersupport::containerDimensions(parent), axis);
        setBoardBox(*board, location, dimensions, 3, 0.0, nullptr);
    }
}

void getBoardBox(const CBoard& board, double location[3], double dimensions[3])
{
    copy3(board.getLocation(), location);
    copy3(board.getDimensions(), dimensions);
}

void setBoardBox(CBoard& board, const double location[3], const double dimensions[3], int thicknessDirection,
                 double materialThickness, const double* limits)
{
    (void)materialThickness;
    (void)limits;
    board.setLocation(location);
    board.setDimensions(dimensions);
    if (thicknessDirection >= 0 && thicknessDirection <= 2)
        board.setThicknessDirection(thicknessDirection);
}

void adjustForSlant(CBoard& board, const double location[3], const double dimensions[3],
                    double outLocation[3], double outDimensions[3])
{
    (void)board;
    double l[3];
    double d[3];
    copy3(location, l);
    copy3(dimensions, d);
    copy3(l, outLocation);
    copy3(d, outDimensions);
}

bool hasNonZeroSlant(const CBoard& board)
{
    const CSlantingData* slanting = board.getSlantingData();
    return slanting &&
           (std::abs(slanting->getParameterA()) > 1e-6 || std::abs(slanting->getParameterB()) > 1e-6);
}

double getFirstSlant(const CBoard& board)
{
    const CSlantingData* slanting = board.getSlantingData();
    return slanting ? slanting->getParameterA() : 0.0;
}

void setFirstSlant(CBoard& board, double value)
{
    if (CSlantingData* slanting = board.getSlantingData(false))
        slanting->setParameterA(value);
}

void rotateBoard(CBoard& board, int code, bool onItsOwn)
{
    (void)board;
    (void)code;
    (void)onItsOwn;
}
} // namespace objectgeometry
