// A small furnished project in the controller's model for the object command tests: one cabinet with
// boards, a door, a drawer and a hardware item that hold boards and hardware of their own, and a
// second empty assembly beside it. Everything lies inside its container.
#pragma once

#include "commands/IController.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CHardware.h"
#include "model/CModel.h"
#include "model/CProject.h"

#include <string>

namespace objectfixture
{
inline void place(IEntity* entity, const std::string& name, const double location[3],
                  const double dimensions[3])
{
    if (auto* board = dynamic_cast<CBoard*>(entity))
    {
        board->setName(name);
        board->setLocation(location);
        board->setDimensions(dimensions);
    }
    else if (auto* door = dynamic_cast<CDoor*>(entity))
    {
        door->setName(name);
        door->setLocation(location);
        door->setDimensions(dimensions);
    }
    else if (auto* drawer = dynamic_cast<CDrawer*>(entity))
    {
        drawer->setName(name);
        drawer->setLocation(location);
        drawer->setDimensions(dimensions);
    }
    else if (auto* hardware = dynamic_cast<CHardware*>(entity))
    {
        hardware->setName(name);
        hardware->setLocation(location);
        hardware->setDimensions(dimensions);
    }
    else if (auto* assembly = dynamic_cast<CAssembly*>(entity))
    {
        assembly->setName(name);
        assembly->setLocation(location);
        assembly->setDimensions(dimensions);
    }
}

template <class T>
T* make(const std::string& name, std::initializer_list<double> location,
        std::initializer_list<double> dimensions)
{
    auto* entity = new T;
    double l[3];
    double d[3];
    std::copy(location.begin(), location.end(), l);
    std::copy(dimensions.begin(), dimensions.end(), d);
    place(entity, name, l, d);
    return entity;
}

struct Fixture
{
    CProject* project = nullptr;
    CAssembly* cabinet = nullptr; // key 0
    CAssembly* spare = nullptr;   // key 1
    CDoor* door = nullptr;        // cabinet door 0
    CDrawer* drawer = nullptr;    // cabinet drawer 0
    CHardware* hinge = nullptr;   // cabinet hardware 0
    CHardware* handle = nullptr;  // door hardware 0
    CHardware* runner = nullptr;  // drawer hardware 0
};

// Cabinet (key 0) at (0, 0, 0), 1000 x 2000 x 600, holding boards Side, Board1 and Board2 (keys 0-2),
// Door0 at (0, 100, 0) 500 x 500 x 19 with board Panel and hardware Handle (board Grip), Drawer0 with
// board Front and hardware Runner (board Rail), and hardware Hinge with board Plate. Spare (key 1) is
// empty. The cabinet is current.
inline Fixture install()
{
    Fixture f;
    f.project = new CProject;
    f.project->setName("Fixture kitchen");
    const double projectSize[3] = {3000.0, 10000.0, 10000.0};
    f.project->setSize(projectSize);
    // The model's hooks to the controller, as the composition root installs them.
    installControllerHooks();
    getController()->getModel()->setProject(f.project);

    f.cabinet = make<CAssembly>("Cabinet", {0, 0, 0}, {1000, 2000, 600});
    f.project->CAssemblyMixinCollection::add(f.cabinet);
    f.spare = make<CAssembly>("Spare", {1000, 0, 0}, {400, 700, 500});
    f.project->CAssemblyMixinCollection::add(f.spare);

    f.cabinet->addChild(make<CBoard>("Side", {0, 0, 0}, {19, 2000, 600}), -1);
    f.cabinet->addChild(make<CBoard>("Board1", {100, 0, 0}, {800, 19, 600}), -1);
    f.cabinet->addChild(make<CBoard>("Board2", {100, 1000, 0}, {800, 19, 600}), -1);

    f.door = make<CDoor>("Door0", {0, 100, 0}, {500, 500, 19});
    f.cabinet->addChild(f.door, -1);
    f.door->addChild(make<CBoard>("Panel", {0, 0, 0}, {500, 500, 19}), -1);
    f.handle = make<CHardware>("Handle", {200, 400, 0}, {100, 20, 19});
    f.door->addChild(f.handle, -1);
    f.handle->addChild(make<CBoard>("Grip", {0, 0, 0}, {100, 20, 19}), -1);

    f.drawer = make<CDrawer>("Drawer0", {0, 1200, 0}, {800, 300, 500});
    f.cabinet->addChild(f.drawer, -1);
    f.drawer->addChild(make<CBoard>("Front", {0, 0, 0}, {800, 300, 19}), -1);
    f.runner = make<CHardware>("Runner", {0, 10, 0}, {10, 40, 450});
    f.drawer->addChild(f.runner, -1);
    f.runner->addChild(make<CBoard>("Rail", {0, 0, 0}, {10, 40, 450}), -1);

    f.hinge = make<CHardware>("Hinge", {50, 300, 0}, {40, 100, 20});
    f.cabinet->addChild(f.hinge, -1);
    f.hinge->addChild(make<CBoard>("Plate", {0, 0, 0}, {40, 100, 20}), -1);

    getController()->getModel()->setCurrentItem(ItemIdentifier::makeOneLevel(0, ItemKind::Assembly));
    return f;
}

inline std::string nameOf(const IEntity* entity)
{
    if (auto* board = dynamic_cast<const CBoard*>(entity))
        return board->getName();
    if (auto* door = dynamic_cast<const CDoor*>(entity))
        return door->getName();
    if (auto* drawer = dynamic_cast<const CDrawer*>(entity))
        return drawer->getName();
    if (auto* hardware = dynamic_cast<const CHardware*>(entity))
        return hardware->getName();
    if (auto* assembly = dynamic_cast<const CAssembly*>(entity))
        return assembly->getName();
    return std::string();
}
} // namespace objectfixture
