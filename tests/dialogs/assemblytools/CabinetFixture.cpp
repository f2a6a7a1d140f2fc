/*
 * Builds a cabinet tree out of model objects and makes it the controller's current project and
 * item. The project goes into the model first, then the cabinet into the project, then the parts
 * into the cabinet. Boards are created, shaped and attached in one step, into the cabinet itself
 * or into its door or drawer. The returned struct points into that tree and deletes nothing.
 */
#include "CabinetFixture.h"

#include "commands/IController.h"
#include "model/CControlPoint.h"
#include "model/IModel.h"

namespace cabinetfixture
{
void placeBoard(CBoard& board, const std::string& name, Triple location, Triple size, int thicknessAxis)
{
    board.setName(name);
    board.setThicknessDirection(thicknessAxis);
    board.setLocation(location.data());
    board.setDimensions(size.data());
    int xAxis = 1;
    int yAxis = 2;
    // Picks the two axes that span the face. For the side of 720 x 18 x 560 with thickness axis 1
    // these are axes 0 and 2, so the outline measures 720 by 560.
    CBoard::getOutlineAxes(board.thicknessAxis(), xAxis, yAxis);
    const double a = size[static_cast<size_t>(xAxis)];
    const double b = size[static_cast<size_t>(yAxis)];
    const double corners[4][2] = {{0, 0}, {a, 0}, {a, b}, {0, b}};
    const std::vector<CControlPoint*> points = board.getControlPoints();
    // Moves control points the board already has and adds none; points after the fourth keep their
    // coordinates.
    for (size_t k = 0; k < points.size() && k < 4; ++k)
    {
        points[k]->setX(corners[k][0]);
        points[k]->setY(corners[k][1]);
    }
}

namespace
{
CBoard* addBoard(IEntity& parent, const std::string& name, Triple location, Triple size, int thicknessAxis)
{
    auto* board = new CBoard;
    placeBoard(*board, name, location, size, thicknessAxis);
    // Each container type has its own addChild, so the parent must be an assembly, a door or a
    // drawer to receive the board.
    if (auto* assembly = dynamic_cast<CAssembly*>(&parent))
        assembly->addChild(board, -1);
    else if (auto* door = dynamic_cast<CDoor*>(&parent))
        door->addChild(board, -1);
    else if (auto* drawer = dynamic_cast<CDrawer*>(&parent))
        drawer->addChild(board, -1);
    return board;
}
} // namespace

Cabinet install()
{
    Cabinet c;
    c.project = new CProject;
    c.project->setName("Stretch kitchen");
    const double room[3] = {3000.0, 4000.0, 1000.0};
    c.project->setSize(room);
    // The model's hooks to the controller, as the composition root installs them.
    installControllerHooks();
    getController()->getModel()->setProject(c.project);

    c.cabinet = new CAssembly;
    c.cabinet->setName("Cabinet");
    const double location[3] = {0.0, 100.0, 0.0};
    const double size[3] = {720.0, 600.0, 560.0};
    c.cabinet->setLocation(location);
    c.cabinet->setDimensions(size);
    c.project->CAssemblyMixinCollection::add(c.cabinet);

    // Locations count from the cabinet's corner, not the project's: the right side ends at 582 +
    // 18 = 600, and the bottom fills the 564 between the sides.
    c.left = addBoard(*c.cabinet, "Left", {0, 0, 0}, {720, 18, 560}, 1);
    c.right = addBoard(*c.cabinet, "Right", {0, 582, 0}, {720, 18, 560}, 1);
    c.bottom = addBoard(*c.cabinet, "Bottom", {0, 18, 0}, {18, 564, 560}, 0);
    c.top = addBoard(*c.cabinet, "Top", {702, 18, 0}, {18, 564, 560}, 0);
    c.shelf = addBoard(*c.cabinet, "Shelf", {300, 18, 0}, {18, 200, 500}, 0);
    c.rightShelf = addBoard(*c.cabinet, "RightShelf", {400, 320, 0}, {18, 262, 500}, 0);
    c.touching = addBoard(*c.cabinet, "Touching", {500, 300, 0}, {18, 282, 500}, 0);

    c.door = new CDoor;
    c.door->setName("Door");
    const double doorLocation[3] = {18.0, 300.0, 540.0};
    const double doorSize[3] = {300.0, 282.0, 18.0};
    c.door->setLocation(doorLocation);
    c.door->setDimensions(doorSize);
    c.cabinet->addChild(c.door, -1);
    // Placed relative to the door, so zero with the door's own size covers it exactly.
    c.panel = addBoard(*c.door, "Panel", {0, 0, 0}, {300, 282, 18}, 2);

    c.drawer = new CDrawer;
    c.drawer->setName("Drawer");
    const double drawerLocation[3] = {100.0, 18.0, 0.0};
    const double drawerSize[3] = {150.0, 564.0, 500.0};
    c.drawer->setLocation(drawerLocation);
    c.drawer->setDimensions(drawerSize);
    c.cabinet->addChild(c.drawer, -1);
    c.front = addBoard(*c.drawer, "Front", {0, 0, 0}, {150, 564, 18}, 2);

    c.handle = new CHardware;
    c.handle->setName("Handle");
    const double handleLocation[3] = {400.0, 450.0, 540.0};
    const double handleSize[3] = {20.0, 100.0, 20.0};
    c.handle->setLocation(handleLocation);
    c.handle->setDimensions(handleSize);
    c.cabinet->addChild(c.handle, -1);

    // Key 0 is the cabinet, the one assembly added to the new project.
    getController()->getModel()->setCurrentItem(ItemIdentifier::makeOneLevel(0, ItemKind::Assembly));
    return c;
}

// Copies three values, so the pointer must lead to at least three doubles.
Triple locationOf(const double* values)
{
    return {values[0], values[1], values[2]};
}
} // namespace cabinetfixture
