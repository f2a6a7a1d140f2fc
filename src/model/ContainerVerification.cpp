// The checks of assemblies, doors, drawers, hardware items and projects after a change: inside the
// parent, clear of the walls, and still enclosing what they hold.
#include "model/CAssembly.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CHardware.h"
#include "model/CProject.h"
#include "model/CWall.h"
#include "model/ContainerContents.h"

#include "geometryrules/ContainerFit.h"
#include "geometryrules/ContourParameters.h"

#include <stdexcept>

namespace
{
// Ends with a space so that a sentence can be appended directly, as in: Door "Left" does not fit.
std::string quoted(const std::string& word, const std::string& name)
{
    return word + " \"" + name + "\" ";
}

// Inside the limit on height and width; on the depth axis the box only has to meet the limit's
// range (touch or cross a face), so that it may stand out of the front or the back.
bool isOnOrInsideFace(const double* offset, const double* size, const double* limit)
{
    // With location and extent zeroed on the depth axis, areOffsetsInside decides on height and
    // width alone.
    const double inPlane[3] = {offset[0], offset[1], 0.0};
    const double inPlaneSize[3] = {size[0], size[1], 0.0};
    // For a front 20 deep, a handle 30 deep at -30 ends at 0, touches the face and passes. This is
    // where placeOnFrontFace puts it for a face at 0. At -31 it ends at -1, floats in front of the
    // face and fails.
    return helpers::areOffsetsInside(inPlane, inPlaneSize, limit) && size[2] >= 0.0 && offset[2] <= limit[2] &&
           offset[2] + size[2] >= 0.0;
}

// The door, drawer and hardware check: inside the parent's dimensions, then the contents. The
// message names the parent the item stands in.
template <class C>
bool verifySubContainer(const C& container, const double* limit, const std::string& word,
                        const std::string& parentWord, bool contentsFit, std::list<std::string>* messages,
                        bool mayStandProud = false)
{
    // A null limit means the parent was missing or of another type, and is reported like an item
    // that does not fit.
    const bool inside = limit && (mayStandProud ? isOnOrInsideFace(container.getLocation(),
                                                                              container.getDimensions(), limit)
                                                : helpers::areOffsetsInside(container.getLocation(),
                                                                            container.getDimensions(), limit));
    if (!inside)
    {
        if (messages)
            messages->push_back(quoted(word, container.getName()) + "does not fit into the boundary of the current " +
                                parentWord + ".");
        return false;
    }
    // The caller has already worked out this result, but it is reported only when the boundary
    // check passed, so a failure adds one message at most.
    if (!contentsFit)
    {
        if (messages)
            messages->push_back(quoted(word, container.getName()) +
                                "dimensions can't be less than its contents.");
        return false;
    }
    return true;
}
} // namespace

// Checks the room, then the walls, then the contents, and stops at the first failure, so at most
// one message is added. The messages list may be null; the result is the same without it.
bool CAssembly::verify(IEntity* parent, ICommand*, ItemKind, std::list<std::string>* messages)
{
    auto* project = dynamic_cast<CProject*>(parent);
    const std::string prefix = quoted("Assembly", getName());
    // Returns false so that each check can report and leave in one statement. It captures by
    // reference and must not be kept beyond this call.
    auto fail = [&](const char* sentence)
    {
        if (messages)
            messages->push_back(prefix + sentence);
        return false;
    };
    // The null test has to come first: it covers a parent that is no project and guards the uses
    // of project below.
    if (!project || !helpers::areOffsetsInside(getLocation(), getDimensions(), project->getSize()))
        return fail("does not fit into the boundary of the current project.");
    std::vector<const IWall*> walls;
    for (const auto& entry : project->CWallMixinCollection::getCollection().items())
        walls.push_back(entry.second);
    const double* room = project->getSize();
    // The size is ordered height, width, depth, and the wall check takes only the floor plan: a
    // room of {2500, 4000, 3000} gives {4000, 3000}.
    const double roomWidthDepth[2] = {room[1], room[2]};
    if (!helpers::isClearOfWalls(*this, walls, project->getWallTolerance(), roomWidthDepth))
        return fail("intersects walls of the current project.");
    // Comes last because it is about what the assembly holds, while the checks above concern its
    // own place in the room.
    if (!containercontents::assemblyContentsFit(*this))
        return fail("dimensions can't be less than its contents. Resizement calculations are done from the "
                    "origin point.");
    return true;
}

// The contents are measured before verifySubContainer runs, even when the parent turns out not to
// be an assembly. The door may not stand proud, so its whole depth has to lie inside the assembly.
bool CDoor::verify(IEntity* parent, ICommand*, ItemKind, std::list<std::string>* messages)
{
    const auto* assembly = dynamic_cast<const CAssembly*>(parent);
    return verifySubContainer(*this, assembly ? assembly->getDimensions() : nullptr, "Door", "Assembly",
                              containercontents::doorContentsFit(*this), messages);
}

// Follows the same rules as the door, with handles on the drawer front flattened by
// drawerContentsFit.
bool CDrawer::verify(IEntity* parent, ICommand*, ItemKind, std::list<std::string>* messages)
{
    const auto* assembly = dynamic_cast<const CAssembly*>(parent);
    return verifySubContainer(*this, assembly ? assembly->getDimensions() : nullptr, "Drawer", "Assembly",
                              containercontents::drawerContentsFit(*this), messages);
}

// The kind, not the parent's actual type, selects the limit. If the two disagree, the cast gives
// null, the limit stays null and the item fails as not fitting.
bool CHardware::verify(IEntity* parent, ICommand*, ItemKind kind, std::list<std::string>* messages)
{
    const double* limit = nullptr;
    std::string parentWord;
    switch (kind)
    {
    case ItemKind::HardwareInAssembly:
        // Set before the cast so that the message can name the expected parent even when the cast
        // fails.
        parentWord = "Assembly";
        if (const auto* assembly = dynamic_cast<const CAssembly*>(parent))
            limit = assembly->getDimensions();
        break;
    case ItemKind::HardwareInDoor:
        parentWord = "Door";
        if (const auto* door = dynamic_cast<const CDoor*>(parent))
            limit = door->getDimensions();
        break;
    case ItemKind::HardwareInDrawer:
        parentWord = "Drawer";
        if (const auto* drawer = dynamic_cast<const CDrawer*>(parent))
            limit = drawer->getDimensions();
        break;
    default:
        // Any other kind is a caller's error and ends in an exception, not in false with a
        // message. Callers must pass one of the three hardware kinds.
        throw std::logic_error("Invalid parent element type specified!");
    }
    // A handle or knob stands out of the face of its door or drawer front.
    const bool onFront = kind != ItemKind::HardwareInAssembly;
    // Hardware standing directly in an assembly must lie inside it on all three axes; only on a
    // door or drawer front is the depth rule relaxed.
    return verifySubContainer(*this, limit, "Hardware", parentWord, containercontents::hardwareContentsFit(*this),
                              messages, onFront);
}

// A project has no surrounding container, so the parent is ignored and only the contents count.
// For a project that is not the current one this can load its children from the database, so the
// call may change the project's collections.
bool CProject::verify(IEntity*, ICommand*, ItemKind, std::list<std::string>* messages)
{
    if (containercontents::projectContentsFit(*this))
        return true;
    if (messages)
        messages->push_back(quoted("Project", getName()) + "dimensions can't be less than its contents.");
    return false;
}
