/*
 * Builds display names by climbing from a board through its parents and putting each container's
 * name in front.
 */
#include "cutting/run/PartNames.h"

#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CHardware.h"

namespace cutting
{
std::string qualifiedBoardName(const CBoard* board)
{
    if (!board)
        return {};
    std::string name = board->getName();
    // The climb ends at the assembly, whose name is left out, or at an entity without a parent.
    // Board "Side" in hardware "Box" in door "Left" grows from "Side" to "Box Side" to "Left Box
    // Side".
    for (const IEntity* entity = board->getParent(); entity && entity->getItemKind() != ItemKind::Assembly;
         entity = entity->getParent())
    {
        // Both inserts go to position 0, so the space must go in before the container's name to
        // end up behind it.
        name.insert(0, " ");
        switch (entity->getItemKind())
        {
        case ItemKind::HardwareInAssembly:
        case ItemKind::HardwareInDoor:
        case ItemKind::HardwareInDrawer:
            if (const auto* hardware = dynamic_cast<const CHardware*>(entity))
                name.insert(0, hardware->getName());
            break;
        case ItemKind::DoorInAssembly:
            if (const auto* door = dynamic_cast<const CDoor*>(entity))
                name.insert(0, door->getName());
            break;
        case ItemKind::DrawerInAssembly:
            if (const auto* drawer = dynamic_cast<const CDrawer*>(entity))
                name.insert(0, drawer->getName());
            break;
        default:
            break;
        }
    }
    return name;
}

std::string assemblyName(const CAssembly* assembly)
{
    return assembly ? assembly->getName() : std::string();
}
} // namespace cutting
