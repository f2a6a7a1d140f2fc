// The fixture project of the helper tests.
#include "FixtureProject.h"

#include "model/CProject.h"

FixtureProject::FixtureProject() : m_model(std::make_unique<CModel>())
{
    m_model->setProject(new CProject());
    cabinet = addNamed(CAssemblyHelper(), project(), "Cabinet");
    wardrobe = addNamed(CAssemblyHelper(), project(), "Wardrobe");

    side = addNamed(CBoardInAssemblyHelper(), cabinet, "Side");
    back = addNamed(CBoardInAssemblyHelper(), cabinet, "Back");
    hinge = addNamed(CHardwareInAssemblyHelper(), cabinet, "Hinge");
    plate = addNamed(CBoardInHardwareHelper<ItemKind::BoardInHardware>(), hinge, "Plate");

    door = addNamed(CDoorHelper(), cabinet, "Door");
    panel = addNamed(CBoardInDoorHelper(), door, "Panel");
    knob = addNamed(CHardwareInDoorHelper(), door, "Knob");
    rose = addNamed(CBoardInHardwareHelper<ItemKind::BoardInHardwareInDoor>(), knob, "Rose");

    drawer = addNamed(CDrawerHelper(), cabinet, "Drawer");
    front = addNamed(CBoardInDrawerHelper(), drawer, "Front");
    runner = addNamed(CHardwareInDrawerHelper(), drawer, "Runner");
    bracket = addNamed(CBoardInHardwareHelper<ItemKind::BoardInHardwareInDrawer>(), runner, "Bracket");

    shelf = addNamed(CBoardInAssemblyHelper(), wardrobe, "Shelf");
}

ItemIdentifier FixtureProject::identifierOf(const IEntity* entity)
{
    ItemIdentifier identifier;
    if (entity)
        entity->makeIdentifier(&identifier);
    return identifier;
}
