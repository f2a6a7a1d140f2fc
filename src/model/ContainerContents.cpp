// Contents checks of the containers after a resize and the fit of an assembly's boards.
#include "model/ContainerContents.h"

#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CEdge.h"
#include "model/CHardware.h"
#include "model/CJoinery.h"
#include "model/CModel.h"
#include "model/CProject.h"
#include "model/ContainerSupport.h"
#include "model/IModel.h"
#include "model/JoineryPlacement.h"
#include "model/ModelHooks.h"

#include "appcore/CCommandDB.h"
#include "appcore/IDatabase.h"

#include <algorithm>
#include <array>
#include <deque>
#include <vector>

namespace containercontents
{
namespace
{
// Borrows the size and location arrays of the children and pairs them by index, so both vectors
// must grow together. The pointers belong to the entities, so an instance must not outlive them or
// a change to the collections.
struct Boxes
{
    std::vector<const double*> dimensions;
    std::vector<const double*> locations;
    // A deque keeps its elements in place when more are pushed at the end. In a vector, growth
    // would move the arrays and leave the pointers in dimensions dangling. For the same reason a
    // copied Boxes would still point into the original.
    std::deque<std::array<double, 3>> flattened;

    template <class I> void add(const EntityCollection<I>& collection)
    {
        for (const auto& entry : collection.items())
            if (entry.second)
            {
                dimensions.push_back(entry.second->getDimensions());
                locations.push_back(entry.second->getLocation());
            }
    }
    // Hardware on a door or drawer front counts with its depth up to where it starts: a handle may
    // stand out of the face.
    template <class I> void addFrontHardware(const EntityCollection<I>& collection)
    {
        for (const auto& entry : collection.items())
            if (entry.second)
            {
                const double* own = entry.second->getDimensions();
                // Only the depth extent is zeroed, the location stays. A handle that starts at
                // depth 10 and is 30 deep therefore counts as reaching 10, not 40.
                flattened.push_back({own[0], own[1], 0.0});
                dimensions.push_back(flattened.back().data());
                locations.push_back(entry.second->getLocation());
            }
    }
    helpers::ContentBounds bounds() const { return helpers::getContentBounds(dimensions, locations); }
};

// Passes without measuring when the bounds are undefined or the container's dimensions have not
// changed, so contents that already reach too far do not fail a container that was merely moved or
// renamed.
template <class C> bool enclosesContents(const C& container, const Boxes& boxes)
{
    const helpers::ContentBounds bounds = boxes.bounds();
    return !bounds.defined || !container.isDimensionsChanged() ||
           helpers::encloses(container.getDimensions(), bounds.maximum);
}
} // namespace

bool hardwareContentsFit(const CHardware& hardware)
{
    Boxes boxes;
    boxes.add(hardware.CBoardMixinCollection::getCollection());
    return enclosesContents(hardware, boxes);
}

bool drawerContentsFit(const CDrawer& drawer)
{
    Boxes boxes;
    // The mixin has to be named because the drawer inherits a getCollection from more than one of
    // them, and an unqualified call would be ambiguous.
    boxes.addFrontHardware(drawer.CHardwareMixinCollection::getCollection());
    boxes.add(drawer.CBoardMixinCollection::getCollection());
    return enclosesContents(drawer, boxes);
}

namespace
{
// The smallest depth coordinate is the frontmost. The flag is needed because 0 is only the answer
// for no boards: boards at 5 and 18 give 5, while a minimum started from 0 would give 0.
template <class C> double frontOfBoards(const C& container)
{
    bool any = false;
    double front = 0.0;
    for (const auto& entry : container.CBoardMixinCollection::getCollection().items())
        if (entry.second)
        {
            const double depth = entry.second->getLocation()[2];
            front = any ? std::min(front, depth) : depth;
            any = true;
        }
    return front;
}
} // namespace

double frontFaceDepth(const CDoor& door)
{
    return frontOfBoards(door);
}

double frontFaceDepth(const CDrawer& drawer)
{
    return frontOfBoards(drawer);
}

// Height and width are kept, only the depth changes. With the face at 0 and an item 25 deep, the
// item is placed at -25 and its back ends at 0.
void placeOnFrontFace(CHardware& hardware, double frontFace)
{
    double location[3];
    std::copy(hardware.getLocation(), hardware.getLocation() + 3, location);
    location[2] = frontFace - hardware.getDimensions()[2];
    hardware.setLocation(location);
}

bool doorContentsFit(const CDoor& door)
{
    Boxes boxes;
    boxes.addFrontHardware(door.CHardwareMixinCollection::getCollection());
    boxes.add(door.CBoardMixinCollection::getCollection());
    return enclosesContents(door, boxes);
}

bool assemblyContentsFit(const CAssembly& assembly)
{
    Boxes boxes;
    boxes.add(assembly.CDoorMixinCollection::getCollection());
    boxes.add(assembly.CHardwareMixinCollection::getCollection());
    boxes.add(assembly.CDrawerMixinCollection::getCollection());
    boxes.add(assembly.CBoardMixinCollection::getCollection());
    // Without defined bounds there is nothing to measure, so the boards are not checked either.
    if (!boxes.bounds().defined)
        return true;
    // This runs before the test for changed dimensions in enclosesContents, so slant and joinery
    // are checked even when the assembly kept its size. The cast also skips null entries.
    for (const auto& entry : assembly.CBoardMixinCollection::getCollection().items())
        if (const auto* board = dynamic_cast<const CBoard*>(entry.second))
            if (!boardFitsAssembly(assembly, *board))
                return false;
    return enclosesContents(assembly, boxes);
}

bool projectContentsFit(CProject& project)
{
    IModel* model = modelhooks::currentModel();
    // The current project is measured with the children it holds in memory. Loading it here would
    // replace edits that are not saved yet.
    if (!model || model->getProject() != &project)
    {
        auto* rootModel = dynamic_cast<CModel*>(model);
        // The database of the concrete root model is preferred. The cast gives null for a missing
        // model too, and then the program's current database is used.
        IDatabase* database = rootModel ? rootModel->getDatabase() : currentDatabase();
        if (database)
        {
            // Only a connection opened here is closed again, so a caller that already works on an
            // open database keeps it.
            const bool wasOpen = database->isOpen();
            if (wasOpen || database->open())
            {
                project.loadChildren(database, false);
                if (!wasOpen)
                    database->close();
            }
        }
    }
    Boxes boxes;
    boxes.add(project.CAssemblyMixinCollection::getCollection());
    const helpers::ContentBounds bounds = boxes.bounds();
    // Unlike the other containers, a project is measured even when its size has not changed.
    return !bounds.defined || helpers::encloses(project.getSize(), bounds.maximum);
}

bool boardFitsAssembly(const CAssembly& assembly, const CBoard& board)
{
    // Only slanted boards are measured here. A straight board goes on to the joinery check and is
    // otherwise covered by the bounds of all contents.
    if (board.hasNonZeroSlant())
    {
        // The limit is the container that directly holds the board, which need not be the
        // assembly. A parent without dimensions skips this part.
        const double* parent = containersupport::containerDimensions(board.getParent());
        if (parent)
        {
            const Ogre::AxisAlignedBox box = board.getWorldBox();
            const Ogre::Vector3 lo = box.getMinimum(), hi = box.getMaximum();
            // Dimensions are ordered height, width, depth, while the scene axes run width, depth,
            // height. A parent of {720, 600, 560} gives the limits {600, 560, 720}; an upper x of
            // 600.0005 passes and 600.002 fails.
            const double limits[3] = {parent[1], parent[2], parent[0]};
            for (int i = 0; i < 3; ++i)
                if (lo[i] < -0.001 || hi[i] > limits[i] + 0.001)
                    return false;
        }
    }
    // The first three values are the assembly's location, the last three its dimensions, the
    // layout handed to checkJoineryPlacement.
    double containerBox[6];
    for (int i = 0; i < 3; ++i)
    {
        containerBox[i] = assembly.getLocation()[i];
        containerBox[3 + i] = assembly.getDimensions()[i];
    }
    const int edgeCount = board.CEdgeMixinCollection::getCount();
    for (int e = 0; e < edgeCount; ++e)
    {
        const CEdge* edge = board.getEdgeAt(e);
        const CJoinery* joinery = edge ? edge->getJoinery() : nullptr;
        // Edges without a joinery, or with one of type None, have nothing to place and count as
        // fitting.
        if (joinery && joinery->joineryType() != JoineryType::None &&
            !joineryplacement::checkJoineryPlacement(board, *edge, joinery, containerBox))
            return false;
    }
    return true;
}
} // namespace containercontents
