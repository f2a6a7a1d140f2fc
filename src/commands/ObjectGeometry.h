// Placement steps the object commands take on an entity of any item class (assembly, board, door,
// drawer, hardware item): name, location and dimensions, moving, mirroring inside the parent and the
// board operations that keep a board's outline and slant in step with its box.
#pragma once

#include <functional>
#include <string>

class CBoard;
class IEntity;

namespace objectgeometry
{
std::string getName(const IEntity* entity);
void setName(IEntity* entity, const std::string& name);
// Location and dimensions in the parent's coordinates; zeros for other entities.
void getLocation(const IEntity* entity, double location[3]);
void getDimensions(const IEntity* entity, double dimensions[3]);
// Moves the entity without resizing it (a board keeps its dimensions and thickness direction).
void moveTo(IEntity* entity, const double location[3]);

// The hidden flag of the item's scene object: false, and nothing written, without one.
bool isHiddenInScene(const IEntity& entity);
void setHiddenInScene(IEntity& entity, bool hidden);
// How a container (assembly, door, drawer, hardware item) reaches its scene node's hidden flag; the
// scene installs it at start (boards go through their own scene environment).
using ContainerHiddenGetter = std::function<bool(const IEntity& container)>;
using ContainerHiddenSetter = std::function<void(const IEntity& container, bool hidden)>;
void installContainerSceneHidden(ContainerHiddenGetter getter, ContainerHiddenSetter setter);

// Mirrors the entity on the axis inside its parent: an assembly keeps its location and mirrors its
// boards, hardware items, doors and drawers; any other item has location[axis] become
// parent[axis] - (location[axis] + dimension[axis]) and then mirrors its children.
void mirror(IEntity* entity, int axis);

// The board's box (location and dimensions) and its resizing; thicknessDirection 3 keeps the current
// one, materialThickness and limits matter for slanted boards and attribute scaling.
void getBoardBox(const CBoard& board, double location[3], double dimensions[3]);
void setBoardBox(CBoard& board, const double location[3], const double dimensions[3], int thicknessDirection,
                 double materialThickness, const double* limits);
// Rewrites a requested box of a slanted board so that it keeps its slant angle.
void adjustForSlant(CBoard& board, const double location[3], const double dimensions[3],
                    double outLocation[3], double outDimensions[3]);
bool hasNonZeroSlant(const CBoard& board);
// The first slant value of the board's slanting data (0 without one).
double getFirstSlant(const CBoard& board);
void setFirstSlant(CBoard& board, double value);
// Turns the board with its attributes: code 0 a quarter, 1 a half, 2 three quarters of a turn.
void rotateBoard(CBoard& board, int code, bool onItsOwn);
} // namespace objectgeometry
