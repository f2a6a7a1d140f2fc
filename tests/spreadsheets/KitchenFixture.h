// The kitchen of the spreadsheet tests and benchmark: assemblies of boards, and in the first assembly
// a hardware item, a door and a drawer, each with a board and (door and drawer) a hardware item with
// its own board. Every board has its outline; the first one carries two edge holes and a surface hole.
#pragma once

#include "commands/CController.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CControlPoint.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CEdge.h"
#include "model/CHardware.h"
#include "model/CHole.h"
#include "model/CModel.h"
#include "model/CProject.h"
#include "model/CSurface.h"

#include <string>

namespace kitchen
{
template <class Item>
void place(Item& item, double bottom, double left, double front, double height, double width, double depth)
{
    const double location[3] = {bottom, left, front};
    const double dimensions[3] = {height, width, depth};
    item.setLocation(location);
    item.setDimensions(dimensions);
}

// A new named item at the given place.
template <class Item>
Item* makePlaced(const std::string& name, double bottom, double left, double front, double height,
                 double width, double depth)
{
    auto* item = new Item;
    item->setName(name);
    place(*item, bottom, left, front, height, width, depth);
    return item;
}

// Gives a board its outline: four corner points, four edges and two surfaces.
inline void addOutline(CBoard* board)
{
    {
        board->createDefaultControlPoints();
        const std::vector<CControlPoint*> points = board->getControlPoints();
        for (size_t i = 0; i < points.size(); ++i)
        {
            auto* edge = new CEdge;
            edge->setStartPoint(points[i]);
            edge->setEndPoint(points[(i + 1) % points.size()]);
            board->CEdgeMixinCollection::add(edge, -1);
        }
        for (int i = 0; i < 2; ++i)
            board->CSurfaceMixinCollection::add(new CSurface, -1);
    }
}

inline CBoard* makeBoard(const std::string& name, double height, double width, double depth)
{
    auto* board = new CBoard(false);
    board->setName(name);
    board->setThicknessDirection(kindValue(ThicknessAxis::Vertical));
    place(*board, 0.0, 0.0, 0.0, height, width, depth);
    addOutline(board);
    return board;
}

inline CHole* makeHole(const std::string& name, bool round, double along)
{
    auto* hole = new CHole;
    hole->setName(name);
    hole->setRound(round);
    hole->setDiameter(8.0);
    hole->setDepth(10.0);
    const double size[3] = {10.0, 20.0, 5.0};
    const double position[3] = {5.0, along, 5.0};
    hole->setSize(size);
    hole->setPosition(position);
    hole->setUnits(round ? 2 : 1);
    hole->setNotes(name + " notes");
    return hole;
}

// Installs the kitchen in the controller's model (a new model first).
inline CProject* install(int assemblies, int boardsPerAssembly)
{
    // The model's hooks to the controller, as the composition root installs them.
    installControllerHooks();
    auto* controller = static_cast<CController*>(getController());
    controller->newModel();
    auto* project = new CProject;
    project->setName("Kitchen");
    project->setUnits(2);
    const double projectSize[3] = {3000.0, 100000.0, 10000.0};
    project->setSize(projectSize);
    controller->getModel()->setProject(project);
    for (int a = 0; a < assemblies; ++a)
    {
        auto* assembly =
            makePlaced<CAssembly>("Assembly" + std::to_string(a), 0.0, 1000.0 * a, 0.0, 800.0, 900.0, 600.0);
        project->CAssemblyMixinCollection::add(assembly);
        for (int b = 0; b < boardsPerAssembly; ++b)
            assembly->CBoardMixinCollection::add(makeBoard("Board" + std::to_string(b), 700.0, 19.0, 500.0));
        auto* hardware = makePlaced<CHardware>("Handle", 10.0, 700.0, 10.0, 100.0, 50.0, 100.0);
        assembly->CHardwareMixinCollection::add(hardware);
        hardware->CBoardMixinCollection::add(makeBoard("HandleBoard", 50.0, 10.0, 50.0));
        auto* door = makePlaced<CDoor>("Door", 0.0, 100.0, 0.0, 600.0, 300.0, 500.0);
        assembly->CDoorMixinCollection::add(door);
        door->CBoardMixinCollection::add(makeBoard("DoorPanel", 500.0, 19.0, 400.0));
        auto* knob = makePlaced<CHardware>("Knob", 0.0, 50.0, 0.0, 100.0, 50.0, 100.0);
        door->CHardwareMixinCollection::add(knob);
        knob->CBoardMixinCollection::add(makeBoard("KnobBoard", 50.0, 10.0, 50.0));
        auto* drawer = makePlaced<CDrawer>("Drawer", 600.0, 400.0, 0.0, 150.0, 300.0, 500.0);
        assembly->CDrawerMixinCollection::add(drawer);
        drawer->CBoardMixinCollection::add(makeBoard("DrawerFront", 100.0, 19.0, 400.0));
        auto* rail = makePlaced<CHardware>("Rail", 0.0, 50.0, 0.0, 100.0, 50.0, 100.0);
        drawer->CHardwareMixinCollection::add(rail);
        rail->CBoardMixinCollection::add(makeBoard("RailBoard", 50.0, 10.0, 50.0));
    }
    CAssembly* first = project->CAssemblyMixinCollection::getAt(0, nullptr);
    CBoard* board = first ? first->CBoardMixinCollection::getAt(0, nullptr) : nullptr;
    if (board)
    {
        CEdge* edge = board->getEdgeAt(0);
        edge->CHoleMixinCollection::add(makeHole("EdgeA", true, 100.0), -1);
        edge->CHoleMixinCollection::add(makeHole("EdgeB", false, 300.0), -1);
        CSurface* surface = board->CSurfaceMixinCollection::getAt(0, nullptr);
        surface->CHoleMixinCollection::add(makeHole("Face", true, 200.0), -1);
    }
    controller->clearHistory();
    return project;
}
} // namespace kitchen
